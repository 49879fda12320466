/*
 * Drives the sales history window against a company database holding one POS sale, with the clock
 * pinned and the document opener and report previewer replaced by recorders. A test opens the
 * window in a numbered mode, clicks an option and the accept button, then reads what came out: a
 * caption for a previewed report, a path for a page opened as a document. Expected message boxes
 * are announced to the scripted prompts before the click that raises them.
 */
#include "reports/windows/frmSalesHistory.h"

#include "bookings/BookingFixture.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/Printing.h"
#include "platform/report/Output.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class SalesHistoryWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        BuildPermissionTable();
        // The default range hangs on this day: with 20 March 2024 as today the window is expected
        // to start 30 days earlier, on 19 February, so the sale of 19 March lies inside it.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 0)));
        setDocumentOpener([this](const QString& path) { opened << path; });
        report::setPreviewer([this](const report::PreviewRequest& r) {
            captions << r.caption;
            EXPECT_FALSE(r.displayGroupTree);
        });
        // The rows hang together by key: shift S1 carries the header, header 1 carries the line
        // through TransId, and TEA ties the line to its rate. The amounts agree too: 115 inclusive
        // is 100 plus 15 tax at 15 percent.
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId) VALUES ('S1', 7)"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, TransactionType, ShiftNumber, PaymentDate, "_s
                          u"CreationTimeStamp, SuppCode, Price1, TaxAmount) VALUES (1, 0, 'S1', #19 March 2024 10:00#, "_s
                          u"#19 March 2024 10:00#, '', 115, 15)"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransId, Rate, Qty, InclAmount, TaxPerc) VALUES "_s
                          u"(1, 'TEA', 1, 115, 15)"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax) VALUES ('TEA', 'Tea', True)"_s);
    }
    void TearDown() override
    {
        // Both recorders capture this fixture, so they must be removed before it is destroyed; a
        // later report would otherwise call into a dead object.
        setDocumentOpener({});
        report::setPreviewer({});
        clock::unpin();
    }
    static std::unique_ptr<frmSalesHistory> open(int mode)
    {
        auto w = std::make_unique<frmSalesHistory>();
        // The mode must be set before Form_Load, which is expected to choose the title and
        // controls from it. The window is then shown because isVisible() is false for children of
        // a hidden window.
        w->PosSalesHistory = static_cast<std::int16_t>(mode);
        w->Form_Load();
        w->show();
        return w;
    }

    QStringList opened;
    QStringList captions;
};

TEST_F(SalesHistoryWindowTest, ModesShowTheirControls)
{
    struct Case {
        int mode;
        const char* title;
        bool rate, onlyCash, options;
    };
    const Case cases[] = {{0, "Sales History", false, false, false},
                          {1, "Sales History - POS", false, true, true},
                          {2, "Sales Per Item History", true, false, true},
                          {5, "Sales History", true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const auto w = open(c.mode);
        EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.title));
        EXPECT_EQ(w->frameRate->isVisible(), c.rate);
        EXPECT_EQ(w->chkOnlyCash->isVisible(), c.onlyCash);
        EXPECT_FALSE(w->chkOnlyCash->isChecked());
        EXPECT_EQ(w->optPOSSalesStatus->isEnabled(), c.options);
        EXPECT_TRUE(w->optDailyDetailed->isChecked());
        EXPECT_EQ(w->frameRate->title(), Captions()->RateCaption() + u" Code"_s);
        EXPECT_EQ(w->DTPickerStart->date(), QDate(2024, 2, 19));
        EXPECT_EQ(w->DTPickerEnd->date(), QDate(2024, 3, 20));
    }
    // The status option hides the contract switch in mode 1; any other option shows it again.
    const auto pos = open(1);
    // click() goes through the button's signals, so the window's own handler has to hide the
    // switch.
    pos->optPOSSalesStatus->click();
    EXPECT_FALSE(pos->chkOnlyCash->isVisible());
    pos->optMonth->click();
    EXPECT_TRUE(pos->chkOnlyCash->isVisible());
    const auto charge = open(2);
    charge->optPOSSalesStatus->click();
    EXPECT_FALSE(charge->txtRateCode->isEnabled());
    EXPECT_FALSE(charge->chkOnlyCash->isVisible());
}

TEST_F(SalesHistoryWindowTest, LastDayNeverBeforeTheFirst)
{
    const auto w = open(1);
    // The end gives way in both directions: a start of 5 April drags it forward from 20 March, and
    // an end of 1 April is lifted back to the start. A later end, 9 April, leaves the start alone.
    w->DTPickerStart->setDate(QDate(2024, 4, 5));
    EXPECT_EQ(w->DTPickerEnd->date(), QDate(2024, 4, 5));
    w->DTPickerEnd->setDate(QDate(2024, 4, 1));
    EXPECT_EQ(w->DTPickerEnd->date(), QDate(2024, 4, 5));
    w->DTPickerEnd->setDate(QDate(2024, 4, 9));
    EXPECT_EQ(w->DTPickerStart->date(), QDate(2024, 4, 5));
}

TEST_F(SalesHistoryWindowTest, EmptyChargeIsAskedForUnlessTheStatusPageIsChosen)
{
    const auto w = open(2);
    test::prompts().expectMsgBox(u"Please select a "_s + Captions()->RateCaption().toLower() + u"."_s);
    w->btnAccept->click();
    EXPECT_TRUE(captions.isEmpty());
    // The status page needs no code, so the same empty field now passes. Its page reaches the
    // document opener as an HTML file, not the previewer.
    w->optPOSSalesStatus->click();
    w->btnAccept->click();
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.front().endsWith(u"TempReport.html"_s));
    EXPECT_TRUE(w->btnAccept->isEnabled());
}

TEST_F(SalesHistoryWindowTest, ViewerCaptionsByModeAndOption)
{
    const auto item = open(0);
    test::prompts().expectMsgBox(u"No results found"_s);
    item->btnAccept->click();   // no history: told, nothing shown
    const auto pos = open(1);
    pos->btnAccept->click();
    pos->optDailySummary->click();
    pos->btnAccept->click();
    pos->optMonth->click();
    pos->btnAccept->click();
    const auto charge = open(2);
    charge->txtRateCode->setText(u"TEA"_s);
    charge->btnAccept->click();
    charge->optMonth->click();
    charge->btnAccept->click();
    // The captions stand in click order. The mode 0 run adds none, so five runs give five entries.
    EXPECT_EQ(captions, (QStringList{u"POS Sales History Report - Daily Detailed"_s,
                                     u"POS Sales History Report - Daily Summary"_s, u"POS Sales History Report - Monthly"_s,
                                     u"POS Sales Per Item History Report - Daily Detailed"_s,
                                     u"POS Sales Per Item History Report - Monthly"_s}));
    // The caption function is static and can be asked without a window; a mode it does not know,
    // such as 7, gives an empty string.
    EXPECT_EQ(frmSalesHistory::ViewerCaption(0, 3), u"Item Sales History"_s);
    EXPECT_EQ(frmSalesHistory::ViewerCaption(7, 0), QString());
}

TEST_F(SalesHistoryWindowTest, FailingRunIsToldAndLeavesTheButtonsEnabled)
{
    // Without the shift table the mode 1 query fails, which forces the click handler through its
    // error path.
    ExecuteCompanySql(u"DROP TABLE TransactionShift"_s);
    const auto w = open(1);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"btnAccept_Click: Error"_s));
    w->btnAccept->click();
    EXPECT_TRUE(w->btnAccept->isEnabled());
    EXPECT_TRUE(w->btnClose->isEnabled());
    // A null pointer means no override cursor is left on the application, so a busy cursor cannot
    // outlive the failed run.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace qb

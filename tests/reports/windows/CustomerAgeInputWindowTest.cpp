/*
 * Drives the customer age input window by filling its boxes and calling its click handlers, then
 * checks what reaches the report previewer instead of a printer. The fixture fixes the date, the
 * printer names and three customers with one transaction each, and it must do so before a test
 * builds the window, because Form_Load fills the lists. The previewer hook walks the report's
 * recordset and leaves the customer codes in shown and the period in periods. The previewer,
 * printers, clock and browser target are global, so TearDown puts them back.
 */
#include "reports/windows/frmCustomerAgeInput.h"

#include "bookings/BookingFixture.h"
#include "controls/TextBox.h"
#include "core/modGeneral/Workstation.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/db/Recordset.h"
#include "platform/report/Output.h"
#include "platform/system/Regional.h"
#include "reports/crCustomerAgeAnalysis.h"
#include "support/ScriptedPromptsFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class CustomerAgeInputWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // Pinning the day to 20 March 2024 gives "current month" the fixed bounds 2024-03-01 to
        // 2024-03-31 that a test compares with.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 0)));
        WorkstationPrinters() = {QString(), u"Till"_s, u"PDF"_s, QString()};
        // One entry is added to shown per preview, even for another report type, so its length
        // also counts previews. The lambda captures the fixture, so it has to be removed before
        // the fixture dies.
        report::setPreviewer([this](const report::PreviewRequest& r) {
            QStringList codes;
            if (const auto* a = dynamic_cast<const crCustomerAgeAnalysis*>(r.report)) {
                periods << a->dateFrom.date().toString(Qt::ISODate) + u".."_s + a->dateTo.date().toString(Qt::ISODate);
                for (a->data()->moveFirst(); !a->data()->eof(); a->data()->moveNext())
                    codes << a->data()->value(u"Code"_s).toString();
            }
            shown << codes.join(u","_s);
        });
        // The Id is the character code of the first letter (65, 66, 67), so each code here must
        // start with a different letter.
        for (const char* code : {"ABC", "BCD", "CDE"}) {
            const QString c = QString::fromLatin1(code);
            ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, BillingInterval) VALUES (?, ?, 100)"_s,
                              {Variant(c), Variant(c + u" Ltd"_s)});
            ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, CustCode, TransactionType, Price1, MultiStoreCode) "
                              u"VALUES (?, ?, 0, 10, '')"_s,
                              {Variant(static_cast<std::int32_t>(c.at(0).unicode())), Variant(c)});
        }
    }
    void TearDown() override
    {
        report::setPreviewer({});
        mainWindowTargets().showCustomerBrowser = {};
        WorkstationPrinters() = {};
        clock::unpin();
    }
    QStringList shown;
    QStringList periods;
};

TEST_F(CustomerAgeInputWindowTest, AcceptRunsTheRangeForTheCurrentMonth)
{
    frmCustomerAgeInput w;
    w.Form_Load();
    // An empty general printer is an empty entry, which shows the report.
    EXPECT_EQ(w.cboReportPrinter->count(), 3);
    EXPECT_EQ(w.cboReportPrinter->currentText(), QString());
    EXPECT_EQ(w.cboBillingInteval->currentText(), QString());
    EXPECT_EQ(w.ChosenBillingInterval(), 100);
    EXPECT_EQ(w.windowTitle(), u"Provisional Customer Statement"_s);

    struct Case {
        const char* from;
        const char* to;
        const char* codes;
    };
    // An empty upper bound means the first customer alone. Neither bound has to be an existing
    // code: "zzz" reaches past CDE, and "A" starts before ABC.
    for (const Case& c : {Case{"BCD", "", "BCD"}, Case{"BCD", "zzz", "BCD,CDE"}, Case{"A", "BCD", "ABC,BCD"}}) {
        SCOPED_TRACE(c.from + std::string("..") + c.to);
        shown.clear();
        w.txtFrom->setText(QString::fromLatin1(c.from));
        w.txtTo->setText(QString::fromLatin1(c.to));
        w.btnAccept_Click();
        EXPECT_EQ(shown, QStringList{QString::fromLatin1(c.codes)});
    }
    EXPECT_EQ(w.txtTo->text(), u"BCD"_s);
    EXPECT_EQ(periods.front(), u"2024-03-01..2024-03-31"_s);

    // The value is not the list index: the opening blank entry gives 100, index 1 gives 0 and
    // index 4 gives -1.
    w.cboBillingInteval->setCurrentIndex(1);
    EXPECT_EQ(w.ChosenBillingInterval(), 0);
    w.cboBillingInteval->setCurrentIndex(4);
    EXPECT_EQ(w.ChosenBillingInterval(), -1);
}

TEST_F(CustomerAgeInputWindowTest, BlanksAndFailuresLeaveTheWindowUsable)
{
    // With "Screen Print" in the last slot the list shrinks to that single entry, although the
    // other three slots are filled.
    WorkstationPrinters() = {u"Office"_s, u"Till"_s, u"PDF"_s, u"Screen Print"_s};
    frmCustomerAgeInput w;
    w.Form_Load();
    EXPECT_EQ(w.cboReportPrinter->count(), 1);
    EXPECT_EQ(w.cboReportPrinter->currentText(), u"Screen Print"_s);

    // Spaces alone count as no customer, so the prompt appears and no report is run.
    w.txtFrom->setText(u"   "_s);
    test::prompts().expectMsgBox(u"Please select a Customer"_s);
    w.btnAccept_Click();
    EXPECT_EQ(test::prompts().recorded().back().title, u"Required Field"_s);
    EXPECT_TRUE(shown.isEmpty());

    // Dropping the table makes the report query fail inside the handler, which must show its
    // error, enable both buttons again and remove the wait cursor.
    CompanyConnection()->executeNative(u"DROP TABLE TransactionHeader"_s);
    w.txtFrom->setText(u"ABC"_s);
    w.txtTo->setText(u"ABC"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"btnAccept_Click: "_s));
    w.btnAccept_Click();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(w.btnAccept->isEnabled());
    EXPECT_TRUE(w.btnClose->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(CustomerAgeInputWindowTest, PickedNamesShowTheirAmpersands)
{
    // The hook plays the user's choice by writing into the picker that the button handler reads
    // afterwards.
    mainWindowTargets().showCustomerBrowser = [](frmCustomersKestra& picker) {
        picker.Number = u"ABC"_s;
        picker.Description = u"Smith & Sons"_s;
    };
    frmCustomerAgeInput w;
    w.Form_Load();
    w.btnFrom_Click();
    w.btnTo_Click();
    // Both show the "&" as typed.
    EXPECT_EQ(w.txtFrom->text(), u"ABC"_s);
    EXPECT_EQ(w.lblFromDesc->text(), u"Smith & Sons"_s);
    EXPECT_EQ(w.lblToDesc->text(), u"Smith & Sons"_s);
    w.setCustomerDescription(u"A & B"_s);
    EXPECT_EQ(w.lblFromDesc->text(), u"A & B"_s);
}

} // namespace
} // namespace qb

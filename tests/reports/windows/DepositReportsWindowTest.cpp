/*
 * Tests the deposit reports window, from its opening state through its option and date rules to
 * the page that Accept produces. The fixture creates one contract with one deposit, loads the
 * window, and replaces the document opener with a hook that reads the finished page into pages.
 * Tests choose an option and call btnAccept_Click, then look at the page text, the prompts and the
 * state of the controls. The order in SetUp matters: date, branches and user must be in place
 * before Form_Load uses them.
 */
#include "reports/windows/frmReportDeposits.h"

#include "bookings/BookingFixture.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class DepositReportsWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 0)));
        // The table is filled by hand rather than from the database. York has no country, which
        // tests an entry text without the separator.
        BranchTable() = {AllBranchesEntry(), BranchEntry{100, u"Leeds"_s, u"UK"_s}, BranchEntry{200, u"York"_s, QString()}};
        CurrentUser()->setBranchID(100);
        // The state of Accept has to be sampled inside the hook, because the button is enabled
        // again by the time the handler returns. The hook uses window, so it may only run while
        // the window exists.
        setDocumentOpener([this](const QString& path) {
            // The page is built before it is shown, with Accept still held.
            heldWhileShown = !window->btnAccept->isEnabled();
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                pages << QString::fromLocal8Bit(file.readAll());
        });
        // BookingContainer 11 ties this contract to the deposit with ResNum 11 below. The deposit
        // is paid in full, 1000 of 1000, so Paid finds it and Raised does not. InvoiceNum is
        // empty, so the invoiced report finds nothing either.
        ExecuteCompanySql(u"INSERT INTO Groups ([Number], Status, DateStart, DateEnd, ClientCode, ClientDescription, "
                          u"BookingContainer, InvoiceNum, BranchId) VALUES (1, 'L', #18 March 2024#, #25 March 2024#, "
                          u"'C1', 'Ann', 11, '', 100)"_s);
        ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Amount, AmountPaid, RefundAmount, Raised, Applied, Refunded) "
                          u"VALUES (11, 1000, 1000, 0, True, False, False)"_s);
        window = std::make_unique<frmReportDeposits>();
        window->Form_Load();
    }
    void TearDown() override
    {
        window.reset();
        setDocumentOpener({});
        clock::unpin();
        BranchTable().clear();
    }
    // Qt sends no toggle signal when the button is already checked, so choosing the current option
    // again changes nothing.
    void choose(int option) { window->radOption[static_cast<std::size_t>(option)]->setChecked(true); }

    std::unique_ptr<frmReportDeposits> window;
    QStringList pages;
    bool heldWhileShown = false;
};

TEST_F(DepositReportsWindowTest, OpensOnTheUsersBranchTodayAndRaised)
{
    // City and country are joined by a comma and two spaces, and a branch without a country shows
    // its city alone.
    QStringList entries;
    for (int i = 0; i < window->cboBranches->count(); ++i)
        entries << window->cboBranches->itemText(i);
    EXPECT_EQ(entries, (QStringList{u"All Branches,  All Branches"_s, u"Leeds,  UK"_s, u"York"_s}));
    EXPECT_EQ(window->cboBranches->currentIndex(), 1);
    EXPECT_EQ(window->BranchId, 100);
    EXPECT_EQ(window->dpBetweenDateStart->date(), QDate(2024, 3, 20));
    EXPECT_EQ(window->dpBetweenDateEnd->date(), QDate(2024, 3, 20));
    EXPECT_TRUE(window->radOption[frmReportDeposits::Raised]->isChecked());
    EXPECT_TRUE(window->lblProcessing->isHidden());
    EXPECT_FALSE(window->chkHistoricData->isChecked());

    // A user whose branch is not in the table gets no selection at all, index -1 and BranchId 0,
    // rather than falling back to all branches.
    CurrentUser()->setBranchID(999);
    frmReportDeposits other;
    other.Form_Load();
    EXPECT_EQ(other.cboBranches->currentIndex(), -1);
    EXPECT_EQ(other.BranchId, 0);
}

TEST_F(DepositReportsWindowTest, EachOptionShowsItsDescriptionAndInputs)
{
    // The three flags say whether the option shows the date period, shows the historic tick box,
    // and uses the wide options frame.
    struct Case {
        int option;
        const char* description;
        bool period, historic, wide;
    };
    const Case cases[] = {
        {frmReportDeposits::Liability,
         "List all the Deposits with amount more than the Contract amount. (Not applied or refunded)", false, false, false},
        {frmReportDeposits::Applied, "List all the deposits which have been applied.", true, false, false},
        {frmReportDeposits::Refunded, "List all the deposits which have been refunded.", true, false, false},
        {frmReportDeposits::Paid, "List all the deposits which have been fully paid.", true, false, false},
        {frmReportDeposits::InvoicedNotApplied, "List all Invoiced Contracts with deposits NOT applied", false, false, false},
        {frmReportDeposits::DepletedDeposit, "List all Contracts with outstanding amount more than deposit paid.", false,
         false, false},
        {frmReportDeposits::Raised, "List all the deposits which have been raised, but not yet fully paid.", false, true,
         true},
    };
    // The width on Raised is the reference. The other options must differ from it, and returning
    // to Raised in the last case must restore it.
    const int wide = window->frameOptions->width();   // opened on Raised
    for (const Case& k : cases) {
        choose(k.option);
        EXPECT_EQ(window->lblReportDescription->text().toStdString(), k.description);
        // isHidden reads the widget's own flag, so the check does not depend on the window being
        // on screen.
        EXPECT_EQ(!window->frameBetweenDates->isHidden(), k.period) << k.description;
        EXPECT_EQ(!window->chkHistoricData->isHidden(), k.historic) << k.description;
        EXPECT_EQ(window->frameOptions->width() == wide, k.wide) << k.description;
    }
    // Ticking the historic box widens the report to paid deposits, so the description loses its
    // "not yet fully paid" ending. The tick and the text must both survive a visit to another
    // option.
    window->chkHistoricData->setChecked(true);
    EXPECT_EQ(window->lblReportDescription->text(), u"List all the deposits which have been raised."_s);
    choose(frmReportDeposits::Paid);
    choose(frmReportDeposits::Raised);
    EXPECT_TRUE(window->chkHistoricData->isChecked());
    EXPECT_EQ(window->lblReportDescription->text(), u"List all the deposits which have been raised."_s);
}

TEST_F(DepositReportsWindowTest, ThePickerMovedGivesWay)
{
    // A start after the end is cut back to the end: 25 March becomes 20 March. An end before the
    // start is raised to the start: 10 February becomes 1 March. The other picker keeps its date.
    window->dpBetweenDateStart->setDate(QDate(2024, 3, 25));
    EXPECT_EQ(window->dpBetweenDateStart->date(), QDate(2024, 3, 20));
    window->dpBetweenDateStart->setDate(QDate(2024, 3, 1));
    window->dpBetweenDateEnd->setDate(QDate(2024, 2, 10));
    EXPECT_EQ(window->dpBetweenDateEnd->date(), QDate(2024, 3, 1));
    EXPECT_EQ(window->dpBetweenDateStart->date(), QDate(2024, 3, 1));
}

TEST_F(DepositReportsWindowTest, AcceptShowsThePageOrSaysNothingWasFound)
{
    // The only deposit is fully paid, so this option yields a page with the client's row and the
    // branch heading.
    choose(frmReportDeposits::Paid);
    window->btnAccept_Click();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(u"<td align='Left'>Ann</td>"_s));
    EXPECT_TRUE(pages[0].contains(u"Branch - Leeds,  UK"_s));
    EXPECT_TRUE(heldWhileShown);
    EXPECT_EQ(window->lblProcessing->text(), u"Process Completed...."_s);
    EXPECT_TRUE(window->btnAccept->isEnabled());

    // Not raised but unpaid; the invoiced page shows even with nothing on it.
    test::prompts().expectMsgBox(u"No Records to display"_s).withTitle(u"Quellbay"_s);
    choose(frmReportDeposits::Raised);
    window->btnAccept_Click();
    // The count stays at one because the message replaces the page for this option.
    EXPECT_EQ(pages.size(), 1);
    choose(frmReportDeposits::InvoicedNotApplied);
    window->btnAccept_Click();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[1].contains(u"Grand Total :"_s));
    EXPECT_TRUE(window->btnAccept->isEnabled());
}

TEST_F(DepositReportsWindowTest, AFailingQueryIsShownAndTheWindowRecovers)
{
    // Without the table the query fails inside Accept. The error is shown, no page is opened, and
    // the button, label, Busy flag and cursor all return to their resting state.
    ExecuteCompanySql(u"DROP TABLE Deposits"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"btnAccept_Click: Error "_s));
    window->btnAccept_Click();
    EXPECT_TRUE(pages.isEmpty());
    EXPECT_TRUE(window->btnAccept->isEnabled());
    EXPECT_EQ(window->lblProcessing->text(), u"Process Completed...."_s);
    EXPECT_FALSE(window->Busy);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace qb

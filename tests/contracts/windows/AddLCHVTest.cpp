/*
 * Tests the window that issues and returns bulk items on one LCHV row. The state of the row picks
 * the mode: a new row opens as an issue, and a row that already has an issue opens as a return.
 * The tests press Accept or Cancel and compare the window, the row in memory and the tables, above
 * all after a refusal, a failure or a cancelled dialog. The caller's data goes in through public
 * fields that must be filled before Form_Load.
 */
#include "contracts/windows/frmAddLCHV.h"

#include "bookings/clsReservation.h"
#include "bookings/collReservations.h"
#include "contracts/BulkIssueDatabase.h"
#include "contracts/windows/frmChangeOver.h"
#include "contracts/windows/frmDateSelection.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/clsPastelTax.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::march;

class AddLCHVTest : public test::BulkIssueDatabase {
protected:
    void SetUp() override
    {
        BulkIssueDatabase::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 25), QTime(9, 0)));
    }
    void TearDown() override
    {
        modalHook<frmDateSelection>() = nullptr;
        modalHook<frmChangeOver>() = nullptr;
        // The tax object is shared between tests, so its state is dropped here.
        PastelTax().reset();
    }

    // Hands over the row, its collection and the contract, then loads the form. Form_Load comes
    // last because it works from these fields. The increment date of 20 March is the starting
    // point for the earliest date allowed.
    void open(frmAddLCHV& w)
    {
        w.LCHVMain = row;
        w.LCHVColl = &collection;
        w.GroupToLCHV = contract;
        w.ClientCode = u"C1"_s;
        w.GroupNum = 40;
        w.IncrementDate = march(20);
        w.Form_Load();
    }
    // Ten issued on the 1st, through the accept's own logic, then the window opened on the row.
    void openReturn(frmAddLCHV& w)
    {
        // The issue has to be stored before the window loads; otherwise the row would still be new
        // and the window would open for an issue.
        AcceptBulkEntry(*row, *contract, issueOf("10"));
        open(w);
    }
};

TEST_F(AddLCHVTest, AnIssueOfNothingIsRefusedAndStoresNothing)
{
    frmAddLCHV w;
    open(w);
    EXPECT_EQ(w.windowTitle(), u"Add LCHV Item"_s);
    // Setting the text is enough to look up the description; no handler is called by hand.
    w.txtItemCode->setText(u"01005001"_s);
    EXPECT_EQ(w.lblItemDescription->text(), u"Scaffold frame"_s);
    test::prompts().expectMsgBox(u"Non-Zero Issued field required."_s).withTitle("Quellbay");
    w.btnAccept_Click();
    // The refusal leaves the row new and the button enabled, so the same window can carry on with
    // a valid quantity below.
    EXPECT_TRUE(row->IsNew());
    EXPECT_EQ(count(u"LCHVMain"_s), 0);
    EXPECT_TRUE(w.btnAccept->isEnabled());

    // The automatic issue: one unit, the window left loaded.
    w.txtIssued->setText(u"1"_s);
    w.CallBtnAccept();
    EXPECT_FALSE(row->IsNew());
    EXPECT_EQ(count(u"LCHVTransactions"_s), 1);
}

TEST_F(AddLCHVTest, SupplierPricingIssuesOneAtATime)
{
    Parameters()->setUseSupplierPricing(true);
    frmAddLCHV w;
    open(w);
    w.txtIssued->setText(u"5"_s);
    // The quantity is corrected as it is typed: 5 is cut to 1 and the balance follows. Text that
    // is not a number becomes 0.
    EXPECT_EQ(w.txtIssued->text(), u"1"_s);
    EXPECT_EQ(w.txtBalance->text(), u"1"_s);
    w.txtIssued->setText(u"x"_s);
    EXPECT_EQ(w.txtIssued->text(), u"0"_s);
}

TEST_F(AddLCHVTest, ATotalLossReturnsTheWholeBalanceAsLost)
{
    // The replacement rate must exist and be named in the parameters before the loss is recorded.
    // Its own rate is 0, so the 150 found later can only come from the dialog.
    sql(u"INSERT INTO Rates (Code, Description, Rate, TaxCode) VALUES ('REPL', 'Replacement', 0, 0)"_s);
    POSParameter()->setReplacementRateCode(u"REPL"_s);
    frmAddLCHV w;
    openReturn(w);
    EXPECT_EQ(w.windowTitle(), u"Return LCHV Item"_s);
    std::int16_t offered = -1;
    modalHook<frmDateSelection>() = [&](frmDateSelection& d) {
        offered = d.ReplaceQTY;
        d.CancelTrans = false;
        d.ReplaceFee = Currency::fromInt(150);
    };
    // Accepting with a return quantity of zero brings up this question, and Yes turns the whole
    // balance of 10 into the return.
    test::prompts().expectMsgBox(u"Would you like to record a total loss?"_s).answer(ui::vbYes);
    w.btnAccept_Click();

    EXPECT_EQ(offered, 10);
    EXPECT_EQ(w.txtReturn->text(), u"10"_s);
    EXPECT_EQ(rows(u"SELECT Returned, Balance FROM LCHVMain"_s), QStringList{u"10:0"_s});
    // The fee is the charge for the whole loss: quantity 10 with amount 150, not 10 times 150.
    EXPECT_EQ(rows(u"SELECT QTY, Amount FROM ItemHistory"_s), QStringList{u"10:150"_s});
    EXPECT_EQ(rows(u"SELECT OnRent, Available, InStock FROM Item WHERE Code = '01005001'"_s),
              QStringList{u"0:10:10"_s});
    EXPECT_EQ(contract->Reservations().Item(1)->Status(), u"A"_s);
}

TEST_F(AddLCHVTest, AFailedReturnShowsTheErrorAndCanBeAcceptedAgain)
{
    frmAddLCHV w;
    openReturn(w);
    modalHook<frmDateSelection>() = [](frmDateSelection& d) { d.CancelTrans = false; };
    // Makes the database refuse the movement record, so the accept fails partway through its work.
    CompanyConnection()->executeNative(u"CREATE TRIGGER NoMovement BEFORE INSERT ON LCHVTransactions BEGIN "
                                       u"SELECT RAISE(ABORT, 'disk full'); END"_s);
    test::prompts().expectMsgBox(u"Would you like to record a total loss?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"disk full"_s));
    w.btnAccept_Click();
    EXPECT_TRUE(w.btnAccept->isEnabled());
    // Everything must be back as before the attempt: the fields in the window, the stored row and
    // the item's count on rent.
    EXPECT_EQ(w.txtReturn->text(), u"0"_s);
    EXPECT_EQ(w.txtBalance->text(), u"10"_s);
    EXPECT_EQ(rows(u"SELECT Returned, Balance FROM LCHVMain"_s), QStringList{u"0:10"_s});
    EXPECT_EQ(rows(u"SELECT OnRent FROM Item WHERE Code = '01005001'"_s), QStringList{u"10"_s});

    CompanyConnection()->executeNative(u"DROP TRIGGER NoMovement"_s);
    std::int16_t offered = -1;
    modalHook<frmDateSelection>() = [&](frmDateSelection& d) {
        // The second try shows that the row in memory was restored too. Had the failed return
        // stayed in it, there would be no balance left to offer.
        offered = d.ReplaceQTY;
        d.CancelTrans = true;
    };
    test::prompts().expectMsgBox(u"Would you like to record a total loss?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Operation cancelled ."_s);
    w.btnAccept_Click();
    EXPECT_EQ(offered, 10); // the whole balance again
}

TEST_F(AddLCHVTest, ABackDatedReturnIsRefusedBeforeTheAllowedDays)
{
    // The limit is 20 March less the allowed days. With 3 days, 17 March is still accepted and 16
    // March is refused; with 0 days, 19 March is already too early.
    struct Case {
        int backDateReturn;
        int day;
        const char* refusal; // nullptr: the date dialog opens
    } const cases[] = {
        {0, 19, "Transaction date can not be before 20 March 2024."},
        {3, 17, nullptr},
        {3, 16, "Transaction date can not be before 17 March 2024."},
    };
    // Cancelling the dialog keeps a permitted date from storing a return, so one window can serve
    // all the cases.
    modalHook<frmDateSelection>() = [](frmDateSelection& d) { d.CancelTrans = true; };
    frmAddLCHV w;
    openReturn(w);
    for (const Case& c : cases) {
        Parameters()->setBackDateReturn(static_cast<std::int16_t>(c.backDateReturn));
        w.dpTransactionDate->setDate(QDate(2024, 3, c.day));
        // A quantity above zero keeps the total loss question away, leaving the date as the thing
        // under test.
        w.txtReturn->setText(u"2"_s);
        if (c.refusal)
            test::prompts().expectMsgBox(QString::fromLatin1(c.refusal)).withTitle("Quellbay");
        else
            test::prompts().expectMsgBox(u"Operation cancelled ."_s);
        w.btnAccept_Click();
        EXPECT_TRUE(w.btnAccept->isEnabled()) << c.day;
    }
    // The single movement is the issue made in openReturn; none of the attempts added another.
    EXPECT_EQ(count(u"LCHVTransactions"_s), 1);
}

TEST_F(AddLCHVTest, ACancelledChangeOverLeavesOnlyCancel)
{
    frmAddLCHV w;
    openReturn(w);
    modalHook<frmDateSelection>() = [](frmDateSelection& d) {
        d.CancelTrans = false;
        // Asks for a changeover, which leads on to a second dialog, and that one is cancelled
        // below.
        d.Changeover = true;
    };
    modalHook<frmChangeOver>() = [](frmChangeOver& d) { d.CancelTrans = true; };
    w.txtReturn->setText(u"4"_s);
    EXPECT_EQ(w.txtBalance->text(), u"6"_s);
    test::prompts().expectMsgBox(u"Operation cancelled ."_s);
    w.btnAccept_Click();
    // Unlike the other cancelled returns, this one leaves Accept disabled, so the window can only
    // be closed.
    EXPECT_FALSE(w.btnAccept->isEnabled());
    EXPECT_EQ(rows(u"SELECT Returned, Balance FROM LCHVMain"_s), QStringList{u"0:10"_s});
    EXPECT_EQ(count(u"LCHVTransactions"_s), 1);

    w.btnCancel_Click();
    EXPECT_FALSE(w.isVisible());
    // The box had shown 10 - 4 = 6, but the caller's row must hold 10 again once the window is
    // closed.
    EXPECT_EQ(row->Balance(), Currency::fromInt(10));
}

} // namespace
} // namespace qb

/*
 * Drives the deposit forfeiture dialog through its real entry point, OpenDepositForfeit, against
 * rows in a test company database. Each test seeds cost lines, installs a callback in modalHook
 * that receives the open dialog and presses its buttons, then checks the returned answer and the
 * rows left in the table. The hook has to be set, and an expected message box queued, before the
 * call that triggers them. The first argument of OpenDepositForfeit goes with the table used: true
 * with the contract lines, false with the reservation lines.
 */
#include "contracts/windows/frmDepositForfeitAddCosts.h"

#include "bookings/BookingFixture.h"
#include "bookings/windows/ctlAddCosts.h"
#include "controls/ModalHook.h"
#include "support/ScriptedPromptsFixture.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Adds to the booking fixture what the dialog reads: a DMG rate for the cost lines to refer to,
// and a deposit row for contract 40. The invoice number is stored with spaces around it, so the
// label check for INV7 also proves that it is trimmed.
class DepositForfeitTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate, Blocked) VALUES "
                          u"('DMG', 'Damage', True, 1, 100, False)"_s);
        ExecuteCompanySql(u"INSERT INTO ContractDeposits (ContractId, InvNum) VALUES (40, ' INV7 ')"_s);
    }
    // The hook outlives a single test, so it is emptied here; otherwise a later opening of the
    // dialog would run the callback of a finished test.
    void TearDown() override { modalHook<frmDepositForfeitAddCosts>() = nullptr; }
    // Stores one saved cost line of quantity 1, so its amount alone counts towards the forfeiture.
    // Table and owner column are joined into the SQL as they stand and must be matching
    // identifiers, such as ContractDepositForfeitAddCosts with ContractNum.
    static void line(const QString& table, const QString& owner, int number, double amount)
    {
        ExecuteCompanySql(u"INSERT INTO "_s + table + u" ("_s + owner + u", Type, Rate, Qty, Amount, Remarks) VALUES ("_s +
                          SqlNumber(number) + u", 0, 'DMG', 1, "_s + SqlNumber(Currency::fromDouble(amount)) +
                          u", 'Broken')"_s);
    }
    // Queues one expected warning, so it is called once for each time the lines are found to
    // exceed the deposit, and before the step that finds it.
    static void overWarning()
    {
        test::prompts()
            .expectMsgBox(u"The forfeiture amount cannot be greater than the deposit total."_s)
            .withTitle("Error Occurred");
    }
};

// Follows one contract deposit of 1000 from a saved line of 300 (refund 700), through an excess,
// to full forfeiture (refund 0). Update then has to answer with those amounts and leave both lines
// in the table.
TEST_F(DepositForfeitTest, AmountsFollowTheLinesAndUpdateAnswers)
{
    line(u"ContractDepositForfeitAddCosts"_s, u"ContractNum"_s, 40, 300);
    modalHook<frmDepositForfeitAddCosts>() = [](frmDepositForfeitAddCosts& w) {
        EXPECT_EQ(w.lblInvoiceNum->text(), u"INV7"_s);
        EXPECT_EQ(w.lblDepositTotal->text(), u"1000.00"_s);
        EXPECT_EQ(w.lblForfeitureAmount->text(), u"- 300.00"_s);
        EXPECT_EQ(w.lblRefundAmount->text(), u"700.00"_s);
        EXPECT_TRUE(w.btnUpdate->isEnabled());
        // Lines over the total: warned, Update refused until they come down again.
        w.fgAddCosts->AddCosts()->AddAddCost(0, u"DMG"_s, Currency::fromInt(1), Currency::fromInt(800), u"More"_s);
        // The lines now come to 300 + 800 = 1100 against 1000. Queuing the box between the added
        // line and Refresh ties the warning to Refresh.
        overWarning();
        w.fgAddCosts->Refresh();
        EXPECT_FALSE(w.btnUpdate->isEnabled());
        // Index 1 is the 800 line, as the positions count from 0. With 700 in its place the lines
        // come to exactly 1000, which is still accepted: only more than the total is refused.
        w.fgAddCosts->AddCosts()->Remove(1);
        w.fgAddCosts->AddCosts()->AddAddCost(0, u"DMG"_s, Currency::fromInt(1), Currency::fromInt(700), u"All"_s);
        w.fgAddCosts->Refresh();
        EXPECT_TRUE(w.btnUpdate->isEnabled());
        EXPECT_EQ(w.lblRefundAmount->text(), u"0.00"_s);
        w.btnUpdate_Click();
    };
    const DepositForfeit answer = OpenDepositForfeit(true, 40, Currency::fromInt(1000), false);
    EXPECT_FALSE(answer.CancelPressed);
    EXPECT_EQ(answer.ForfeitAmount, Currency::fromInt(1000));
    EXPECT_EQ(answer.RefundAmount, Currency());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ContractDepositForfeitAddCosts WHERE ContractNum = 40"_s), 2);
}

// Runs the ways out of the dialog other than Update, all of which must report CancelPressed. The
// cases share one database and depend on their order: Save raises the single seeded line to 2, and
// the later cases prove that the count stays there.
TEST_F(DepositForfeitTest, SaveCancelCloseAndReadOnly)
{
    line(u"ReservationDepositForfeitAddCosts"_s, u"ResNum"_s, 12, 600);
    struct Case {
        const char* name;
        bool readOnly;
        std::function<void(frmDepositForfeitAddCosts&)> press;
        int rowsAfter;
    };
    const Case cases[] = {
        {"Save keeps the lines and answers as a cancel", false, [](frmDepositForfeitAddCosts& w) {
             w.fgAddCosts->AddCosts()->AddAddCost(0, u"DMG"_s, Currency::fromInt(1), Currency::fromInt(10), u"x"_s);
             w.btnSave_Click();
         }, 2},
        {"Cancel saves nothing", false, [](frmDepositForfeitAddCosts& w) {
             w.fgAddCosts->AddCosts()->AddAddCost(0, u"DMG"_s, Currency::fromInt(1), Currency::fromInt(10), u"x"_s);
             w.btnCancel_Click();
         }, 2},
        {"the close box is Cancel", false, [](frmDepositForfeitAddCosts& w) { w.close(); }, 2},
        {"read-only offers Close alone", true, [](frmDepositForfeitAddCosts& w) {
             EXPECT_TRUE(w.btnUpdate->isHidden());
             EXPECT_TRUE(w.btnSave->isHidden());
             EXPECT_EQ(w.btnCancel->text(), u"Close"_s);
             EXPECT_FALSE(w.fgAddCosts->Enabled());
             // Only contract 40 was given an invoice number, so reservation 12 shows none.
             EXPECT_TRUE(w.lblInvoiceNum->text().isEmpty());
             w.btnCancel_Click();
         }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Saved lines already over the total warn before the dialog shows.
        overWarning();
        modalHook<frmDepositForfeitAddCosts>() = c.press;
        EXPECT_TRUE(OpenDepositForfeit(false, 12, Currency::fromInt(500), c.readOnly).CancelPressed);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM ReservationDepositForfeitAddCosts WHERE ResNum = 12"_s), c.rowsAfter);
    }
}

} // namespace
} // namespace qb

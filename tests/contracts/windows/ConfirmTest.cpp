/*
 * Tests the dialog shown when an item wanted for a contract is already booked or quoted. open()
 * supplies the item, the period and the contract's other items; the dialog then lists what holds
 * the item in lvDetails and free alternatives in lvAvailable. From there the user continues, takes
 * an alternative, drops the item or cancels the contract, and the tests read the outcome from
 * result(), CancelItem() and CancelContract(). Handlers are called directly, with the expected
 * questions scripted beforehand.
 */
#include "contracts/windows/frmConfirm.h"

#include "bookings/BookingFixture.h"
#include "controls/ListView.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Asked by Continue while quotations hold the item. Taking a quoted alternative asks a differently
// worded question.
const QString kOnQuote = u"Item is currently on quote.  Selecting this item may affect the quote negitively!\n"
                         u"Are you sure you want to continue?"_s;

// Item 01001A is wanted from 10 to 20 June 2024. Of its category 1, sub-category 1: B free, C on a
// quotation, D non-serial on a quotation, E booked in the period, F on the contract already, G none
// available; 01002H is of another sub-category.
class ConfirmTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, ItemCategoryCode, ItemSubCategoryCode, Available, Type) VALUES "
                          u"('01001A', 'Alpha', 1, 1, 1, 'Plant'), ('01001B', 'Bravo', 1, 1, 2, 'Plant'), "
                          u"('01001C', 'Charlie', 1, 1, 1, 'Plant'), ('01001D', 'Delta', 1, 1, 5, 'Non-Serial'), "
                          u"('01001E', 'Echo', 1, 1, 1, 'Plant'), ('01001F', 'Foxtrot', 1, 1, 1, 'Plant'), "
                          u"('01001G', 'Golf', 1, 1, 0, 'Plant'), ('01002H', 'Hotel', 1, 2, 1, 'Plant')"_s);
        // A ends on the period's first day; its cancelled and returned bookings do not count.
        insertBooking(30, u"01001A"_s, u"L"_s, u"1 June 2024"_s, u"10 June 2024"_s, 4);
        insertBooking(31, u"01001A"_s, u"C"_s, u"12 June 2024"_s, u"14 June 2024"_s);
        insertBooking(32, u"01001A"_s, u"A"_s, u"12 June 2024"_s, u"14 June 2024"_s);
        // Starts on the last day of the wanted period. Together with booking 30, which ends on its
        // first day, it covers both inclusive ends.
        insertBooking(33, u"01001E"_s, u"P"_s, u"20 June 2024"_s, u"25 June 2024"_s);
        ExecuteCompanySql(u"INSERT INTO QuotationHeader (WONumber, CustCode) VALUES (0, 'Q1')"_s);
        // The line for 01001A lies in January 2025, outside the period, and still counts as
        // holding the item. The line for 01001B has WONumber 3 instead of 0 and leaves B free. For
        // 01001D 2 of the 5 are quoted, so it can be offered both as on hand and as on quote.
        ExecuteCompanySql(u"INSERT INTO QuotationLines (WONumber, QuotationID, RateCode, LineQty, DateStart, DateEnd) VALUES "
                          u"(0, 1, '01001A', 1, #1 January 2025#, #5 January 2025#), (3, 1, '01001B', 1, Null, Null), "
                          u"(0, 1, '01001C', 1, #1 July 2024#, #5 July 2024#), (0, 1, '01001D', 2, Null, Null)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, CellPhone, Telephone) VALUES "
                          u"('C1', 'Booker', '082 1', '011 1'), ('Q1', 'Quoter', '083 2', '012 2')"_s);
    }

    // setDateEnd goes last because it starts the search, so the item, the start date and the items
    // already on the contract must be in place by then.
    static std::unique_ptr<frmConfirm> open(const QString& item = u"01001A"_s)
    {
        auto f = std::make_unique<frmConfirm>();
        f->txtItemCode->setText(item);
        f->txtItemDesc->setText(u"Alpha"_s);
        f->lblDateStart->setText(u"10/06/2024"_s);
        f->setListItems({u"01001F"_s});
        f->setDateEnd(u"20/06/2024"_s);
        return f;
    }
    // Turns a list into text that can be compared in one go: the first column, followed by the
    // colour when withKind is set, as in "30 red". Rows of a ListView are numbered from 1.
    static QStringList rows(const ListView& list, bool withKind)
    {
        QStringList out;
        for (int r = 1; r <= list.ListItemCount(); ++r) {
            const ListItem& row = *list.ListItems(r);
            QString kind;
            if (withKind)
                kind = IsRowColoured(row, frmConfirm::OnContractColour) ? u" red"_s
                       : IsRowColoured(row, frmConfirm::OnQuoteColour)  ? u" orange"_s
                                                                        : QString();
            out << row.Text() + kind;
        }
        return out;
    }
};

TEST_F(ConfirmTest, ABookingTouchingThePeriodMakesTheFirstRowRedAndStopsContinue)
{
    auto f = open();
    // Bookings 31 and 32 lie inside the period but have status C and A, so they are missing here.
    // The second row, "1", is the quotation and carries no colour.
    EXPECT_EQ(rows(*f->lvDetails, true), (QStringList{u"30 red"_s, u"1"_s}));
    // The quantity given to booking 30.
    EXPECT_EQ(f->lvDetails->ListItems(1)->SubItems(2), u"4"_s);
    EXPECT_FALSE(f->btnContinue->isEnabled());
    EXPECT_FALSE(f->btnUseSelected->isEnabled());
    f->lvDetails->setSelectedItem(f->lvDetails->ListItems(1));
    // Selecting a row in code does not fill the customer boxes by itself; the click handler does.
    f->lvDetails_ItemClick();
    EXPECT_EQ(f->txtStatusCust->text(), u"C1"_s);
    EXPECT_EQ(f->txtStatusDesc->text(), u"Booker"_s);
    EXPECT_EQ(f->txtStatusMobile->text(), u"082 1"_s);
    f->lvDetails->setSelectedItem(f->lvDetails->ListItems(2));
    f->lvDetails_ItemClick();
    // A quotation row finds its customer through CustCode of the quotation header, here Q1.
    EXPECT_EQ(f->txtStatusTel->text(), u"012 2"_s);

    // The free alternatives, by kind.
    EXPECT_EQ(rows(*f->lvAvailable, true), (QStringList{u"01001B"_s, u"01001C orange"_s, u"01001D"_s, u"01001D orange"_s}));
    // Drops the uncoloured rows, 01001B and the first 01001D. The quoted part of 01001D is a row
    // of its own and stays.
    f->chkOnHand->setChecked(false);
    f->chkOnHand_Click();
    EXPECT_EQ(rows(*f->lvAvailable, true), (QStringList{u"01001C orange"_s, u"01001D orange"_s}));
    f->chkOnQuote->setChecked(false);
    f->chkOnQuote_Click();
    EXPECT_EQ(f->lvAvailable->ListItemCount(), 0);
}

TEST_F(ConfirmTest, AnAlternativeOnQuoteIsTakenAfterTheQuestion)
{
    auto f = open();
    // Row 2 is 01001C, the first alternative that is on a quotation.
    f->lvAvailable->setSelectedItem(f->lvAvailable->ListItems(2));
    f->lvAvailable_ItemClick();
    EXPECT_EQ(f->txtStatusCust->text(), u"Q1"_s);
    EXPECT_TRUE(f->btnUseSelected->isEnabled());
    const QString question = u"Item Selected is currently on quote.  Selecting this item may affect the quote "
                             u"negitively!\nAre you sure you want to continue with the current selection?"_s;
    test::prompts().expectMsgBox(question).answer(ui::vbNo).withTitle(u"Quellbay"_s);
    f->btnUseSelected_Click();
    // After No the dialog still holds the original item, so the same button can be pressed again.
    EXPECT_EQ(f->txtItemCode->text(), u"01001A"_s);
    test::prompts().expectMsgBox(question).answer(ui::vbYes);
    f->btnUseSelected_Click();
    EXPECT_EQ(f->txtItemCode->text(), u"01001C"_s);
    EXPECT_EQ(f->txtItemDesc->text(), u"Charlie"_s);
    // Continue was disabled by the booking on 01001A; replacing the item lifts that.
    EXPECT_TRUE(f->btnContinue->isEnabled());
    f->btnContinue_Click();  // no warning now
    EXPECT_EQ(f->result(), QDialog::Accepted);
    // Accepted alone does not mean that the user continued, since cancelling the contract ends
    // with the same result. A caller has to look at both flags as well.
    EXPECT_FALSE(f->CancelItem());
    EXPECT_FALSE(f->CancelContract());

    // An on-hand row clears the customer.
    f = open();
    f->lvAvailable->setSelectedItem(f->lvAvailable->ListItems(1));
    f->lvAvailable_ItemClick();
    EXPECT_TRUE(f->txtStatusCust->text().isEmpty());
}

TEST_F(ConfirmTest, AnItemOnlyOnQuotationsWarnsOnContinue)
{
    // Removes the one booking that blocks 01001A, which leaves its quotation as the single row.
    ExecuteCompanySql(u"DELETE FROM Bookings WHERE BookingNumber = 30"_s);
    auto f = open();
    EXPECT_EQ(rows(*f->lvDetails, true), QStringList{u"1"_s});
    EXPECT_TRUE(f->btnContinue->isEnabled());  // left as it was
    test::prompts().expectMsgBox(kOnQuote).answer(ui::vbNo);
    f->btnContinue_Click();
    EXPECT_NE(f->result(), QDialog::Accepted);
    test::prompts().expectMsgBox(kOnQuote).answer(ui::vbYes);
    f->btnContinue_Click();
    EXPECT_EQ(f->result(), QDialog::Accepted);

    // Nothing holds it: continue at once.
    ExecuteCompanySql(u"DELETE FROM QuotationLines WHERE RateCode = '01001A'"_s);
    // The lists are filled while the dialog is set up, so a new one is needed to see the deleted
    // quotation line gone.
    f = open();
    EXPECT_EQ(f->lvDetails->ListItemCount(), 0);
    f->btnContinue_Click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
}

TEST_F(ConfirmTest, CancellingTheItemOrTheContractAsksFirst)
{
    const QString item = u"This will remove the current item from the contract being created!\nAre you sure you want "
                         u"to continue?"_s;
    const QString contract = u"This will cancel the creation of the contract!\nAre you sure you want to continue?"_s;
    auto f = open();
    test::prompts().expectMsgBox(item).answer(ui::vbNo);
    f->btnRemoveFromContract_Click();
    test::prompts().expectMsgBox(contract).answer(ui::vbNo);
    f->btnCancelContract_Click();
    // Answering No must leave both flags untouched, otherwise a caller would drop the item or the
    // contract.
    EXPECT_FALSE(f->CancelItem());
    EXPECT_FALSE(f->CancelContract());
    test::prompts().expectMsgBox(item).answer(ui::vbYes);
    f->btnRemoveFromContract_Click();
    EXPECT_TRUE(f->CancelItem());
    // A new dialog, because CancelItem is already set on the first one.
    f = open();
    test::prompts().expectMsgBox(contract).answer(ui::vbYes);
    f->btnCancelContract_Click();
    EXPECT_TRUE(f->CancelContract());
    // The contract is cancelled and the dialog is accepted all the same, so CancelContract has to
    // be checked before the result is used.
    EXPECT_EQ(f->result(), QDialog::Accepted);

    // A period that is no date is reported, and the dialog goes on.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Error "_s));
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Error "_s));
    // This one call raises two error boxes, hence two expectations. The rows found for the earlier
    // period must not remain in the list.
    f->setDateEnd(u"not a date"_s);
    EXPECT_EQ(f->lvDetails->ListItemCount(), 0);
}

} // namespace
} // namespace qb

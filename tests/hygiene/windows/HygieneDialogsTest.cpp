/*
 * Drives the instructions dialog and the consumables dialog by calling their load, activate and
 * button handlers directly, with no modal loop, then checks the dialog result, the public fields
 * and the rows in the company database. The transaction tests share one seeded booking: item()
 * fills the fields a caller would fill and activates the window, the test types into the boxes,
 * and accept writes or refuses. Consumables have to be inserted before the window is constructed,
 * because the row count is already fixed by then. An expected message box is scripted before the
 * call that raises it.
 */
#include "hygiene/windows/frmHygieneInstructions.h"
#include "hygiene/windows/frmHygieneTransactions.h"

#include "controls/TextBox.h"
#include "core/clsParameters.h"
#include "core/modGeneral/SqlText.h"
#include "hygiene/HygieneFixture.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class HygieneInstructionsTest : public ::testing::Test {};

TEST_F(HygieneInstructionsTest, ThePositionIsComposedAtLoadAndAcceptIsNotACancel)
{
    frmHygieneInstructions w;
    EXPECT_EQ(w.windowTitle(), u"Hygiene Instructions"_s);
    w.InstructionCount = 4;
    w.InstructionTotal = 9;
    w.Form_Load();
    // Changed after loading to show that the label was composed in Form_Load: it still reads 4 of
    // 9, not 5 of 9.
    w.InstructionCount = 5;
    auto* count = w.findChild<QLabel*>(u"lblCount"_s);
    EXPECT_EQ(count->text(), u"4 of 9"_s);
    w.lblItemDescription->setText(u"TOI01 - Toilet"_s);
    w.btnAccept_Click();
    EXPECT_FALSE(w.CancelTrans);
    EXPECT_EQ(w.Instructions, QString());
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(HygieneInstructionsTest, CancelAndTheCloseBoxCancelAndTheNextLoadStartsAfresh)
{
    frmHygieneInstructions w;
    w.Form_Load();
    auto* text = w.findChild<QPlainTextEdit*>(u"txtInstructions"_s);
    text->setPlainText(u"Gate code 1234\nRing first"_s);
    w.btnCancelTrans_Click();
    EXPECT_TRUE(w.CancelTrans);
    // The box holds text at this point, but a cancel does not copy it to Instructions.
    EXPECT_EQ(w.Instructions, QString());
    // Loading again resets CancelTrans but leaves the text box alone, so the accept below returns
    // what was typed before the cancel.
    w.Form_Load();
    EXPECT_FALSE(w.CancelTrans);
    w.btnAccept_Click();
    EXPECT_EQ(w.Instructions, u"Gate code 1234\nRing first"_s);

    frmHygieneInstructions closed;
    closed.Form_Load();
    closed.reject();  // the close box and Esc
    EXPECT_TRUE(closed.CancelTrans);
}

class HygieneTransactionsWindowTest : public test::HygieneFixture {
protected:
    void SetUp() override
    {
        HygieneFixture::SetUp();
        Parameters() = std::make_shared<clsParameters>();
        // With printed slips off, the slip number question depends on NextSite alone, so tests
        // that pass false to item() can accept without one.
        Parameters()->setPrintHygieneSlips(false);
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, PricePerService) VALUES (5, 'TOI01', 12.5)"_s);
    }
    // Codes start at C100, so QtyBox(k) belongs to code C(100 + k): consumables(3) gives C100,
    // C101 and C102. The equal width keeps text order the same as insertion order.
    static void consumables(int n)
    {
        for (int i = 0; i < n; ++i)
            ExecuteCompanySql(u"INSERT INTO HygieneConsumables (Code, Description, Abbreviation) VALUES ('C"_s +
                              QString::number(100 + i) + u"', 'Item "_s + QString::number(i) + u"', 'I')"_s);
    }
    // Form_Activate comes last because it shows the fields set above it. Calling this again on the
    // same window stands for the next item of a run.
    static void item(frmHygieneTransactions& w, bool nextSite, std::int32_t booking = 5)
    {
        w.MainID = 42;
        w.siteNumber = u"1001"_s;
        w.SiteDescription = u"Main gate"_s;
        w.ItemDescription = u"TOI01 - Toilet"_s;
        w.BookingNum = booking;
        w.NextSite = nextSite;
        w.Form_Activate();
    }
    static TextBox& box(frmHygieneTransactions& w, const char* name) { return *w.findChild<TextBox*>(QString::fromLatin1(name)); }
    static QString price() { return value(u"SELECT PricePerService FROM Bookings WHERE BookingNumber = 5"_s).toString(); }
    static QStringList written() { return rows(u"SELECT IDMain, Code, QTY, SiteNumber FROM HygieneTransactions ORDER BY ID"_s); }
};

TEST_F(HygieneTransactionsWindowTest, OnlyQuantitiesOtherThanZeroAreWrittenAndTheSameChargeIsNotRewritten)
{
    consumables(3);
    // Any UPDATE on Bookings now aborts, so an accept that wrote the charge back, even with an
    // equal value, would fail here.
    refuse(u"CREATE TRIGGER refuse BEFORE UPDATE ON Bookings BEGIN SELECT RAISE(ABORT, 'no price change'); END"_s);
    frmHygieneTransactions w;
    // Three consumables still give eleven rows: eleven is the minimum, and the count grows only
    // beyond it.
    EXPECT_EQ(w.RowCount(), 11);
    item(w, false);
    EXPECT_EQ(w.findChild<QLabel*>(u"lblSiteDescription"_s)->text(), u"1001 - Main gate"_s);
    EXPECT_EQ(w.findChild<QLabel*>(u"lblDescription1"_s)->text(), u"I - Item 1"_s);
    EXPECT_EQ(box(w, "txtServiceCharge").text(), u"12.50"_s);
    // The text differs from the 12.50 shown but the amount is equal, so the charge has to be
    // compared by value for this accept to pass the trigger.
    box(w, "txtServiceCharge").setText(u"12.5"_s);
    w.btnAccept_Click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FALSE(w.CancelTrans);
    EXPECT_TRUE(written().isEmpty());

    item(w, false);
    // An emptied box is put back to 0 and skipped, while negative and fractional quantities are
    // written as they stand. Of the three rows, C101 with -2 and C102 with 1.5 reach the table.
    w.QtyBox(0).setText(QString());
    w.QtyBox(1).setText(u"-2"_s);
    w.QtyBox(2).setText(u"1.5"_s);
    box(w, "txtServiceCharge").setText(u"12.50"_s);
    w.btnAccept_Click();
    EXPECT_EQ(w.QtyBox(0).text(), u"0"_s);
    EXPECT_EQ(written(), (QStringList{u"42|C101|-2|1001"_s, u"42|C102|1.5|1001"_s}));
}

TEST_F(HygieneTransactionsWindowTest, AChangedChargeIsWrittenAndAMissingBookingShowsNothing)
{
    consumables(1);
    frmHygieneTransactions w;
    // Booking 99 does not exist, so the charge shows 0.00. The accept still succeeds with 20
    // typed, and booking 5 keeps its 12.5.
    item(w, false, 99);
    EXPECT_EQ(box(w, "txtServiceCharge").text(), u"0.00"_s);
    box(w, "txtServiceCharge").setText(u"20"_s);
    w.btnAccept_Click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(price(), u"12.5"_s);

    item(w, false);
    box(w, "txtServiceCharge").setText(u"15"_s);
    w.btnAccept_Click();
    EXPECT_EQ(price(), u"15"_s);
}

TEST_F(HygieneTransactionsWindowTest, TheSlipNumberIsAskedOnlyForTheFirstItemOfASiteWithoutPrintedSlips)
{
    consumables(1);
    // One row of the table below: the two conditions, the text typed, whether the slip box is
    // offered, whether accept goes through, and the slip number the caller then reads.
    struct Case {
        bool nextSite;
        bool printSlips;
        const char* typed;
        bool asked;
        bool accepted;
        const char* slip;
    };
    // The box is offered only when nextSite is true and printSlips is false. Empty text is then
    // refused, but three spaces pass and come back untrimmed. Where the box is not offered, typed
    // text is ignored: the fourth case types S-77 and SlipNumber stays empty.
    for (const Case& c : {Case{true, false, "", true, false, ""}, Case{true, false, "   ", true, true, "   "},
                          Case{true, false, "S-77", true, true, "S-77"}, Case{true, true, "S-77", false, true, ""},
                          Case{false, false, "S-77", false, true, ""}, Case{false, true, "", false, true, ""}}) {
        SCOPED_TRACE(std::string(c.typed) + (c.nextSite ? " next site" : "") + (c.printSlips ? " printed" : ""));
        Parameters()->setPrintHygieneSlips(c.printSlips);
        frmHygieneTransactions w;
        item(w, c.nextSite);
        EXPECT_EQ(w.findChild<QLabel*>(u"lblNextSite"_s)->text(), c.nextSite ? u"NEXT SITE START"_s : QString());
        // The window is never shown, so isVisible() would be false for every child; isHidden()
        // reports only whether the box itself was hidden.
        EXPECT_EQ(!box(w, "txtSlipNumber").isHidden(), c.asked);
        EXPECT_EQ(box(w, "txtSlipNumber").maxLength(), 50);
        box(w, "txtSlipNumber").setText(QString::fromLatin1(c.typed));
        if (!c.accepted)
            test::prompts().expectMsgBox(u"Slip Number Required."_s).withTitle(u"Quellbay"_s);
        w.btnAccept_Click();
        EXPECT_EQ(w.result() == QDialog::Accepted, c.accepted);
        if (c.accepted) {
            EXPECT_EQ(w.SlipNumber, QString::fromLatin1(c.slip));
        }
    }
    EXPECT_TRUE(written().isEmpty());
}

TEST_F(HygieneTransactionsWindowTest, ASecondItemKeepsTheDateAndStartsFromZero)
{
    consumables(2);
    frmHygieneTransactions w;
    EXPECT_EQ(w.ServiceDate.date(), clock::today());
    item(w, false);
    w.findChild<QDateEdit*>(u"dpTransDate"_s)->setDate(QDate(2024, 3, 2));
    w.QtyBox(0).setText(u"3"_s);
    w.btnAccept_Click();
    EXPECT_EQ(w.ServiceDate.date(), QDate(2024, 3, 2));

    // The second activation resets the quantities but keeps the date picked for the first item, so
    // both rows end up dated 2 March 2024.
    item(w, false);
    EXPECT_EQ(w.QtyBox(0).text(), u"0"_s);
    EXPECT_EQ(w.findChild<QDateEdit*>(u"dpTransDate"_s)->date(), QDate(2024, 3, 2));
    w.QtyBox(1).setText(u"1"_s);
    w.btnAccept_Click();
    EXPECT_EQ(rows(u"SELECT Code, TransactionDate FROM HygieneTransactions ORDER BY ID"_s).size(), 2);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM HygieneTransactions WHERE TransactionDate = #2 March 2024#"_s).toInt32(), 2);
}

TEST_F(HygieneTransactionsWindowTest, NoConsumablesCancelsWithItsMessage)
{
    frmHygieneTransactions w;
    // Scripted before item(), since the message is raised during activation and not by a button.
    test::prompts().expectMsgBox(u"No Consumables present for selection."_s).withTitle(u"Quellbay"_s);
    item(w, true);
    EXPECT_TRUE(w.CancelTrans);
    EXPECT_EQ(test::prompts().recorded().back().icon, ui::Icon::Information);
    EXPECT_TRUE(written().isEmpty());
}

TEST_F(HygieneTransactionsWindowTest, EveryConsumableHasARowPastTheDesignsEleven)
{
    consumables(12);
    frmHygieneTransactions w;
    EXPECT_EQ(w.RowCount(), 12);
    // Names count from zero, so txtQty11 is the twelfth box. Finding it under the scroll area's
    // content widget shows that it scrolls with the other rows.
    EXPECT_NE(w.findChild<QScrollArea*>(u"frameMain"_s)->widget()->findChild<TextBox*>(u"txtQty11"_s), nullptr);
    item(w, false);
    for (int k = 0; k < 12; ++k)
        w.QtyBox(k).setText(u"1"_s);
    w.btnAccept_Click();
    EXPECT_EQ(written().size(), 12);
    EXPECT_EQ(written().back(), u"42|C111|1|1001"_s);
}

TEST_F(HygieneTransactionsWindowTest, AFailedAcceptWritesNothingAndStaysOpen)
{
    consumables(2);
    // Makes the charge update fail while the quantities are valid. No transaction row may remain
    // afterwards, so the quantities and the charge have to be stored together or not at all.
    refuse(u"CREATE TRIGGER refuse BEFORE UPDATE ON Bookings BEGIN SELECT RAISE(ABORT, 'disk gone'); END"_s);
    frmHygieneTransactions w;
    item(w, false);
    w.QtyBox(0).setText(u"2"_s);
    w.QtyBox(1).setText(u"1"_s);
    box(w, "txtServiceCharge").setText(u"30"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"disk gone"_s));
    w.btnAccept_Click();
    EXPECT_NE(w.result(), QDialog::Accepted);
    EXPECT_FALSE(w.CancelTrans);
    EXPECT_TRUE(written().isEmpty());
    EXPECT_EQ(price(), u"12.5"_s);

    // Nothing is typed again before the retry: the failed accept has to leave the quantities and
    // the charge of 30 in their boxes.
    refuse(u"DROP TRIGGER refuse"_s);
    w.btnAccept_Click();  // the retry writes the slip once
    EXPECT_EQ(written().size(), 2);
    EXPECT_EQ(price(), u"30"_s);
}

TEST_F(HygieneTransactionsWindowTest, LettersInABoxAreRefusedBeforeAnythingIsWrittenAndTheCloseBoxCancels)
{
    consumables(2);
    frmHygieneTransactions w;
    item(w, false);
    // The valid quantity stands before the bad one, so an accept that wrote row by row while
    // checking would leave C100 behind.
    w.QtyBox(0).setText(u"2"_s);
    w.QtyBox(1).setText(u"two"_s);
    test::prompts().expectMsgBox(u"Only numeric values can be entered into this field"_s);
    w.btnAccept_Click();
    EXPECT_NE(w.result(), QDialog::Accepted);
    w.QtyBox(1).setText(u"1"_s);
    // Both quantities are valid now and only the charge is not, which shows that the charge too is
    // checked before the first write.
    box(w, "txtServiceCharge").setText(u"x"_s);
    test::prompts().expectMsgBox(u"Only numeric values can be entered into this field"_s);
    w.btnAccept_Click();
    EXPECT_TRUE(written().isEmpty());

    w.reject();
    EXPECT_TRUE(w.CancelTrans);
    EXPECT_TRUE(written().isEmpty());
}

} // namespace
} // namespace qb

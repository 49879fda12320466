/*
 * Exercises the cash-up of a shift at two levels: the state functions that read shifts and
 * transactions from the company database, and the window that shows them, takes a money count and
 * closes the shift. Each case writes its rows with SQL through the fixture helpers, then calls the
 * window's handlers and reads the widgets or the stored columns. A modal hook plays the user of
 * the money count, so it has to be set before the count button's handler runs. A window is filled
 * by Form_Load, which must come before its widgets are read.
 */
#include "shifts/CashUpState.h"
#include "shifts/windows/frmPOSCashUp.h"
#include "shifts/windows/frmMoneyCount.h"

#include "ShiftsFixture.h"

#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/modGeneral/Printing.h"
#include "pos/ShiftReportSeams.h"
#include "shifts/modPrintTransactions/DetailedShiftSummary.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class CashUpTest : public test::ShiftsFixture {
protected:
    // The hook is reached through a function and not held by the fixture, so without this reset a
    // later test would be answered by this case's lambda.
    void TearDown() override { modalHook<frmMoneyCount>() = nullptr; }

    // A payment of the shift with its number and time; a void recorded in `voidShift` when given.
    static std::int32_t payment(const QString& shift, int type, const char* price, const char* number,
                                const QString& voidShift = {})
    {
        // The last two arguments are SQL text that continues the column list and the value list,
        // so each starts with a comma and both must hold the same number of items.
        const std::int32_t id = document(shift, type, 0, price, "0", u", DocumentNum, CreationTimestamp"_s,
                                         u", '"_s + QString::fromLatin1(number) + u"', #2026-03-02 09:00:00#"_s);
        // The void is a row of its own with the shift that did the voiding, which may differ from
        // the payment's shift. The amount is stored positive; the minus sign appears only in the
        // grid rows.
        if (!voidShift.isEmpty())
            ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (TransId, ShiftNum, Amount, CreationDate) "
                              u"VALUES (?, ?, ?, #2026-03-02 11:30:00#)"_s,
                              {Variant(id), Variant(voidShift), Variant(QString::fromLatin1(price).toDouble())});
        return id;
    }
    // Gives each grid row as one text, such as "Account Payments | ACC1 | 100.00", so that a
    // failed comparison shows whole rows.
    static QStringList rows(const std::vector<CashUpGridRow>& grid)
    {
        QStringList out;
        for (const CashUpGridRow& r : grid)
            out << r.Type + u" | "_s + r.DocumentNum + u" | "_s + r.Amount;
        return out;
    }
    // Reads the palette's text role, so a colour set by a style sheet would not be seen here.
    static QColor colourOf(QWidget* w) { return w->palette().color(QPalette::Text); }
    // The money count answers with a cheque of this amount, accepted; Cancel when empty.
    static void countWith(const QString& cheque)
    {
        // The lambda keeps its own copy of the amount because it runs later, when the window opens
        // the count, after this function has returned.
        modalHook<frmMoneyCount>() = [cheque](frmMoneyCount& w) {
            if (cheque.isEmpty())
                return w.btnCancel_Click();
            // The amount goes in before Accept so that the accepted total includes it. One box is
            // enough to reach any total: "260" gives a physical amount of 260.00.
            w.txtChequeAmount()->setText(cheque);
            w.btnAccept_Click();
        };
    }
};

TEST_F(CashUpTest, TheShownShiftIsTheOpenOneElseTheLatest)
{
    // User 7 has shifts 1, 3 and 4, of which only 3 is open; shift 9 belongs to user 8. The open
    // shift must win over the higher number 4, and once 3 is closed the answer must be 4, not the
    // other user's 9. A user without shifts gets an empty shift number.
    shift(u"SFT00001"_s, 7, false, "12.00");
    shift(u"SFT00003"_s, 7, true);
    shift(u"SFT00004"_s, 7, false);
    shift(u"SFT00009"_s, 8, true);
    const CashUpShift open = CashUpState::LoadUserShift(7);
    EXPECT_EQ(open.ShiftNumber, u"SFT00003"_s);
    EXPECT_TRUE(open.Open);
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False WHERE ShiftNumber = 'SFT00003'"_s);
    const CashUpShift latest = CashUpState::LoadUserShift(7);
    EXPECT_EQ(latest.ShiftNumber, u"SFT00004"_s);
    EXPECT_FALSE(latest.Open);
    EXPECT_TRUE(CashUpState::LoadUserShift(5).ShiftNumber.isEmpty());
}

TEST_F(CashUpTest, TheGridListsEachKindWithTheVoidsOfItsPayments)
{
    const QString s = u"SFT00001"_s;
    payment(s, 2, "100.00", "ACC1", s);
    payment(s, 2, "40.00", "ACC2", u"SFT00002"_s);   // voided in another shift: no VOID row here
    payment(s, 0, "25.00", "INV1", s);               // a voided sale gets no VOID row under its kind
    payment(u"SFT00011"_s, 2, "9.00", "ACC9", s);    // a pattern-free shift number: SFT00011 is not SFT0001_
    payment(s, 8, "1234.5", "UF1");

    // ACC1 was voided in this shift and gets its VOID row right after it, with the amount negated;
    // ACC2 was voided elsewhere and stands alone.
    EXPECT_EQ(rows(CashUpState::FillTransactionGrid(s, 2)),
              (QStringList{u"Account Payments | ACC1 | 100.00"_s, u"VOID Account Payments | ACC1 | -100.00"_s,
                           u"Account Payments | ACC2 | 40.00"_s}));
    EXPECT_EQ(rows(CashUpState::FillTransactionGrid(s, 0)), QStringList{u"Sales (POS) | INV1 | 25.00"_s});
    EXPECT_EQ(rows(CashUpState::FillTransactionGrid(s, 8)), QStringList{u"Unallocated Funds | UF1 | 1234.50"_s});
    // Every payment voided in the shift, once, in document order, whichever shift holds it.
    EXPECT_EQ(rows(CashUpState::FillTransactionGrid(s, CashUpState::VoidedPosition)),
              (QStringList{u"VOID Account Payments | ACC1 | -100.00"_s, u"VOID Sales (POS) | INV1 | -25.00"_s,
                           u"VOID Account Payments | ACC9 | -9.00"_s}));
    // The three rows of kind 2 and one row each of kinds 0 and 8 make five, so the void of the
    // sale INV1 adds none.
    EXPECT_EQ(CashUpState::FillTransactionGrid(s, CashUpState::AllPosition).size(), 5u);
    // In a LIKE pattern the underscore would match any one character, and SFT0000_ would find
    // SFT00001. The empty result shows that the number is compared literally.
    EXPECT_TRUE(CashUpState::FillTransactionGrid(u"SFT0000_"_s, CashUpState::AllPosition).empty());
    EXPECT_EQ(CashUpState::TransactionKinds().size(), 21);
    // The kinds are addressed by position, so an unused one has to keep its place or those after
    // it would get wrong texts.
    EXPECT_EQ(CashUpState::KindText(17), u"Not In Used"_s);
}

TEST_F(CashUpTest, AnOpenShiftIsCountedAndClosedWithTheSurplus)
{
    // A closed shift of the same user with its own total, there to show that closing SFT00002
    // leaves other shifts as they are.
    shift(u"SFT00001"_s, 7, false, "80.00");
    shift(u"SFT00002"_s, 7, true);
    document(u"SFT00002"_s, 0, 0, "250.00");

    frmPOSCashUp w;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), u"Shift Cash Up"_s);
    EXPECT_EQ(w.lblShiftNumberDesc->text(), u"SFT00002"_s);
    EXPECT_EQ(w.lblUserDesc->text(), u"Ann"_s);
    EXPECT_EQ(w.lblShiftStatus->text(), u"OPEN"_s);
    // The total of an open shift is worked out from its documents, here the single sale of 250.00.
    EXPECT_EQ(w.txtShiftTotal->text(), u"250.00"_s);
    // Before any count the whole expected cash is short, in red.
    EXPECT_EQ(w.txtShortage->text(), u"-250.00"_s);
    EXPECT_EQ(colourOf(w.txtShortage), QColor(255, 0, 0));
    EXPECT_EQ(w.lblShortage->text(), u"Shortage Amount :"_s);
    EXPECT_EQ(w.lblShortageMadeOf->text(), u"Counted 0.00 less expected 250.00"_s);
    EXPECT_TRUE(w.btnCashUp->isEnabled());
    EXPECT_EQ(w.fgTransactions->Rows(), 1);   // only the header until a kind is chosen
    EXPECT_EQ(w.fgTransactions->TextMatrix(0, 1), u"Time Stamp"_s);
    test::checkFirstSize(w, u"frmPOSCashUp"_s);

    // A first count cancelled leaves the shortage as it was.
    countWith(QString());
    w.btnMoneyCount_Click();
    EXPECT_EQ(w.txtShortage->text(), u"-250.00"_s);
    countWith(u"260"_s);
    w.btnMoneyCount_Click();
    EXPECT_EQ(w.txtPhysicalAmount->text(), u"260.00"_s);
    // Counted less expected: 260.00 - 250.00 = 10.00. A positive result changes both the caption
    // and the colour.
    EXPECT_EQ(w.txtShortage->text(), u"10.00"_s);
    EXPECT_EQ(colourOf(w.txtShortage), QColor(0, 0, 255));
    EXPECT_EQ(w.lblShortage->text(), u"Surplus Amount :"_s);
    EXPECT_EQ(w.lblShortageMadeOf->text(), u"Counted 260.00 less expected 250.00"_s);
    // A later cancel keeps the accepted count.
    countWith(QString());
    w.btnMoneyCount_Click();
    EXPECT_EQ(w.txtShortage->text(), u"10.00"_s);

    w.btnCashUp_Click();
    EXPECT_EQ(w.lblShiftStatus->text(), u"CLOSED"_s);
    EXPECT_FALSE(w.btnCashUp->isEnabled());
    EXPECT_FALSE(w.btnMoneyCount->isEnabled());
    // The stored total is the expected 250, not the counted 260; the difference goes to ShortOver
    // alone.
    EXPECT_EQ(text(u"SELECT ShiftTotal FROM TransactionShift WHERE ShiftNumber = 'SFT00002' AND Status = False"_s)
                  .toDouble(),
              250.0);
    EXPECT_EQ(text(u"SELECT ShortOver FROM TransactionShift WHERE ShiftNumber = 'SFT00002'"_s).toDouble(), 10.0);
    EXPECT_EQ(text(u"SELECT ShiftTotal FROM TransactionShift WHERE ShiftNumber = 'SFT00001'"_s).toDouble(), 80.0);

    // Opened again, the closed shift shows its stored total and no counted rows.
    frmPOSCashUp again;
    // A new window has to take everything from the database, so nothing kept by the first one can
    // make these checks pass.
    again.Form_Load();
    EXPECT_EQ(again.lblShiftStatus->text(), u"CLOSED"_s);
    EXPECT_EQ(again.txtShiftTotal->text(), u"250.00"_s);
    // isHidden tells whether the widget itself was hidden. isVisible would be false for every
    // child here, as the window is never shown.
    EXPECT_TRUE(again.txtShortage->isHidden());
    EXPECT_TRUE(again.lblShortageMadeOf->isHidden());
    EXPECT_FALSE(again.btnCashUp->isEnabled());
    EXPECT_TRUE(again.ComboTransactionType->isEnabled());
}

TEST_F(CashUpTest, CashUpWithoutACountAndAShiftClosedElsewhere)
{
    shift(u"SFT00002"_s, 7, true);
    document(u"SFT00002"_s, 0, 0, "250.00");
    {
        frmPOSCashUp w;
        w.Form_Load();
        w.btnCashUp_Click();
        // Closing without a count treats the counted cash as nothing: 0 - 250 = -250.
        EXPECT_EQ(text(u"SELECT ShortOver FROM TransactionShift WHERE ShiftNumber = 'SFT00002'"_s).toDouble(), -250.0);
    }
    // SFT00002 is closed by now, so a new open shift is needed for the second window to have
    // something to close.
    shift(u"SFT00003"_s, 7, true);
    frmPOSCashUp w;
    w.Form_Load();
    EXPECT_EQ(w.lblShiftNumberDesc->text(), u"SFT00003"_s);
    // The row changes after Form_Load, so the window still holds the shift as open when the button
    // is pressed.
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False, ShiftTotal = 99 WHERE ShiftNumber = 'SFT00003'"_s);
    // The expected message is scripted before the click, because the handler asks for its answer
    // while it runs.
    test::prompts().expectMsgBox(QString::fromLatin1(ShiftClosedElsewhereMessage));
    w.btnCashUp_Click();
    // The 99 written by the other side must survive: a shift found closed is not written again.
    EXPECT_EQ(text(u"SELECT ShiftTotal FROM TransactionShift WHERE ShiftNumber = 'SFT00003'"_s).toDouble(), 99.0);
    EXPECT_EQ(w.lblShiftStatus->text(), u"CLOSED"_s);   // reloaded

    // A user who never had a shift: nothing to choose or close.
    ExecuteCompanySql(u"DELETE FROM TransactionShift"_s);
    // With no shift the number stays empty and the total is 0.00, and only the controls that need
    // a shift are disabled; the detailed report stays available.
    frmPOSCashUp none;
    none.Form_Load();
    EXPECT_TRUE(none.lblShiftNumberDesc->text().isEmpty());
    EXPECT_EQ(none.txtShiftTotal->text(), u"0.00"_s);
    EXPECT_FALSE(none.ComboTransactionType->isEnabled());
    EXPECT_FALSE(none.btnCashUp->isEnabled());
    EXPECT_TRUE(none.btnDetailedReport->isEnabled());
}

TEST_F(CashUpTest, DetailedReportShowsTheShiftsSummaryWhereNoEntryTypesAreSetUp)
{
    // As delivered: no cash-book entry types, so the till's documents carry none.
    ExecuteCompanySql(u"DELETE FROM CashbookEntryType"_s);
    shift(u"SFT00002"_s, 7, true);
    // The entry type 0 matches no row of the emptied table, which is what sends the 146.00 to the
    // "No Entry Type" total.
    document(u"SFT00002"_s, 2, 0, "146.00", "0", u", DocumentNum, CBEntryType"_s, u", 'ACP000001', 0"_s);
    // The window reaches the report through a replaceable function, so the real one is installed
    // here and taken out again once the click is done.
    setPrintDetailedShiftSummary(DetailedShiftSummary::PrintDetailedShiftSummary);
    DetailedShiftSummary::PauseMilliseconds() = 0;
    QStringList pages;
    // Reads each report at the moment it would be opened. The lambda refers to the local list, so
    // the opener has to be reset before the test ends.
    setDocumentOpener([&pages](const QString& path) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            pages << QString::fromUtf8(file.readAll());
    });
    frmPOSCashUp w;
    w.Form_Load();
    // click() goes through the button's own signal and does nothing on a disabled button, so the
    // connection is tested too, not just the handler.
    w.btnDetailedReport->click();
    setDocumentOpener(nullptr);
    setPrintDetailedShiftSummary({});
    // An assertion that stops the test, since the lines below index the first page.
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(u"Detailed Shift Summary - Shift Number #SFT00002"_s));
    EXPECT_TRUE(pages[0].contains(u"ACP000001"_s)) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(u"No Entry Type Total :</td>\r\n<td class='total'>146.00</td>"_s)) << pages[0].toStdString();
    EXPECT_EQ(w.btnDetailedReport->text(), u"Detailed Report"_s);
    EXPECT_TRUE(w.btnDetailedReport->isEnabled());
}

TEST_F(CashUpTest, ChoosingAKindFillsTheGridOnce)
{
    const QString s = u"SFT00002"_s;
    shift(s, 7, true);
    payment(s, 2, "100.00", "ACC1", s);
    frmPOSCashUp w;
    w.Form_Load();
    w.ComboTransactionType->setCurrentIndex(2);
    w.ComboTransactionType_Click();
    // The header, the payment and its void make three rows, even if changing the index has already
    // run the handler.
    ASSERT_EQ(w.fgTransactions->Rows(), 3);
    EXPECT_EQ(w.fgTransactions->TextMatrix(2, 0), u"VOID Account Payments"_s);
    EXPECT_EQ(w.fgTransactions->TextMatrix(2, 3), u"-100.00"_s);
    // The same kind again does not refill the grid.
    payment(s, 2, "5.00", "ACC2");
    // A refill would now find ACC2 and give four rows, so three rows prove that the handler skips
    // an unchanged choice.
    w.ComboTransactionType_Click();
    EXPECT_EQ(w.fgTransactions->Rows(), 3);
}

} // namespace
} // namespace qb

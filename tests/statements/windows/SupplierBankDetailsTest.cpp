/*
 * Drives a bank details tab through loading, typing, checking and saving, and compares the boxes
 * with the BankDetails table. LoadBankDetails fills the boxes for a supplier code,
 * ValidateBankDetails decides whether they may be saved, and SaveBankDetails writes the row, in
 * that order. The tick box rules the last two: while it is clear nothing is checked, and a save at
 * most clears the flag of an existing row. Suppliers and customers share the table, told apart by
 * SupplierOrCustomer, so several tests store a customer's row next to the supplier's. Tests that
 * look at focus first need an active window, which showActive provides.
 */
#include "statements/windows/SupplierBankDetails.h"

#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompts.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

const QString NumericMessage = u"Only numeric values can be entered into this field"_s;
// Shown both when the code box is left and when ValidateBankDetails finds the clash.
const QString CodeTakenMessage = u"Transaction code already exists."_s;

class SupplierBankDetailsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"DELETE FROM BankDetails"_s);
    }

    // Party 0 is a supplier and 1 a customer. The fixed values are untidy on purpose for the load
    // test: trailing blanks in the name and reference, a lower case reference, and a branch number
    // shorter than its box.
    static void storeRow(const QString& code, int party, const QString& transactionCode, bool electronic = true)
    {
        ExecuteCompanySql(u"INSERT INTO BankDetails (SupplierCustomerCode, SupplierOrCustomer, TransactionCode, "
                          u"AccountName, AccountNumber, AccountType, BranchNumber, PaymentMethod, UserReference, "
                          u"ElectronicPayment) VALUES (?, ?, ?, 'ACME LTD  ', '1234567890123456789', 4, 250, 0, "
                          u"'rent  ', ?)"_s,
                          {Variant(code), Variant(std::int32_t{party}), Variant(transactionCode), Variant(electronic)});
    }
    // The row's columns in one line, or "<none>"; a second row of the party shows as "<twice>".
    static QString stored(const QString& code, int party = 0)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT TransactionCode, AccountName, AccountNumber, AccountType, BranchNumber, PaymentMethod, "
            u"UserReference, ElectronicPayment FROM BankDetails WHERE SupplierCustomerCode = ? AND "
            u"SupplierOrCustomer = ?"_s,
            {Variant(code), Variant(std::int32_t{party})}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (rs->eof())
            return u"<none>"_s;
        QStringList values;
        for (int i = 0; i < rs->fieldCount(); ++i)
            values << rs->field(i).value().toString();
        // The values have been read by now, so this step only finds out whether a second row
        // exists.
        rs->moveNext();
        const bool twice = !rs->eof();
        rs->close();
        return twice ? u"<twice>"_s : values.join(u'|');
    }
    // Focus changes only reach the boxes in an active window. A failed assertion here ends this
    // helper, not the test that called it.
    static void showActive(SupplierBankDetails& w)
    {
        w.resize(620, 320);
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // Must be called before the action that raises the message, since the box is answered while
    // that action runs.
    static void answerOk(const QString& message) { test::prompts().expectMsgBox(message).answer(ui::vbOK); }
    // Needs at least one message to have been recorded, as it reads the last entry of the list.
    static ui::Icon lastIcon() { return test::prompts().recorded().back().icon; }
};

TEST_F(SupplierBankDetailsTest, ANewSupplierShowsTheDefaultsOnALaidOutTab)
{
    SupplierBankDetails w;
    // An empty code stands for a supplier not stored yet, which gives zeros at full width in the
    // code and number boxes.
    w.LoadBankDetails(QString());
    w.LoadBankDetails(QString());   // the lists are filled once
    EXPECT_EQ(w.txtTransactionCode->text(), u"0000000"_s);
    EXPECT_EQ(w.txtBranchNumber->text(), u"000000"_s);
    EXPECT_EQ(w.txtAccountNumber->text(), u"0000000000000000000"_s);
    EXPECT_TRUE(w.txtAccountName->text().isEmpty());
    EXPECT_TRUE(w.txtUserReference->text().isEmpty());
    EXPECT_FALSE(w.chkElectronicPayment->isChecked());
    ASSERT_EQ(w.cboMethodOfPayment->count(), 1);
    EXPECT_EQ(w.cboMethodOfPayment->currentText(), u"2 = Bank Transfer"_s);
    ASSERT_EQ(w.cboAccountType->count(), 5);
    EXPECT_EQ(w.cboAccountType->currentText(), u"1 = Current"_s);
    EXPECT_EQ(w.cboAccountType->itemText(4), u"6 = Sub - Share"_s);

    QStringList captions;
    for (const QLabel* l : w.findChildren<QLabel*>())
        captions << l->text();
    for (const char* caption : {"Transaction Code: *", "Method of Payment:", "Account Type:", "Branch Number: *",
                                "Account Number: *", "Account Name: *", "User Reference:", "Mandatory Fields *"})
        EXPECT_TRUE(captions.contains(QString::fromLatin1(caption))) << caption;
    EXPECT_EQ(w.chkElectronicPayment->text(), u"Use Electronic Payment / Save Bank Details"_s);

    showActive(w);
    test::checkGeometry(w, u"SupplierBankDetails"_s);
    test::saveScreenshot(w, u"SupplierBankDetails"_s);
}

TEST_F(SupplierBankDetailsTest, AStoredRowIsShownTrimmedAndPaddedAndClearedWithTheBoxes)
{
    // The code is stored short, so loading has to pad 123 to 0000123, just as branch 250 becomes
    // 000250.
    storeRow(u"S001"_s, 0, u"123"_s);
    storeRow(u"S001"_s, 1, u"0000999"_s, false);   // a customer with the same code
    SupplierBankDetails w;
    w.LoadBankDetails(u"S001"_s);
    EXPECT_EQ(w.txtTransactionCode->text(), u"0000123"_s);
    EXPECT_EQ(w.txtBranchNumber->text(), u"000250"_s);
    EXPECT_EQ(w.txtAccountNumber->text(), u"1234567890123456789"_s);
    EXPECT_EQ(w.txtAccountName->text(), u"ACME LTD"_s);
    EXPECT_EQ(w.txtUserReference->text(), u"RENT"_s);
    // The row holds 4, and entry 4 of the list reads "6 = Sub - Share". The stored value is
    // therefore the position in the list, not the number in the caption.
    EXPECT_EQ(w.cboAccountType->currentIndex(), 4);
    EXPECT_TRUE(w.chkElectronicPayment->isChecked());

    // Clearing leaves the boxes really empty; it does not bring back the zeros that a new supplier
    // starts with.
    w.ClearBoxes();
    for (const TextBox* b : {w.txtTransactionCode, w.txtBranchNumber, w.txtAccountNumber, w.txtAccountName,
                             w.txtUserReference})
        EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString();
    EXPECT_FALSE(w.chkElectronicPayment->isChecked());
}

TEST_F(SupplierBankDetailsTest, LeavingTheCodeAndNumberBoxesPadsThemAsText)
{
    SupplierBankDetails w;
    w.LoadBankDetails(QString());
    // Each case gives the box, the keys typed and the text expected after leaving it. A fraction
    // is rounded, so 12.5 gives 13 and 99.4 gives 99. Sixteen nines and a half round up to a 1
    // with sixteen zeros, which is then padded to nineteen digits. The full nineteen digit number
    // must keep every digit, which a double could not hold.
    const struct {
        TextBox* box;
        QString typed;
        QString shown;
    } cases[] = {
        {w.txtTransactionCode, u"12"_s, u"0000012"_s},
        {w.txtTransactionCode, u"ab1"_s, u"0000AB1"_s},
        {w.txtBranchNumber, u"12"_s, u"000012"_s},
        {w.txtBranchNumber, QString(), u"000000"_s},
        {w.txtBranchNumber, u"12.5"_s, u"000013"_s},
        {w.txtBranchNumber, u"99.4"_s, u"000099"_s},
        {w.txtAccountNumber, QString(), u"0000000000000000000"_s},
        {w.txtAccountNumber, u"1234567890123456789"_s, u"1234567890123456789"_s},
        {w.txtAccountNumber, u"9999999999999999.5"_s, u"0010000000000000000"_s},
        {w.txtAccountNumber, u"0042"_s, u"0000000000000000042"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString() + " " + c.typed.toStdString());
        c.box->clear();
        QTest::keyClicks(c.box, c.typed);
        // Calls the check directly, so these cases need neither a shown window nor a change of
        // focus.
        EXPECT_TRUE(c.box->runValidate());
        EXPECT_EQ(c.box->text(), c.shown);
    }

    // From here the focus really moves, so the window has to be active.
    showActive(w);
    for (TextBox* b : {w.txtAccountNumber, w.txtBranchNumber}) {
        SCOPED_TRACE(b->objectName().toStdString());
        b->setFocus();
        b->setText(u"12AB"_s);
        answerOk(NumericMessage);
        w.txtAccountName->setFocus();   // leaving is refused and the focus comes back
        // Lets pending events run, so that the focus is back in the refused box before it is
        // looked at.
        QTest::qWait(0);
        EXPECT_EQ(test::prompts().recorded().back().title, u"Invalid Input"_s);
        EXPECT_EQ(b->text(), u"12AB"_s);
        EXPECT_EQ(QApplication::focusWidget(), b);
        // Leaves a valid number behind; otherwise moving on to the next box would raise the
        // message again.
        b->setText(u"1"_s);
    }
}

TEST_F(SupplierBankDetailsTest, TextBoxesTurnUpperCaseAndSelectAllOnFocus)
{
    SupplierBankDetails w;
    w.LoadBankDetails(QString());
    for (TextBox* b : {w.txtTransactionCode, w.txtAccountName, w.txtUserReference}) {
        SCOPED_TRACE(b->objectName().toStdString());
        b->clear();
        QTest::keyClicks(b, u"ab1"_s);
        // The caret is put after the A of AB1. The 2 goes in there and sends the caret to the end,
        // so the c follows as the last letter: A2B1C. Had the caret stayed behind the 2, the
        // result would be A2CB1.
        b->setCursorPosition(1);
        QTest::keyClicks(b, u"2c"_s);   // a digit needs no upper case but still sends the caret to the end
        EXPECT_EQ(b->text(), u"A2B1C"_s);
        EXPECT_EQ(b->cursorPosition(), 5);
    }
    showActive(w);
    for (TextBox* b : {w.txtTransactionCode, w.txtBranchNumber, w.txtAccountNumber, w.txtAccountName,
                       w.txtUserReference}) {
        SCOPED_TRACE(b->objectName().toStdString());
        // Parks the focus elsewhere first, so that the next line is a real change of focus even
        // for a box that already had it.
        w.chkElectronicPayment->setFocus();
        b->setFocus();
        EXPECT_EQ(b->selectedText(), b->text());
    }
}

TEST_F(SupplierBankDetailsTest, ATransactionCodeOfAnotherPartyIsRefusedTheSuppliersOwnIsNot)
{
    // One row each for the supplier itself, another supplier with the electronic flag off, and a
    // customer. Both of the others block their codes, so neither the flag nor the kind of party
    // exempts a row.
    storeRow(u"S001"_s, 0, u"0000123"_s);
    storeRow(u"S002"_s, 0, u"0000456"_s, false);
    storeRow(u"C001"_s, 1, u"0000789"_s);
    // The typed code is compared in its padded form: 123 is S001's own 0000123 and passes there,
    // but is refused for S003 and for a supplier without a code.
    const struct {
        const char16_t* supplier;
        const char16_t* typed;
        bool refused;
    } cases[] = {
        {u"S001", u"0000123", false}, {u"S001", u"123", false},  {u"S001", u"456", true},
        {u"S001", u"789", true},      {u"S001", u"0000124", false}, {u"", u"123", true},
        {u"S003", u"123", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.supplier).toStdString() + " " + QString::fromUtf16(c.typed).toStdString());
        SupplierBankDetails w;
        w.LoadBankDetails(QString::fromUtf16(c.supplier));
        w.txtTransactionCode->setText(QString::fromUtf16(c.typed));
        if (c.refused)
            answerOk(CodeTakenMessage);
        EXPECT_EQ(w.txtTransactionCode->runValidate(), !c.refused);
        if (c.refused) {
            EXPECT_EQ(lastIcon(), ui::Icon::Critical);
            // A refused code stays as typed, not padded, and is selected so that it can be typed
            // over. An accepted one is padded to seven characters.
            EXPECT_EQ(w.txtTransactionCode->selectedText(), QString::fromUtf16(c.typed));
        } else {
            EXPECT_EQ(w.txtTransactionCode->text(), QString::fromUtf16(c.typed).rightJustified(7, u'0'));
        }
        test::prompts().verifyDone();
    }
}

TEST_F(SupplierBankDetailsTest, TheSaveChecksRunInOrderOnlyWithTheTickBoxSet)
{
    SupplierBankDetails w;
    int shown = 0;
    // Counts how often the window asks for its tab to be brought to the front.
    w.showTab = [&shown] { ++shown; };
    w.LoadBankDetails(QString());
    showActive(w);
    EXPECT_TRUE(w.ValidateBankDetails());   // clear: nothing is checked

    w.chkElectronicPayment->setChecked(true);
    // Each step fills the box the step before complained about, so the next check in the order
    // becomes the first to fail. The first step fills nothing, because the zeros loaded for a new
    // supplier count as not populated.
    const struct {
        TextBox* fill;   // the box the step before left for this check
        QString value;
        TextBox* focused;
        QString message;
    } steps[] = {
        {nullptr, QString(), w.txtTransactionCode, u"Mandatory Field Transaction Code not populated."_s},
        {w.txtTransactionCode, u"0000012"_s, w.txtAccountNumber, u"Mandatory Field Account Number not populated."_s},
        {w.txtAccountNumber, u"0000000000000000007"_s, w.txtBranchNumber,
         u"Mandatory Field Branch Number not populated."_s},
        {w.txtBranchNumber, u"000250"_s, w.txtAccountName, u"Mandatory Field Account Name not populated."_s},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.message.toStdString());
        if (s.fill)
            s.fill->setText(s.value);
        // Takes the focus away first, so that finding it in the expected box proves the check put
        // it there. Leaving a box just filled must raise no message, as none is queued yet.
        w.chkElectronicPayment->setFocus();
        answerOk(s.message);
        EXPECT_FALSE(w.ValidateBankDetails());
        EXPECT_EQ(lastIcon(), ui::Icon::Exclamation);
        EXPECT_EQ(QApplication::focusWidget(), s.focused);
        EXPECT_EQ(s.focused->selectedText(), s.focused->text());
        test::prompts().verifyDone();
    }
    // One call for each refusal; the check that passed at the start added none.
    EXPECT_EQ(shown, 4);
    w.txtAccountName->setText(u"ACME"_s);
    // The user reference is still empty here, so it is not one of the mandatory fields.
    EXPECT_TRUE(w.ValidateBankDetails());
}

TEST_F(SupplierBankDetailsTest, SavedStraightFromTheCodeBoxTheCodeIsPaddedAndCheckedToo)
{
    storeRow(u"S002"_s, 0, u"0000456"_s);
    // Kept for the end of the test, where seven zeros are entered although this customer's row
    // holds them.
    storeRow(u"C001"_s, 1, u"0000000"_s);
    SupplierBankDetails w;
    w.LoadBankDetails(u"S001"_s);
    showActive(w);
    w.chkElectronicPayment->setChecked(true);
    w.txtAccountNumber->setText(u"0000000000000000007"_s);
    w.txtBranchNumber->setText(u"000250"_s);
    w.txtAccountName->setText(u"ACME"_s);
    // Set directly and never left, so the box has not yet padded or checked it.
    // ValidateBankDetails has to do both itself: 456 becomes 0000456, which belongs to S002.
    w.txtTransactionCode->setText(u"456"_s);
    answerOk(CodeTakenMessage);
    EXPECT_FALSE(w.ValidateBankDetails());
    EXPECT_EQ(lastIcon(), ui::Icon::Critical);
    EXPECT_EQ(QApplication::focusWidget(), w.txtTransactionCode);
    test::prompts().verifyDone();
    // With a free code the same call passes and leaves the padded 0000012 in the box, ready to be
    // saved.
    w.txtTransactionCode->setText(u"12"_s);
    EXPECT_TRUE(w.ValidateBankDetails());
    EXPECT_EQ(w.txtTransactionCode->text(), u"0000012"_s);
    // Seven zeros is no code: another party's row holding them is no clash when the box is left.
    w.txtTransactionCode->setText(u"0"_s);
    EXPECT_TRUE(w.txtTransactionCode->runValidate());
    EXPECT_EQ(w.txtTransactionCode->text(), u"0000000"_s);
}

TEST_F(SupplierBankDetailsTest, TheSaveWritesTheRowOfTheTrimmedCode)
{
    SupplierBankDetails w;
    w.LoadBankDetails(QString());
    w.chkElectronicPayment->setChecked(true);
    w.txtTransactionCode->setText(u"0000012"_s);
    QTest::keyClicks(w.txtAccountName, u"acme ltd"_s);
    EXPECT_EQ(w.txtAccountName->text(), u"ACME LTD"_s);
    w.txtAccountNumber->setText(u"1234567890123456789"_s);
    w.txtBranchNumber->setText(u"000250"_s);
    // Given in lower case here, the reference must reach the table in upper case.
    w.txtUserReference->setText(u"rent"_s);
    w.cboAccountType->setCurrentText(u"6 = Sub - Share"_s);
    ASSERT_TRUE(w.ValidateBankDetails());
    // The blanks around the code are dropped, so the row is found under S009.
    w.SaveBankDetails(u" S009 "_s);
    // The name and reference are stored with trailing blanks, the branch number loses its leading
    // zeros, and the account type is the list position 4. The payment method is 0, the position of
    // the only entry in its list.
    EXPECT_EQ(stored(u"S009"_s),
              u"0000012|ACME LTD            |1234567890123456789|4|250|0|RENT           |True"_s);

    // Saved again, the row is updated, not added.
    SupplierBankDetails again;
    // Loading trims the name and reference and saving pads them again, so everything but the
    // account type must come out unchanged. A second row would show as "<twice>".
    again.LoadBankDetails(u"S009"_s);
    again.cboAccountType->setCurrentIndex(1);
    again.SaveBankDetails(u"S009"_s);
    EXPECT_EQ(stored(u"S009"_s),
              u"0000012|ACME LTD            |1234567890123456789|1|250|0|RENT           |True"_s);
}

TEST_F(SupplierBankDetailsTest, WithTheTickBoxClearNothingButTheFlagIsWritten)
{
    // No stored row: none is added, whatever the boxes hold.
    SupplierBankDetails w;
    w.LoadBankDetails(u"S010"_s);
    w.txtTransactionCode->setText(u"0000000"_s);
    w.txtAccountName->setText(u"ACME"_s);
    // Passes although the code is all zeros and the numbers are not filled in, because the tick
    // box is clear.
    ASSERT_TRUE(w.ValidateBankDetails());
    w.SaveBankDetails(u"S010"_s);
    EXPECT_EQ(stored(u"S010"_s), u"<none>"_s);

    // A stored row stops being paid and keeps the rest; the customer of the same code is left alone.
    storeRow(u"S001"_s, 0, u"0000123"_s);
    storeRow(u"S001"_s, 1, u"0000999"_s);
    // Taken before the edit, so that the whole row can be compared afterwards with only the flag
    // swapped.
    const QString before = stored(u"S001"_s);
    SupplierBankDetails edit;
    edit.LoadBankDetails(u"S001"_s);
    ASSERT_TRUE(edit.chkElectronicPayment->isChecked());
    edit.chkElectronicPayment->setChecked(false);
    // This name must not reach the row: with the tick box clear, the save ignores the boxes.
    edit.txtAccountName->setText(u"OTHER"_s);
    ASSERT_TRUE(edit.ValidateBankDetails());
    edit.SaveBankDetails(u"S001"_s);
    // The replacement works in place, so it is made on a copy of the constant text.
    EXPECT_EQ(stored(u"S001"_s), QString(before).replace(u"|True"_s, u"|False"_s));
    EXPECT_TRUE(stored(u"S001"_s, 1).endsWith(u"|True"_s));
    // Reading the row again shows that the cleared flag came from the table and not from the state
    // left in the window.
    edit.LoadBankDetails(u"S001"_s);
    EXPECT_FALSE(edit.chkElectronicPayment->isChecked());
}

} // namespace
} // namespace qb

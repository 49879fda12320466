/*
 * Prints payment receipts, their reprints and negative receipts for a work order, and checks the
 * captured slips box by box. A fresh receipt takes its figures from the arguments, whereas
 * reprints and negative receipts look the document up in TransactionHeader, with its shift and
 * cash-book entry type. All of them take the customer from the work order in the context.
 * PrintSelectedReceipt sits on top and chooses between the two stored kinds by the number.
 */
#include "workorders/WorkOrderReceiptSlips.h"

#include "TillSlipCapture.h"
#include "support/ScriptedPromptsFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class WorkOrderReceiptSlips : public test::TillSlipCapture {
protected:
    void SetUp() override
    {
        TillSlipCapture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (7, 'Sipho')"_s);
        // Stored receipts reach their user through the shift: SFT00003 belongs to user 7, whose
        // name the reprints show.
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00003', 7, False)"_s);
        // Entry type 3 has a description to print. The types 0 and 99 used below have none, which
        // forces the fallback to the tender.
        ExecuteCompanySql(u"INSERT INTO CashbookEntryType (EntryType, Description, CBAcc) VALUES (3, 'EFT Deposit', '8400000')"_s);
    }

    // A stored money document; stamp and payment date are Jet literals or NULL.
    static void receipt(const QString& number, double price, double change, int entryType, const QString& stamp,
                        const QString& paymentDate, const QString& shift = u"SFT00003"_s)
    {
        // Stamp and payment date are put in without quotes, so that a date literal or NULL both
        // work. No tender amount is filled, so a test that needs one sets it afterwards.
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, DocumentNum, CustCode, Price1, ChangeAmount, "
                          u"CBEntryType, CreationTimeStamp, PaymentDate, ShiftNumber) VALUES (2, '%1', 'C1', %2, %3, %4, "
                          u"%5, %6, '%7')"_s.arg(number)
                              .arg(price)
                              .arg(change)
                              .arg(entryType)
                              .arg(stamp, paymentDate, shift));
    }
};

TEST_F(WorkOrderReceiptSlips, TheReceiptOfAPaymentShowsWhatTheDialogGave)
{
    struct Case {
        const char* cashbook;
        const char* customerBox;
        const char* paymentType;
        const char* customer;
    };
    // Each case leaves one text empty. A cash-book description goes before the payment kind, and
    // the customer text of the context goes before the name on the customer's record.
    for (const Case& c : {Case{"EFT Deposit", "", "EFT Deposit", "Builder"},
                          Case{"", "Site office", "Credit Card", "Site office"}}) {
        SCOPED_TRACE(c.cashbook);
        printed.clear();
        context.CustomerDesc = QString::fromLatin1(c.customerBox);
        // The three amounts are given, in order, as what was due, what was tendered and the
        // change: 450, 500 and 50. The slip shows them as passed.
        PrintReceipt(context, u"RC00012"_s, u"Credit Card"_s, QString::fromLatin1(c.cashbook), Currency::fromInt(450),
                     Currency::fromInt(500), Currency::fromInt(50), DateTime::fromDate(QDate(2025, 6, 9)));
        ASSERT_EQ(printed.size(), 1u);
        EXPECT_EQ(shown("lblTitle"), u"RECEIPT"_s);
        EXPECT_EQ(shown("lblTaxNum"), u"VAT :4710203"_s);
        EXPECT_EQ(shown("lblPaymentType"), QString::fromLatin1(c.paymentType));
        EXPECT_EQ(shown("lblTableTrnDescH"), u"Cust Description : "_s);
        EXPECT_EQ(shown("lblTableTrnDesc"), QString::fromLatin1(c.customer));
        EXPECT_EQ(shown("lblCustomerH"), u"Cust Code : "_s);
        EXPECT_EQ(shown("lblCustomer"), u"C1"_s);
        EXPECT_EQ(shown("lblItemH"), u"WO Number"_s);
        EXPECT_EQ(shown("lblItem"), u"41"_s);
        // What the work order owed before the payment, what was tendered, and the change.
        EXPECT_EQ(shown("lblPaymentDue"), u"450.00"_s);
        EXPECT_EQ(shown("lblPaymentReceived"), u"500.00"_s);
        EXPECT_EQ(shown("lblChange"), u"50.00"_s);
        EXPECT_EQ(shown("lblUser"), u"Thandi"_s);
        EXPECT_EQ(shown("lblShiftNumber"), u"SFT00009"_s);
        EXPECT_EQ(shown("lblPaymentDate"), u"09/06/2025"_s);
        EXPECT_EQ(shown("lblDate"), u"10/06/2025"_s);
        EXPECT_EQ(shown("lblTime"), u"14:05:30"_s);
        EXPECT_EQ(shown("lblDocumentNumCaption"), u"Receipt Number :"_s);
        EXPECT_EQ(shown("lblDocumentNum"), u"RC00012"_s);
        // These boxes belong to other slips on the same layout and must not appear on a receipt,
        // while the note stays.
        for (const char* gone : {"lblDiscountH", "lblDiscount", "lblSignature", "lblLine", "lblTaxTotalH", "LineDetails",
                                 "txtItemDesc"})
            EXPECT_FALSE(prints(gone)) << gone;
        EXPECT_TRUE(prints("lblNote"));
    }
}

TEST_F(WorkOrderReceiptSlips, AReprintShowsTheStoredAmountsAndStampForTheWorkOrdersCurrentCustomer)
{
    // The stored stamp, 2 May, and payment date, 1 May, differ from each other and from the
    // fixture's day, so each date box shows which source it used.
    receipt(u"RC00012"_s, 300, 20, 3, u"#2 May 2025 08:15:00#"_s, u"#1 May 2025#"_s);
    // The customer was changed after the payment: the reprint follows the work order.
    workOrder.setCustCode(u"CORP"_s);
    // Found although the case differs from the stored number; the slip then shows the number as it
    // was asked for.
    ReprintReceipt(context, u"rc00012"_s);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(shown("lblTitle"), u"RECEIPT REPRINT"_s);
    EXPECT_EQ(shown("lblCustomer"), u"CORP"_s);
    EXPECT_EQ(shown("lblTableTrnDesc"), u"Big Corp"_s);
    EXPECT_EQ(shown("lblItem"), u"41"_s);
    EXPECT_EQ(shown("lblPaymentType"), u"EFT Deposit"_s);
    EXPECT_EQ(shown("lblPaymentDue"), u"300.00"_s);
    // The amount tendered is not stored but added up again: 300 paid plus 20 change.
    EXPECT_EQ(shown("lblPaymentReceived"), u"320.00"_s);
    EXPECT_EQ(shown("lblChange"), u"20.00"_s);
    // The user of the payment's shift, not the one a fresh receipt shows from the context.
    EXPECT_EQ(shown("lblUser"), u"Sipho"_s);
    EXPECT_EQ(shown("lblShiftNumber"), u"SFT00003"_s);
    EXPECT_EQ(shown("lblPaymentDate"), u"01/05/2025"_s);
    // Date and time come from the stored stamp, so a reprint keeps the moment of the payment.
    EXPECT_EQ(shown("lblDate"), u"02/05/2025"_s);
    EXPECT_EQ(shown("lblTime"), u"08:15:00"_s);
    EXPECT_EQ(shown("lblDocumentNum"), u"rc00012"_s);
    EXPECT_FALSE(prints("lblSignature"));
}

// A branch that books its payments to no cash-book entry type: the receipt and its reprint name the
// tender, never the failed lookup.
TEST_F(WorkOrderReceiptSlips, APaymentBookedToNoEntryTypeShowsItsTender)
{
    // The failed lookup arrives as ordinary text with a trailing blank. It must be recognised, or
    // it would be printed as the payment type.
    PrintReceipt(context, u"RC00013"_s, u"Cash"_s, u"Details not found "_s, Currency::fromInt(450),
                 Currency::fromInt(450), Currency(), DateTime::fromDate(QDate(2025, 6, 9)));
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(shown("lblPaymentType"), u"Cash"_s);

    const struct {
        const char* number;
        const char* amountField;   // nullptr: none filled
        // With entry type 0 the reprint derives the tender from whichever amount field is filled,
        // and calls it cash when none is.
        const char* tender;
    } cases[] = {{"RC00014", "CashAmount", "Cash"}, {"RC00015", "ChequeAmount", "Cheque"},
                 {"RC00016", "BankTransferAmount", "Bank Transfer"}, {"RC00017", nullptr, "Cash"}};
    for (const auto& c : cases) {
        const QString number = QString::fromLatin1(c.number);
        // Each case has a number of its own, because a reprint prints a slip for every stored row
        // that matches.
        receipt(number, 300, 0, 0, u"#2 May 2025 08:15:00#"_s, u"#1 May 2025#"_s);
        if (c.amountField)
            ExecuteCompanySql(u"UPDATE TransactionHeader SET %1 = 300 WHERE DocumentNum = '%2'"_s.arg(
                QString::fromLatin1(c.amountField), number));
        printed.clear();
        ReprintReceipt(context, number);
        ASSERT_EQ(printed.size(), 1u) << c.number;
        EXPECT_EQ(shown("lblPaymentType"), QString::fromLatin1(c.tender)) << c.number;
    }
}

TEST_F(WorkOrderReceiptSlips, EachMatchingRowPrintsItsOwnReprintAndRowsWithoutAShiftAreNotFound)
{
    // No stamp and no payment date: today and midnight. An entry type without a row.
    receipt(u"RC00012"_s, 100, 0, 3, u"NULL"_s, u"NULL"_s);
    // Change of 5 on 50 makes 55 received, and the stamp gives 16:00. Type 99 has no description.
    receipt(u"RC00012"_s, 50, 5, 99, u"#3 May 2025 16:00:00#"_s, u"#3 May 2025#"_s);
    // SFT00404 is not in TransactionShift, so this row drops out of the reprint although its
    // number matches.
    receipt(u"RC00012"_s, 70, 0, 3, u"NULL"_s, u"NULL"_s, u"SFT00404"_s);
    receipt(u"RC00013"_s, 80, 0, 3, u"NULL"_s, u"NULL"_s);
    ReprintReceipt(context, u"RC00012"_s);
    // Of the four rows, one has no shift and one has another number, which leaves two slips in the
    // order they were stored.
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(shown("lblPaymentDue", 0), u"100.00"_s);
    EXPECT_EQ(shown("lblDate", 0), u"10/06/2025"_s);
    EXPECT_EQ(shown("lblTime", 0), u"00:00:00"_s);
    EXPECT_EQ(shown("lblPaymentDate", 0), u"10/06/2025"_s);
    EXPECT_EQ(shown("lblPaymentDue", 1), u"50.00"_s);
    EXPECT_EQ(shown("lblPaymentReceived", 1), u"55.00"_s);
    EXPECT_EQ(shown("lblPaymentType", 1), u"Cash"_s);   // the tender, not the failed look-up
    EXPECT_EQ(shown("lblTime", 1), u"16:00:00"_s);

    printed.clear();
    // As a wildcard pattern the underscore would match both RC00012 and RC00013. The number is
    // compared literally, so nothing prints, and an unknown negative receipt prints nothing
    // either.
    ReprintReceipt(context, u"RC0001_"_s);
    PrintNegativeReceipt(context, u"NEC00099"_s);
    EXPECT_TRUE(printed.empty());
}

TEST_F(WorkOrderReceiptSlips, ANegativeReceiptShowsTheRefundWithTodaysDateAndTheSignature)
{
    // The refund is stored as a negative price, and the slip shows it with its sign.
    receipt(u"NEC00012"_s, -300, 0, 3, u"#2 May 2025 08:15:00#"_s, u"#1 May 2025#"_s);
    PrintNegativeReceipt(context, u"NEC00012"_s);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(shown("lblTitle"), u"NEGATIVE RECEIPT"_s);
    EXPECT_EQ(shown("lblItemH"), u"Receipt: "_s);
    EXPECT_EQ(shown("lblItem"), u"NEC00012"_s);
    EXPECT_EQ(shown("lblCustomer"), u"C1"_s);
    EXPECT_EQ(shown("lblPaymentType"), u"EFT Deposit"_s);
    EXPECT_EQ(shown("lblPaymentDueH"), u"Receipt Refunded : "_s);
    EXPECT_EQ(shown("lblPaymentDue"), u"-300.00"_s);
    EXPECT_EQ(shown("lblUser"), u"Sipho"_s);
    // The payment date is the stored one, but the date and time below are those of printing, not
    // the stored stamp of 2 May as on a reprint.
    EXPECT_EQ(shown("lblPaymentDate"), u"01/05/2025"_s);
    EXPECT_EQ(shown("lblDate"), u"10/06/2025"_s);
    EXPECT_EQ(shown("lblTime"), u"14:05:30"_s);
    EXPECT_EQ(shown("lblDocumentNumCaption"), u"Negative Receipt :"_s);
    EXPECT_EQ(shown("lblDocumentNum"), u"NEC00012"_s);
    // A refund has nothing tendered and no change, so those boxes go, captions included. The note
    // goes too, and the signature line, which the other receipts hide, is shown.
    for (const char* gone : {"lblPaymentReceivedH", "lblPaymentReceived", "lblChangeH", "lblChange", "lblDiscount",
                             "lblTaxTotalH", "lblNote", "LineDetails"})
        EXPECT_FALSE(prints(gone)) << gone;
    EXPECT_TRUE(prints("lblSignature"));
    EXPECT_TRUE(prints("lblLine"));
}

TEST_F(WorkOrderReceiptSlips, TheReceiptCommandPicksTheKindByTheSelectedNumber)
{
    // The digits are the same in both numbers, so only the letters in front can decide which slip
    // is printed.
    receipt(u"RC00012"_s, 300, 0, 3, u"NULL"_s, u"NULL"_s);
    receipt(u"NEC00012"_s, -300, 0, 3, u"NULL"_s, u"NULL"_s);
    struct Case {
        const char* row;
        const char* title;
    };
    // The blanks around the numbers imitate a padded list row. They must be removed before the
    // lookup, and the slip shows the trimmed number.
    for (const Case& c : {Case{" NEC00012 ", "NEGATIVE RECEIPT"}, Case{"RC00012 ", "RECEIPT REPRINT"}}) {
        SCOPED_TRACE(c.row);
        printed.clear();
        PrintSelectedReceipt(context, true, QString::fromLatin1(c.row));
        ASSERT_EQ(printed.size(), 1u);
        EXPECT_EQ(shown("lblTitle"), QString::fromLatin1(c.title));
        EXPECT_EQ(shown("lblDocumentNum"), QString::fromLatin1(c.row).trimmed());
    }
    printed.clear();
    // With false as the second argument there is no selection to print: the user gets this message
    // and no slip. The expectation is set before the call that raises it.
    test::prompts().expectMsgBox(u"No Transactions to display"_s).withTitle(u"Select Transaction"_s);
    PrintSelectedReceipt(context, false, QString());
    EXPECT_TRUE(printed.empty());
}

} // namespace
} // namespace qb

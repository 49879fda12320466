/*
 * Exercises reversing a receipt, from the list of receipts on offer to the records the reversal
 * leaves behind. The fixture seeds one cashed-up receipt, pins the clock and sets the answer the
 * accounting journal will give; the journal line sent is captured in posted. A successful reversal
 * adds a negative document and match, may change the booking's status, and either posts the
 * journal or records it as owed. The interface switches are shared settings, so what one test sets
 * lasts until TearDown clears it.
 */
#include "pos/PaymentReversal.h"

#include "ReceiptRecordsFixture.h"

#include "core/AccountingWorkstation.h"
#include "platform/system/Regional.h"

namespace qb::test {
namespace {

// Receipt REC0000001X of 1,234.56 by CUSTOMER9 for booking 1 in the cashed-up shift SFT00001.
class PaymentReversalTest : public ReceiptRecordsFixture {
protected:
    void SetUp() override
    {
        ReceiptRecordsFixture::SetUp();
        // The journal line ends in the current date, so the clock has to stand still for the text
        // comparison to hold.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 5), QTime(9, 0)));
        // The answer "0" lets the journal through; tests of other paths replace it with an error
        // text.
        answerJournal(u"0"_s);
        UsePastelInterface() = true;
        // SFT00001 is cashed up, so its receipts are on offer, while those of SFT00002 are not.
        // SFT00003, the shift that reversals are written to, is not inserted here and has to exist
        // already.
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status, CashupStatus) VALUES "
                          "('SFT00001', 7, False, True), ('SFT00002', 7, False, False)"_s);
        // Clearing the table first leaves exactly one parameter row.
        ExecuteCompanySql(u"DELETE FROM PastelParameter"_s);
        ExecuteCompanySql(u"INSERT INTO PastelParameter (ETAccReallocationPayments) VALUES (5)"_s);
        booking(1, "1234.56", "29 February 2024", {}, "B", "CUSTOMER9");
        receipt(1, "1234.56", "REC0000001X", "SFT00001");
    }
    void TearDown() override
    {
        // These calls hand out references to shared settings, which would otherwise carry over
        // into the next test.
        UsePastelInterface() = EvolutionInterface() = XeroInterface() = false;
        ReceiptRecordsFixture::TearDown();
        clock::unpin();
    }

    static void receipt(int booking, const char* amount, const char* document, const char* shift)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, PaymentType, BookingNum, Price1, DocumentNum, "
                          "ShiftNumber, CustCode, CreationTimeStamp) VALUES (1, 0, ?, ?, ?, ?, 'CUSTOMER9', #2 March 2024#)"_s,
                          {Variant(booking), Variant(money(amount)), Variant(QString::fromUtf8(document)),
                           Variant(QString::fromUtf8(shift))});
        // The document's ID is assigned by the database, so the match picks it up as MAX(ID). This
        // works as long as IDs rise and nothing is inserted between the two statements.
        ExecuteCompanySql(u"INSERT INTO BookingReceiptMatch (ResNum, TransactionId, Amount) SELECT ?, MAX(ID), ? "
                          "FROM TransactionHeader"_s,
                          {Variant(booking), Variant(money(amount))});
    }
    // The list is queried afresh on each call, so a test sees the effect of a reversal simply by
    // asking again.
    static QList<ReversibleReceipt> offered() { return LoadReversibleReceipts(u"CUSTOMER9"_s, 1); }
    static ReversalOutcome reverse(const ReversibleReceipt& r) { return ReversePayment(1, u"CUSTOMER9"_s, r); }
};

TEST_F(PaymentReversalTest, AReceiptIsReversedByADocumentAMatchAStatusAndAJournal)
{
    const QList<ReversibleReceipt> list = offered();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].Amount, money("1234.56"));
    const ReversalOutcome out = reverse(list[0]);
    EXPECT_TRUE(out.Error.isEmpty());
    EXPECT_FALSE(out.SupplierPaid);
    EXPECT_EQ(out.DocumentNum, u"PR00001"_s);
    // The reversal is a document of its own: the amount is negated, it belongs to shift SFT00003
    // and not to the receipt's SFT00001, and it keeps the receipt's ID in NegRcptOriginalTranID.
    EXPECT_EQ(rows(u"SELECT DocumentNum, Price1, PaymentType, TransactionType, ShiftNumber, BookingNum, CustCode, "
                    "MultiStoreCode, NegRcptOriginalTranID FROM TransactionHeader WHERE TransactionType = 9"_s),
              QStringList{u"PR00001|-1234.56|-1|9|SFT00003|1|CUSTOMER9|MAIN|"_s + QString::number(list[0].ID)});
    // The two matches cancel out, which leaves booking 1 unpaid and takes it from B back to A.
    EXPECT_EQ(rows(u"SELECT Amount FROM BookingReceiptMatch ORDER BY Amount"_s),
              (QStringList{u"-1234.56"_s, u"1234.56"_s}));
    EXPECT_EQ(status(1), u"A"_s);
    // The journal's code fields are cut short: CUSTOMER9 to seven characters and REC0000001X to
    // eight. The full document number survives only in the description.
    EXPECT_EQ(posted.fields, u"5|105|D|CUSTOME|REC00000|Kestra receipt REC0000001X reallocation|1234.56|0|2024-03-05"_s);
    // The journal was accepted, so nothing is left owing.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings"_s), 0);
}

// The reallocation journal is a Pastel Partner batch line: Evolution and Xero take the reversal
// with its shift's posting, and without a package the documents are the books. Not posted, it is
// owed to the posting of the reversal's shift, which files it should the shift go to Pastel
// Partner.
TEST_F(PaymentReversalTest, OnlyAPastelPartnerWorkstationPostsTheJournal)
{
    // If a journal were sent after all, this answer would come back as the outcome's error, so the
    // empty Error below shows that none was attempted.
    answerJournal(u"Error Creating file"_s);
    struct Case {
        const char* name;
        bool pastel, evolution, xero;
    };
    // Evolution has the Pastel switch on as well, so that switch alone must not be enough to post
    // the journal.
    for (const Case c : {Case{"Evolution", true, true, false}, Case{"Xero", false, false, true},
                         Case{"no package", false, false, false}}) {
        SCOPED_TRACE(c.name);
        // Removing the previous pass's reversal puts the receipt back on offer, and clearing the
        // postings keeps the expected count at 1.
        ExecuteCompanySql(u"DELETE FROM TransactionHeader WHERE TransactionType = 9"_s);
        ExecuteCompanySql(u"DELETE FROM PackagePostings"_s);
        UsePastelInterface() = c.pastel;
        EvolutionInterface() = c.evolution;
        XeroInterface() = c.xero;
        posted.fields.clear();
        const ReversalOutcome out = reverse(offered().value(0));
        EXPECT_EQ(out.Error, QString());
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 9"_s), 1);
        EXPECT_EQ(posted.fields, QString());
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings WHERE SourceKind = 'ReversalJournal' AND SourceId = "_s
                        u"(SELECT ID FROM TransactionHeader WHERE TransactionType = 9)"_s),
                  1);
    }
}

TEST_F(PaymentReversalTest, ARefusedJournalWritesNothing)
{
    // The refusal must stop the whole reversal. The counts of 1 are the receipt's own document and
    // match, the booking stays B, the receipt can be tried again, and the journal is not recorded
    // as owed either.
    answerJournal(u"Account Number cannot be empty"_s);
    const ReversalOutcome out = reverse(offered()[0]);
    EXPECT_EQ(out.Error, u"Account Number cannot be empty"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM BookingReceiptMatch"_s), 1);
    EXPECT_EQ(status(1), u"B"_s);
    EXPECT_EQ(offered().size(), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings"_s), 0);
}

TEST_F(PaymentReversalTest, TheSupplierPaidStatusAndOthersAreKept)
{
    // Both statuses survive the reversal, but only F is reported to the caller as supplier paid.
    for (const auto& [loaded, told] : {std::pair{"F", true}, std::pair{"L", false}}) {
        ExecuteCompanySql(u"UPDATE Bookings SET Status = ?"_s, {Variant(QString::fromUtf8(loaded))});
        ExecuteCompanySql(u"DELETE FROM TransactionHeader WHERE TransactionType = 9"_s);
        EXPECT_EQ(reverse(offered().value(0, ReversibleReceipt{})).SupplierPaid, told) << loaded;
        EXPECT_EQ(status(1), QString::fromUtf8(loaded));
    }
}

TEST_F(PaymentReversalTest, AReversedReceiptIsNotOfferedAgainAndItsReversalOnce)
{
    receipt(1, "50", "REC00009", "SFT00002");   // its shift is not cashed up
    const ReversibleReceipt original = offered().value(0);
    ASSERT_EQ(offered().size(), 1);
    reverse(original);
    EXPECT_TRUE(offered().isEmpty());   // the reversal's shift is still open
    // The copy in original was taken before the reversal, so the second attempt has to be caught
    // by ReversePayment itself and not merely by the list.
    EXPECT_EQ(reverse(original).Error, u"This payment has already been reversed."_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 9"_s), 1);

    // Once its shift is cashed up, the reversal counts as a receipt in its own right. It is the
    // only one on offer, as the original stays reversed.
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False, CashupStatus = True WHERE ShiftNumber = 'SFT00003'"_s);
    const QList<ReversibleReceipt> again = offered();
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again[0].Amount, money("-1234.56"));
    EXPECT_TRUE(reverse(again[0]).Error.isEmpty());
    // Reversing -1234.56 turns the sign round: the new document is for 1234.56 and its journal
    // line for -1234.56.
    EXPECT_EQ(text(u"SELECT Price1 FROM TransactionHeader WHERE DocumentNum = 'PR00002'"_s), u"1234.56"_s);
    EXPECT_TRUE(posted.fields.contains(u"|-1234.56|"_s));
}

} // namespace
} // namespace qb::test

/*
 * Follows a deposit from its changes in memory to its stored row and the document written for it.
 * Raise, Apply and Refund change the object alone; Save writes the Deposits row and, for an
 * applied deposit with a known shift, one document in TransactionHeader. The shift comes from the
 * call to Apply or from the shared CurrentShiftNumber, so tests that depend on it set it first.
 * Loading goes through setResNum, and several objects with the same number play the part of
 * separate windows or workstations.
 */
#include "bookings/clsDeposits.h"

#include "bookings/BookingFixture.h"
#include "core/AccountingObjects.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/StoredRow.h"


using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }
// The dates lie in March 2024, so d runs from 1 to 31.
DateTime day(int d) { return DateTime::fromDate(QDate(2024, 3, d)); }

// The three rows as the literal statements stored them.
const QStringList storedDeposits = {
    u"ResNum integer:5"_s,
    u"Amount real:123.4567"_s,
    u"Raised integer:-1"_s,
    u"Applied integer:0"_s,
    u"Refunded integer:0"_s,
    u"ForfeitAmount integer:0"_s,
    u"ForfeitPerc real:12.5"_s,
    u"DateRaised integer:45352"_s,
    u"DateCompleted integer:0"_s,
    u"InvNum text:'INV''1'"_s,
    u"AmountPaid integer:50"_s,
    u"DateDue integer:0"_s,
    u"RefundAndCancel integer:0"_s,
    u"RefundAmount integer:0"_s,
    u"ResNum integer:5"_s,
    u"Amount real:123.4567"_s,
    u"Raised integer:-1"_s,
    u"Applied integer:-1"_s,
    u"Refunded integer:-1"_s,
    u"ForfeitAmount integer:0"_s,
    u"ForfeitPerc real:12.5"_s,
    u"DateRaised integer:45352"_s,
    u"DateCompleted integer:45383"_s,
    u"InvNum text:''"_s,
    u"AmountPaid real:75.25"_s,
    u"DateDue integer:0"_s,
    u"RefundAndCancel integer:0"_s,
    u"RefundAmount real:-0.5"_s,
    u"ResNum integer:6"_s,
    u"Amount real:123.4567"_s,
    u"Raised integer:-1"_s,
    u"Applied integer:-1"_s,
    u"Refunded integer:-1"_s,
    u"ForfeitAmount integer:0"_s,
    u"ForfeitPerc real:12.5"_s,
    u"DateRaised integer:45352"_s,
    u"DateCompleted integer:45383"_s,
    u"InvNum text:''"_s,
    u"AmountPaid real:75.25"_s,
    u"DateDue integer:0"_s,
    u"RefundAndCancel integer:0"_s,
    u"RefundAmount real:-0.5"_s,
};

using DepositsTest = test::BookingFixture;

TEST_F(DepositsTest, RaisingApplyingAndRefunding)
{
    clsDeposits d;
    // True is the answer when there is no raised deposit to work on, and the object stays as it
    // was. On a raised deposit the same calls return false.
    EXPECT_TRUE(d.Apply(day(2), QString()));
    EXPECT_TRUE(d.Refund(cur(10), day(2), false, false));
    EXPECT_FALSE(d.Applied());

    // A negative amount is kept as given, but the deposit does not become raised and gets no due
    // date.
    EXPECT_FALSE(d.Raise(cur(-10), day(1)));
    EXPECT_EQ(d.Amount(), cur(-10));
    EXPECT_FALSE(d.Raised());
    EXPECT_TRUE(d.DateDue().isZero());

    d.Raise(cur(500), day(1));
    EXPECT_TRUE(d.Raised());
    EXPECT_EQ(d.DateRaised(), day(1));
    EXPECT_EQ(d.DateDue(), day(1));
    EXPECT_FALSE(d.Apply(day(3), u"SFT00001"_s));
    EXPECT_TRUE(d.Applied());
    EXPECT_EQ(d.DateCompleted(), day(3));

    struct Case {
        double paid, refund;
        bool partial;
        double forfeit, percentage;
    };
    // What was paid less the refund is forfeited, with the percentage taken of the amount paid:
    // 300 - 200 = 100, or 33.33 per cent. A refund above the payment gives a negative forfeit, and
    // a partial one forfeits nothing. With nothing paid the percentage stays 0, as there is
    // nothing to divide by.
    const Case cases[] = {{1000, 750, false, 250, 25},    {300, 200, false, 100, 33.33},
                          {1000, 1200, false, -200, -20}, {1000, 400, true, 0, 0},
                          {0, 100, false, -100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refund);
        d.setAmountPaid(cur(c.paid));
        // One object serves all the cases, so a refund must replace the results of the one before
        // it rather than add to them.
        EXPECT_FALSE(d.Refund(cur(c.refund), day(4), c.partial, c.partial));
        EXPECT_EQ(d.ForfeitAmount(), cur(c.forfeit));
        EXPECT_EQ(d.ForfeitPerc(), cur(c.percentage));
        EXPECT_EQ(d.RefundAmount(), cur(c.refund));
        EXPECT_EQ(d.RefundAndCancel(), c.partial);
        EXPECT_TRUE(d.Refunded());
    }

    // Raising nothing later clears the raised state alone.
    EXPECT_FALSE(d.Raise(Currency(), day(5)));
    EXPECT_FALSE(d.Raised());
    EXPECT_TRUE(d.DateRaised().isZero());
    EXPECT_TRUE(d.Applied());
    EXPECT_TRUE(d.Refunded());
    EXPECT_EQ(d.AmountPaid(), cur(0));
}

TEST_F(DepositsTest, SavedByResNumAndLoadedBack)
{
    clsDeposits d;
    d.Raise(cur(500), day(1));
    d.setAmountPaid(cur(200));
    d.setInvNum(u"DEP'1"_s);
    // The first Save gives the record its number. The later one without an argument goes to the
    // same row, which is why the count stays at 1.
    d.Save(12345);
    d.setAmountPaid(cur(300));
    d.Save();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Deposits"_s), 1);

    clsDeposits back;
    back.setResNum(12345);
    EXPECT_TRUE(back.RowExists());
    EXPECT_TRUE(back.Raised());
    EXPECT_EQ(back.Amount(), cur(500));
    EXPECT_EQ(back.AmountPaid(), cur(300));
    EXPECT_EQ(back.InvNum(), u"DEP'1"_s);
    EXPECT_EQ(back.DateDue(), day(1));

    // Loading a number that has no row must clear the values of the previous one, or they would
    // pass for the new booking's.
    back.setResNum(999);
    EXPECT_FALSE(back.RowExists());
    EXPECT_FALSE(back.Raised());
    EXPECT_EQ(back.Amount(), Currency());
}

TEST_F(DepositsTest, FreshRecordTakesTheDefaultPercentage)
{
    DepositParameters() = std::make_unique<clsDepositParameter>();
    // The default is read while the object is being built, so the parameter has to be set before d
    // is declared.
    DepositParameters()->setDepositDefaultPerc(10);
    clsDeposits d;
    EXPECT_EQ(d.ForfeitPerc(), cur(10));
    EXPECT_EQ(d.Amount(), Currency());
    EXPECT_TRUE(d.DateRaised().isZero());
    d.setForfeitPerc(cur(3));
    d.setResNum(4711);
    // No row exists for 4711, so the record starts afresh and the 3 gives way to the default of
    // 10.
    EXPECT_EQ(d.ForfeitPerc(), cur(10));
}

// The "Deposits Applied" documents stored for a booking: number, amount.
std::vector<std::pair<QString, Currency>> appliedDocuments(std::int32_t resNum)
{
    std::vector<std::pair<QString, Currency>> found;
    // Ordering by Id returns the documents in the order they were written.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT DocumentNum, Price1 FROM TransactionHeader WHERE TransactionType = 5 AND BookingNum = "_s +
            SqlNumber(resNum) + u" ORDER BY Id"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        found.emplace_back(rs->value(u"DocumentNum"_s).toString(), rs->value(u"Price1"_s).toCurrency());
    rs->close();
    return found;
}

TEST_F(DepositsTest, ApplyingWritesOneDocumentOnceAShiftIsKnown)
{
    // The shift number is shared state. Left over from elsewhere, it would let the first Save
    // below write a document too early.
    CurrentShiftNumber().clear();
    clsDeposits d;
    d.Raise(cur(1000), day(1));
    d.setAmountPaid(cur(1000));
    d.Refund(cur(200), day(2), false, true);
    // Replaces the forfeit that Refund worked out, so the document comes to 1000 - 200 - 100 =
    // 700.
    d.setForfeitAmount(cur(100));
    d.Apply(day(3), QString());
    d.Save(12345);
    // An applied deposit without a shift is saved, but its document waits for a later Save that
    // knows one.
    EXPECT_TRUE(appliedDocuments(12345).empty());

    d.Apply(day(3), u"SFT00002"_s);
    d.Save();
    // Saving again must not write a second document.
    d.Save();
    const auto docs = appliedDocuments(12345);
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].first, u"DEP00001"_s);
    EXPECT_EQ(docs[0].second, cur(700));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Deposits WHERE Applied = True"_s), 1);

    // Read back applied, the record never writes the document again.
    clsDeposits back;
    back.setResNum(12345);
    back.Apply(day(4), u"SFT00002"_s);
    back.Save();
    EXPECT_EQ(appliedDocuments(12345).size(), 1u);
}

TEST_F(DepositsTest, TwoWorkstationsApplyingOneDepositWriteOneDocument)
{
    CurrentShiftNumber() = u"SFT00001"_s;
    clsDeposits first;
    first.Raise(cur(500), day(1));
    first.Save(77);
    clsDeposits a, b;
    // Both objects load before either saves, so each still believes the deposit is not applied.
    // The second Save has to go by the stored row, not by its own memory.
    a.setResNum(77);
    b.setResNum(77);
    a.Apply(day(2), QString());
    b.Apply(day(2), QString());
    a.Save();
    b.Save();
    const auto docs = appliedDocuments(77);
    ASSERT_EQ(docs.size(), 1u);
    // Nothing was paid in here, so the document's value starts from the amount raised, not from
    // the amount paid.
    EXPECT_EQ(docs[0].second, cur(500));
}

TEST_F(DepositsTest, APaymentStoredMeanwhileSurvivesTheSave)
{
    clsDeposits first;
    first.Raise(cur(500), day(1));
    first.setAmountPaid(cur(100));
    first.Save(88);

    clsDeposits window, till;
    window.setResNum(88);
    till.setResNum(88);
    till.setAmountPaid(till.AmountPaid() + cur(150));
    till.Save();
    window.setDateDue(day(9));
    // The window still holds the 100 it loaded, while the till has already stored 250. Saving adds
    // the window's change of 50 to the stored figure, giving 300; writing its own 150 would lose
    // the till's payment.
    window.setAmountPaid(window.AmountPaid() + cur(50));
    window.Save();
    // After saving, the object holds the combined total too, so its next change is counted from
    // there.
    EXPECT_EQ(window.AmountPaid(), cur(300));

    clsDeposits back;
    back.setResNum(88);
    EXPECT_EQ(back.AmountPaid(), cur(300));
    EXPECT_EQ(back.DateDue(), day(9));
}

TEST_F(DepositsTest, AFailedDocumentLeavesNeitherRowNorDocument)
{
    CurrentShiftNumber() = u"SFT00001"_s;
    // The trigger lets the Deposits row through and refuses the document, so the test passes only
    // if both are undone together.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON TransactionHeader "
                                       u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    clsDeposits d;
    d.Raise(cur(500), day(1));
    d.Apply(day(2), QString());
    // The message appears inside Save before the error is thrown on, so it has to be expected
    // before the call.
    test::prompts().expectMsgBox(ui::TextMatch::contains(
        u"The following error occurred while saving to the Deposit table :\n"_s)).withTitle("Quellbay");
    EXPECT_THROW(d.Save(99), Error);
    // The object must forget the row that was rolled back, otherwise the retry would update a row
    // that does not exist.
    EXPECT_FALSE(d.RowExists());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Deposits"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);

    CompanyConnection()->executeNative(u"DROP TRIGGER refuse"_s);
    // The number 99 survives the failed call, so no argument is needed.
    d.Save();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Deposits"_s), 1);
    EXPECT_EQ(appliedDocuments(99).size(), 1u);
}


// Every column as the literal statements stored it: the insert, an update that applies under
// its condition and moves the amount paid by what changed, and a copy to another booking.
TEST_F(DepositsTest, EveryColumnIsStoredAsItsLiteralStoredIt)
{
    clsDeposits d;
    d.setResNum(5);
    // Scaled values count ten-thousandths: 1234567 is 123.4567.
    d.setAmount(Currency::fromScaled(1234567));
    d.setRaised(true);
    d.setDateRaised(DateTime::fromDate(QDate(2024, 3, 1), QTime(14, 0)));
    d.setDateDue(DateTime());
    d.setInvNum(u"INV'1"_s);
    d.setAmountPaid(Currency::fromInt(50));
    d.setForfeitPerc(Currency::fromScaled(125000));
    d.SaveRow(5);
    // Row 5 is read here because the next SaveRow overwrites it.
    QStringList rows = test::storedRow(*CompanyConnection(), u"Deposits"_s, u"ResNum = 5"_s);
    d.setAmountPaid(Currency::fromScaled(752500));
    d.setApplied(true);
    d.setRefunded(true);
    d.setRefundAmount(Currency::fromScaled(-5000));
    // The stored number is 45383. With 45352 for 1 March, 31 March would be 45382, so the last
    // fraction of a second rounds up to midnight and the date moves on a day. The 14:00 of
    // DateRaised is dropped.
    d.setDateCompleted(DateTime::fromDate(QDate(2024, 3, 31), QTime(23, 59, 59, 900)));
    d.setInvNum(QString());
    d.SaveRow();
    rows << test::storedRow(*CompanyConnection(), u"Deposits"_s, u"ResNum = 5"_s);
    // Passing another number writes a second row with the same values.
    d.SaveRow(6);
    rows << test::storedRow(*CompanyConnection(), u"Deposits"_s, u"ResNum = 6"_s);
    // The list holds the storage type as well as the value: a whole 50 is an integer, 75.25 a
    // real, True is -1 and an empty date 0.
    EXPECT_EQ(rows, storedDeposits);
}

} // namespace
} // namespace qb

/*
 * Runs customer and supplier postings, and their reversals, against the fixture's company database
 * and reads the tables back to see what was written. SetUp leaves one uninvoiced booking and known
 * next numbers in Parameter. A test then loads a reservation or subhire, hands it to the posting
 * facade or to the reversal class, and compares both the in-memory object and the stored rows.
 * Posting has to come before reversal, since the reversal works from the invoice number the
 * posting left behind. The pinned clock and the interface type are shared settings, so a test that
 * changes them must put them back.
 */
#include "contracts/clsInvUpdate.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "contracts/clsSubhire.h"
#include "core/AccountingWorkstation.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class InvUpdateTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // Fixed after the booking's last day, 5 March, so results that depend on the clock are the
        // same on any run.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 0)));
        // The call returns a reference to a shared setting; 0 makes NewInvUpdate hand out the
        // own-ledger facade.
        TPInterfaceType() = 0;
        ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = 'IN000007', NextCNNum = 'CN000003', "_s
                          u"NextSuppInvNum = 'SI000001', CustInvDate = 0, SuppInvDate = 1"_s);
        // The row was changed by direct SQL, so the Parameters object has to be reloaded to match
        // it.
        Parameters()->Refresh();
        insertBooking(1, u"I001"_s, u"A"_s, u"1 March 2024"_s, u"5 March 2024"_s);
        ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 115, DurationCharged = 1 WHERE BookingNumber = 1"_s);
    }
    void TearDown() override { clock::unpin(); }
    static QString text(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString t = rs->eof() ? u"<none>"_s : rs->field(0).value().toString();
        rs->close();
        return t;
    }
};

TEST_F(InvUpdateTest, OwnLedgerInvoicesAndCreditsABookingFromTheSeries)
{
    ASSERT_NE(dynamic_cast<clsInvUpdateKestra*>(NewInvUpdate().get()), nullptr);
    // A number some document holds already is stepped past.
    ExecuteCompanySql(u"INSERT INTO History (Inv_Id, Client_Code) VALUES ('IN000007', 'X')"_s);
    clsReservation r;
    r.LoadFromId(1);
    // Taken before posting, so the expected total comes from the uninvoiced booking and not from
    // what the posting wrote.
    const Currency incl = r.GetInvoiceInclTotal(false, false);
    clsInvUpdateKestra u;
    u.UpdateReservation(r);
    EXPECT_EQ(u.ErrorDescription(), QString());
    // IN000007 is held, so the invoice takes IN000008 and the stored next number moves to
    // IN000009, one past the number used.
    EXPECT_EQ(u.DocumentNumber(), u"IN000008"_s);
    EXPECT_EQ(text(u"SELECT NextCustInvNum FROM Parameter"_s).trimmed(), u"IN000009"_s);
    EXPECT_EQ(text(u"SELECT InvoiceNum FROM Bookings WHERE BookingNumber = 1"_s).trimmed(), u"IN000008"_s);
    EXPECT_EQ(text(u"SELECT Invoiced FROM Bookings WHERE BookingNumber = 1"_s), u"True"_s);
    // Both sides are compared as Currency, so the way the database formats the total as text does
    // not matter.
    EXPECT_EQ(Currency::fromDouble(text(u"SELECT Inv_Total FROM History WHERE Inv_Id = 'IN000008'"_s).toDouble()), incl);
    EXPECT_EQ(text(u"SELECT Region FROM History WHERE Inv_Id = 'IN000008'"_s), u"ItemGrid"_s);
    EXPECT_EQ(text(u"SELECT InvUpdate FROM InvoiceHistory WHERE DocumentNum = 'IN000008' AND ResNum = 1"_s), u"False"_s);

    // The facade is reused and DocumentNumber now reports the credit note, so the invoice number
    // had to be checked before this call.
    u.UnUpdateReservation(r);
    EXPECT_EQ(u.DocumentNumber(), u"CN000003"_s);
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM CreditNoteHistory WHERE DocumentNum = 'CN000003' AND Amount < 0"_s), u"1"_s);
    EXPECT_EQ(text(u"SELECT InvoiceNum FROM Bookings WHERE BookingNumber = 1"_s).trimmed(), QString());
    EXPECT_FALSE(r.Invoiced());
}

// However many numbers are held, and whether a history line or only a money document holds one
// (a credited booking's invoice keeps its document), the series steps on to the first free one.
TEST_F(InvUpdateTest, TheSeriesStepsPastEveryHeldNumberToTheFirstFree)
{
    ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = 'INV001003'"_s);
    for (int n = 3; n <= 8; ++n) {
        const QString number = u"INV00100"_s + QString::number(n);
        // Odd numbers 3, 5 and 7 are held by a history line, even numbers 4, 6 and 8 only by a
        // money document. The latter are stored in lower case, so a held number has to be
        // recognised whatever its case.
        if (n % 2)
            ExecuteCompanySql(u"INSERT INTO History (Inv_Id, Region, Client_Code) VALUES ("_s + SqlString(number) +
                              u", 'ItemGrid', 'C1')"_s);
        else
            ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, PaymentType, DocumentNum) VALUES (12, 4, "_s +
                              SqlString(number.toLower()) + u")"_s);
    }
    clsReservation r;
    r.LoadFromId(1);
    clsInvUpdateKestra u;
    u.UpdateReservation(r);
    ASSERT_EQ(u.ErrorDescription(), QString());
    // 1003 to 1008 are taken, so 1009 is used. The next number carries into the tens and keeps its
    // zero padding: INV001010.
    EXPECT_EQ(u.DocumentNumber(), u"INV001009"_s);
    EXPECT_EQ(text(u"SELECT NextCustInvNum FROM Parameter"_s).trimmed(), u"INV001010"_s);
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM TransactionHeader WHERE DocumentNum = 'INV001009'"_s), u"1"_s);
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM History WHERE Inv_Id = 'INV001009'"_s), u"1"_s);
    // INV001008 is held by a money document alone. These two counts show that stepping past it
    // neither added a history line nor a second document.
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM History WHERE Inv_Id = 'INV001008'"_s), u"0"_s);
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM TransactionHeader WHERE DocumentNum = 'INV001008'"_s), u"1"_s);
}

TEST_F(InvUpdateTest, AFailedPostingWritesNothingAndSaysWhy)
{
    clsReservation r;
    r.LoadFromId(1);
    // The booking is already loaded, so the missing table makes the posting itself fail. The
    // checks below then require the history, the number series and the in-memory booking to be as
    // they were before.
    ExecuteCompanySql(u"DROP TABLE InvoiceHistory"_s);
    clsInvUpdateKestra u;
    u.UpdateReservation(r);
    EXPECT_EQ(u.DocumentNumber(), QString());
    EXPECT_FALSE(u.ErrorDescription().isEmpty());
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM History"_s), u"0"_s);
    // The number is not used up by the failure, so the next posting can still take IN000007.
    EXPECT_EQ(text(u"SELECT NextCustInvNum FROM Parameter"_s).trimmed(), u"IN000007"_s);
    EXPECT_EQ(r.InvoiceNum(), QString());
    EXPECT_FALSE(r.Invoiced());

    // A package's posting that is not installed gives no facade.
    TPInterfaceType() = 1;
    EXPECT_EQ(NewInvUpdate(), nullptr);
    // The setting outlives this test, so it goes back to the own-ledger value.
    TPInterfaceType() = 0;
}

TEST_F(InvUpdateTest, AnEmptySeriesIsRefusedNotPostedUnderNoNumber)
{
    // Parameters is not refreshed after this change, yet the posting must see the empty series, so
    // the number has to come from the table at posting time.
    ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = '', NextCNNum = ''"_s);
    clsReservation r;
    r.LoadFromId(1);
    clsInvUpdateKestra u;
    u.UpdateReservation(r);
    EXPECT_TRUE(u.ErrorDescription().contains(u"No next customer invoice number is set"_s)) << u.ErrorDescription().toStdString();
    EXPECT_EQ(u.DocumentNumber(), QString());
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM History"_s), u"0"_s);
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM TransactionHeader"_s), u"0"_s);
    EXPECT_FALSE(r.Invoiced());
    EXPECT_EQ(text(u"SELECT Invoiced FROM Bookings WHERE BookingNumber = 1"_s), u"False"_s);
}

TEST_F(InvUpdateTest, SupplierInvoiceAndItsReversal)
{
    // The doubled quote stores the supplier code as S'1, so the posting must escape it when it
    // writes the code to SupplierHistory.
    ExecuteCompanySql(u"INSERT INTO Subhires ([Number], SupplierCode, DateStart, DateEnd) VALUES (4, 'S''1', "_s
                      u"#1 March 2024#, #5 March 2024#)"_s);
    clsSubhire s;
    s.LoadFromId(4);
    clsInvUpdateKestra u;
    u.UpdateSubhire(s);
    EXPECT_EQ(u.DocumentNumber(), u"SI000001"_s);
    EXPECT_TRUE(s.Invoiced());
    EXPECT_EQ(text(u"SELECT Client_Code FROM SupplierHistory WHERE Inv_Id = 'SI000001'"_s), u"S'1"_s);

    const clsUnupdater checker;
    QString reason;
    EXPECT_TRUE(checker.IsSubhireUnupdateable(s, reason));
    // The amount is zero and still blocks the reversal: a payment row counts by existing, not by
    // its value.
    ExecuteCompanySql(u"INSERT INTO SupplierPayments (SubhireNum, Amount) VALUES (4, 0)"_s);
    EXPECT_FALSE(checker.IsSubhireUnupdateable(s, reason));
    EXPECT_EQ(reason, u"Payments have already been made on this "_s + Captions()->SubhireCaption().toLower() + u"."_s);
    // The reversal goes through although the check has just refused it. UnupdateSubhire does not
    // ask again, so a caller must consult IsSubhireUnupdateable first.
    checker.UnupdateSubhire(s);
    EXPECT_FALSE(s.Invoiced());
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM SupplierHistory"_s), u"0"_s);
    // The supplier history line is gone after the reversal, and the log row is what still records
    // the invoice number.
    EXPECT_EQ(text(u"SELECT InvoiceNum FROM UnupdateSubhireLog WHERE SubhireNum = 4"_s), u"SI000001"_s);
    EXPECT_EQ(text(u"SELECT InvNum FROM Subhires WHERE [Number] = 4"_s).trimmed(), QString());
}

TEST_F(InvUpdateTest, BookingReversalOnlyWithoutItsOwnReceipts)
{
    clsReservation r;
    r.LoadFromId(1);
    // The asterisk is a wildcard in a LIKE pattern, where IN*1 would also match IN11. Both numbers
    // are put in History to show that the reversal compares the number exactly.
    r.setInvoiceNum(u"IN*1"_s);
    ExecuteCompanySql(u"INSERT INTO History (Inv_Id, Client_Code) VALUES ('IN*1', 'C1')"_s);
    ExecuteCompanySql(u"INSERT INTO History (Inv_Id, Client_Code) VALUES ('IN11', 'C1')"_s);
    ExecuteCompanySql(u"INSERT INTO InvoiceHistory (ResNum, DocumentNum, InvUpdate) VALUES (1, 'IN*1', False)"_s);
    const clsUnupdater checker;
    QString reason;
    // A receipt matched inside a contract does not count; one outside it does.
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, TransactionType, GroupNum) VALUES (50, 1, 9)"_s);
    ExecuteCompanySql(u"INSERT INTO BookingReceiptMatch (TransactionID, ResNum) VALUES (50, 1)"_s);
    EXPECT_TRUE(checker.IsReservationUnupdateable(r, reason));
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, TransactionType, GroupNum) VALUES (51, 1, 0)"_s);
    ExecuteCompanySql(u"INSERT INTO BookingReceiptMatch (TransactionID, ResNum) VALUES (51, 1)"_s);
    EXPECT_FALSE(checker.IsReservationUnupdateable(r, reason));
    EXPECT_EQ(reason, u"Payments have already been received on this "_s + Captions()->ReservationCaption().toLower() +
                          u"."_s);
    checker.UnUpdateReservation(r);
    EXPECT_EQ(text(u"SELECT Inv_Id FROM History"_s), u"IN11"_s);
    // The InvoiceHistory row is kept and flagged as reversed, while the matching History line is
    // deleted.
    EXPECT_EQ(text(u"SELECT InvUpdate FROM InvoiceHistory WHERE ResNum = 1"_s), u"True"_s);
    EXPECT_EQ(text(u"SELECT UserId FROM UnupdateReservationLog WHERE ReservationNum = 1"_s), u"7"_s);
}

} // namespace
} // namespace qb

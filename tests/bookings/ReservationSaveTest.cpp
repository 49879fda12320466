#include "bookings/clsReservation.h"

#include "bookings/BookingFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ReservationSaveTest : public test::BookingFixture {
protected:
    static QString text(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString t = rs->eof() ? u"<none>"_s : rs->field(0).value().toString();
        rs->close();
        return t;
    }
    // The audit entries of a booking as "action:notes", in order.
    static QStringList audit(std::int32_t booking)
    {
        QStringList out;
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT UserId, ActionPerformed, Notes FROM AuditLog WHERE BookingNumber = "_s + SqlNumber(booking),
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            EXPECT_EQ(rs->value(u"UserId"_s).toInt32(), 7);
            out.append(rs->value(u"ActionPerformed"_s).toString() + u":"_s + rs->value(u"Notes"_s).toString());
        }
        rs->close();
        return out;
    }
};

TEST_F(ReservationSaveTest, ANewBookingIsInsertedWithItsAuditLogAndDeposit)
{
    clsReservation r;
    r.setItemCode(u"ITEM1"_s);
    r.setClientDescription(u"O'Brien & Sons"_s);
    r.Deposit().Raise(Currency::fromInt(500), DateTime::fromDate(QDate(2024, 3, 20)));
    r.Save();
    ASSERT_EQ(r.BookingNumber(), 1);
    EXPECT_EQ(LastInsertedBookingNumber(), 1);
    EXPECT_EQ(r.LastModified(), test::pinnedNow());
    EXPECT_EQ(text(u"SELECT ClientDescription FROM Bookings"_s), u"O'Brien & Sons"_s);
    // "New Booking", then the status ("Provisional" is action 2).
    EXPECT_EQ(audit(1), (QStringList{u"0:"_s, u"2:"_s}));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UpdateLog WHERE ResNum = 1"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Deposits WHERE ResNum = 1 AND Raised = True AND Amount = 500"_s), 1);

    // The second save updates: no audit entry while the status stands, one more log row.
    r.setRemarks(u"again"_s);
    r.Save();
    EXPECT_EQ(r.BookingNumber(), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings"_s), 1);
    EXPECT_EQ(text(u"SELECT Remarks FROM Bookings"_s), u"again"_s);
    EXPECT_EQ(audit(1).size(), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UpdateLog"_s), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Deposits"_s), 1);
}

TEST_F(ReservationSaveTest, AStatusChangeIsAuditedWithTheNotesOfACancellation)
{
    clsReservation r;
    r.Save();
    r.setStatus(u"C"_s);
    r.setStatusNotes(u"Customer's call"_s);
    r.Save();
    r.setStatus(u"D"_s);
    r.setStatusNotes(u"dropped"_s);
    r.Save();
    EXPECT_EQ(audit(1), (QStringList{u"0:"_s, u"2:"_s, u"1:Customer's call"_s, u"3:"_s}));
}

TEST_F(ReservationSaveTest, ANumberAlreadyUsedIsPassedOver)
{
    insertBooking(1, u"X"_s, u"D"_s, u"1 March 2024"_s, u"2 March 2024"_s);
    clsReservation r;
    r.Save();
    EXPECT_EQ(r.BookingNumber(), 2);
    EXPECT_EQ(count(u"SELECT CurrentNumber FROM DocumentNumberMaster WHERE DocumentKey = 'BookingNumber'"_s), 2);
}

TEST_F(ReservationSaveTest, SavingAsNewCopiesUnderANewNumber)
{
    insertBooking(40, u"ITEM1"_s, u"D"_s, u"1 March 2024"_s, u"5 March 2024"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET DDateRaised = '05/03/2024', Remarks = 'first'"_s);
    ExecuteCompanySql(u"DELETE FROM DocumentNumberMaster WHERE DocumentKey = 'BookingNumber'"_s);
    ExecuteCompanySql(u"INSERT INTO DocumentNumberMaster (DocumentKey, CurrentNumber) VALUES ('BookingNumber', 40)"_s);
    clsReservation r;
    r.setBookingNumber(40);
    r.Save();
    EXPECT_EQ(text(u"SELECT DDateRaised FROM Bookings WHERE BookingNumber = 40"_s), u"05/03/2024"_s);

    r.setRemarks(u"copy"_s);
    r.Save(0);
    EXPECT_EQ(r.BookingNumber(), 41);
    EXPECT_EQ(text(u"SELECT Remarks FROM Bookings WHERE BookingNumber = 40"_s), u"first"_s);
    EXPECT_EQ(text(u"SELECT Remarks FROM Bookings WHERE BookingNumber = 41"_s), u"copy"_s);
    EXPECT_EQ(text(u"SELECT DDateRaised FROM Bookings WHERE BookingNumber = 41"_s), u"2024-03-05"_s);
    EXPECT_EQ(r.CreationTimeStamp(), test::pinnedNow());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE BookingNumber = 41 AND CreationTimestamp = "_s +
                    SqlDateTime(test::pinnedNow())),
              1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Deposits WHERE ResNum = 41"_s), 1);

    // An explicit number updates that row and inserts nothing.
    r.setRemarks(u"over"_s);
    r.Save(40);
    EXPECT_EQ(text(u"SELECT Remarks FROM Bookings WHERE BookingNumber = 40"_s), u"over"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings"_s), 2);
}

TEST_F(ReservationSaveTest, AContractsDepositLineSavesNoDepositOfItsOwn)
{
    clsReservation r;
    r.setItemCode(u"ZGR01"_s);
    r.Save();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Deposits"_s), 0);
}

TEST_F(ReservationSaveTest, AFailureLeavesNothingWritten)
{
    ExecuteCompanySql(u"DROP TABLE Deposits"_s);
    test::prompts()
        .expectMsgBox(ui::TextMatch::contains(u"The following error occurred while saving to the Deposit table :\n"_s))
        .answer(ui::vbOK);
    clsReservation r;
    r.setRemarks(u"lost"_s);
    EXPECT_THROW(r.Save(), Error);
    EXPECT_EQ(r.BookingNumber(), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM AuditLog"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UpdateLog"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM DocumentNumberMaster WHERE CurrentNumber > 0"_s), 0);
    EXPECT_EQ(LastInsertedBookingNumber(), 0);
}

TEST_F(ReservationSaveTest, CostLinesAddedEditedOrRemovedAreSavedWithTheirBooking)
{
    const auto lines = [] {
        QStringList out;
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT Remarks, InclCharge FROM ReservationAdditionalCosts ORDER BY Id"_s,
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            out << rs->value(u"Remarks"_s).toString() + u":"_s + rs->value(u"InclCharge"_s).toString();
        rs->close();
        return out;
    };
    // A new booking inserts its lines under the number it draws.
    clsReservation r;
    r.setItemCode(u"ITEM1"_s);
    r.AddCosts().AddAddCost(0, u"DEL"_s, Currency::fromInt(1), Currency::fromInt(50), u"delivery"_s);
    r.AddCosts().AddAddCost(0, u"DEL"_s, Currency::fromInt(1), Currency::fromInt(20), u"collection"_s);
    r.Save();
    EXPECT_EQ(lines(), (QStringList{u"delivery:50"_s, u"collection:20"_s}));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ReservationAdditionalCosts WHERE ReservationNum = 1"_s), 2);

    // Loaded again: one edited, one removed, one added; a second save writes nothing twice.
    clsReservation loaded;
    loaded.LoadFromId(1);
    loaded.AddCosts().Item(0).setAmount(Currency::fromInt(65));
    loaded.AddCosts().Remove(1);
    loaded.AddCosts().AddAddCost(0, u"DEL"_s, Currency::fromInt(1), Currency::fromInt(5), u"fuel"_s);
    loaded.Save();
    loaded.Save();
    EXPECT_EQ(lines(), (QStringList{u"delivery:65"_s, u"fuel:5"_s}));

    // Untouched lines are not rewritten: a change made elsewhere to one stays.
    clsReservation third;
    third.LoadFromId(1);
    third.AddCosts();
    ExecuteCompanySql(u"UPDATE ReservationAdditionalCosts SET Remarks = 'elsewhere' WHERE Remarks = 'fuel'"_s);
    third.setRemarks(u"note"_s);
    third.Save();
    EXPECT_EQ(lines(), (QStringList{u"delivery:65"_s, u"elsewhere:5"_s}));
}

TEST_F(ReservationSaveTest, ACostLineThatFailsLeavesNeitherBookingNorLinesAndTheRetrySavesAll)
{
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON ReservationAdditionalCosts "
                                       u"WHEN NEW.Remarks = 'second' BEGIN SELECT RAISE(ABORT, 'injected'); END"_s);
    clsReservation r;
    r.setItemCode(u"ITEM1"_s);
    r.AddCosts().AddAddCost(0, u"DEL"_s, Currency::fromInt(1), Currency::fromInt(50), u"first"_s);
    r.AddCosts().AddAddCost(0, u"DEL"_s, Currency::fromInt(1), Currency::fromInt(20), u"second"_s);
    EXPECT_THROW(r.Save(), Error);
    EXPECT_EQ(r.BookingNumber(), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ReservationAdditionalCosts"_s), 0);
    CompanyConnection()->executeNative(u"DROP TRIGGER refuse"_s);
    r.Save();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ReservationAdditionalCosts WHERE ReservationNum = "_s +
                    SqlNumber(r.BookingNumber())),
              2);
}

} // namespace
} // namespace qb

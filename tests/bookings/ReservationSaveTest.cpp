/*
 * Checks what saving a reservation writes: its Bookings row, audit entries, an update log row, the
 * deposit and the additional cost lines, under a number drawn from DocumentNumberMaster. Save()
 * inserts while the object has no number and updates once it has one; Save(0) makes a copy under a
 * new number, and Save(40) writes over row 40. These writes stand or fall together, so the failure
 * tests look for leftovers in the tables and in the object. The lists at the top give stored rows
 * as column name, storage class and value; the last test compares them and depends on the pinned
 * clock.
 */
#include "bookings/clsReservation.h"

#include "bookings/BookingFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/StoredRow.h"
#include "support/TestEnvironment.h"
#include "platform/system/Regional.h"


using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The insert, as the literal statement stored it.
const QStringList storedInsert = {
    u"BookingNumber integer:1"_s,
    u"ItemCode text:'TRL''1'"_s,
    u"ItemPrice real:12.5"_s,
    u"RequestedCategory text:''"_s,
    u"Status text:'P'"_s,
    u"OrderNum text:''"_s,
    u"ExpiryDate integer:0"_s,
    u"StaffCode text:'7'"_s,
    u"ClientCode text:'C1'"_s,
    u"ClientDescription text:'O''Brien \u2018Z\u00fcrich\u2019 \u6771\u4eac'"_s,
    u"ArrivalDate integer:45382"_s,
    u"ArrivalTime real:0.34409722222222222"_s,
    u"DepartureDate integer:45412"_s,
    u"DepartureTime real:0.70833333333333337"_s,
    u"ReturnNoteNumber integer:2147483647"_s,
    u"ArrivalNotes text:''"_s,
    u"GeneralNotes text:''"_s,
    u"CreationTimestamp real:45366.437511574077"_s,
    u"GroupNumber integer:0"_s,
    u"RateCode text:''"_s,
    u"QtyMain real:2.75"_s,
    u"ActualMain text:''"_s,
    u"DPercentage integer:0"_s,
    u"DAmount real:-0.0001"_s,
    u"DDateRaised text:'2024-03-31'"_s,
    u"DDateApplied text:'not a date'"_s,
    u"DDatePaid text:''"_s,
    u"ChargeSunday integer:-1"_s,
    u"ChargeSaturday integer:0"_s,
    u"ChargeSaturdayHalf integer:0"_s,
    u"ChargeHoliday integer:0"_s,
    u"AdjustTimeQTY integer:3"_s,
    u"Invoiced integer:-1"_s,
    u"InvoiceNum text:''"_s,
    u"DurationCharged real:10.5"_s,
    u"KMOut integer:-2147483648"_s,
    u"KMIn integer:0"_s,
    u"KMFree integer:0"_s,
    u"Remarks text:'it''''s'"_s,
    u"Driver1Desc text:''"_s,
    u"Driver2Desc text:''"_s,
    u"Driver3Desc text:''"_s,
    u"Driver1IDNum text:''"_s,
    u"Driver2IDNum text:''"_s,
    u"Driver3IDNum text:''"_s,
    u"DeliveryAddress1 text:''"_s,
    u"DeliveryAddress2 text:''"_s,
    u"DeliveryAddress3 text:''"_s,
    u"DeliveryAddress4 text:''"_s,
    u"DeliveryAddress5 text:''"_s,
    u"AgentCode text:''"_s,
    u"PlantHour integer:0"_s,
    u"HourTotalAmount integer:0"_s,
    u"PricePerHour integer:0"_s,
    u"PricePerService integer:0"_s,
    u"PricePerItem integer:0"_s,
    u"Driver1Passport text:''"_s,
    u"Driver2Passport text:''"_s,
    u"Driver3Passport text:''"_s,
    u"UseQtyPrice integer:0"_s,
    u"SubhireNum integer:0"_s,
    u"UserDefined1 text:''"_s,
    u"UserDefined2 text:''"_s,
    u"Category text:''"_s,
    u"MonthlyBilled integer:0"_s,
    u"MonthlyFixedAmount real:-0.33329999999999999"_s,
    u"ARContract integer:0"_s,
    u"Driver1Licence text:''"_s,
    u"Driver2Licence text:''"_s,
    u"Driver3Licence text:''"_s,
    u"ReplacedBy integer:0"_s,
    u"ContractID integer:0"_s,
    u"ETA integer:-1"_s,
    u"FuelUsed integer:0"_s,
    u"Discount integer:0"_s,
    u"DiscountPerc integer:0"_s,
    u"LastModified real:45366.437506944443"_s,
    u"SHItemDescription text:''"_s,
    u"MunicipalCostsTotal integer:0"_s,
    u"MunicipalInvNum text:''"_s,
    u"Changeover integer:0"_s,
    u"FixedCommAmount integer:0"_s,
    u"FixedCommPerc integer:0"_s,
    u"CommissionType integer:0"_s,
    u"NumberOfRainDay integer:0"_s,
    u"Saturday integer:0"_s,
    u"RefundableChargesUpdated integer:0"_s,
    u"RefundableChargesInvNum text:''"_s,
    u"PriceCalculation integer:2"_s,
    u"TaxPerc integer:0"_s,
    u"TaxCode integer:0"_s,
    u"NonStandardTax integer:0"_s,
    u"ApplyServiceCharge integer:0"_s,
    u"CostToReservation integer:0"_s,
    u"TariffToReservation integer:0"_s,
    u"WebUpdate text:''"_s,
    u"WebDeposit integer:0"_s,
    u"WebBookingNumber integer:0"_s,
    u"WebCreationTimeStamp real:45366.437511574077"_s,
    u"InvoiceTotal integer:0"_s,
    u"ReceiptTotal integer:0"_s,
    u"ForfeitTotal integer:0"_s,
    u"RefundTotal integer:0"_s,
    u"DepositPaid integer:0"_s,
    u"NBW text:''"_s,
    u"NBBookingNumber integer:0"_s,
    u"NBCreationTimeStamp real:45366.437511574077"_s,
    u"DepDateDue integer:45366"_s,
    u"Raised integer:0"_s,
    u"ProvDateDue integer:45365"_s,
    u"CustomerCategory text:''"_s,
    u"BranchID integer:3"_s,
    u"RainDay integer:0"_s,
    u"Issued text:''"_s,
    u"SiteNumber text:''"_s,
    u"SiteDescription text:''"_s,
    u"IncrementDate integer:45366"_s,
    u"InProcess integer:0"_s,
    u"RainDayDate integer:18264"_s,
    u"LateReturn integer:0"_s,
    u"Sunday integer:-32768"_s,
    u"Holiday integer:0"_s,
    u"LateReturnAction text:''"_s,
    u"ChargeOnReturnDate integer:0"_s,
    u"QtyTotal integer:-5"_s,
    u"AdjustQTY integer:0"_s,
    u"AdjustAmount integer:0"_s,
    u"ReplaceQTY integer:0"_s,
    u"ReplaceFee integer:0"_s,
    u"RepairFee integer:0"_s,
    u"RANumber integer:0"_s,
    u"Weight real:123456789.1234"_s,
    u"FixedTerm integer:0"_s,
    u"OHDStatus integer:32767"_s,
    u"OHDNote text:''"_s,
    u"SupplierPrice integer:0"_s,
    u"SupplierTax integer:0"_s,
    u"Insurance integer:0"_s,
    u"PricePerItemMX integer:0"_s,
    u"DiscountPercMX integer:0"_s,
    u"MonthlyContainer integer:0"_s,
    u"MonthlyRecovery integer:0"_s,
    u"FixedTermUnit integer:0"_s,
    u"FixedTermRate integer:0"_s,
};
// The update of the same row, as the two literal statements stored it.
const QStringList storedUpdate = {
    u"BookingNumber integer:1"_s,
    u"ItemCode text:'TRL''1'"_s,
    u"ItemPrice integer:0"_s,
    u"RequestedCategory text:''"_s,
    u"Status text:'C'"_s,
    u"OrderNum text:''"_s,
    u"ExpiryDate integer:45351"_s,
    u"StaffCode text:'7'"_s,
    u"ClientCode text:'C1'"_s,
    u"ClientDescription text:''''''"_s,
    u"ArrivalDate integer:45382"_s,
    u"ArrivalTime integer:0"_s,
    u"DepartureDate integer:45412"_s,
    u"DepartureTime real:0.70833333333333337"_s,
    u"ReturnNoteNumber integer:2147483647"_s,
    u"ArrivalNotes text:''"_s,
    u"GeneralNotes text:''"_s,
    u"CreationTimestamp real:45366.437511574077"_s,
    u"GroupNumber integer:0"_s,
    u"RateCode text:''"_s,
    u"QtyMain real:2.75"_s,
    u"ActualMain text:''"_s,
    u"DPercentage integer:-1"_s,
    u"DAmount real:-0.0001"_s,
    u"DDateRaised text:'2024-03-31'"_s,
    u"DDateApplied text:'not a date'"_s,
    u"DDatePaid text:''"_s,
    u"ChargeSunday integer:0"_s,
    u"ChargeSaturday integer:0"_s,
    u"ChargeSaturdayHalf integer:0"_s,
    u"ChargeHoliday integer:0"_s,
    u"AdjustTimeQTY integer:3"_s,
    u"Invoiced integer:-1"_s,
    u"InvoiceNum text:''"_s,
    u"DurationCharged real:10.5"_s,
    u"KMOut integer:-2147483648"_s,
    u"KMIn integer:0"_s,
    u"KMFree integer:0"_s,
    u"Remarks text:''"_s,
    u"Driver1Desc text:''"_s,
    u"Driver2Desc text:''"_s,
    u"Driver3Desc text:''"_s,
    u"Driver1IDNum text:''"_s,
    u"Driver2IDNum text:''"_s,
    u"Driver3IDNum text:''"_s,
    u"DeliveryAddress1 text:''"_s,
    u"DeliveryAddress2 text:''"_s,
    u"DeliveryAddress3 text:''"_s,
    u"DeliveryAddress4 text:''"_s,
    u"DeliveryAddress5 text:''"_s,
    u"AgentCode text:''"_s,
    u"PlantHour integer:0"_s,
    u"HourTotalAmount integer:0"_s,
    u"PricePerHour integer:0"_s,
    u"PricePerService integer:0"_s,
    u"PricePerItem integer:0"_s,
    u"Driver1Passport text:''"_s,
    u"Driver2Passport text:''"_s,
    u"Driver3Passport text:''"_s,
    u"UseQtyPrice integer:0"_s,
    u"SubhireNum integer:0"_s,
    u"UserDefined1 text:''"_s,
    u"UserDefined2 text:''"_s,
    u"Category text:''"_s,
    u"MonthlyBilled integer:0"_s,
    u"MonthlyFixedAmount real:-0.33329999999999999"_s,
    u"ARContract integer:0"_s,
    u"Driver1Licence text:''"_s,
    u"Driver2Licence text:''"_s,
    u"Driver3Licence text:''"_s,
    u"ReplacedBy integer:0"_s,
    u"ContractID integer:0"_s,
    u"ETA integer:-1"_s,
    u"FuelUsed integer:0"_s,
    u"Discount integer:0"_s,
    u"DiscountPerc integer:0"_s,
    u"LastModified real:45367.999996527775"_s,
    u"SHItemDescription text:''"_s,
    u"MunicipalCostsTotal integer:0"_s,
    u"MunicipalInvNum text:''"_s,
    u"Changeover integer:0"_s,
    u"FixedCommAmount integer:0"_s,
    u"FixedCommPerc integer:0"_s,
    u"CommissionType integer:0"_s,
    u"NumberOfRainDay integer:0"_s,
    u"Saturday integer:0"_s,
    u"RefundableChargesUpdated integer:0"_s,
    u"RefundableChargesInvNum text:''"_s,
    u"PriceCalculation integer:2"_s,
    u"TaxPerc integer:0"_s,
    u"TaxCode integer:0"_s,
    u"NonStandardTax integer:0"_s,
    u"ApplyServiceCharge integer:0"_s,
    u"CostToReservation integer:0"_s,
    u"TariffToReservation integer:0"_s,
    u"WebUpdate text:''"_s,
    u"WebDeposit integer:0"_s,
    u"WebBookingNumber integer:0"_s,
    u"WebCreationTimeStamp real:45366.437511574077"_s,
    u"InvoiceTotal integer:0"_s,
    u"ReceiptTotal integer:0"_s,
    u"ForfeitTotal integer:0"_s,
    u"RefundTotal integer:0"_s,
    u"DepositPaid integer:0"_s,
    u"NBW text:''"_s,
    u"NBBookingNumber integer:0"_s,
    u"NBCreationTimeStamp real:45366.437511574077"_s,
    u"DepDateDue integer:73415"_s,
    u"Raised integer:-1"_s,
    u"ProvDateDue integer:45365"_s,
    u"CustomerCategory text:''"_s,
    u"BranchID integer:3"_s,
    u"RainDay integer:0"_s,
    u"Issued text:''"_s,
    u"SiteNumber text:''"_s,
    u"SiteDescription text:''"_s,
    u"IncrementDate integer:45366"_s,
    u"InProcess integer:0"_s,
    u"RainDayDate integer:18264"_s,
    u"LateReturn integer:0"_s,
    u"Sunday integer:-32768"_s,
    u"Holiday integer:0"_s,
    u"LateReturnAction text:''"_s,
    u"ChargeOnReturnDate integer:0"_s,
    u"QtyTotal integer:-5"_s,
    u"AdjustQTY integer:0"_s,
    u"AdjustAmount integer:0"_s,
    u"ReplaceQTY integer:0"_s,
    u"ReplaceFee integer:0"_s,
    u"RepairFee integer:0"_s,
    u"RANumber integer:0"_s,
    u"Weight integer:-7"_s,
    u"FixedTerm integer:0"_s,
    u"OHDStatus integer:32767"_s,
    u"OHDNote text:''"_s,
    u"SupplierPrice integer:0"_s,
    u"SupplierTax integer:0"_s,
    u"Insurance integer:0"_s,
    u"PricePerItemMX integer:0"_s,
    u"DiscountPercMX integer:0"_s,
    u"MonthlyContainer integer:0"_s,
    u"MonthlyRecovery integer:0"_s,
    u"FixedTermUnit integer:0"_s,
    u"FixedTermRate integer:0"_s,
};
// The audit rows of the two saves: new, the status, the cancellation with its notes.
const QStringList storedAudit = {
    u"BookingNumber integer:1"_s,
    u"UserId integer:7"_s,
    u"ActionPerformed integer:0"_s,
    u"TimeStamp real:45366.437511574077"_s,
    u"Notes text:''"_s,
    u"BookingNumber integer:1"_s,
    u"UserId integer:7"_s,
    u"ActionPerformed integer:2"_s,
    u"TimeStamp real:45366.437511574077"_s,
    u"Notes text:''"_s,
    u"BookingNumber integer:1"_s,
    u"UserId integer:7"_s,
    u"ActionPerformed integer:1"_s,
    u"TimeStamp integer:45368"_s,
    u"Notes text:'Customer''s call'"_s,
};
// The update log's row of the second save.
const QStringList storedLog = {
    u"ID integer:2"_s,
    u"ResNum integer:1"_s,
};

// Reads the database directly, so that the tests see what was stored and not what the reservation
// object remembers.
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
            // The user is checked while reading, so each test that asks for the entries also
            // checks that they belong to user 7.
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
    // The deposit is raised while the booking still has no number. The save writes it under the
    // number it draws, which the query for ResNum 1 below confirms.
    r.Deposit().Raise(Currency::fromInt(500), DateTime::fromDate(QDate(2024, 3, 20)));
    r.Save();
    ASSERT_EQ(r.BookingNumber(), 1);
    // This number is kept outside the object and is set by an insert that succeeds; the failure
    // test below expects it to stay at 0.
    EXPECT_EQ(LastInsertedBookingNumber(), 1);
    // The object takes over the stamp it has just written. Without that, its own next save would
    // find a stamp it didn't know and take the copy for stale.
    EXPECT_EQ(r.LastModified(), test::pinnedNow());
    EXPECT_EQ(text(u"SELECT ClientDescription FROM Bookings"_s), u"O'Brien & Sons"_s);
    // "New Booking", then the status ("Provisional" is action 2).
    EXPECT_EQ(audit(1), (QStringList{u"0:"_s, u"2:"_s}));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UpdateLog WHERE ResNum = 1"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Deposits WHERE ResNum = 1 AND Raised = True AND Amount = 500"_s), 1);

    // The second save updates: no audit entry while the status stands, one more log row.
    r.setRemarks(u"again"_s);
    // The object has a number now, so its row is updated. The deposit is not inserted a second
    // time either: its count stays at 1.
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
    // The action is 0 for the new booking, 2 for provisional, 1 for the cancellation and 3 for
    // status D. Notes are stored with the cancellation alone, so 'dropped', which was set along
    // with D, doesn't appear.
    EXPECT_EQ(audit(1), (QStringList{u"0:"_s, u"2:"_s, u"1:Customer's call"_s, u"3:"_s}));
}

TEST_F(ReservationSaveTest, ANumberAlreadyUsedIsPassedOver)
{
    // The row is inserted without moving the counter, so the first number the counter offers, 1,
    // is already in use.
    insertBooking(1, u"X"_s, u"D"_s, u"1 March 2024"_s, u"2 March 2024"_s);
    clsReservation r;
    r.Save();
    EXPECT_EQ(r.BookingNumber(), 2);
    // The counter must end on the number that was really used, or the next booking would be
    // offered 2 again.
    EXPECT_EQ(count(u"SELECT CurrentNumber FROM DocumentNumberMaster WHERE DocumentKey = 'BookingNumber'"_s), 2);
}

TEST_F(ReservationSaveTest, SavingAsNewCopiesUnderANewNumber)
{
    insertBooking(40, u"ITEM1"_s, u"D"_s, u"1 March 2024"_s, u"5 March 2024"_s);
    // Day/month form differs from the year-month-day form a save produces, so the text shows which
    // saves convert it.
    ExecuteCompanySql(u"UPDATE Bookings SET DDateRaised = '05/03/2024', Remarks = 'first'"_s);
    // Putting the counter at 40 makes 41 the next number. Deleting first works whether or not the
    // key had a row, and leaves one row for it.
    ExecuteCompanySql(u"DELETE FROM DocumentNumberMaster WHERE DocumentKey = 'BookingNumber'"_s);
    ExecuteCompanySql(u"INSERT INTO DocumentNumberMaster (DocumentKey, CurrentNumber) VALUES ('BookingNumber', 40)"_s);
    clsReservation r;
    r.setBookingNumber(40);
    r.Save();
    // Updating a copy whose date was not touched leaves the text as it was in the row, unlike the
    // insert below.
    EXPECT_EQ(text(u"SELECT DDateRaised FROM Bookings WHERE BookingNumber = 40"_s), u"05/03/2024"_s);

    r.setRemarks(u"copy"_s);
    // Zero asks for an insert although the object has a number. Afterwards the object stands for
    // the copy, 41, and row 40 keeps its remark. The copy's date text is stored converted, as
    // 2024-03-05, and its creation stamp is the time of the copying.
    r.Save(0);
    EXPECT_EQ(r.BookingNumber(), 41);
    EXPECT_EQ(text(u"SELECT Remarks FROM Bookings WHERE BookingNumber = 40"_s), u"first"_s);
    EXPECT_EQ(text(u"SELECT Remarks FROM Bookings WHERE BookingNumber = 41"_s), u"copy"_s);
    EXPECT_EQ(text(u"SELECT DDateRaised FROM Bookings WHERE BookingNumber = 41"_s), u"2024-03-05"_s);
    EXPECT_EQ(r.CreationTimeStamp(), test::pinnedNow());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE BookingNumber = 41 AND CreationTimestamp = "_s +
                    SqlDateTime(test::pinnedNow())),
              1);
    // The copy gets a deposit row of its own, although this test raised no deposit.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Deposits WHERE ResNum = 41"_s), 1);

    // An explicit number updates that row and inserts nothing.
    r.setRemarks(u"over"_s);
    // The object stands for booking 41 at this point. The number passed decides which row its
    // values are written over, so row 40 loses its own remark.
    r.Save(40);
    EXPECT_EQ(text(u"SELECT Remarks FROM Bookings WHERE BookingNumber = 40"_s), u"over"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings"_s), 2);
}

TEST_F(ReservationSaveTest, AContractsDepositLineSavesNoDepositOfItsOwn)
{
    clsReservation r;
    // The item code makes the difference here: the ITEM1 copy in the test before this got a
    // deposit row on saving, and this booking gets none.
    r.setItemCode(u"ZGR01"_s);
    r.Save();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Deposits"_s), 0);
}

TEST_F(ReservationSaveTest, AFailureLeavesNothingWritten)
{
    // Makes the deposit write fail while the other tables are still there to receive their rows.
    ExecuteCompanySql(u"DROP TABLE Deposits"_s);
    // The save shows this message and then throws, so the answer has to be in place before it is
    // called.
    test::prompts()
        .expectMsgBox(ui::TextMatch::contains(u"The following error occurred while saving to the Deposit table :\n"_s))
        .answer(ui::vbOK);
    clsReservation r;
    r.setRemarks(u"lost"_s);
    EXPECT_THROW(r.Save(), Error);
    // The object must go back to 0 along with the tables. If it kept a number, a retry would
    // update a row that doesn't exist instead of inserting one.
    EXPECT_EQ(r.BookingNumber(), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM AuditLog"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UpdateLog"_s), 0);
    // The counter's step is undone with the rest, so a failed save uses up no number.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM DocumentNumberMaster WHERE CurrentNumber > 0"_s), 0);
    EXPECT_EQ(LastInsertedBookingNumber(), 0);
}

TEST_F(ReservationSaveTest, CostLinesAddedEditedOrRemovedAreSavedWithTheirBooking)
{
    // Lists the stored lines by Id as remark and charge, such as 'delivery:50', so one comparison
    // covers their content, number and order.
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
    // Item and Remove count from 0 here, unlike collReservations, which counts from 1. Remove(1)
    // therefore takes away 'collection', the second line.
    loaded.AddCosts().Item(0).setAmount(Currency::fromInt(65));
    loaded.AddCosts().Remove(1);
    loaded.AddCosts().AddAddCost(0, u"DEL"_s, Currency::fromInt(1), Currency::fromInt(5), u"fuel"_s);
    loaded.Save();
    // If the first save left its added line marked as new, this one would insert 'fuel' a second
    // time.
    loaded.Save();
    EXPECT_EQ(lines(), (QStringList{u"delivery:65"_s, u"fuel:5"_s}));

    // Untouched lines are not rewritten: a change made elsewhere to one stays.
    clsReservation third;
    third.LoadFromId(1);
    // Fetches the lines into this copy before the table changes below. The copy then still holds
    // the text 'fuel', and a save that wrote all its lines would put that back over 'elsewhere'.
    third.AddCosts();
    ExecuteCompanySql(u"UPDATE ReservationAdditionalCosts SET Remarks = 'elsewhere' WHERE Remarks = 'fuel'"_s);
    third.setRemarks(u"note"_s);
    third.Save();
    EXPECT_EQ(lines(), (QStringList{u"delivery:65"_s, u"elsewhere:5"_s}));
}

// The modification stamp round trip: stored as the hundredth the save wrote, read back as that
// double; a stamp stored to the second by an earlier save reads and compares as it did.
TEST_F(ReservationSaveTest, TheModificationStampIsStoredAndReadBackToTheHundredth)
{
    // A whole second to measure from. The clock is pinned 617 ms after it, and the stamp is
    // rounded to the nearest hundredth, which gives 620 ms.
    const DateTime second = DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 30, 0));
    clock::pin(DateTime::fromMsecs(second.toMsecs() + 617));
    clsReservation r;
    r.setItemCode(u"ITEM1"_s);
    r.Save();
    // Reads the column through a native recordset as a plain double, so that the comparisons below
    // are made on the stored number itself.
    const auto stored = [] {
        return CompanyConnection()
            ->openNativeRecordset(u"SELECT LastModified FROM Bookings WHERE BookingNumber = 1"_s)
            ->field(0)
            .value()
            .toDouble();
    };
    EXPECT_EQ(stored(), DateTime::fromMsecs(second.toMsecs() + 620).toOle());
    // The object has to hold the rounded stamp and not the 617 ms of the clock. The 3 ms between
    // them would make the next save of this copy look like a conflict.
    EXPECT_EQ(r.LastModified().toOle(), stored());
    clsReservation loaded;
    loaded.setBookingNumber(1);
    EXPECT_EQ(loaded.LastModified().toOle(), stored());
    EXPECT_FALSE(loaded.ChangedSinceLoaded());

    // Puts a stamp at a whole second into the row, with nothing in its hundredths. It must load as
    // it is and not count as a change.
    ExecuteCompanySql(u"UPDATE Bookings SET LastModified = #2024-03-14 09:30:00# WHERE BookingNumber = 1"_s);
    clsReservation old;
    old.setBookingNumber(1);
    EXPECT_EQ(old.LastModified(), DateTime::fromDate(QDate(2024, 3, 14), QTime(9, 30)));
    EXPECT_FALSE(old.ChangedSinceLoaded());
    old.setRemarks(u"saved"_s);
    EXPECT_NO_THROW(old.Save());
    // The clock is still pinned at 617 ms, so this save replaces the old stamp with the same 620
    // ms as the first one.
    EXPECT_EQ(stored(), DateTime::fromMsecs(second.toMsecs() + 620).toOle());
}

TEST_F(ReservationSaveTest, ACostLineThatFailsLeavesNeitherBookingNorLinesAndTheRetrySavesAll)
{
    // The trigger refuses the second line alone, so the save fails when the first line has already
    // gone in. A roll-back of the whole save is needed to leave both tables empty.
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
    // The same object is saved again with both its lines. Had the failed attempt left 'first'
    // marked as saved, that line would not be inserted now and the count would be 1.
    r.Save();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ReservationAdditionalCosts WHERE ReservationNum = "_s +
                    SqlNumber(r.BookingNumber())),
              2);
}


// Every column's storage class and value, from an insert and an update whose values take every
// form a save writes, as the saves stored them when each value was written into the statement
// text.
TEST_F(ReservationSaveTest, EveryColumnIsStoredAsItsLiteralStoredIt)
{
    // A clock with a fraction of a second: the stamps stored rounded to the second, the
    // modification stamp to the hundredth.
    clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 30, 0, 600)));
    // The time is midnight unless one is given. Several dates below do carry a time, to show what
    // the save does with it.
    const auto day = [](int y, int m, int d, QTime t = QTime(0, 0)) { return DateTime::fromDate(QDate(y, m, d), t); };
    clsReservation r;
    r.setItemCode(u"TRL'1"_s);
    r.setClientCode(u"C1"_s);
    r.setClientDescription(u"O'Brien \u2018Z\u00fcrich\u2019 \u6771\u4eac"_s);
    r.setOrderNum(QString());
    r.setRemarks(u"it''s"_s);
    // Scaled amounts count ten-thousandths: 125000 is 12.5, and the -1 on the next line is
    // -0.0001, the smallest step below zero. An amount with a fraction is stored as real, a whole
    // one such as 3 as integer.
    r.setItemPrice(Currency::fromScaled(125000));
    // This value is stored in the DAmount column, which has a different name from the setter.
    r.setCNRefundAmount(Currency::fromScaled(-1));
    r.setAdjustTimeQTY(Currency::fromInt(3));
    r.setQtyMain(Currency::fromScaled(27500));
    r.setWeight(Currency::fromScaled(1234567891234));
    r.setDurationCharged(Currency::fromScaled(105000));
    r.setMonthlyFixedAmount(Currency::fromScaled(-3333));
    // Date columns drop the time of day, so 31 March at 13:45 is stored as the whole number 45382.
    r.setArrivalDate(day(2024, 3, 31, QTime(13, 45)));
    r.setDepartureDate(day(2024, 4, 30));
    r.setExpiryDate(DateTime());
    // Dates are stored as days counted from 30 December 1899. The unset expiry date is therefore
    // 0, and the day before the start is -1, which appears in the ETA column.
    r.setNextServiceDate(day(1899, 12, 29));
    r.setRainDayDate(day(1950, 1, 1, QTime(18, 0)));
    // Time columns drop the date instead: 08:15:30 is stored as about 0.3441 of a day. The
    // departure time below also loses its 400 ms and is stored as exactly 17 hours, about 0.7083.
    r.setArrivalTime(day(2024, 3, 1, QTime(8, 15, 30)));
    r.setDepartureTime(DateTime::fromTime(QTime(17, 0, 0, 400)));
    // True is stored as -1 and false as 0, for this and the other yes/no columns.
    r.setChargeSunday(true);
    r.setInvoiced(true);
    // The deposit dates are text columns. This one is readable as a date and is stored as
    // 2024-03-31, while the next one isn't and is stored word for word.
    r.setDDateRaised(u"31 March 2024"_s);
    r.setDDateApplied(u"not a date"_s);
    // This and the next line go to the two ends of the sixteen-bit range, and the return note
    // number and KMOut to the ends of the thirty-two-bit range, so a narrower type on the way to
    // the table would show.
    r.setOHDStatus(32767);
    r.setSunday(-32768);
    r.setQtyTotal(-5);
    r.setReturnNoteNumber(2147483647);
    // Written as a subtraction because 2147483648 doesn't fit a 32-bit int, and the minus sign is
    // applied after the literal has been given its type.
    r.setKMOut(-2147483647 - 1);
    r.setBranchID(3);
    r.Save();
    ASSERT_EQ(r.BookingNumber(), 1);
    const QStringList inserted = test::storedRow(*CompanyConnection(), u"Bookings"_s, u"BookingNumber = 1"_s);
    // The clock stands at 10:30:00.600. The creation stamps are rounded up to 10:30:01, about
    // 45366.4375116, while LastModified keeps the 0.6 s, about 45366.4375069.
    EXPECT_EQ(inserted, storedInsert);

    // This is 0.3 s before midnight, so rounding to the second carries into the next day. The
    // audit stamp becomes 45368, the start of 17 March, while the modification stamp stays on the
    // 16th at about 45367.9999965.
    clock::pin(DateTime::fromDate(QDate(2024, 3, 16), QTime(23, 59, 59, 700)));
    // The values now take another form than at the insert: a fraction becomes zero, a set time
    // becomes unset, true becomes false. Fields that aren't set again, the creation stamps among
    // them, must keep what the insert stored.
    r.setItemPrice(Currency());
    r.setWeight(Currency::fromInt(-7));
    r.setExpiryDate(day(2024, 2, 29));
    r.setArrivalTime(DateTime());
    r.setChargeSunday(false);
    r.setRaised(true);
    r.setRemarks(QString());
    // A text of nothing but two apostrophes must come back as two, neither doubled nor reduced to
    // one.
    r.setClientDescription(u"''"_s);
    r.setStatus(u"C"_s);
    r.setStatusNotes(u"Customer's call"_s);
    // Stored as 73415, again without its time, although it is one second short of the next day:
    // dates are cut off, where stamps are rounded.
    r.setDepDateDue(day(2100, 12, 31, QTime(23, 59, 59)));
    r.setDPercentage(-1);
    r.Save();
    const QStringList updated = test::storedRow(*CompanyConnection(), u"Bookings"_s, u"BookingNumber = 1"_s);
    EXPECT_EQ(updated, storedUpdate);
    // The audit rows (the status, with notes and the stamp to the second) and the update log.
    QStringList audit;
    // The insert wrote rows 1 and 2, for the new booking and its status, and the second save wrote
    // row 3, for the cancellation. Reading by rowid puts them in the order they were written.
    for (std::int32_t id = 1; id <= 3; ++id)
        audit << test::storedRow(*CompanyConnection(), u"AuditLog"_s, u"rowid = "_s + QString::number(id));
    EXPECT_EQ(audit, storedAudit);
    EXPECT_EQ(test::storedRow(*CompanyConnection(), u"UpdateLog"_s, u"rowid = 2"_s), storedLog);
}

} // namespace
} // namespace qb

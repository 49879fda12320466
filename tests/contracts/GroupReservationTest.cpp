/*
 * Runs GoogleTest cases on clsGroupReservation, the contract object, against a company database. A
 * contract begins with setNumber: 0 starts a new one from defaults, a stored number loads that row
 * and its booking lines. Setters then change it in memory, and Save writes the contract and its
 * lines together or throws. Results are read back through a second object or by direct SQL, so
 * that what is checked is the stored state and not the memory of the object that saved. SQL run
 * after a load goes past the loaded object, which is why several tests call setNumber again. The
 * cases share a pinned clock, because saves stamp the row with the time and use that stamp to
 * refuse stale copies.
 */
#include "contracts/clsGroupReservation.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "core/modStartUp.h"
#include "platform/system/Regional.h"
#include "platform/db/DbError.h"
#include "platform/types/Error.h"
#include "support/StoredRow.h"


using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Midnight at the start of the given day of April 2024. The day must be 1 to 30, since QDate turns
// anything else into an invalid date.
DateTime april(int day) { return DateTime::fromDate(QDate(2024, 4, day)); }
// Shortens money literals. Amounts keep more than cents: 12.3456 and 1000.004 both come back from
// a contract unrounded in the tests below.
Currency cur(double v) { return Currency::fromDouble(v); }

// The contract row inserted, then updated, as the literal statements stored it.
const QStringList storedGroups = {
    u"Number integer:1"_s,
    u"Description text:'O''Brien Site '"_s,
    u"Status text:'P'"_s,
    u"DateStart integer:45384"_s,
    u"DateEnd integer:0"_s,
    u"ClientCode text:'C1'"_s,
    u"Notes text:''"_s,
    u"InvoiceNum text:''"_s,
    u"LastModified real:45383.375006944443"_s,
    u"ApplyServiceCharge integer:0"_s,
    u"BookingContainer integer:0"_s,
    u"ClientDescription text:''"_s,
    u"AgentCode text:''"_s,
    u"OrderNum text:''"_s,
    u"BranchID integer:0"_s,
    u"RainDay integer:-1"_s,
    u"Issued text:''"_s,
    u"SiteNumber text:''"_s,
    u"SiteDescription text:''"_s,
    u"ContractID integer:0"_s,
    u"IncrementDate integer:0"_s,
    u"UseItemTariff integer:0"_s,
    u"MonthlyBilled integer:0"_s,
    u"PreviousStatus text:''"_s,
    u"RefundableChargesUpdated integer:0"_s,
    u"RefundableChargesInvNum text:''"_s,
    u"MunicipalInvNum text:''"_s,
    u"CNNumber text:''"_s,
    u"CNAmount real:12.345599999999999"_s,
    u"CNDate integer:45403"_s,
    u"CNIsRefundDue integer:0"_s,
    u"IsOpenCheque integer:0"_s,
    u"BankName text:''"_s,
    u"AccountNumber integer:2147483647"_s,
    u"ChequeNumber integer:0"_s,
    u"EditLock integer:0"_s,
    u"Discount integer:-5"_s,
    u"DayLimit integer:-32768"_s,
    u"FixedTerm integer:0"_s,
    u"QuotationNumber integer:0"_s,
    u"ChargeSunday integer:0"_s,
    u"ChargeSaturday integer:0"_s,
    u"SaturdayHalfDay integer:0"_s,
    u"ChargePublicHoliday integer:0"_s,
    u"MonthlyContainer integer:0"_s,
    u"MonthlyRecovery integer:0"_s,
    u"FixedTermUnit integer:0"_s,
    u"XeroInvoiced integer:0"_s,
    u"AccountNumberText text:'2147483647'"_s,
    u"ChequeNumberText text:'0'"_s,
    u"Number integer:1"_s,
    u"Description text:''''''"_s,
    u"Status text:'P'"_s,
    u"DateStart integer:45384"_s,
    u"DateEnd integer:45412"_s,
    u"ClientCode text:'C1'"_s,
    u"Notes text:''"_s,
    u"InvoiceNum text:''"_s,
    u"LastModified real:45384.427432870369"_s,
    u"ApplyServiceCharge integer:0"_s,
    u"BookingContainer integer:0"_s,
    u"ClientDescription text:''"_s,
    u"AgentCode text:''"_s,
    u"OrderNum text:''"_s,
    u"BranchID integer:0"_s,
    u"RainDay integer:0"_s,
    u"Issued text:''"_s,
    u"SiteNumber text:''"_s,
    u"SiteDescription text:''"_s,
    u"ContractID integer:0"_s,
    u"IncrementDate integer:-1"_s,
    u"UseItemTariff integer:0"_s,
    u"MonthlyBilled integer:0"_s,
    u"PreviousStatus text:''"_s,
    u"RefundableChargesUpdated integer:0"_s,
    u"RefundableChargesInvNum text:''"_s,
    u"MunicipalInvNum text:''"_s,
    u"CNNumber text:''"_s,
    u"CNAmount integer:0"_s,
    u"CNDate integer:45403"_s,
    u"CNIsRefundDue integer:0"_s,
    u"IsOpenCheque integer:0"_s,
    u"BankName text:''"_s,
    u"AccountNumber integer:2147483647"_s,
    u"ChequeNumber integer:0"_s,
    u"EditLock integer:0"_s,
    u"Discount integer:-5"_s,
    u"DayLimit integer:-32768"_s,
    u"FixedTerm integer:0"_s,
    u"QuotationNumber integer:0"_s,
    u"ChargeSunday integer:0"_s,
    u"ChargeSaturday integer:0"_s,
    u"SaturdayHalfDay integer:0"_s,
    u"ChargePublicHoliday integer:0"_s,
    u"MonthlyContainer integer:0"_s,
    u"MonthlyRecovery integer:0"_s,
    u"FixedTermUnit integer:32767"_s,
    u"XeroInvoiced integer:0"_s,
    u"AccountNumberText text:'2147483647'"_s,
    u"ChequeNumberText text:'0'"_s,
};

// Holds the clock at one moment for each test, so that stamps written by Save can be compared
// exactly. Tests that need time to pass pin it again themselves.
class GroupReservationTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // This moment is the LastModified the round-trip test expects, so changing it here breaks
        // that comparison.
        clock::pin(DateTime::fromDate(QDate(2024, 4, 1), QTime(9, 0)));
    }
    // The pin is held outside the fixture object, so it would otherwise outlast the test that set
    // it.
    void TearDown() override { clock::unpin(); }

    // A saved contract of the status, 1 to 5 April.
    static std::int32_t newContract(const QString& status = u"D"_s)
    {
        clsGroupReservation g;
        // Number 0 brings in the defaults, among them status P, so it has to come before the
        // status is set or the caller's choice would be overwritten.
        g.setNumber(0);
        g.setStatus(status);
        g.setClientCode(u"C1"_s);
        g.setdateStart(april(1));
        g.setdateEnd(april(5));
        g.Save();
        // Save has replaced the 0 with the number the contract was stored under.
        return g.Number();
    }
    // Reads one column straight from the stored booking, so a line object's unsaved value cannot
    // satisfy a check. The column goes into the SQL as it stands and must be a real column name.
    // Numbers come back as text, hence comparisons with "0".
    static QString bookingText(std::int32_t number, const QString& column)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT "_s + column + u" FROM Bookings WHERE "_s +
                                                             u"BookingNumber = "_s + SqlNumber(number),
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->value(column).toString();
    }
    // Turns a throw into a value: the number of the Error raised, or 0 when the call went through.
    // Exceptions of other types pass on to the test framework and fail the test.
    static std::int32_t errorOf(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const Error& e) {
            return e.number();
        }
        return 0;
    }
};

// Sets nearly every property to a value unlike its default, saves, and reads the contract through
// a second object. A column left out of the insert or of the load then shows up as a default where
// the set value was expected.
TEST_F(GroupReservationTest, EveryColumnMakesTheRoundTripAndANewContractStartsFromTheDefaults)
{
    // The expected default of ApplyServiceCharge depends on this charge, which lives outside the
    // contract. That is why it is set before setNumber(0) and put back at the end of the test.
    ServiceCharge() = cur(10);
    clsGroupReservation g;
    // Set ahead of setNumber(0) on purpose: the check below expects 2 April to survive the
    // defaults. The clock stands at 1 April, so a start date taken from today would be noticed.
    g.setdateStart(april(2));
    g.setNumber(0);
    EXPECT_EQ(g.Status(), u"P"_s);
    EXPECT_TRUE(g.ApplyServiceCharge());
    EXPECT_EQ(g.dateStart(), april(2));

    g.setDescription(u"O'Brien Site "_s);
    g.setStatus(u"L"_s);
    // The time of day is there to be dropped: 2 April 13:30 is expected back as 2 April at
    // midnight.
    g.setdateStart(DateTime::fromDate(QDate(2024, 4, 2), QTime(13, 30)));
    g.setdateEnd(april(30));
    // The leading space must survive, so the client code may not be trimmed on the way in or out.
    g.setClientCode(u" C1"_s);
    g.setNotes(u"Gate 4"_s);
    g.setInvoiceNum(u"INV9"_s);
    g.setApplyServiceCharge(false);
    g.setBookingContainer(0);
    g.setClientDescription(u"Customer"_s);
    g.setAgentCode(u"AG"_s);
    g.setOrderNum(u"PO1"_s);
    g.setBranchID(3);
    g.setRainDay(true);
    g.setIssued(u"Deliver"_s);
    g.setsiteNumber(u"S1"_s);
    g.setSiteDescription(u"Depot"_s);
    g.setContractID(12);
    g.setIncrementDate(april(15));
    g.setUseItemTariff(true);
    g.setMonthlyBilled(true);
    g.setPreviousStatus(u"D"_s);
    g.setRefundableChargesUpdated(true);
    g.setRefundableChargesInvNum(u"RC1"_s);
    g.setMunicipalInvNum(u"M1"_s);
    g.setCNNumber(u"CN1"_s);
    // Four decimals, so that rounding to cents anywhere on the way would be caught.
    g.setCNAmount(cur(12.3456));
    g.setCNDate(april(20));
    g.setCNIsRefundDue(true);
    g.setIsOpenCheque(true);
    g.setBankName(u"Bank"_s);
    g.setAccountNumber(u"123456"_s);
    g.setChequeNumber(u"77"_s);
    g.setEditLock(true);
    g.setDiscount(cur(5.5));
    g.setDayLimit(9);
    g.setFixedTerm(true);
    g.setQuotationNumber(44);
    g.setChargeSunday(true);
    g.setChargeSaturday(true);
    g.setSaturdayHalfDay(true);
    g.setChargePublicHoliday(true);
    g.setMonthlyContainer(true);
    g.setMonthlyRecovery(true);
    g.setFixedTermUnit(2);
    g.Save();
    // Stops the test here if no number was given, as everything below loads by that number.
    ASSERT_NE(g.Number(), 0);

    clsGroupReservation r;
    r.setNumber(g.Number());
    EXPECT_EQ(r.Description(), u"O'Brien Site "_s);
    EXPECT_EQ(r.Status(), u"L"_s);
    EXPECT_EQ(r.dateStart(), april(2));
    EXPECT_EQ(r.dateEnd(), april(30));
    EXPECT_EQ(r.ClientCode(), u" C1"_s);
    EXPECT_EQ(r.Notes(), u"Gate 4"_s);
    EXPECT_EQ(r.InvoiceNum(), u"INV9"_s);
    EXPECT_EQ(r.LastModified(), DateTime::fromDate(QDate(2024, 4, 1), QTime(9, 0)));
    EXPECT_FALSE(r.ApplyServiceCharge());
    EXPECT_EQ(r.ClientDescription(), u"Customer"_s);
    EXPECT_EQ(r.AgentCode(), u"AG"_s);
    EXPECT_EQ(r.OrderNum(), u"PO1"_s);
    EXPECT_EQ(r.BranchID(), 3);
    EXPECT_TRUE(r.RainDay());
    EXPECT_EQ(r.Issued(), u"Deliver"_s);
    EXPECT_EQ(r.siteNumber(), u"S1"_s);
    EXPECT_EQ(r.SiteDescription(), u"Depot"_s);
    EXPECT_EQ(r.ContractID(), 12);
    EXPECT_EQ(r.IncrementDate(), april(15));
    EXPECT_TRUE(r.UseItemTariff());
    EXPECT_TRUE(r.MonthlyBilled());
    EXPECT_EQ(r.PreviousStatus(), u"D"_s);
    EXPECT_TRUE(r.RefundableChargesUpdated());
    EXPECT_EQ(r.RefundableChargesInvNum(), u"RC1"_s);
    EXPECT_EQ(r.MunicipalInvNum(), u"M1"_s);
    EXPECT_EQ(r.CNNumber(), u"CN1"_s);
    EXPECT_EQ(r.CNAmount(), cur(12.3456));
    EXPECT_EQ(r.CNDate(), april(20));
    EXPECT_TRUE(r.CNIsRefundDue());
    EXPECT_TRUE(r.IsOpenCheque());
    EXPECT_EQ(r.BankName(), u"Bank"_s);
    EXPECT_EQ(r.AccountNumber(), u"123456"_s);
    EXPECT_EQ(r.ChequeNumber(), u"77"_s);
    EXPECT_TRUE(r.EditLock());
    EXPECT_EQ(r.Discount(), cur(5.5));
    EXPECT_EQ(r.DayLimit(), 9);
    EXPECT_TRUE(r.FixedTerm());
    EXPECT_EQ(r.QuotationNumber(), 44);
    EXPECT_TRUE(r.ChargeSunday() && r.ChargeSaturday() && r.SaturdayHalfDay() && r.ChargePublicHoliday());
    EXPECT_TRUE(r.MonthlyContainer());
    EXPECT_TRUE(r.MonthlyRecovery());
    EXPECT_EQ(r.FixedTermUnit(), 2);

    // A second contract takes the next free number; a number without a row changes nothing.
    EXPECT_NE(newContract(), g.Number());
    // A load that finds no row leaves the object's fields as they were and does not clear them, so
    // a caller cannot tell from the fields alone whether a row existed.
    clsGroupReservation missing;
    missing.setDescription(u"kept"_s);
    missing.LoadFromId(999);
    EXPECT_EQ(missing.Description(), u"kept"_s);
    ServiceCharge() = Currency();
}

// Save derives the status of each line from the contract's status, the invoicing, the money owed
// and the deposit. Every case builds its own contract with one line, sets those inputs and reads
// the status that was stored.
TEST_F(GroupReservationTest, SavingBringsTheLineStatusesInLineWithPaymentAndDeposit)
{
    struct Case {
        const char* what;
        const char* contract;
        const char* line;
        // False puts a price of 100 on the line with no receipt against it, so money is owed.
        bool settled;
        bool invoiced;
        // True raises a deposit of 50 that nobody has paid.
        bool raised;
        const char* expected;
    };
    // The letters as the cases use them: P provisional, D confirmed, L on rent, A returned, R
    // fully paid, C cancelled. A line on rent under a returned contract reaches R when it is both
    // paid and invoiced; lacking either it stops at A. Under a contract still on rent it stays L.
    // R is not final: once money is owed again the line falls back to A.
    const Case cases[] = {
        {"on rent, returned contract, paid and invoiced", "A", "L", true, true, false, "R"},
        {"on rent, returned contract, not invoiced", "A", "L", true, false, false, "A"},
        {"on rent, returned contract, money owed", "A", "L", false, true, false, "A"},
        {"on rent, contract on rent", "L", "L", true, true, false, "L"},
        {"returned, paid and invoiced", "L", "A", true, true, false, "R"},
        {"fully paid, money owed", "L", "R", false, true, false, "A"},
        {"provisional line of a confirmed contract", "D", "P", true, false, false, "D"},
        {"provisional line of a provisional contract", "P", "P", true, false, false, "P"},
        {"confirmed line, deposit raised and unpaid", "D", "D", true, false, true, "P"},
        {"cancelled", "A", "C", true, true, false, "C"},
    };
    // Incremented before use, so the ten cases take bookings 101 to 110 and no case reads
    // another's line.
    std::int32_t booking = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::int32_t number = newContract(QString::fromLatin1(c.contract));
        insertBooking(++booking, u"SER01"_s, QString::fromLatin1(c.line), u"1 April 2024"_s, u"5 April 2024"_s,
                      number);
        clsGroupReservation g;
        g.setNumber(number);
        // Items count from 1. The reference points at the line the contract itself holds, so the
        // changes below are written by g.Save() without saving the line separately.
        clsReservation& line = *g.Reservations().Item(1);
        line.setInvoiced(c.invoiced);
        if (!c.settled)
            line.setItemPrice(cur(100));
        if (c.raised)
            line.Deposit().Raise(cur(50), april(1));
        g.Save();
        EXPECT_EQ(bookingText(booking, u"Status"_s), QString::fromLatin1(c.expected));
        EXPECT_EQ(bookingText(booking, u"ClientCode"_s), u"C1"_s);
    }
}

// Fixes how totals treat container lines and cancelled lines, and how a fraction of a cent in the
// receipts affects the balance, the paid checks and the status mask.
TEST_F(GroupReservationTest, TotalsCountTheFirstUpperCaseContainerLineAndRoundTheBalanceToCents)
{
    const std::int32_t number = newContract(u"A"_s);
    insertBooking(1, u"SER01"_s, u"A"_s, u"1 April 2024"_s, u"5 April 2024"_s, number);
    insertBooking(2, u"ZGR01"_s, u"A"_s, u"1 April 2024"_s, u"5 April 2024"_s, number);
    insertBooking(3, u"zgr01"_s, u"C"_s, u"1 April 2024"_s, u"5 April 2024"_s, number);
    ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 1000 WHERE BookingNumber = 1"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 77, ReceiptTotal = 5 WHERE BookingNumber = 3"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET ReceiptTotal = 1000.004 WHERE BookingNumber = 2"_s);

    clsGroupReservation g;
    g.setNumber(number);
    // The cancelled lower-case line is an ordinary line: no receipts of its own count, no price.
    EXPECT_EQ(g.GetInvoiceInclTotal(), cur(1000));
    EXPECT_EQ(g.GetReceiptTotal(), cur(1000.004));
    EXPECT_EQ(g.GetContainerNumber(), 2);
    // 1000 less 1000.004 leaves -0.004, which rounds to 0.00. Without the rounding the contract
    // would not count as settled in the checks that follow.
    EXPECT_EQ(g.GetTotalDue(), Currency());
    EXPECT_TRUE(g.IsGroupFullyPaid(false));
    EXPECT_FALSE(g.IsGroupFullyPaid(true));
    EXPECT_FALSE(g.IsGroupInvoicedAndZeroOutstanding());
    // The balance is unchanged between the two calls, so the invoice number alone turns the answer
    // to true.
    g.setInvoiceNum(u"INV1"_s);
    EXPECT_TRUE(g.IsGroupInvoicedAndZeroOutstanding());
    // The result is a bit mask: 2064 is 2048 + 16.
    EXPECT_EQ(g.GetAvailableStatuses(), 2064);
    EXPECT_EQ(g.GetFullyPaidStatus(), 2064);
    // The credit note counts in the balance, not in the total due.
    g.setCNAmount(cur(25));
    EXPECT_EQ(g.GetTotalDue(), Currency());
    // With the balance at 0.00, the whole credit note of 25 becomes the refund. That is also why
    // the contract stops being fully paid on the next line although the total due is still zero.
    EXPECT_EQ(g.GroupRefundAmount(), cur(25));
    EXPECT_FALSE(g.IsGroupFullyPaid(false));
    // The lower-case line is not returned, so the contract is not.
    EXPECT_FALSE(g.IsGroupValidForReturn());
    EXPECT_TRUE(g.IsContainerValidForReturn());
    EXPECT_FALSE(g.IsGroupValidForCancel(false));
}

// Walks one contract through invoiced, deposit raised and deposit paid, and checks the bit mask of
// statuses on offer after each step.
TEST_F(GroupReservationTest, StatusMasksFollowLockAndDeposit)
{
    const std::int32_t number = newContract();
    insertBooking(1, u"SER01"_s, u"D"_s, u"1 April 2024"_s, u"5 April 2024"_s, number);
    insertBooking(2, u"ZGR01"_s, u"D"_s, u"1 April 2024"_s, u"5 April 2024"_s, number);
    ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 100 WHERE BookingNumber = 1"_s);
    clsGroupReservation g;
    g.setNumber(number);
    // 63 is the six lowest bits. The invoice number below cuts that to the single bit 16, and
    // clearing it again is needed before the deposit steps, or their masks would be narrowed too.
    EXPECT_EQ(g.GetAvailableStatuses(), 63);
    g.setInvoiceNum(u"INV1"_s);
    EXPECT_EQ(g.GetAvailableStatuses(), 16);
    g.setInvoiceNum(QString());

    ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Amount, Raised) VALUES (2, 50, True)"_s);
    g.setBookingContainer(2);
    // The deposit row was inserted after the contract had been loaded, so the reset has to stand
    // between the insert and the reading of the mask.
    g.DepositReset();
    // 2079 is 2048 + 31. Once the deposit is paid, the same call gives 31: the high bit goes and
    // the five low ones stay.
    EXPECT_EQ(g.GetAvailableStatuses(), 2079);
    ExecuteCompanySql(u"UPDATE Bookings SET DepositPaid = 50 WHERE BookingNumber = 2"_s);
    // The payment was written by SQL behind the loaded object, so the contract is loaded again.
    // The container number had been set in memory without a save, so it must be set again after
    // the load.
    g.setNumber(number);
    g.setBookingContainer(2);
    EXPECT_TRUE(g.IsDepositPaymentReceived());
    EXPECT_EQ(g.GetAvailableStatuses(), 31);
    EXPECT_FALSE(g.IsGroupValidForOnRent());
    EXPECT_TRUE(g.IsGroupContainerValidForReturn());
}

// Checks the suggested deposit, the paid total and the paid state over a contract with a live
// line, a cancelled line and a container line.
TEST_F(GroupReservationTest, DepositStateAndTheSuggestedDepositReadEveryLine)
{
    const std::int32_t number = newContract();
    insertBooking(1, u"SER01"_s, u"D"_s, u"1 April 2024"_s, u"5 April 2024"_s, number);
    insertBooking(2, u"SER02"_s, u"C"_s, u"1 April 2024"_s, u"5 April 2024"_s, number);
    insertBooking(3, u"ZGR01"_s, u"D"_s, u"1 April 2024"_s, u"5 April 2024"_s, number);
    ExecuteCompanySql(u"INSERT INTO Item (Code, Type, ItemCategoryCode, ItemSubCategoryCode) VALUES "
                      u"('SER01', 'Serial', 1, 2)"_s);
    ExecuteCompanySql(u"INSERT INTO Item (Code, Type, ItemCategoryCode, ItemSubCategoryCode) VALUES "
                      u"('SER02', 'Serial', 1, 3)"_s);
    // Gives an index to sub-category 2, the one of SER01. Sub-category 3, that of SER02, is left
    // without a row on purpose.
    ExecuteCompanySql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, DepositIndex) VALUES "
                      u"(1, 2, 1.5)"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET PricePerItem = 10, QtyTotal = 2, DepositPaid = 30 WHERE BookingNumber "
                      u"<= 2"_s);
    clsGroupReservation g;
    g.setNumber(number);
    // A sub-category without a row adds nothing; the cancelled line still counts.
    EXPECT_EQ(g.GetSuggestedDeposit(), cur(30));
    EXPECT_TRUE(g.IsDepositRefundAndCancel());
    // No deposit has been raised yet, and that does not count as fully paid. A raised deposit of 0
    // does, as the third case below shows.
    EXPECT_FALSE(g.IsDepositFullyPaid());

    struct Case {
        double amount;
        double paid;
        bool fullyPaid;
    };
    // One cent short, 499.99 of 500, is not fully paid; the exact amount is; and 0 paid of 0 is as
    // well.
    for (const Case& c : {Case{500, 499.99, false}, Case{500, 500, true}, Case{0, 0, true}}) {
        // Each round replaces the deposit row, so the case's amounts are the ones in force. The
        // setNumber below then loads the contract afresh to pick them up.
        ExecuteCompanySql(u"DELETE FROM Deposits"_s);
        ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Amount, AmountPaid, Raised) VALUES (1, "_s +
                          SqlNumber(cur(c.amount)) + u", "_s + SqlNumber(cur(c.paid)) + u", True)"_s);
        g.setNumber(number);
        EXPECT_EQ(g.IsDepositFullyPaid(), c.fullyPaid) << c.paid;
        // Bookings 1 and 2 both carry 30 as paid, yet the total is 30 and not 60. It also stays
        // the same whatever AmountPaid the deposit row holds.
        EXPECT_EQ(g.GetDepositPaidTotal(), cur(30));
        EXPECT_FALSE(g.IsDepositRefundAndCancel());
    }
    EXPECT_EQ(g.GetTimeOut(), DateTime::fromTime(QTime(8, 0)));
}

// A save that fails on a line must undo the contract row as well and hand back number 0, so that
// the same object can be corrected and saved again.
TEST_F(GroupReservationTest, AFailedSaveLeavesNothingWrittenAndTakesNoNumber)
{
    // Another contract's booking of the item stands where the contract's line would move to.
    insertBooking(1, u"SER01"_s, u"D"_s, u"10 April 2024"_s, u"15 April 2024"_s);
    insertBooking(2, u"SER01"_s, u"P"_s, u"1 April 2024"_s, u"5 April 2024"_s);
    clsGroupReservation g;
    g.setNumber(0);
    g.setStatus(u"P"_s);
    // Saving moves the line from 1-5 April to the contract's 9-12 April, which runs into booking 1
    // on 10-15 April.
    g.setdateStart(april(9));
    g.setdateEnd(april(12));
    auto line = std::make_shared<clsReservation>();
    line->LoadFromId(2);
    g.Reservations().Add(line);
    EXPECT_NE(errorOf([&] { g.Save(); }), 0);
    EXPECT_EQ(g.Number(), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups"_s), 0);
    // The booking existed before the contract, so besides the missing contract row it must also
    // still belong to no contract.
    EXPECT_EQ(bookingText(2, u"GroupNumber"_s), u"0"_s);

    // Clear of the other booking the same contract saves, under a new number.
    g.setdateStart(april(20));
    g.setdateEnd(april(22));
    g.Save();
    EXPECT_NE(g.Number(), 0);
    EXPECT_EQ(bookingText(2, u"GroupNumber"_s), QString::number(g.Number()));
}

// Checks which new lines are tested against stored bookings of the same item and on which dates. A
// refusal must leave both tables and both objects as they were.
TEST_F(GroupReservationTest, ANewLineOverAStoredBookingOfItsItemIsRefusedWithNothingWritten)
{
    insertBooking(1, u"SER01"_s, u"D"_s, u"10 April 2024"_s, u"15 April 2024"_s);
    insertBooking(2, u"ZGR01"_s, u"D"_s, u"1 April 2024"_s, u"30 April 2024"_s);
    struct Case {
        const char* what;
        const char* item;
        const char* status;
        int arrival, departure;   // the line's own days; a confirmed line takes the contract's, 9 to 12
        bool refused;
    };
    // Booking 1 holds SER01 from 10 to 15 April. The confirmed line has its own days 1-2, but
    // takes the contract's 9-12 and so collides. The on-hire line keeps its own days: 11-13
    // collides, 16-18 does not. A cancelled line is let through on 11-13, and ZGR01 is let through
    // although booking 2 covers the whole month.
    const Case cases[] = {
        {"a confirmed line on the contract's dates", "SER01", "D", 1, 2, true},
        {"an on-hire line on its own dates", "SER01", "L", 11, 13, true},
        {"an on-hire line clear of the booking", "SER01", "L", 16, 18, false},
        {"a cancelled line", "SER01", "C", 11, 13, false},
        {"another item", "SER02", "D", 1, 2, false},
        {"the branch's deposit container, which every contract has", "ZGR01", "D", 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counted anew for each case, because accepted cases leave their rows behind for the cases
        // after them.
        const int bookingsBefore = count(u"SELECT COUNT(*) FROM Bookings"_s);
        const int contractsBefore = count(u"SELECT COUNT(*) FROM Groups"_s);
        clsGroupReservation g;
        g.setNumber(0);
        g.setStatus(u"D"_s);
        g.setdateStart(april(9));
        g.setdateEnd(april(12));
        auto line = std::make_shared<clsReservation>();
        line->setItemCode(QString::fromLatin1(c.item));
        line->setStatus(QString::fromLatin1(c.status));
        line->setArrivalDate(april(c.arrival));
        line->setDepartureDate(april(c.departure));
        g.Reservations().Add(line);
        QString refusal;
        try {
            g.Save();
        } catch (const Error& e) {
            refusal = e.description();
        }
        if (c.refused) {
            EXPECT_EQ(refusal, u"Item SER01 cannot be added to the contract for its dates: booking 1 of the same "
                               u"item is in the way."_s);
            EXPECT_EQ(g.Number(), 0);
            EXPECT_EQ(line->BookingNumber(), 0);
            EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings"_s), bookingsBefore);
            EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups"_s), contractsBefore);
        } else {
            EXPECT_EQ(refusal, QString());
            EXPECT_NE(line->BookingNumber(), 0);
            // Exactly one more row: the line itself and no further booking made along with it.
            EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings"_s), bookingsBefore + 1);
        }
    }

    // A line saved before the refused one keeps no number, so that the contract saves whole
    // once moved clear of the booking.
    clsGroupReservation g;
    g.setNumber(0);
    g.setStatus(u"D"_s);
    g.setdateStart(april(9));
    g.setdateEnd(april(12));
    // The order matters: SER03 is free and goes first, so the refusal of SER01 comes after a line
    // has already been saved.
    for (const QString& item : {u"SER03"_s, u"SER01"_s}) {
        auto line = std::make_shared<clsReservation>();
        line->setItemCode(item);
        line->setStatus(u"D"_s);
        g.Reservations().Add(line);
    }
    EXPECT_NE(errorOf([&] { g.Save(); }), 0);
    // The first line's insert was undone with the rest, so its number must go back to 0 too.
    // Otherwise the line would point at a booking that does not exist.
    EXPECT_EQ(g.Reservations().Item(1)->BookingNumber(), 0);
    const int bookingsBefore = count(u"SELECT COUNT(*) FROM Bookings"_s);
    // 20-22 April is clear of booking 1 and also of the SER01 line on 16-18 April that an accepted
    // case above left stored.
    g.setdateStart(april(20));
    g.setdateEnd(april(22));
    g.Save();
    // Both lines have to be there, the one that had been saved before the refusal as well as the
    // refused one.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = "_s + SqlNumber(g.Number())), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings"_s), bookingsBefore + 2);
}

// A NUL in a text would be stored and then refuse every statement that quotes it (the
// contract's invoice among them): the save refuses it, as it does a lone surrogate.
TEST_F(GroupReservationTest, ANulInATextIsRefusedAtTheSaveWithNothingStored)
{
    // QString keeps its own length, so the NUL is an ordinary character in the middle of a text of
    // three and does not end it.
    const QString nul = u"A"_s + QChar(0) + u"B"_s;
    const QString refusal = u"A value holds a NUL character (code 0), which the database cannot store."_s;
    // Returns number and description together, so one comparison checks both. A call that goes
    // through gives 0 and an empty text, which cannot match the expected refusal.
    const auto refusalOf = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const Error& e) {
            return std::pair(e.number(), e.description());
        }
        return std::pair(0, QString());
    };
    // The number is taken from the lone surrogate's error and not written out, which ties the two
    // refusals to the same number.
    const std::int32_t loneSurrogateNumber = db::loneSurrogate(QChar(0xD800), false).number();
    const int bookingsBefore = count(u"SELECT COUNT(*) FROM Bookings"_s);

    // A new contract, with the NUL in its own row or only in its line's.
    for (const bool inLine : {false, true}) {
        SCOPED_TRACE(inLine ? "in the line" : "in the contract");
        clsGroupReservation g;
        g.setNumber(0);
        g.setStatus(u"D"_s);
        g.setdateStart(april(9));
        g.setdateEnd(april(12));
        if (!inLine)
            g.setDescription(nul);
        auto line = std::make_shared<clsReservation>();
        line->setItemCode(u"SER01"_s);
        line->setStatus(u"D"_s);
        if (inLine)
            line->setGeneralNotes(nul);
        g.Reservations().Add(line);
        EXPECT_EQ(refusalOf([&] { g.Save(); }), std::pair(loneSurrogateNumber, refusal));
        EXPECT_EQ(g.Number(), 0);
        EXPECT_EQ(line->BookingNumber(), 0);
        // Zero holds because no contract has been stored in this test so far; newContract is
        // called after the loop for that reason.
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups"_s), 0);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings"_s), bookingsBefore);
    }

    // A stored contract keeps its row; without the NUL it saves again.
    const std::int32_t number = newContract();
    clsGroupReservation g;
    g.setNumber(number);
    g.setDescription(u"Site"_s);
    g.setNotes(nul);
    EXPECT_EQ(refusalOf([&] { g.Save(); }), std::pair(loneSurrogateNumber, refusal));
    clsGroupReservation stored;
    stored.setNumber(number);
    // The description was valid text, but it was refused along with the notes: an update is not
    // stored in part.
    EXPECT_EQ(stored.Description(), QString());
    EXPECT_EQ(stored.Notes(), QString());
    // The same object saves once its text is corrected, so the refused save has not made the copy
    // stale.
    g.setNotes(u"AB"_s);
    g.Save();
    clsGroupReservation saved;
    saved.setNumber(number);
    EXPECT_EQ(saved.Notes(), u"AB"_s);
}

// Two copies of one contract are loaded and one saves first. The other must then be refused and
// not overwrite that save. A contract whose row does not exist is refused with the same error.
TEST_F(GroupReservationTest, ASaveMadeMeanwhileElsewhereOrAMissingRowRefusesTheSave)
{
    const std::int32_t number = newContract(u"L"_s);
    clsGroupReservation here;
    clsGroupReservation there;
    here.setNumber(number);
    there.setNumber(number);
    // Five minutes pass before the other copy saves, so the stored modification time clearly
    // differs from the one both copies loaded.
    clock::pin(DateTime::fromDate(QDate(2024, 4, 1), QTime(9, 5)));
    there.setStatus(u"A"_s);
    there.Save();

    here.setDescription(u"Stale"_s);
    // The error number is negative as a 32-bit signed value; the cast lets it be compared with the
    // usual hexadecimal form of the COM failure code.
    EXPECT_EQ(static_cast<std::uint32_t>(errorOf([&] { here.Save(); })), 0x80004005u);
    clsGroupReservation stored;
    stored.setNumber(number);
    // The status of the first save is still there and the stale description is not, so the refusal
    // came before anything was written.
    EXPECT_EQ(stored.Status(), u"A"_s);
    EXPECT_EQ(stored.Description(), QString());

    clsGroupReservation gone;
    gone.setNumber(999);
    EXPECT_EQ(static_cast<std::uint32_t>(errorOf([&] { gone.Save(); })), 0x80004005u);
    // The number stays 999: a failed save does not turn the object into a new contract.
    EXPECT_EQ(gone.Number(), 999);
}

// Repeats the stale save over sixty seconds in a row. The stamp is stored as a fraction of a day,
// and one second is 1/86400 of it, which has no exact binary form, so a comparison that works for
// one second could fail for another.
TEST_F(GroupReservationTest, ASaveElsewhereOneSecondLaterRefusesTheCopyLoadedBeforeIt)
{
    const std::int32_t number = newContract(u"L"_s);
    clsGroupReservation here;
    here.setNumber(number);
    // Starting at 23:59:30 on 30 April, the run passes midnight and the month's end halfway
    // through.
    const QDateTime first(QDate(2024, 4, 30), QTime(23, 59, 30));
    int notRefused = 0;
    for (int k = 0; k < 60; ++k) {
        clock::pin(DateTime::fromQDateTime(first.addSecs(k)));
        here.setDescription(QString::number(k));
        here.Save();   // the copy that saved last saves again
        clsGroupReservation there;
        there.setNumber(number);
        clock::pin(DateTime::fromQDateTime(first.addSecs(k + 1)));
        there.Save();
        here.setDescription(u"Stale"_s);
        // Counted and not checked on the spot, so a failure reports how many of the sixty seconds
        // went wrong.
        if (errorOf([&] { here.Save(); }) == 0)
            ++notRefused;
        // Takes up the other copy's stamp, without which the save at the top of the next round
        // would be refused.
        here.setNumber(number);
    }
    EXPECT_EQ(notRefused, 0);
}

// A save elsewhere within the clock second of the load, within its hundredth, or at the very
// same moment refuses the copy loaded before it; the copy that saved last saves again.
TEST_F(GroupReservationTest, ASaveElsewhereInTheSameSecondRefusesTheCopyLoadedBeforeIt)
{
    // A moment within one fixed second, 9:00:05, so the cases differ in their milliseconds alone.
    const auto at = [](int ms) { return DateTime::fromDate(QDate(2024, 4, 1), QTime(9, 0, 5, ms)); };
    struct Case {
        const char* what;
        int loadedAt, otherAt;
    };
    // The last two pairs are the hard ones. At 250 and 250 a bare clock reading would leave both
    // copies alike, and with 900 then 100 the later save carries the earlier time, so asking
    // whether the stored row is newer would not be enough.
    const Case cases[] = {
        {"the second's start and its end", 0, 999}, {"the middle of the second", 400, 600},
        {"the next millisecond", 500, 501},         {"the same moment", 250, 250},
        {"a clock running behind", 900, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clock::pin(at(c.loadedAt));
        const std::int32_t number = newContract(u"L"_s);
        clsGroupReservation here;
        here.setNumber(number);
        clock::pin(at(c.otherAt));
        clsGroupReservation there;
        there.setNumber(number);
        there.setDescription(u"Theirs"_s);
        there.Save();
        here.setDescription(u"Stale"_s);
        EXPECT_EQ(static_cast<std::uint32_t>(errorOf([&] { here.Save(); })), 0x80004005u);
        clsGroupReservation stored;
        stored.setNumber(number);
        EXPECT_EQ(stored.Description(), u"Theirs"_s);
        there.setDescription(u"Theirs again"_s);
        // No reload comes between the two saves: a copy that has saved holds the current state of
        // the row and may go on saving.
        EXPECT_EQ(errorOf([&] { there.Save(); }), 0);
    }
}

// Removing a line takes it out of the contract in memory; the checks after Save show the booking
// cancelled and released from the contract.
TEST_F(GroupReservationTest, RemovedLinesAreCancelledOnceAndAContractWithoutContainerStoresNoDeposit)
{
    const std::int32_t number = newContract();
    insertBooking(1, u"SER01"_s, u"D"_s, u"1 April 2024"_s, u"5 April 2024"_s, number);
    insertBooking(2, u"SER02"_s, u"D"_s, u"1 April 2024"_s, u"5 April 2024"_s, number);
    clsGroupReservation g;
    g.setNumber(number);
    // No line answers to 99, so the call must pass quietly and leave both lines in place.
    g.RemoveReservation(99);
    EXPECT_EQ(g.Reservations().Count(), 2);
    g.RemoveReservation(1);
    EXPECT_EQ(g.Reservations().Count(), 1);
    g.Save();
    EXPECT_EQ(bookingText(1, u"Status"_s), u"C"_s);
    EXPECT_EQ(bookingText(1, u"GroupNumber"_s), u"0"_s);
    // The list was emptied: a second save leaves the released line alone.
    ExecuteCompanySql(u"UPDATE Bookings SET Status = 'D' WHERE BookingNumber = 1"_s);
    g.Save();
    EXPECT_EQ(bookingText(1, u"Status"_s), u"D"_s);
    // The contract has no container line, so a deposit saved regardless would have gone in under
    // booking 0.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Deposits WHERE ResNum = 0"_s), 0);
}

// The open cheque's numbers are identifiers: they come back as typed, leading zeros and all, also
// when longer than a LONG holds; the LONG columns keep the number beside them only while it fits.
TEST_F(GroupReservationTest, AnOpenChequesNumbersComeBackAsTyped)
{
    struct Case {
        const char* account;
        const char* cheque;
        const char* storedLongs;   // AccountNumber|ChequeNumber as stored
    };
    // 2147483647 is the largest value a 32-bit LONG holds. One more, 2147483648, is stored as NULL
    // in that column and survives in the text column. Smaller numbers lose their leading zeros in
    // the LONG: 062000124 becomes 62000124.
    const Case cases[] = {
        {"062000124", "000123", "62000124|123"},
        {"12345678901", "0100234", "NULL|100234"},
        {"2147483648", "2147483647", "NULL|2147483647"},
        {"0", "0", "0|0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        clsGroupReservation g;
        g.setNumber(0);
        g.setClientCode(u"C1"_s);
        g.setIsOpenCheque(true);
        g.setAccountNumber(QString::fromLatin1(c.account));
        g.setChequeNumber(QString::fromLatin1(c.cheque));
        g.Save();
        const QString where = u" FROM Groups WHERE Number = "_s + QString::number(g.Number());
        // SQLite's quote() writes a null as the word NULL. Without it the joined text would itself
        // be null as soon as one column was, and the two columns could not be told apart.
        EXPECT_EQ(CompanyConnection()
                      ->openNativeRecordset(u"SELECT quote(AccountNumber) || '|' || quote(ChequeNumber)"_s + where)
                      ->field(0)
                      .value()
                      .toString(),
                  QString::fromLatin1(c.storedLongs));
        // The first round reads what the original save stored, the second what a loaded copy wrote
        // back. Leading zeros lost on a load and save would show in the second.
        for (int save = 0; save < 2; ++save) {
            clsGroupReservation r;
            r.setNumber(g.Number());
            EXPECT_EQ(r.AccountNumber(), QString::fromLatin1(c.account));
            EXPECT_EQ(r.ChequeNumber(), QString::fromLatin1(c.cheque));
            r.Save();   // a second save writes them back unchanged
        }
    }

    // A row saved before the text columns were added, or by a program that writes only the LONG
    // columns, is read from those.
    const std::int32_t number = newContract();
    // Puts the row in the state where the LONG columns hold the numbers and the text columns are
    // null.
    ExecuteCompanySql(u"UPDATE Groups SET AccountNumber = 62000124, ChequeNumber = 100234, "
                      u"AccountNumberText = NULL, ChequeNumberText = NULL WHERE Number = "_s +
                      QString::number(number));
    clsGroupReservation old;
    old.setNumber(number);
    EXPECT_EQ(old.AccountNumber(), u"62000124"_s);
    EXPECT_EQ(old.ChequeNumber(), u"100234"_s);
    old.setAccountNumber(u"062000124"_s);
    // This save fills the text columns, so the row now holds each number in both forms.
    old.Save();
    // Now the two forms of the cheque number disagree, 555 against the text 100234, and the LONG
    // wins. For the account, 62000124 and 062000124 are the same number, so the text is used and
    // keeps its zero.
    ExecuteCompanySql(u"UPDATE Groups SET ChequeNumber = 555 WHERE Number = "_s + QString::number(number));
    old.setNumber(number);
    EXPECT_EQ(old.AccountNumber(), u"062000124"_s);
    EXPECT_EQ(old.ChequeNumber(), u"555"_s);
}

// The contract's row as the literal statements stored it: an insert and an update, with the
// modification stamp to the hundredth, dates with a time of day, money with and without a
// fraction, empty texts.
TEST_F(GroupReservationTest, EveryColumnIsStoredAsItsLiteralStoredIt)
{
    // The 600 milliseconds test the stamp's fraction: 0.6 s is 0.0000069444 of a day, giving
    // 45383.375006944443 where 45383 is 1 April 2024.
    clock::pin(DateTime::fromDate(QDate(2024, 4, 1), QTime(9, 0, 0, 600)));
    clsGroupReservation g;
    g.setNumber(0);
    g.setDescription(u"O'Brien Site "_s);
    // The time is dropped, leaving 45384 for 2 April. The empty end date below is stored as 0.
    g.setdateStart(DateTime::fromDate(QDate(2024, 4, 2), QTime(13, 30)));
    g.setdateEnd(DateTime());
    g.setClientCode(u"C1"_s);
    g.setNotes(QString());
    // The scaled form counts ten-thousandths, so this is 12.3456, which is stored as a real. The
    // whole amounts, such as the discount of -5, are stored as integers.
    g.setCNAmount(Currency::fromScaled(123456));
    // 0.8 of a second past 23:59:59 rounds up into the next day, so the stored value is 45403, 21
    // April, and not 45402.
    g.setCNDate(DateTime::fromDate(QDate(2024, 4, 20), QTime(23, 59, 59, 800)));
    g.setDiscount(Currency::fromInt(-5));
    g.setDayLimit(-32768);
    g.setAccountNumber(u"2147483647"_s);
    g.setRainDay(true);
    g.Save();
    // Taken before the second save, which overwrites the row. The update's row is appended to it,
    // so the expected list holds the insert first and the update after it.
    QStringList rows = test::storedRow(*CompanyConnection(), u"Groups"_s, u"Number = "_s + QString::number(g.Number()));
    clock::pin(DateTime::fromDate(QDate(2024, 4, 2), QTime(10, 15, 30, 200)));
    // Two apostrophes, each doubled inside the quotes of the literal, make the six seen in the
    // expected text.
    g.setDescription(u"''"_s);
    g.setdateEnd(DateTime::fromDate(QDate(2024, 4, 30)));
    g.setCNAmount(Currency());
    // Day 0 of the stored dates is 30 December 1899, so the day before it must be stored as -1 and
    // not be taken for an empty date, which is 0.
    g.setIncrementDate(DateTime::fromDate(QDate(1899, 12, 29)));
    g.setRainDay(false);
    g.setFixedTermUnit(32767);
    g.Save();
    rows << test::storedRow(*CompanyConnection(), u"Groups"_s, u"Number = "_s + QString::number(g.Number()));
    EXPECT_EQ(rows, storedGroups);
}

} // namespace
} // namespace qb

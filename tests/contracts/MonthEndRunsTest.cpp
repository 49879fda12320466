/*
 * Runs the month-end passes over monthly, split-period and recovery contracts against a test
 * database and reads back what they left in its tables. Helpers build a contract with its lines,
 * put lines in the shared MonthEndState list and tick them; a run then works through the list
 * contract by contract. A database trigger makes one chosen contract fail, which shows what is
 * rolled back and which contracts still go through. The last two tests belong together: the second
 * starts the first in two helper processes that run the same list on one database file at the same
 * time.
 */
#include "contracts/MonthEnd/MonthEndRuns.h"

#include "MonthEndDatabase.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::day;

class MonthEndRunsTest : public test::MonthEndDatabase {
protected:
    void SetUp() override
    {
        MonthEndDatabase::SetUp();
        // The setting is held for the whole process, so it is put to 0 here and again in TearDown.
        TPInterfaceType() = 0;
        CurrentUser()->setBranchID(4);
        sql(u"UPDATE Parameter SET InvoiceAdjective = 'INV', CustInvDate = 0, NextSuppInvNum = 'SUP0001'"_s);
        // The row was changed by direct SQL; Refresh brings the new values into the parameters
        // already in memory.
        Parameters()->Refresh();
        sql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00005', 7, True)"_s);
        sql(u"INSERT INTO CustomerAccount (Code, Balance) VALUES ('C1', 0)"_s);
        sql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES ('TRL1', 'Trailer', True, 1, 1)"_s);
        state.CurrentMonth = 2;
        state.CurrentYearText = u"2024"_s;
        state.PeriodDate = state.PeriodEndDate = day(2024, 3, 31);
    }
    void TearDown() override
    {
        TPInterfaceType() = 0;
        MonthEndDatabase::TearDown();
    }

    // A running monthly contract of March: its container line (number x 10) and a trailer line
    // of the price, both checked in the monthly list.
    std::int32_t monthly(double price, bool check = true)
    {
        // Each contract has ten booking numbers to itself: contract 5 uses 50 and 51, contract 6
        // uses 60 and 61. The bulk test adds two more lines, at +2 and +3.
        const std::int32_t c = contract(u"L"_s, day(2024, 3, 1), day(2024, 3, 31), true);
        const std::int32_t b = c * 10;
        line(b, c, u"ZGR01"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31));
        line(b + 1, c, u"TRL1"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31), 1, price);
        sql(u"UPDATE Bookings SET ItemPrice = "_s + SqlNumber(price) + u", MonthlyFixedAmount = "_s +
            SqlNumber(price) + u" WHERE BookingNumber = "_s + SqlNumber(b + 1));
        // The bookings are taken after the update so that the listed objects carry the price. With
        // check false a contract is in the list but not ticked, and the run has to pass over it.
        for (std::int32_t n : {b, b + 1}) {
            state.MonthlyListBookings.Add(booking(n));
            if (check)
                state.MonthlyChecked.insert(n);
        }
        return c;
    }
    static void failUpdatesOf(std::int32_t contractNumber)
    {
        // Any update of this contract's Groups row now fails. ABORT undoes that one statement, so
        // earlier work on the contract disappears only if the run rolls its transaction back. The
        // fixed name allows one such trigger at a time.
        CompanyConnection()->executeNative(u"CREATE TRIGGER fail BEFORE UPDATE ON Groups WHEN OLD.Number = "_s +
                                           QString::number(contractNumber) +
                                           u" BEGIN SELECT RAISE(ABORT, 'the disk is full'); END"_s);
    }
    static int invoicesOf(std::int32_t c)
    {
        return count(u"TransactionHeader WHERE TransactionType = 14 AND GroupNum = "_s + SqlNumber(c));
    }
    // New contracts take higher numbers, so given the last contract a test made, this counts the
    // continuations.
    static int contractsAfter(std::int32_t c) { return count(u"Groups WHERE [Number] > "_s + SqlNumber(c)); }
    QStringList failures() const
    {
        QStringList out;
        for (const FailureEntry& e : state.BookingFailures)
            out << QString::number(e.Number) + u": "_s + e.Reason;
        return out;
    }

    MonthEndState state;
};

TEST_F(MonthEndRunsTest, MonthlyInvoicesAndContinuesEachCheckedContractOnce)
{
    state.ContinueReservations = true;
    const std::int32_t a = monthly(100);
    const std::int32_t zero = monthly(0);
    const std::int32_t unchecked = monthly(50, false);
    RunMonthlyContracts(state);
    EXPECT_EQ(invoicesOf(a), 1);
    // The invoice number is the prefix from Parameter and the contract number padded to six
    // digits: contract 12 gives INV000012.
    EXPECT_EQ(text(u"SELECT InvoiceNum FROM Groups WHERE [Number] = "_s + SqlNumber(a)), u"INV"_s + u"%1"_s.arg(a, 6, 10, QChar(u'0')));
    // A total of zero is listed and still continued.
    EXPECT_EQ(invoicesOf(zero), 0);
    EXPECT_EQ(failures(), QStringList(QString::number(zero) + u": Contract Vol "_s + QString::number(zero) +
                                      u" invoice value less than zero."_s));
    EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE [Number] = "_s + SqlNumber(zero)), u"A"_s);
    // One continuation each for a and zero; the unticked contract gets none.
    EXPECT_EQ(contractsAfter(unchecked), 2);
    EXPECT_EQ(invoicesOf(unchecked), 0);
    EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE [Number] = "_s + SqlNumber(unchecked)), u"L"_s);

    // The same list run again (a second workstation that loaded it before): nothing twice.
    RunMonthlyContracts(state);
    EXPECT_EQ(invoicesOf(a), 1);
    EXPECT_EQ(contractsAfter(unchecked), 2);
    EXPECT_EQ(state.BookingFailureCount(), 2);
}

TEST_F(MonthEndRunsTest, AFailingMonthlyContractIsRolledBackWholeAndTheOthersDone)
{
    state.ContinueReservations = true;
    const std::int32_t a = monthly(100);
    const std::int32_t b = monthly(100);
    const std::int32_t c = monthly(100);
    failUpdatesOf(b);
    RunMonthlyContracts(state);
    EXPECT_EQ(invoicesOf(a), 1);
    EXPECT_EQ(invoicesOf(c), 1);
    EXPECT_EQ(invoicesOf(b), 0);
    EXPECT_EQ(count(u"History WHERE Inv_Id LIKE '%"_s + QString::number(b) + u"'"_s), 0);
    // Status and invoice number are as before the run, and the lines checked next are neither
    // closed nor marked invoiced, so nothing of the contract was kept.
    EXPECT_EQ(rows(u"SELECT Status, InvoiceNum FROM Groups WHERE [Number] = "_s + SqlNumber(b)), QStringList(u"L:"_s));
    EXPECT_EQ(rows(u"SELECT Status, Invoiced FROM Bookings WHERE GroupNumber = "_s + SqlNumber(b)),
              (QStringList{u"L:False"_s, u"L:False"_s}));
    ASSERT_EQ(state.BookingFailureCount(), 1);
    EXPECT_EQ(state.BookingFailures[0].Number, b);
    // Two continuations, none for the failed contract.
    EXPECT_EQ(contractsAfter(c), 2);
}

// Without the continuation the checked bulk lines are closed for the month, in the contract's
// transaction; an unchecked one is left.
TEST_F(MonthEndRunsTest, MonthlyWithoutContinuationInvoicesAndClosesTheCheckedBulkLines)
{
    state.ContinueReservations = false;
    const std::int32_t a = monthly(100);
    const std::int32_t b = a * 10;
    for (std::int32_t n : {b + 2, b + 3}) {
        line(n, a, u"BLK1"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31), 5, 2);
        sql(u"INSERT INTO LCHVMain (MainID, ClientCode, GroupNum, ContractID, BookingNum, ItemCode, Invoice, Issued, "
            u"Returned, Balance, LinkCode, InProcess) VALUES ("_s +
            SqlNumber(n) + u", 'C1', "_s + SqlNumber(a) + u", 0, "_s + SqlNumber(n) +
            u", 'TRL1', '', 5, 0, 5, 'BLK1', 0)"_s);
        state.MonthlyListBookings.Add(booking(n));
    }
    state.MonthlyChecked.insert(b + 2);
    std::vector<std::int32_t> printed;
    // Asks for printing; the second callback then receives the invoiced contract, once although it
    // has several lines. The first callback is left empty.
    state.PrintUpdatedInvoices = true;
    RunMonthlyContracts(state, {{}, [&](clsGroupReservation& g) { printed.push_back(g.Number()); }});
    EXPECT_EQ(invoicesOf(a), 1);
    EXPECT_EQ(contractsAfter(a), 0);
    EXPECT_EQ(printed, std::vector<std::int32_t>{a});
    EXPECT_EQ(rows(u"SELECT MainID, Balance FROM LCHVMain ORDER BY MainID"_s),
              (QStringList{QString::number(b + 2) + u":0"_s, QString::number(b + 3) + u":5"_s}));
    // Closing books a movement of -5 that takes the balance from 5 to 0. The unticked line has no
    // movement and keeps its 5.
    EXPECT_EQ(rows(u"SELECT MainID, TransQty FROM LCHVTransactions"_s), QStringList(QString::number(b + 2) + u":-5"_s));
}

TEST_F(MonthEndRunsTest, FailureListsSortStablyAndNoSubhireIsZero)
{
    // The reason is the entry's place before sorting, 0 to 3. The two entries for 7 must come out
    // as 0 then 2, which an unstable sort does not promise.
    for (std::int32_t n : {7, 3, 7, 1})
        state.BookingFailures.push_back({n, QString::number(state.BookingFailures.size())});
    state.SubhireFailures = {{9, u"a"_s}, {2, u"b"_s}};
    SortFailureLists(state);
    EXPECT_EQ(failures(), (QStringList{u"1: 3"_s, u"3: 1"_s, u"7: 0"_s, u"7: 2"_s}));
    EXPECT_EQ(state.SubhireFailures[0].Number, 2);
    EXPECT_EQ(LastSubhireNumber(), 0);
}

TEST_F(MonthEndRunsTest, SplitPeriodShiftByBranchAndUser)
{
    // Users 8, 9 and 10 are a cashier, an invoice user and both, so user 10 can make either kind
    // of shift ambiguous.
    sql(u"INSERT INTO Users (UserId, UserName, BranchID, IsCashier, IsInvoiceUser) VALUES (8, 'Cas', 4, True, False)"_s);
    sql(u"INSERT INTO Users (UserId, UserName, BranchID, IsCashier, IsInvoiceUser) VALUES (9, 'Inv', 4, False, True)"_s);
    sql(u"INSERT INTO Users (UserId, UserName, BranchID, IsCashier, IsInvoiceUser) VALUES (10, 'Inv2', 4, True, True)"_s);
    sql(u"INSERT INTO Branch (City, Colour) VALUES ('Here', 4)"_s);
    // An invoice branch is looked at before a cashier branch: with both set, user 9's shift is
    // taken. In a cashier branch a user who is a cashier gets SFT00005, though user 8's shift is
    // open too. A branch of neither kind gives SFT00005 as well.
    const struct {
        bool invoiceBranch, cashierBranch, userCashier;
        std::vector<std::int32_t> openShifts; // users whose shift is open besides user 7
        const char16_t* shift;
        const char16_t* refusal;
    } cases[] = {
        {true, false, false, {}, u"", u"Invoice User Shift not open"},
        {true, true, false, {9}, u"SFT00009", u""},
        {true, false, false, {9, 10}, u"", u"Multiple Invoice User Shifts open"},
        {false, true, true, {8}, u"SFT00005", u""},
        {false, true, false, {8}, u"SFT00008", u""},
        {false, true, false, {}, u"", u"Cashier Shift not open"},
        {false, true, false, {8, 10}, u"", u"Multiple Cashier Shifts open"},
        {false, false, false, {8}, u"SFT00005", u""},
    };
    for (const auto& k : cases) {
        sql(u"DELETE FROM TransactionShift WHERE UserId <> 7"_s);
        for (std::int32_t u : k.openShifts)
            sql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT%1', %2, True)"_s
                    .arg(u, 5, 10, QChar(u'0'))
                    .arg(u));
        sql(u"UPDATE Branch SET IsInvoiceUserBranch = "_s + SqlBoolean(k.invoiceBranch) + u", IsCashierBranch = "_s +
            SqlBoolean(k.cashierBranch));
        CurrentUser()->setIsCashier(k.userCashier);
        // In each case one of the two texts is filled and the other empty: a shift to work in or
        // the reason for refusing.
        const RunShift s = ChooseSplitPeriodShift();
        EXPECT_EQ(s.Shift, QString::fromUtf16(k.shift)) << k.invoiceBranch << k.cashierBranch << k.userCashier;
        EXPECT_EQ(s.Refusal, QString::fromUtf16(k.refusal)) << k.invoiceBranch << k.cashierBranch << k.userCashier;
    }
}

class SplitPeriodRunTest : public MonthEndRunsTest {
protected:
    // A returned contract with a sub-hired trailer line from the supplier.
    std::int32_t returned(const QString& supplier)
    {
        const std::int32_t c = contract(u"A"_s, day(2024, 3, 1), day(2024, 3, 10));
        const std::int32_t b = c * 10;
        line(b, c, u"ZGR01"_s, u"A"_s, day(2024, 3, 1), day(2024, 3, 10));
        line(b + 1, c, u"TRL1"_s, u"A"_s, day(2024, 3, 1), day(2024, 3, 10));
        // The sub-hire takes the contract's number, so one number finds both, and the booking is
        // tied to it through SubhireNum below.
        sql(u"INSERT INTO Subhires ([Number], SupplierCode, GroupNum, DateStart, DateEnd, DurationCharged, "
            u"ChargeRainDay, BuyPerHour, BuyPerDayExcl, BuyTaxCode, Invoiced) VALUES ("_s +
            SqlNumber(c) + u", "_s + SqlString(supplier) + u", "_s + SqlNumber(c) +
            u", #1 March 2024#, #10 March 2024#, 10, True, False, 10, 1, False)"_s);
        sql(u"UPDATE Bookings SET ItemPrice = 200, QtyTotal = 1, SubhireNum = "_s + SqlNumber(c) +
            u" WHERE BookingNumber = "_s + SqlNumber(b + 1));
        for (std::int32_t n : {b, b + 1}) {
            state.SplitPeriodListBookings.Add(booking(n));
            state.SplitPeriodChecked.insert(n);
        }
        return c;
    }
    static int supplierDocuments(const QString& supplier)
    {
        return count(u"TransactionHeader WHERE TransactionType = 7 AND SuppCode = "_s + SqlString(supplier));
    }
};

TEST_F(SplitPeriodRunTest, InvoiceAndSupplierDocumentsPerContractInTheRunsShift)
{
    const std::int32_t a = returned(u"S1"_s);
    const std::int32_t b = returned(u"S2"_s);
    const std::int32_t c = returned(u"S3"_s);
    failUpdatesOf(b);
    // A line of no contract moves nothing.
    line(9000, 0, u"ZGR01"_s, u"A"_s, day(2024, 3, 1), day(2024, 3, 10));
    state.SplitPeriodListBookings.Add(booking(9000));
    state.SplitPeriodChecked.insert(9000);
    // This is not the shift SetUp opened, so finding it on both documents shows that the run uses
    // the one it is given.
    RunSplitPeriodContracts(state, u"SFT00042"_s);
    EXPECT_EQ(rows(u"SELECT ShiftNumber FROM TransactionHeader WHERE GroupNum = "_s + SqlNumber(a)),
              QStringList(u"SFT00042"_s));
    EXPECT_EQ(rows(u"SELECT ShiftNumber, InvoiceNum FROM TransactionHeader WHERE SuppCode = 'S1'"_s),
              QStringList(u"SFT00042:SUP0001"_s));
    // The failed contract keeps neither its invoice nor its supplier document nor their number.
    EXPECT_EQ(invoicesOf(b), 0);
    EXPECT_EQ(supplierDocuments(u"S2"_s), 0);
    EXPECT_EQ(rows(u"SELECT Invoiced, InvoiceNum FROM Subhires WHERE [Number] = "_s + SqlNumber(b)),
              QStringList(u"False:<null>"_s));
    // The number after SUP0001 goes to S3, so the failed contract left no gap in between.
    EXPECT_EQ(rows(u"SELECT InvoiceNum FROM TransactionHeader WHERE SuppCode = 'S3'"_s), QStringList(u"SUP0002"_s));
    EXPECT_EQ(invoicesOf(c), 1);
    ASSERT_EQ(state.BookingFailureCount(), 1);
    EXPECT_EQ(state.BookingFailures[0].Number, b);

    // Retried once the fault is gone: the failed contract only, its supplier billed once.
    CompanyConnection()->executeNative(u"DROP TRIGGER fail"_s);
    // The same list and ticks are passed again. Contracts a and c are refused as already invoiced,
    // while b, which the rollback left as it was, goes through and its supplier document takes the
    // next number, SUP0003.
    RunSplitPeriodContracts(state, u"SFT00042"_s);
    EXPECT_EQ(invoicesOf(b), 1);
    EXPECT_EQ(supplierDocuments(u"S2"_s), 1);
    EXPECT_EQ(supplierDocuments(u"S1"_s), 1);
    EXPECT_EQ(invoicesOf(a), 1);
    EXPECT_EQ(rows(u"SELECT InvoiceNum FROM TransactionHeader WHERE SuppCode = 'S2'"_s), QStringList(u"SUP0003"_s));
    // The count is of the second run alone: added to the first run's entry it would be 3.
    EXPECT_EQ(state.BookingFailureCount(), 2); // a and c: invoiced meanwhile
}

class RecoveryRunTest : public MonthEndRunsTest {
protected:
    std::int32_t recovery(int completed, int total, bool check = true)
    {
        const std::int32_t c = contract(u"L"_s, day(2024, 3, 1), day(2024, 3, 31));
        const std::int32_t b = c * 10;
        line(b, c, u"ZGR01"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31));
        line(b + 1, c, u"TRL1"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31), 1, 100);
        sql(u"UPDATE Bookings SET ItemPrice = 100, ContractID = "_s + SqlNumber(c) + u" WHERE GroupNumber = "_s +
            SqlNumber(c));
        sql(u"UPDATE Groups SET MonthlyContainer = True WHERE [Number] = "_s + SqlNumber(c));
        sql(u"INSERT INTO RecoveryContracts (ContractNumber, MonthsCompleted, TotalMonths) VALUES ("_s + SqlNumber(c) +
            u", "_s + SqlNumber(completed) + u", "_s + SqlNumber(total) + u")"_s);
        // The container line alone is listed and ticked, and it stands for the whole contract.
        state.RecoveryListBookings.Add(booking(b));
        if (check)
            checked.insert(b);
        return c;
    }
    static int months(std::int32_t c)
    {
        return value(u"SELECT MonthsCompleted FROM RecoveryContracts WHERE ContractNumber = "_s + SqlNumber(c))
            .toInt32();
    }
    // The recovery run takes its ticks as an argument, where the monthly and split-period runs
    // read theirs from the state.
    QSet<std::int32_t> checked;
};

TEST_F(RecoveryRunTest, ContinuedWhileMonthsAreLeftElseInvoiced)
{
    // The month being run is counted in: 1 + 1 = 2 of 3 leaves a month, so that contract is
    // continued. 2 + 1 = 3 of 3 is the end and is invoiced, and so is the contract already at 3 of
    // 3, whose count goes on to 4.
    const struct {
        int completed, total;
        bool invoiced;
    } cases[] = {{1, 3, false}, {2, 3, true}, {3, 3, true}, {0, 1, true}};
    std::vector<std::int32_t> numbers;
    for (const auto& k : cases)
        numbers.push_back(recovery(k.completed, k.total));
    const std::int32_t unchecked = recovery(0, 3, false);
    RunRecoveryContracts(state, checked);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(invoicesOf(numbers[i]), cases[i].invoiced ? 1 : 0);
        EXPECT_EQ(months(numbers[i]), cases[i].completed + 1);
    }
    EXPECT_EQ(months(unchecked), 0);
    EXPECT_EQ(invoicesOf(unchecked), 0);
    // The one continuation.
    EXPECT_EQ(contractsAfter(unchecked), 1);
}

TEST_F(RecoveryRunTest, StopsAtAFailingContractLeavingItUntouched)
{
    const std::int32_t a = recovery(2, 3);
    const std::int32_t b = recovery(2, 3);
    const std::int32_t c = recovery(2, 3);
    failUpdatesOf(b);
    // Unlike the monthly run, this one passes the error on. Contract a was finished before it and
    // stays done, b is rolled back and c is not reached.
    EXPECT_THROW(RunRecoveryContracts(state, checked), Error);
    EXPECT_EQ(invoicesOf(a), 1);
    EXPECT_EQ(months(a), 3);
    EXPECT_EQ(invoicesOf(b), 0);
    EXPECT_EQ(months(b), 2);
    EXPECT_EQ(invoicesOf(c), 0);
    EXPECT_EQ(months(c), 2);
}

} // namespace
} // namespace qb

#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"

#include <iostream>

namespace qb {
namespace {

TEST(MonthlyRunWorkstation, RunsTheWholeMonthlyList)
{
    // An ordinary run of the suite has no helper index and skips this test; the two-workstation
    // test below starts it as a helper.
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the two-workstation monthly run test";
    // Opens the same file over a connection of its own, so the two runs meet in the database as
    // two workstations would.
    CompanyConnection() = db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"),
                                               qEnvironmentVariable("QB_TEST_PASSWORD"));
    clock::pin(DateTime::fromDate(QDate(2024, 3, 31), QTime(9, 0)));
    TPInterfaceType() = 0;
    // The fixture is not used in this process, so the shared objects the run relies on are built
    // here by hand.
    Parameters() = std::make_shared<clsParameters>();
    Parameters()->setIncrementSunday(true);
    Parameters()->setIncrementSaturday(true);
    Parameters()->setIncrementHoliday(true);
    POSParameter() = std::make_unique<clsPOSParameter>();
    Captions() = std::make_unique<clsCaptions>();
    for (TaxType& t : TaxTypes())
        t.TaxPercentage = u"0"_s;
    // Tax code 1 is the one on the trailer's rate. It is set after the loop, which would otherwise
    // put it back to 0.
    TaxTypes()[1].TaxPercentage = u"15"_s;
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->LoadFromId(7);
    MonthEndState state;
    state.PeriodDate = state.PeriodEndDate = test::day(2024, 3, 31);
    state.CurrentMonth = 2;
    state.CurrentYearText = u"2024"_s;
    state.ContinueReservations = true;
    // The list as both workstations loaded it before either ran.
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT BookingNumber FROM Bookings ORDER BY BookingNumber"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // The numbers are gathered and the recordset closed before any booking is loaded, so this
    // reader does not stay open on the file during the run.
    std::vector<std::int32_t> numbers;
    for (; !rs->eof(); rs->moveNext())
        numbers.push_back(rs->field(0).value().toInt32());
    rs->close();
    for (const std::int32_t n : numbers) {
        auto line = std::make_shared<clsReservation>();
        line->LoadFromId(n);
        state.MonthlyListBookings.Add(line);
        state.MonthlyChecked.insert(n);
    }
    // Each process waits here until both have arrived. Without it one could finish before the
    // other read its list, which would then hold the contracts as already changed instead of as
    // they were.
    ASSERT_TRUE(test::meetAt(qEnvironmentVariable("QB_TEST_BARRIER"), u"start"_s, 2));
    RunMonthlyContracts(state);
    // The parent test parses this line, so it must begin with "ran " and the count, followed by a
    // space or the line's end.
    std::cout << "ran " << state.BookingFailureCount();
    for (const FailureEntry& e : state.BookingFailures)
        std::cout << " | " << e.Number << " " << e.Reason.toStdString();
    std::cout << std::endl;
    clock::unpin();
}

TEST_F(MonthEndRunsTest, TwoWorkstationsRunningOneListInvoiceAndContinueEachContractOnce)
{
    const std::int32_t contracts[] = {monthly(100), monthly(200), monthly(300)};
    QProcessEnvironment env;
    env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    env.insert(u"QB_TEST_BARRIER"_s, test::scratchFolder());
    test::HelperProcesses stations(2, u"MonthlyRunWorkstation.*"_s, env);
    // Summed over both stations because it is open which of them gets to a contract first: the
    // refusals may split as 0 and 3 or as 1 and 2.
    int failures = 0;
    int ran = 0;
    for (const QStringList& output : stations.finish())
        for (const QString& line : output)
            if (line.startsWith(u"ran "_s)) {
                ++ran;
                // From "ran 2 | 10 ..." mid(4) leaves "2 | 10 ...", and the first part before a
                // space is the count, 2.
                failures += line.mid(4).section(u' ', 0, 0).toInt();
            }
    // A helper that skipped or stopped early prints no such line, and the figures below would then
    // not come from two competing runs.
    ASSERT_EQ(ran, 2);
    for (const std::int32_t c : contracts)
        EXPECT_EQ(invoicesOf(c), 1) << c;
    // The three contracts made above and one continuation of each.
    EXPECT_EQ(count(u"Groups"_s), 6);
    // Whatever the other had done first is listed, not done again.
    EXPECT_EQ(failures, 3);
}

} // namespace
} // namespace qb

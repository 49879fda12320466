/*
 * Checks how bank statement lines are matched to bookings and booked as payments.
 * StatementCandidateSource offers bookings for a line's description, the allocation functions let
 * the user choose bookings and share out the amount, and ProcessStatementPayments writes the
 * receipts. The tests build lines with line(), run the payments and read the tables back. The last
 * ones break off the run, by a failing insert or by ending a helper process in the middle of a
 * write, and check that each candidate is booked completely or not at all.
 */
#include "ReceiptRecordsFixture.h"

#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "bookings/collReservations.h"
#include "platform/db/SqliteDriver.h"
#include "pos/StatementAllocation.h"
#include "support/HelperProcesses.h"

#include <sqlcipher/sqlite3.h>

#include <cstdlib>

namespace qb::test {
namespace {

// BusinessType and the ledger switches are global, so TearDown puts them back before the base
// fixture is taken down; otherwise a test that changes them would affect those that follow.
class StatementAllocationTest : public ReceiptRecordsFixture {
protected:
    void SetUp() override
    {
        ReceiptRecordsFixture::SetUp();
        BusinessType() = business::PropertyManagement;
        // FLAT9 has an empty description and FLAT0 none, to show that a blank does not match each
        // statement text.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, TaxCode) VALUES ('FLAT7', 'Sea View', 'Serial', 0), "
                          "('FLAT8', 'Garden Cottage', 'Serial', 0), ('FLAT9', '', 'Serial', 0), ('FLAT0', NULL, 'Serial', 0)"_s);
    }
    void TearDown() override
    {
        BusinessType() = m_business;
        UsePastelInterface() = false;
        TPInterfaceType() = 0;
        ReceiptRecordsFixture::TearDown();
    }

    // An invoiced letting of the item.
    static void letting(int number, const char* item, const char* client, const char* price, const char* status = "A",
                        const char* invoice = "INV1")
    {
        insertContractBooking(number, item, client, price, 0, status);
        ExecuteCompanySql(u"UPDATE Bookings SET InvoiceNum = ? WHERE BookingNumber = ?"_s,
                          {Variant(QString::fromUtf8(invoice)), Variant(number)});
    }

    // Returns the booking numbers in the order the source gives them, so comparisons check the
    // order too.
    static QList<std::int32_t> offered(StatementCandidateSource& source, const QString& description)
    {
        QList<std::int32_t> numbers;
        for (const BankStatementCandidate& c : source.CandidatesFor(description))
            numbers << c.BookingNumber;
        return numbers;
    }

    // A statement line of the amount offering the bookings, each allocated as given and chosen.
    static BankStatementLine line(const char* amount, std::initializer_list<std::pair<int, const char*>> allocations)
    {
        // The line is added without a candidate source, so it offers just the bookings named here.
        // These must already be in the database, because AddManualCandidate refuses an unknown
        // number. A booking may be named twice and then gives two candidates.
        StatementLines lines;
        AddStatementLine(lines, 1, DateTime::fromDate(QDate(2026, 3, 10)), u"PAYMENT"_s, money(amount), nullptr);
        for (const auto& [booking, allocated] : allocations) {
            EXPECT_TRUE(AddManualCandidate(lines, 0, booking));
            lines[0].Candidates.last().AllocatedAmount = money(allocated);
            lines[0].Candidates.last().Selected = true;
        }
        lines[0].Selected = true;
        return lines[0];
    }

    // One string per document, fields separated by "|": type, booking, price, cash, shift. Type 1
    // is a receipt for a booking and type 8 money put to the customer's unallocated funds.
    static QStringList documents()
    {
        return rows(u"SELECT TransactionType, BookingNum, Price1, CashAmount, ShiftNumber FROM TransactionHeader ORDER BY ID"_s);
    }

    // Three lines: ACME's letting with its charges paid in part, BETA's above what it owes (the
    // rest to BETA's funds), GAMMA's in full.
    static void seedThreeCandidates()
    {
        // Booking 1 owes 180: 100 for itself and 50 and 30 in charges. The 150 of its line covers
        // the price and charge A, which leaves 30 open.
        booking(1, "100", "29 February 2024", {{"A", "50"}, {"B", "30"}}, "A");
        ExecuteCompanySql(u"UPDATE Bookings SET ItemCode = 'FLAT7', InvoiceNum = 'INV1' WHERE BookingNumber = 1"_s);
        letting(2, "FLAT8", "BETA", "100");
        letting(3, "FLAT9", "GAMMA", "100");
    }
    // Needs the bookings from seedThreeCandidates to be stored first.
    static StatementLines threeCandidateLines()
    {
        return {line("150", {{1, "150"}}), line("150", {{2, "150"}}), line("100", {{3, "100"}})};
    }

    // Read while the fixture is constructed, before SetUp changes the global, so it holds the
    // value to restore.
    std::int32_t m_business = BusinessType();
};

TEST_F(StatementAllocationTest, BookingsAreOfferedByItemCodeDescriptionInCapitalsOrCustomer)
{
    letting(1, "FLAT7", "ACME", "500");
    received(1, "200");
    letting(2, "FLAT8", "BETA", "300", "Q");
    letting(3, "FLAT7", "GAMMA", "300", "B");          // paid
    letting(4, "FLAT7", "DELTA", "300", "A", "");      // not invoiced
    letting(5, "FLAT9", "", "300");                     // nothing to match by
    letting(6, "FLAT0", "", "300");

    // Matching is case-sensitive against the item description in capitals, so "GARDEN COTTAGE"
    // finds FLAT8 and the same words in small letters do not. A line naming two customers offers
    // both bookings, by number and not in the order of the text.
    StatementCandidateSource property(business::PropertyManagement);
    EXPECT_EQ(offered(property, u"DEP FLAT7 MARCH"_s), (QList<std::int32_t>{1}));
    EXPECT_EQ(offered(property, u"GARDEN COTTAGE"_s), (QList<std::int32_t>{2}));
    EXPECT_EQ(offered(property, u"garden cottage"_s), QList<std::int32_t>());
    EXPECT_EQ(offered(property, u"BETA ACME"_s), (QList<std::int32_t>{1, 2}));
    EXPECT_EQ(offered(property, u"SALARY"_s), QList<std::int32_t>());
    const QList<BankStatementCandidate> first = property.CandidatesFor(u"ACME"_s);
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0].InvoiceTotal, money("500"));
    // 500 invoiced less the 200 already received.
    EXPECT_EQ(first[0].AmountDue, money("300"));
    EXPECT_EQ(first[0].ItemCode, u"FLAT7"_s);

    // The business type decides which statuses are offered: under contract management booking 2,
    // with status Q, drops out, and equipment hire offers nothing.
    StatementCandidateSource contracts(business::ContractManagement);
    EXPECT_EQ(offered(contracts, u"BETA ACME"_s), (QList<std::int32_t>{1}));
    StatementCandidateSource hire(business::EquipmentHire);
    EXPECT_EQ(offered(hire, u"BETA ACME"_s), QList<std::int32_t>());

    StatementLines lines;
    AddStatementLine(lines, 2, DateTime::fromDate(QDate(2026, 3, 1)), u"ACME"_s, money("300.005"), &property);
    ASSERT_EQ(lines.size(), 2);
    // Amounts are rounded to the cent when a line is added, here 300.005 to 300.01. The booking is
    // offered but not ticked for the user.
    EXPECT_EQ(lines[1].Amount, money("300.01"));
    EXPECT_EQ(lines[1].CandidateCount, 1);
    EXPECT_FALSE(lines[1].Selected);
}

TEST_F(StatementAllocationTest, BookingsLoadedBeforeTheLinesAreOfferedAsThoseLoadedLineByLine)
{
    seedThreeCandidates();
    received(1, "40");
    StatementCandidateSource byLine(business::PropertyManagement);
    StatementCandidateSource preloaded(business::PropertyManagement);
    // Gone after the candidates were listed: offered by neither.
    ExecuteCompanySql(u"DELETE FROM Bookings WHERE BookingNumber = 3"_s);
    const QStringList descriptions{u"FLAT7 FLAT8"_s, u"GAMMA"_s, u"SALARY"_s, u"BETA"_s};
    // Preload gets the descriptions of all lines at once, and the results must not differ from
    // asking line by line, including for texts that match nothing.
    preloaded.Preload(descriptions);
    for (const QString& description : descriptions) {
        const QList<BankStatementCandidate> expected = byLine.CandidatesFor(description);
        const QList<BankStatementCandidate> got = preloaded.CandidatesFor(description);
        ASSERT_EQ(got.size(), expected.size()) << description.toStdString();
        for (qsizetype i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].BookingNumber, expected[i].BookingNumber);
            EXPECT_EQ(got[i].InvoiceTotal, expected[i].InvoiceTotal);
            EXPECT_EQ(got[i].AmountDue, expected[i].AmountDue);
        }
    }
    EXPECT_EQ(offered(preloaded, u"FLAT7 FLAT8"_s), (QList<std::int32_t>{1, 2}));
    // "FLAT7" was not preloaded under this text, but its booking was, through "FLAT7 FLAT8". 180
    // less the 40 received leaves 140. value(0) gives an empty candidate when none is found, so
    // the check fails instead of crashing.
    EXPECT_EQ(preloaded.CandidatesFor(u"FLAT7"_s).value(0).AmountDue, money("140"));
    EXPECT_TRUE(offered(preloaded, u"GAMMA"_s).isEmpty());
}

TEST_F(StatementAllocationTest, TheDueOfTheLineStandsOutToTheCent)
{
    BankStatementCandidate c;
    c.AmountDue = money("1234.56");
    BankStatementLine l;
    l.Amount = money("1234.56");
    EXPECT_TRUE(CandidateStandsOut(c, l));
    // One cent of difference is enough to lose the highlight.
    l.Amount = money("1234.55");
    EXPECT_FALSE(CandidateStandsOut(c, l));
}

TEST_F(StatementAllocationTest, TheAllocationNeverExceedsTheLine)
{
    letting(1, "FLAT7", "ACME", "500");
    StatementLines lines{line("100", {{1, "30"}, {1, "0"}})};
    lines[0].Candidates[1].Selected = false;

    // The same booking added twice counts as another row.
    AllocationPanel panel = OpenAllocation(lines[0], 1);
    // The panel for one candidate counts what the others on the line already hold: 100 received
    // and 30 taken leave 70. Typing 71 makes the available amount -1, and a refused allocation
    // leaves the stored one as it was.
    EXPECT_EQ(panel.PaymentReceived, money("100"));
    EXPECT_EQ(panel.PaymentAlreadyAllocated, money("30"));
    TypeAllocation(panel, u"71"_s);
    EXPECT_EQ(panel.AmountAvailable(), money("-1"));
    EXPECT_FALSE(AcceptAllocation(lines, 0, 1, panel));
    EXPECT_EQ(lines[0].Candidates[1].AllocatedAmount, Currency());

    TypeAllocation(panel, u"70"_s);
    EXPECT_TRUE(AcceptAllocation(lines, 0, 1, panel));
    EXPECT_TRUE(lines[0].Candidates[1].Selected);
    // Opened for the first candidate, the panel counts the 70 of the second but not the
    // candidate's own 30, which is about to be replaced.
    EXPECT_EQ(OpenAllocation(lines[0], 0).PaymentAlreadyAllocated, money("70"));

    EXPECT_EQ(AllocationText(u"12x"_s), u"0.00"_s);
    TypeAllocation(panel, u"12x"_s);
    EXPECT_EQ(panel.AmountToAllocate, Currency());
    // A negative amount is accepted and stored, but it unticks the candidate. The line stays
    // ticked for as long as one of its candidates is.
    TypeAllocation(panel, u"-5"_s);
    EXPECT_TRUE(AcceptAllocation(lines, 0, 1, panel));
    EXPECT_EQ(lines[0].Candidates[1].AllocatedAmount, money("-5"));
    EXPECT_FALSE(lines[0].Candidates[1].Selected);
    EXPECT_TRUE(lines[0].Selected);   // the first is still ticked

    EXPECT_TRUE(TickCandidates(lines, 0, {false, false}).isEmpty());
    EXPECT_FALSE(lines[0].Selected);
    // There is no booking 99, so no candidate is added and the count stays at 2.
    EXPECT_FALSE(AddManualCandidate(lines, 0, 99));
    EXPECT_EQ(lines[0].CandidateCount, 2);
}

TEST_F(StatementAllocationTest, ABookingChosenOnAnotherLineWarnsButStaysChosen)
{
    letting(1, "FLAT7", "ACME", "500");
    letting(2, "FLAT8", "BETA", "500");
    StatementLines lines{line("100", {{1, "100"}}), line("100", {{2, "0"}, {1, "0"}})};
    EXPECT_EQ(TickCandidates(lines, 1, {true, true}), QList<int>{1});
    EXPECT_TRUE(lines[1].Candidates[1].Selected);
    EXPECT_TRUE(lines[1].Selected);
    lines[0].Selected = false;   // a line unticked is not counted
    EXPECT_TRUE(TickCandidates(lines, 1, {true, true}).isEmpty());
}

TEST_F(StatementAllocationTest, TheManualPanelListsTheUnpaidBookingsOfTheBusinessType)
{
    letting(1, "FLAT7", "O'BRIEN", "100");
    letting(2, "FLAT8", "O'BRIEN", "100", "Q");
    letting(3, "FLAT9", "O'BRIEN", "100", "A", "");
    letting(4, "FLAT7", "O'BRIEN", "100", "D");
    letting(5, "FLAT7", "ACME", "100");
    ExecuteCompanySql(u"UPDATE Bookings SET ContractID = 40, Changeover = False WHERE BookingNumber < 5"_s);
    struct Case {
        std::int32_t business;
        bool byContract;
        std::int32_t number;
        QList<std::int32_t> listed;
    };
    // Each case names the business type, whether the number is a contract or a booking, the
    // number, and the bookings expected. For property management booking 3 is left out as not
    // invoiced and booking 4 for its status D. In the last case no number is given, so the
    // customer alone selects, and both of those are listed. The quote in O'BRIEN has to survive in
    // the filter text.
    const Case cases[] = {
        {business::PropertyManagement, true, 40, {1, 2}},
        {business::PropertyManagement, false, 2, {2}},
        {business::ContractManagement, true, 40, {2}},
        {business::SelfStorage, true, 0, {1, 4, 3}},   // by item code
    };
    for (const Case& c : cases) {
        collReservations found;
        found.Find(ManualBookingsFilter(c.business, c.byContract, c.number, u"O'BRIEN"_s), u"ItemCode, BookingNumber"_s);
        QList<std::int32_t> listed;
        for (const auto& b : found)
            listed << b->BookingNumber();
        EXPECT_EQ(listed, c.listed) << c.business;
    }
    // An empty filter is the answer for a business type that has no such panel.
    EXPECT_TRUE(ManualBookingsFilter(business::EquipmentHire, true, 40, u"ACME"_s).isEmpty());
}

TEST_F(StatementAllocationTest, AReceiptIsCappedAtWhatTheBookingOwesAndTheRestIsTheCustomersFunds)
{
    letting(1, "FLAT7", "ACME", "100");
    ExecuteCompanySql(u"UPDATE Bookings SET ContractID = 40 WHERE BookingNumber = 1"_s);
    StatementLines lines{line("150", {{1, "150"}}), line("100", {{1, "100"}})};
    // The first line pays the 100 owed and puts 50 to ACME's funds. By the second line the booking
    // owes nothing, so its whole 100 goes to the funds. What is due must therefore be worked out
    // afresh for each candidate and not once before the run.
    const StatementRunResult r = ProcessStatementPayments(lines);
    EXPECT_TRUE(r.Failures.isEmpty());
    EXPECT_EQ(r.Booked, 2);
    EXPECT_EQ(r.FinishedLines, (QList<int>{0, 1}));
    // The receipt has booking number 0 because the booking belongs to a contract; the next check
    // finds contract 40 on it, dated with the statement line. BookingReceiptMatch is then what
    // links the money to booking 1.
    EXPECT_EQ(documents(), (QStringList{u"1|0|100|100|SFT00003"_s, u"8|0|50|50|SFT00003"_s, u"8|0|100|100|SFT00003"_s}));
    EXPECT_EQ(rows(u"SELECT ContractNum, PaymentDate FROM TransactionHeader WHERE TransactionType = 1"_s),
              QStringList{u"40|10/03/2026"_s});
    EXPECT_EQ(rows(u"SELECT ResNum, Amount FROM BookingReceiptMatch"_s), QStringList{u"1|100"_s});
    EXPECT_EQ(rows(u"SELECT u.[Number], u.Amount FROM CustomerUnallocatedFunds u INNER JOIN TransactionHeader t ON "
                   "u.TransactionId = t.ID WHERE t.TransactionType = 8 ORDER BY t.ID"_s),
              (QStringList{u"ACME|50"_s, u"ACME|100"_s}));
    EXPECT_EQ(status(1), u"B"_s);
    EXPECT_TRUE(lines[0].Candidates[0].Booked);

    // A second run books nothing again.
    EXPECT_EQ(ProcessStatementPayments(lines).Booked, 0);
    EXPECT_EQ(documents().size(), 3);
}

TEST_F(StatementAllocationTest, TheReceiptSetsThePaidStatusAndPaysTheChargesInOrder)
{
    struct Case {
        std::int32_t business;
        const char* allocated;
        const char* status;
        QStringList charges;
    };
    // The booking owes 100 plus 50 and 30 in charges. The price is paid first, then the charges in
    // order: 120 leaves 20 for A and nothing for B. At 179.99 one cent is open, so the booking
    // does not become B; it turns Q under property management and keeps its A under contract
    // management.
    const Case cases[] = {
        {business::PropertyManagement, "180", "B", {u"A|50"_s, u"B|30"_s}},
        {business::PropertyManagement, "179.99", "Q", {u"A|50"_s, u"B|29.99"_s}},
        {business::ContractManagement, "179.99", "A", {u"A|50"_s, u"B|29.99"_s}},
        {business::PropertyManagement, "120", "Q", {u"A|20"_s}},
        {business::PropertyManagement, "0", "A", {}},   // ticked without an allocation: nothing
    };
    // Each case starts from empty tables, since booking 1 is created anew every time and its
    // earlier receipts would count as paid.
    for (const Case& c : cases) {
        for (const char* table : {"Bookings", "ReservationAdditionalCosts", "AdditionalCostsPaymentReceived",
                                  "TransactionHeader", "BookingReceiptMatch"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromUtf8(table));
        BusinessType() = c.business;
        booking(1, "100", "29 February 2024", {{"A", "50"}, {"B", "30"}}, "A");
        StatementLines lines{line("500", {{1, c.allocated}})};
        ProcessStatementPayments(lines);
        EXPECT_EQ(status(1), QString::fromUtf8(c.status)) << c.allocated;
        EXPECT_EQ(rows(u"SELECT Rate, Amount FROM AdditionalCostsPaymentReceived ORDER BY Rate"_s), c.charges) << c.allocated;
        // The line is for 500, but the part not allocated to a booking makes no document of its
        // own, so there is one receipt at most.
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), c.charges.isEmpty() ? 0 : 1) << c.allocated;
    }
}

TEST_F(StatementAllocationTest, ALineOutOfTheFinancialYearWarnsPerCandidateAndBooksNothing)
{
    letting(1, "FLAT7", "ACME", "100");
    letting(2, "FLAT8", "BETA", "100");
    UsePastelInterface() = true;
    TPInterfaceType() = 1;   // no ledger year: every date is out of period
    StatementLines lines{line("200", {{1, "100"}, {2, "100"}})};
    QStringList warnings;
    const StatementRunResult r = ProcessStatementPayments(lines, [&](const DateTime& d) { warnings << OutOfPeriodText(d); });
    // The warning comes once for each candidate, so the one line with two bookings gives it twice.
    // Nothing is booked, the line does not count as finished, and the closing text still reports
    // the run as completed.
    EXPECT_EQ(warnings, QStringList(2, u"The Payment Date is out of period (10/03/2026)"_s));
    EXPECT_EQ(r.Booked, 0);
    EXPECT_TRUE(r.FinishedLines.isEmpty());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    EXPECT_EQ(StatementRunText(r), u"Bank Statement Processing Completed."_s);
}

TEST_F(StatementAllocationTest, AFailingCandidateIsRolledBackWholeAndTheRunGoesOn)
{
    letting(1, "FLAT7", "ACME", "100");
    letting(2, "FLAT8", "BETA", "100");
    letting(3, "FLAT9", "GAMMA", "100");
    // Makes the insert of BETA's surplus fail. By then the 100 for booking 2 is due to be
    // receipted as well, so the checks below show that the receipt does not stay behind alone.
    CompanyConnection()->executeNative(
        u"CREATE TRIGGER refuse BEFORE INSERT ON CustomerUnallocatedFunds WHEN NEW.Number = 'BETA' "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s);
    StatementLines lines{line("100", {{1, "100"}}), line("150", {{2, "150"}}), line("100", {{3, "100"}})};
    const StatementRunResult r = ProcessStatementPayments(lines);
    EXPECT_EQ(r.Booked, 2);
    ASSERT_EQ(r.Failures.size(), 1);
    EXPECT_EQ(r.Failures[0].BookingNumber, 2);
    EXPECT_EQ(r.FinishedLines, (QList<int>{0, 2}));
    EXPECT_TRUE(lines[1].Candidates[0].Selected);
    EXPECT_EQ(rows(u"SELECT BookingNum, Price1 FROM TransactionHeader ORDER BY ID"_s), (QStringList{u"1|100"_s, u"3|100"_s}));
    EXPECT_EQ(rows(u"SELECT ResNum FROM BookingReceiptMatch ORDER BY ResNum"_s), (QStringList{u"1"_s, u"3"_s}));
    EXPECT_EQ(status(2), u"A"_s);
    EXPECT_TRUE(StatementRunText(r).contains(u"\n2 - "_s));

    // A booking paid in part is offered again for what it still owes.
    CompanyConnection()->executeNative(u"DROP TRIGGER refuse"_s);
    // The earlier failure left no trace on booking 2, so 40 of the full 100 leaves 60 due.
    StatementLines again{line("100", {{2, "40"}})};
    ProcessStatementPayments(again);
    StatementCandidateSource source(business::PropertyManagement);
    const QList<BankStatementCandidate> offeredAgain = source.CandidatesFor(u"BETA"_s);
    ASSERT_EQ(offeredAgain.size(), 1);
    EXPECT_EQ(offeredAgain[0].AmountDue, money("60"));
}

// _Exit ends the process at once, without destructors or exit handlers, so the open transaction is
// neither committed nor rolled back by the program. The next connection to the database has to
// recover it.
void endProcess(sqlite3_context*, int, sqlite3_value**) { std::_Exit(0); }

// A name of its own lets the calling test start this one test in the helper process with the
// filter "KilledStatementRun.*".
class KilledStatementRun : public StatementAllocationTest {};

// In a process of its own, on the calling test's database: "Process Payments" over the three
// lines ends the process at the write the environment names (table, INSERT or UPDATE, and which
// such write of the run).
TEST_F(KilledStatementRun, EndsAtTheNamedWrite)
{
    // In an ordinary run there is no helper index and no environment to read, so the test is
    // skipped.
    if (helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the interrupted statement run's test";
    // Replaces the database the fixture has just made by the calling test's file; the user is
    // loaded only after that.
    CompanyConnection() = db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"),
                                               qEnvironmentVariable("QB_TEST_PASSWORD"));
    CurrentUser()->LoadFromId(7);
    sqlite3* handle = dynamic_cast<db::SqliteDriver&>(CompanyConnection()->driver()).handle();
    // SQLite functions belong to a connection, so this must be registered on the same handle that
    // runs the payments.
    sqlite3_create_function(handle, "end_process", 0, SQLITE_UTF8, nullptr, endProcess, nullptr, nullptr);
    // The temporary table and trigger live in this connection alone and leave the calling test's
    // database unchanged. Each named write adds a row to the counter, and end_process() is called
    // when the count reaches QB_END_AT, so that 4 ends the run at the fourth such write.
    CompanyConnection()->executeNative(u"CREATE TEMP TABLE writes (n INTEGER)"_s);
    CompanyConnection()->executeNative(u"CREATE TEMP TRIGGER end_at AFTER "_s + qEnvironmentVariable("QB_END_EVENT") +
                                       u" ON main."_s + qEnvironmentVariable("QB_END_TABLE") +
                                       u" BEGIN INSERT INTO writes VALUES (1); SELECT end_process() WHERE "
                                       u"(SELECT COUNT(*) FROM writes) = "_s +
                                       qEnvironmentVariable("QB_END_AT") + u"; END"_s);
    StatementLines lines = threeCandidateLines();
    ProcessStatementPayments(lines);
    // Reached when the named write did not happen often enough to end the process.
    ADD_FAILURE() << "the run went on";
}

TEST_F(StatementAllocationTest, ARunEndedAtAnyWriteLeavesEachCandidateWholeOrAbsent)
{
    struct Case {
        const char* table;
        const char* event;
        int at;
        int booked;   // candidates booked before the end, in line order
    };
    // Each case ends the run inside one candidate, and booked counts those completed before it.
    // The fourth insert into TransactionHeader is GAMMA's receipt because ACME makes one document
    // and BETA two, a receipt and the 50 for its funds.
    const Case cases[] = {
        {"TransactionHeader", "INSERT", 1, 0},      // the first receipt
        {"BookingReceiptMatch", "INSERT", 1, 0},
        {"AdditionalCostsPaymentReceived", "INSERT", 1, 0},
        {"Bookings", "UPDATE", 1, 0},
        {"CustomerUnallocatedFunds", "INSERT", 1, 1},   // BETA's rest
        {"TransactionHeader", "INSERT", 4, 2},      // GAMMA's receipt
    };
    // Receipts, matches, charge payments and status of a candidate's booking, whole and absent.
    const QStringList whole{u"1|1|1|Q"_s, u"1|1|0|B"_s, u"1|1|0|B"_s};
    // Status A and no rows: the state the booking was stored in. The whole state of booking 1 has
    // one charge payment and status Q, because 150 of its 180 pays the price and charge A.
    const QString absent = u"0|0|0|A"_s;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.event + " " + std::to_string(c.at));
        for (const char* table : {"Bookings", "ReservationAdditionalCosts", "AdditionalCostsPaymentReceived",
                                  "TransactionHeader", "BookingReceiptMatch", "CustomerUnallocatedFunds"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromUtf8(table));
        seedThreeCandidates();
        QProcessEnvironment env;
        env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
        env.insert(u"QB_TEST_PASSWORD"_s, companyDatabasePassword());
        env.insert(u"QB_END_TABLE"_s, QString::fromUtf8(c.table));
        env.insert(u"QB_END_EVENT"_s, QString::fromUtf8(c.event));
        env.insert(u"QB_END_AT"_s, QString::number(c.at));
        // The helper opens the file named in env, so the bookings must be stored before it starts,
        // and finish() has to return before the tables are read.
        HelperProcesses killed(1, u"KilledStatementRun.*"_s, env);
        killed.finish();

        // A process ended in the middle of a write must not leave a damaged file, which is checked
        // before the contents are judged.
        const db::RecordsetPtr check = CompanyConnection()->openNativeRecordset(u"PRAGMA integrity_check"_s);
        EXPECT_EQ(check->field(0).value().toString(), u"ok"_s);
        check->close();
        for (int b = 1; b <= 3; ++b) {
            const QString n = QString::number(b);
            const QString written =
                text(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 1 AND BookingNum = "_s + n) + u'|' +
                text(u"SELECT COUNT(*) FROM BookingReceiptMatch WHERE ResNum = "_s + n) + u'|' +
                text(u"SELECT COUNT(*) FROM AdditionalCostsPaymentReceived WHERE ResNum = "_s + n) + u'|' + status(b);
            // Candidates are booked in line order, so those up to booked must be complete and the
            // rest, including the interrupted one, untouched.
            EXPECT_EQ(written, b <= c.booked ? whole[b - 1] : absent) << b;
        }
        // BETA's surplus makes one funds row and one document of type 8. They belong to the same
        // candidate as its receipt, so they exist exactly when candidate 2 was completed.
        const int betaFunds = c.booked >= 2 ? 1 : 0;
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM CustomerUnallocatedFunds WHERE [Number] = 'BETA'"_s), betaFunds);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 8"_s), betaFunds);

        // Imported again, a booking paid before the end is offered only for what it still owes.
        StatementCandidateSource source(business::PropertyManagement);
        const QList<BankStatementCandidate> acme = source.CandidatesFor(u"ACME"_s);
        ASSERT_EQ(acme.size(), 1);
        // 180 less the 150 booked leaves 30; with nothing booked the full 180 is still due. BETA,
        // once paid in full, is not offered again.
        EXPECT_EQ(acme[0].AmountDue, money(c.booked >= 1 ? "30" : "180"));
        EXPECT_EQ(source.CandidatesFor(u"BETA"_s).size(), c.booked >= 2 ? 0 : 1);
    }
}

} // namespace
} // namespace qb::test

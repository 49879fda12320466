// The departure statement of one big contract: 500 lines over 50 items, 2,000 money documents of
// the contract (payments, negative receipts, deposits, refunds and invoices, a quarter of them for
// a line) of which 200 are voided, 300 in-house sales and 30 credit notes over 12 shifts of 12
// users, and 100 off-hire days; beside it 40 other contracts with 500 documents each. Date
// pinned at 2 April 2024.
//
// BM_StatementOverBareReads: the statement as the chart's entry builds it (a fresh contract
// object loaded by its number, then GenerateReport; the layout pass not included), against the
// least of its rows by statements prepared once straight on SQLite, each table once: the
// contract, its lines with their items, its cost lines, its customer, its money documents with
// their voids, the shifts and users of the in-house sales, the off-hire days and the recovery rows.
// Checked once, untimed: the same lines (by booking number) and as many in-house sales.
//
// At two sizes: the second with four times the contract's lines, its documents and in-house sales
// and the other contracts' documents. Each side runs in turn in the same iteration; run_ms,
// bare_ms and ratio are the medians; growth and bare_growth the growth per doubling.

#include "contracts/clsGroupReservation.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "dbpatch/schema/CompanyDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/system/Regional.h"
#include "statements/crDepartGroupStatement.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

constexpr int Contract = 1;
constexpr int BaseLines = 500;
constexpr int BaseDocuments = 2000;
constexpr int BaseSales = 300;

struct Company {
    QTemporaryDir dir;
    QString path;
};

QString itemCode(int i) { return u"ITM%1"_s.arg(i % 50, 5, 10, QLatin1Char('0')); }

const Company& company(int scale)
{
    static std::map<int, std::unique_ptr<Company>> made;
    std::unique_ptr<Company>& c = made[scale];
    if (c)
        return *c;
    const int Lines = scale * BaseLines;
    const int Documents = scale * BaseDocuments;
    const int Sales = scale * BaseSales;
    c = std::make_unique<Company>();
    c->path = QDir(c->dir.path()).filePath(u"Quellbay.mdb"_s);
    schema::createCompanyDatabase(c->path, Password);
    auto db = db::openFileDatabase(c->path, Password);
    db::TransactionGuard guard(*db);
    for (const char* table : {"Item", "CustomerMaster", "Groups", "Bookings", "TransactionHeader", "Users"})
        db->execute(u"DELETE FROM "_s + QString::fromLatin1(table));
    for (int i = 0; i < 50; ++i)
        db->execute(u"INSERT INTO Item (Code, Description, Type, Registration, TaxCode) VALUES (?, ?, 'Serial', ?, 1)"_s,
                    {itemCode(i), u"Trailer %1"_s.arg(i), u"CA %1"_s.arg(1000 + i)});
    db->execute(u"INSERT INTO CustomerMaster ([Number], Description, Address1) VALUES ('C1', 'Kaya Builders', '4 Loop Road')"_s);
    db->execute(u"INSERT INTO CustomerMaster ([Number], Description) VALUES ('C2', 'Other')"_s);
    const DateTime start = DateTime::fromDate(QDate(2024, 3, 1));
    const DateTime end = DateTime::fromDate(QDate(2024, 3, 31));
    for (int g = Contract; g <= Contract + 40; ++g)
        db->execute(u"INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, ClientCode, BranchID) "
                    u"VALUES (?, 'Site', 'A', ?, ?, 'C1', 0)"_s,
                    {g, start, end});
    for (int n = 1; n <= Lines; ++n)
        db->execute(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, ClientDescription, "
                    u"ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, CreationTimestamp, WebCreationTimeStamp, "
                    u"Invoiced, GroupNumber, QtyTotal, TaxCode, DurationCharged, ContractID) "
                    u"VALUES (?, ?, ?, 'A', ?, 'Kaya Builders', ?, #08:00:00#, ?, #17:00:00#, ?, ?, False, ?, 1, 1, 30, ?)"_s,
                    {n, n == 1 ? u"ZGR1"_s : itemCode(n), Variant(Currency::fromInt(100 + n % 70)),
                     n % 25 == 0 ? u"C2"_s : u"C1"_s, start, end, start, start, Contract, n % 5});
    for (int n = 0; n < 100; ++n)
        db->execute(u"INSERT INTO RainDayHistory (RDDate, BookingNumber, GroupNumber, QTY, Notes, OHDStatus) VALUES "
                    u"(?, ?, ?, 1, 'Wet', 1)"_s,
                    {DateTime::fromDate(QDate(2024, 3, 1 + n % 28)), 2 + n * 4, Contract});
    db->execute(u"INSERT INTO RecoveryContracts (ContractNumber, MonthsCompleted, TotalMonths) VALUES (1, 2, 12)"_s);
    // Twelve users of the restaurant, the bar, the shop and none, each with a shift.
    for (int u = 1; u <= 12; ++u) {
        const std::int32_t bits = std::int32_t{1} << (u % 4 == 0 ? 10 : u % 4 == 1 ? 11 : u % 4 == 2 ? 13 : 3);
        db->execute(u"INSERT INTO Users (UserId, UserName, Permission) VALUES (?, ?, ?)"_s,
                    {u, u"user%1"_s.arg(u), clsUser::ToBin(bits)});
        db->execute(u"INSERT INTO TransactionShift (ShiftNumber, UserId) VALUES (?, ?)"_s,
                    {u"SFT%1"_s.arg(u, 5, 10, QLatin1Char('0')), u});
    }
    const int types[] = {1, 10, 3, 6, 14, 18, 1, 3};
    const auto money = [&](int group, int k, int type, int paymentType, int booking, const QString& shift) {
        db->execute(u"INSERT INTO TransactionHeader (DocumentNum, TransactionType, PaymentType, Price1, Price2, TaxAmount, "
                    u"BookingNum, GroupNum, ShiftNumber, PaymentDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                    {u"REC%1"_s.arg(k, 6, 10, QLatin1Char('0')), type, paymentType, Variant(Currency::fromInt(10 + k % 90)),
                     Variant(Currency::fromInt(type == 6 ? k % 3 : 0)), Variant(Currency::fromInt(1)), booking, group, shift,
                     DateTime::fromDate(QDate(2024, 3, 1 + k % 28))});
    };
    int k = 0;
    for (int i = 0; i < Documents; ++i, ++k)
        money(Contract, k, types[i % 8], 1, i % 4 == 0 ? 1 + i % Lines : 0, u"SFT00001"_s);
    for (int i = 0; i < Sales; ++i, ++k)
        money(Contract, k, 0, 3, i % 3 == 0 ? 1 + i % Lines : 0, u"SFT%1"_s.arg(1 + i % 12, 5, 10, QLatin1Char('0')));
    for (int i = 0; i < 30; ++i, ++k)
        money(Contract, k, 15, 5, 0, u"SFT%1"_s.arg(1 + i % 12, 5, 10, QLatin1Char('0')));
    for (int g = Contract + 1; g <= Contract + 40; ++g)
        for (int i = 0; i < scale * 500; ++i, ++k)
            money(g, k, types[i % 8], i % 5 == 0 ? 3 : 1, 0, u"SFT00002"_s);
    // Every tenth of the contract's documents voided.
    db->execute(u"INSERT INTO TransactionDeletedPayments (TransId, Amount) SELECT Id, Price1 FROM TransactionHeader "
                u"WHERE GroupNum = 1 AND PaymentType = 1 AND Id % 10 = 0"_s);
    guard.commit();
    db->close();
    return *c;
}

void setUp(int scale)
{
    clock::pin(DateTime::fromDate(QDate(2024, 4, 2), QTime(9, 0)));
    CompanyConnection() = db::openFileDatabase(company(scale).path, Password);
    Parameters() = std::make_shared<clsParameters>();
    Parameters()->setShowRainDays(true);
    BuildPermissionTable();
    TaxTypes()[1].TaxPercentage = u"15"_s;
}

// The least of the statement's rows: each table once, only the columns the statement prints, by
// prepared statements: the contract, its lines in order with their items joined, its cost lines,
// its customer, its documents once with their voids joined (the run walks them four times: the
// payments, their voids, the in-house sales and the lines' customers), the shifts and users of
// the in-house sales looked up by key, the off-hire days and the recovery rows. The lines'
// customers and recovery contracts come from the lines' own pass.
class StatementLeast {
public:
    explicit StatementLeast(sqlite3* db)
    {
        const QStringList sql = {
            u"SELECT [Number], Description, ClientCode, ClientDescription, DateStart, DateEnd, InvoiceNum, Discount, "
            u"SiteDescription, OrderNum, CNAmount FROM Groups WHERE [Number] = 1"_s,
            u"SELECT b.BookingNumber, b.ItemCode, b.ClientCode, b.ClientDescription, b.ItemPrice, b.HourTotalAmount, "
            u"b.TaxPerc, b.TaxCode, b.PricePerItem, b.PricePerItemMX, b.DiscountPercMX, "
            u"b.DurationCharged, b.OrderNum, b.QtyTotal, b.PlantHour, b.ContractID, b.TariffToReservation, "
            u"i.Description, i.Registration FROM Bookings AS b LEFT JOIN Item AS i ON i.Code = b.ItemCode "
            u"WHERE b.GroupNumber = 1 ORDER BY b.BookingNumber"_s,
            u"SELECT Type, Rate, Qty, Amount, ExclCharge, TaxCode, Remarks FROM GroupAdditionalCosts WHERE GroupNum = 1"_s,
            u"SELECT Description, Address1, Address2, Address3, Address4, Address5, Telephone, Fax, email "
            u"FROM CustomerMaster WHERE [Number] = 'C1'"_s,
            u"SELECT h.Id, h.DocumentNum, h.ShiftNumber, h.InvoiceNum, h.BookingNum, h.TransactionType, "
            u"h.CreationTimeStamp, h.Price1, h.Price2, h.TaxAmount, h.PaymentType, h.PaymentDate, d.Amount FROM "
            u"TransactionHeader AS h LEFT JOIN TransactionDeletedPayments AS d ON d.TransId = h.Id WHERE h.GroupNum = 1"_s,
            u"SELECT u.Permission FROM TransactionShift AS s LEFT JOIN Users AS u ON u.UserID = s.UserId "
            u"WHERE s.ShiftNumber = ?"_s,
            u"SELECT BookingNumber, RDDate, QTY, Notes FROM RainDayHistory WHERE GroupNumber = 1"_s,
            u"SELECT ContractNumber, MonthsCompleted, TotalMonths FROM RecoveryContracts"_s,
        };
        for (const QString& q : sql)
            m_st.push_back(prepare(db, q));
    }
    ~StatementLeast()
    {
        for (sqlite3_stmt* st : m_st)
            sqlite3_finalize(st);
    }
    StatementLeast(const StatementLeast&) = delete;
    StatementLeast& operator=(const StatementLeast&) = delete;

    std::int64_t operator()()
    {
        std::int64_t seen = readAll(m_st[0]);
        lines = 0;
        std::unordered_set<std::int64_t> lineNumbers, contractIds;
        while (sqlite3_step(m_st[1]) == SQLITE_ROW) {
            ++lines;
            lineNumbers.insert(sqlite3_column_int64(m_st[1], 0));
            if (listing)
                lineKeys.push_back(std::to_string(sqlite3_column_int64(m_st[1], 0)));
            contractIds.insert(sqlite3_column_int64(m_st[1], 15));
            seen += readRow(m_st[1]);
        }
        sqlite3_reset(m_st[1]);
        seen += readAll(m_st[2]) + readAll(m_st[3]);
        // The in-house sales' shifts, each looked up once.
        std::set<std::string> shifts;
        documents = inHouse = 0;
        while (sqlite3_step(m_st[4]) == SQLITE_ROW) {
            ++documents;
            seen += readRow(m_st[4]);
            const int paymentType = sqlite3_column_int(m_st[4], 10);
            inHouse += paymentType == 3 ? 1 : 0;
            if ((paymentType == 3 || paymentType == 5) && sqlite3_column_type(m_st[4], 2) == SQLITE_TEXT)
                shifts.emplace(reinterpret_cast<const char*>(sqlite3_column_text(m_st[4], 2)));
            // A document's booking outside the contract would be looked up by key; here none is.
            benchmark::DoNotOptimize(lineNumbers.count(sqlite3_column_int64(m_st[4], 4)));
        }
        sqlite3_reset(m_st[4]);
        for (const std::string& shift : shifts) {
            sqlite3_bind_text(m_st[5], 1, shift.c_str(), static_cast<int>(shift.size()), SQLITE_STATIC);
            seen += readAll(m_st[5]);
        }
        seen += readAll(m_st[6]);
        while (sqlite3_step(m_st[7]) == SQLITE_ROW)
            if (contractIds.count(sqlite3_column_int64(m_st[7], 0)))
                seen += readRow(m_st[7]);
        sqlite3_reset(m_st[7]);
        return seen;
    }

    std::int64_t lines = 0, documents = 0, inHouse = 0;
    // With listing set (for the check alone), the lines read, by booking number.
    bool listing = false;
    std::vector<std::string> lineKeys;

private:
    std::vector<sqlite3_stmt*> m_st;
};

void BM_StatementOverBareReads(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    setUp(scale);
    sqlite3* db = openBareReader(company(scale).path);
    auto least = std::make_unique<StatementLeast>(db);
    std::int32_t lines = 0, payments = 0, store = 0;
    bool listing = false;
    std::vector<std::string> contractLines;   // with listing set: the contract's lines, by booking number
    const auto run = [&] {
        clsGroupReservation contract;
        contract.setNumber(Contract);
        crDepartGroupStatement statement;
        statement.GenerateReport(contract);
        lines = statement.ReservationsRecordset()->recordCount();
        payments = statement.PaymentsRecordset()->recordCount();
        store = statement.StoreRecordset()->recordCount() + statement.RestaurantRecordset()->recordCount();
        if (listing)
            for (const auto& line : contract.Reservations())
                contractLines.push_back(std::to_string(line->BookingNumber()));
    };
    // The least's lines and in-house sales against those the run printed, once, untimed: the same
    // lines by booking number, as many in-house sales.
    listing = least->listing = true;
    run();
    (*least)();
    listing = least->listing = false;
    std::string why = rowsDiffer("lines", contractLines, least->lineKeys);
    if (why.empty() && least->inHouse != store)
        why = "the run prints " + std::to_string(store) + " in-house sales, the least reads " +
              std::to_string(least->inHouse);
    if (!why.empty()) {
        state.SkipWithError(why.c_str());
    } else {
        runBeside(state, run, [&] { return (*least)(); });
        reportGrowth(state, "departure_statement", scale * BaseLines);
    }
    state.counters["line_rows"] = lines;
    state.counters["payment_rows"] = payments;
    state.counters["in_house_rows"] = store;
    state.counters["least_documents"] = static_cast<double>(least->documents);
    least.reset();
    sqlite3_close(db);
    CompanyConnection().reset();
}
BENCHMARK(BM_StatementOverBareReads)->Arg(1)->Arg(4)->Iterations(7)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The two shift pages of one big shift: 300,000 money documents over 200 shifts, one line each
// over 200 charges; the shift SFT00100 holds 3,000 of them (sales, payments, unallocated funds,
// refunds and invoices, on bookings and on contracts with two items), every twentieth voided,
// half of those voids recorded in a later shift; voids are recorded in the other shifts too.
//
// BM_PreImportSummaryOverBareReads: the pre-import summary page, file included, against its least
// by statements prepared once straight on SQLite: each table the page reads once, only the
// columns it takes (checked once against the page's rows).
// BM_ReconciliationOverBareReads: the reconciliation page against its least, as above.
// BM_DetailedSummaryOverBareReads: the detailed summary's pages against their least, as above.
//
// Each at two sizes, the second with four times the documents of the first, the big shift's among
// them. Each side runs in turn in the same iteration; run_ms, bare_ms and ratio are the medians;
// growth and bare_growth the growth per doubling of the documents.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "shifts/modPrintTransactions/DetailedShiftSummary.h"
#include "shifts/modPrintTransactions/ShiftPreImportSummary.h"
#include "shifts/modPrintTransactions/ShiftReconciliation.h"

#include "support/BareReads.h"
#include "support/ShiftPageBench.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

constexpr int Shifts = 200;
constexpr int BaseDocuments = 300000;
constexpr int BaseBigShiftDocuments = 3000;
constexpr int Charges = 200;
const QString BigShift = u"SFT00100"_s;

const DateTime Day = DateTime::fromDate(QDate(2026, 3, 2), QTime(8, 0));

// What both companies hold besides their documents: the charges, 20 users, the shifts, 2,000
// bookings and 1,000 contracts with their items.
void seedParties(db::Connection& db, int shifts, int itemsPerContract)
{
    for (int r = 0; r < Charges; ++r)
        db.execute(u"INSERT INTO Rates (Code, Description) VALUES (?, ?)"_s,
                   {u"R%1"_s.arg(r, 3, 10, QLatin1Char('0')), u"Charge %1"_s.arg(r)});
    for (int u = 1; u <= 20; ++u)
        db.execute(u"INSERT INTO Users (UserId, UserName) VALUES (?, ?)"_s, {u, u"user%1"_s.arg(u)});
    for (int s = 1; s <= shifts; ++s)
        db.execute(u"INSERT INTO TransactionShift (ShiftNumber, UserId, ShiftStart, ShiftEnd) VALUES (?, ?, ?, ?)"_s,
                   {shiftNumber(s), 1 + s % 20, Day, Day});
    for (int b = 1; b <= 2000; ++b)
        db.execute(u"INSERT INTO Bookings (BookingNumber, ClientCode, ItemCode) VALUES (?, ?, ?)"_s,
                   {b, u"C%1"_s.arg(b % 300), u"IT%1"_s.arg(b)});
    for (int k = 1; k <= 1000; ++k) {
        db.execute(u"INSERT INTO Contracts (ID, CustomerCode) VALUES (?, ?)"_s, {k, u"C%1"_s.arg(k % 300)});
        for (int i = 0; i < itemsPerContract; ++i)
            db.execute(u"INSERT INTO ContractItems (ContractID, ItemCode) VALUES (?, ?)"_s,
                       {k, u"CI%1-%2"_s.arg(k).arg(i)});
    }
}

const QString& companyPath(int scale)
{
    static std::map<int, std::unique_ptr<CompanyFile>> made;
    std::unique_ptr<CompanyFile>& c = made[scale];
    if (c)
        return c->path;
    const int Documents = scale * BaseDocuments;
    const int BigShiftDocuments = scale * BaseBigShiftDocuments;
    c = makeCompanyFile(
        {u"TransactionHeader"_s, u"TransactionLines"_s, u"TransactionShift"_s, u"TransactionDeletedPayments"_s,
         u"Users"_s, u"Rates"_s, u"Bookings"_s, u"Contracts"_s, u"ContractItems"_s},
        [&](db::Connection& db) {
            seedParties(db, Shifts, 2);
            const int types[] = {0, 2, 1, 8, 0, 7, 2, 16, 12, 10};
            for (int k = 0; k < Documents; ++k) {
                const bool big = k < BigShiftDocuments;
                const int type = types[k % 10];
                const Currency amount = Currency::fromInt(10 + k % 90);
                db.execute(u"INSERT INTO TransactionHeader (ID, ShiftNumber, TransactionType, PaymentType, Price1, Price2, "_s
                            u"SuppCode, DocumentNum, CustCode, BookingNum, ContractNum, PaymentDate) "_s
                            u"VALUES (?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?)"_s,
                            {k + 1, big ? BigShift : shiftNumber(otherShift(k, Shifts, 100)), type, k % 7 == 0 ? 1 : 0, Variant(amount),
                             k % 50 == 5 ? u"SUP1"_s : QString(), u"INV%1"_s.arg(k / 2, 6, 10, QLatin1Char('0')),
                             u"C%1"_s.arg(k % 300), k % 3 == 0 ? 1 + k % 2000 : 0, k % 3 == 1 ? 1 + k % 1000 : 0, Day});
                db.execute(u"INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount) VALUES (?, ?, 1, ?)"_s,
                            {k + 1, u"R%1"_s.arg(k % Charges, 3, 10, QLatin1Char('0')), Variant(amount)});
            }
            // Every twentieth document voided, in its own shift or the next one.
            db.execute(u"INSERT INTO TransactionDeletedPayments (TransId, ShiftNum, Amount, CreationDate) "_s
                        u"SELECT ID, CASE WHEN ID % 40 = 0 THEN 'SFT00101' ELSE ShiftNumber END, Price1, PaymentDate "_s
                        u"FROM TransactionHeader WHERE ID % 20 = 0"_s);
        });
    return c->path;
}

// The pre-import summary's least: the shift with its cashier, its documents once with their lines
// joined (the columns the sections' conditions and the type totals take), the voids recorded in
// the shift with their documents' types, and the charges' descriptions.
const QStringList kPreImportLeast = {
    u"SELECT s.ShiftStart, s.ShiftEnd, u.UserName FROM TransactionShift AS s LEFT JOIN Users AS u ON "
    u"u.UserID = s.UserID WHERE s.ShiftNumber = ?"_s,
    u"SELECT th.ID, th.TransactionType, th.PaymentType, th.SuppCode, th.Price1, th.Price2, l.TransID, l.Rate, l.Qty, "
    u"l.InclAmount FROM TransactionHeader AS th LEFT JOIN TransactionLines AS l ON l.TransID = th.ID WHERE "
    u"th.ShiftNumber = ?"_s,
    u"SELECT th.TransactionType, d.Amount FROM TransactionDeletedPayments AS d INNER JOIN TransactionHeader AS th ON "
    u"th.ID = d.TransId WHERE d.ShiftNum = ?"_s,
    u"SELECT Code, Description FROM Rates"_s,
};

// The page's charge rows against the least's lines: one row for each charge of each section.
std::string checkPreImport(const QStringList& page, const std::vector<sqlite3_stmt*>& least)
{
    const QString cell = u"<td class='code'>"_s;
    std::vector<std::string> shown;
    for (const QString& line : page)
        if (line.startsWith(cell) && line != cell + u"CODE</td>"_s)
            shown.push_back(line.mid(cell.size()).chopped(5).toStdString());
    std::set<std::pair<int, std::string>> listed;
    sqlite3_stmt* st = least[1];
    while (sqlite3_step(st) == SQLITE_ROW) {
        if (sqlite3_column_type(st, 6) == SQLITE_NULL)
            continue;   // a document without lines
        const int type = sqlite3_column_int(st, 1), payment = sqlite3_column_int(st, 2);
        const bool hasSupplier = sqlite3_column_type(st, 3) != SQLITE_NULL;
        const std::string supplier = hasSupplier ? reinterpret_cast<const char*>(sqlite3_column_text(st, 3)) : "";
        const std::string rate = sqlite3_column_type(st, 7) == SQLITE_NULL
                                     ? std::string()
                                     : reinterpret_cast<const char*>(sqlite3_column_text(st, 7));
        const bool sale = type == 0 || type == 7;
        // As the sections' conditions compare: an empty supplier is neither '' nor <> ''.
        if (hasSupplier && supplier.empty() && sale && !(payment >= 1 && payment <= 5) && payment != 8)
            listed.emplace(0, rate);
        if (hasSupplier && !supplier.empty() && type == 7)
            listed.emplace(1, rate);
        if (sale && payment == 1)
            listed.emplace(2, rate);
    }
    std::vector<std::string> codes;
    for (const auto& [section, rate] : listed)
        codes.push_back(rate);
    return rowsDiffer("charge rows", shown, codes);
}

// The reconciliation's least: the shift's payments once, with each one's booking and contract
// joined and its first void, the contracts' items in one pass (no index serves their contract),
// and the shift with its cashier.
const QStringList kReconciliationLeast = {
    u"SELECT th.ID, th.DocumentNum, th.CustCode, th.BookingNum, th.ContractNum, th.PaymentDate, th.Price1, "
    u"b.ClientCode, b.ItemCode, c.CustomerCode, (SELECT TOP 1 d.CreationDate FROM TransactionDeletedPayments AS d "
    u"WHERE d.TransId = th.ID ORDER BY d.ID) FROM (TransactionHeader AS th LEFT JOIN Bookings AS b ON "
    u"b.BookingNumber = th.BookingNum) LEFT JOIN Contracts AS c ON c.ID = th.ContractNum WHERE th.ShiftNumber = ? "
    u"AND th.TransactionType IN (1, 2, 8) AND th.Price1 > 0 ORDER BY th.ID"_s,
    u"SELECT ContractID, ItemCode FROM ContractItems"_s,
    u"SELECT s.UserID, s.ShiftStart, s.ShiftEnd, u.UserName FROM TransactionShift AS s LEFT JOIN Users AS u ON "
    u"u.UserID = s.UserID WHERE s.ShiftNumber = ?"_s,
};

// The page's payment rows and voids against the least's payments.
std::string checkReconciliation(const QStringList& page, const std::vector<sqlite3_stmt*>& least)
{
    const QString cell = u"<td class='transaction'>"_s;
    std::vector<std::string> shown, listed;
    for (const QString& line : page)
        if (line.startsWith(cell) && line != cell + u"TRANS</td>"_s)
            shown.push_back(line.mid(cell.size()).chopped(5).toStdString());
    std::set<std::int64_t> payments;
    sqlite3_stmt* st = least[0];
    while (sqlite3_step(st) == SQLITE_ROW)
        if (const std::int64_t id = sqlite3_column_int64(st, 0); payments.insert(id).second) {
            listed.push_back(std::to_string(id));
            if (sqlite3_column_type(st, 10) != SQLITE_NULL)   // voided: shown again
                listed.push_back(std::to_string(id));
        }
    return rowsDiffer("payment rows", shown, listed);
}

void BM_PreImportSummaryOverBareReads(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    shiftPageBeside(
        state, companyPath(scale), BigShift, kPreImportLeast,
        [] { return ShiftPreImportSummary::ShiftPreImportSummaryLines(BigShift); }, checkPreImport);
    reportGrowth(state, "pre_import_summary", scale * BaseBigShiftDocuments);
}
BENCHMARK(BM_PreImportSummaryOverBareReads)->Arg(1)->Arg(4)->Iterations(9)->Unit(benchmark::kMillisecond);

void BM_ReconciliationOverBareReads(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    shiftPageBeside(
        state, companyPath(scale), BigShift, kReconciliationLeast,
        [] { return ShiftReconciliation::ShiftReconciliationLines(BigShift); }, checkReconciliation);
    reportGrowth(state, "reconciliation", scale * BaseBigShiftDocuments);
}
BENCHMARK(BM_ReconciliationOverBareReads)->Arg(1)->Arg(4)->Iterations(9)->Unit(benchmark::kMillisecond);

// The detailed summary's shift: 5,000 documents with four lines each under two entry types, among
// 100,000 documents of 100 shifts.
constexpr int DetailBaseBigShiftDocuments = 5000;

const QString& detailedCompanyPath(int scale)
{
    static std::map<int, std::unique_ptr<CompanyFile>> made;
    std::unique_ptr<CompanyFile>& c = made[scale];
    if (c)
        return c->path;
    c = makeCompanyFile(
        {u"TransactionHeader"_s, u"TransactionLines"_s, u"TransactionShift"_s, u"TransactionDeletedPayments"_s,
         u"Users"_s, u"Rates"_s, u"Bookings"_s, u"Contracts"_s, u"CashbookEntryType"_s},
        [&](db::Connection& db) {
            constexpr int DetailShifts = 100;
            const int DetailDocuments = scale * 100000;
            const int DetailBigShiftDocuments = scale * DetailBaseBigShiftDocuments;
            for (int e = 1; e <= 3; ++e)
                db.execute(u"INSERT INTO CashbookEntryType (EntryType, Description, DC) VALUES (?, ?, ?)"_s,
                           {e, u"Entry type %1"_s.arg(e), e == 3 ? u"D"_s : u"C"_s});
            seedParties(db, DetailShifts, 0);
            // Mostly cash sales, then payments, deposits, unallocated funds and payouts.
            const int types[] = {0, 0, 0, 0, 2, 1, 3, 8, 7, 5};
            for (int k = 0; k < DetailDocuments; ++k) {
                const bool big = k < DetailBigShiftDocuments;
                const int type = types[k % 10];
                const Currency amount = Currency::fromInt(10 + k % 90);
                db.execute(u"INSERT INTO TransactionHeader (ID, ShiftNumber, TransactionType, PaymentType, Price1, "_s
                           u"SuppCode, DocumentNum, CustCode, BookingNum, ContractNum, CBEntryType) "_s
                           u"VALUES (?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?)"_s,
                           {k + 1, big ? BigShift : shiftNumber(otherShift(k, DetailShifts, 100)), type,
                            Variant(amount), type == 7 ? u"SUP1"_s : QString(),
                            u"DOC%1"_s.arg(k, 6, 10, QLatin1Char('0')), u"C%1"_s.arg(k % 300),
                            k % 3 == 0 ? 1 + k % 2000 : 0, k % 3 == 1 ? 1 + k % 1000 : 0, 1 + k % 2});
                for (int l = 0; l < (big ? 4 : 1); ++l)
                    db.execute(u"INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount) VALUES (?, ?, 1, ?)"_s,
                               {k + 1, u"R%1"_s.arg((k + l) % Charges, 3, 10, QLatin1Char('0')), Variant(amount)});
            }
            db.execute(u"INSERT INTO TransactionDeletedPayments (TransId, ShiftNum, Amount, CreationDate) "_s
                       u"SELECT ID, ShiftNumber, Price1, CreationTimeStamp FROM TransactionHeader WHERE ID % 20 = 0"_s);
        });
    return c->path;
}

// The detailed summary's least: the shift's documents once with the bookings, contracts and
// contract customers they name and whether a removed payment voids each, their lines and removed
// items on the shift's index, the shift with its cashier, the charges and the entry types.
const QStringList kDetailedLeast = {
    u"SELECT th.ID, th.DocumentNum, th.InvoiceNum, th.CustCode, th.SuppCode, th.Price1, th.BookingNum, th.ContractNum, "
    u"th.GroupNum, th.TransactionType, th.PaymentType, th.CBEntryType, th.OrderType, th.TableNum, th.TakeAwayNum, "
    u"th.DeliveryNumber, th.BarSaleNum, b.ItemCode, b.ClientCode, g.ClientCode, c.CustomerCode, cg.CustomerCode, "
    u"EXISTS (SELECT 1 FROM TransactionDeletedPayments AS d WHERE d.TransId = th.ID) FROM (((TransactionHeader AS th "
    u"LEFT JOIN Bookings AS b ON th.BookingNum = b.BookingNumber) LEFT JOIN Groups AS g ON th.GroupNum = g.[Number]) "
    u"LEFT JOIN Contracts AS c ON th.ContractNum = c.ID) LEFT JOIN Contracts AS cg ON th.GroupNum = cg.ID WHERE "
    u"th.ShiftNumber = ? ORDER BY th.ID"_s,
    u"SELECT l.TransID, l.Rate, l.Qty, l.InclAmount FROM TransactionHeader AS th INNER JOIN TransactionLines AS l ON "
    u"l.TransID = th.ID WHERE th.ShiftNumber = ?"_s,
    u"SELECT d.TransId, d.ItemDeleted, d.InclAmount FROM TransactionHeader AS th INNER JOIN TransactionDeleteLog AS d "
    u"ON d.TransId = th.ID WHERE th.ShiftNumber = ?"_s,
    u"SELECT s.UserId, s.ShiftStart, s.ShiftEnd, u.UserName FROM TransactionShift AS s LEFT JOIN Users AS u ON "
    u"u.UserID = s.UserId WHERE s.ShiftNumber = ?"_s,
    u"SELECT Code, Description FROM Rates"_s,
    u"SELECT EntryType, Description FROM CashbookEntryType WHERE DC <> 'D' OR DC IS NULL ORDER BY EntryType"_s,
};

// The documents the pages list (by their numbers, "DOC" and six digits here) against the least's
// documents of the shift: the same ones.
std::string checkDetailed(const QStringList& page, const std::vector<sqlite3_stmt*>& least)
{
    static const QRegularExpression number(u"DOC\\d{6}"_s);
    std::set<QString> shown, read;
    for (const QString& line : page)
        for (auto m = number.globalMatch(line); m.hasNext();)
            shown.insert(m.next().captured());
    sqlite3_stmt* st = least[0];
    while (sqlite3_step(st) == SQLITE_ROW)
        read.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))));
    if (shown == read)
        return {};
    std::size_t unread = 0;
    for (const QString& n : shown)
        unread += read.count(n) ? 0 : 1;
    return "the pages list " + std::to_string(shown.size()) + " documents, the least reads " +
           std::to_string(read.size()) + " (" + std::to_string(unread) + " listed but not read)";
}

void BM_DetailedSummaryOverBareReads(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    shiftPageBeside(state, detailedCompanyPath(scale), BigShift, kDetailedLeast, [] {
        QStringList all;
        for (const QStringList& page : DetailedShiftSummary::Pages(BigShift))
            all << page;
        return all;
    }, checkDetailed);
    reportGrowth(state, "detailed_summary", scale * DetailBaseBigShiftDocuments);
}
BENCHMARK(BM_DetailedSummaryOverBareReads)->Arg(1)->Arg(4)->Iterations(9)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The two pages of one big shift: 300,000 money documents over 200 cashed-up shifts; the shift
// SFT00100 holds 3,000 of them (and the same at four times both counts) over 20 cash-book entry types (two of them debit types), in every
// tender, on account and paid, of which every twentieth is voided and its payment removed.
//
// BM_DailyTakingsOverBareRead: the daily takings page of the shift (its lines, as the button
// writes them, the file included), against its least read by prepared statements straight on
// SQLite: every table the page reads once, only the columns it shows.
// BM_ShiftSummaryOverBareRead: the own shift summary page of the shift, against its least read.
// Each least is checked once, untimed, against the page's rows.
//
// Each side runs in turn in the same iteration; run_ms, bare_ms and ratio are the medians; growth
// and bare_growth the growth per doubling of the documents.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "pos/ShiftSummaryReport.h"
#include "pos/clsShiftCashTrnsReport.h"

#include "support/BareReads.h"
#include "support/ShiftPageBench.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

constexpr int Shifts = 200;
constexpr int BaseDocuments = 300000;
constexpr int BaseBigShiftDocuments = 3000;
constexpr int EntryTypes = 20;
const QString BigShift = u"SFT00100"_s;

const QString& companyPath(int scale)
{
    static std::map<int, std::unique_ptr<CompanyFile>> made;
    std::unique_ptr<CompanyFile>& c = made[scale];
    if (c)
        return c->path;
    const int Documents = scale * BaseDocuments;
    const int BigShiftDocuments = scale * BaseBigShiftDocuments;
    c = makeCompanyFile(
        {u"TransactionHeader"_s, u"TransactionShift"_s, u"TransactionDeletedPayments"_s, u"Users"_s,
         u"CashbookEntryType"_s},
        [&](db::Connection& db) {
            for (int e = 1; e <= EntryTypes; ++e)
                db.execute(u"INSERT INTO CashbookEntryType (EntryType, Description, DC) VALUES (?, ?, ?)"_s,
                            {e, u"Entry type %1"_s.arg(e), e % 10 == 0 ? u"D"_s : u"C"_s});
            const DateTime day = DateTime::fromDate(QDate(2026, 3, 2), QTime(8, 0));
            for (int u = 1; u <= 20; ++u)
                db.execute(u"INSERT INTO Users (UserId, UserName) VALUES (?, ?)"_s, {u, u"user%1"_s.arg(u)});
            for (int s = 1; s <= Shifts; ++s)
                db.execute(u"INSERT INTO TransactionShift (ShiftNumber, UserId, ShiftStart, ShiftEnd, ShiftTotal, "_s
                            u"CashUpStatus, SupervisorShiftNumber) VALUES (?, ?, ?, ?, 1000, True, 'SUP00001')"_s,
                            {shiftNumber(s), 1 + s % 20, day, day});
            // The big shift's documents first, then the others spread over the remaining shifts.
            const int types[] = {0, 0, 1, 3, 8, 0, 7, 2, 1, 0};
            for (int k = 0; k < Documents; ++k) {
                const bool big = k < BigShiftDocuments;
                const QString shift = big ? BigShift : shiftNumber(otherShift(k, Shifts, 100));
                const int type = types[k % 10];
                const int paymentType = k % 7 == 0 ? 1 : 0;
                const int tender = k % 5;
                const Currency amount = Currency::fromInt(10 + k % 90);
                const Currency none;
                db.execute(u"INSERT INTO TransactionHeader (ShiftNumber, TransactionType, PaymentType, CBEntryType, Price1, "_s
                            u"CashAmount, CreditCardAmount, ChequeAmount, BankTransferAmount, VoucherAmount, DocumentNum, "_s
                            u"CustCode, CreditCardNumber, ChequeNumber, CreationTimeStamp) "_s
                            u"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '4111', 'CHQ1', ?)"_s,
                            {shift, type, paymentType, 1 + k % EntryTypes, Variant(type == 8 && k % 3 == 0 ? -amount : amount),
                             Variant(tender == 0 ? amount : none), Variant(tender == 1 ? amount : none),
                             Variant(tender == 2 ? amount : none), Variant(tender == 3 ? amount : none),
                             Variant(tender == 4 ? amount : none), u"INV%1"_s.arg(k, 6, 10, QLatin1Char('0')),
                             k % 4 == 0 ? u"C%1"_s.arg(k % 300) : QString(), day});
            }
            db.execute(u"INSERT INTO TransactionDeletedPayments (TransId, ShiftNum, Amount, CreationDate) "_s
                        u"SELECT Id, ShiftNumber, Price1, CreationTimeStamp FROM TransactionHeader WHERE Id % 20 = 0"_s);
        });
    return c->path;
}

// The daily takings' least: the shift's times and cashier, its till documents once with the
// columns the page shows and whether a removed payment voids each (on the removed payments'
// document index), and the entry types; the documents in the page's order.
const QStringList kDailyTakingsLeast = {
    u"SELECT s.ShiftStart, s.ShiftEnd, u.UserName FROM TransactionShift AS s LEFT JOIN Users AS u ON "
    u"s.UserId = u.UserId WHERE s.ShiftNumber = ?"_s,
    u"SELECT h.Id, h.DocumentNum, h.TransactionType, h.CBEntryType, h.CashAmount, h.CreditCardAmount, h.ChequeAmount, "
    u"h.BankTransferAmount, h.VoucherAmount, h.CreditCardNumber, h.CreditCardType, h.ChequeNumber, "
    u"h.BankAccountNumber, h.BankType, EXISTS (SELECT 1 FROM TransactionDeletedPayments AS d WHERE d.TransId = h.Id) "
    u"FROM TransactionHeader AS h WHERE h.PaymentType = 0 AND h.ShiftNumber = ? ORDER BY h.TransactionType, h.Id"_s,
    u"SELECT EntryType, Description FROM CashbookEntryType WHERE DC NOT LIKE 'D' OR DC IS NULL ORDER BY EntryType"_s,
};

// The page's listed documents by their number cells, against those the least's rows list: not
// voided, with a tender, of an entry type the page shows.
std::string checkDailyTakings(const QStringList& page, const std::vector<sqlite3_stmt*>& least)
{
    std::multiset<std::int64_t> shown, listed;
    const QString cell = u"<td class='transactionid'>"_s;
    for (const QString& line : page)
        if (line.startsWith(cell) && line != cell + u"#</td>"_s && line != cell + u"</td>"_s)
            shown.insert(line.mid(cell.size()).chopped(5).toLongLong());
    std::set<std::int64_t> types;
    while (sqlite3_step(least[2]) == SQLITE_ROW)
        types.insert(sqlite3_column_int64(least[2], 0));
    while (sqlite3_step(least[1]) == SQLITE_ROW) {
        if (sqlite3_column_type(least[1], 3) == SQLITE_NULL || !types.count(sqlite3_column_int64(least[1], 3)) ||
            sqlite3_column_int(least[1], 14) != 0)
            continue;
        bool tender = false;
        for (int t = 4; t <= 8; ++t)
            tender = tender || sqlite3_column_double(least[1], t) != 0;
        if (tender)
            listed.insert(sqlite3_column_int64(least[1], 0));
    }
    if (shown == listed)
        return {};
    return "the page lists " + std::to_string(shown.size()) + " documents, the least " + std::to_string(listed.size());
}

void BM_DailyTakingsOverBareRead(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    shiftPageBeside(
        state, companyPath(scale), BigShift, kDailyTakingsLeast,
        [] { return clsShiftCashTrnsReport().ReportLines(BigShift); }, checkDailyTakings);
    reportGrowth(state, "daily_takings", scale * BaseBigShiftDocuments);
}
BENCHMARK(BM_DailyTakingsOverBareRead)->Arg(1)->Arg(4)->Iterations(9)->Unit(benchmark::kMillisecond);

// The shift summary's least: the shift's documents once with the columns its sections take, in
// number order (the shift index's own), and the operator's and supervisor's names in one read.
const QStringList kShiftSummaryLeast = {
    u"SELECT Id, PaymentType, TransactionType, CustCode, Price1, CashAmount, ChequeAmount, BankTransferAmount, "
    u"CreditCardAmount FROM TransactionHeader WHERE ShiftNumber = ? ORDER BY Id"_s,
    u"SELECT u.UserName, su.UserName FROM ((TransactionShift AS s LEFT JOIN Users AS u ON s.UserId = u.UserId) "
    u"LEFT JOIN TransactionSupervisorShift AS ss ON ss.[Number] = s.SupervisorShiftNumber) LEFT JOIN Users AS su ON "
    u"ss.UserId = su.UserId WHERE s.ShiftNumber = ?"_s,
};

// The page's document rows against those the least's rows give, section by section: each
// document as often as its sections list it.
std::string checkShiftSummary(const QStringList& page, const std::vector<sqlite3_stmt*>& least)
{
    std::vector<std::string> shown, listed;
    const QString cell = u"<tr><td width='200'>"_s;
    for (const QString& line : page)
        if (line.startsWith(cell) && line.size() > cell.size() && line.at(cell.size()).isDigit())
            shown.push_back(line.mid(cell.size(), line.indexOf(u"</td>"_s) - cell.size()).toStdString());
    sqlite3_stmt* st = least[0];
    while (sqlite3_step(st) == SQLITE_ROW) {
        const int paymentType = sqlite3_column_int(st, 1), type = sqlite3_column_int(st, 2);
        const double price = sqlite3_column_double(st, 4);
        const bool till = paymentType == 0;
        // Cash, cheque (both positive only), unallocated funds, bank transfer, on account, payouts.
        const int rows = (till && sqlite3_column_double(st, 5) > 0 && price >= 0) +
                         (till && sqlite3_column_double(st, 6) > 0 && price >= 0) + (type == 8 && price < 0) +
                         (till && sqlite3_column_double(st, 7) > 0) + (paymentType == 1) + (type == 7);
        for (int r = 0; r < rows; ++r)
            listed.push_back(std::to_string(sqlite3_column_int64(st, 0)));
    }
    return rowsDiffer("document rows", shown, listed);
}

void BM_ShiftSummaryOverBareRead(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    shiftPageBeside(
        state, companyPath(scale), BigShift, kShiftSummaryLeast,
        [] { return ShiftSummaryReport::ShiftSummaryLines(BigShift); }, checkShiftSummary);
    reportGrowth(state, "shift_summary", scale * BaseBigShiftDocuments);
}
BENCHMARK(BM_ShiftSummaryOverBareRead)->Arg(1)->Arg(4)->Iterations(9)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

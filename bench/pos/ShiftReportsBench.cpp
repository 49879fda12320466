// The two pages of one big shift: 300,000 money documents over 200 cashed-up shifts; the shift
// SFT00100 holds 3,000 of them (and the same at four times both counts) over 20 cash-book entry types (two of them debit types), in every
// tender, on account and paid, of which every twentieth is voided and its payment removed.
//
// BM_DailyTakingsOverBareRead: the daily takings page of the shift (its lines, as the button
// writes them, the file included), against the bare read of the shift's documents by a prepared
// statement straight on SQLite.
// BM_ShiftSummaryOverBareRead: the own shift summary page of the shift, against the same bare read.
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

const QStringList kBareRead = {u"SELECT * FROM TransactionHeader WHERE ShiftNumber = ?"_s};

void BM_DailyTakingsOverBareRead(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    shiftPageBeside(state, companyPath(scale), BigShift, kBareRead,
                    [] { return clsShiftCashTrnsReport().ReportLines(BigShift); });
    reportGrowth(state, "daily_takings", scale * BaseBigShiftDocuments);
}
BENCHMARK(BM_DailyTakingsOverBareRead)->Arg(1)->Arg(4)->Iterations(9)->Unit(benchmark::kMillisecond);

void BM_ShiftSummaryOverBareRead(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    shiftPageBeside(state, companyPath(scale), BigShift, kBareRead,
                    [] { return ShiftSummaryReport::ShiftSummaryLines(BigShift); });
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

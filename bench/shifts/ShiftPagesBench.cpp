// The two shift pages of one big shift: 300,000 money documents over 200 shifts, one line each
// over 200 charges; the shift SFT00100 holds 3,000 of them (sales, payments, unallocated funds,
// refunds and invoices, on bookings and on contracts with two items), every twentieth voided,
// half of those voids recorded in a later shift; voids are recorded in the other shifts too.
//
// BM_PreImportSummaryOverBareReads: the pre-import summary page, file included, against the bare
// reads of the shift's headers, lines and voids by prepared statements straight on SQLite.
// BM_ReconciliationOverBareReads: the reconciliation page against the same bare reads.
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

const QStringList kBareReads = {
    u"SELECT * FROM TransactionHeader WHERE ShiftNumber = ?"_s,
    u"SELECT TransactionLines.* FROM TransactionLines INNER JOIN TransactionHeader ON TransactionLines.TransId = "_s
    u"TransactionHeader.ID WHERE TransactionHeader.ShiftNumber = ?"_s,
    u"SELECT * FROM TransactionDeletedPayments WHERE ShiftNum = ?"_s,
};

void BM_PreImportSummaryOverBareReads(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    shiftPageBeside(state, companyPath(scale), BigShift, kBareReads,
                    [] { return ShiftPreImportSummary::ShiftPreImportSummaryLines(BigShift); });
    reportGrowth(state, "pre_import_summary", scale * BaseBigShiftDocuments);
}
BENCHMARK(BM_PreImportSummaryOverBareReads)->Arg(1)->Arg(4)->Iterations(9)->Unit(benchmark::kMillisecond);

void BM_ReconciliationOverBareReads(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    shiftPageBeside(state, companyPath(scale), BigShift, kBareReads,
                    [] { return ShiftReconciliation::ShiftReconciliationLines(BigShift); });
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

void BM_DetailedSummaryOverBareReads(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    shiftPageBeside(state, detailedCompanyPath(scale), BigShift, kBareReads, [] {
        QStringList all;
        for (const QStringList& page : DetailedShiftSummary::Pages(BigShift))
            all << page;
        return all;
    });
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

// The check of every charge's link to the package on a Pastel Partner company folder: 5,000
// charges (QB_BENCH_LINK_CHARGES sets another count), each with its package code; the package holds
// the items of every other charge, so half the charges end marked not linked with a row on the
// page. The items are read through the accounting-link library's stock item, as the program
// reads them.
//
// BM_LinkCheckOverBareWrites: CheckChargeLinks against the least that reads and writes the same:
// the two clearing updates, the charges' code, name and package code read once, the package's
// item keys read once straight on the record manager's storage, per unlinked charge one prepared
// update by key, all in one commit, and the same page written to the same file; checked once: as
// many charges marked as the page lists. Both sides leave the flags as they found them, so every
// turn does the same work. run_ms, bare_ms and ratio are the medians; it runs at the count
// and at four times it, with the growth per doubling of both sides.

#include "accounting/ChargesToPackage.h"
#include "core/AccountingLink/PackageLists.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/modDatabase.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "ledgerlink/Inventory.h"
#include "ledgerlink/pastel/records/AnsiText.h"
#include "ledgerlink/pastel/records/RecordManager.h"
#include "ledgerlink/support/CompanyFolder.h"
#include "platform/db/Connection.h"
#include "platform/db/SqliteDriver.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/system/RegistryStore.h"
#include "platform/ui/Prompts.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

using qb::ledgerlink::test::Modifiable;
using qb::ledgerlink::test::WriteDataFile;

namespace {

constexpr std::uint16_t ItemLength = 244;   // a version 9 stock item

int chargeCount() { return benchCount("QB_BENCH_LINK_CHARGES", 5000); }

// The size the present run measures: the package folder and the company are made once for each.
int Charges = 0;

QByteArray itemCode(int i) { return QByteArray("ITEM") + QByteArray::number(i).rightJustified(5, '0'); }

// A version 9 company holding the items of the even charges.
const QString& packageFolder()
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> dirs;
    static std::map<int, QString> folders;
    if (const auto it = folders.find(Charges); it != folders.end())
        return it->second;
    auto& dir = dirs[Charges];
    dir = std::make_unique<QTemporaryDir>();
    const QString f = dir->path();
    QFile marker(QDir(f).filePath(u"accgaap.dat"_s));
    marker.open(QIODevice::WriteOnly);
    std::vector<std::vector<std::uint8_t>> items;
    for (int i = 2; i <= Charges; i += 2) {
        std::vector<std::uint8_t> r(ItemLength, ' ');
        const QByteArray code = itemCode(i);
        std::memcpy(r.data(), "001", 3);
        std::memcpy(r.data() + 3, code.constData(), static_cast<std::size_t>(code.size()));
        std::memcpy(r.data() + 18, "Package item", 12);
        items.push_back(r);
    }
    WriteDataFile(f + u"\\accprd.dat"_s, ItemLength, {{{4, 15, Modifiable}}}, items);
    return folders.emplace(Charges, f).first->second;
}

const CompanyFile& company()
{
    static std::map<int, std::unique_ptr<CompanyFile>> files;
    std::unique_ptr<CompanyFile>& c = files[Charges];
    if (!c)
        c = makeCompanyFile({u"Rates"_s}, [](db::Connection& db) {
            for (int i = 1; i <= Charges; ++i)
                db.execute(u"INSERT INTO Rates (Code, Description, PastelCode, Rate, TaxCode, NotLinkedToPastel) "
                           u"VALUES (?, ?, ?, 11.5, 1, False)"_s,
                           {Variant(u"C%1"_s.arg(i, 5, 10, QLatin1Char('0'))), Variant(u"Charge %1"_s.arg(i)),
                            Variant(QString::fromLatin1(itemCode(i)))});
        });
    return *c;
}

QString text(sqlite3_stmt* st, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, column)));
}

// The least: the same clearing updates, reads, look-ups, marks and page.
struct Bare {
    sqlite3* db = nullptr;
    sqlite3* items = nullptr;
    sqlite3_stmt* clearFlags = nullptr;
    sqlite3_stmt* ownCodes = nullptr;
    sqlite3_stmt* charges = nullptr;
    sqlite3_stmt* item = nullptr;
    sqlite3_stmt* mark = nullptr;

    explicit Bare(const QString& path)
    {
        db = openBareWriter(path);
        clearFlags = prepare(db, u"UPDATE Rates SET NotLinkedToPastel = False WHERE NotLinkedToPastel = True"_s);
        ownCodes = prepare(db, u"UPDATE Rates SET PastelCode = Code WHERE PastelCode = ''"_s);
        charges = prepare(db, u"SELECT Code, Description, PastelCode FROM Rates"_s);
        mark = prepare(db, u"UPDATE Rates SET NotLinkedToPastel = True, PastelCode = ? WHERE Code = ?"_s);
        sqlite3_open_v2(QFile::encodeName(QDir(packageFolder()).filePath(u"accprd.dat"_s)).constData(), &items,
                        SQLITE_OPEN_READONLY, nullptr);
        item = prepareNative(items, "SELECT k0 FROM btrieve_record");
    }

    std::int64_t run()
    {
        std::unordered_set<std::string> keys;
        while (sqlite3_step(item) == SQLITE_ROW)
            keys.emplace(static_cast<const char*>(sqlite3_column_blob(item, 0)),
                         static_cast<std::size_t>(sqlite3_column_bytes(item, 0)));
        sqlite3_reset(item);
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        stepDone(clearFlags);
        stepDone(ownCodes);
        QStringList lines{u"<html>"_s, u"<body>"_s, u"<table>"_s};
        std::int64_t marked = 0;
        while (sqlite3_step(charges) == SQLITE_ROW) {
            const QString code = text(charges, 0);
            if (code.startsWith(u"ZGR"_s))
                continue;
            const QString pastel = text(charges, 2);
            if (keys.count(pastel.toLatin1().leftJustified(15, ' ').toStdString()))
                continue;
            lines << u"<tr>"_s << u"<td>"_s + code + u"</td>"_s << u"<td>"_s + text(charges, 1) + u"</td>"_s
                  << u"<td>"_s + pastel + u"</td>"_s << u"<td>New</td>"_s << u"</tr>"_s;
            const QByteArray pastelCode = pastel.toUtf8(), own = code.toUtf8();
            sqlite3_bind_text(mark, 1, pastelCode.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(mark, 2, own.constData(), -1, SQLITE_TRANSIENT);
            stepDone(mark);
            ++marked;
        }
        sqlite3_reset(charges);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        lines << u"</table>"_s << u"</body>"_s << u"</html>"_s;
        WriteTempReport(lines);
        return marked;
    }
};

void BM_LinkCheckOverBareWrites(benchmark::State& state)
{
    ui::setPrompts(std::make_shared<CountingPrompts>());
    const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, u"0"_s);
    SetRegistryValue(HKEY_CURRENT_USER, key, u"XeroInt"_s, u"0"_s);
    ledgerlink::PackageListMaker<ledgerlink::Inventory>() = [] {
        return std::unique_ptr<ledgerlink::Inventory>(std::make_unique<ledgerlink::lib::Inventory>());
    };
    setDocumentOpener([](const QString&) {});
    Charges = static_cast<int>(state.range(0));
    PastelPath() = packageFolder();
    const CompanyFile& c = company();
    CompanyConnection() = db::openFileDatabase(c.path, Password);
    Bare bare(c.path);
    LinkCheckResult result;
    std::int64_t marked = 0;
    const auto listed = [&result] {
        std::int64_t rows = 0;
        for (const QString& line : result.Lines)
            rows += line == u"<td>New</td>"_s ? 1 : 0;
        return rows;
    };
    const auto marks = [&c] {
        return digestFile(c.path, u"SELECT Code, NotLinkedToPastel <> 0, PastelCode FROM Rates ORDER BY Code"_s);
    };
    // Once, untimed: the same charges marked, the same page rows.
    result = CheckChargeLinks(u"001 Main"_s);
    const std::uint64_t byRun = marks();
    marked = bare.run();
    if (listed() != marked || marks() != byRun) {
        const std::string why = "the page lists " + std::to_string(listed()) + " charges, the least marks " +
                                std::to_string(marked) + " (or other marks)";
        state.SkipWithError(why.c_str());
    } else {
        runBeside(
            state, [&] { result = CheckChargeLinks(u"001 Main"_s); }, [&] { return marked = bare.run(); });
        reportGrowth(state, "link_check", Charges);
    }
    const std::int64_t rows = listed();
    state.counters["charges"] = Charges;
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["bare_rows"] = static_cast<double>(marked);
    PastelPath().clear();
    setDocumentOpener(nullptr);
    ledgerlink::PackageListMaker<ledgerlink::Inventory>() = nullptr;
    CompanyConnection()->close();
    CompanyConnection().reset();
}
BENCHMARK(BM_LinkCheckOverBareWrites)->Arg(chargeCount())->Arg(4 * chargeCount())->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

// Importing every customer of a Pastel Partner company folder into an empty customer table:
// 20,000 customers (QB_BENCH_IMPORT_CUSTOMERS sets another count) and four times that, each with a default delivery
// address, through the accounting-link library as the program runs it.
//
// BM_CustomerImportOverBareWrites: CustomerImport::CopyCustomersFromPastel (the package's list
// with its default delivery addresses, each customer taken as the list read it, looked up in
// CustomerMaster and written by one insert, 250 customers a commit) against the least that gives
// the same rows: the customer and delivery records read once each straight from the record
// manager's storage in key order, and per customer one prepared look-up and one prepared insert
// of the same columns, in one transaction; checked once: the same customers. Both sides start by emptying CustomerMaster with the
// same statement. bare_each_ms is the least again with one
// transaction per customer, as two workstations importing at once need; run_ms, bare_ms and
// ratio are the medians; growth and bare_growth the growth per doubling of the customers.

#include "core/AccountingLink.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "customers/CopyCustomersFromPastel.h"
#include "ledgerlink/Collections.h"
#include "ledgerlink/Customer.h"
#include "ledgerlink/pastel/records/AnsiText.h"
#include "ledgerlink/pastel/records/RecordManager.h"
#include "ledgerlink/support/CompanyFolder.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqliteDriver.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/system/Regional.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/DateTime.h"
#include "platform/ui/Prompts.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

using qb::ledgerlink::test::Duplicates;
using qb::ledgerlink::test::Modifiable;
using qb::ledgerlink::test::WriteDataFile;

namespace {

constexpr std::uint16_t CustomerLength = 1096;
constexpr std::uint16_t AddressLength = 288;

int customerCount() { return benchCount("QB_BENCH_IMPORT_CUSTOMERS", 20000); }
// The customers of the package this run imports.
int Customers = 0;

QByteArray codeOf(int i)
{
    return QByteArray("C") + QByteArray::number(i).rightJustified(5, '0');
}

// A version-9 company: the customers with a name each and a default delivery address with a
// telephone and a fax.
const QString& packageFolder()
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> dirs;
    static std::map<int, QString> folders;
    if (const auto it = folders.find(Customers); it != folders.end())
        return it->second;
    auto& dir = dirs[Customers];
    dir = std::make_unique<QTemporaryDir>();
    const QString folder = [&] {
        const QString f = dir->path();
        QFile marker(QDir(f).filePath(u"accgaap.dat"_s));
        marker.open(QIODevice::WriteOnly);
        std::vector<std::vector<std::uint8_t>> customers;
        std::vector<std::vector<std::uint8_t>> addresses;
        for (int i = 1; i <= Customers; ++i) {
            const QByteArray code = codeOf(i);
            const QByteArray name = "Customer " + QByteArray::number(i);
            std::vector<std::uint8_t> c(CustomerLength, ' ');
            std::memcpy(c.data() + 2, code.constData(), 6);
            std::memcpy(c.data() + 8, name.constData(), static_cast<std::size_t>(name.size()));
            customers.push_back(c);
            std::vector<std::uint8_t> a(AddressLength, ' ');
            std::memcpy(a.data(), code.constData(), 6);
            std::memcpy(a.data() + 30, "021 555 0101", 12);
            std::memcpy(a.data() + 62, "021 555 0102", 12);
            addresses.push_back(a);
        }
        WriteDataFile(f + u"\\accmasd.dat"_s, CustomerLength, {{{3, 6, Modifiable}}, {{9, 40, Duplicates | Modifiable}}}, customers);
        WriteDataFile(f + u"\\accdeliv.dat"_s, AddressLength,
                      {{{1, 9, Modifiable}}, {{7, 3, Duplicates | Modifiable}}, {{1, 6, Duplicates | Modifiable}}}, addresses);
        return f;
    }();
    return folders.emplace(Customers, folder).first->second;
}

const CompanyFile& company()
{
    static const auto c = makeCompanyFile({u"CustomerMaster"_s}, [](db::Connection&) {});
    return *c;
}

std::string trimmedText(const std::uint8_t* p, int n)
{
    std::string s(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n));
    const auto last = s.find_last_not_of(' ');
    s.erase(last == std::string::npos ? 0 : last + 1);
    return s;
}

// The least: the package's two files read once each, one look-up and one insert per customer.
struct Bare {
    sqlite3* db = nullptr;
    sqlite3* customers = nullptr;
    sqlite3* addresses = nullptr;
    sqlite3_stmt* clear = nullptr;
    sqlite3_stmt* find = nullptr;
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* readCustomers = nullptr;
    sqlite3_stmt* readAddresses = nullptr;

    explicit Bare(const QString& path)
    {
        db = openBareWriter(path);
        clear = prepare(db, u"DELETE FROM CustomerMaster"_s);
        find = prepare(db, u"SELECT * FROM CustomerMaster WHERE Number = ?"_s);
        insert = prepare(db, u"INSERT INTO CustomerMaster (Number, IsInactive, FCCode, EvoLinkCode, Description, "
                              "Category, CreditLimit, CurrencyCode, ExemptRef, OpenItem, Address1, DAddress1, "
                              "UserDefined1, Address2, DAddress2, UserDefined2, Address3, DAddress3, UserDefined3, "
                              "Address4, DAddress4, UserDefined4, Address5, DAddress5, UserDefined5, CellPhone, "
                              "Telephone, Fax, Email, ToPastel, UpdatePastel, ChangeTimeStamp) VALUES (?, ?, '', '', "
                              "?, '0', 0, 0, '', ?, '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', ?, "
                              "?, '', ?, ?, ?)"_s);
        const QString dir = packageFolder();
        sqlite3_open_v2(QFile::encodeName(QDir(dir).filePath(u"accmasd.dat"_s)).constData(), &customers,
                        SQLITE_OPEN_READONLY, nullptr);
        sqlite3_open_v2(QFile::encodeName(QDir(dir).filePath(u"accdeliv.dat"_s)).constData(), &addresses,
                        SQLITE_OPEN_READONLY, nullptr);
        readCustomers = prepareNative(customers, "SELECT data FROM btrieve_record ORDER BY k0, id");
        readAddresses = prepareNative(addresses, "SELECT data FROM btrieve_record ORDER BY k0, id");
    }

    std::int64_t import(bool transactionEach)
    {
        // The default delivery addresses by customer number.
        std::unordered_map<std::string, std::pair<std::string, std::string>> contacts;
        while (sqlite3_step(readAddresses) == SQLITE_ROW) {
            const auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(readAddresses, 0));
            if (std::memcmp(p + 6, "   ", 3) == 0)
                contacts.emplace(trimmedText(p, 6), std::make_pair(trimmedText(p + 30, 16), trimmedText(p + 62, 16)));
        }
        sqlite3_reset(readAddresses);
        stepDone(clear);
        const double stamp = qb::clock::now().toOle();
        if (!transactionEach)
            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        std::int64_t n = 0;
        while (sqlite3_step(readCustomers) == SQLITE_ROW) {
            const auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(readCustomers, 0));
            const std::string number = trimmedText(p + 2, 6);
            const std::string description = trimmedText(p + 8, 40);
            const auto found = contacts.find(number);
            if (transactionEach)
                sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            sqlite3_bind_text(find, 1, number.c_str(), -1, SQLITE_TRANSIENT);
            const bool exists = sqlite3_step(find) == SQLITE_ROW;
            sqlite3_reset(find);
            if (!exists) {
                // The records' inactive and open-item bytes are blanks, which the package reads as set.
                sqlite3_bind_text(insert, 1, number.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(insert, 2, -1);
                sqlite3_bind_text(insert, 3, description.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(insert, 4, -1);
                sqlite3_bind_text(insert, 5, found == contacts.end() ? "" : found->second.first.c_str(), -1,
                                  SQLITE_TRANSIENT);
                sqlite3_bind_text(insert, 6, found == contacts.end() ? "" : found->second.second.c_str(), -1,
                                  SQLITE_TRANSIENT);
                sqlite3_bind_int(insert, 7, -1);
                sqlite3_bind_int(insert, 8, -1);
                sqlite3_bind_double(insert, 9, stamp);
                stepDone(insert);
                ++n;
            }
            if (transactionEach)
                sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        }
        sqlite3_reset(readCustomers);
        if (!transactionEach)
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        return n;
    }
};

std::int64_t customerRows()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT COUNT(*) AS n FROM CustomerMaster"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const std::int64_t n = rs->eof() ? 0 : rs->value(u"n"_s).toInt32();
    rs->close();
    return n;
}

void BM_CustomerImportOverBareWrites(benchmark::State& state)
{
    ui::setPrompts(std::make_shared<CountingPrompts>());
    // The link's registry values in the run's own home: the package is Pastel Partner.
    const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, u"0"_s);
    SetRegistryValue(HKEY_CURRENT_USER, key, u"XeroInt"_s, u"0"_s);
    ledgerlink::Factory f;
    f.customers = [] { return std::make_unique<ledgerlink::lib::CollCustomers>(); };
    f.customer = [] { return std::make_unique<ledgerlink::lib::Customer>(); };
    ledgerlink::setFactory(std::move(f));
    Customers = static_cast<int>(state.range(0));
    PastelPath() = packageFolder();
    const CompanyFile& c = company();
    CompanyConnection() = db::openFileDatabase(c.path, Password);
    Bare bare(c.path);
    std::int64_t imported = 0;
    {
        // Once, untimed: the least writes the customers the import writes.
        const QString written = u"SELECT Number, IsInactive, Description, OpenItem, CellPhone, Telephone, Fax, Email, "
                                u"ToPastel <> 0, UpdatePastel <> 0 FROM CustomerMaster ORDER BY Number"_s;
        ExecuteCompanySql(u"DELETE FROM CustomerMaster"_s);
        CustomerImport().CopyCustomersFromPastel();
        const std::uint64_t byRun = digestFile(c.path, written);
        bare.import(false);
        if (digestFile(c.path, written) != byRun) {
            state.SkipWithError("the least did not write the customers the import wrote");
            PastelPath().clear();
            ledgerlink::setFactory({});
            CompanyConnection()->close();
            CompanyConnection().reset();
            return;
        }
    }
    runBeside(
        state,
        [&] {
            ExecuteCompanySql(u"DELETE FROM CustomerMaster"_s);
            CustomerImport import;
            import.CopyCustomersFromPastel();
            imported = customerRows();
        },
        [&] { return bare.import(false); });
    // The package's side of the run alone: the list and each customer's row taken from it.
    auto t = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(CustomerImport().LoadCustomersFromPastel().size());
    state.counters["package_reads_ms"] = msSince(t);
    // The least with the run's transaction per customer, timed once on its own.
    t = std::chrono::steady_clock::now();
    const std::int64_t each = bare.import(true);
    state.counters["bare_each_ms"] = msSince(t);
    reportGrowth(state, "customer_import", Customers);
    state.counters["customers"] = Customers;
    state.counters["imported"] = static_cast<double>(imported);
    state.counters["bare_rows"] = static_cast<double>(each);
    PastelPath().clear();
    ledgerlink::setFactory({});
    CompanyConnection()->close();
    CompanyConnection().reset();
}
BENCHMARK(BM_CustomerImportOverBareWrites)->Arg(customerCount())->Arg(4 * customerCount())->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

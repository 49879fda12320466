// The synchronisation after a sign-in with Pastel Partner linked, on a large company: 5,000
// customers changed since they were sent (QB_BENCH_SYNC_CUSTOMERS sets another count; and four times that), 1,000 new
// suppliers (a fifth of them under a code the package holds already, so renumbered), and the
// package's code lists of a large company: 500 sales agents, 200 inventory and 200 customer
// categories, 13 periods, 99 tax types, 30 cash books, 2,000 cost codes, 40 currencies and 30
// stores. The package answers from memory, so that the company's side is what is timed.
//
// BM_SignInSyncOverBareWrites: the code-list steps and the customer and supplier steps in the
// window's order, against the rows they wrote replayed by prepared statements in the run's own
// transactions (support/BareReplay); growth and bare_growth the growth per doubling of the
// customers.
#include "accounting/CodeListSync.h"
#include "accounting/PackageListReader.h"
#include "accounting/SyncFailureList.h"
#include "core/AccountingLink.h"
#include "core/AccountingLink/CustSuppParam.h"
#include "core/AccountingLink/PackageLists.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/modDatabase.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"
#include "statements/CustomerSupplierSync.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

#include <QDate>
#include <QHash>

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

int customerCount() { return benchCount("QB_BENCH_SYNC_CUSTOMERS", 5000); }
constexpr int SupplierCount = 1000;

using Row = QHash<QString, Variant>;

// The width is a minimum, never a cut: code("CU", 7) gives CU0007, while customer 20,000 gives
// CU20000, one character longer.
QString code(const char* prefix, int n, int width = 4)
{
    return QString::fromLatin1(prefix) + u"%1"_s.arg(n, width, 10, QLatin1Char('0'));
}

// The package's lists by table.
const std::map<QString, std::vector<Row>>& packageTables()
{
    // Built on the first call and unchanged afterwards, so the rows keep their addresses for the
    // whole run; TableRow relies on that.
    static const std::map<QString, std::vector<Row>> tables = [] {
        std::map<QString, std::vector<Row>> t;
        // Each description has a blank on either side, so the reader hands over text that is not
        // yet trimmed.
        for (int i = 1; i <= 500; ++i)
            t[u"SalesManMaster"_s].push_back({{u"Code"_s, code("AG", i)}, {u"Description"_s, u" Agent %1 "_s.arg(i)}});
        for (int i = 1; i <= 200; ++i) {
            t[u"InventoryCategory"_s].push_back({{u"ICCode"_s, u"%1"_s.arg(i, 3, 10, QLatin1Char('0'))},
                                                 {u"ICDesc"_s, u"Category %1"_s.arg(i)}});
            // Customer categories are plain numbers (1, 2, ... 200), while the inventory
            // categories above are padded to three digits (001).
            t[u"CustomerCategories"_s].push_back({{u"CCCode"_s, QString::number(i)}, {u"CCDesc"_s, u"Class %1"_s.arg(i)}});
        }
        // The cash-book and entry-type fields all go into one row, so LedgerParameters is read as
        // a single record with numbered columns.
        Row ledger;
        for (int b = 1; b <= 30; ++b) {
            const QString nn = u"%1"_s.arg(b, 2, 10, QLatin1Char('0'));
            // First entry types run 3, 5, ... up to 61 for book 30, leaving one number between
            // neighbouring books. The entry types below must therefore reach 62; raising the
            // number of books means raising that bound too.
            ledger.insert(u"CBFirstEntryType"_s + nn, 2 * b + 1);
            ledger.insert(u"CBAcc"_s + nn, u"84%1000"_s.arg(b, 2, 10, QLatin1Char('0')));
        }
        for (int e = 1; e <= 62; ++e) {
            const QString ee = u"%1"_s.arg(e, 2, 10, QLatin1Char('0'));
            ledger.insert(u"EntryTypeDesc"_s + ee, u"Entry %1"_s.arg(e));
            // Odd types are D and even ones C. As every book's first type is odd, it is a D type
            // and the one after it a C type.
            ledger.insert(u"EntryTypeDrCr"_s + ee, e % 2 ? u"D"_s : u"C"_s);
        }
        t[u"LedgerParameters"_s].push_back(ledger);
        for (int i = 1; i <= 2000; ++i)
            t[u"CostCodes"_s].push_back({{u"JobCode"_s, code("J", i)}, {u"JCDesc"_s, u"Project %1"_s.arg(i)}});
        for (int i = 1; i <= 30; ++i)
            t[u"MultiStore"_s].push_back({{u"StoreCode"_s, code("S", i, 2)}, {u"Description"_s, u"Store %1"_s.arg(i)}});
        return t;
    }();
    return tables;
}

// One package row as the reader's visitor sees it. It holds a reference, not a copy, so the row
// must outlive the view.
class TableRow : public PackageRowView {
public:
    explicit TableRow(const Row& row) : m_row(row) {}
    // A column the row does not have reads as an empty string, not as a null Variant.
    Variant field(const QString& name) const override { return m_row.value(name, Variant(QString())); }

private:
    const Row& m_row;
};

// The overrides that the two tax interfaces have in common, written once; Base picks the interface
// and the derived class adds its own values. Look-ups from an Evo or Xero id answer -1 whatever
// they are asked.
template <class Base>
class Taxes : public Base {
public:
    void setCompanyPath(const QString&) override {}
    QString CompanyPath() const override { return {}; }
    void Load() override {}
    void SetXeroInfo(const std::shared_ptr<ledgerlink::XeroInfo>&) override {}
    std::int32_t GetKestraTaxIDFromEVOTaxID(std::int32_t) const override { return -1; }
    std::int32_t GetKestraTaxIDFromXeroTaxID(std::int32_t) const override { return -1; }
    QString EvoTaxCode(std::int32_t i) const override { return QString::number(i); }
    std::int32_t EvoTaxId(std::int32_t) const override { return 0; }
    QString XeroTaxCode(std::int32_t) const override { return {}; }
    std::int32_t XeroTaxId(std::int32_t) const override { return 0; }
    bool XeroDeleted(std::int32_t) const override { return false; }
};
class TaxRates : public Taxes<ledgerlink::clsTaxParameters> {
public:
    std::int32_t TaxPercentage(std::int32_t i) const override { return i * 50; }
};
class TaxTexts : public Taxes<ledgerlink::TaxDescription> {
public:
    void LoadFromByteArray(const ledgerlink::ByteArray&) override {}
    QString TaxBoxDesc(std::int32_t) const override { return {}; }
    // Tax types 1 to 20 have a text; from 21 on it is empty, so the tax step meets both named and
    // unnamed types.
    QString TaxDesc(std::int32_t i) const override { return i <= 20 ? u"Tax %1"_s.arg(i) : QString(); }
};

class Periods : public ledgerlink::LedgerParameters {
public:
    std::int16_t SetDataPath(const QString&) override { return 0; }
    void Load() override {}
    // Period 1 starts on 1 March 2024 and period 13 on 1 March 2025.
    QDate PeriodDateStart(std::int16_t i) const override { return QDate(2024, 3, 1).addMonths(i - 1); }
    // Derived from the start, so periods follow each other without gap or overlap whatever the
    // month's length: period 1 goes to 1 April, less a day, 31 March 2024.
    QDate PeriodDateEnd(std::int16_t i) const override { return PeriodDateStart(i).addMonths(1).addDays(-1); }
    std::int16_t NumberOfPeriods() const override { return 13; }
};

class CurrencyList : public ledgerlink::_Currencies {
public:
    std::int16_t SetDataPath(const QString&) override { return 0; }
    void SetXeroInfo(const std::shared_ptr<ledgerlink::XeroInfo>&) override {}
    void LoadAllCurrencies() override {}
    std::int32_t CurrencyCount() const override { return 40; }
    // Index 1 gives id 101 and index 40 gives 140. The ids 101 and 102 that syncRun names as the
    // package's currencies come from this range, so keep the two in step.
    ledgerlink::PackageCurrency CurrencyAt(std::int32_t i) const override { return {100 + i, u"Currency %1"_s.arg(i)}; }
};

class Defaults : public ledgerlink::_CustSuppParam {
public:
    std::int16_t SetDataPath(const QString&) override { return 0; }
    void Load() override {}
    QString DefaultCategory() const override { return u"0"_s; }
    std::uint8_t DefaultOpenItem(std::int16_t) const override { return 1; }
};

// Every fifth supplier's code (SU0050, SU0100, ...) is taken in the package; the next one is free.
bool supplierTaken(const QString& c)
{
    // SU0050 gives 50 % 50 = 0 and is taken; SU0051 gives 1 and is free. Only codes of exactly six
    // characters can be taken. Text that is not a number converts to 0, so it would count as taken
    // as well.
    return c.startsWith(u"SU"_s) && c.size() == 6 && c.mid(2).toInt() % 50 == 0;
}

// Sets up the in-memory package in two parts: the reader, makers and factory once per process,
// then the clock and the interface settings again on every call, so that each turn starts from the
// same state.
void installPackage()
{
    static const bool installed = [] {
        ui::setPrompts(std::make_shared<CountingPrompts>());
        setPackageListReader([](const QString& text, const PackageRowVisitor& each) {
            // Takes the word after the first " FROM " as the table: "SELECT Code FROM
            // SalesManMaster ORDER BY Code" gives SalesManMaster. Conditions and sorting in the
            // statement are ignored; rows come in the order they were built. Without " FROM " the
            // name is empty and no rows are delivered.
            const QString table = text.section(u" FROM "_s, 1).section(u' ', 0, 0);
            const auto found = packageTables().find(table);
            if (found == packageTables().end())
                return;
            for (const Row& row : found->second)
                if (!each(TableRow(row)))
                    break;
        });
        ledgerlink::PackageListMaker<ledgerlink::TaxDescription>() = [] { return std::make_unique<TaxTexts>(); };
        ledgerlink::PackageListMaker<ledgerlink::clsTaxParameters>() = [] { return std::make_unique<TaxRates>(); };
        ledgerlink::PackageListMaker<ledgerlink::_Currencies>() = [] { return std::make_unique<CurrencyList>(); };
        ledgerlink::CustSuppParamMaker() = [] { return std::make_unique<Defaults>(); };
        ledgerlink::Factory f;
        f.ledgerParameters = [] { return std::make_unique<Periods>(); };
        ledgerlink::setFactory(std::move(f));
        return true;
    }();
    (void)installed;
    // A fixed time keeps date-dependent work the same in every turn; 5 March 2024 lies in the
    // first of the periods above.
    clock::pin(DateTime::fromDate(QDate(2024, 3, 5), QTime(8, 0)));
    UsePastelInterface() = true;
    TPInterfaceType() = 1;
    PastelCompanyVersion() = 9;
    PastelPath() = u"/pastel/company"_s;
    PastelFields().reset();
}

// One company file per customer count, made on first use and kept until the program ends.
// References into a std::map stay valid when the other size is added.
const CompanyFile& company(int customers)
{
    static std::map<int, std::unique_ptr<CompanyFile>> made;
    std::unique_ptr<CompanyFile>& c = made[customers];
    if (c)
        return *c;
    // The flags set the two groups apart: customers have ToPastel True, as already sent, and
    // suppliers have it False, as new.
    c = makeCompanyFile({u"CustomerMaster"_s, u"SupplierMaster"_s}, [customers](db::Connection& db) {
        for (int i = 1; i <= customers; ++i)
            db.execute(u"INSERT INTO CustomerMaster ([Number], Description, Category, Address1, Telephone, email, "
                       u"CreditLimit, OpenItem, CurrencyCode, ToPastel, UpdatePastel) VALUES (?, ?, '3', ?, "
                       u"'021 555 0100', 'accounts@example.test', 5000, True, 0, True, False)"_s,
                       {code("CU", i), u"Customer %1"_s.arg(i), u"%1 Main Road"_s.arg(i)});
        // Numbers go up in tens (SU0010, SU0020, ...), which leaves nine unused codes after each
        // supplier, so a renumbered one does not run into its neighbour.
        for (int i = 1; i <= SupplierCount; ++i)
            db.execute(u"INSERT INTO SupplierMaster ([Number], Description, Telephone, Email, ToPastel, UpdatePastel) "
                       u"VALUES (?, ?, '021 555 0200', 'orders@example.test', False, False)"_s,
                       {code("SU", 10 * i), u"Supplier %1"_s.arg(i)});
        // Every seventh supplier gets a detail row: SU0010, SU0080, SU0150 and so on. SU0150 is
        // also a taken code, so renumbering meets suppliers with details as well as without.
        for (int i = 1; i <= SupplierCount; i += 7)
            db.execute(u"INSERT INTO SupplierDetails (Code, LinkedCust, LinkedSupp, Type) VALUES (?, '', '', 1)"_s,
                       {code("SU", 10 * i)});
        // Emptied first, so that the table holds exactly the one row inserted next.
        db.execute(u"DELETE FROM OpenItemSchedule"_s);
        db.execute(u"INSERT INTO OpenItemSchedule (OIId, DefaultOpenItem, UpdateOpenItem) VALUES (1, False, False)"_s);
    });
    return *c;
}

// At file scope because the benchmark reads it after the turns are over; syncRun sets it to zero
// each time, so it shows the last turn only.
int sent = 0;

// One turn of the synchronisation on the company at the given path, returning its time and the
// pages it wrote. It leaves no company connection open behind it.
RunTurn syncRun(const QString& path)
{
    openCompany(path);
    installPackage();
    SyncFailureList failures;
    CustomerSupplierSync::Package package;
    package.customerExists = [](const QString&) { return false; };
    package.supplierExists = supplierTaken;
    package.currencies = [] { return QList<std::int32_t>{101, 102}; };
    sent = 0;
    package.writeCustomer = [](const CustomerSupplierSync::Row&, const QString&, bool, const QString&) {
        ++sent;
        return QString();
    };
    package.writeSupplier = [](const CustomerSupplierSync::Row&, const QString&, bool) {
        ++sent;
        return QString();
    };
    // The clock starts after the company is opened and the package installed, so neither counts
    // towards the time.
    const auto start = std::chrono::steady_clock::now();
    CodeListSync::UpdateAgents();
    CodeListSync::UpdateInventoryCategories();
    CodeListSync::UpdateCustomerCategories();
    CodeListSync::UpdateAccountParameters();
    CodeListSync::UpdateTaxDetails();
    CustomerSupplierSync sync(failures, package);
    sync.CopyCustomers();
    sync.UpdateCustomers();
    sync.CopySupplier();
    sync.UpdateSuppliers();
    CodeListSync::UpdateCashbookEntryTypes();
    CodeListSync::UpdateCostCodes();
    CodeListSync::UpdateForeignCurrency();
    CodeListSync::UpdateStores();
    CodeListSync::UpdateDefaultOpenItem();
    RunTurn r;
    r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Read while the company is still open, since the count comes from its handle, and after the
    // time is taken.
    r.pages = pagesWritten(companyHandle());
    CompanyConnection()->close();
    CompanyConnection().reset();
    return r;
}

void BM_SignInSyncOverBareWrites(benchmark::State& state)
{
    const int customers = static_cast<int>(state.range(0));
    runBesideWrites(state, company(customers).path, syncRun);
    // Only the customers grow between the two sizes; suppliers and code lists stay the same, so
    // their cost weighs less at the larger one.
    reportGrowth(state, "sign_in_sync", customers);
    state.counters["customers"] = customers;
    state.counters["suppliers"] = SupplierCount;
    state.counters["records_sent"] = sent;
}
// With the default count this measures 5,000 and 20,000 customers, three iterations each. The
// count is read when the benchmark is registered, before any of them runs.
BENCHMARK(BM_SignInSyncOverBareWrites)->Arg(customerCount())->Arg(4 * customerCount())->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

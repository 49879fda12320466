// The printed customer statement run over 5,000 and 20,000 customers (QB_BENCH_STATEMENT_CUSTOMERS
// sets the smaller count), encrypted: every code ("A" to "zzz"), each customer loaded and handed to
// a statement that keeps nothing, against the least reads of the same rows by prepared statements
// straight on SQLite: the range's CustomerMaster rows in code order in one read, with the columns
// the statement takes from the customer (its code, name and address; none of the three tables the
// customer record reads beside it, monthly billing, tax reference and details, is on the
// statement). Half the customers have a tax reference and details, a tenth monthly billing.
// Checked once, untimed: the statements are handed the same customers, names and addresses.
//
// Each side runs in turn in the same iteration; run_ms, bare_ms and ratio are the medians; growth
// and bare_growth the growth per doubling of customers.

#include "core/CompanyConnection.h"
#include "customers/clsCustomer.h"
#include "dbpatch/schema/CompanyDatabase.h"
#include "platform/db/Connection.h"
#include "statements/CustomerStatementReports.h"
#include "statements/StatementPrintRun.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

// With listing set (for the check alone), what the statements were handed: each customer's code,
// name and address.
bool listing = false;
std::vector<std::string> handed;

class IdleStatement : public CustomerStatementReport {
public:
    void GenerateReport(clsCustomer& customer) override
    {
        m_seen = !customer.Number().isEmpty();
        if (!listing)
            return;
        QStringList fields{customer.Number(), customer.Description()};
        for (std::int16_t i = 0; i < 5; ++i)
            fields << customer.Address(i);
        handed.push_back(fields.join(u'|').toStdString());
    }
    bool DisplayReport() const override { return m_seen; }
    void PrintOut(const QString&) override {}
    void ExportPdf(const QString&) override {}
    void DiscardSavedData() override {}

private:
    bool m_seen = false;
};

struct Company {
    QTemporaryDir dir;
    QString path;
    int customers = 0;
};

int customerCount()
{
    const char* text = std::getenv("QB_BENCH_STATEMENT_CUSTOMERS");
    return text && std::atoi(text) > 0 ? std::atoi(text) : 5000;
}

const Company& statementCompany(int customers)
{
    static std::map<int, std::unique_ptr<Company>> made;
    std::unique_ptr<Company>& c = made[customers];
    if (c)
        return *c;
    c = std::make_unique<Company>();
    c->customers = customers;
    c->path = QDir(c->dir.path()).filePath(u"Quellbay.mdb"_s);
    schema::createCompanyDatabase(c->path, Password);
    db::ConnectionPtr db = db::openFileDatabase(c->path, Password);
    db->execute(u"DELETE FROM CustomerMaster"_s);
    db::TransactionGuard guard(*db);
    for (int i = 1; i <= c->customers; ++i) {
        const QString code = u"C%1"_s.arg(i, 5, 10, QLatin1Char('0'));
        // The dates a customer saved through its window carries.
        db->execute(u"INSERT INTO CustomerMaster ([Number], Description, Address1, Address2, Telephone, Email, "
                    u"BillingInterval, BlockedDate, CreationDate, EmailCaptureDate, ChangeTimeStamp) VALUES "
                    u"(?, ?, ?, 'Harbour', '021 555 0100', ?, ?, #1 March 2024#, #1 March 2024#, #1 March 2024#, "
                    u"#1 March 2024 10:00:00#)"_s,
                    {code, u"Customer %1"_s.arg(i), u"%1 Loop Road"_s.arg(i), u"c%1@example.com"_s.arg(i),
                     i % 3 == 0 ? 25 : 0});
        if (i % 2 == 0) {
            db->execute(u"INSERT INTO CustomerTaxRef ([Number], RefNum) VALUES (?, ?)"_s, {code, u"VAT%1"_s.arg(i)});
            db->execute(u"INSERT INTO CustomerDetails (CustCode, AccessSuspended, PaymentReferenceNumber) VALUES "
                        u"(?, False, ?)"_s,
                        {code, u"REF%1"_s.arg(i)});
        }
        if (i % 10 == 0)
            db->execute(u"INSERT INTO CustomerMonthlyBillingDetails ([Number]) VALUES (?)"_s, {code});
    }
    guard.commit();
    return *c;
}

void BM_StatementRunOverBareReads(benchmark::State& state)
{
    const Company& company = statementCompany(static_cast<int>(state.range(0)));
    CompanyConnection() = db::openFileDatabase(company.path, Password);
    CustomerStatementReports() = [] { return std::make_unique<IdleStatement>(); };
    StatementOptions options;
    options.From = u"A"_s;
    options.To = u"zzz"_s;
    options.MonthFrom = options.MonthTo = 3;
    options.YearFrom = options.YearTo = 2024;
    options.Printer = u"General"_s;

    sqlite3* bare = openBareReader(company.path);
    const QString codesSql = StatementCustomersSql(options.From, options.To, QString());
    const qsizetype where = codesSql.indexOf(u" WHERE "_s);
    sqlite3_stmt* master = prepare(bare, u"SELECT CustomerMaster.Number, CustomerMaster.Description, CustomerMaster.Address1, "
                                         u"CustomerMaster.Address2, CustomerMaster.Address3, CustomerMaster.Address4, "
                                         u"CustomerMaster.Address5 FROM CustomerMaster"_s +
                                             codesSql.mid(where));
    std::vector<std::string> bareCustomers;   // with listing set: each row's code, name and address
    const auto bareRun = [&] {
        std::int64_t seen = 0;
        while (sqlite3_step(master) == SQLITE_ROW) {
            seen += readRow(master);
            if (listing) {
                std::string row;
                for (int i = 0; i < 7; ++i) {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(master, i));
                    row += (i ? "|" : "") + std::string(text ? text : "");
                }
                bareCustomers.push_back(std::move(row));
            }
        }
        sqlite3_reset(master);
        return seen;
    };
    // The least's customers against what the statements were handed, once, untimed: the same
    // customers with the same codes, names and addresses.
    handed.clear();
    listing = true;
    PrintStatements(options);
    bareRun();
    listing = false;
    if (const std::string why = rowsDiffer("customers", handed, bareCustomers); !why.empty()) {
        state.SkipWithError(why.c_str());
    } else {
        runBeside(state, [&] { PrintStatements(options); }, bareRun);
        reportGrowth(state, "statement_run", company.customers);
    }

    sqlite3_finalize(master);
    sqlite3_close(bare);
    CustomerStatementReports() = nullptr;
    CompanyConnection().reset();
}

} // namespace

BENCHMARK(BM_StatementRunOverBareReads)
    ->Arg(customerCount())
    ->Arg(4 * customerCount())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

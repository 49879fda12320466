// The printed customer statement run over 5,000 customers (QB_BENCH_STATEMENT_CUSTOMERS sets
// another count), encrypted: every code ("A" to "zzz"), each customer loaded and handed to a
// statement that keeps nothing, against the bare reads of the same rows by prepared statements
// straight on SQLite: the codes, then per customer its CustomerMaster row and the three rows the
// customer record reads beside it (monthly billing, tax reference, details). Half the customers
// have a tax reference and details, a tenth monthly billing.
//
// Each side runs in turn in the same iteration; run_ms, bare_ms and ratio are the medians.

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
#include <memory>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

class IdleStatement : public CustomerStatementReport {
public:
    void GenerateReport(clsCustomer& customer) override { m_seen = !customer.Number().isEmpty(); }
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

const Company& statementCompany()
{
    static std::unique_ptr<Company> c;
    if (c)
        return *c;
    c = std::make_unique<Company>();
    const char* text = std::getenv("QB_BENCH_STATEMENT_CUSTOMERS");
    c->customers = text && std::atoi(text) > 0 ? std::atoi(text) : 5000;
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
    const Company& company = statementCompany();
    CompanyConnection() = db::openFileDatabase(company.path, Password);
    CustomerStatementReports() = [] { return std::make_unique<IdleStatement>(); };
    StatementOptions options;
    options.From = u"A"_s;
    options.To = u"zzz"_s;
    options.MonthFrom = options.MonthTo = 3;
    options.YearFrom = options.YearTo = 2024;
    options.Printer = u"General"_s;

    sqlite3* bare = openBareReader(company.path);
    sqlite3_stmt* codes = prepare(bare, StatementCustomersSql(options.From, options.To, QString()));
    sqlite3_stmt* rows[] = {
        prepare(bare, u"SELECT * FROM CustomerMaster WHERE Number = ?"_s),
        prepare(bare, u"SELECT Number FROM CustomerMonthlyBillingDetails WHERE Number = ?"_s),
        prepare(bare, u"SELECT RefNum FROM CustomerTaxRef WHERE Number = ?"_s),
        prepare(bare, u"SELECT AccessSuspended, PaymentReferenceNumber FROM CustomerDetails WHERE CustCode = ?"_s),
    };
    const auto bareRun = [&] {
        std::int64_t seen = 0;
        std::vector<QByteArray> list;
        while (sqlite3_step(codes) == SQLITE_ROW)
            list.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(codes, 0)),
                              sqlite3_column_bytes(codes, 0));
        sqlite3_reset(codes);
        for (const QByteArray& code : list)
            for (sqlite3_stmt* st : rows) {
                sqlite3_bind_text(st, 1, code.constData(), static_cast<int>(code.size()), SQLITE_TRANSIENT);
                seen += readAll(st);
            }
        return seen;
    };
    runBeside(state, [&] { PrintStatements(options); }, bareRun);
    state.counters["customers"] = company.customers;

    for (sqlite3_stmt* st : rows)
        sqlite3_finalize(st);
    sqlite3_finalize(codes);
    sqlite3_close(bare);
    CustomerStatementReports() = nullptr;
    CompanyConnection().reset();
}

} // namespace

BENCHMARK(BM_StatementRunOverBareReads)->Unit(benchmark::kMillisecond)->Iterations(5);

// The monthly rental commission report over a month of 2,000 sub-hired, invoiced bookings
// (QB_BENCH_COMMISSION_BOOKINGS sets another count) of 200 customers and 50 suppliers, each booking
// and each sub-hire with a line of one of 100 charges, one sub-hire in ten with a maintenance cost
// and one in twenty of those billed by a work order, tax on commission on, no column left Null,
// encrypted. Against the least reads of the same rows by prepared statements straight on SQLite:
// the month's selection with every booking column, the customers, suppliers, items and bank
// details once, and per booking its cost lines, its sub-hire with its cost lines and maintenance
// costs, each cost line's charge, and each maintenance cost's work order and supplier.
//
// Each side runs in turn in the same iteration; run_ms, bare_ms and ratio are the medians; also
// at four times the count, with growth and bare_growth per doubling.

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/DateTime.h"
#include "platform/types/Error.h"
#include "reports/MonthReport.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

#include <QDate>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

constexpr int Customers = 200;
constexpr int Suppliers = 50;
constexpr int Rates = 100;

int bookingCount() { return benchCount("QB_BENCH_COMMISSION_BOOKINGS", 2000); }

QString customerCode(int n) { return u"C%1"_s.arg(n % Customers, 5, 10, QLatin1Char('0')); }
QString supplierCode(int n) { return u"S%1"_s.arg(n % Suppliers, 3, 10, QLatin1Char('0')); }
QString rateCode(int n) { return u"X%1"_s.arg(n % Rates, 3, 10, QLatin1Char('0')); }
QString itemCode(int n) { return u"R%1"_s.arg(n, 5, 10, QLatin1Char('0')); }

// The rows as the program writes them, with no column left Null.
void fillNulls(db::Connection& db, const QString& table)
{
    QStringList sets;
    {
        const db::RecordsetPtr rs = db.openRecordset(u"SELECT * FROM "_s + table);
        for (int k = 0; k < rs->fieldCount(); ++k) {
            db::Field& f = rs->field(k);
            QString value = u"''"_s;
            switch (f.type()) {
            case db::DataType::Date:
            case db::DataType::DBDate:
            case db::DataType::DBTimeStamp: value = u"#1 March 2024#"_s; break;
            case db::DataType::Boolean: value = u"False"_s; break;
            case db::DataType::SmallInt:
            case db::DataType::Integer:
            case db::DataType::TinyInt:
            case db::DataType::BigInt:
            case db::DataType::Single:
            case db::DataType::Double:
            case db::DataType::Currency: value = u"0"_s; break;
            default: break;
            }
            sets << u"["_s + f.name() + u"] = IIf(["_s + f.name() + u"] IS NULL, "_s + value + u", ["_s + f.name() + u"])"_s;
        }
        rs->close();
    }
    db.execute(u"UPDATE "_s + table + u" SET "_s + sets.join(u", "_s));
}

const CompanyFile& commissionCompany(int bookings)
{
    static std::map<int, std::unique_ptr<CompanyFile>> made;
    std::unique_ptr<CompanyFile>& c = made[bookings];
    if (c)
        return *c;
    c = makeCompanyFile(
        {u"Bookings"_s, u"Item"_s, u"CustomerMaster"_s, u"SupplierMaster"_s, u"BankDetails"_s, u"Subhires"_s,
         u"ReservationAdditionalCosts"_s, u"SubhireAdditionalCosts"_s, u"Damages"_s, u"MaintenanceCosts"_s,
         u"WorkOrderHeader"_s, u"WorkOrderLines"_s, u"Rates"_s},
        [&](db::Connection& db) {
            for (int i = 0; i < Customers; ++i)
                db.execute(u"INSERT INTO CustomerMaster (Number, Description) VALUES (?, 'Customer')"_s, {customerCode(i)});
            for (int i = 0; i < Suppliers; ++i) {
                db.execute(u"INSERT INTO SupplierMaster (Number, Description) VALUES (?, 'Owner')"_s, {supplierCode(i)});
                db.execute(u"INSERT INTO BankDetails (SupplierCustomerCode, SupplierOrCustomer, AccountName) VALUES (?, 0, "
                           u"'Owner account')"_s,
                           {supplierCode(i)});
            }
            for (int i = 0; i < Rates; ++i)
                db.execute(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode) VALUES (?, 'Charge', True, 1)"_s, {rateCode(i)});
            static const char* statuses[] = {"B", "F", "A"};
            for (int n = 1; n <= bookings; ++n) {
                db.execute(u"INSERT INTO Item (Code, Description) VALUES (?, 'Flat')"_s, {itemCode(n)});
                const QDate arrival(2024, 3, 1 + n % 25);
                db.execute(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, HourTotalAmount, Status, ClientCode, "
                           u"ClientDescription, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, CreationTimestamp, "
                           u"Invoiced, InvoiceNum, DurationCharged, WebCreationTimeStamp, GroupNumber, SubHireNum, TaxCode, "
                           u"ContractID) VALUES (?, ?, 200, 0, ?, ?, 'Customer', "_s +
                               SqlDate(DateTime::fromDate(arrival)) + u", #08:00:00#, "_s +
                               SqlDate(DateTime::fromDate(arrival.addDays(n % 4))) +
                               u", #17:00:00#, #1 March 2024#, True, ?, 3, #1 March 2024#, 0, ?, 1, ?)"_s,
                           {n, itemCode(n), QString::fromLatin1(statuses[n % 3]), customerCode(n), u"INV%1"_s.arg(n), n,
                            n % 4 == 0 ? n : 0});
                db.execute(u"INSERT INTO Subhires (Number, SupplierCode, Price, DurationCharged) VALUES (?, ?, 10, 3)"_s,
                           {n, supplierCode(n)});
                db.execute(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, ExclCharge, InclCharge, "
                           u"Remarks) VALUES (?, 0, ?, 1, 5, 5, NULL)"_s,
                           {n, rateCode(n)});
                db.execute(u"INSERT INTO SubhireAdditionalCosts (SubhireNum, Type, RateCode, Qty, ExclCharge, InclCharge, "
                           u"Remarks) VALUES (?, 0, ?, 1, 7, 7, NULL)"_s,
                           {n, rateCode(n + 1)});
                if (n % 10 != 0)
                    continue;
                db.execute(u"INSERT INTO Damages (Number, DamageID, ReservationNum) VALUES (?, ?, ?)"_s, {n, n, n});
                db.execute(u"INSERT INTO MaintenanceCosts (DamageID, SubhireNum, Amount) VALUES (?, ?, 25)"_s, {n, n});
                if (n % 20 != 0)
                    continue;
                db.execute(u"INSERT INTO WorkOrderHeader (Number, ItemID, SupplierID, InvNum) VALUES (?, ?, ?, ?)"_s,
                           {n, itemCode(n), supplierCode(n + 1), u"WO%1"_s.arg(n)});
                db.execute(u"INSERT INTO WorkOrderLines (WorkOrderCode, DamageID) VALUES (?, ?)"_s, {n, n});
            }
            for (const QString& table : {u"Bookings"_s, u"Subhires"_s, u"Rates"_s, u"ReservationAdditionalCosts"_s,
                                         u"SubhireAdditionalCosts"_s})
                fillNulls(db, table);
        });
    return *c;
}

void BM_CommissionReportOverBareReads(benchmark::State& state)
{
    const int benchSize = static_cast<int>(state.range(0));
    const CompanyFile& company = commissionCompany(benchSize);
    CompanyConnection() = db::openFileDatabase(company.path, Password);
    Parameters() = std::make_shared<clsParameters>();
    Captions() = std::make_unique<clsCaptions>();
    PastelParameters() = std::make_unique<clsPastelParameter>();
    PastelParameters()->setTaxOnCommission(1);
    for (TaxType& t : TaxTypes())
        t.TaxPercentage = u"0"_s;
    TaxTypes()[1].TaxPercentage = u"15"_s;
    const MonthReportChoice choice{DateTime::fromDate(QDate(2024, 3, 31)), 0, 0};
    const DateTime printed = DateTime::fromDate(QDate(2024, 4, 2), QTime(9, 0));

    sqlite3* bare = openBareReader(company.path);
    sqlite3_stmt* select = prepare(
        bare, u"SELECT Bookings.*, Subhires.SupplierCode FROM Bookings INNER JOIN Subhires ON Bookings.SubHireNum = "
              u"Subhires.Number WHERE Bookings.SubHireNum > 0 AND Bookings.ArrivalDate >= #1 March 2024# AND "
              u"Bookings.DepartureDate <= #31 March 2024# AND Bookings.Invoiced = True AND Bookings.InvoiceNum <> '' "
              u"ORDER BY Bookings.ItemCode"_s);
    std::vector<sqlite3_stmt*> once;
    for (const QString& sql : {u"SELECT Number, Description FROM CustomerMaster"_s, u"SELECT Number, Description FROM SupplierMaster"_s,
                               u"SELECT Code, Description FROM Item"_s,
                               u"SELECT SupplierCustomerCode, AccountName FROM BankDetails WHERE SupplierOrCustomer = 0"_s})
        once.push_back(prepare(bare, sql));
    sqlite3_stmt* bookingCosts = prepare(bare, u"SELECT * FROM ReservationAdditionalCosts WHERE ReservationNum = ?"_s);
    sqlite3_stmt* subhire = prepare(bare, u"SELECT * FROM Subhires WHERE Number = ?"_s);
    sqlite3_stmt* subhireCosts = prepare(bare, u"SELECT * FROM SubhireAdditionalCosts WHERE SubhireNum = ?"_s);
    sqlite3_stmt* maintenance = prepare(
        bare, u"SELECT MaintenanceCosts.Amount, Bookings.ItemCode, Damages.DamageID FROM (MaintenanceCosts INNER JOIN Damages ON "
              u"MaintenanceCosts.DamageID = Damages.Number) INNER JOIN Bookings ON Damages.ReservationNum = Bookings.BookingNumber "
              u"WHERE MaintenanceCosts.SubhireNum = ?"_s);
    sqlite3_stmt* workOrder = prepare(
        bare, u"SELECT WorkOrderHeader.SupplierID, WorkOrderHeader.InvNum FROM WorkOrderHeader INNER JOIN WorkOrderLines ON "
              u"WorkOrderHeader.Number = WorkOrderLines.WorkOrderCode WHERE WorkOrderHeader.ItemID = ? AND "
              u"WorkOrderLines.DamageID = ?"_s);
    sqlite3_stmt* supplier = prepare(bare, u"SELECT * FROM SupplierMaster WHERE Number = ?"_s);
    sqlite3_stmt* rate = prepare(bare, u"SELECT * FROM Rates WHERE Code = ?"_s);
    std::int64_t bareRows = 0;
    // Every column of every row as readAll reads them, the rows counted.
    const auto readRows = [&](sqlite3_stmt* st) {
        std::int64_t seen = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++bareRows;
            const int columns = sqlite3_column_count(st);
            for (int k = 0; k < columns; ++k)
                seen += sqlite3_column_type(st, k) == SQLITE_TEXT ? sqlite3_column_bytes(st, k) : sqlite3_column_int64(st, k);
        }
        sqlite3_reset(st);
        return seen;
    };
    // The cost lines read with the charge of each, whose description the page shows.
    const auto readCostLines = [&](sqlite3_stmt* lines) {
        std::int64_t seen = 0;
        const int columns = sqlite3_column_count(lines);
        int codeColumn = -1;
        for (int k = 0; k < columns; ++k)
            if (std::string(sqlite3_column_name(lines, k)) == "RateCode")
                codeColumn = k;
        while (sqlite3_step(lines) == SQLITE_ROW) {
            ++bareRows;
            for (int k = 0; k < columns; ++k)
                seen += sqlite3_column_bytes(lines, k) > 0 ? 1 : 0;
            sqlite3_bind_text(rate, 1, reinterpret_cast<const char*>(sqlite3_column_text(lines, codeColumn)), -1, SQLITE_TRANSIENT);
            seen += readRows(rate);
        }
        sqlite3_reset(lines);
        return seen;
    };

    std::int64_t bareBookings = 0;
    const auto bareRun = [&] {
        bareRows = 0;
        std::int64_t seen = 0;
        for (sqlite3_stmt* st : once)
            seen += readRows(st);
        std::vector<std::pair<int, int>> rows;   // booking, sub-hire
        const int columns = sqlite3_column_count(select);
        int bookingColumn = -1, subhireColumn = -1;
        // Column names are matched as Jet matches them, whatever their case.
        for (int k = 0; k < columns; ++k) {
            const char* name = sqlite3_column_name(select, k);
            if (sqlite3_stricmp(name, "BookingNumber") == 0)
                bookingColumn = k;
            else if (sqlite3_stricmp(name, "SubHireNum") == 0)
                subhireColumn = k;
        }
        while (sqlite3_step(select) == SQLITE_ROW) {
            ++bareRows;
            for (int k = 0; k < columns; ++k)
                seen += sqlite3_column_bytes(select, k) > 0 ? 1 : 0;
            rows.emplace_back(sqlite3_column_int(select, bookingColumn), sqlite3_column_int(select, subhireColumn));
        }
        sqlite3_reset(select);
        for (const auto& [booking, number] : rows) {
            sqlite3_bind_int(bookingCosts, 1, booking);
            seen += readCostLines(bookingCosts);
            sqlite3_bind_int(subhire, 1, number);
            seen += readRows(subhire);
            sqlite3_bind_int(subhireCosts, 1, number);
            seen += readCostLines(subhireCosts);
            sqlite3_bind_int(maintenance, 1, number);
            while (sqlite3_step(maintenance) == SQLITE_ROW) {
                ++bareRows;
                seen += sqlite3_column_int64(maintenance, 0);
                sqlite3_bind_text(workOrder, 1, reinterpret_cast<const char*>(sqlite3_column_text(maintenance, 1)), -1,
                                  SQLITE_TRANSIENT);
                sqlite3_bind_int(workOrder, 2, sqlite3_column_int(maintenance, 2));
                if (sqlite3_step(workOrder) == SQLITE_ROW) {
                    ++bareRows;
                    sqlite3_bind_text(supplier, 1, reinterpret_cast<const char*>(sqlite3_column_text(workOrder, 0)), -1,
                                      SQLITE_TRANSIENT);
                    seen += readRows(supplier);
                }
                sqlite3_reset(workOrder);
            }
            sqlite3_reset(maintenance);
        }
        bareBookings = static_cast<std::int64_t>(rows.size());
        return seen;
    };

    double lines = 0;
    const auto run = [&] {
        try {
            const QStringList page = WriteCommissionReport(choice, printed);
            WriteTempReport(page);
            lines = static_cast<double>(page.size());
        } catch (const Error& e) {
            const std::string why = (e.description() + u" in "_s + e.source()).toStdString();
            state.SkipWithError(why.c_str());
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    };
    runBeside(state, run, bareRun);
    reportGrowth(state, "commission", benchSize);
    state.counters["bookings"] = benchSize;
    state.counters["bare_bookings"] = static_cast<double>(bareBookings);
    state.counters["bare_rows"] = static_cast<double>(bareRows);
    state.counters["page_lines"] = lines;

    for (sqlite3_stmt* st : once)
        sqlite3_finalize(st);
    for (sqlite3_stmt* st : {select, bookingCosts, subhire, subhireCosts, maintenance, workOrder, supplier, rate})
        sqlite3_finalize(st);
    sqlite3_close(bare);
    PastelParameters().reset();
    Captions().reset();
    Parameters().reset();
    CompanyConnection().reset();
}

} // namespace

BENCHMARK(BM_CommissionReportOverBareReads)
    ->Arg(bookingCount())
    ->Arg(4 * bookingCount())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

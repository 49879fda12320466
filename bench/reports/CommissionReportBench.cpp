// The monthly rental commission report over a month of 2,000 sub-hired, invoiced bookings
// (QB_BENCH_COMMISSION_BOOKINGS sets another count) of 200 customers and 50 suppliers, each booking
// and each sub-hire with a line of one of 100 charges, one sub-hire in ten with a maintenance cost
// and one in twenty of those billed by a work order, tax on commission on, no column left Null,
// encrypted. Against the least reads of the same rows by prepared statements straight on SQLite,
// one pass per table, each with the columns the page is made of: the month's selection with the
// booking and sub-hire columns the page's amounts and names come from; the customers, items and
// bank details once, and the suppliers and charges once into memory by code; the booking and
// sub-hire cost lines each in one pass, kept for the selection's owners with each line's charge; and the sub-hires' maintenance costs in one read, each with its damage's booking
// and the work order that billed it; then the page's rows put together per booking from memory.
// Checked once, untimed, against the page: the same bookings, cost lines and maintenance rows.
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
#include <unordered_map>
#include <unordered_set>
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
    // The month's selection, which every table the page needs per booking is narrowed to.
    const QString selection =
        u" FROM Bookings INNER JOIN Subhires ON Bookings.SubHireNum = Subhires.Number WHERE Bookings.SubHireNum > 0 AND "
        u"Bookings.ArrivalDate >= #1 March 2024# AND Bookings.DepartureDate <= #31 March 2024# AND Bookings.Invoiced = True "
        u"AND Bookings.InvoiceNum <> ''"_s;
    const QString subhires = u"(SELECT Bookings.SubHireNum"_s + selection + u")"_s;
    // The selection holds the sub-hire's columns beside the booking's, so the sub-hires take no read
    // of their own: the booking's amounts and invoice total, its customer, contract, tax and status;
    // the sub-hire's cost and supplier.
    sqlite3_stmt* select = prepare(
        bare, u"SELECT Bookings.BookingNumber, Bookings.SubHireNum, Bookings.ItemCode, Bookings.ItemPrice, "
              u"Bookings.HourTotalAmount, Bookings.GroupNumber, Bookings.TariffToReservation, Bookings.CostToReservation, "
              u"Bookings.ClientCode, Bookings.ContractID, Bookings.TaxCode, Bookings.Status, Subhires.DurationCharged, "
              u"Subhires.Price, Subhires.SupplierCode"_s +
                  selection + u" ORDER BY Bookings.ItemCode"_s);
    std::vector<sqlite3_stmt*> once;
    for (const QString& sql : {u"SELECT Number, Description FROM CustomerMaster"_s, u"SELECT Code, Description FROM Item"_s,
                               u"SELECT SupplierCustomerCode, AccountName FROM BankDetails WHERE SupplierOrCustomer = 0"_s})
        once.push_back(prepare(bare, sql));
    sqlite3_stmt* suppliers = prepare(bare, u"SELECT Number, Description FROM SupplierMaster"_s);
    sqlite3_stmt* rates = prepare(bare, u"SELECT Code, Description FROM Rates"_s);
    // The selection is read once; the bookings' and the sub-hires' cost lines and the maintenance
    // costs each in one pass, kept for the owners the selection gave (a subquery of the selection
    // for each would run it again). A line's owner, kind, charge, amount and remark.
    sqlite3_stmt* bookingCosts =
        prepare(bare, u"SELECT ReservationNum, Type, RateCode, InclCharge, Remarks FROM ReservationAdditionalCosts"_s);
    sqlite3_stmt* subhireCosts =
        prepare(bare, u"SELECT SubhireNum, Type, RateCode, InclCharge, Remarks FROM SubhireAdditionalCosts"_s);
    // Each maintenance cost with the work order that billed it, if one did.
    sqlite3_stmt* maintenance = prepare(
        bare, u"SELECT MaintenanceCosts.rowid, MaintenanceCosts.SubhireNum, MaintenanceCosts.Amount, Damaged.ItemCode, "
              u"Damages.DamageID, WorkOrderHeader.SupplierID, WorkOrderHeader.InvNum, WorkOrderHeader.Number FROM ((MaintenanceCosts INNER JOIN "
              u"Damages ON MaintenanceCosts.DamageID = Damages.Number) INNER JOIN Bookings AS Damaged ON "
              u"Damages.ReservationNum = Damaged.BookingNumber) LEFT JOIN (WorkOrderHeader INNER JOIN WorkOrderLines ON "
              u"WorkOrderHeader.Number = WorkOrderLines.WorkOrderCode) ON WorkOrderHeader.ItemID = Damaged.ItemCode AND "
              u"WorkOrderLines.DamageID = Damages.DamageID"_s);

    // bare_rows counts the rows the page is made of, each as often as it is used: a charge or a
    // supplier found in memory counts as the row a look-up would have read.
    std::int64_t bareRows = 0;
    const auto text = [](sqlite3_stmt* st, int k) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, k));
        return std::string(p ? p : "");
    };
    // Codes are matched as the file's text collation matches them, whatever their case.
    const auto folded = [](std::string code) {
        for (char& ch : code)
            if (ch >= 'A' && ch <= 'Z')
                ch = static_cast<char>(ch + 32);
        return code;
    };
    const auto columnOf = [](sqlite3_stmt* st, const char* name) {
        for (int k = 0; k < sqlite3_column_count(st); ++k)
            if (sqlite3_stricmp(sqlite3_column_name(st, k), name) == 0)
                return k;
        return -1;
    };
    // A table read whole into memory by its code column, each row's columns read.
    const auto byCode = [&](sqlite3_stmt* st, const char* codeName) {
        std::unordered_map<std::string, std::int64_t> out;
        const int code = columnOf(st, codeName);
        while (sqlite3_step(st) == SQLITE_ROW)
            out.emplace(folded(text(st, code)), readRow(st));
        sqlite3_reset(st);
        return out;
    };
    struct Lines {
        std::int64_t rows = 0, seen = 0, lines = 0;
    };
    // The cost lines of the owners asked for, each with its charge, whose description the page
    // shows, kept by owner.
    const auto costLines = [&](sqlite3_stmt* st, const std::unordered_set<int>& owners,
                               const std::unordered_map<std::string, std::int64_t>& charges) {
        std::unordered_map<int, Lines> out;
        const int code = columnOf(st, "RateCode"), columns = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const int owner = sqlite3_column_int(st, 0);
            if (!owners.count(owner))
                continue;
            Lines& l = out[owner];
            ++l.rows;
            ++l.lines;
            for (int k = 1; k < columns; ++k)
                l.seen += sqlite3_column_bytes(st, k) > 0 ? 1 : 0;
            if (const auto charge = charges.find(folded(text(st, code))); charge != charges.end()) {
                ++l.rows;
                l.seen += charge->second;
            }
        }
        sqlite3_reset(st);
        return out;
    };
    struct Maintenance {
        std::int64_t seen = 0;   // its amount, item, damage and work order's invoice
        std::string supplier;   // of the work order that billed it
        bool billed = false;    // a work order did
    };

    std::int64_t bareBookings = 0, bareLines = 0, bareMaintenance = 0;
    const auto bareRun = [&] {
        bareRows = bareLines = bareMaintenance = 0;
        std::int64_t seen = 0;
        for (sqlite3_stmt* st : once) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                ++bareRows;
                seen += readRow(st);
            }
            sqlite3_reset(st);
        }
        const std::unordered_map<std::string, std::int64_t> supplierRows = byCode(suppliers, "Number");
        bareRows += static_cast<std::int64_t>(supplierRows.size());
        const std::unordered_map<std::string, std::int64_t> charges = byCode(rates, "Code");

        std::vector<std::pair<int, int>> rows;   // booking, sub-hire
        const int columns = sqlite3_column_count(select);
        const int bookingColumn = columnOf(select, "BookingNumber"), subhireColumn = columnOf(select, "SubHireNum");
        while (sqlite3_step(select) == SQLITE_ROW) {
            bareRows += 2;   // the booking and its sub-hire
            for (int k = 0; k < columns; ++k)
                seen += sqlite3_column_bytes(select, k) > 0 ? 1 : 0;
            rows.emplace_back(sqlite3_column_int(select, bookingColumn), sqlite3_column_int(select, subhireColumn));
        }
        sqlite3_reset(select);

        std::unordered_set<int> bookings, numbers;
        for (const auto& [booking, number] : rows) {
            bookings.insert(booking);
            numbers.insert(number);
        }
        const std::unordered_map<int, Lines> ours = costLines(bookingCosts, bookings, charges);
        const std::unordered_map<int, Lines> theirs = costLines(subhireCosts, numbers, charges);
        std::unordered_map<int, std::vector<Maintenance>> maintained;
        {
            // The first work order of a cost only, as a look-up for it would read.
            std::unordered_set<std::int64_t> costs;
            while (sqlite3_step(maintenance) == SQLITE_ROW) {
                if (!costs.insert(sqlite3_column_int64(maintenance, 0)).second)
                    continue;
                Maintenance m{.seen = sqlite3_column_int64(maintenance, 2) + sqlite3_column_bytes(maintenance, 3) +
                                        sqlite3_column_int64(maintenance, 4) + sqlite3_column_bytes(maintenance, 6),
                              .supplier = text(maintenance, 5),
                              .billed = sqlite3_column_type(maintenance, 7) != SQLITE_NULL};
                maintained[sqlite3_column_int(maintenance, 1)].push_back(std::move(m));
            }
            sqlite3_reset(maintenance);
        }

        for (const auto& [booking, number] : rows) {
            for (const auto* lines : {&ours, &theirs}) {
                const auto l = lines->find(lines == &ours ? booking : number);
                if (l != lines->end()) {
                    bareRows += l->second.rows;
                    seen += l->second.seen;
                }
            }
            // The page gives a booking as many line rows as its or its sub-hire's lines, whichever more.
            const auto o = ours.find(booking), t = theirs.find(number);
            bareLines += std::max(o != ours.end() ? o->second.lines : 0, t != theirs.end() ? t->second.lines : 0);
            const auto costs = maintained.find(number);
            if (costs == maintained.end())
                continue;
            for (const Maintenance& m : costs->second) {
                ++bareRows;
                ++bareMaintenance;
                seen += m.seen;
                if (!m.billed)
                    continue;
                ++bareRows;
                if (const auto s = supplierRows.find(folded(m.supplier)); s != supplierRows.end()) {
                    ++bareRows;
                    seen += s->second;
                }
            }
        }
        bareBookings = static_cast<std::int64_t>(rows.size());
        return seen;
    };

    double lines = 0;
    std::int64_t listed = 0, lineRows = 0, maintenanceRows = 0;
    const QString rentalRow = u"<td align='left'><font size='1'>&nbsp;&nbsp;&nbsp;&nbsp;Rental Amount</font></td>"_s;
    const auto run = [&] {
        try {
            const QStringList page = WriteCommissionReport(choice, printed);
            WriteTempReport(page);
            lines = static_cast<double>(page.size());
            // Each booking's rows: its head, its rental row ("Rental Amount" twice), a row per cost
            // line of it or its sub-hire, then its maintenance rows.
            listed = lineRows = maintenanceRows = 0;
            bool inLines = false;
            QStringList row;
            for (const QString& cell : page) {
                if (cell.startsWith(u"<tr"_s)) {
                    row.clear();
                    continue;
                }
                if (cell != u"</tr>"_s) {
                    row << cell;
                    continue;
                }
                if (row.count(rentalRow) == 2) {
                    ++listed;
                    inLines = true;
                } else if (row.join(QString()).contains(u"Maintenance"_s)) {
                    ++maintenanceRows;
                    inLines = false;
                } else if (!row.isEmpty() && row.front() == u"<td></td>"_s && inLines) {
                    ++lineRows;
                } else {
                    inLines = false;
                }
            }
        } catch (const Error& e) {
            const std::string why = (e.description() + u" in "_s + e.source()).toStdString();
            state.SkipWithError(why.c_str());
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    };
    // The least's bookings, cost line rows and maintenance rows against the page's, once, untimed.
    run();
    bareRun();
    if (listed != bareBookings || lineRows != bareLines || maintenanceRows != bareMaintenance) {
        const std::string why = "the page lists " + std::to_string(listed) + " bookings, " + std::to_string(lineRows) +
                                " cost line rows and " + std::to_string(maintenanceRows) + " maintenance rows; the least " +
                                std::to_string(bareBookings) + ", " + std::to_string(bareLines) + " and " +
                                std::to_string(bareMaintenance);
        state.SkipWithError(why.c_str());
    } else {
        runBeside(state, run, bareRun);
        reportGrowth(state, "commission", benchSize);
    }
    state.counters["bookings"] = benchSize;
    state.counters["bare_bookings"] = static_cast<double>(bareBookings);
    state.counters["bare_rows"] = static_cast<double>(bareRows);
    state.counters["page_lines"] = lines;

    for (sqlite3_stmt* st : once)
        sqlite3_finalize(st);
    for (sqlite3_stmt* st : {select, suppliers, rates, bookingCosts, subhireCosts, maintenance})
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

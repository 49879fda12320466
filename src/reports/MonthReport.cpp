/*
 * Writes two HTML reports on bookings around a month and supplies the choice lists for their sort
 * orders, filters and years. The commission report reads a month's invoiced sub-hire bookings
 * through one shared FROM and WHERE text, gathers costs, sub-hires, work orders and names into
 * maps, and then walks the bookings once, printing rows and adding up totals. The month-end report
 * takes bookings that run past the month end and divides their price by days between the two
 * months. The helpers at the top supply cell markup, rounding and the folded key under which codes
 * are stored and looked up.
 */
#include "reports/MonthReport.h"

#include "accounting/PastelRecordset.h"
#include "accounting/clsSupplier.h"
#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "bookings/collReservations.h"
#include "contracts/clsSubhire.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsPastelParameter.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Recordset.h"
#include "platform/types/VbFormat.h"
#include "reports/ReportPage.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Takes a pointer to a caption getter so the null check sits in one place: with no captions object
// the word is empty and the report still prints.
QString word(const QString& (clsCaptions::*get)() const)
{
    const clsCaptions* c = Captions().get();
    return c ? (c->*get)() : QString();
}

// Codes are stored and searched under this form, so " ab1" and "AB1" meet. A map filled through
// key() must also be searched through it.
QString key(const QString& code) { return code.trimmed().toCaseFolded(); }

QString str(const Variant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

std::int64_t dayNumber(const DateTime& d) { return static_cast<std::int64_t>(std::floor(d.toOle())); }

// The result is pasted into SQL text between # marks and is not bound as a parameter.
QString dateLiteral(const DateTime& d) { return u"#"_s + DateToText(d, false) + u"#"_s; }

const QString Nbsp4 = u"&nbsp;&nbsp;&nbsp;&nbsp;"_s;

// Rounded to cents with a half going to the even cent.
Currency centsHalfEven(Currency c)
{
    // The scaled value counts ten-thousandths, so the quotient by 100 is whole cents and the
    // remainder is what has to be rounded.
    const std::int64_t s = c.scaled();
    std::int64_t q = s / 100, r = s % 100;
    // C++ division truncates toward zero, so a negative amount is moved to the cent below with a
    // remainder of 0 to 99. For -250, q = -2 and r = -50 become q = -3 and r = 50.
    if (r < 0) {
        r += 100;
        --q;
    }
    // On an exact half only an odd cent moves up: 1250 stays at 12 cents, 1350 goes from 13 to 14,
    // and -250 goes from -3 to -2.
    if (r > 50 || (r == 50 && (q & 1)))
        ++q;
    return Currency::fromScaled(q * 100);
}

QString printedLine(const DateTime& printed)
{
    return ReportPage::printedLine(u"<h4 align='center'><font color='DarkBlue' size='1' face='Arial'>"_s, printed);
}

// A code set of the package (or of the company when none is linked), read once into memory so a
// code is matched whole and never as a pattern.
QHash<QString, QString> packageNames(const QString& codeColumn, const QString& nameColumn, const QString& table)
{
    // The column names serve both in the SELECT and as the names the fields are fetched by. They
    // are joined into the SQL as they stand, so they must come from the program's own field
    // settings.
    QHash<QString, QString> out;
    PastelRecordset rs;
    rs.setPastelInterface(UsePastelInterface());
    rs.OpenRS(u"SELECT "_s + codeColumn + u", "_s + nameColumn + u" FROM "_s + table);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString k = key(str(rs.GetFields(codeColumn)));
        // Where two codes fold to the same key, the first row read keeps its name.
        if (!out.contains(k))
            out.insert(k, str(rs.GetFields(nameColumn)));
    }
    rs.CloseRS();
    return out;
}

// Returns a reference in both cases; the static default object gives it something lasting to refer
// to when no field settings exist.
const clsPastelFields& pastelFields()
{
    static const clsPastelFields none;
    return PastelFields() ? *PastelFields() : none;
}

// The value is taken as finished markup, which lets callers add Nbsp4 to it. Text from the data
// must therefore go through ReportPage::esc before it gets here, and the same holds for smallCell
// and headCell.
QString boldCell(const QString& align, const QString& value)
{
    return u"<td align='"_s + align + u"'><font size='2'><b>"_s + value + u"</b></font></td>"_s;
}

QString smallCell(const QString& align, const QString& value)
{
    return u"<td align='"_s + align + u"'><font size='1'>"_s + value + u"</font></td>"_s;
}

// The colspan attribute is written only for a span above 1.
QString headCell(const QString& label, int span = 1, const QString& align = u"center"_s)
{
    return u"<td bgcolor='DarkBlue' align='"_s + align + u"'"_s + (span > 1 ? u" colspan='"_s + QString::number(span) + u"'"_s : QString()) +
           u"><font color='white' size='1' face='Arial'><b>"_s + label + u"</b></font></td>"_s;
}

// Fills one column, so the number of these in a row decides under which heading the cells after
// them fall.
const QString Empty = u"<td></td>"_s;

QString monthName(const DateTime& d) { return vbFormat(Variant(d), u"mmmm"_s); }

// The value of a number column as an integer equals it: false for anything an integer could not equal.
bool wholeNumber(const Variant& v, std::int64_t& out)
{
    // Text, null and any other type not listed give false and leave out untouched.
    switch (v.type()) {
    case VarType::Integer:
    case VarType::Long:
    case VarType::LongLong:
    case VarType::Byte: out = v.toInt64(); return true;
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency: {
        const double d = v.toDouble();
        // A fraction cannot equal an integer, and neither NaN nor infinity passes this test. The
        // limit of 9.0e15 lies just under 2^53, up to which a double holds whole numbers exactly,
        // so the cast below loses nothing: 12.0 gives 12, 12.5 gives false.
        if (d != std::floor(d) || std::abs(d) > 9.0e15)
            return false;
        out = static_cast<std::int64_t>(d);
        return true;
    }
    default: return false;
    }
}

// Tells whether a case-insensitive comparison made here can be relied on to agree with the
// database's; beyond ASCII the two may fold or match letters differently. An empty string passes.
bool plainAscii(const QString& s)
{
    for (const QChar c : s)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

} // namespace

// The positions are what counts, because the chosen index comes back as SortIndex. For type 1 they
// match the orders table in WriteCommissionReport (item, client, supplier); in the other list,
// index 1 makes WriteMonthEndReport sort by ClientCode.
QStringList MonthReportSortOrders(std::int32_t reportType)
{
    if (reportType == 1)
        return {word(&clsCaptions::ItemCaption), word(&clsCaptions::CustomerCaption),
                BusinessType() == 32 ? u"Proprietor"_s : word(&clsCaptions::SupplierCaption)};
    return {word(&clsCaptions::ReservationCaption) + u" Number"_s, word(&clsCaptions::CustomerCaption)};
}

// The four positions line up with the filters table in WriteCommissionReport, so an entry added or
// moved here needs the same change there.
QStringList MonthReportFilters()
{
    return {u"Show All"_s, u"Customer Paid"_s, u"Supplier Paid"_s, u"Customer And Supplier Paid"_s};
}

// Runs from two years back to one year ahead: 2024 gives 2022, 2023, 2024 and 2025.
QStringList MonthReportYears(int currentYear)
{
    QStringList out;
    for (int y = currentYear - 2; y <= currentYear + 1; ++y)
        out << QString::number(y);
    return out;
}

// A booking prints as a bold main row, a row with both rental amounts, rows pairing its cost lines
// with those of its sub-hire, and then any maintenance rows. All of the bulk reads come before the
// row loop, which goes back to the database just for what they missed or could not settle.
QStringList WriteCommissionReport(const MonthReportChoice& choice, const DateTime& printed)
{
    const QDate end = choice.MonthEnd.date();
    // Only the year and month of MonthEnd matter here: 15 February 2024 gives 1 to 29 February.
    const DateTime first = DateTime::fromDate(QDate(end.year(), end.month(), 1));
    const DateTime last = DateTime::fromDate(
        QDate(end.year(), end.month(), DaysInMonthOf(static_cast<std::int16_t>(end.month()), static_cast<std::int16_t>(end.year()))));

    ReportPage page;
    page << u"<html><title>Monthly Rental Commission Report</title><body>"_s
         << u"<h1 align='center'>Monthly Rental Commission Report</h1>"_s
         << u"<h2 align='center'>For The Month Of "_s + monthName(last) + u" of "_s + QString::number(end.year()) + u"</h2>"_s
         << printedLine(printed) << u"<table align='center' width='90%' cellpadding='3' cellspacing='0' border='0'>"_s << u"<tr>"_s;
    for (const char* w : {"15%", "15%", "9%", "15%", "9%", "15%", "9%", "9%", "4%"})
        page << u"<td width='"_s + QString::fromLatin1(w) + u"'></td>"_s;
    // The spans add up to the ten cells of a booking's main row: 1 + 2 + 3 + 4 single ones.
    page << u"</tr>"_s << u"<tr height='30'>"_s << headCell(ReportPage::esc(word(&clsCaptions::ItemCaption).toUpper()))
         << headCell(ReportPage::esc(word(&clsCaptions::CustomerCaption).toUpper()), 2) << headCell(u"PROPRIETOR"_s, 3)
         << headCell(u"COMM EXCL"_s) << headCell(u"COMM TAX"_s) << headCell(u"CUST PAID"_s) << headCell(u"PROP PAID"_s)
         << u"</tr>"_s;

    // Both tables are indexed through std::clamp, so an index out of range falls on the nearest
    // end: -1 acts as 0 and 7 as 3.
    static const QString filters[] = {QString(), u" AND Bookings.Status = 'B'"_s, u" AND Bookings.Status = 'F'"_s,
                                      u" AND (Bookings.Status = 'B' OR Bookings.Status = 'F')"_s};
    static const QString orders[] = {u" ORDER BY Bookings.ItemCode"_s, u" ORDER BY Bookings.ClientCode"_s,
                                     u" ORDER BY Subhires.SupplierCode"_s};
    // The text is shared by the main read and the bulk reads, so that they cover the same
    // bookings; a condition added to one alone would leave rows without their costs. A booking
    // must lie wholly inside the month: one from 30 January to 2 February is in neither month's
    // report.
    const QString selection =
        u" FROM Bookings INNER JOIN Subhires ON Bookings.SubHireNum = Subhires.Number "_s
        u"WHERE Bookings.SubHireNum > 0 AND Bookings.ArrivalDate >= "_s +
        dateLiteral(first) + u" AND Bookings.DepartureDate <= "_s + dateLiteral(last) +
        u" AND Bookings.Invoiced = True AND Bookings.InvoiceNum <> ''"_s + filters[std::clamp(choice.FilterIndex, 0, 3)];
    // The listed bookings' cost lines, a few hundred bookings a read rather than one read each, and
    // the listed sub-hires with theirs the same way; each charge the lines name is read once.
    ChargesRead charges;
    std::unordered_map<std::int32_t, std::shared_ptr<collReservationAddCosts>> costLines;
    {
        std::vector<std::int32_t> numbers;
        const db::RecordsetPtr listed = OpenCompanyRecordset(u"SELECT Bookings.BookingNumber"_s + selection,
                                                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !listed->eof(); listed->moveNext())
            numbers.push_back(listed->field(0).value().toInt32());
        listed->close();
        costLines = collReservationAddCosts::LoadForBookings(numbers, &charges);
    }
    // The outer table is called Listed because the selection inside the IN brings its own
    // Subhires. Passing the same charges object as above lets both loads share what has been read.
    const auto subhires = clsSubhire::LoadSelected(
        u"SELECT Listed.* FROM Subhires AS Listed WHERE Listed.Number IN (SELECT Bookings.SubHireNum"_s + selection + u")"_s,
        &charges);
    // The listed sub-hires' maintenance costs in one read: MaintenanceCosts has no index on its
    // sub-hire, so a read per sub-hire would scan the table for each. A cost counts in the
    // proprietor's invoice; it is listed when its damage names a booking.
    struct MaintenanceRow {
        // Item code and damage id stay Variants as read, because the single look-up further down
        // binds them as parameters and billingOf has to see their types.
        Variant amount, itemCode, damageId;
    };
    struct SubhireMaintenance {
        Currency total;
        std::vector<MaintenanceRow> rows;
    };
    std::unordered_map<std::int32_t, SubhireMaintenance> maintenanceOf;
    {
        // The LEFT JOIN keeps a cost whose damage has no booking. It comes back with a null
        // BookingNumber, which is how the loop tells it apart. The Damaged alias keeps this join
        // clear of the Bookings table inside the selection.
        const db::RecordsetPtr costs = OpenCompanyRecordset(
            u"SELECT MaintenanceCosts.SubhireNum, MaintenanceCosts.Amount, Damaged.ItemCode, Damages.DamageID, "_s
            u"Damaged.BookingNumber FROM (MaintenanceCosts INNER JOIN Damages ON MaintenanceCosts.DamageID = Damages.Number) "_s
            u"LEFT JOIN Bookings AS Damaged ON Damages.ReservationNum = Damaged.BookingNumber WHERE "_s
            u"MaintenanceCosts.SubhireNum IN (SELECT Bookings.SubHireNum"_s +
                selection + u")"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !costs->eof(); costs->moveNext()) {
            // The first cost of a sub-hire creates its entry with a zero total. Costs of 100 and
            // 50, the second without a booking, leave a total of 150 and one row to list.
            SubhireMaintenance& m = maintenanceOf[costs->field(0).value().toInt32()];
            m.total += NzTyped(costs->field(1).value(), u"CURRENCY"_s).toCurrency();
            if (!costs->field(4).value().isNull())
                m.rows.push_back({costs->field(1).value(), costs->field(2).value(), costs->field(3).value()});
        }
        costs->close();
    }
    // The work orders with a line for a listed cost's damage, in one read: WorkOrderLines has no
    // index on the damage nor WorkOrderHeader on the item, so a look-up per cost scans them. A
    // cost is billed by the work order of its damage that names its damaged booking's item; the
    // read settles a cost that no work order could match under the file's text comparison, or
    // that exactly one matches text for text. Any other (two that match, a code that matches only
    // as the file compares text) is looked up by itself as before, which keeps its first match.
    struct BilledBy {
        // Stays a Variant so that billingOf can tell a text item code from any other type.
        Variant itemId;
        QString supplier, invoice;
    };
    std::unordered_map<std::int64_t, std::vector<BilledBy>> workOrdersOf;
    // Work orders serve only to label listed costs, so without such rows the read is skipped; the
    // totals do not need it.
    if (std::any_of(maintenanceOf.begin(), maintenanceOf.end(), [](const auto& m) { return !m.second.rows.empty(); })) {
        const db::RecordsetPtr workOrders = OpenCompanyRecordset(
            u"SELECT WorkOrderLines.DamageID, WorkOrderHeader.ItemID, WorkOrderHeader.SupplierID, WorkOrderHeader.InvNum "_s
            u"FROM WorkOrderHeader INNER JOIN WorkOrderLines ON WorkOrderHeader.Number = WorkOrderLines.WorkOrderCode WHERE "_s
            u"WorkOrderLines.DamageID IN (SELECT Damages.DamageID FROM MaintenanceCosts INNER JOIN Damages ON "_s
            u"MaintenanceCosts.DamageID = Damages.Number WHERE MaintenanceCosts.SubhireNum IN (SELECT Bookings.SubHireNum"_s +
                selection + u"))"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !workOrders->eof(); workOrders->moveNext()) {
            std::int64_t damage = 0;
            if (!wholeNumber(workOrders->field(0).value(), damage) || workOrders->field(1).value().isNull())
                continue;   // equals no damage id and no item code
            // Several work orders can carry the same damage, so all of them are kept and billingOf
            // chooses among them.
            workOrdersOf[damage].push_back(
                {workOrders->field(1).value(), str(workOrders->field(2).value()), str(workOrders->field(3).value())});
        }
        workOrders->close();
    }
    // Whether the read above shows no work order billing the cost, exactly one (set in `by`), or
    // cannot tell.
    enum class Billing { None, One, AskTheFile };
    // The pointer set in `by` leads into workOrdersOf, which must not change while it is in use.
    // It may also be set when the answer is AskTheFile, so the caller must rely on it only for
    // One.
    const auto billingOf = [&workOrdersOf](const MaintenanceRow& row, const BilledBy*& by) {
        std::int64_t damage = 0;
        if (!wholeNumber(row.damageId, damage) || !row.itemCode.isString())
            return Billing::AskTheFile;
        const auto found = workOrdersOf.find(damage);
        if (found == workOrdersOf.end())
            return Billing::None;
        const QString item = row.itemCode.toString();
        int matches = 0;
        bool exact = false;
        for (const BilledBy& order : found->second) {
            // An item id that is not text cannot be compared here, so it counts as a possible
            // match that is not exact, and the cost is left to the database.
            if (!order.itemId.isString()) {
                ++matches;
                exact = false;
                continue;
            }
            const QString theirs = order.itemId.toString();
            if (theirs == item) {
                ++matches;
                exact = true;
                by = &order;
            } else if (!plainAscii(theirs) || !plainAscii(item) || theirs.compare(item, Qt::CaseInsensitive) == 0) {
                // Equal apart from case, or not plain ASCII, means the database might match it.
                // For item "AB1", an order for "ab1" alone asks the file, "AB1" together with
                // "ab1" asks it too, and "CD2" alone gives None.
                ++matches;
                exact = false;
            }
        }
        if (matches == 0)
            return Billing::None;
        // `exact` describes the last match found, which is enough because One also requires that
        // there was just one.
        return matches == 1 && exact ? Billing::One : Billing::AskTheFile;
    };
    // The billing suppliers' names, each supplier read once.
    QHash<QString, QString> billers;
    // The name is returned by value, so it stays valid when a later insert rearranges the hash.
    const auto billerName = [&billers](const QString& code) {
        auto known = billers.constFind(code);
        if (known == billers.constEnd()) {
            clsSupplier billed;
            billed.LoadFromId(code);
            known = billers.insert(code, billed.Description());
        }
        return *known;
    };
    // Opened with the supplier code beside the whole booking row, since sorting by supplier needs
    // the join. Being forward-only, it allows a single pass, in which all that a booking prints
    // has to be worked out.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Bookings.*, Subhires.SupplierCode"_s + selection + orders[std::clamp(choice.SortIndex, 0, 2)],
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);

    const clsPastelFields& f = pastelFields();
    const QHash<QString, QString> customers = packageNames(f.CustCode(), f.CustDesc(), u"CustomerMaster"_s);
    const QHash<QString, QString> suppliers = packageNames(f.SuppCode(), f.SuppDesc(), u"SupplierMaster"_s);
    QHash<QString, QString> items, accounts;
    {
        // The first row of a code wins here as in packageNames. An item's entry holds its code and
        // description together, ready to print.
        const db::RecordsetPtr it = OpenCompanyRecordset(u"SELECT Code, Description FROM Item"_s, db::CursorType::Static,
                                                         db::LockType::ReadOnly);
        for (; !it->eof(); it->moveNext())
            if (!items.contains(key(str(it->value(u"Code"_s)))))
                items.insert(key(str(it->value(u"Code"_s))), str(it->value(u"Code"_s)) + u" "_s + str(it->value(u"Description"_s)));
        it->close();
        // The account names kept here are looked up by supplier code in the row loop.
        const db::RecordsetPtr bank = OpenCompanyRecordset(
            u"SELECT SupplierCustomerCode, AccountName FROM BankDetails WHERE SupplierOrCustomer = 0"_s, db::CursorType::Static,
            db::LockType::ReadOnly);
        for (; !bank->eof(); bank->moveNext())
            if (!accounts.contains(key(str(bank->value(u"SupplierCustomerCode"_s)))))
                accounts.insert(key(str(bank->value(u"SupplierCustomerCode"_s))), str(bank->value(u"AccountName"_s)));
        bank->close();
    }
    const bool taxOnCommission = PastelParameters() && PastelParameters()->TaxOnCommission() != 0;
    // In the Webdings font the letter a is drawn as a tick; without that font a plain "a" would
    // show.
    const QString tick = u"<td align='center'><font face='Webdings' size='2'><b>a</b></font></td>"_s;

    // customerTotal adds up GetInvoiceInclTotal, while the booking row prints ItemPrice, so it
    // need not equal the sum of the amounts printed above it.
    Currency customerTotal, proprietorTotal, commissionTotal, taxTotal;
    clsReservation booking;
    // A sub-hire the read above missed is loaded afresh into this one object: each load sets all of
    // it, and a new one would first read the cost lines of sub-hire 0.
    std::optional<clsSubhire> unread;
    for (; !rs->eof(); rs->moveNext()) {
        page << u"<tr>"_s;
        const QString itemCode = str(rs->value(u"ItemCode"_s));
        const auto item = items.constFind(key(itemCode));
        page << boldCell(u"left"_s, ReportPage::esc(item != items.constEnd() ? *item : word(&clsCaptions::ItemCaption) + u" Not Found"_s));

        // The selection holds the whole booking row: the columns the page takes of it (its number,
        // price, invoice total and tax) are loaded from there, each as a whole load reads it, its
        // cost lines from the read of them all (one the read missed is read afresh).
        static const clsReservation::FieldSet bookingFields{u"BookingNumber", u"GroupNumber", u"ItemPrice",
                                                            u"HourTotalAmount", u"CostToReservation",
                                                            u"TariffToReservation", u"TaxCode"};
        booking.LoadFields(*rs, bookingFields);
        const std::int32_t number = booking.BookingNumber();
        const Currency rental = booking.ItemPrice();
        const auto lines = costLines.find(number);
        // The lines are attached after the fields are loaded and before the total is taken. This
        // object is reused from booking to booking, so the total's second argument is true when no
        // lines were found for the current one.
        if (lines != costLines.end())
            booking.setAddCostsObject(lines->second);
        customerTotal += booking.GetInvoiceInclTotal(false, lines == costLines.end());

        const QString clientCode = str(rs->value(u"ClientCode"_s));
        const auto customer = customers.constFind(key(clientCode));
        const Variant contractValue = rs->value(u"ContractID"_s);
        // A null contract is treated as 0, and 0 prints no contract number.
        const std::int32_t contract = contractValue.isNull() ? 0 : contractValue.toInt32();
        QString who = QString::number(number) + u"  -  "_s;
        if (customer != customers.constEnd()) {
            who += clientCode + u"  "_s + *customer;
            if (contract != 0)
                who += u" (Contract No : "_s + QString::number(contract) + u") "_s;
        } else {
            who += word(&clsCaptions::CustomerCaption) + u" Not Found"_s;
            if (contract != 0)
                who += u" (Contract No : "_s + QString::number(contract) + u") "_s;
        }
        page << boldCell(u"left"_s, ReportPage::esc(who)) << boldCell(u"right"_s, ReportPage::money(rental) + Nbsp4);

        const std::int32_t subhireNumber = NzTyped(rs->value(u"SubHireNum"_s), u"LONG"_s).toInt32();
        const auto listed = subhires.find(subhireNumber);
        if (listed == subhires.end()) {
            // The spare object is made at the first miss and then kept. The reference taken from
            // it below holds good for this booking only, because the next miss loads another
            // sub-hire into it.
            if (!unread)
                unread.emplace();
            unread->setNumber(subhireNumber);
        }
        const clsSubhire& subhire = listed != subhires.end() ? *listed->second : *unread;
        const Currency cost = subhire.DurationCharged() * subhire.Price();
        // The sub-hire's invoice total worked out here from the maintenance costs read above, which
        // also give the maintenance rows below.
        const auto maintained = maintenanceOf.find(subhire.Number());
        // A sub-hire without maintenance costs gets zero, and the maintenance rows below depend on
        // that: they use `maintained` only when this amount is not zero.
        const Currency maintenance = maintained != maintenanceOf.end() ? maintained->second.total : Currency();
        // Maintenance is taken off what the proprietor invoices: 10 days at 200, cost lines of 150
        // and maintenance of 300 give 2000 + 150 - 300 = 1850.
        const Currency proprietorInvoice = cost + subhire.AddCosts().TotalInc() - maintenance;
        proprietorTotal += proprietorInvoice;
        const QString supplierCode = subhire.SupplierCode().trimmed();
        const auto supplier = suppliers.constFind(key(supplierCode));
        page << boldCell(u"left"_s, ReportPage::esc(QString::number(subhire.Number()) + u"  -  "_s +
                                                     (supplier != suppliers.constEnd() ? supplierCode + u"  "_s + *supplier
                                                                                       : word(&clsCaptions::SupplierCaption) + u" Not Found"_s)))
             << boldCell(u"right"_s, ReportPage::money(proprietorInvoice));
        const auto account = accounts.constFind(key(supplierCode));
        page << (account != accounts.constEnd() ? boldCell(u"right"_s, ReportPage::esc(*account)) : u"<td align='right'></td>"_s);

        // Commission is the rental less the sub-hire's own rental; cost lines and maintenance have
        // no part in it.
        const Currency gross = rental - cost;
        Currency excl = gross;
        if (taxOnCommission) {
            const std::int16_t code = booking.TaxCode();
            // The tax code serves as an index into TaxTypes, so it is checked first. One out of
            // range throws and ends the whole report, but only when commission is taxed.
            if (code < 0 || static_cast<std::size_t>(code) >= TaxTypes().size())
                throw std::runtime_error("The booking's tax code is not in the tax table.");
            const double rate = TaxTypes()[static_cast<std::size_t>(code)].TaxPercentage.toDouble();
            // The commission is taken to include its tax: 1150 at 15 percent gives 100 * 1150 /
            // 115 = 1000, leaving 150 as tax.
            excl = Currency::fromDouble(100.0 * gross.toDouble() / (rate + 100.0));
        }
        // Found by subtraction, so the two printed parts add up to the gross whatever rounding the
        // division brought; without tax on commission it is zero.
        const Currency tax = gross - excl;
        commissionTotal += excl;
        taxTotal += tax;
        page << boldCell(u"right"_s, ReportPage::money(excl)) << boldCell(u"right"_s, ReportPage::money(tax));
        // The two cells fall under CUST PAID and PROP PAID: B ticks the first, F ticks both, and
        // any other status neither.
        const QString status = str(rs->value(u"Status"_s));
        if (status == u"B"_s)
            page << tick << Empty;
        else if (status == u"F"_s)
            page << tick << tick;
        else
            page << Empty << Empty;
        page << u"</tr>"_s;

        page << u"<tr>"_s << Empty << smallCell(u"left"_s, Nbsp4 + u"Rental Amount"_s)
             << smallCell(u"right"_s, ReportPage::money(rental) + Nbsp4) << smallCell(u"left"_s, Nbsp4 + u"Rental Amount"_s)
             << smallCell(u"right"_s, ReportPage::money(cost)) << Empty << Empty << Empty << Empty << u"</tr>"_s;

        collReservationAddCosts& ours = booking.AddCosts();
        collSubhireAddCosts& theirs = subhire.AddCosts();
        // The two lists share rows by position alone, and the longer one sets the number of rows:
        // three lines against one give three rows. The lines side by side need not be related.
        const int n = std::max<int>(ours.Count(), theirs.Count());
        for (int i = 0; i < n; ++i) {
            page << u"<tr>"_s;
            if (i < ours.Count()) {
                clsAddCost& line = ours.Item(static_cast<std::int16_t>(i));
                // A line of type 1 shows its description with the amount left blank, and the
                // sub-hire's lines below follow the same rule.
                page << Empty << smallCell(u"left"_s, Nbsp4 + ReportPage::esc(line.Description()))
                     << smallCell(u"right"_s, line.AddCostType() == 1 ? QString() : ReportPage::money(line.Amount()) + Nbsp4);
            } else {
                // Three blanks cover the item column and the booking's two, so the sub-hire's line
                // stays under the proprietor heading.
                page << Empty << Empty << Empty;
            }
            if (i < theirs.Count()) {
                clsAddCost& line = theirs.Item(static_cast<std::int16_t>(i));
                page << smallCell(u"left"_s, Nbsp4 + ReportPage::esc(line.Description()))
                     << smallCell(u"right"_s, line.AddCostType() == 1 ? QString() : ReportPage::money(line.Amount())) << Empty;
            }
            page << Empty << Empty << Empty << u"</tr>"_s;
        }

        // A nonzero amount proves that `maintained` points at an entry, so it can be used without
        // another check. Costs that cancel out to zero therefore list no rows.
        if (maintenance != Currency()) {
            for (const MaintenanceRow& row : maintained->second.rows) {
                page << u"<tr>"_s << Empty << Empty << u"<td align='right'></td>"_s;
                const BilledBy* by = nullptr;
                Billing billing = billingOf(row, by);
                // Declared outside the branch because `by` may point at it until the row has been
                // printed.
                BilledBy asked;
                if (billing == Billing::AskTheFile) {
                    // Here the database compares the item code by its own text rules, and the
                    // first row returned is the one used. No row at all turns the answer into
                    // None, so a `by` left over from billingOf is not read.
                    const db::RecordsetPtr order = OpenCompanyRecordset(
                        u"SELECT WorkOrderHeader.SupplierID, WorkOrderHeader.InvNum FROM WorkOrderHeader INNER JOIN WorkOrderLines ON "_s
                        u"WorkOrderHeader.Number = WorkOrderLines.WorkOrderCode WHERE WorkOrderHeader.ItemID = ? AND "_s
                        u"WorkOrderLines.DamageID = ?"_s,
                        {row.itemCode, row.damageId}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
                    billing = order->eof() ? Billing::None : Billing::One;
                    if (!order->eof()) {
                        asked = {Variant(), str(order->field(0).value()), str(order->field(1).value())};
                        by = &asked;
                    }
                    order->close();
                }
                if (billing == Billing::None)
                    page << smallCell(u"left"_s, Nbsp4 + u"Maintenance"_s);
                else
                    page << smallCell(u"left"_s, Nbsp4 + u"Maintenance - <br>"_s + Nbsp4 + ReportPage::esc(billerName(by->supplier)) +
                                                    u"<br>"_s + Nbsp4 + ReportPage::esc(by->invoice));
                // The amount prints with the sign it was stored with, although the proprietor's
                // invoice was reduced by it.
                page << smallCell(u"right"_s, ReportPage::money(Currency::fromDouble(row.amount.toDouble())))
                     << u"<td align='left'></td>"_s << Empty << Empty << Empty << u"</tr>"_s;
            }
        }
        page << u"<tr><td>&nbsp;</td></tr>"_s;
    }
    rs->close();

    const QString box = u"style='border-top:1pt solid;border-bottom:1pt solid'"_s;
    const auto boxed = [&](const QString& value, const QString& align = u"right"_s) {
        return u"<td align='"_s + align + u"' "_s + box + u"><font size='2'><b>"_s + value + u"</b></font></td>"_s;
    };
    // The totals stand in the third, fifth, seventh and eighth cells, matching the amount columns
    // of the main row. The first and last boxed cells are written out by hand because they also
    // need a left or right border.
    page << u"<tr><td>&nbsp;</td></tr>"_s << u"<tr>"_s
         << u"<td align='left' style='border-top:1pt solid;border-bottom:1pt solid;border-left:1pt solid'><font size='2'><b>TOTALS</b></font></td>"_s
         << boxed(QString()) << boxed(ReportPage::money(customerTotal) + Nbsp4) << boxed(QString())
         << boxed(ReportPage::money(proprietorTotal)) << boxed(QString()) << boxed(ReportPage::money(commissionTotal))
         << u"<td align='right' style='border-top:1pt solid;border-bottom:1pt solid;border-right:1pt solid'><font size='2'><b>"_s +
                ReportPage::money(taxTotal) + u"</b></font></td>"_s
         << Empty << u"</tr>"_s << u"</table></body></html>"_s;
    return page.lines();
}

// Unlike the commission report, this one uses MonthEnd as given, so the caller must pass the last
// day of the month for the two month headings to be right.
QStringList WriteMonthEndReport(const MonthReportChoice& choice, const DateTime& printed)
{
    const DateTime d = choice.MonthEnd;
    const DateTime next = DateTime::fromDate(d.date().addDays(1));
    collReservations bookings;
    // Takes bookings that have begun by the month end and leave later than the day after it. For
    // 31 January, a departure on 1 February is left out and one on 2 February is included.
    bookings.Find(u"ArrivalDate <= "_s + dateLiteral(d) + u" AND DepartureDate > "_s + dateLiteral(next) +
                      u" AND (Status = 'L' OR Status = 'A')"_s,
                  choice.SortIndex == 1 ? u"ClientCode"_s : u"BookingNumber"_s);

    // Cuts the caption to three capitals for the headings, so "Reservation" would give RES NUM.
    const QString num = word(&clsCaptions::ReservationCaption).left(3).toUpper();
    ReportPage page;
    page << u"<html><title>Month-End Report</title><body>"_s << u"<h1 align='center'>Month-End Report</h1>"_s << u"<br><br>"_s
         << printedLine(printed) << u"<table width='100%' cellpadding='2' cellspacing='0' border='0'>"_s
         << u"<tr><td width='10%'></td><td width='15%'></td>"_s
         << u"<td width='25%' colspan='2' align='center'><font size='4'><b>"_s + monthName(d) + u"</b></font></td>"_s
         << u"<td width='25%' colspan='2' align='center'><font size='4'><b>"_s + monthName(next) + u"</b></font></td>"_s
         << u"<td width='25%' colspan='2' align='center'><font size='4'><b>Total</b></font></td></tr>"_s
         << u"<tr height='30'>"_s << headCell(ReportPage::esc(num) + u" NUM"_s)
         << headCell(ReportPage::esc(word(&clsCaptions::CustomerCaption).toUpper()), 1, u"left"_s) << headCell(u"DURATION"_s)
         << headCell(u"EXCL PRICE&nbsp;&nbsp;&nbsp;"_s, 1, u"right"_s) << headCell(u"DURATION"_s)
         << headCell(u"EXCL PRICE&nbsp;&nbsp;&nbsp;"_s, 1, u"right"_s) << headCell(ReportPage::esc(num) + u" DURATION"_s)
         << headCell(u"TOTAL EXCL PRICE"_s, 1, u"right"_s) << u"</tr>"_s << u"<tr><td>&nbsp;</td></tr>"_s;

    // For business type 8 the daily price below stays at zero, so the durations are filled in and
    // the prices print as zero.
    const bool vehicles = BusinessType() == 8;
    const QString gap = u" &nbsp;&nbsp;&nbsp;"_s;
    const auto cell = [](const QString& align, const QString& value) {
        return u"<td align='"_s + align + u"'><font face='Arial' size='1'>"_s + value + u"</font></td>"_s;
    };
    Currency before, after, whole;
    for (const auto& b : bookings) {
        // q is the whole length, s the days up to the month end with the arrival day counted, and
        // n the rest. Arriving on 28 January and leaving on 4 February gives q = 7, s = 4 and n =
        // 3 for a month ending on the 31st.
        const std::int64_t q = dayNumber(b->DepartureDate()) - dayNumber(b->ArrivalDate());
        const std::int64_t s = dayNumber(d) - dayNumber(b->ArrivalDate()) + 1;
        const std::int64_t n = q - s;
        Currency perDay;
        // The test on q avoids a division by zero. The daily price keeps four decimals, so 1000
        // over 7 days is 142.8571; the parts come to 571.43 and 428.57, and the whole, 999.9997,
        // rounds back to 1000.00.
        if (!vehicles && q != 0)
            perDay = b->GetInvoiceExclTotal(false) / Currency::fromInt(q);
        page << u"<tr>"_s << cell(u"center"_s, QString::number(b->BookingNumber()))
             << cell(u"left"_s, ReportPage::esc(b->ClientCode() + u" - "_s + b->ClientDescription()))
             << cell(u"center"_s, QString::number(s)) << cell(u"right"_s, ReportPage::money(centsHalfEven(perDay * s)) + gap)
             << cell(u"center"_s, QString::number(n)) << cell(u"right"_s, ReportPage::money(centsHalfEven(perDay * n)) + gap)
             << cell(u"center"_s, QString::number(q)) << cell(u"right"_s, ReportPage::money(centsHalfEven(perDay * q)))
             << u"</tr>"_s;
        // The sums take the amounts before rounding to cents and are rounded once in the total
        // row, so a total can differ by a few cents from the sum of the printed rows.
        before += perDay * s;
        after += perDay * n;
        whole += perDay * q;
    }
    const QString box = u" style='border-top:1pt solid;border-bottom:1pt solid'"_s;
    const auto boxed = [&](const QString& align, const QString& value) {
        return u"<td align='"_s + align + u"'"_s + box + u"><font face='Arial' size='1'><b>"_s + value + u"</b></font></td>"_s;
    };
    // Durations are not totalled; their cells stay blank but keep the border and the column order.
    page << u"<tr><td>&nbsp;</td></tr>"_s << u"<tr>"_s << boxed(u"center"_s, u"TOTAL"_s) << boxed(u"left"_s, QString())
         << boxed(u"left"_s, QString()) << boxed(u"right"_s, ReportPage::money(centsHalfEven(before)) + gap)
         << boxed(u"left"_s, QString()) << boxed(u"right"_s, ReportPage::money(centsHalfEven(after)) + gap)
         << boxed(u"left"_s, QString()) << boxed(u"right"_s, ReportPage::money(centsHalfEven(whole))) << u"</tr>"_s
         << u"</table></body></html>"_s;
    return page.lines();
}

} // namespace qb

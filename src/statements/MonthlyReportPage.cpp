#include "statements/MonthlyReportPage.h"

#include "contracts/clsGroupReservation.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "core/modPOS.h"
#include "customers/clsCustomer.h"
#include "platform/system/Regional.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/sheet/ExcelWorkbook.h"
#include "platform/types/Error.h"

#include <QFile>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace qb {

QString ReportPage::html() const
{
    QStringList lines = head;
    for (const ReportRow& row : rows) {
        if (row.element)
            lines << row.open;
        for (const ReportCell& cell : row.cells)
            lines << cell.html;
        if (row.element)
            lines << u"</tr>"_s;
    }
    lines << tail;
    return lines.join(u"\r\n"_s) + u"\r\n"_s;
}

bool ReportPage::writeHtml(const QString& path, QString* error) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(html().toLatin1()) < 0) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool ReportPage::saveWorkbook(const QString& path, QString* error) const
{
    sheet::ExcelWorkbook book;
    book.addSheet(u"Sheet1"_s);
    // Cells spanning rows take their columns in the rows below, as on the page.
    std::map<std::pair<int, int>, bool> taken;
    int r = 0;
    for (const ReportRow& row : rows) {
        int c = 0;
        for (const ReportCell& cell : row.cells) {
            while (taken.count({r, c}))
                ++c;
            if (cell.columnSpan > 1 || cell.rowSpan > 1) {
                // A spanned amount stays a number: the span first, then the number in its first cell.
                book.mergeRange(r, c, r + cell.rowSpan - 1, c + cell.columnSpan - 1, cell.number ? QString() : cell.text,
                                cell.bold);
                if (cell.number)
                    book.writeNumber(r, c, *cell.number, cell.bold);
            } else if (cell.number)
                book.writeNumber(r, c, *cell.number, cell.bold);
            else if (!cell.text.isEmpty())
                book.writeText(r, c, cell.text, cell.bold);
            for (int dr = 0; dr < cell.rowSpan; ++dr)
                for (int dc = 0; dc < cell.columnSpan; ++dc)
                    taken[{r + dr, c + dc}] = true;
            c += cell.columnSpan;
        }
        ++r;
    }
    return book.save(path, error);
}

DateTime ReportMonth::first() const { return DateTime::fromDate(QDate(year, month, 1)); }

DateTime ReportMonth::last() const { return MonthEndDate(month, year); }

QString ReportMonth::monthName() const { return QLocale(QLocale::English).standaloneMonthName(month); }

QString ReportWorkbookName(const QString& folder, const QString& namePart, const ReportMonth& month)
{
    return folder + namePart + u"_"_s + month.monthName() + u"_"_s + QString::number(month.year) + u".xlsx"_s;
}

namespace {

const QString kCellStyle = u"style='border :solid windowtext 1pt'"_s;

ReportCell boldCell(const char* tag, const char* align, const QString& text, std::optional<double> number = {})
{
    const QString t = QString::fromLatin1(tag);
    return {u"<"_s + t + u" "_s + kCellStyle + u" align = '"_s + QString::fromLatin1(align) +
                u"'><font size = 2 face = 'Arial'><b>"_s + text.toHtmlEscaped() + u"</b></font></"_s + t + u">"_s,
            text, number, true, 1};
}

QString plainNumber(double value) { return QString::number(value, 'f', 0); }

// The sides a cell draws, of "LTRB"; the others are turned off in the family's order.
QString borders(const char* drawn, const char* order)
{
    QString style = u"border :solid windowtext 1pt"_s;
    const QString d = QString::fromLatin1(drawn);
    for (const char* side = order; *side; ++side) {
        if (d.contains(QLatin1Char(*side)))
            continue;
        switch (*side) {
        case 'L': style += u";border-left:none"_s; break;
        case 'T': style += u";border-top:none"_s; break;
        case 'R': style += u";border-right:none"_s; break;
        case 'B': style += u";border-bottom:none"_s; break;
        default: break;
        }
    }
    return style;
}

// A cell of the invoice's header block or footer.
ReportCell headerCell(int columns, const char* align, const char* drawn, const QString& text, bool bold, bool nbsp,
                      int rows = 1, int fontSize = 1)
{
    QString open = u"<td colspan = "_s + QString::number(columns);
    if (rows > 1)
        open += u" rowspan = "_s + QString::number(rows);
    const QString content = bold ? u"<b>"_s + text.toHtmlEscaped() + u"</b>"_s : text.toHtmlEscaped();
    return {open + u" style='"_s + borders(drawn, "LTBR") + u"' align = '"_s + QString::fromLatin1(align) +
                u"'><font size = "_s + QString::number(fontSize) + u" face = 'Arial'>"_s + content +
                (nbsp ? u"&nbsp"_s : QString()) + u"</font></td>"_s,
            text, std::nullopt, bold, columns, rows};
}

// A heading of one of the invoice's sections.
ReportCell sectionHeading(int columns, const char* align, const char* drawn, const QString& text)
{
    return {u"<TH colspan="_s + QString::number(columns) + u" style='"_s + borders(drawn, "TRBL") + u"' align='"_s +
                QString::fromLatin1(align) + u"' ><FONT size='1'><B>"_s + text.toHtmlEscaped() + u"</B></FONT></TH>"_s,
            text, std::nullopt, true, columns, 1};
}

// A line cell of a section, or a footer cell (spaces round the equals sign).
ReportCell lineCell(int columns, const char* align, const char* drawn, const QString& text,
                    std::optional<double> number = {}, bool bold = false, bool footer = false)
{
    const QString eq = footer ? u" = "_s : u"="_s;
    const QString content = bold ? u"<B>"_s + text.toHtmlEscaped() + u"</B>"_s : text.toHtmlEscaped();
    return {u"<td colspan"_s + eq + QString::number(columns) + u" style='"_s +
                borders(drawn, footer ? "LTBR" : "TRBL") + u"' align='"_s + QString::fromLatin1(align) +
                u"' ><FONT size='1'>"_s + content + u"&nbsp</FONT></td>"_s,
            text, number, bold, columns, 1};
}

QString money(Currency value) { return value.toFixed(2); }

// A number column; an empty one counts 0.
double number(const Variant& value) { return value.isNull() ? 0.0 : value.toDouble(); }

QString text(const db::RecordsetPtr& rs, const QString& name)
{
    return NzTyped(rs->value(name), u"STRING"_s).toString();
}

Currency amount(const db::RecordsetPtr& rs, const QString& name)
{
    return NzTyped(rs->value(name), u"CURRENCY"_s).toCurrency();
}

QString billingIntervalText(std::int16_t interval)
{
    switch (interval) {
    case 0: return u"Month End"_s;
    case 25: return u"25th Day"_s;
    case 28: return u"28th Day"_s;
    case -1: return u"Contract End"_s;
    default: return {};
    }
}

} // namespace

std::optional<ReportPage> WriteConsolidatedInvoice(const QString& customerCode, const ReportMonth& month)
{
    clsCustomer customer;
    customer.LoadFromId(customerCode);
    const QString code = SqlQuote(customer.Number());
    const QString period = u" BETWEEN "_s + SqlDate(month.first()) + u" AND "_s + SqlDate(month.last());
    const auto read = [](const QString& sql) {
        return OpenCompanyRecordset(sql, db::CursorType::Static, db::LockType::ReadOnly);
    };
    // A price per item of 0 would divide by zero: such lines count their booked quantity.
    const db::RecordsetPtr lines = read(
        u"SELECT b.ItemCode, i.Description AS ItemDescription, i.AllowTax AS ItemAllowTax, b.TaxPerc AS "
        u"BookingTaxPerc, SUM(IIF(b.PricePerItem = 0, b.QTYTotal, b.ItemPrice / b.PricePerItem)) AS QtyMain, "
        u"b.PricePerItem, b.ClientCode, SUM(b.QTYTotal) AS QTYTotal, SUM(b.ItemPrice + b.HourTotalAmount) AS ItemPrice "
        u"FROM Bookings b INNER JOIN Item i ON i.Code = b.ItemCode WHERE b.ClientCode = '"_s +
        code + u"' AND b.DepartureDate"_s + period +
        u" AND b.Invoiced = TRUE AND b.ItemCode NOT LIKE 'ZGR%' GROUP BY b.ItemCode, b.PricePerItem, b.ClientCode, "
        u"i.Description, i.AllowTax, b.TaxPerc ORDER BY b.ItemCode, b.PricePerItem"_s);
    const db::RecordsetPtr contracts = read(
        u"SELECT DISTINCT GroupNumber FROM Bookings WHERE ClientCode = '"_s + code + u"' AND DepartureDate"_s +
        period + u" AND Invoiced = TRUE AND ItemCode NOT LIKE 'ZGR%' AND GroupNumber <> 0"_s);
    const db::RecordsetPtr costs = read(
        u"SELECT b.ClientCode, gac.Remarks, gac.Rate, SUM(gac.Qty) AS qty, SUM(gac.Amount) AS incl, "
        u"SUM(gac.ExclCharge) AS excl FROM GroupAdditionalCosts gac INNER JOIN Bookings b ON b.GroupNumber = "
        u"gac.GroupNum WHERE gac.Type = 0 AND b.ClientCode = '"_s +
        code + u"' AND b.DepartureDate"_s + period +
        u" AND b.Invoiced = TRUE AND b.ItemCode LIKE 'ZGR%' GROUP BY b.ClientCode, gac.Remarks, gac.Rate "
        u"ORDER BY gac.Rate"_s);
    if (lines->eof() && costs->eof())
        return std::nullopt;
    QString idNumber;
    bool hasDefaultPerson = false;
    {
        const db::RecordsetPtr person = read(u"SELECT IdNumber FROM Persons WHERE CustCode = '"_s + code +
                                             u"' AND IsDefaultPerson = True"_s);
        if (!person->eof()) {
            hasDefaultPerson = true;
            idNumber = text(person, u"IdNumber"_s).trimmed();
        }
        person->close();
    }
    const QString logo = GetInvoicePicturePath();
    const auto& p = Parameters();
    if (!p)
        throw Error(err::ObjectRequired, u"Object variable or With block variable not set"_s);

    ReportPage page;
    page.head = {u"<html>"_s, u"<head><title>  TAX INVOICE</title></head>"_s, u"<body>"_s,
                 u"<table align = 'left' cellpadding = 0 cellspacing = 0 width = 100%>"_s};
    for (int i = 0; i < 20; ++i)
        page.head << u"<TH style='border :solid windowtext 1pt;border-left:none;border-top:none;border-bottom:none;"
                     u"border-right:none' align='left' width='30'><FONT size='1'><B></B></FONT></TH>"_s;
    const auto row = [&page](std::vector<ReportCell> cells) { page.rows.push_back({u"<tr height = 20>"_s, cells, true}); };

    // The header block.
    row({headerCell(10, "left", "LTR", u"TAX INVOICE"_s, true, false, 2, 6), headerCell(5, "right", "T", u"Date"_s, true, false),
         headerCell(5, "right", "TR", DateToText(DateTime::fromDate(clock::today()), false), false, true)});
    row({headerCell(5, "right", "", u"Rentals for"_s, true, false),
         headerCell(5, "right", "R", month.monthName() + u" "_s + QString::number(month.year), false, true)});
    ReportCell logoCell = headerCell(10, "left", "LR", QString(), false, false, 7);
    if (!logo.isEmpty())
        logoCell.html = u"<td colspan = 10 rowspan = 7 style='"_s + borders("LR", "LTBR") +
                        u"'><img src= '"_s + logo.toHtmlEscaped() + u"' align='right' width='auto' height='130'></td>"_s;
    row({logoCell, headerCell(5, "right", "B", u"Your Reference"_s, true, false),
         headerCell(5, "right", "RB", QString(), false, false)});
    row({headerCell(10, "right", "R", p->CompanyName(), false, true)});
    for (std::int16_t i = 0; i < 5; ++i)
        row({headerCell(10, "right", "R", p->Address(i), false, true)});
    row({headerCell(5, "left", "L", customer.Description(), false, false),
         headerCell(5, "right", "R", customer.Number(), false, false), headerCell(5, "right", "", u"Tel"_s, true, false),
         headerCell(5, "right", "R", p->Tel(), false, true)});
    const struct {
        const char* label;
        QString value;
        const char* labelBorders;
        const char* valueBorders;
    } companyLines[] = {{"Fax", p->Fax(), "", "R"},
                        {"Email", p->email(), "", "R"},
                        {"VAT No", p->TaxNumber(), "B", "RB"},
                        {"Customer Contact #", customer.Telephone(), "L", "R"},
                        {"Cellular #", customer.CellPhone(), "L", "R"}};
    for (std::int16_t i = 0; i < 5; ++i)
        row({headerCell(10, "left", "LR", customer.Address(i), false, false),
             headerCell(5, "right", companyLines[i].labelBorders, QString::fromLatin1(companyLines[i].label), true, false),
             headerCell(5, "right", companyLines[i].valueBorders, companyLines[i].value, false, true)});
    row({headerCell(5, "right", "L", QString(), true, false), headerCell(5, "left", "R", QString(), false, false),
         headerCell(5, "right", "L", u"Customer ID #"_s, true, false),
         hasDefaultPerson ? headerCell(5, "right", "R", idNumber, false, true)
                          : headerCell(5, "right", "R", u"None recorded"_s, false, false)});
    std::vector<ReportCell> last{headerCell(5, "right", "LB", u"VAT No"_s, true, false),
                                 headerCell(5, "right", "RB", customer.TaxRefNum(), false, false),
                                 headerCell(5, "right", "LB", u"Billing Interval"_s, true, false)};
    const QString interval = billingIntervalText(customer.BillingInterval());
    if (!interval.isEmpty())
        last.push_back(headerCell(5, "right", "RB", interval, false, true));
    row(last);

    Currency incl, excl, discount;
    if (!lines->eof()) {
        row({headerCell(20, "left", "LRB", u"HIRE ITEMS"_s, true, false, 1, 3)});
        page.rows.push_back({QString(),
                             {sectionHeading(2, "left", "LB", u"Code"_s), sectionHeading(8, "left", "B", u"Description"_s),
                              sectionHeading(2, "right", "B", u"Qty"_s), sectionHeading(4, "right", "B", u"Rate"_s),
                              sectionHeading(4, "right", "RB", u"Incl"_s)},
                             false});
        for (lines->moveFirst(); !lines->eof(); lines->moveNext()) {
            const Currency price = amount(lines, u"ItemPrice"_s);
            const Currency perItem = amount(lines, u"PricePerItem"_s);
            // Whole units, halves to the even neighbour.
            const double units = std::nearbyint(number(lines->value(u"QtyMain"_s)));
            incl += price;
            const bool taxed = NzTyped(lines->value(u"ItemAllowTax"_s), u"BOOLEAN"_s).toBool() && p->TaxAllow();
            const double perc = number(lines->value(u"BookingTaxPerc"_s));
            excl += taxed ? Currency::fromDouble(price.toDouble() * (100.0 / (100.0 + perc))) : price;
            row({lineCell(2, "left", "L", text(lines, u"ItemCode"_s)), lineCell(8, "left", "", text(lines, u"ItemDescription"_s)),
                 lineCell(2, "right", "", plainNumber(units), units), lineCell(4, "right", "", money(perItem), perItem.toDouble()),
                 lineCell(4, "right", "R", money(price), price.toDouble())});
        }
    }
    lines->close();
    for (; !contracts->eof(); contracts->moveNext()) {
        clsGroupReservation contract;
        contract.LoadFromId(NzTyped(contracts->field(0).value(), u"LONG"_s).toInt32());
        const Currency t = contract.GetInvoiceInclTotal();
        const Currency d = contract.Discount();
        // A discount of 100 or more has no price before it.
        if (t != Currency() && d > Currency() && d < Currency::fromInt(100))
            discount += Currency::fromDouble((Currency::fromInt(100) * t).toDouble() /
                                             (Currency::fromInt(100) - d).toDouble()) -
                        t;
    }
    contracts->close();
    if (!costs->eof()) {
        row({headerCell(20, "left", "LTRB", u"NON RENTALS"_s, true, false, 1, 3)});
        page.rows.push_back({QString(),
                             {sectionHeading(3, "left", "LB", u"Code"_s), sectionHeading(8, "left", "B", u"Description"_s),
                              sectionHeading(3, "right", "B", u"QTY"_s), sectionHeading(3, "right", "B", u"Tax"_s),
                              sectionHeading(3, "right", "RB", u"Incl"_s)},
                             false});
        for (; !costs->eof(); costs->moveNext()) {
            const Currency ci = amount(costs, u"incl"_s), ce = amount(costs, u"excl"_s);
            incl += ci;
            excl += ce;
            const QString rate = text(costs, u"Rate"_s);
            const std::shared_ptr<clsRate> charge = GetRateByCode(rate);
            const QString qty = text(costs, u"qty"_s);
            row({lineCell(3, "left", "L", rate), lineCell(8, "left", "", charge ? charge->Description() : QString()),
                 lineCell(3, "right", "", qty, number(costs->value(u"qty"_s))),
                 lineCell(3, "right", "", money(ci - ce), (ci - ce).toDouble()),
                 lineCell(3, "right", "R", money(ci), ci.toDouble())});
        }
    }
    costs->close();

    const struct {
        QString note;
        const char* noteBorders;
        const char* label;
        const char* labelBorders;
        Currency value;
        const char* valueBorders;
    } footer[] = {{p->UDFMonthlyInvNote1(), "LTR", "TaxTotal", "T", incl - excl, "TR"},
                  {p->UDFMonthlyInvNote2(), "R", "Excl Total", "", excl, "R"},
                  {p->UDFMonthlyInvNote3(), "R", "Incl Total", "", incl, "R"},
                  {p->UDFMonthlyInvNote4(), "RB", "Discount", "B", discount, "RB"}};
    for (const auto& f : footer)
        row({lineCell(10, "left", f.noteBorders, f.note, std::nullopt, false, true),
             lineCell(5, "left", f.labelBorders, QString::fromLatin1(f.label), std::nullopt, true, true),
             lineCell(5, "right", f.valueBorders, money(f.value), f.value.toDouble(), false, true)});
    page.tail = {u"</table>"_s, u"</body>"_s, u"</html>"_s};
    return page;
}

std::optional<ReportPage> WriteUsageByCategory(const QString& from, const QString& to, const ReportMonth& month,
                                               bool qtyTotal)
{
    QString filter = u"ClientCode >= '"_s + SqlQuote(from) + u"' AND ClientCode <= '"_s + SqlQuote(to) +
                     u"' AND Status <> 'C' AND Status NOT LIKE 'P' AND DepartureDate >= "_s + SqlDate(month.first()) +
                     u" AND DepartureDate <= "_s + SqlDate(month.last());
    if (!qtyTotal)
        filter += u" AND PricePerItem <> 0"_s;
    const QString quantity = qtyTotal ? u"SUM(QtyTotal)"_s : u"SUM(ItemPrice / PricePerItem)"_s;

    ReportPage page;
    page.head = {u"<html>"_s, u"<head><title>Customer Rentals</title></head>"_s, u"<body>"_s,
                 u"<table align = 'left' cellpadding = 0 cellspacing = 0 width = 100%>"_s};
    ReportRow heading;
    heading.cells.push_back(boldCell("td", "left", u"Customer"_s));

    std::vector<QString> categories;   // the two-digit codes with lines, in code order
    const db::RecordsetPtr cats =
        OpenCompanyRecordset(u"SELECT ItemCategoryCode, Description FROM ItemCategory ORDER BY ItemCategoryCode"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !cats->eof(); cats->moveNext()) {
        const QString code = QStringLiteral("%1").arg(NzTyped(cats->field(0).value(), u"INTEGER"_s).toInt32(), 2, 10,
                                                     QLatin1Char('0'));
        const db::RecordsetPtr any =
            OpenCompanyRecordset(u"SELECT TOP 1 ItemCode FROM Bookings WHERE "_s + filter + u" AND ItemCode LIKE '"_s +
                                     code + u"%'"_s,
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const bool has = !any->eof();
        any->close();
        if (!has)
            continue;
        categories.push_back(code);
        heading.cells.push_back(boldCell("th", "Center", NzTyped(cats->field(1).value(), u"STRING"_s).toString()));
    }
    cats->close();
    if (categories.empty())
        return std::nullopt;
    heading.cells.push_back(boldCell("th", "Center", u"Total"_s));
    page.rows.push_back(heading);

    // The pivot: one row per customer key in the order met, a column per category.
    struct CustomerRow {
        QString key;
        std::map<QString, double> quantities;
        double total = 0;
    };
    std::vector<CustomerRow> customers;
    std::map<QString, double> columnTotals;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ClientCode, ClientDescription, LEFT(ItemCode,2) AS Cat, "_s + quantity +
            u" AS QTY FROM Bookings WHERE "_s + filter +
            u" AND ItemCode NOT LIKE 'ZGR%' GROUP BY ClientCode, ClientDescription, LEFT(ItemCode,2) "_s
            u"ORDER BY ClientCode"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const QString key = NzTyped(rs->field(0).value(), u"STRING"_s).toString() + u" - "_s +
                            NzTyped(rs->field(1).value(), u"STRING"_s).toString();
        const QString cat = NzTyped(rs->field(2).value(), u"STRING"_s).toString();
        if (std::find(categories.begin(), categories.end(), cat) == categories.end())
            throw Error(err::AdoItemNotFound, u"Item cannot be found in the collection corresponding to the requested name or "
                              u"ordinal."_s);
        // Whole units, halves to the even neighbour.
        const double q = std::nearbyint(number(rs->field(3).value()));
        if (customers.empty() || customers.back().key != key)
            customers.push_back({key, {}, 0});
        customers.back().quantities[cat] = q;
        customers.back().total += q;
        columnTotals[cat] += q;
    }
    rs->close();

    for (const CustomerRow& c : customers) {
        ReportRow row;
        row.cells.push_back(boldCell("td", "left", c.key));
        for (const QString& cat : categories) {
            const auto it = c.quantities.find(cat);
            const double q = it == c.quantities.end() ? 0 : it->second;
            row.cells.push_back(boldCell("td", "Right", plainNumber(q), q));
        }
        row.cells.push_back(boldCell("td", "Right", plainNumber(c.total), c.total));
        page.rows.push_back(row);
    }
    ReportRow totals;
    totals.cells.push_back(boldCell("td", "left", u"Totals"_s));
    for (const QString& cat : categories)
        totals.cells.push_back(boldCell("td", "Right", plainNumber(columnTotals[cat]), columnTotals[cat]));
    page.rows.push_back(totals);
    page.tail = {u"</table>"_s, u"</body>"_s, u"</html>"_s};
    return page;
}

} // namespace qb

/*
 * Builds two monthly pages, the consolidated tax invoice of a customer and the rentals by item
 * category, as rows of cells that hold both their HTML and their plain value. The same ReportPage
 * can therefore be written as an HTML file or as a workbook whose amounts are numbers.
 * ConsolidatedInvoiceReads does the main database work for a range of customers in its
 * constructor, and page() then puts one customer's invoice together from those maps, looking up
 * charge descriptions as it meets them. WriteUsageByCategory queries and builds in one go. Both
 * give no page when there is nothing to show.
 */
#include "statements/MonthlyReportPage.h"

#include "core/clsParameters.h"
#include "core/RecordFields.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "core/modPOS.h"
#include "platform/system/Regional.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/sheet/ExcelWorkbook.h"
#include "platform/types/Error.h"

#include <QFile>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace qb {

// Writes head, rows and tail in order, one piece per line, with CRLF after the last one too. Rows
// without element give only their cells, with no tr tags round them; the section headings of the
// invoice are written so.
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

// Writes the page as Latin-1 bytes over an existing file. error may be null and is set only on
// failure.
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

// Lays the rows out on one sheet from row 0, column 0. Only rows go there; head and tail are HTML
// and are left out.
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
            // Example: the TAX INVOICE cell spans 10 columns and 2 rows, so it takes columns 0 to
            // 9 of rows 0 and 1. The first cell of row 1 starts at 0, finds it taken and moves on
            // to column 10, where "Rentals for" belongs.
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
            // Marks the cell's whole area, its own row included; without the marks in the rows
            // below, later cells would slide left under a tall cell.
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

// folder must end with its separator, as nothing is put between it and the name. With the name
// part Usage and March 2026 the file is Usage_March_2026.xlsx.
QString ReportWorkbookName(const QString& folder, const QString& namePart, const ReportMonth& month)
{
    return folder + namePart + u"_"_s + month.monthName() + u"_"_s + QString::number(month.year) + u".xlsx"_s;
}

namespace {

const QString kCellStyle = u"style='border :solid windowtext 1pt'"_s;

// The text is escaped for the HTML and kept as it is for the workbook; a number, when given, is
// what the workbook writes in its place.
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
    // Example: drawn "LR" in the order "LTBR" gives the full border followed by border-top:none
    // and border-bottom:none. An empty drawn turns off all four.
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
                (nbsp ? u"&nbsp;"_s : QString()) + u"</font></td>"_s,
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
                u"' ><FONT size='1'>"_s + content + u"&nbsp;</FONT></td>"_s,
            text, number, bold, columns, 1};
}

QString money(Currency value) { return value.toFixed(2); }

// A number column; an empty one counts 0.
double number(const Variant& value) { return value.isNull() ? 0.0 : value.toDouble(); }

// Reads by position in the SELECT list, from 0, so a column put in or moved in a query shifts the
// reads that follow it.
QString text(const db::RecordsetPtr& rs, int position)
{
    return NzTyped(rs->field(position).value(), u"STRING"_s).toString();
}

Currency amount(const db::RecordsetPtr& rs, int position)
{
    return NzTyped(rs->field(position).value(), u"CURRENCY"_s).toCurrency();
}

// An interval outside these four gives an empty text, which makes page() leave the cell out.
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

namespace {

struct InvoiceCustomer {
    QString number;
    QString description;
    std::array<QString, 5> address;
    QString telephone;
    QString cellPhone;
    QString taxRefNum;
    std::int16_t billingInterval = 0;
};

// One line under HIRE ITEMS: the bookings of an item that share price per item and tax percentage,
// summed. An item booked at two prices in the month gives two lines.
struct HireLine {
    QString itemCode;
    QString description;
    bool allowTax = false;
    // A percentage, 15 for 15 percent, taken from the booking and not from the item.
    double taxPerc = 0;
    double qtyMain = 0;
    Currency perItem;
    // Tax included, with the hour amounts added.
    Currency price;
};

// One line under NON RENTALS. rate is the charge code, which chargeDescription turns into the text
// shown; qtyText is shown on the page and qty goes to the workbook.
struct CostLine {
    QString rate;
    QString qtyText;
    double qty = 0;
    Currency incl;
    Currency excl;
};

// What one customer has to be invoiced. The entry is made by whichever read meets the customer
// first (lines, discount or costs), so page() tests lines and costs itself.
struct InvoiceFigures {
    std::vector<HireLine> lines;
    std::vector<CostLine> costs;
    Currency discount;
    std::optional<QString> idNumber;   // the default person's, when there is one
};

// The form of a customer code used in the maps. Filling and finding must both use it, so that
// abc01 and ABC01 meet in one entry.
QString key(const QString& code) { return code.toCaseFolded(); }

db::RecordsetPtr readOnly(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

} // namespace

struct ConsolidatedInvoiceReads::Data {
    ReportMonth month;
    std::map<QString, InvoiceCustomer> customers;
    std::map<QString, InvoiceFigures> figures;
    std::map<QString, QString> charges;   // charge code to description, as first looked up
    QString logo;

    // Asks for a charge once per code; an unknown code is kept with an empty text, so it is not
    // asked for again. The reference stays good when more codes are added, because map entries do
    // not move.
    const QString& chargeDescription(const QString& code)
    {
        auto it = charges.find(code);
        if (it == charges.end()) {
            const std::shared_ptr<clsRate> charge = GetRateByCode(code);
            it = charges.emplace(code, charge ? charge->Description() : QString()).first;
        }
        return it->second;
    }
};

// Reads the whole customer range in five queries, so that page() can be called for many customers
// without repeating them. The default persons come last because their numbers are stored only with
// customers that already have figures.
ConsolidatedInvoiceReads::ConsolidatedInvoiceReads(const QString& from, const QString& to, const ReportMonth& month)
    : m_data(std::make_unique<Data>())
{
    Data& d = *m_data;
    d.month = month;
    // Every read takes the customers through CustomerMaster, as the run's list of codes does.
    const QString range = CustomerRangeCondition(u"c.[Number]"_s, from, to);
    // These fragments name the tables b for Bookings and c for CustomerMaster; a query that uses
    // them must use the same short names. Both month ends are included.
    const QString period = u" BETWEEN "_s + SqlDate(month.first()) + u" AND "_s + SqlDate(month.last());
    const QString invoiced = u" AND b.DepartureDate"_s + period + u" AND b.Invoiced = TRUE"_s;

    const db::RecordsetPtr customers = readOnly(
        u"SELECT c.[Number], c.Description, c.Address1, c.Address2, c.Address3, c.Address4, c.Address5, c.Telephone, "_s
        u"c.CellPhone, c.BillingInterval, t.RefNum FROM CustomerMaster c LEFT JOIN CustomerTaxRef t ON t.[Number] = "_s
        u"c.[Number] WHERE "_s + range);
    for (; !customers->eof(); customers->moveNext()) {
        InvoiceCustomer c;
        c.number = customers->field(0).value().toString();
        if (d.customers.count(key(c.number)))
            continue;   // a second tax reference row
        c.description = fields::readText(customers->field(1).value());
        for (int i = 0; i < 5; ++i)
            c.address[static_cast<std::size_t>(i)] = fields::readText(customers->field(2 + i).value());
        c.telephone = fields::readText(customers->field(7).value());
        c.cellPhone = fields::readText(customers->field(8).value());
        c.billingInterval = fields::readInt16(customers->field(9).value());
        c.taxRefNum = fields::readText(customers->field(10).value());
        d.customers.emplace(key(c.number), c);
    }
    customers->close();

    // A price per item of 0 would divide by zero: such lines count their booked quantity.
    const db::RecordsetPtr lines = readOnly(
        u"SELECT c.[Number], b.ItemCode, i.Description AS ItemDescription, i.AllowTax AS ItemAllowTax, b.TaxPerc AS "_s
        u"BookingTaxPerc, SUM(IIF(b.PricePerItem = 0, b.QTYTotal, b.ItemPrice / b.PricePerItem)) AS QtyMain, "_s
        u"b.PricePerItem, SUM(b.ItemPrice + IIF(b.HourTotalAmount IS NULL, 0, b.HourTotalAmount)) AS ItemPrice FROM "_s
        u"(Bookings b INNER JOIN Item i ON "_s
        u"i.Code = b.ItemCode) INNER JOIN CustomerMaster c ON c.[Number] = b.ClientCode WHERE "_s + range + invoiced +
        u" AND b.ItemCode NOT LIKE 'ZGR%' GROUP BY c.[Number], b.ItemCode, b.PricePerItem, b.ClientCode, "_s
        u"i.Description, i.AllowTax, b.TaxPerc ORDER BY c.[Number], b.ItemCode, b.PricePerItem"_s);
    // The quantity is price over price per item, without the hour amounts: bookings of 600 and 300
    // at 150 give 4 + 2 = 6. Item codes that start with ZGR are kept out of these lines; the costs
    // of their contracts are read further down instead.
    for (; !lines->eof(); lines->moveNext()) {
        HireLine l;
        l.itemCode = text(lines, 1);
        l.description = text(lines, 2);
        l.allowTax = NzTyped(lines->field(3).value(), u"BOOLEAN"_s).toBool();
        l.taxPerc = number(lines->field(4).value());
        l.qtyMain = number(lines->field(5).value());
        l.perItem = amount(lines, 6);
        l.price = amount(lines, 7);
        d.figures[key(text(lines, 0))].lines.push_back(l);
    }
    lines->close();

    // The discount figure takes each contract's whole invoice total: its lines that are not
    // cancelled and all its costs, not only the month's. The costs are summed per contract in
    // one pass (no index serves GroupNum).
    const db::RecordsetPtr contracts = readOnly(
        u"SELECT k.Customer, g.Discount, (SELECT SUM(IIF(l.Status = 'C', 0, IIF(l.ItemPrice IS NULL, 0, l.ItemPrice) + "_s
        u"IIF(l.HourTotalAmount IS NULL, 0, l.HourTotalAmount))) FROM Bookings l WHERE l.GroupNumber = k.GroupNumber), "_s
        u"a.CostTotal FROM ((SELECT DISTINCT c.[Number] AS Customer, b.GroupNumber FROM Bookings b INNER JOIN "_s
        u"CustomerMaster c ON c.[Number] = b.ClientCode WHERE "_s + range + invoiced +
        u" AND b.ItemCode NOT LIKE 'ZGR%' AND b.GroupNumber <> 0) k INNER JOIN Groups g ON g.[Number] = k.GroupNumber) "_s
        u"LEFT JOIN (SELECT GroupNum, SUM(Amount) AS CostTotal FROM GroupAdditionalCosts GROUP BY GroupNum) a ON "_s
        u"a.GroupNum = k.GroupNumber"_s);
    // DISTINCT gives a contract one row for the customer however many of its lines fall in the
    // month, so its total is not counted twice.
    for (; !contracts->eof(); contracts->moveNext()) {
        // t is the total after discount. With 900 and a discount of 10, the price before it is 100
        // * 900 / 90 = 1000, so 100 is added to the customer's discount. A total of zero, or a
        // discount that is not above 0 and below 100, adds nothing.
        const Currency t = amount(contracts, 2) + amount(contracts, 3);
        const Currency discount = amount(contracts, 1);
        // A discount of 100 or more has no price before it.
        if (t != Currency() && discount > Currency() && discount < Currency::fromInt(100))
            d.figures[key(text(contracts, 0))].discount +=
                Currency::fromDouble((Currency::fromInt(100) * t).toDouble() /
                                     (Currency::fromInt(100) - discount).toDouble()) -
                t;
    }
    contracts->close();

    // The costs of the contracts whose container line departs in the month and is invoiced.
    const db::RecordsetPtr costs = readOnly(
        u"SELECT c.[Number], gac.Rate, SUM(gac.Qty) AS qty, SUM(gac.Amount) AS incl, SUM(gac.ExclCharge) AS excl "_s
        u"FROM (GroupAdditionalCosts gac INNER JOIN Bookings b ON b.GroupNumber = gac.GroupNum) INNER JOIN "_s
        u"CustomerMaster c ON c.[Number] = b.ClientCode WHERE gac.Type = 0 AND "_s + range + invoiced +
        u" AND b.ItemCode LIKE 'ZGR%' GROUP BY c.[Number], b.ClientCode, gac.Remarks, gac.Rate "_s
        u"ORDER BY c.[Number], gac.Rate"_s);
    // Remarks is part of the grouping but not of the result: one rate with two different remarks
    // gives two lines.
    for (; !costs->eof(); costs->moveNext()) {
        CostLine l;
        l.rate = text(costs, 1);
        l.qtyText = text(costs, 2);
        l.qty = number(costs->field(2).value());
        l.incl = amount(costs, 3);
        l.excl = amount(costs, 4);
        d.figures[key(text(costs, 0))].costs.push_back(l);
    }
    costs->close();

    const db::RecordsetPtr persons = readOnly(u"SELECT c.[Number], p.IdNumber FROM Persons p INNER JOIN CustomerMaster c "_s
                                              u"ON c.[Number] = p.CustCode WHERE "_s + range +
                                              u" AND p.IsDefaultPerson = True"_s);
    // find() is used and not [], so a person cannot create an entry for a customer with nothing to
    // invoice. The first default person met is kept.
    for (; !persons->eof(); persons->moveNext()) {
        const auto it = d.figures.find(key(text(persons, 0)));
        if (it != d.figures.end() && !it->second.idNumber)
            it->second.idNumber = text(persons, 1).trimmed();
    }
    persons->close();
    d.logo = GetInvoicePicturePath();
}

// Defined here, below the definition of Data, because the unique_ptr needs the full type to delete
// it.
ConsolidatedInvoiceReads::~ConsolidatedInvoiceReads() = default;

// Builds one customer's invoice from the data read by the constructor; a customer outside the
// range, or without lines and costs, gets no page. It can add to the stored charge descriptions,
// so it is not a pure read.
std::optional<ReportPage> ConsolidatedInvoiceReads::page(const QString& customerCode)
{
    Data& d = *m_data;
    const auto found = d.figures.find(key(customerCode));
    const auto customerAt = d.customers.find(key(customerCode));
    if (found == d.figures.end() || customerAt == d.customers.end() ||
        (found->second.lines.empty() && found->second.costs.empty()))
        return std::nullopt;
    const InvoiceFigures& figures = found->second;
    const InvoiceCustomer& customer = customerAt->second;
    const ReportMonth& month = d.month;
    const auto& p = Parameters();
    // Company name, tax switch and notes come from the parameters, so without them no page is
    // possible. A customer with nothing to invoice has returned before this.
    if (!p)
        throw Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s);

    ReportPage page;
    page.head = {u"<html>"_s, u"<head><title>  TAX INVOICE</title></head>"_s, u"<body>"_s,
                 u"<table align = 'left' cellpadding = 0 cellspacing = 0 width = 100%>"_s};
    // Twenty empty headings fix a grid of 20 columns. The spans of a row, with cells reaching down
    // from above, add up to 20 (15 in the last header row when it has no interval); keep that when
    // changing a cell. The headings sit in head, so the workbook has no such row.
    for (int i = 0; i < 20; ++i)
        page.head << u"<TH style='border :solid windowtext 1pt;border-left:none;border-top:none;border-bottom:none;"
                     u"border-right:none' align='left' width='30'><FONT size='1'><B></B></FONT></TH>"_s;
    const auto row = [&page](std::vector<ReportCell> cells) { page.rows.push_back({u"<tr height = 20>"_s, cells, true}); };

    // The header block.
    row({headerCell(10, "left", "LTR", u"TAX INVOICE"_s, true, false, 2, 6), headerCell(5, "right", "T", u"Date"_s, true, false),
         headerCell(5, "right", "TR", DateToText(DateTime::fromDate(clock::today()), false), false, true)});
    row({headerCell(5, "right", "", u"Rentals for"_s, true, false),
         headerCell(5, "right", "R", month.monthName() + u" "_s + QString::number(month.year), false, true)});
    // The logo cell reaches down 7 rows: its own, the company name and five address lines. A row
    // more or less there needs another span. The picture replaces only the HTML, so the workbook
    // shows an empty merged area.
    ReportCell logoCell = headerCell(10, "left", "LR", QString(), false, false, 7);
    if (!d.logo.isEmpty())
        logoCell.html = u"<td colspan = 10 rowspan = 7 style='"_s + borders("LR", "LTBR") +
                        u"'><img src= '"_s + d.logo.toHtmlEscaped() + u"' align='right' width='auto' height='130'></td>"_s;
    row({logoCell, headerCell(5, "right", "B", u"Your Reference"_s, true, false),
         headerCell(5, "right", "RB", QString(), false, false)});
    row({headerCell(10, "right", "R", p->CompanyName(), false, true)});
    for (std::int16_t i = 0; i < 5; ++i)
        row({headerCell(10, "right", "R", p->Address(i), false, true)});
    row({headerCell(5, "left", "L", customer.description, false, false),
         headerCell(5, "right", "R", customer.number, false, false), headerCell(5, "right", "", u"Tel"_s, true, false),
         headerCell(5, "right", "R", p->Tel(), false, true)});
    // Five entries for the five customer address lines, since one index runs through both. VAT No
    // closes the company's block with a bottom border, and the customer's own numbers follow.
    const struct {
        const char* label;
        QString value;
        const char* labelBorders;
        const char* valueBorders;
    } companyLines[] = {{"Fax", p->Fax(), "", "R"},
                        {"Email", p->email(), "", "R"},
                        {"VAT No", p->TaxNumber(), "B", "RB"},
                        {"Customer Contact #", customer.telephone, "L", "R"},
                        {"Cellular #", customer.cellPhone, "L", "R"}};
    for (std::int16_t i = 0; i < 5; ++i)
        row({headerCell(10, "left", "LR", customer.address[static_cast<std::size_t>(i)], false, false),
             headerCell(5, "right", companyLines[i].labelBorders, QString::fromLatin1(companyLines[i].label), true, false),
             headerCell(5, "right", companyLines[i].valueBorders, companyLines[i].value, false, true)});
    // A default person with a blank number shows blank; "None recorded" appears only when no
    // default person was found.
    row({headerCell(5, "right", "L", QString(), true, false), headerCell(5, "left", "R", QString(), false, false),
         headerCell(5, "right", "L", u"Customer ID #"_s, true, false),
         figures.idNumber ? headerCell(5, "right", "R", *figures.idNumber, false, true)
                          : headerCell(5, "right", "R", u"None recorded"_s, false, false)});
    std::vector<ReportCell> last{headerCell(5, "right", "LB", u"VAT No"_s, true, false),
                                 headerCell(5, "right", "RB", customer.taxRefNum, false, false),
                                 headerCell(5, "right", "LB", u"Billing Interval"_s, true, false)};
    const QString interval = billingIntervalText(customer.billingInterval);
    if (!interval.isEmpty())
        last.push_back(headerCell(5, "right", "RB", interval, false, true));
    row(last);

    Currency incl, excl;
    if (!figures.lines.empty()) {
        row({headerCell(20, "left", "LRB", u"HIRE ITEMS"_s, true, false, 1, 3)});
        page.rows.push_back({QString(),
                             {sectionHeading(2, "left", "LB", u"Code"_s), sectionHeading(8, "left", "B", u"Description"_s),
                              sectionHeading(2, "right", "B", u"Qty"_s), sectionHeading(4, "right", "B", u"Rate"_s),
                              sectionHeading(4, "right", "RB", u"Incl"_s)},
                             false});
        for (const HireLine& l : figures.lines) {
            // Whole units, halves to the even neighbour.
            const double units = std::nearbyint(l.qtyMain);
            incl += l.price;
            // Tax is taken out of the price only when both the item and the company allow it: 115
            // at 15 percent gives 115 * 100 / 115 = 100. Otherwise the exclusive amount is the
            // price itself.
            const bool taxed = l.allowTax && p->TaxAllow();
            excl += taxed ? Currency::fromDouble(l.price.toDouble() * (100.0 / (100.0 + l.taxPerc))) : l.price;
            // Only the shown quantity is rounded. 2.5 units appear as 2 while the amount is
            // untouched, so Qty times Rate need not equal Incl.
            row({lineCell(2, "left", "L", l.itemCode), lineCell(8, "left", "", l.description),
                 lineCell(2, "right", "", plainNumber(units), units),
                 lineCell(4, "right", "", money(l.perItem), l.perItem.toDouble()),
                 lineCell(4, "right", "R", money(l.price), l.price.toDouble())});
        }
    }
    if (!figures.costs.empty()) {
        row({headerCell(20, "left", "LTRB", u"NON RENTALS"_s, true, false, 1, 3)});
        page.rows.push_back({QString(),
                             {sectionHeading(3, "left", "LB", u"Code"_s), sectionHeading(8, "left", "B", u"Description"_s),
                              sectionHeading(3, "right", "B", u"QTY"_s), sectionHeading(3, "right", "B", u"Tax"_s),
                              sectionHeading(3, "right", "RB", u"Incl"_s)},
                             false});
        for (const CostLine& l : figures.costs) {
            incl += l.incl;
            excl += l.excl;
            row({lineCell(3, "left", "L", l.rate), lineCell(8, "left", "", d.chargeDescription(l.rate)),
                 lineCell(3, "right", "", l.qtyText, l.qty),
                 lineCell(3, "right", "", money(l.incl - l.excl), (l.incl - l.excl).toDouble()),
                 lineCell(3, "right", "R", money(l.incl), l.incl.toDouble())});
        }
    }
    // Shown below the totals and not taken off them: it was worked out from amounts taken as
    // already discounted.
    const Currency discount = figures.discount;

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

// The code is both ends of the range, so each call runs all the reads for one customer; for a run
// of many, one ConsolidatedInvoiceReads over the range reads once.
std::optional<ReportPage> WriteConsolidatedInvoice(const QString& customerCode, const ReportMonth& month)
{
    return ConsolidatedInvoiceReads(customerCode, customerCode, month).page(customerCode);
}

// Builds the table of quantities by customer and item category for bookings departing in the
// month. qtyTotal sums the booked quantity; otherwise units are price over price per item. Unlike
// the invoice, bookings not yet invoiced count too.
std::optional<ReportPage> WriteUsageByCategory(const QString& from, const QString& to, const ReportMonth& month,
                                               bool qtyTotal)
{
    QString filter = u"ClientCode >= '"_s + SqlQuote(from) + u"' AND ClientCode <= '"_s + SqlQuote(to) +
                     u"' AND Status <> 'C' AND Status NOT LIKE 'P' AND DepartureDate >= "_s + SqlDate(month.first()) +
                     u" AND DepartureDate <= "_s + SqlDate(month.last());
    // The quantity below divides by PricePerItem, so zero prices must be out of the rows first.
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
        // Padded to two digits so that category 7 becomes 07 and matches the first two characters
        // of the item codes.
        const QString code = QStringLiteral("%1").arg(NzTyped(cats->field(0).value(), u"INTEGER"_s).toInt32(), 2, 10,
                                                     QLatin1Char('0'));
        // A category gets a column only when at least one booking passes the same filter as the
        // pivot query; the two must stay alike.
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
        // An item code whose first two characters are no column of the table ends the page with an
        // error, so its quantity is not dropped unnoticed.
        if (std::find(categories.begin(), categories.end(), cat) == categories.end())
            throw Error(err::AdoItemNotFound, u"Item cannot be found in the collection corresponding to the requested name or "
                              u"ordinal."_s);
        // Whole units, halves to the even neighbour.
        const double q = std::nearbyint(number(rs->field(3).value()));
        // Only the newest row is compared, so the rows of one customer must come together; the
        // ORDER BY of the query brings equal codes together.
        if (customers.empty() || customers.back().key != key)
            customers.push_back({key, {}, 0});
        customers.back().quantities[cat] = q;
        // Totals add the rounded figures, so they match what the table shows: 1.4 and 1.4 count as
        // 1 + 1 = 2, not 3.
        customers.back().total += q;
        columnTotals[cat] += q;
    }
    rs->close();

    for (const CustomerRow& c : customers) {
        ReportRow row;
        row.cells.push_back(boldCell("td", "left", c.key));
        // Goes by the column list and not by the customer's own entries, so a category the
        // customer did not hire gets a 0 and the columns stay in line.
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

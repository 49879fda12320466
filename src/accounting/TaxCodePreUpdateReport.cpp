/*
 * Builds two HTML pages that compare prices under the current and the new tax code, and opens them
 * through the temporary report file. Both pages start with frame, which writes the headings and
 * the column row, then add one table row for each record read, and end with closing. The
 * tax-inclusive price is the fixed point: the price without tax and the tax are worked out from it
 * for each code with the functions of TaxCodeReplacement. The database is only read, through
 * forward-only, read-only recordsets.
 */
#include "accounting/TaxCodePreUpdateReport.h"

#include "accounting/TaxCodeReplacement.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Printing.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString html(const QString& text) { return text.toHtmlEscaped(); }
QString amount(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }
QString textCell(const QString& text) { return u"<td align = 'left'><font size = 2>"_s + html(text) + u"</font></td>"_s; }
QString amountCell(Currency value) { return u"<td align = 'right'><font size = 2>"_s + amount(value) + u"</font></td>"_s; }

// Rounds while reading, so that the differences worked out later, such as price less exclusive
// price, are taken between amounts in whole cents and agree with the figures printed beside them.
Currency money(db::Recordset& rs, const QString& field)
{
    return RoundToCents(NzTyped(rs.value(field), u"CURRENCY"_s).toCurrency());
}
QString text(db::Recordset& rs, const QString& field)
{
    return NzTyped(rs.value(field), u"STRING"_s).toString();
}
std::int16_t taxCode(db::Recordset& rs) { return NzTyped(rs.value(u"TaxCode"_s), u"INTEGER"_s).toInt16(); }

// One heading cell. Nothing ties a heading to the cells below it, so the list given to frame must
// have the same order and number of columns as the cells that the row loop writes.
struct Column {
    const char* header;
    const char* width;
    bool left;
};

// Title and heading go into the page unescaped, as the callers pass fixed texts; the two code
// texts are data and are escaped. The table is left open for the rows, and closing must follow
// them.
void frame(QStringList& out, const QString& title, const QString& heading, const PreUpdateReportCodes& codes,
           std::initializer_list<Column> columns)
{
    const DateTime now = clock::now();
    out << u"<html><title>"_s + title + u"</title><body>"_s << u"<h2 align = 'center'>"_s + heading + u"</h2>"_s
        << u"<br>"_s
        << u"<h3 align = 'center'>Change Tax Code from: "_s + html(codes.CurrentText) + u" to: "_s + html(codes.NewText) +
               u"</h3>"_s
        << u"<br>"_s
        << u"<h4 align = 'center'><font color = 'DarkBlue'><font size = 1 face ='Arial'>PRINTED DATE: "_s +
               vbFormat(Variant(now), u"dd MMMM yyyy"_s) + u"&nbsp;&nbsp;&nbsp;&nbsp;TIME: "_s +
               vbFormat(Variant(now), u"HH:mm:ss AM/PM"_s) + u"</font></font></h4>"_s
        << u"<table align = 'center' width = '100%' border = 0>"_s << u"<tr>"_s;
    for (const Column& c : columns)
        out << u"<td align = '"_s + (c.left ? u"left"_s : u"center"_s) + u"' width = '"_s + QLatin1String(c.width) +
                   u"' bgcolor = 'darkblue'><b><font size = 2 color = 'White'>"_s + QLatin1String(c.header) +
                   u"</font></b></td>"_s;
    out << u"</tr>"_s;
}

void closing(QStringList& out) { out << u"</table></body></html>"_s; }

} // namespace

QStringList ChargesPreUpdateReportLines(const PreUpdateReportCodes& codes)
{
    QStringList out;
    const QString title = u"CHARGES TAX TYPE CODE PRE-UPDATE REPORT"_s;
    frame(out, title, title, codes,
          {{"CODE", "12%", true}, {"DESCRIPTION", "24%", true}, {"EXTERNAL", "12%", true}, {"COST", "5%", false},
           {"MARKUP %", "5%", false}, {"NEW MU %", "5%", false}, {"SELL excl", "5%", false}, {"NEW excl", "5%", false},
           {"TAX", "4%", false}, {"NEW TAX", "4%", false}, {"SELL incl", "5%", false}, {"NEW incl", "5%", false}});
    // The same condition as in TaxCodeReplacement::UpdateChargesTaxCode, so the page lists the
    // charges that the update would recode; a change to one belongs in the other. Charges whose
    // Item field is empty count as non-item charges.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Code, Description, PastelCode, Rate, Markup, CostPrice, TaxCode FROM Rates "
        "WHERE TaxCode = ? AND (Item = False OR Item IS NULL) ORDER BY Code"_s,
        {Variant(codes.CurrentCode)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const Currency price = money(*rs, u"Rate"_s);
        Currency markup, exclusive, cost, newExclusive;
        // A charge without a price keeps all four amounts at zero, so its row shows a cost and a
        // mark-up of 0.00 whatever the record holds.
        if (price != Currency()) {
            markup = money(*rs, u"Markup"_s);
            exclusive = ExclusiveOfTax(price, taxCode(*rs));
            cost = money(*rs, u"CostPrice"_s);
            newExclusive = ExclusiveOfTax(price, codes.NewCode);
        }
        // The price stands twice at the end, under the old and the new inclusive heading, because
        // the recoding leaves it unchanged. With a price of 115.00 going from 15% to 0%, the
        // exclusive price goes from 100.00 to 115.00 and the tax from 15.00 to 0.00.
        out << u"<tr>"_s + textCell(text(*rs, u"Code"_s).trimmed()) + textCell(text(*rs, u"Description"_s).trimmed()) +
                   textCell(text(*rs, u"PastelCode"_s)) + amountCell(cost) + amountCell(markup) +
                   amountCell(MarkupOverCost(newExclusive, cost)) + amountCell(exclusive) + amountCell(newExclusive) +
                   amountCell(price - exclusive) + amountCell(price - newExclusive) + amountCell(price) +
                   amountCell(price) + u"</tr>"_s;
    }
    rs->close();
    closing(out);
    return out;
}

QStringList ItemsPreUpdateReportLines(const PreUpdateReportCodes& codes)
{
    QStringList out;
    frame(out, u"ITEM TAX TYPE CODE PRE-UPDATE REPORT"_s, u"ITEM TYPE CODE PRE-UPDATE REPORT"_s, codes,
          {{"CODE", "12%", true}, {"DESCRIPTION", "24%", true}, {"DAY excl", "5%", false}, {"NEW excl %", "5%", false},
           {"DAY TAX", "5%", false}, {"NEW TAX", "5%", false}, {"DAY SELL incl", "5%", false}, {"NEW incl", "5%", false},
           {"HOUR excl", "5%", false}, {"NEW excl", "5%", false}, {"HOUR TAX", "4%", false}, {"NEW TAX", "4%", false},
           {" HOUR SELL incl", "5%", false}, {"NEW incl", "5%", false}});
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Code, Description, Price1, PricePerQty, TaxCode FROM Item WHERE TaxCode = ? ORDER BY Code"_s,
        {Variant(codes.CurrentCode)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const std::int16_t own = taxCode(*rs);
        QString cells;
        // The day price and then the hour price, six cells each, which with code and description
        // fill the fourteen columns. The order of the two fields must follow the headings.
        for (const QString& field : {u"Price1"_s, u"PricePerQty"_s}) {
            const Currency price = money(*rs, field);
            const Currency exclusive = ExclusiveOfTax(price, own);
            const Currency newExclusive = ExclusiveOfTax(price, codes.NewCode);
            cells += amountCell(exclusive) + amountCell(newExclusive) + amountCell(price - exclusive) +
                     amountCell(price - newExclusive) + amountCell(price) + amountCell(price);
        }
        out << u"<tr>"_s + textCell(text(*rs, u"Code"_s).trimmed()) + textCell(text(*rs, u"Description"_s).trimmed()) +
                   cells + u"</tr>"_s;
    }
    rs->close();
    closing(out);
    return out;
}

void WriteChargesPreUpdateReport(const PreUpdateReportCodes& codes)
{
    OpenDocument(WriteTempReport(ChargesPreUpdateReportLines(codes)));
}

void WriteItemsPreUpdateReport(const PreUpdateReportCodes& codes)
{
    OpenDocument(WriteTempReport(ItemsPreUpdateReportLines(codes)));
}

} // namespace qb

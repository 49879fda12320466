/*
 * Builds the HTML price lists of the matrices as text fragments whose order is the order of the
 * page. MatrixReportPage writes the page head, picks the tables by report type, reads them through
 * read-only recordsets and closes the page. Charge reports (1 and 2) start from an agreed price
 * and derive the discount; item reports (3 to 5) start from a discount percentage and derive the
 * price. Both kinds end in the same nine-cell row, so the column heads and the row writer must
 * change together. The code keeps no state between calls.
 */
#include "items/MatrixReports.h"

#include "core/AccountingWorkstation.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Forward-only: the rows can be read once, from top to bottom, which is how the loops below use
// them.
db::RecordsetPtr readOnly(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

QString twoDecimals(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }
QString html(const QString& text) { return text.trimmed().toHtmlEscaped(); }

// A tax code the table does not hold takes no tax.
double rateOf(std::int16_t taxCode) { return KnownTaxRate(taxCode).value_or(0.0); }
// An unknown tax code gives the amount back unchanged, without calling RemoveTax; withTax does the
// same, so a price taken through both stays as it was.
Currency withoutTax(Currency incl, std::int16_t taxCode)
{
    return KnownTaxRate(taxCode) ? Variant(RemoveTax(incl, taxCode)).toCurrency() : incl;
}
Currency withTax(Currency excl, std::int16_t taxCode)
{
    return KnownTaxRate(taxCode) ? Variant(AddTax(excl, taxCode)).toCurrency() : excl;
}

Currency money(const db::RecordsetPtr& rs, const QString& field)
{
    return NzTyped(rs->value(field), u"CURRENCY"_s).toCurrency();
}
QString text(const db::RecordsetPtr& rs, const QString& field)
{
    return NzTyped(rs->value(field), u"STRING"_s).toString();
}
std::int16_t taxCodeOf(const db::RecordsetPtr& rs, const QString& field)
{
    return NzTyped(rs->value(field), u"INTEGER"_s).toInt16();
}

// Opens a cell, bold and font that kHeadEnd closes; the two must be used as a pair around text
// that is already escaped.
const QString kHead = u"<td align = 'center' bgcolor = 'darkblue'><b><font size = 2 color = 'White'>"_s;
const QString kHeadEnd = u"</font></b></td>"_s;

void groupHeader(QStringList& out, const QString& code, const QString& name)
{
    out << u"<tr>"_s << kHead + html(code) + kHeadEnd << kHead + html(name) + kHeadEnd << u"</tr>"_s;
}

QString leftCell(const QString& value) { return u"<td align = 'left'><font size = 2>"_s + html(value) + u"</font></td>"_s; }
// Unlike leftCell, this puts the value in unescaped, so it is for formatted numbers; free text
// belongs in leftCell.
QString rightCell(const QString& value) { return u"<td align = 'right'><font size = 2>"_s + value + u"</font></td>"_s; }

// The external argument is a complete table cell, not its text. The nine cells follow the order of
// the heads in pageStart; moving one here without the other puts figures under the wrong caption.
void reportRow(QStringList& out, const QString& code, const QString& description, const QString& external,
               Currency system, const MatrixRowFigures& f, std::int16_t taxCode)
{
    out << u"<tr>"_s << leftCell(code) << leftCell(description) << external << rightCell(twoDecimals(system))
        << rightCell(twoDecimals(f.Excl)) << rightCell(twoDecimals(f.Tax)) << rightCell(twoDecimals(f.Incl))
        << rightCell(f.Discount) << rightCell(vbFormat(Variant(rateOf(taxCode)), u"0.00"_s)) << u"</tr>"_s;
}

// Types 1 and 3 take the default title, as does a type that is not known.
QString title(std::int32_t type)
{
    switch (type) {
    case 2:
    case 4:
        return u"List Customer Category Prices (Price Matrices)"_s;
    case 5:
        return u"List Customer Site Prices (Price Matrices)"_s;
    default:
        return u"List Customer Prices (Price Matrices)"_s;
    }
}

// Opens the html, body and table elements that MatrixReportPage closes at its end. A flat page
// names its one customer or category here, from the choice; a grouped page gets its names from
// header rows in the table instead.
void pageStart(QStringList& out, std::int32_t type, const MatrixReportChoice& choice, bool flat)
{
    const QString font = u"<h4 align = 'center'><font color = 'DarkBlue'><font size = 1 face ='Arial'>"_s;
    out << u"<html><title>"_s + title(type) + u"</title><body>"_s
        << u"<h1 align='center'>"_s + title(type) + u"</h1>"_s << u"<br>"_s
        << font + u"PRINTED DATE: "_s + vbFormat(Variant(clock::now()), u"dd MMMM yyyy"_s) +
               u"&nbsp;&nbsp;&nbsp;&nbsp;TIME: "_s + vbFormat(Variant(clock::now()), u"HH:mm:ss AM/PM"_s) +
               u"</font></h4>"_s;
    if (flat)
        out << font + (type == 2 ? u"Customer Category: "_s : u"Customer: "_s) + html(choice.Code) + u" - "_s +
                   html(choice.Description) + u"</font></h4>"_s;
    out << (type == 4 ? u"<table align = 'center' width = '60%'  border = 0 >"_s
                      : u"<table align = 'center' width = '80%'  border = 0 >"_s);
    out << u"<tr>"_s;
    const std::pair<const char*, const char*> heads[] = {
        {"10%", "CODE"},        {"30%", "DESCRIPTION"}, {"10%", "EXTERNAL"},   {"10%", "SYSTEM PRICE INCL"},
        {"10%", "NEW SELL EXCL"}, {"5%", "TAX"},        {"10%", "NEW SELL INCL"}, {"10%", "DISCOUNT %"},
        {"5%", "TAX %"}};
    for (const auto& [width, caption] : heads)
        out << u"<td align = 'center' width = '"_s + QString::fromLatin1(width) +
                   u"' bgcolor = 'darkblue'><b><font size = 2 color = 'White'>"_s + QString::fromLatin1(caption) +
                   u"</font></b></td>"_s;
    out << u"</tr>"_s;
}

// The charge rows of a price table joined with their charges; a row whose charge is gone shows
// its code with empty and zero cells.
void chargeRows(QStringList& out, const QString& table, const QString& where, const MatrixReportChoice* selection)
{
    // The left join keeps price rows whose charge no longer exists. The table name and the where
    // text go into the statement as they are, so callers must build them from fixed names and
    // SqlString values, with the columns qualified by P.
    const db::RecordsetPtr rs = readOnly(u"SELECT P.RateCode, P.InclUnitPrice, Rates.Code, Rates.Description, "
                                         u"Rates.Rate, Rates.TaxCode, Rates.PastelCode FROM "_s +
                                         table + u" AS P LEFT JOIN Rates ON P.RateCode = Rates.Code"_s + where +
                                         u" ORDER BY P.RateCode"_s);
    std::size_t n = 0;
    for (; !rs->eof(); rs->moveNext()) {
        // Counts skipped rows too, so that n stays in step with the position in the selection's
        // Entries.
        ++n;
        // Field 2 is Rates.Code, which is Null only when the join found no charge. The index
        // depends on the column order of the SELECT above.
        const bool charged = !rs->field(2).value().isNull();
        const QString code = charged ? text(rs, u"Code"_s) : text(rs, u"RateCode"_s);
        if (selection) {
            const auto& entries = selection->Entries;
            // The third row is checked against entries[2]: it prints only when that entry is
            // ticked and carries the same code. Entries must therefore list the rows in this
            // query's RateCode order; a row beyond the end of the list is left out.
            if (n > entries.size() || !entries[n - 1].second || entries[n - 1].first != code)
                continue;
        }
        const std::int16_t taxCode = charged ? taxCodeOf(rs, u"TaxCode"_s) : 0;
        const Currency system = charged ? money(rs, u"Rate"_s) : Currency();
        const MatrixRowFigures f =
            charged ? ChargeRowFigures(system, money(rs, u"InclUnitPrice"_s), taxCode) : MatrixRowFigures{{}, {}, {}, u"0"_s};
        reportRow(out, code, charged ? text(rs, u"Description"_s) : QString(),
                  u"<td align ='left'><font size =  2>"_s + html(charged ? text(rs, u"PastelCode"_s) : QString()) +
                      u"</font></td>"_s,
                  system, f, taxCode);
    }
    rs->close();
}

// Item rows have nothing for the EXTERNAL column, but the cell must be there to keep the later
// figures in place. The two forms differ only by a space in the markup.
QString itemExternal(std::int32_t type)
{
    return type == 4 ? u"<td align = 'left'><font size =  2></font></td>"_s
                     : u"<td align ='left'><font size =  2></font></td>"_s;
}

// The sub-categories an item key names ("05000": every one of category 5), each a report row.
void itemRows(QStringList& out, std::int32_t type, const QString& key, Currency discount)
{
    // The first two characters are the category and the last three the sub-category: "05012" gives
    // 5 and 12. A key that is too short or not numeric in either part prints no row and raises no
    // error.
    const Variant category(key.left(2)), sub(key.right(3));
    if (key.size() < 5 || !category.isNumeric() || !sub.isNumeric())
        return;
    QString sql = u"SELECT * FROM ItemSubCategory WHERE ItemCategoryCode = "_s + SqlNumber(category.toInt32());
    // Sub-category 000 adds no condition, so the whole category is read, in the database's own
    // order.
    if (key.right(3) != u"000"_s)
        sql += u" AND ItemSubCategoryCode = "_s + SqlNumber(sub.toInt32()) + u" ORDER BY ItemSubCategoryCode"_s;
    const db::RecordsetPtr rs = readOnly(sql);
    for (; !rs->eof(); rs->moveNext()) {
        const std::int16_t taxCode = taxCodeOf(rs, u"TaxCode"_s);
        const Currency price = money(rs, u"Price"_s);
        // The code comes from the row and not from the key, because a key such as "05000" yields
        // many rows: category 5 with sub-category 12 prints as "05012".
        const QString code = vbFormat(rs->value(u"ItemCategoryCode"_s), u"00"_s) +
                             vbFormat(rs->value(u"ItemSubCategoryCode"_s), u"000"_s);
        reportRow(out, code, text(rs, u"Description"_s), itemExternal(type), price,
                  ItemRowFigures(price, discount, taxCode), taxCode);
    }
    rs->close();
}

// Here the key is an item's own code and the price is its Price1, where itemRows uses the
// sub-category's Price. An item that no longer exists prints nothing.
void itemRowsByItem(QStringList& out, const QString& itemCode, Currency discount)
{
    const db::RecordsetPtr rs = readOnly(u"SELECT Code, Description, Price1, TaxCode FROM Item WHERE Code = "_s +
                                         SqlString(itemCode));
    for (; !rs->eof(); rs->moveNext()) {
        const std::int16_t taxCode = taxCodeOf(rs, u"TaxCode"_s);
        const Currency price = money(rs, u"Price1"_s);
        reportRow(out, text(rs, u"Code"_s), text(rs, u"Description"_s), itemExternal(5), price,
                  ItemRowFigures(price, discount, taxCode), taxCode);
    }
    rs->close();
}

// Reads the whole list and closes its recordset before returning, so the callers open each group's
// recordset after this one is finished.
QStringList distinct(const QString& sql)
{
    QStringList values;
    const db::RecordsetPtr rs = readOnly(sql);
    for (; !rs->eof(); rs->moveNext())
        values << NzTyped(rs->field(0).value(), u"STRING"_s).toString();
    rs->close();
    return values;
}

// The category's description; nothing when CustomerCategories has no such code.
std::optional<QString> categoryDescription(const QString& code)
{
    const db::RecordsetPtr rs = readOnly(u"SELECT Description FROM CustomerCategories WHERE Code = "_s + SqlString(code));
    std::optional<QString> found;
    if (!rs->eof())
        found = NzTyped(rs->field(0).value(), u"STRING"_s).toString();
    rs->close();
    return found;
}

// The category as the charge category table stores it: its plain number, unless the accounting
// package keeps codes.
QString storedCategory(const QString& category)
{
    // With either interface on, the category stays as given. Otherwise "007" becomes "7", while a
    // code that is not numeric, such as "A1", is kept.
    if (EvolutionInterface() || XeroInterface())
        return category;
    const Variant v(category);
    return v.isNumeric() ? QString::number(v.toInt32()) : category;
}

} // namespace

// With a 15% tax, a system price of 115 and an agreed price of 92 give 80 excluding, 12 tax and a
// discount of 23 / 115, which is 20%. An agreed price above the system price gives a negative
// discount.
MatrixRowFigures ChargeRowFigures(Currency systemIncl, Currency agreedIncl, std::int16_t taxCode)
{
    const Currency excl = withoutTax(agreedIncl, taxCode);
    // A charge priced 0 has no discount to work out.
    QString discount = u"0"_s;
    if (systemIncl != Currency()) {
        const double d = (systemIncl - agreedIncl).toDouble() / systemIncl.toDouble() * 100.0;
        // Rounded to two decimals by the format, then turned to text through Currency, so the text
        // does not keep the fixed "0.00" form that ItemRowFigures gives its discount.
        discount = Variant(Variant(vbFormat(Variant(d), u"0.00"_s)).toCurrency()).toString();
    }
    // The tax is the difference of the two prices, not a calculation of its own, so excluding plus
    // tax equals including exactly.
    return {excl, agreedIncl - excl, agreedIncl, discount};
}

// The discount comes off the price without tax, and tax is then added to what is left. With a 15%
// tax, 115 less 10% goes from a base of 100 to 90 excluding, 103.50 including and 13.50 tax.
MatrixRowFigures ItemRowFigures(Currency systemIncl, Currency discount, std::int16_t taxCode)
{
    const Currency base = withoutTax(systemIncl, taxCode);
    const Currency excl = base - Currency::fromDouble(base.toDouble() * (discount.toDouble() / 100.0));
    const Currency incl = withTax(excl, taxCode);
    return {excl, incl - excl, incl, twoDecimals(discount)};
}

// Returns a complete page whatever the type: an unknown type, or a query without rows, leaves a
// table that has only its heading row.
QStringList MatrixReportPage(std::int32_t reportType, const MatrixReportChoice& choice)
{
    QStringList out;
    // Types 3 to 5 are grouped whatever the choice says; types 1 and 2 only for ShowAll.
    const bool grouped = reportType >= 3 || choice.Show == MatrixReportChoice::Display::ShowAll;
    pageStart(out, reportType, choice, !grouped);
    // Used by the flat forms of types 1 and 2 alone; the grouped forms pass nullptr, since Entries
    // follows the row positions of a single list.
    const MatrixReportChoice* selection = choice.Show == MatrixReportChoice::Display::Selected ? &choice : nullptr;
    switch (reportType) {
    case 1: {
        // An empty code sets no condition, so the flat list then holds the rows of every customer,
        // ordered by charge code.
        const QString only = choice.Code.isEmpty() ? QString() : u" WHERE P.CustomerCode = "_s + SqlString(choice.Code);
        if (!grouped) {
            chargeRows(out, u"CustomerRatePrices"_s, only, selection);
            break;
        }
        const QString filter =
            choice.Code.isEmpty() ? QString() : u" WHERE CustomerCode = "_s + SqlString(choice.Code);
        for (const QString& customer :
             distinct(u"SELECT DISTINCT CustomerCode FROM CustomerRatePrices"_s + filter + u" ORDER BY CustomerCode"_s)) {
            groupHeader(out, customer, GetCustomerDescription(customer));
            chargeRows(out, u"CustomerRatePrices"_s, u" WHERE P.CustomerCode = "_s + SqlString(customer), nullptr);
        }
        break;
    }
    case 2: {
        // The queries use the stored form, while the page heading shows the code as it was chosen.
        const QString category = storedCategory(choice.Code);
        if (!grouped) {
            chargeRows(out, u"CustomerCategoryRatePrices"_s, u" WHERE P.CustomerCategory = "_s + SqlString(category),
                       selection);
            break;
        }
        // ShowAll still keeps to the chosen category, and an empty code does not lift the
        // condition as it does for type 1.
        for (const QString& value : distinct(u"SELECT DISTINCT CustomerCategory FROM CustomerCategoryRatePrices "
                                             u"WHERE CustomerCategory = "_s +
                                             SqlString(category) + u" ORDER BY CustomerCategory"_s)) {
            groupHeader(out, value, categoryDescription(value).value_or(u"No Category"_s));
            chargeRows(out, u"CustomerCategoryRatePrices"_s, u" WHERE P.CustomerCategory = "_s + SqlString(value),
                       nullptr);
        }
        break;
    }
    case 3:
        // Covers every customer that has item prices; the choice's code plays no part in types 3
        // to 5.
        for (const QString& customer :
             distinct(u"SELECT DISTINCT CustomerCode FROM CustomerItemPrices ORDER BY CustomerCode"_s)) {
            groupHeader(out, customer, GetCustomerDescription(customer));
            const db::RecordsetPtr rs = readOnly(u"SELECT * FROM CustomerItemPrices WHERE CustomerCode = "_s +
                                                 SqlString(customer) + u" ORDER BY RateCode"_s);
            // InclUnitPrice holds a discount percentage in the item tables, not a price as in the
            // charge tables: a value of 10 takes 10% off each sub-category's price.
            for (; !rs->eof(); rs->moveNext())
                itemRows(out, 3, text(rs, u"RateCode"_s), money(rs, u"InclUnitPrice"_s));
            rs->close();
        }
        break;
    case 4:
        for (const QString& value :
             distinct(u"SELECT DISTINCT CustomerCategory FROM CustomerCategoryItemPrices ORDER BY CustomerCategory"_s)) {
            // Only the description look-up uses the plain number, so "07" is looked up as "7"; the
            // rows below are still selected by the value as stored.
            const QString lookup = EvolutionInterface() || !Variant(value).isNumeric()
                                       ? value
                                       : QString::number(Variant(value).toInt32());
            const std::optional<QString> name = categoryDescription(lookup);
            out << u"<tr>"_s << kHead + html(value) + kHeadEnd;
            out << kHead + (name ? html(*name) : u"NO DESCRIPTION"_s) + kHeadEnd;
            out << u"</tr>"_s;
            const db::RecordsetPtr rs = readOnly(u"SELECT * FROM CustomerCategoryItemPrices WHERE CustomerCategory = "_s +
                                                 SqlString(value) + u" ORDER BY RateCode"_s);
            for (; !rs->eof(); rs->moveNext())
                itemRows(out, 4, text(rs, u"RateCode"_s), money(rs, u"InclUnitPrice"_s));
            rs->close();
        }
        break;
    case 5:
        for (const QString& customer :
             distinct(u"SELECT DISTINCT ClientCode FROM CustDeliveryAddresses ORDER BY ClientCode"_s)) {
            // The customer's own wildcards match only themselves.
            const db::RecordsetPtr rs = readOnly(u"SELECT * FROM SiteItemPrices WHERE SiteCode LIKE '"_s +
                                                 SqlLikeKey(customer + u"/"_s) + u"%' ORDER BY RateCode"_s);
            // The group header waits for the first row, so a customer without site prices leaves
            // no empty group on the page.
            bool first = true;
            for (; !rs->eof(); rs->moveNext()) {
                if (first) {
                    const QString site = text(rs, u"SiteCode"_s);
                    groupHeader(out, site, GetDeliveryAddressSite(site));
                    first = false;
                }
                // The SiteItemDiscount parameter decides how RateCode is read: as an item code
                // when it is on, otherwise, or when there are no parameters, as a category and
                // sub-category key.
                if (Parameters() && Parameters()->SiteItemDiscount())
                    itemRowsByItem(out, text(rs, u"RateCode"_s), money(rs, u"InclUnitPrice"_s));
                else
                    itemRows(out, 5, text(rs, u"RateCode"_s), money(rs, u"InclUnitPrice"_s));
            }
            rs->close();
        }
        break;
    default:
        break;
    }
    // Closes what pageStart opened; a return placed before this line would leave the page
    // unfinished.
    out << u"</table></body></html>"_s;
    return out;
}

} // namespace qb

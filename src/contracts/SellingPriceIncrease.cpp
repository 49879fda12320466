/*
 * Raises selling prices in bulk and previews the result as HTML report pages. A PriceList says
 * where a price is stored, and UpdatePriceList and ReportPriceList both walk its rows through
 * PriceIncrease::apply, the first writing inside a transaction, the second only collecting rows.
 * Work orders take a separate path: priceWorkOrderLine prices a line again from its charge, and
 * the update and the report share it so that they agree. It uses the charge as loaded at that
 * moment, so a charge increase has to be stored before it can reach the work orders.
 * WriteReportPage turns the heading and row cells of either path into a file.
 */
#include "contracts/SellingPriceIncrease.h"

#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/SyncFlags.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"

#include <QFile>
#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Rounds by formatting to two decimals and reading the text back, so amounts used in calculations
// equal the ones printed or stored with the same format.
Currency twoDecimals(const Variant& value) { return Variant(vbFormat(value, u"0.00"_s)).toCurrency(); }

QString trimmedText(const Variant& value) { return value.isNull() ? QString() : value.toString().trimmed(); }

Currency exclusiveOf(Currency price, std::int16_t taxCode)
{
    bool inclusive = true;
    return twoDecimals(Variant(ConvertTaxInclusion(Variant(price), taxCode, inclusive)));
}

std::function<QString(const db::Recordset&)> codeColumn(const QString& column)
{
    // The column name is captured by value because the returned function is stored in a PriceList
    // and outlives this call.
    return [column](const db::Recordset& rs) { return trimmedText(rs.value(column)); };
}

// The LEFT JOIN keeps matrix rows whose RateCode has no charge; their TaxCode and Description then
// arrive as null.
const QString CategoryMatrixSql = u"SELECT ra.TaxCode, ra.Description, ccrp.RateCode, ccrp.ExclUnitPrice, "
                                  u"ccrp.InclUnitPrice FROM CustomerCategoryRatePrices AS ccrp LEFT JOIN Rates AS ra "
                                  u"ON ccrp.RateCode = ra.Code"_s;
const QString CustomerMatrixSql = u"SELECT ra.TaxCode, ra.Description, crp.RateCode, crp.ExclUnitPrice, "
                                  u"crp.InclUnitPrice FROM CustomerRatePrices AS crp LEFT JOIN Rates AS ra "
                                  u"ON crp.RateCode = ra.Code"_s;

} // namespace

Currency IncreasePercentOf(const QString& percentText) { return Variant(vbFormat(Variant(percentText), u"0.0000"_s)).toCurrency(); }

// Takes the stored price at two decimals, scales it, optionally rounds it, then derives the
// exclusive amounts. A stored 200.00 with 7.5 percent uses the factor 1.075 and gives 215.00; a
// negative percentage lowers the price in the same way.
PriceIncrease::Result PriceIncrease::apply(const Variant& storedPrice, const Variant& taxCodeValue) const
{
    Result r;
    r.oldPrice = twoDecimals(NzTyped(storedPrice, u"CURRENCY"_s));
    const double factor = (percent + Currency::fromInt(100)).toDouble() / 100.0;
    r.newPrice = Currency::fromDouble(r.oldPrice.toDouble() * factor);
    // A zero multiple skips rounding even when rounding is switched on, so RoundToMultiple is not
    // called with zero here.
    if (useRounding && roundTo != Currency())
        r.newPrice = twoDecimals(Variant(Currency::fromDouble(
            RoundToMultiple(Variant(r.newPrice.toDouble()), roundTo.toDouble(), true))));
    // Kept beside the four-decimal price because the two row tests differ: 0.10 raised by 1
    // percent is 0.1010, which lists() sees as a change, while this value stays 0.10 and writes()
    // skips the row.
    r.newPriceText = twoDecimals(Variant(r.newPrice));
    const std::int16_t taxCode = NzTyped(taxCodeValue, u"INTEGER"_s).toInt16();
    r.newExcl = exclusiveOf(r.newPrice, taxCode);
    r.oldExcl = exclusiveOf(r.oldPrice, taxCode);
    return r;
}

namespace pricelists {

// The update query names CostPrice and Code besides the price because UpdatePriceList needs them
// to work out the mark-up and to address the row.
PriceList Charges()
{
    PriceList l;
    l.titleWords = u"CHARGES"_s;
    l.boxTitle = u"Report"_s;
    l.updateSql = u"SELECT Code, Description, Rate, CostPrice, Markup, TaxCode, ChangeTimeStamp FROM Rates "
                  u"WHERE Item = False"_s;
    l.reportSql = u"SELECT * FROM Rates WHERE Item = False"_s;
    l.priceColumn = u"Rate"_s;
    l.taxCodeColumn = u"TaxCode"_s;
    l.chargeRow = true;
    l.code = codeColumn(u"Code"_s);
    l.descriptionColumn = u"Description"_s;
    l.syncKind = 4;
    return l;
}

// Raises the tax-inclusive price and has the exclusive one rewritten with it. syncKind keeps its
// default of -1, so updating this list raises no synchronisation flag.
PriceList CustomerCategoryRatePrices()
{
    PriceList l;
    l.titleWords = u"CUSTOMER CATEGORY DISCOUNT MATRICES PRICES"_s;
    l.boxTitle = u"Report"_s;
    l.updateSql = l.reportSql = CategoryMatrixSql;
    l.priceColumn = u"InclUnitPrice"_s;
    l.taxCodeColumn = u"TaxCode"_s;
    l.exclColumn = true;
    l.code = codeColumn(u"RateCode"_s);
    l.descriptionColumn = u"Description"_s;
    return l;
}

PriceList CustomerRatePrices()
{
    // Copying the category list works because both matrix queries return the same column names; a
    // column renamed in one query would need its own setting here.
    PriceList l = CustomerCategoryRatePrices();
    l.titleWords = u"CUSTOMER DISCOUNT MATRICES PRICES"_s;
    l.updateSql = l.reportSql = CustomerMatrixSql;
    return l;
}

namespace {

// Builds one list per period over the same table, each raising a single price column. The entries
// of columns are matched by position to day, week, month and hour, so it must hold at least four
// in that order.
std::vector<PriceList> columnLists(const QString& table, const QString& titlePrefix, const QStringList& columns,
                                   const QString& reportSql, std::function<QString(const db::Recordset&)> code,
                                   std::int16_t syncKind)
{
    const QStringList periods{u"DAY"_s, u"WEEK"_s, u"MONTH"_s, u"HOUR"_s};
    const QStringList boxes{u"Report Per Day"_s, u"Report Per Week"_s, u"Report Per Month"_s, u"Report Per Hour"_s};
    std::vector<PriceList> lists;
    for (int i = 0; i < 4; ++i) {
        PriceList l;
        l.titleWords = titlePrefix + u" PER "_s + periods[i];
        l.boxTitle = boxes[i];
        l.updateSql = u"SELECT * FROM "_s + table;
        l.reportSql = reportSql;
        l.priceColumn = columns[i];
        l.taxCodeColumn = u"TaxCode"_s;
        l.code = code;
        l.descriptionColumn = u"Description"_s;
        l.syncKind = syncKind;
        lists.push_back(std::move(l));
    }
    return lists;
}

} // namespace

std::vector<PriceList> Items()
{
    return columnLists(u"Item"_s, u"HIRE ITEMS"_s, {u"Price1"_s, u"Price2"_s, u"Price3"_s, u"PricePerQty"_s},
                       u"SELECT * FROM Item"_s, codeColumn(u"Code"_s), 1);
}

std::vector<PriceList> SubCategories()
{
    // Joins the two zero-padded parts into one code: category 3 with sub-category 12 becomes
    // 03012.
    auto code = [](const db::Recordset& rs) {
        return vbFormat(rs.value(u"ItemCategoryCode"_s), u"00"_s) + vbFormat(rs.value(u"ItemSubCategoryCode"_s), u"000"_s);
    };
    return columnLists(u"ItemSubCategory"_s, u"ITEM SUB-CATEGORY"_s,
                       {u"Price"_s, u"PricePerWeek"_s, u"PricePerMonth"_s, u"PricePerHour"_s},
                       u"SELECT * FROM ItemSubCategory ORDER BY ItemCategoryCode, ItemSubCategoryCode"_s, code, 3);
}

} // namespace pricelists

int UpdatePriceList(const PriceList& list, const PriceIncrease& increase, const StepProgress& progress)
{
    int written = 0;
    {
        // The whole list or none of it: a failure part-way leaves every price as it was.
        db::TransactionGuard guard(CompanyConnection());
        // Charge rows are only read here, as their changes go out as separate statements; the
        // other lists are edited through the recordset itself.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            list.updateSql, db::CursorType::Static, list.chargeRow ? db::LockType::ReadOnly : db::LockType::Optimistic);
        progress(rs->recordCount());
        while (!rs->eof()) {
            const PriceIncrease::Result r = increase.apply(rs->value(list.priceColumn), rs->value(list.taxCodeColumn));
            if (r.writes()) {
                const QString price = vbFormat(Variant(r.newPrice), u"0.00"_s);
                if (list.chargeRow) {
                    const Currency cost = twoDecimals(NzTyped(rs->value(u"CostPrice"_s), u"CURRENCY"_s));
                    // Mark-up is the gain over cost in percent: cost 80.00 and a new exclusive
                    // price of 100.00 give 25.00. A zero cost yields zero and avoids the division.
                    const Currency markup =
                        cost == Currency()
                            ? Currency()
                            : twoDecimals(Variant((r.newExcl - cost).toDouble() / cost.toDouble() * 100.0));
                    ExecuteCompanySql(u"UPDATE Rates SET Rate = "_s + price + u", ChangeTimeStamp = "_s +
                                      SqlDateTime(clock::now()) + u", Markup = "_s + SqlNumber(markup) +
                                      u" WHERE Code = "_s + SqlString(rs->value(u"Code"_s).toString()));
                } else {
                    rs->setValue(list.priceColumn, Variant(r.newPriceText));
                    if (list.exclColumn)
                        rs->setValue(u"ExclUnitPrice"_s, Variant(r.newExcl));
                    rs->update();
                }
                ++written;
            }
            rs->moveNext();
            progress(-1);
        }
        rs->close();
        guard.commit();
    }
    // Runs after the transaction's block has ended, so a list that failed with an exception raises
    // no flag. A list in which no row needed writing still raises it.
    if (list.syncKind >= 0 && Parameters() && Parameters()->SyncMaster())
        FlagSyncChange(list.syncKind);
    return written;
}

std::vector<PriceReportRow> ReportPriceList(const PriceList& list, const PriceIncrease& increase,
                                            const StepProgress& progress)
{
    std::vector<PriceReportRow> rows;
    const db::RecordsetPtr rs = OpenCompanyRecordset(list.reportSql, db::CursorType::Static, db::LockType::ReadOnly);
    progress(rs->recordCount());
    while (!rs->eof()) {
        const PriceIncrease::Result r = increase.apply(rs->value(list.priceColumn), rs->value(list.taxCodeColumn));
        if (r.lists())
            rows.push_back({list.code(*rs), trimmedText(rs->value(list.descriptionColumn)), r});
        rs->moveNext();
        progress(-1);
    }
    rs->close();
    return rows;
}

std::vector<ReportColumn> PriceTableColumns()
{
    return {{u"CODE"_s, u"left"_s, u"12%"_s},      {u"DESCRIPTION"_s, u"left"_s, u"24%"_s},
            {u"SELL excl"_s, u"center"_s, u"11%"_s}, {u"NEW SELL"_s, u"center"_s, u"11%"_s},
            {u"TAX"_s, u"center"_s, u"11%"_s},       {u"NEW TAX"_s, u"center"_s, u"11%"_s},
            {u"SELL incl"_s, u"center"_s, u"11%"_s}, {u"NEW SELL incl"_s, u"center"_s, u"11%"_s}};
}

QString ReportTextCell(const QString& text)
{
    return u"<td align = 'left'><font size = 2>"_s + text.trimmed().toHtmlEscaped() + u"</font></td>"_s;
}

QString ReportAmountCell(Currency amount)
{
    return u"<td align = 'right'><font size = 2>"_s + vbFormat(Variant(amount), u"0.00"_s) + u"</font></td>"_s;
}

// The tax cells are derived here as the inclusive price less the exclusive one, so 115.00 and
// 100.00 show 15.00. The order must match PriceTableColumns.
QStringList PriceTableCells(const PriceReportRow& row)
{
    const PriceIncrease::Result& r = row.result;
    return {ReportTextCell(row.code),
            ReportTextCell(row.description),
            ReportAmountCell(r.oldExcl),
            ReportAmountCell(r.newExcl),
            ReportAmountCell(r.oldPrice - r.oldExcl),
            ReportAmountCell(r.newPrice - r.newExcl),
            ReportAmountCell(r.oldPrice),
            ReportAmountCell(r.newPrice)};
}

// Collects the page as lines, then writes them in one pass. Title words, column labels and cells
// go in as given, so they must already be valid HTML; only the percentage text is escaped here.
QString WriteReportPage(const QString& titleWords, const QString& percentText, const std::vector<ReportColumn>& columns,
                        const std::vector<QStringList>& rows)
{
    const QString font = u"<h4 align = 'center'><font color = 'DarkBlue'><font size = 1 face ='Arial'>"_s;
    QStringList lines{
        u"<html><title>SELLING PRICE PRE-UPDATE REPORT: "_s + titleWords + u"</title><body>"_s,
        u"<h1 align='center'>SELLING PRICE PRE-UPDATE REPORT: "_s + titleWords + u"</h1>"_s,
        u"<br>"_s,
        font + u"INCREASE: "_s + vbFormat(Variant(percentText), u"0.0000"_s).toHtmlEscaped() + u"%</font></h4>"_s,
        font + u"PRINTED DATE: "_s + vbFormat(Variant(clock::now()), u"dd MMMM yyyy"_s) +
            u"&nbsp;&nbsp;&nbsp;&nbsp;TIME: "_s + vbFormat(Variant(clock::now()), u"HH:mm:ss AM/PM"_s) +
            u"</font></h4>"_s,
        u"<table align = 'center' width = '100%'  border = 0 >"_s,
        u"<tr>"_s,
    };
    for (const ReportColumn& c : columns)
        lines << u"<td align = '"_s + c.align + u"' width = '"_s + c.width +
                     u"' bgcolor = 'darkblue'><b><font size = 2 color = 'White'>"_s + c.label + u"</font></b></td>"_s;
    lines << u"</tr>"_s;
    for (const QStringList& cells : rows)
        lines << u"<tr>"_s << cells << u"</tr>"_s;
    lines << u"</table></body></html>"_s;

    const QString path = TempReportPath();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Error(err::PermissionDenied, u"Permission denied"_s);
    // Qt may lack a windows-1252 codec, depending on how it was built. The encoder is then invalid
    // and the text is written as Latin-1, which cannot hold characters such as the euro sign.
    QStringEncoder ansi("windows-1252");
    for (const QString& line : lines) {
        const QString text = line + u"\r\n"_s;
        file.write(ansi.isValid() ? QByteArray(ansi.encode(text)) : text.toLatin1());
    }
    file.close();
    return path;
}

namespace {

// The header's discount gets its own alias because the lines carry a DiscountPerc as well. The
// trailing space lets callers append their WHERE clause.
const QString WorkOrderSelect = u"SELECT WL.*, WH.Number, WH.Status, WH.WOType, WH.DiscountPerc AS WHDiscountPerc FROM "
                                u"WorkOrderLines AS WL LEFT JOIN WorkOrderHeader AS WH ON WL.WorkOrderCode = WH.Number "_s;

Currency currencyOf(const db::Recordset& rs, const QString& field) { return NzTyped(rs.value(field), u"CURRENCY"_s).toCurrency(); }

// Prices one line by its work order's type. Internal uses the exclusive rate, Supplier and
// External the inclusive one; of these, only External records a discount amount and applies the
// header's percentage. The caller's charge is loaded along the way, and the report then takes the
// description from it.
WorkOrderLinePrice priceWorkOrderLine(const db::Recordset& rs, clsRate& charge)
{
    WorkOrderLinePrice p;
    const QString type = trimmedText(rs.value(u"WOType"_s));
    const std::int16_t taxCode = NzTyped(rs.value(u"TaxCode"_s), u"INTEGER"_s).toInt16();
    p.oldAmount = currencyOf(rs, u"PriceIncl"_s);
    // An internal amount is treated as holding no tax, so it counts as exclusive as it stands.
    p.oldExcl = type == u"Internal"_s ? twoDecimals(Variant(p.oldAmount)) : exclusiveOf(p.oldAmount, taxCode);
    const Currency qty = currencyOf(rs, u"QTY"_s);
    const Currency linePercent = currencyOf(rs, u"DiscountPerc"_s);
    const bool chargeFound = charge.LoadFromId(NzTyped(rs.value(u"RateCode"_s), u"STRING"_s).toString());
    p.custom = type == u"External"_s && currencyOf(rs, u"CustomAmount"_s) != Currency();
    const bool knownType = type == u"Internal"_s || type == u"Supplier"_s || type == u"External"_s;
    // Never price a line at nothing because its charge or its work order's type is unknown.
    if (p.custom || !knownType || !chargeFound) {
        // The stored discount is carried along because the work-order totals add up these lines
        // too.
        p.keepsStoredAmounts = true;
        p.newAmount = p.oldAmount;
        p.newExcl = p.oldExcl;
        p.discount = currencyOf(rs, u"Discount"_s);
        return p;
    }
    if (type == u"Internal"_s) {
        // The discount comes off the unit rate and p.discount stays zero: 3 at 50.00 less 10
        // percent gives 135.00.
        p.newAmount = qty * (charge.RateExcl() - PercentOfAmount(charge.RateExcl(), linePercent));
        p.newExcl = twoDecimals(Variant(p.newAmount));
        return p;
    }
    if (type == u"Supplier"_s) {
        p.newAmount = qty * (charge.RateIncl() - PercentOfAmount(charge.RateIncl(), linePercent));
        p.newExcl = exclusiveOf(p.newAmount, taxCode);
        return p;
    }
    // Line and header discounts add up in one amount. 2 at 100.00 with 10 percent off the line
    // gives a discount of 20.00 and leaves 180.00; a header percentage of 5 then takes 9.00,
    // leaving 171.00 and a discount of 29.00.
    const Currency gross = qty * charge.RateIncl();
    p.discount = PercentOfAmount(gross, linePercent);
    p.newAmount = twoDecimals(Variant(gross - p.discount));
    const Currency headerPercent = currencyOf(rs, u"WHDiscountPerc"_s);
    if (headerPercent != Currency()) {
        // The work order's share is what its percentage takes off this line.
        const Currency share = twoDecimals(Variant(PercentOfAmount(p.newAmount, headerPercent)));
        p.newAmount = twoDecimals(Variant(p.newAmount - share));
        p.discount = p.discount + share;
    }
    p.newExcl = exclusiveOf(p.newAmount, taxCode);
    return p;
}

QString money2(Currency v) { return vbFormat(Variant(v), u"0.00"_s); }

} // namespace

Currency PercentOfAmount(Currency amount, Currency percentage)
{
    return Currency::fromDouble(amount.toDouble() * (percentage.toDouble() / 100.0));
}

std::vector<ReportColumn> WorkOrderReportColumns()
{
    std::vector<ReportColumn> columns{{u"WO"_s, u"left"_s, u"8%"_s},
                                      {u"CHARGE"_s, u"left"_s, u"12%"_s},
                                      {u"DESCRIPTION"_s, u"left"_s, u"20%"_s},
                                      {u"QTY"_s, u"left"_s, u"4%"_s}};
    const std::vector<ReportColumn> prices = PriceTableColumns();
    // Skips CODE and DESCRIPTION, which the work-order page replaces with its own four; the
    // resulting ten must match the cells built in ReportWorkOrderPrices.
    columns.insert(columns.end(), prices.begin() + 2, prices.end());
    return columns;
}

// Goes through the lines in work-order sequence, stores each new price and adds up totals until
// the number changes, then writes that header. Without any rows no header is touched.
int UpdateWorkOrderPrices(const StepProgress& progress)
{
    int written = 0;
    db::TransactionGuard guard(CompanyConnection());
    // Sorting by WH.Number is essential: totals are gathered over consecutive rows, and a work
    // order split across the result would have its header overwritten with a partial sum. The
    // Status condition also drops lines that have no header.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        WorkOrderSelect + u"WHERE WH.Status = 'Workshop' ORDER BY WH.Number, WL.RateCode"_s, db::CursorType::Static,
        db::LockType::ReadOnly);
    progress(rs->recordCount());
    struct Totals {
        std::int32_t number = 0;
        Currency total, tax, discount;
    } totals;
    bool first = true;
    auto writeHeader = [&totals] {
        ExecuteCompanySql(u"UPDATE WorkOrderHeader SET TotalAmount = "_s + money2(totals.total) + u", TaxAmount = "_s +
                          money2(totals.tax) + u", DiscountAmount = "_s + money2(totals.discount) +
                          u" WHERE Number = "_s + SqlNumber(totals.number) + u" "_s);
    };
    while (!rs->eof()) {
        clsRate charge;
        const WorkOrderLinePrice p = priceWorkOrderLine(*rs, charge);
        const std::int32_t number = rs->value(u"Number"_s).toInt32();
        // Lines that keep their stored amounts are neither rewritten nor counted, yet they still
        // enter the totals below.
        if (!p.keepsStoredAmounts) {
            ExecuteCompanySql(u"UPDATE WorkOrderLines SET PriceIncl = "_s + money2(p.newAmount) + u", Discount = "_s +
                              money2(p.discount) + u" WHERE WorkOrderCode = "_s + SqlNumber(number) +
                              u" AND RateCode = "_s + SqlString(rs->value(u"RateCode"_s).toString()));
            ++written;
        }
        if (first) {
            totals = Totals{number, {}, {}, {}};
            first = false;
        } else if (number != totals.number) {
            // Must run before the reset, while totals still belong to the previous work order.
            writeHeader();
            totals = Totals{number, {}, {}, {}};
        }
        // Rounding each line before adding makes the header equal the sum of the two-decimal
        // amounts written to its lines.
        totals.total += twoDecimals(Variant(p.newAmount));
        totals.tax += twoDecimals(Variant(p.newAmount - p.newExcl));
        totals.discount += twoDecimals(Variant(p.discount));
        rs->moveNext();
        // No change of number follows the last line, so the final work order is written here.
        if (rs->eof())
            writeHeader();
        progress(-1);
    }
    rs->close();
    guard.commit();
    return written;
}

// Shares the query and priceWorkOrderLine with the update, so the page previews what that would
// store. Lines are listed whether or not their price changes.
std::vector<QStringList> ReportWorkOrderPrices(const StepProgress& progress)
{
    std::vector<QStringList> rows;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        WorkOrderSelect + u"WHERE WH.Status = 'Workshop' ORDER BY WH.Number, WL.RateCode"_s, db::CursorType::Static,
        db::LockType::ReadOnly);
    progress(rs->recordCount());
    while (!rs->eof()) {
        clsRate charge;
        const WorkOrderLinePrice p = priceWorkOrderLine(*rs, charge);
        const QString description = (p.custom ? u"CUSTOM - "_s : QString()) + charge.Description();
        rows.push_back({ReportTextCell(rs->value(u"Number"_s).toString()),
                        ReportTextCell(trimmedText(rs->value(u"RateCode"_s))), ReportTextCell(description),
                        ReportTextCell(vbFormat(NzTyped(rs->value(u"QTY"_s), u"CURRENCY"_s), u"0.00"_s)),
                        ReportAmountCell(p.oldExcl), ReportAmountCell(p.newExcl),
                        ReportAmountCell(p.oldAmount - p.oldExcl), ReportAmountCell(p.newAmount - p.newExcl),
                        ReportAmountCell(p.oldAmount), ReportAmountCell(p.newAmount)});
        rs->moveNext();
        progress(-1);
    }
    rs->close();
    return rows;
}

} // namespace qb

/*
 * Builds an HTML page in which the business type picks a set of columns and the rows of Categories
 * are printed through them. columnsFor describes a column by its heading, alignments, width and a
 * function that reads its cell from the current record. ItemTariffListPage walks that one vector
 * for the heading row and again for each data row, so the two stay in step. A business type
 * without columns gives a page with title and print line only, and no query is run.
 */
#include "reports/ItemTariffList.h"

#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "reports/ReportPage.h"

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// heading and the result of value go into the page as they are, which is what lets a heading carry
// a <br>. Text read from a record is therefore escaped inside value.
struct Column {
    QString heading;
    QString headingAlign;
    QString width;   // empty: no set width
    QString cellAlign;
    // Reads from the row the recordset stands on when it is called and does not move it.
    std::function<QString(const db::RecordsetPtr&)> value;
};

QString text(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString();
}

// name is captured by value because the returned function is called long after the string passed
// in has gone.
std::function<QString(const db::RecordsetPtr&)> trimmed(const QString& name)
{
    return [name](const db::RecordsetPtr& rs) { return ReportPage::esc(text(rs, name).trimmed()); };
}

std::function<QString(const db::RecordsetPtr&)> amount(const QString& name)
{
    return [name](const db::RecordsetPtr& rs) {
        return ReportPage::money(NzTyped(rs->value(name), NzType::Currency).toCurrency());
    };
}

// The three text columns are common to the known types; each case then adjusts or extends them. An
// empty vector tells the caller that the type has no list.
std::vector<Column> columnsFor(std::int32_t businessType)
{
    const QString l = u"left"_s;
    const QString r = u"right"_s;
    const QString c = u"center"_s;
    std::vector<Column> first = {{u"CODE"_s, l, {}, l, trimmed(u"CategoryName"_s)},
                                 {u"DESCRIPTION"_s, l, {}, l, trimmed(u"Description"_s)},
                                 {u"DETAILED NOTES"_s, l, {}, l, trimmed(u"DetailedNotes"_s)}};
    // Notes are printed as stored, not trimmed.
    first[2].value = [](const db::RecordsetPtr& rs) { return ReportPage::esc(text(rs, u"DetailedNotes"_s)); };
    switch (businessType) {
    case business::EquipmentHire:
        // With the two rate columns added below, the widths come to 5 + 35 + 30 + 8 + 7 = 85% of
        // the table.
        first[0].width = u"5%"_s;
        first[1].width = u"35%"_s;
        first[2].width = u"30%"_s;
        first.push_back({u"RATE PER "_s + CaptionWord(&clsCaptions::ItemCaption).toUpper(), r, u"8%"_s, r, amount(u"BuyingPrice1"_s)});
        first.push_back({u"RATE PER HOUR"_s, r, u"7%"_s, r, amount(u"BuyingPrice2"_s)});
        return first;
    case business::VehicleHire:
        // Only the headings are centred, to match the added ones; the cells stay left-aligned.
        for (Column& col : first)
            col.headingAlign = c;
        first.push_back({u"RENTAL CHARGE<br>PER DAY"_s, c, {}, r, amount(u"RentalPrice"_s)});
        first.push_back({u"INSURANCE CHARGE<br>PER DAY"_s, c, {}, r, amount(u"InsurancePrice"_s)});
        first.push_back({u"CONTRACT FEE"_s, c, {}, r, amount(u"ContractPrice"_s)});
        first.push_back({u"FREE "_s + ReportPage::esc(CaptionWord(&clsCaptions::OdometerUnit)), c, {}, r, [](const db::RecordsetPtr& rs) {
                             return QString::number(NzTyped(rs->value(u"FreeKM"_s), NzType::Integer).toInt64());
                         }});
        return first;
    case business::PropertyManagement:
        // BuyingPrice1 is headed as a rate for equipment hire and as the customer's amount here,
        // so what the field means depends on the business type.
        first.push_back({u"CUSTOMER RENTAL AMOUNT"_s, l, {}, r, amount(u"BuyingPrice1"_s)});
        first.push_back({u"SUPPLIER RENTAL AMOUNT"_s, l, {}, r, amount(u"SupplierRentalPrice"_s)});
        return first;
    case business::ContractManagement:
        return first;
    default:
        return {};
    }
}

} // namespace

QStringList ItemTariffListPage(const DateTime& printed)
{
    const QString title = u"List "_s + CaptionWord(&clsCaptions::CategoryCaptionPlural);
    ReportPage page;
    page << u"<html>"_s << u"<head><title>"_s + ReportPage::esc(title) + u"</title></head>"_s << u"<body>"_s
         << u"<h1 align = 'center'>"_s + ReportPage::esc(title) + u"</h1>"_s
         << ReportPage::printedLine(u"<h4 align = 'center'><font color = 'darkblue' face = 'Arial' size = 1>"_s, printed);
    const std::vector<Column> columns = columnsFor(BusinessType());
    if (!columns.empty()) {
        page << u"<table align = 'center' width = '85%' border = 0 cellpadding = 2>"_s << u"<tr>"_s;
        for (const Column& col : columns)
            page << u"<td bgcolor = 'darkblue' align = '"_s + col.headingAlign + u"'"_s +
                        (col.width.isEmpty() ? QString() : u" width = '"_s + col.width + u"'"_s) +
                        u"><font size = 2 color = 'white'><b>"_s + col.heading + u"</b></font></td>"_s;
        page << u"</tr>"_s;
        // SELECT * because the price fields needed differ by business type. With no categories the
        // table keeps its heading row alone.
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT * FROM Categories ORDER BY CategoryName"_s, db::CursorType::Static, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            page << u"<tr>"_s;
            for (const Column& col : columns)
                page << u"<td align = '"_s + col.cellAlign + u"'><font size = 2>"_s + col.value(rs) + u"</font></td>"_s;
            page << u"</tr>"_s;
        }
        rs->close();
        page << u"</table>"_s;
    }
    page << u"</body>"_s << u"</html>"_s;
    return page.lines();
}

} // namespace qb

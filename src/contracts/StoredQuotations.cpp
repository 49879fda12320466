/*
 * Finds stored hire quotations again and turns them back into window texts. PurgeExpired and
 * ValidQuotations both work on headers with WONumber 0, the first deleting old ones and the second
 * listing what is there for a mode. For a chosen quotation, Duration rebuilds the period from the
 * header and LineRows rebuilds the list from the stored lines and their rates. ChooseA4Layout and
 * LayoutName are independent of the database and map settings to a report name.
 */
#include "contracts/StoredQuotations.h"

#include "contracts/clsQuotationHeader.h"
#include "contracts/clsQuotationLines.h"
#include "core/CompanyConnection.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/RentalDays.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb::stored_quotations {
namespace {

QString boolText(bool value) { return value ? u"True"_s : u"False"_s; }
// The value passes through its date part alone, so a stored time of day does not reach the list.
QString dateText(const DateTime& d) { return Variant(DateTime::fromDate(d.date())).toString(); }

} // namespace

void PurgeExpired(std::int32_t intervalDays, const QDate& today)
{
    if (intervalDays == 0)
        return;
    // With 30 days and today 31 March the cut-off is 1 March; the comparisons below are strict, so
    // a quotation of 1 March is kept.
    const QString cutOff = DateToText(DateTime::fromDate(today.addDays(-intervalDays)), false);
    // Lines and headers go together, so that no expired header is left without its lines.
    db::TransactionGuard guard(CompanyConnection());
    // The lines must go first: they are found through their headers, and once those were deleted
    // the subquery would match nothing.
    ExecuteCompanySql(u"DELETE FROM QuotationLines WHERE "_s +
                      u"QuotationLines.QuotationID IN (SELECT QuotationHeader.ID FROM QuotationHeader "_s +
                      u"WHERE WONumber = 0 AND QuotationHeader.QuotationDate < #"_s + cutOff + u"#)"_s);
    ExecuteCompanySql(u"DELETE * FROM QuotationHeader WHERE WONumber = 0 AND QuotationDate < #"_s + cutOff + u"#"_s);
    // Both deletes become final only here; an exception in either statement skips this call.
    guard.commit();
}

std::vector<ListRow> ValidQuotations(std::int32_t quoteMode)
{
    std::vector<ListRow> rows;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT * FROM QuotationHeader WHERE WONumber = 0 AND HireQuotationUnit = "_s + QString::number(quoteMode) +
            u" ORDER BY ID"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        rows.push_back({rs->value(u"ID"_s).toString(), rs->value(u"CustCode"_s).toString(),
                        rs->value(u"CustDescription"_s).toString()});
    rs->close();
    return rows;
}

DiscountBoxes SplitDiscount(Currency discountPerc)
{
    // Two fixed decimals guarantee a point to split at and a two-digit second box: 12.5 becomes
    // "12.50", then "12" and "50".
    const QString text = discountPerc.toFixed(2);
    const qsizetype point = text.indexOf(u'.');
    return {QString::number(text.left(point).toLongLong()), text.mid(point + 1)};
}

ReloadedDuration Duration(std::int32_t quoteMode, bool imageLayout, const clsQuotationHeader& header)
{
    const DateTime start = header.ContractStart();
    DateTime end = header.ContractEnd();
    // A custom duration wins over every mode below: the stored duration and end come back
    // unchanged.
    if (header.IsCustomDuration())
        return {Variant(header.Duration()).toString(), end};
    if (quoteMode == 1) {
        // At most six days on, the end reaches a whole number of weeks.
        for (int i = 0; i < 7; ++i) {
            // Tested before the end is moved, so a period that is already whole weeks keeps its
            // end. From 10 days, four passes move the end to 14 days and the result is 2.
            const double weeks = DaysBetween(start, end) / 7.0;
            if (IsWholeNumber(Variant(weeks)))
                return {Variant(weeks).toString(), end};
            end = DateTime::fromDate(end.date().addDays(1));
        }
        return {Variant(DaysBetween(start, end) / 7.0).toString(), end};
    }
    if (quoteMode == 2)
        return {QString::number(quotation_period::MonthCount(start, end)), end};
    // Two equal dates count as one day here without asking DaysBetween; times of day are ignored
    // in that test.
    if (imageLayout)
        return {start.date() != end.date() ? QString::number(DaysBetween(start, end)) : u"1"_s, end};
    return {Variant(header.Duration()).toString(), end};
}

std::vector<QuotationLineRow> LineRows(std::int32_t quotationId)
{
    collQuotationLines lines;
    // The rows keep the order in which the collection delivers the lines.
    lines.GetQuotationLines(quotationId, true);
    std::vector<QuotationLineRow> rows;
    for (const auto& line : lines) {
        QuotationLineRow row;
        row.Qty = u"X "_s + Variant(line->LineQty()).toString();
        row.Code = line->RateCode();
        // A fresh rate for each line, so nothing carries over from the line before. The
        // description, the tax permission and the service charge flag come from this rate, while
        // quantity, price, tax code and dates come from the stored line; a changed rate can
        // therefore alter a reloaded row without altering its price.
        clsRate charge;
        charge.LoadFromId(line->RateCode());
        row.Description = charge.Description();
        row.PriceIncl = line->AmountInc().toFixed(2);
        row.AllowTax = boolText(charge.AllowTax());
        row.TaxCode = QString::number(line->TaxCode());
        row.ServiceCharge = QString();
        row.ServiceChargeItem = boolText(charge.ServiceChargeItem());
        row.Duration = Variant(line->Days()).toString();
        row.StartDate = dateText(line->dateStart());
        row.EndDate = dateText(line->dateEnd());
        row.IsItem = boolText(line->IsItem());
        row.Type = line->ItemType();
        rows.push_back(row);
    }
    return rows;
}

QuotationLayout ChooseA4Layout(bool ghanaVat, bool imageLayout, std::int32_t invoicePreprint, bool exclUnit)
{
    // These first two layouts have no unit variant, so exclUnit has no effect once either applies.
    if (ghanaVat)
        return QuotationLayout::Ghana;
    if (imageLayout)
        return QuotationLayout::Images;
    if (invoicePreprint == 2)
        return exclUnit ? QuotationLayout::CustomUnit : QuotationLayout::Custom;
    // 0, 1 and any value the documents set-up does not offer print the standard layout.
    return exclUnit ? QuotationLayout::StandardUnit : QuotationLayout::Standard;
}

const char* LayoutName(QuotationLayout layout)
{
    switch (layout) {
    case QuotationLayout::Ghana: return "crHireQuotationGhana";
    case QuotationLayout::Images: return "crHireQuotationImages";
    case QuotationLayout::Standard: return "crHireQuotation";
    case QuotationLayout::StandardUnit: return "crHireQuotationUnit";
    case QuotationLayout::Custom: return "crHireQuotationCustom";
    case QuotationLayout::CustomUnit: return "crHireQuotationCustomUnit";
    }
    // Reached only by a value outside the enumerators, which then prints the standard layout.
    // Without a default in the switch, compilers can warn when a new layout is not handled.
    return "crHireQuotation";
}

} // namespace qb::stored_quotations

/*
 * Finds what holds an item in a period and which similar items could take its place.
 * FillItemStatus joins the bookings that overlap the period with the item's quotation lines, and
 * ContinueAfterFill judges the result by its first row. FillAvailableItems searches the same
 * category and sub-category, drops items that are held or already on the contract, and lets
 * CandidateRows decide how each one is listed. Everything here only reads the database.
 */
#include "contracts/ConfirmItem.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Val: the leading digits, 0 when there are none.
std::int32_t leadingNumber(const QString& text)
{
    // Reading stops at the first character that is not a digit, so "12A" gives 12 and "A12" gives
    // 0. Signs and decimal points are not read.
    std::int32_t n = 0;
    for (const QChar c : text.trimmed()) {
        if (!c.isDigit())
            break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

QString shown(const Variant& v) { return v.isNull() ? QString() : vbFormat(v, u"General Date"_s); }

db::RecordsetPtr readOnly(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

QString holdingSql(const QString& itemCode, const DateTime& start, const DateTime& end)
{
    // Two periods overlap when each starts no later than the other ends. Both ends count: a
    // booking from the 5th to the 10th holds the item for a period that starts on the 10th. A
    // booking whose Status is Null fails the comparisons and is left out.
    return u"SELECT BookingNumber, ContractID, GroupNumber, ArrivalDate, DepartureDate, QtyMain FROM Bookings "
           u"WHERE ItemCode = "_s +
        SqlString(itemCode) + u" AND ArrivalDate <= "_s + SqlDate(end) + u" AND DepartureDate >= "_s + SqlDate(start) +
        u" AND Status <> 'A' AND Status <> 'R' AND Status <> 'C'"_s;
}

} // namespace

// For a code that begins "1200345" the category is 12 and the sub-category is 3, from "003".
std::int32_t ItemCodeCategory(const QString& itemCode) { return leadingNumber(itemCode.left(2)); }
std::int32_t ItemCodeSubCategory(const QString& itemCode) { return leadingNumber(itemCode.mid(2, 3)); }

std::vector<ItemStatusRow> HoldingBookings(const QString& itemCode, const DateTime& start, const DateTime& end)
{
    std::vector<ItemStatusRow> rows;
    const db::RecordsetPtr rs = readOnly(holdingSql(itemCode, start, end));
    for (; !rs->eof(); rs->moveNext()) {
        ItemStatusRow row;
        row.OnContract = true;
        // The order of the cells is that of the column titles listed at ItemStatusRow.
        row.Cells = {rs->value(u"BookingNumber"_s).toString(),  NzTyped(rs->value(u"ContractID"_s), u"STRING"_s).toString(),
                     NzTyped(rs->value(u"GroupNumber"_s), u"STRING"_s).toString(), shown(rs->value(u"ArrivalDate"_s)),
                     shown(rs->value(u"DepartureDate"_s)), NzTyped(rs->value(u"QtyMain"_s), u"STRING"_s).toString()};
        rows.push_back(row);
    }
    rs->close();
    return rows;
}

std::vector<ItemQuoteLine> ItemQuoteLines(const QString& itemCode)
{
    std::vector<ItemQuoteLine> lines;
    // RateCode holds the item code on these lines, which is why the item is looked up there.
    const db::RecordsetPtr rs = readOnly(
        u"SELECT QuotationID, DateStart, DateEnd, LineQty FROM QuotationLines WHERE WONumber = 0 AND RateCode = "_s +
        SqlString(itemCode));
    for (; !rs->eof(); rs->moveNext())
        lines.push_back({NzTyped(rs->value(u"QuotationID"_s), u"STRING"_s).toString(), shown(rs->value(u"DateStart"_s)),
                         shown(rs->value(u"DateEnd"_s)), NzTyped(rs->value(u"LineQty"_s), u"STRING"_s).toString()});
    rs->close();
    return lines;
}

std::vector<ItemStatusRow> FillItemStatus(const QString& itemCode, const DateTime& start, const DateTime& end)
{
    // The bookings must come first, because ContinueAfterFill looks only at the front row to learn
    // whether a contract holds the item.
    std::vector<ItemStatusRow> rows = HoldingBookings(itemCode, start, end);
    for (const ItemQuoteLine& q : ItemQuoteLines(itemCode))
        rows.push_back({false, {q.QuotationID, QString(), QString(), q.DateStart, q.DateEnd, q.Qty}});
    return rows;
}

std::vector<AvailableItemRow> CandidateRows(const QString& itemCode, const QString& available, bool nonSerial,
                                            const std::vector<ItemQuoteLine>& quoteLines, bool onHand, bool onQuote)
{
    std::vector<AvailableItemRow> rows;
    const auto addOnHand = [&] { rows.push_back({false, itemCode, available, QString(), QString(), QString()}); };
    const auto addOnQuote = [&] {
        // On-quote rows show the quantity of the quotation line, not the item's available
        // quantity.
        for (const ItemQuoteLine& q : quoteLines)
            rows.push_back({true, itemCode, q.Qty, q.DateStart, q.DateEnd, q.QuotationID});
    };
    // A non-serial item with two quotation lines and both options on gives three rows. A serial
    // item with quotation lines gives none when only on-hand items are wanted.
    if (nonSerial) {
        if (onHand)
            addOnHand();
        if (onQuote)
            addOnQuote();
    } else if (quoteLines.empty()) {
        if (onHand)
            addOnHand();
    } else if (onQuote) {
        addOnQuote();
    }
    return rows;
}

std::vector<AvailableItemRow> FillAvailableItems(const QString& itemCode, const DateTime& start, const DateTime& end,
                                                 const QStringList& contractItemCodes, bool onHand, bool onQuote)
{
    std::vector<AvailableItemRow> rows;
    // The item itself is excluded by its code, and its category numbers are taken from the code,
    // not read from its own Item row.
    const db::RecordsetPtr rs =
        readOnly(u"SELECT Code, Available FROM Item WHERE ItemCategoryCode = "_s +
                 SqlNumber(ItemCodeCategory(itemCode)) + u" AND ItemSubCategoryCode = "_s +
                 SqlNumber(ItemCodeSubCategory(itemCode)) + u" AND Code <> "_s + SqlString(itemCode) +
                 u" AND Available > 0"_s);
    for (; !rs->eof(); rs->moveNext()) {
        const QString code = NzTyped(rs->value(u"Code"_s), u"STRING"_s).toString();
        // Each candidate runs further queries while the outer recordset is still open. The holding
        // check comes first, so a held item costs no item type or quotation look-up.
        if (!HoldingBookings(code, start, end).empty())
            continue;
        if (contractItemCodes.contains(code, Qt::CaseInsensitive))
            continue;
        const bool nonSerial = GetItemType(code) == u"Non-Serial"_s;
        for (AvailableItemRow& row : CandidateRows(code, NzTyped(rs->value(u"Available"_s), u"STRING"_s).toString(),
                                                   nonSerial, ItemQuoteLines(code), onHand, onQuote))
            rows.push_back(std::move(row));
    }
    rs->close();
    return rows;
}

bool ContinueAfterFill(const std::vector<ItemStatusRow>& status, bool continueEnabled)
{
    // An item that nothing holds may always continue, and one held by a booking may not. With
    // quotations alone the earlier state is kept.
    if (status.empty())
        return true;
    if (status.front().OnContract)
        return false;
    return continueEnabled;
}

QString BookingCustomer(const QString& bookingNumber)
{
    const db::RecordsetPtr rs =
        readOnly(u"SELECT ClientCode FROM Bookings WHERE BookingNumber = "_s + SqlNumber(Variant(bookingNumber)));
    // A booking that does not exist gives an empty code.
    const QString code = rs->eof() ? QString() : NzTyped(rs->field(0).value(), u"STRING"_s).toString();
    rs->close();
    return code;
}

QString QuotationCustomer(const QString& quotationId)
{
    const db::RecordsetPtr rs =
        readOnly(u"SELECT CustCode FROM QuotationHeader WHERE ID = "_s + SqlNumber(Variant(quotationId)));
    // As with bookings, an unknown quotation gives an empty code.
    const QString code = rs->eof() ? QString() : NzTyped(rs->field(0).value(), u"STRING"_s).toString();
    rs->close();
    return code;
}

} // namespace qb

/*
 * Reads and inserts the lines of a quotation. The collection runs one query, by quotation or by
 * work order, and has each new line object copy the row the recordset stands on. Writing goes the
 * other way one line at a time, always as an insert, so a caller replacing stored lines must
 * delete them first.
 */
#include "contracts/clsQuotationLines.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"

using namespace Qt::StringLiterals;

namespace qb {

clsQuotationLines::clsQuotationLines() : m_dateStart(fields::today()), m_dateEnd(fields::today()) {}

// The caller must have the recordset on a row and moves it on afterwards, as the collection's loop
// does.
void clsQuotationLines::GetQuotationLines(db::Recordset& rs)
{
    const auto read = [&rs](const QString& column, const QString& type) { return NzTyped(rs.value(column), type); };
    const QString Long = u"LONG"_s, Text = u"STRING"_s, Date = u"DATE"_s, Money = u"CURRENCY"_s;
    m_woNumber = read(u"WONumber"_s, Long).toInt32();
    m_quotationId = read(u"QuotationID"_s, Long).toInt32();
    m_lineCostCode = read(u"LineCostCode"_s, Text).toString();
    m_lineQty = read(u"LineQty"_s, Money).toCurrency();
    m_discount = read(u"Discount"_s, Money).toCurrency();
    m_taxCode = read(u"TaxCode"_s, Long).toInt32();
    m_serviceChargeInc = read(u"ServiceChargeInc"_s, Money).toCurrency();
    m_amountInc = read(u"AmountInc"_s, Money).toCurrency();
    m_rateCode = read(u"RateCode"_s, Text).toString();
    m_days = read(u"Days"_s, Money).toCurrency();
    m_remark = read(u"Remark"_s, Text).toString();
    m_discountPerc = read(u"DiscountPerc"_s, Money).toCurrency();
    m_customAmount = read(u"CustomAmount"_s, Money).toCurrency();
    m_dateStart = read(u"DateStart"_s, Date).toDate();
    m_dateEnd = read(u"DateEnd"_s, Date).toDate();
    m_isItem = read(u"IsItem"_s, u"BOOLEAN"_s).toBool();
    m_itemType = read(u"ItemType"_s, Text).toString();
    m_unitAmountInc = read(u"UnitAmountInc"_s, Money).toCurrency();
}

// Names and values are matched by position alone, 18 of each. A new column needs its name and its
// value at the same place in both lists, or later values land in the wrong columns.
void clsQuotationLines::Save() const
{
    ExecuteCompanySql(
        u"INSERT INTO QuotationLines (QuotationID, LineCostCode, WONumber, LineQty, Discount, TaxCode, "
        u"ServiceChargeInc, AmountInc, RateCode, Days, Remark, DiscountPerc, CustomAmount, DateStart, DateEnd, "
        u"IsItem, ItemType, UnitAmountInc) VALUES ("_s +
        SqlNumber(m_quotationId) + u", "_s + SqlString(m_lineCostCode) + u", "_s + SqlNumber(m_woNumber) + u", "_s +
        SqlNumber(m_lineQty) + u", "_s + SqlNumber(m_discount) + u", "_s + SqlNumber(m_taxCode) + u", "_s +
        SqlNumber(m_serviceChargeInc) + u", "_s + SqlNumber(m_amountInc) + u", "_s + SqlString(m_rateCode) + u", "_s +
        SqlNumber(m_days) + u", "_s + SqlString(m_remark) + u", "_s + SqlNumber(m_discountPerc) + u", "_s +
        SqlNumber(m_customAmount) + u", "_s + SqlDate(m_dateStart) + u", "_s + SqlDate(m_dateEnd) + u", "_s +
        SqlBoolean(m_isItem) + u", "_s + SqlString(m_itemType) + u", "_s + SqlNumber(m_unitAmountInc) + u")"_s);
}

// Despite its name, the number is a quotation's ID when the flag is set. Lines already held are
// kept, so loading twice into one collection gives them twice.
void collQuotationLines::GetQuotationLines(std::int32_t plngWONumber, bool pboolHireQuotation)
{
    // Hire quotations all carry work order number 0, so searching them by WONumber would mix the
    // lines of different quotations.
    const QString column = pboolHireQuotation ? u"QuotationID"_s : u"WONumber"_s;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM QuotationLines WHERE "_s + column + u" = "_s + SqlNumber(plngWONumber),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    while (!rs->eof()) {
        auto line = std::make_unique<clsQuotationLines>();
        line->GetQuotationLines(*rs);
        m_lines.push_back(std::move(line));
        // Reading a line does not move the set; without this step the loop would never end.
        rs->moveNext();
    }
    rs->close();
}

} // namespace qb

#pragma once
// The lines of a quotation: rows of QuotationLines, which has no key of its own. A saver deletes
// all of a quotation's lines and inserts the current ones in the order they are shown; the rows
// come back in that order (the file database returns this keyless table in insertion order).

#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

class clsQuotationLines {
public:
    clsQuotationLines();

    // Copies the current row; the recordset is neither tested for its end nor moved.
    void GetQuotationLines(db::Recordset& rs);
    // Inserts the line as a new row; the object is unchanged, so it can be saved once per line.
    void Save() const;

#define QB_QLINE_PROP(type, name, member)                                                                        \
    const type& name() const { return member; }                                                                 \
    void set##name(const type& value) { member = value; }
    QB_QLINE_PROP(std::int32_t, WONumber, m_woNumber)
    QB_QLINE_PROP(std::int32_t, QuotationID, m_quotationId)
    QB_QLINE_PROP(QString, LineCostCode, m_lineCostCode)
    QB_QLINE_PROP(Currency, LineQty, m_lineQty)
    QB_QLINE_PROP(Currency, Discount, m_discount)
    QB_QLINE_PROP(std::int32_t, TaxCode, m_taxCode)
    QB_QLINE_PROP(Currency, ServiceChargeInc, m_serviceChargeInc)
    QB_QLINE_PROP(Currency, AmountInc, m_amountInc)
    QB_QLINE_PROP(QString, RateCode, m_rateCode)
    QB_QLINE_PROP(Currency, Days, m_days)
    QB_QLINE_PROP(QString, Remark, m_remark)
    QB_QLINE_PROP(Currency, DiscountPerc, m_discountPerc)
    QB_QLINE_PROP(Currency, CustomAmount, m_customAmount)
    QB_QLINE_PROP(DateTime, dateStart, m_dateStart)
    QB_QLINE_PROP(DateTime, dateEnd, m_dateEnd)
    QB_QLINE_PROP(bool, IsItem, m_isItem)
    QB_QLINE_PROP(QString, ItemType, m_itemType)
    QB_QLINE_PROP(Currency, UnitAmountInc, m_unitAmountInc)
#undef QB_QLINE_PROP

private:
    std::int32_t m_woNumber = 0;
    std::int32_t m_quotationId = 0;
    QString m_lineCostCode;
    Currency m_lineQty;
    Currency m_discount;
    std::int32_t m_taxCode = 0;
    Currency m_serviceChargeInc;
    Currency m_amountInc;
    QString m_rateCode;
    Currency m_days;
    QString m_remark;
    Currency m_discountPerc;
    Currency m_customAmount;
    DateTime m_dateStart;
    DateTime m_dateEnd;
    bool m_isItem = false;
    QString m_itemType;
    Currency m_unitAmountInc;
};

class collQuotationLines {
public:
    // Appends the lines of a hire quotation (by QuotationID) or of a work order (by WONumber).
    void GetQuotationLines(std::int32_t plngWONumber, bool pboolHireQuotation);
    std::int16_t Count() const { return static_cast<std::int16_t>(m_lines.size()); }
    // From 1.
    clsQuotationLines& Item(int position) { return *m_lines.at(static_cast<std::size_t>(position - 1)); }
    // Inserts that line; the collection's own lines are not touched.
    void Save(const clsQuotationLines& pobjQuotationLines) const { pobjQuotationLines.Save(); }

    auto begin() const { return m_lines.begin(); }
    auto end() const { return m_lines.end(); }

private:
    std::vector<std::unique_ptr<clsQuotationLines>> m_lines;
};

} // namespace qb

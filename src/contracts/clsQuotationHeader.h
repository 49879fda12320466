#pragma once
// The head of a quotation: one row of QuotationHeader. A hire quotation has WONumber 0 and its
// kind in HireQuotationUnit (0 daily, 1 weekly, 2 monthly); a work order's quotation carries the
// work order's number. Its lines are QuotationLines rows with the header's ID in QuotationID.

#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>

namespace qb {

class clsQuotationHeader {
public:
    clsQuotationHeader();

    // The row with that ID; with no row the object keeps what it holds.
    void LoadFromId(std::int32_t plngID);
    // The first row of that work order; with none the object keeps what it holds.
    void LoadFromWONumber(std::int32_t plngWONumber);
    // The current row of an open recordset; at its end nothing changes. The set is not moved.
    void LoadFromRS(db::Recordset& rs);
    // Updates the row of Id, or adds a row and takes its ID. A row of Id that is gone raises the
    // optimistic-update error, so that no lines are written under a missing quotation.
    void Save();

#define QB_QUOTE_PROP(type, name, member)                                                                        \
    const type& name() const { return member; }                                                                 \
    void set##name(const type& value) { member = value; }
    QB_QUOTE_PROP(std::int32_t, Id, m_id)
    QB_QUOTE_PROP(std::int32_t, WONumber, m_woNumber)
    QB_QUOTE_PROP(QString, CustCode, m_custCode)
    QB_QUOTE_PROP(QString, CustDescription, m_custDescription)
    QB_QUOTE_PROP(DateTime, QuotationDate, m_quotationDate)
    QB_QUOTE_PROP(std::int32_t, UserId, m_userId)
    QB_QUOTE_PROP(QString, AgentCode, m_agentCode)
    QB_QUOTE_PROP(QString, HeaderCostCode, m_headerCostCode)
    QB_QUOTE_PROP(Currency, TotalAmount, m_totalAmount)
    QB_QUOTE_PROP(Currency, TaxAmount, m_taxAmount)
    QB_QUOTE_PROP(Currency, DiscountAmount, m_discountAmount)
    QB_QUOTE_PROP(Currency, DiscountPerc, m_discountPerc)
    QB_QUOTE_PROP(Currency, ServiceChargeAmount, m_serviceChargeAmount)
    QB_QUOTE_PROP(bool, ApplyServiceCharge, m_applyServiceCharge)
    QB_QUOTE_PROP(bool, QuotationAccepted, m_quotationAccepted)
    QB_QUOTE_PROP(QString, Telephone, m_telephone)
    QB_QUOTE_PROP(std::int32_t, BranchID, m_branchId)
    QB_QUOTE_PROP(DateTime, ContractStart, m_contractStart)
    QB_QUOTE_PROP(DateTime, ContractEnd, m_contractEnd)
    QB_QUOTE_PROP(QString, Remarks, m_remarks)
    QB_QUOTE_PROP(std::int16_t, HireQuotationUnit, m_hireQuotationUnit)
    QB_QUOTE_PROP(QString, OrderNum, m_orderNum)
    QB_QUOTE_PROP(bool, IsCustomDuration, m_isCustomDuration)
    QB_QUOTE_PROP(Currency, Duration, m_duration)
#undef QB_QUOTE_PROP

private:
    void loadWhere(const QString& condition);
    void assignColumns(db::Recordset& rs) const;

    std::int32_t m_id = 0;
    std::int32_t m_woNumber = 0;
    QString m_custCode;
    QString m_custDescription;
    DateTime m_quotationDate;
    std::int32_t m_userId = 0;
    QString m_agentCode;
    QString m_headerCostCode;
    Currency m_totalAmount;
    Currency m_taxAmount;
    Currency m_discountAmount;
    Currency m_discountPerc;
    Currency m_serviceChargeAmount;
    bool m_applyServiceCharge = false;
    bool m_quotationAccepted = false;
    QString m_telephone;
    std::int32_t m_branchId = 0;
    DateTime m_contractStart;
    DateTime m_contractEnd;
    QString m_remarks;
    std::int16_t m_hireQuotationUnit = 0;
    QString m_orderNum;
    bool m_isCustomDuration = false;
    Currency m_duration;
};

} // namespace qb

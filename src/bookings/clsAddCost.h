#pragma once
// One additional cost: a charge with a quantity and amounts, or a remark line. The line knows
// nothing of its owner; the cost collections load, save and total it.

#include "core/KesResInterfaces.h"
#include "core/clsRate.h"
#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

// The kinds of line (AddCostType).
enum AddCostKind : std::int32_t {
    ChargeLine = 0,
    RemarkLine = 1,
    // Posted by the restaurant: quantity and amounts are set by the caller and stay as set.
    InHouseChargeLine = 2,
    // Late-return, replacement and repair charges of a contract's bulk items, set like type 2.
    BulkItemChargeLine = 3,
};

class clsAddCost : public IAddCost {
public:
    clsAddCost();

    // The row id in the owner's table; 0 while the line has not been read from one.
    std::int32_t Id() const { return m_id; }
    void setId(std::int32_t value) { m_id = value; }
    std::int32_t AddCostType() const { return m_type; }
    void setAddCostType(std::int32_t value) { m_type = value; }

    // The charge, held by reference: lines given the same object share it.
    clsRate* Rate() const override { return m_rate.get(); }
    const std::shared_ptr<clsRate>& RateObject() const { return m_rate; }
    // Holds the charge, then prices the line from it (every type).
    void setRate(std::shared_ptr<clsRate> rate);

    // A remark line's remarks, the charge's description for types 0, 2 and 3, else empty.
    QString Description() const;
    Currency Qty() const override { return m_qty; }
    // Except on types 2 and 3, the amount follows the new quantity.
    void setQty(Currency value);
    Currency Amount() const { return m_amount; }
    void setAmount(Currency value) { m_amount = value; }
    // The amount without tax; on types 2 and 3 the exclusive amount set by the caller.
    Currency Excl() const;
    void setExcl(Currency value);
    Currency Tax() const override { return m_amount - Excl(); }
    const QString& Remarks() const { return m_remarks; }
    void setRemarks(const QString& value) { m_remarks = value; }
    const QString& MultiStore() const { return m_multiStore; }
    void setMultiStore(const QString& value) { m_multiStore = value; }
    bool IsRemarkLine() const { return m_isRemarkLine; }
    void setIsRemarkLine(bool value) { m_isRemarkLine = value; }

    QString RateCode() const;
    // Loads the charge of that code into the held charge object, then prices the line from it.
    void setRateCode(const QString& code);
    // A saved line keeps the tax it was saved with; a new one follows its charge.
    Currency TaxPerc() const;
    void setTaxPerc(Currency value) { m_taxPerc = value; }
    std::int16_t TaxCode() const;
    void setTaxCode(std::int16_t value) { m_taxCode = value; }
    Currency TaxAmount();
    void setTaxAmount(Currency value) { m_taxAmount = value; }
    // The service charge on the line, grossed up by the tax of the service-charge charge; kept.
    Currency ServiceChargeIncl();
    void setServiceChargeIncl(Currency value) { m_serviceChargeIncl = value; }

    // Running totals of the hygiene service capture: read and written as they stand.
    Currency QtyHGFee() const { return m_qty; }
    void setQtyHGFee(Currency value) { m_qty = value; }
    Currency ExclHGFee() const { return m_storedExcl; }
    void setExclHGFee(Currency value) { m_storedExcl = value; }
    Currency TaxAmountHGFee() const { return m_taxAmount; }
    void setTaxAmountHGFee(Currency value) { m_taxAmount = value; }

    Currency ExclAmount() const override { return Excl(); }
    Currency InclAmount() const override { return m_amount; }

private:
    bool amountsSetByCaller() const { return m_type == InHouseChargeLine || m_type == BulkItemChargeLine; }
    void priceFromCharge();
    const clsRate& charge() const;

    std::int32_t m_id = 0;
    std::int32_t m_type = ChargeLine;
    std::shared_ptr<clsRate> m_rate;
    Currency m_qty;
    Currency m_amount;
    Currency m_taxAmount;
    Currency m_taxPerc;
    Currency m_storedExcl;
    Currency m_serviceChargeIncl;
    QString m_remarks;
    bool m_isRemarkLine = false;
    QString m_multiStore;
    std::int16_t m_taxCode = 0;
};

using AddCostPtr = std::shared_ptr<clsAddCost>;

} // namespace qb

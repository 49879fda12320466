/*
 * Prices one cost line from a charge object that may be shared, or keeps amounts given by the
 * caller. The amount is held including tax, and the exclusive price and the tax are worked out
 * from it, except on types 2 and 3, whose exclusive amount is stored as well. Since setRate and
 * setRateCode reprice every type, those two need their own amounts set afterwards.
 */
#include "bookings/clsAddCost.h"

#include "core/clsParameters.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modStartUp.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

Currency percentage(std::int16_t taxCode) { return Currency::fromDouble(TaxRate(taxCode)); }

} // namespace

clsAddCost::clsAddCost() : m_rate(std::make_shared<clsRate>()) {}

const clsRate& clsAddCost::charge() const
{
    if (!m_rate)
        throw Error(err::ObjectRequired, u"Object required"_s);
    return *m_rate;
}

void clsAddCost::priceFromCharge() { m_amount = m_qty * charge().RateIncl(); }

void clsAddCost::setRate(std::shared_ptr<clsRate> rate)
{
    m_rate = std::move(rate);
    priceFromCharge();
}

QString clsAddCost::Description() const
{
    switch (m_type) {
    case RemarkLine:
        return m_remarks;
    case ChargeLine:
    case InHouseChargeLine:
    case BulkItemChargeLine:
        return charge().Description();
    default:
        return {};
    }
}

void clsAddCost::setQty(Currency value)
{
    m_qty = value;
    if (!amountsSetByCaller())
        priceFromCharge();
}

Currency clsAddCost::Excl() const
{
    if (amountsSetByCaller())
        return m_storedExcl;
    const double p = TaxRate(TaxCode());
    // Takes the tax out of the inclusive amount: 115.00 at 15% gives 115 × 100 / 115 = 100.00.
    return Currency::fromDouble(m_amount.toDouble() * (100.0 / (100.0 + p)));
}

void clsAddCost::setExcl(Currency value)
{
    if (amountsSetByCaller()) {
        m_storedExcl = value;
        return;
    }
    if (!charge().AllowTax()) {
        m_amount = value;
        return;
    }
    const double p = TaxPerc().toDouble();
    m_amount = Currency::fromDouble(value.toDouble() * ((100.0 + p) / 100.0));
}

QString clsAddCost::RateCode() const { return charge().Code(); }

void clsAddCost::setRateCode(const QString& code)
{
    // Called only for its check: it throws when no charge is held, before m_rate is dereferenced.
    charge();
    m_rate->setCode(code);
    priceFromCharge();
}

// The id picks the source, so a percentage given to setTaxPerc doesn't show here while the id is
// 0.
Currency clsAddCost::TaxPerc() const { return m_id != 0 ? m_taxPerc : percentage(charge().TaxCode()); }

std::int16_t clsAddCost::TaxCode() const { return m_id != 0 ? m_taxCode : charge().TaxCode(); }

Currency clsAddCost::TaxAmount()
{
    m_taxAmount = m_amount - Excl();
    return m_taxAmount;
}

Currency clsAddCost::ServiceChargeIncl()
{
    if (m_type == InHouseChargeLine || ServiceCharge() <= Currency() || !charge().ServiceChargeItem()) {
        m_serviceChargeIncl = Currency();
        return m_serviceChargeIncl;
    }
    const double s = Excl().toDouble() * ServiceCharge().toDouble() / 100.0;
    const std::shared_ptr<clsRate> serviceCharge = Parameters() ? Parameters()->ServiceCharge() : nullptr;
    if (!serviceCharge)
        throw Error(err::ObjectRequired, u"Object required"_s);
    const double t = TaxRate(serviceCharge->TaxCode());
    // With 100.00 exclusive, a 10% service charge and 15% tax on it, s is 10.00 and the result
    // 11.50.
    m_serviceChargeIncl = Currency::fromDouble(s * (1.0 + t / 100.0)).roundedAwayFromZero(2);
    return m_serviceChargeIncl;
}

} // namespace qb

#include "restaurant/OrderLinePricing.h"

#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modStartUp.h"
#include "customers/clsCustomer.h"
#include "items/clsPriceMatricesMaster.h"
#include "items/collRates.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "transactions/clsTransaction.h"
#include "transactions/clsTransactionLine.h"
#include "transactions/modPOS.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

Currency textAmount(const QString& text) { return Variant(text).toCurrency(); }

Currency taxPercentage(std::int16_t taxCode) { return Currency::fromDouble(TaxRate(taxCode)); }

} // namespace

Currency GetMenuItemPrice(const clsRate& rate, const clsCustomer* customer)
{
    const Currency noPrice = Currency::fromInt(-1);
    Currency price = noPrice;
    if (const auto& matrices = PriceMatrices())
        price = matrices->GetBestPrice(rate.Code(), customer ? customer->Number() : QString(),
                                       customer ? customer->Category() : QString());
    return price == noPrice ? rate.RateIncl() : price;
}

std::shared_ptr<collRates> FindMenuItems(const QString& categoryCode)
{
    auto rates = std::make_shared<collRates>();
    rates->Find(u"POSCategory = "_s + SqlString(categoryCode) + u" AND Blocked = False"_s, u"Description"_s);
    return rates;
}

bool OrderLinePricing::IsFreeOfDiscount(const clsRate& rate) const
{
    const QString code = rate.Code();
    if (const auto& parameters = Parameters(); parameters && !parameters->ServiceChargeCode().isEmpty()
        && code.compare(parameters->ServiceChargeCode(), Qt::CaseInsensitive) == 0)
        return true;
    const auto& user = CurrentUser();
    return user && !user->GratuityRateCode().isEmpty()
           && code.compare(user->GratuityRateCode(), Qt::CaseInsensitive) == 0;
}

Currency OrderLinePricing::DiscountedIncl(clsTransactionLine& line, const clsRate& rate, Currency gross) const
{
    const Currency excl = Round(textAmount(RemoveTax(gross, rate.TaxCode())));
    const Currency discount = Round(excl * m_order.DiscountPerc() / Currency::fromInt(100));
    line.setDiscount(discount);
    return Round(textAmount(AddTax(excl - discount, rate.TaxCode())));
}

void OrderLinePricing::SetServiceCharge(clsTransactionLine& line, const clsRate& rate) const
{
    const Currency percentage = ServiceCharge();
    if (percentage <= Currency() || !rate.ServiceChargeItem() || m_order.ServiceChargeRemoved()) {
        line.setServiceChargeIncl(Currency());
        return;
    }
    auto serviceCharge = Parameters() ? Parameters()->ServiceCharge() : nullptr;
    if (!serviceCharge)
        throw Error(91, u"Object variable or With block variable not set"_s, u"OrderLinePricing"_s);
    const double amount = line.ExclAmount().toDouble() * percentage.toDouble() / 100.0
                          * (1.0 + TaxRate(serviceCharge->TaxCode()) / 100.0);
    line.setServiceChargeIncl(Round(Currency::fromDouble(amount)));
}

void OrderLinePricing::PriceLine(clsTransactionLine& line, const clsRate& rate, Currency unitPrice, Currency qty) const
{
    const Currency gross = unitPrice * qty;
    // The tax percentage first: a charge whose tax code has no rate is refused before any change.
    const Currency taxPerc = taxPercentage(rate.TaxCode());
    if (m_order.DiscountPerc() <= Currency() || IsFreeOfDiscount(rate)) {
        line.setDiscount(Currency());
        line.setInclAmount(Round(gross));
    } else {
        line.setInclAmount(DiscountedIncl(line, rate, gross));
    }
    line.setTaxCode(rate.TaxCode());
    line.setTaxPerc(taxPerc);
    SetServiceCharge(line, rate);
}

void OrderLinePricing::SetLineStore(clsTransactionLine& line, const clsRate& rate) const
{
    const auto& user = CurrentUser();
    if (!user)
        return;
    const QString first = user->MultiStoreCode();
    const QString second = user->MultiStoreCode2().isEmpty() ? first : user->MultiStoreCode2();
    const QString profile = user->Profile();
    QString store = first;
    if (profile == u"1"_s && !rate.MenuItem() && rate.BarItem())
        store = second;
    else if (profile == u"2"_s && !rate.BarItem() && rate.MenuItem())
        store = second;
    line.setMultiStoreCode(store);
}

void OrderLinePricing::RepriceLine(clsTransactionLine& line) const
{
    const auto& rate = line.Rate();
    if (!rate)
        throw Error(91, u"Object variable or With block variable not set"_s, u"OrderLinePricing"_s);
    const Currency price = MenuItemPrice(*rate);
    line.setInclAmount(DiscountedIncl(line, *rate, price * line.Qty()));
    SetServiceCharge(line, *rate);
    for (const auto& sub : line.Lines())
        RepriceLine(*sub);
}

} // namespace qb

#pragma once
// How a restaurant order prices its lines: the discount of the order, the tax of the charge, the
// service charge and the store the line is sold from. Every amount is rounded to cents, halves
// away from zero.

#include "platform/types/Currency.h"

#include <QString>

#include <memory>

namespace qb {

class clsCustomer;
class clsRate;
class clsTransaction;
class clsTransactionLine;
class collRates;

// The price of a charge for the order's customer: the best price-matrix price, or the charge's
// own inclusive price when no matrix price applies (-1). A matrix price of 0 is a price of 0.
Currency GetMenuItemPrice(const clsRate& rate, const clsCustomer* customer);
// The unblocked charges of a menu category, by description. The code is matched whole: a code
// holding "_" or "%" offers only its own charges.
std::shared_ptr<collRates> FindMenuItems(const QString& categoryCode);

class OrderLinePricing {
public:
    OrderLinePricing(const clsTransaction& order, const clsCustomer* customer) : m_order(order), m_customer(customer) {}

    static Currency Round(Currency amount) { return amount.roundedAwayFromZero(2); }

    // A new line, sub-line or changed sub-line: undiscounted at the rounded price when the order
    // has no discount or the charge is the service charge or the user's gratuity.
    void PriceLine(clsTransactionLine& line, const clsRate& rate, Currency unitPrice, Currency qty) const;
    // The line's store, from the signed-in user's two stores and the kind of charge.
    void SetLineStore(clsTransactionLine& line, const clsRate& rate) const;
    // Again from the charge's current price, always through the exclusive amount and with the
    // discount on every charge; TaxPerc stays; the sub-lines too.
    void RepriceLine(clsTransactionLine& line) const;

    Currency MenuItemPrice(const clsRate& rate) const { return GetMenuItemPrice(rate, m_customer); }

private:
    bool IsFreeOfDiscount(const clsRate& rate) const;
    Currency DiscountedIncl(clsTransactionLine& line, const clsRate& rate, Currency gross) const;
    void SetServiceCharge(clsTransactionLine& line, const clsRate& rate) const;

    const clsTransaction& m_order;
    const clsCustomer* m_customer;
};

} // namespace qb

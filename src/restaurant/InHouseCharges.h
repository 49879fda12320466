#pragma once
// Charging a settled restaurant order to the additional costs of a guest's room booking or of a
// hire contract: one line for the food and drink (the in-house charge) and one for the invoiced
// service charge, each found by its charge code, made when missing, and added to by every order
// (its quantity counts the orders). Each runs inside the settlement's write, so that the line is
// read and added to under the write lock.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

class clsRate;
class clsTransaction;

struct InHouseSettings {
    std::shared_ptr<clsRate> InHouseRate;
    QString SCInvoicedCode;
    std::shared_ptr<clsRate> SCInvoiced;
    std::int16_t ServiceChargeTaxCode = 0;
    Currency ServiceChargePercent;

    // From the point-of-sale options and the company parameters.
    static InHouseSettings Current();
};

namespace InHouseCharges {

// A missing charge, or a booking or contract that no longer exists, is an error naming it;
// nothing is written then.
void ChargeOrderToBooking(const clsTransaction& order, const InHouseSettings& settings);
void ChargeOrderToGroup(const clsTransaction& order, const InHouseSettings& settings);
void ChargeServiceChargeToBooking(const clsTransaction& order, const InHouseSettings& settings);
void ChargeServiceChargeToGroup(const clsTransaction& order, const InHouseSettings& settings);
// The order's charges by its payment type (2 a booking, 3 a contract), the service charge only
// when it is on the order.
void ChargeOrder(const clsTransaction& order, const InHouseSettings& settings);

} // namespace InHouseCharges

} // namespace qb

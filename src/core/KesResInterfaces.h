#pragma once
// The interfaces through which the accounting link and the cost lines hand records to each other
// without knowing their classes.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

// A charge, one row of Rates.
class IRate {
public:
    virtual ~IRate() = default;
    virtual QString Code() const = 0;
    virtual QString Description() const = 0;
    virtual bool AllowTax() const = 0;
};

// A customer as the customer list yields it, from the company's own table or an accounting package.
class ICustomer {
public:
    virtual ~ICustomer() = default;
    virtual QString Description() const = 0;
    // The customer category's number.
    virtual std::int16_t Category() const = 0;
};

// One additional cost: a charge with a quantity and amounts, or a remark line.
class IAddCost {
public:
    virtual ~IAddCost() = default;
    // The line's charge; null when it has none.
    virtual IRate* Rate() const = 0;
    virtual Currency Qty() const = 0;
    virtual Currency ExclAmount() const = 0;
    virtual Currency Tax() const = 0;
    virtual Currency InclAmount() const = 0;
};

// The additional costs of one owner (a booking, a contract group, a contract, a sub-hire, a
// refundable charge or a deposit forfeit). Positions count from 0.
class ICollAddCosts {
public:
    virtual ~ICollAddCosts() = default;
    // A charge line from the code, the quantity, the amount including tax and the remarks.
    virtual void Add(const QString& rateCode, Currency qty, Currency inclAmount, const QString& remarks) = 0;
    virtual void Clear() = 0;
    virtual void Remove(std::int16_t index) = 0;
    virtual std::int16_t Count() const = 0;
    virtual IAddCost& Item(std::int16_t index) = 0;
    virtual std::vector<std::shared_ptr<IAddCost>> NewEnum() const = 0;
    virtual Currency TotalExcl() const = 0;
    virtual Currency TotalTax() const = 0;
    virtual Currency TotalIncl() const = 0;
};

} // namespace qb

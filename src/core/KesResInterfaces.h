#pragma once
// The interfaces through which the accounting link and the cost lines hand records to each other
// without knowing their classes.

#include <QString>

namespace qb {

// A charge, one row of Rates.
class IRate {
public:
    virtual ~IRate() = default;
    virtual QString Code() const = 0;
    virtual QString Description() const = 0;
    virtual bool AllowTax() const = 0;
};

} // namespace qb

#pragma once
// The deposit of a hire contract: the Deposits row of its deposit container line, keyed by that
// line's booking number. It is kept and written exactly as a line's deposit.

#include "bookings/clsDeposits.h"

namespace qb {

class clsGroupDeposits : public clsDeposits {
public:
    using clsDeposits::clsDeposits;
};

} // namespace qb

#pragma once
// Every customer from the linked accounting package on a workstation linked to one, otherwise
// from the company's own CustomerMaster: the customer twin of the supplier collection. The
// source is chosen once, when the collection is made; the members are those of collCustomers,
// and what an index naming no customer gives is the source's.

#include "customers/collCustomers.h"

namespace qb {

class collCustomersPastel : public collCustomers {
public:
    // Creating the package's collection may fail with the component-missing error.
    collCustomersPastel();
};

} // namespace qb

#pragma once
// A member of the package's customer list that is the package's own customer, read with the
// list: its fields can be taken as they stand instead of reading the customer again by its code.
// A member of another list does not offer it.

namespace qb::ledgerlink {

class Customer;

class ListedCustomer {
public:
    virtual ~ListedCustomer() = default;
    virtual Customer& PackageCustomer() = 0;
};

} // namespace qb::ledgerlink

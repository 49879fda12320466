/*
 * Hands the base class the collection PackageCollection makes, or the company's own when that is
 * null, so inherited calls reach it.
 */
#include "customers/collCustomersPastel.h"

#include "core/PackageCollection.h"
#include "customers/OwnCustomers.h"

namespace qb {

namespace {

std::unique_ptr<ICollCustomers> chosenSource()
{
    if (auto link = PackageCollection(&ledgerlink::NewCustomers))
        return link;
    return std::make_unique<kessdk::Customers>();
}

} // namespace

collCustomersPastel::collCustomersPastel() : collCustomers(chosenSource()) {}

} // namespace qb

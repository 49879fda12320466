#pragma once
// The accounting link's customer or supplier collection (or a single package customer) on a
// workstation whose accounting interface kind is 1 (Pastel Partner, Evolution or Xero), pointed at
// the company folder and, for Xero, at the shared Xero context; none on any other workstation.

#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/modDatabase.h"

#include <memory>

namespace qb {

// make is the link's maker; its component-missing error reaches the caller.
template <class Collection>
std::unique_ptr<Collection> PackageCollection(std::unique_ptr<Collection> (*make)())
{
    if (TPInterfaceType() != 1)
        return nullptr;
    std::unique_ptr<Collection> link = make();
    link->SetDataPath(PastelPath());
    if (XeroInterface())
        link->SetXeroInfo(ActiveXeroInfo());
    return link;
}

} // namespace qb

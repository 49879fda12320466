/*
 * Hands the cash-up one object for its shift posting and one for its stock checks; the posting
 * object is given its posters here.
 */
#include "shifts/ShiftPackageInstall.h"

#include "shifts/CashUpPackage.h"
#include "shifts/CashUpPosting.h"
#include "shifts/PackageShiftPosters.h"
#include "shifts/PackageShiftPosting.h"
#include "shifts/PackageStockChecks.h"

namespace qb {

void InstallShiftPackagePosting()
{
    InstallShiftPosting(std::make_shared<PackageShiftPosting>(std::make_shared<PackageShiftPosters>()));
    InstallCashUpPackage(std::make_shared<PackageStockChecks>());
}

} // namespace qb

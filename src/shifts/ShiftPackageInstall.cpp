#include "shifts/ShiftPackageInstall.h"

#include "shifts/CashUpPackage.h"
#include "shifts/CashUpPosting.h"
#include "shifts/PackageShiftPosting.h"
#include "shifts/PackageStockChecks.h"
#include "shifts/ShiftPosters.h"

namespace qb {

void InstallShiftPackagePosting()
{
    InstallShiftPosting(std::make_shared<PackageShiftPosting>(std::make_shared<ShiftPosters>()));
    InstallCashUpPackage(std::make_shared<PackageStockChecks>());
}

} // namespace qb

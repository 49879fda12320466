#pragma once
// A supplier-side hour reading: the hours a sub-hired plant item's supplier charges by the hour.

#include "contracts/clsPlantHourReading.h"

namespace qb {

class clsSupplierHourReading : public clsHourReading {
public:
    clsSupplierHourReading() : clsHourReading(QStringLiteral("SupplierHourReadings"), false) {}
};

} // namespace qb

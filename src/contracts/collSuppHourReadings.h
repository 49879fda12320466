#pragma once
// The supplier-side hour readings of one customer code.

#include "contracts/clsSupplierHourReading.h"
#include "contracts/collPlantHourReading.h"

namespace qb {

class collSuppHourReadings : public HourReadingList<clsSupplierHourReading> {
public:
    collSuppHourReadings() : HourReadingList(QStringLiteral("SupplierHourReadings")) {}
};

} // namespace qb

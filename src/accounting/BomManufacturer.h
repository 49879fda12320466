#pragma once
// The manufacturing component of the accounting package: builds bill-of-materials items in a
// Pastel Partner company. It is no part of this system; the built-in maker answers that it is not
// installed (error 429), so each manufacture is reported and logged, unless a component of our
// own is installed behind this seam.

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace qb {

class BomManufacturer {
public:
    virtual ~BomManufacturer() = default;
    // The Pastel Partner company folder in which later calls manufacture.
    virtual void CompanyPath(const QString& folder) = 0;
    // Builds the quantity of the item in the store; raises an Error on failure, with
    // BomCodeMissing for a bill-of-materials code the package does not hold.
    virtual void Manufacture(const QString& bomCode, const QString& storeCode, double quantity) = 0;
};

constexpr std::int32_t BomCodeMissing = static_cast<std::int32_t>(0x80131600u);

// An empty maker restores the built-in one.
void setBomManufacturerMaker(std::function<std::unique_ptr<BomManufacturer>()> maker);
// Raises the component-missing error when no component is installed.
std::unique_ptr<BomManufacturer> NewBomManufacturer();

} // namespace qb

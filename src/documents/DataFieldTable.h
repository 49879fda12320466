#pragma once
// The 162 data fields a custom layout element can be bound to: where each value comes from and,
// for a value read from a row, the row's column.

#include <QString>

#include <array>
#include <cstdint>

namespace qb {

// The rows a field is read from.
enum class FieldSource : std::int32_t {
    Branch = 0,           // branch of the booked item
    Category = 1,         // rate category of the booking
    Company = 2,          // company parameters
    Customer = 3,         // through the package reader
    DeliveryAddress = 4,  // through the package reader
    Item = 5,
    Computed = 6,
    Booking = 7,
    Replacement = 8,      // the booking named in ReplacedBy, with its item
    CostLineRate = 9,     // band only
    Subhire = 10,
    InsuranceRate = 11,
    ContractRate = 12,
    KmRate = 13,
    Supplier = 14,        // through the package reader
    Unused = 15,
    Creator = 16,         // user who created the booking
    TaxReference = 17,
    Count = 18,
};

struct DataField {
    FieldSource source = FieldSource::Computed;
    QString column;   // empty for a computed field
};

constexpr std::int16_t DataFieldCount = 162;
using DataFieldTable = std::array<DataField, DataFieldCount>;

class clsPastelFields;

// The package columns are the names of the package fields at this moment.
DataFieldTable BuildFieldTable();

// The package's names of the workstation, or the company database's own before the accounting
// objects are made.
const clsPastelFields& PackageFieldNames();

} // namespace qb

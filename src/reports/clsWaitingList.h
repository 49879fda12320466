#pragma once
// One waiting-list entry: a prospective tenant's wishes (area, unit type, rooms, features and the
// range of rental). Setting Id loads the row; Save inserts a new entry or updates a loaded one.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>

namespace qb {

class clsWaitingList {
public:
    clsWaitingList() { ClearEntry(); }

    // Inserts when Id is 0 and then holds the new row's Id, so a second save updates that row.
    // An update leaves the customer and the date added as they are in the table.
    void Save();

    std::int32_t Id() const { return m_id; }
    // Loads the row; an Id without a row clears every field, Id included.
    void setId(std::int32_t id);

    QString CustCode;
    DateTime CreationTimeStamp;
    QString AreaCode;
    std::int16_t Bedrooms = 0;
    std::int16_t Bathrooms = 0;
    std::int16_t Kitchens = 0;
    std::int16_t Livingrooms = 0;
    std::int16_t Garages = 0;
    std::int16_t Bars = 0;
    std::int16_t Studies = 0;
    bool Garden = false;
    bool Grannyflat = false;
    bool SwimmingPool = false;
    Currency RentalRangeMin;
    Currency RentalRangeMax;
    QString ItemType;
    bool Loft = false;

private:
    void ClearEntry();
    void LoadEntry();

    std::int32_t m_id = 0;
};

} // namespace qb

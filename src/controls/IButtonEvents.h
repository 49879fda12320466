#pragma once
// How an item of the touch button grid tells its grid that it has changed.

#include <cstdint>

namespace qb {

class IButtonEvents {
public:
    virtual ~IButtonEvents() = default;
    // The item at that position of the grid's list has changed.
    virtual void ItemChanged(std::int16_t pintIndex) = 0;
};

} // namespace qb

#pragma once
// What the parts of the shift window share: the grids' alignments and colours, twips, and the
// signed-in supervisor's id.

#include "core/clsUser.h"

#include <cstdint>

namespace qb::shiftreceipt {

constexpr std::int16_t AlignLeft = 1;
constexpr std::int16_t AlignCentre = 4;
constexpr std::int16_t AlignRight = 7;
constexpr std::int32_t LightRed = 0xC0C0FF;   // an open shift
constexpr std::int32_t DarkBlue = 0x800000;   // a location heading
constexpr std::int32_t Green = 65280;         // a document the supervisor's cash-up took
constexpr std::int32_t Red = 255;             // the supervisor listed for credit notes
constexpr int TwipsPerPixel = 15;
constexpr int ScrollBarRoom = 24;   // pixels beside a grid's columns

inline std::int16_t supervisorId()
{
    const std::shared_ptr<clsUser>& user = CurrentUser();
    return user ? user->Id() : std::int16_t{0};
}

} // namespace qb::shiftreceipt

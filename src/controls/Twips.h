#pragma once
// The windows' layouts are measured in twips, 15 to the pixel at 96 dots an inch.

namespace qb {

inline constexpr int TwipsPerPixel = 15;

// Whole pixels of a twips measure, rounded down as the layouts were drawn.
constexpr int px(int twips) { return twips / TwipsPerPixel; }

} // namespace qb

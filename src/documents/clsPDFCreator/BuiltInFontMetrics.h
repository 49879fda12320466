#pragma once
// The four TrueType families the PDF creator names without embedding them: for a style (0 regular,
// 1 bold, 2 italic, 3 bold italic) the font's PDF name, its code range, one width per code and
// its font descriptor's entries. Any other style fails with error 9; no record is made.

#include <QString>

#include <array>
#include <cstdint>

namespace qb {

struct FontMetricRecord {
    QString BaseFont;
    std::uint8_t FirstChar = 0;
    std::uint8_t LastChar = 0;
    QString DescriptorText;
    // Indexed by code; entry 0 is never used (no code 0 has a width).
    std::array<std::int32_t, 256> Widths{};
    std::int32_t MissingWidth = 0;
};

FontMetricRecord CourierNewMetrics(std::int32_t style);
FontMetricRecord TimesNewRomanMetrics(std::int32_t style);
FontMetricRecord SymbolMetrics(std::int32_t style);
FontMetricRecord ArialMetrics(std::int32_t style);

} // namespace qb

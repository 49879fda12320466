#pragma once
// The colours of the restaurant's touch windows, as VB colour numbers (blue in the high byte).

#include <QString>
#include <cstdint>

namespace qb::touch {

constexpr std::int32_t rgb(int r, int g, int b) { return r + g * 0x100 + b * 0x10000; }

constexpr std::int32_t BandBlue = rgb(0, 78, 152);
constexpr std::int32_t Grey = rgb(160, 160, 164);
constexpr std::int32_t LightGreen = rgb(142, 219, 142);
constexpr std::int32_t PaleGrey = rgb(194, 194, 197);
constexpr std::int32_t Green = rgb(49, 156, 50);
constexpr std::int32_t Red = rgb(219, 1, 0);
constexpr std::int32_t BrightRed = rgb(255, 0, 0);
constexpr std::int32_t Navy = rgb(0, 0, 128);
constexpr std::int32_t White = rgb(255, 255, 255);
constexpr std::int32_t Black = 0;

// The look of one touch button of a grid.
struct ButtonLook {
    QString caption;
    bool bold = false;
    std::int32_t backColor = Grey;
    std::int32_t foreColor = Black;
    bool enabled = true;
    QString fontName = QStringLiteral("Arial");
    std::int16_t fontSize = 8;
};

} // namespace qb::touch

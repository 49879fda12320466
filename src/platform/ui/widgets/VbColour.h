#pragma once
// VB colour numbers as the controls take them: BGR with red in the low byte, or a system colour
// &H800000nn that follows the desktop's palette.

#include <QColor>
#include <cstdint>

namespace qb {

namespace vbcolour {
constexpr std::int32_t ScrollBars = static_cast<std::int32_t>(0x80000000u);
constexpr std::int32_t ButtonFace = static_cast<std::int32_t>(0x8000000Fu);
constexpr std::int32_t Window = static_cast<std::int32_t>(0x80000005u);
constexpr std::int32_t WindowText = static_cast<std::int32_t>(0x80000008u);
constexpr std::int32_t InactiveBorder = static_cast<std::int32_t>(0x8000000Bu);
constexpr std::int32_t Highlight = static_cast<std::int32_t>(0x8000000Du);
constexpr std::int32_t HighlightText = static_cast<std::int32_t>(0x8000000Eu);
constexpr std::int32_t GrayText = static_cast<std::int32_t>(0x80000011u);
constexpr std::int32_t White = 0xFFFFFF;
} // namespace vbcolour

// The colour to paint for a VB colour number; an unknown system colour gives the window colour.
QColor vbColourToQColor(std::int32_t colour);

} // namespace qb

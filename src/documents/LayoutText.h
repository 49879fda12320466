#pragma once
// One text of a custom layout drawn into its element's rectangle: broken into lines at "|", at
// CR LF and at the element's width, cut at the limits, aligned left or right, in black.

#include "documents/LayoutDocument.h"
#include "documents/LayoutTarget.h"

#include <QString>

#include <cstdint>

namespace qb {

// The text without its last character when it ends in exactly one space.
QString TrimSingleTrailingSpace(const QString& text);

// target is devices.printer or devices.surface; both measure. A line is printed while its upper
// half fits the element and it stays inside the bottom limit and the printable height; no
// character passes the right limit.
void DrawTextElement(const QString& text, const LayoutElement& element, LayoutDevices devices, LayoutTarget& target,
                     std::int16_t rightLimit, std::int16_t bottomLimit, std::int32_t alignment);

// A measure held as a 16-bit integer: rounded half to even, past the range the overflow error.
std::int16_t ToInt16(double value);

} // namespace qb

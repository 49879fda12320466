#pragma once
// One booking drawn on a custom layout: the booking's rows are read afresh, the cost lines shown
// on invoices go into the band one below the other, and every main element is drawn from the
// field table.

#include "documents/DataFieldTable.h"
#include "documents/LayoutDocument.h"
#include "documents/LayoutTarget.h"

#include <cstdint>

namespace qb {

// The screen's twips per pixel; a box ends one pixel inside its rectangle.
struct ScreenTwips {
    std::int16_t x = 15;
    std::int16_t y = 15;
};

// Draws onto devices.printer when print is set, else onto devices.surface. A booking that no
// row has draws nothing. Database failures reach the caller.
void DrawDocument(const LayoutDocument& layout, const DataFieldTable& fields, std::int32_t bookingNumber,
                  LayoutDevices devices, bool print, ScreenTwips screen);

} // namespace qb

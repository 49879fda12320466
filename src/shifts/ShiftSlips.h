#pragma once
// The shift window's slips of one document on the till receipt layout.

#include <cstdint>

namespace qb {

class ShiftSlips {
public:
    // A document that is not a sale shown on screen as a "RECEIPT" slip, with the signed-in
    // user as its printer; false for a sale, which is printed from its lines instead. A document
    // that no longer exists is told and gives true.
    static bool PrintPaymentReceiptSlip(std::int32_t documentId);
};

} // namespace qb

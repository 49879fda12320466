#pragma once
// The sub-hire of a hire line: what the line's sub-hire button asks of the sub-hire window, the
// supplier shown beside the sub-hire number, the removal of a sub-hire made for a booking that
// was never stored, and the non-serial sub-hire flag.

#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace qb {

// What the sub-hire window is opened with: an existing sub-hire by its number, or "New" for the
// line's customer, item and dates.
struct HireLineSubhireRequest {
    std::int32_t reservationNumber = -1;   // -1 for a booking not yet stored
    QString subhireNumber;                 // the number, or "New"
    QString customerCode;                  // the rest only for a new sub-hire
    QString itemCode;
    QString dateStart;                     // short date texts, the captions of lblDateStart and lblDateEnd
    QString dateEnd;
    bool isNew() const { return subhireNumber == QStringLiteral("New"); }
};

// A text that holds a whole number of 32 bits.
std::optional<std::int32_t> WholeNumberIn(const QString& text);

// The request of the sub-hire button from the window's boxes: txtBookingNumber, txtSubhireNum,
// txtCustCode, cboItems and the window's dateArrival and dateDeparture.
HireLineSubhireRequest SubhireRequestFor(const QString& bookingNumberText, const QString& subhireNumText,
                                         const QString& custCode, const QString& itemCode,
                                         const DateTime& dateArrival, const DateTime& dateDeparture);

// What txtSupplierDescription shows for the text of txtSubhireNum: empty when it holds no number,
// else the supplier of that sub-hire, or the supplier word and the window's not-found words (the
// room window writes them in lower case).
QString SubhireSupplierText(const QString& subhireNumText, const QString& notFound = QStringLiteral(" Not Found"));

// Closing a booking that was never stored (Cancel, or the title bar): its sub-hire, when the
// sub-hire frame shows one, is deleted with its cost lines. True when one was deleted.
bool DeleteUnsavedSubhire(const QString& bookingNumberText, const QString& subhireNumText, bool subhireFrameVisible);

// Whether the stored booking's item is a non-serial item hired in; false for a booking not stored.
bool HasNonSerialSubhire(const QString& bookingNumberText);

} // namespace qb

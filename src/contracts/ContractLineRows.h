#pragma once
// The row of the hire contract window's line list for one booking, the step that adds a booking
// to the contract with its row, and the header values of a new contract started from a booking
// that belongs to no contract. Nothing here writes the database.

#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace qb {

class clsGroupReservation;
class clsReservation;

// Columns 0 to 18 of the line list; "Supplier" and "Barcode" (19, 20) are filled elsewhere.
inline constexpr int LineRowWrittenColumns = 19;
inline constexpr int LineRowBarcodeColumn = 20;
QStringList LineListCaptions();

// The cells of the booking's row, from "Hire Num" (empty for a booking not saved yet) to "Hours".
// The booking's item is loaded on first use.
QStringList LineRowCells(clsReservation& booking);

// The booking's row, and the booking joins the contract's lines. A failure while the cells are
// made leaves the booking out of the contract. When LineServiceChargeDue, the caller recomputes
// the contract's service charge afterwards.
QStringList AddLineRow(clsGroupReservation& contract, const std::shared_ptr<clsReservation>& booking);
bool LineServiceChargeDue();

struct OpenedFromBooking {
    std::shared_ptr<clsReservation> Booking;   // number 0 when no booking has the number
    QStringList Cells;
    // The position of the branch list to select (the branch table without "All Branches"); -1 for
    // none.
    int BranchListIndex = -1;
    QString CustomerCode;
    QString CustomerDescription;   // "Details not found" for a missing customer
    DateTime StartDate;
    DateTime EndDate;
    QString StatusText;
};
// Starts the new contract's header and first line from the booking: the booking joins the contract
// as in AddLineRow, the branch and customer come from the caller's values.
OpenedFromBooking OpenFromBooking(clsGroupReservation& contract, std::int32_t bookingNumber, std::int32_t branchId,
                                  const QString& clientCode);

} // namespace qb

#pragma once
// The hire line window's Quick View statement: the line, its cost lines, the total due with its
// tax, the receipts and the deposit's story, as rows of seven cells built from what the window
// shows. Widget-free; the window copies its boxes in and paints the rows.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <array>
#include <vector>

namespace qb {

struct HireLineSummaryCost {
    bool remark = false;
    QString code;
    QString description;
    Currency qty;
    Currency tax;
    Currency excl;
    Currency amount;
};

struct HireLineSummaryReceipt {
    QString documentNumber;
    QString transaction;
    QString amount;   // as the receipt history shows it
};

struct HireLineSummaryInput {
    std::int32_t contractNumber = 0;
    QString itemDescription;
    QString qty;
    QString durationCharged;
    QString taxCaption;
    QString priceExcl;
    QString priceIncl;
    bool tariffToReservation = false;
    std::vector<HireLineSummaryCost> costs;
    Currency costsTax;
    QString invoiceTotal;
    QString currentDue;
    bool newBooking = false;
    std::vector<HireLineSummaryReceipt> receipts;
    bool depositRaised = false;
    bool depositApplied = false;
    bool depositRefunded = false;
    DateTime depositRaisedDate;
    DateTime depositCompletedDate;
    QString depositAmount;
    QString depositRefundAmount;
    QString depositForfeitAmount;
    Currency depositPaid;
    Currency refundTotal;
    Currency forfeitTotal;
};

struct HireLineSummaryRow {
    enum class Colour { Default, Blue, Red };
    std::array<QString, 7> cells;   // cell 0 is the marker
    Colour colour = Colour::Default;
    bool bold = false;         // every cell
    bool boldMarker = false;   // cell 0 alone
};

std::vector<HireLineSummaryRow> HireLineSummary(const HireLineSummaryInput& in);

} // namespace qb

#pragma once
// A change-over: a line of a contract replaced by free items of the same kind from a date. The
// items offered, the pricing of a replacement line by its kind and the hygiene service rows, and
// the save of a replacement line with its stock count, service schedule and change-over row in
// one transaction.

#include "contracts/HygieneServices.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

class clsGroupReservation;
class clsItem;
class clsReservation;

// The latest change-over date the dialog offers: the end date for a monthly or weekly or monthly
// fixed-term line, else the day after.
DateTime LatestChangeOverDate(const clsReservation& replaced, const DateTime& endDate);

// An item that may replace the line: free on the end date, of the contract's kind and branch.
struct ChangeOverCandidate {
    QString code;
    QString plantNumber;
    QString description;
    QString barcode;
};
std::vector<ChangeOverCandidate> AvailableChangeOverItems(const clsGroupReservation& contract,
                                                          const DateTime& endDate);

// How a replacement line is dated and priced.
enum class ChangeOverKind { Monthly, FixedTermByPeriod, FixedTermPerDay, Open };
ChangeOverKind ChangeOverLineKind(const clsReservation& replaced, const clsGroupReservation& contract);

// The refusal of an item before anything is built: empty when it may replace the line.
QString ChangeOverItemConflict(const clsReservation& replaced, const clsItem& newItem);

// An inclusive price less a percentage of its amount without tax, with the tax added again.
Currency DiscountedInclusivePrice(Currency inclusive, Currency percentage, std::int16_t taxCode);

// Pricing of a line from the item tariffs or the item.
QString GetTariffName(const clsItem& item, const clsReservation& line);
Currency GetTariffLinePrice(clsReservation& line);
Currency GetItemLinePrice(clsReservation& line);

// What the on-rent date dialog hands back for a replacement line.
struct ChangeOverChoices {
    bool chargeOnSunday = false;
    bool chargeOnSaturday = false;
    bool saturdayHalfDay = false;
    bool chargeOnHoliday = false;
    DateTime selectionDate;
    Currency pricePerService;
    bool chargeServiceFee = false;
    DateTime nextServiceDate;
    QString schedule;
    Currency itemRent;
    QString lateReturnRemark;
    Currency pricePerHour;
    Currency containerFirstFixed;
    Currency containerFixedRate;
};

// The service schedule of a hygiene replacement line and the cancellation of the replaced
// booking's pending services. Gives the hygiene rate code whose fee cost line the contract must
// take, or the empty text.
QString ScheduleHygieneServices(clsReservation& line, clsItem& item, const clsReservation& replaced,
                                const ChangeOverChoices& choices);

// Builds the replacement line of the item from a copy of the replaced line: dates by kind from
// the change-over date and time, the resets, and the proposed price. False, with the message to
// show, when the contract prices by item tariff and the item has none.
struct ReplacementProposal {
    std::shared_ptr<clsReservation> line;
    std::shared_ptr<clsItem> item;
    QString refusal;
};
ReplacementProposal ProposeReplacementLine(clsGroupReservation& contract, const clsReservation& replaced,
                                           const QString& itemCode, const DateTime& changeDate,
                                           const DateTime& changeTime);

// Saves the proposed line with the date dialog's choices as a new booking: its final price, the
// item's stock counts, the hygiene schedule, the change-over row, all in one transaction, after
// checking the line's period against the item's other bookings. Returns 0 once saved (the line
// then belongs to the contract), or the number of the colliding booking with nothing written.
std::int32_t SaveReplacementLine(clsGroupReservation& contract, const clsReservation& replaced,
                                 const ReplacementProposal& proposal, const DateTime& changeDate,
                                 const ChangeOverChoices& choices);

// A replacement chosen in the change-over dialog and not saved yet: a bulk return saves it in its
// own transaction, so that a return that fails leaves no replacement behind.
struct PendingReplacement {
    std::shared_ptr<clsReservation> replaced;
    ReplacementProposal proposal;
    DateTime changeDate;
    ChangeOverChoices choices;
};

} // namespace qb

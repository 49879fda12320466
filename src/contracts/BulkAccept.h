#pragma once
// The accept of the bulk issue and return window, written whole: the bulk row, the link item and
// the master's link code, the contract line, the stock counts, the movement, the item history and
// the audit rows go in one transaction. A failure rolls all of it back and puts the bulk row, the
// contract line and the contract's cost lines in memory back as they were, so that the accept can
// be run again.

#include "contracts/BulkSettlement.h"
#include "contracts/ChangeOver.h"

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

class clsGroupReservation;
class clsLCHV;

// The window's boxes as shown at accept time, and the return-date dialog's choices.
struct BulkAcceptEntry {
    QString itemCode;
    QString clientCode;
    std::int32_t groupNum = 0;
    std::int32_t contractId = 0;
    QString issuedText;
    QString returnedText;
    QString balanceText;
    QString inProcessText;
    QString returnText; // the returned quantity with the lost one
    DateTime transDate;
    DateTime transTime;
    bool returnEntered = false;
    bool subhireItem = false;
    // A return's only.
    BulkReturnChoices choices;
    Currency returnFixed;
    // The change-over's replacements, saved with the return.
    std::vector<PendingReplacement> replacements;
};

// A box's number; 0 for a text that is not one.
Currency BulkBoxAmount(const QString& text);

// Issues on a new row, returns on a stored one with its change-over's replacement lines. Errors
// reach the caller after the rollback; NoLinkItemCode when the master has no link item and none
// could be made; a replacement booked meanwhile is the booked error.
void AcceptBulkEntry(clsLCHV& row, clsGroupReservation& contract, const BulkAcceptEntry& entry);

// The earliest date a return may carry when it lies before the date the contract is billed to:
// with no back-dating allowed that date itself, else that many days before it but never before
// the contract's start. Nothing when the transaction date is allowed.
std::optional<DateTime> RefusedReturnDate(const DateTime& transDate, const DateTime& incrementDate,
                                          std::int16_t backDateReturn, const DateTime& contractStart);

} // namespace qb

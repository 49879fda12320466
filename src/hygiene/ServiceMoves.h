#pragma once
// Moving visits off their date or off the agents' work: re-dating and cancelling due visits and
// issued ones, each with a reason asked per row, and the audit row kept for every one moved.
//
// Every row is written in a guard of its own after its reason is given, never while a prompt is
// open, and only while the visit is still in the state the list showed: a visit issued, completed
// or cancelled meanwhile on another workstation is left alone and not logged.

#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qb {

// What a command reads of one checked list row.
struct ServiceMoveRow {
    QString ItemCode;
    std::int32_t ID = 0;  // the history row
    DateTime DueDate;
    std::int32_t Booking = 0;
    QString Site;    // as the audit row keeps it: the site number, or the site's name
    QString Driver;  // empty where the list shows no agent
    QString Description;  // the item's
};

// A date as a list shows it, read as that day; the empty text is the empty date.
DateTime ListedDay(const QString& text);

// The due list's item view, its texts by column position.
ServiceMoveRow DueServiceMoveRow(const QStringList& texts);
// The On Service list's item view: "Show Details", or "Show Consumables" when consumables is set.
// A cancel from "Show Details" logs the site's name, a re-schedule its number.
ServiceMoveRow OnServiceMoveRow(const QStringList& texts, bool consumables, bool cancel);

// The reason typed for a row; nullopt when the prompt was left with Cancel.
using ServiceReasonPrompt = std::function<std::optional<QString>(const ServiceMoveRow&)>;

// The width of HygieneReScheduleAuditLog.Reason; longer reasons are cut to it.
inline constexpr int ServiceReasonWidth = 255;

// Each returns the number of rows changed.
// Due visits: a cancelled prompt skips the row; the visit is closed with today as its service date.
int CancelDueServices(const std::vector<ServiceMoveRow>& rows, const ServiceReasonPrompt& askReason);
// Due visits of the row's item, booking and due date move to toDate; a cancelled prompt gives an
// empty reason and the row still moves.
int RescheduleDueServices(const std::vector<ServiceMoveRow>& rows, const DateTime& toDate,
                          const ServiceReasonPrompt& askReason);
// Issued visits become due again on toDate, keeping their agent, number and batch.
int RescheduleOnService(const std::vector<ServiceMoveRow>& rows, const DateTime& toDate,
                        const ServiceReasonPrompt& askReason);
// Issued visits are closed; a cancelled prompt skips the row.
int CancelOnService(const std::vector<ServiceMoveRow>& rows, const ServiceReasonPrompt& askReason);

} // namespace qb

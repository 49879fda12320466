#pragma once
// A hire contract's event or hygiene details: one row of SetupEvents, keyed by the hire contract
// number for an event and by the contract number for a hygiene contract, so the two are separate
// rows.

#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace qb {

enum class EventDetailsMode { Event, Hygiene };

struct EventDetails {
    QString CustCode;
    QString CustDesc;
    DateTime EventDate;          // hygiene: the expected contract end date
    DateTime EventTime;
    QString DeliveryAddress;     // hygiene: the remarks
    DateTime DeliveryTime;
    QString CollectionAddress;
    DateTime CollectionTime;
};

// The stored row of the key (hire contract number or contract number); none when missing.
std::optional<EventDetails> LoadEventDetails(EventDetailsMode mode, std::int32_t key);
// Inserts the row while it is still missing, else updates it, in one write transaction, so two
// workstations make one row. An inserted row's addresses are trimmed.
void SaveEventDetails(EventDetailsMode mode, std::int32_t key, const EventDetails& details);

} // namespace qb

#pragma once
// The list of arrivals or departures: the booking lines starting (or ending) within a range of
// days, one entry per line under day headings; a monthly-billed customer's consecutive bookings of
// a monthly-billed item are joined into one entry, so a long hire shows once.

#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

struct ArrivalEntry {
    QString Description;           // the customer on the booking
    QString CategoryDescription;   // the contract number, or empty
    std::int32_t BookingNumber = 0;
    DateTime ArrivalDate;
    DateTime DepartureDate;
    QString ItemCode;
    std::array<QString, 5> Address;
    QString Status;
    QString ItemUserDefined1;
};

class ArrivalsList {
public:
    bool Departures = false;
    DateTime Start;
    DateTime End;
    // "Selected " chosen, with the list's selected entries in list order.
    bool SelectedTariffs = false;
    QStringList SelectedEntries;
    QString SortText;

    // The tariff list's entries: the code padded to six, "  -  ", the description; in code order.
    static QStringList FillTariffList();
    // The sort choices before the other-date one is added.
    static QStringList BaseSortEntries();
    // The caption of the other-date column and its sort choice.
    QString OtherDateCaption() const;
    // The caption that puts the window in arrivals mode.
    static QString ArrivalsCaption();

    QString BuildTariffFilter() const;
    // The entries of the range after joining; the message of an empty case otherwise (shown by
    // the caller) with *entries left empty.
    std::vector<ArrivalEntry> BuildEntries(QString* emptyMessage) const;
    // The messages shown, then the page; nothing when there is nothing to list.
    std::optional<QStringList> BuildArrivalsList(const DateTime& printed) const;
    // Sorts the entries and writes the page; a sort text that matches no choice is told and the
    // page is sorted by the key date alone.
    QStringList WriteArrivalsPage(std::vector<ArrivalEntry> entries, const DateTime& printed) const;
};

} // namespace qb

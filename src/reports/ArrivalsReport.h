#pragma once
// The movement lists of the booking chart: arrivals and departures of short-term bookings and
// move-ins and move-outs of long-term contracts over a range of days, written as an HTML page.

#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace qb {

class ArrivalsReport {
public:
    enum Type : std::int32_t { Arrivals = 0, Departures = 1, MoveIn = 2, MoveOut = 3 };

    std::int32_t ReportType = Arrivals;
    DateTime Start;
    DateTime End;
    QString SortText;
    // "Selected " chosen: booking lines whose item is gone are left out.
    bool SelectedCategories = false;

    // The report type list's entries in type order.
    static QStringList ReportNames();
    // The type of an entry's text; -1 for none.
    static std::int32_t TypeOf(const QString& name);
    static QString Description(std::int32_t type);
    // The sort entries offered for a type; empty for the move lists.
    static QStringList SortEntries(std::int32_t type);
    bool StartFlag() const { return ReportType == Arrivals || ReportType == MoveIn; }

    // The page, or nothing after the message of an empty case has been shown.
    std::optional<QStringList> Build(const DateTime& printed) const;

private:
    std::optional<QStringList> BuildBookingList(const DateTime& printed) const;
    std::optional<QStringList> BuildContractList(const DateTime& printed) const;
};

} // namespace qb

#pragma once
// What the hour reading window lists: the hire lines of a contract that take readings on one
// side, the stored readings of a line, and the row an incremental search lands on.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

struct PlantItemLine {
    QString BookingNumber;
    QString ItemCode;
    QString Description;
    QString Status;       // its display text
    QString LastReading;  // the newest reading's date as text; empty when none
};

// The contract's lines on rent or returned and not invoiced, without kit masters; the customer
// side takes items that need hour readings, the supplier side lines sub-hired by the hour. Each
// with its newest reading under the customer code.
std::vector<PlantItemLine> LoadPlantItems(std::int32_t groupNumber, const QString& custCode, bool supplierSide);

struct StoredHourReading {
    DateTime ReadingDate;
    Currency BillablePlantHour;
    Currency PlantHour;
};

// The line's readings on the side, in the order the database gives them.
std::vector<StoredHourReading> ItemReadings(bool supplierSide, const QString& custCode, std::int32_t bookingNumber,
                                            std::int32_t groupNumber, const QString& itemCode);

struct LineSupplier {
    QString Number;
    QString Description;
};
// The supplier of the line's sub-hire, when it has one.
std::optional<LineSupplier> SupplierOfLine(std::int32_t bookingNumber);

// The reading's date as the lists show it.
QString ReadingDateText(const DateTime& date);

// The row (from 0) whose text agrees longest at its start with the search text, trimmed and
// compared in capitals; the first of equal rows, the first row when none agrees at all. -1 for
// an empty search text or no rows.
int IncrementalSearchRow(const QStringList& rowTexts, const QString& search);

} // namespace qb

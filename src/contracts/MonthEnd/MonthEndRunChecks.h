#pragma once
// What the daily-duration run checks before it asks for its options: the plant hour readings of
// the lines due today, and their hygiene services still open. Each builds its page (the head
// always, a row per finding) over the fixed-contract list as loaded.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace qb {

class MonthEndState;

struct RunCheckPage {
    QStringList lines;     // the whole page, head to end
    int findings = 0;      // rows written
};

// HourReadings.html: a due line whose item requires readings (and is no kit master) without a
// reading, or whose latest reading is not dated its billing day. An item without an Item row
// needs none.
RunCheckPage StaleHourReadingsPage(const MonthEndState& state, const QString& monthName);
// Hygiene.html: the first open service of each due line at the branch on the customer's sites.
RunCheckPage OpenHygieneServicesPage(const MonthEndState& state, const QString& monthName, std::int32_t branchId);

// Writes the page to the file of that name in the temporary folder, anew; its path.
QString WriteRunCheckPage(const QString& fileName, const QStringList& lines);

} // namespace qb

#pragma once
// What the list window hands its reports: the options a list reads, taken from its controls.

#include "platform/types/DateTime.h"
#include "reports/ListWindowLookups.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace qb {

struct ListReportOptions {
    std::int32_t listType = 0;
    DateTime start;                  // the date pickers, dates only
    DateTime end;
    std::int32_t branch = 0;         // Branch.Colour of the chosen branch
    bool allCategories = true;
    QStringList tickedCategories;    // category codes, in list order
    StatusTicks statuses = DefaultStatusTicks();
    QString code;                    // the item, customer or contract typed or picked
    QString sortText;
    DateTime printed;                // the workstation's date and time when the list runs
};

} // namespace qb

#pragma once
// The agent's route sheets of a run or re-print: the page of its sites in delivery order, and the
// page of a batch with each site's service rows. Both are written to the shared temporary report
// page and shown; a run that made no slip shows nothing.

#include "hygiene/ServiceInstructionRun.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

// The workbench's filter texts as they stand.
struct RouteSheetHeading {
    QString AreaText;
    QString BranchText;
    QString AgentText;
};

// By sequence, ascending; equal sequences keep the order their slips were made in.
void SortSitesBySequence(std::vector<PrintSiteRecord>& sites);

// Each returns the page's path, or empty text when there was nothing to write.
QString WriteServiceScheduleReport(std::vector<PrintSiteRecord>& sites, const RouteSheetHeading& heading);
QString WriteBatchServiceSchedule(std::int32_t batchNumber, std::vector<PrintSiteRecord>& sites,
                                  const RouteSheetHeading& heading);

} // namespace qb

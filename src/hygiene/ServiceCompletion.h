#pragma once
// The second half of a visit's life on the workbench: the agent's returned slip captured (its date,
// slip number and consumables), then the captured visit completed and charged to the hire
// contract (the service fee, the consumables used and a remark naming the slip).
//
// Completion takes one guard per visit: the visit is marked completed only while it is still
// captured and on service, and in the same transaction the contract takes its charges and the
// item loses its maintenance-due mark. A visit is therefore never charged without being
// completed, never charged twice, and one completed on another workstation meanwhile is skipped.

#include "hygiene/ServiceMoves.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qb {

class collGroupAddCosts;

// What the capture window gives back for one visit.
struct CapturedSlip {
    DateTime ServiceDate;
    QString SlipNumber;
};

// Shows the capture window for a visit; firstOfSite is set on the first visit of a site group
// (the only one whose slip number is asked). nullopt when the window was cancelled.
using SlipCapturePrompt = std::function<std::optional<CapturedSlip>(const ServiceMoveRow&, bool firstOfSite)>;

// The checked rows of the On Service item view, in turn. A group is a site and a due date in
// "Show Details", a site alone in "Show Consumables"; the slip number goes on the group's first
// visit only. Gives false when a window was cancelled: the visits before it stay captured.
bool CaptureServices(const std::vector<ServiceMoveRow>& rows, bool consumablesLayout, const SlipCapturePrompt& capture);

// What completion reads of one checked row of the Update Service item view.
struct CompletionRow {
    QString ItemCode;
    std::int32_t ID = 0;
    std::int32_t Booking = 0;
    DateTime ServiceDate;
    QString SlipNumber;
};
CompletionRow CompletionServiceRow(const QStringList& texts);

struct CompletionOutcome {
    int Completed = 0;
    QString Stop;  // the message that ended the run early; empty when every row was handled
};

// Completes the rows in turn. A row whose charges cannot be made (no service charge code for the
// item's sub-category, no contract, a charge code that names no charge) ends the run there, with
// nothing written for it; the rows before it stay completed.
CompletionOutcome CompleteServices(const std::vector<CompletionRow>& rows);

} // namespace qb

// The commands that move visits off their date or off the agents' work: cancelling and re-dating
// due visits, and re-dating and cancelling issued ones.

#include "hygiene/windows/frmHygieneMaintenance.h"

#include "controls/ListView.h"
#include "core/modGeneral/SqlText.h"
#include "hygiene/ServiceMoves.h"
#include "hygiene/windows/frmHygieneMaintenance/WorkbenchRows.h"
#include "platform/ui/Prompts.h"

#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The checked rows of a list, read as the command reads them; nullopt after the message that
// the list is empty or that nothing is checked.
template <typename Read>
std::optional<std::vector<ServiceMoveRow>> checkedRows(const ListView& list, Read read)
{
    // One snapshot is taken, so the empty check, the ticks and the texts all come from the same
    // state of the list.
    const std::vector<DueRowValues> shown = ShownWorkbenchRows(list);
    if (shown.empty()) {
        ui::prompts().msgBox(u"No Items were found."_s, ui::vbOKOnly | ui::vbInformation, u"Quellbay"_s);
        return std::nullopt;
    }
    std::vector<ServiceMoveRow> out;
    // Rows keep the order in which the list shows them; `read` turns the column texts of a ticked
    // row into the form the service commands take.
    for (const DueRowValues& r : shown)
        if (r.Checked)
            out.push_back(read(r.Texts));
    if (out.empty()) {
        ui::prompts().msgBox(u"No Items were selected."_s, ui::vbOKOnly | ui::vbInformation, u"Cancel service"_s);
        return std::nullopt;
    }
    return out;
}

// Any answer other than vbYes counts as no, and the caller then leaves before anything is changed.
bool confirmed(const QDate& date)
{
    return ui::prompts().msgBox(u"Are you sure you want to Re-Schedule Selected Items to Date: "_s +
                                    DateToText(DateTime::fromDate(date), false),
                                ui::vbYesNo | ui::vbQuestion, u"Quellbay"_s) == ui::vbYes;
}

// The prompt's optional is passed on as it comes, so the cancelling command can tell a missing
// answer from a typed one. The row is unused because the question is the same for each visit.
std::optional<QString> cancellationReason(const ServiceMoveRow&)
{
    return ui::prompts().inputBoxOrCancel(u"Enter Reason for Cancellation:"_s, u"Reason for cancellation"_s);
}

// Cancel gives an empty reason here: the row is re-dated all the same.
std::optional<QString> rescheduleReason(const ServiceMoveRow& row)
{
    return ui::prompts().inputBox(u"Reason for Re-scheduling Item: "_s + row.ItemCode);
}

} // namespace

// Call once per window: the lambdas are not unique connections, so a second call would run each
// command twice per click.
void frmHygieneMaintenance::ConnectServiceMoveHandlers()
{
    connect(btnRemoveService, &QPushButton::clicked, this, [this] { btnRemoveService_Click(); });
    connect(btnServiceDueDateChange, &QPushButton::clicked, this, [this] { btnServiceDueDateChange_Click(); });
    connect(btnChangeServiceDate, &QPushButton::clicked, this, [this] { btnChangeServiceDate_Click(); });
    connect(btnCancelOnService, &QPushButton::clicked, this, [this] { btnCancelOnService_Click(); });
}

void frmHygieneMaintenance::btnRemoveService_Click()
{
    const auto rows = checkedRows(*lvServiceDue, DueServiceMoveRow);
    if (!rows)
        return;
    // An exception ends the command but is reported inside RunReported, so the refill below still
    // runs and the list shows what is stored after a partial run too.
    RunReported([&] { CancelDueServices(*rows, cancellationReason); });
    CollectAndFillServiceDue();
}

void frmHygieneMaintenance::btnServiceDueDateChange_Click()
{
    const auto rows = checkedRows(*lvServiceDue, DueServiceMoveRow);
    // The date is confirmed only once there are ticked rows, since the test stops at the first
    // failing half.
    if (!rows || !confirmed(dtServiceDueDateChange->date()))
        return;
    RunReported([&] {
        RescheduleDueServices(*rows, DateTime::fromDate(dtServiceDueDateChange->date()), rescheduleReason);
    });
    CollectAndFillServiceDue();
}

void frmHygieneMaintenance::btnChangeServiceDate_Click()
{
    // Kept in a local because the same mode decides how the rows are read and, after the command,
    // whether the view is switched.
    const bool consumables = radOSConsumables->isChecked();
    const auto rows =
        checkedRows(*lvOnService, [consumables](const QStringList& t) { return OnServiceMoveRow(t, consumables, false); });
    if (!rows || !confirmed(dtChangeDate->date()))
        return;
    RunReported([&] { RescheduleOnService(*rows, DateTime::fromDate(dtChangeDate->date()), rescheduleReason); });
    // setChecked does not emit clicked, so the lists are refilled by the explicit calls below. The
    // switch comes before them so that they run with the details view already chosen.
    if (consumables)
        radOSDetails->setChecked(true);
    CollectAndFillServiceDue();
    OnServiceRefresh();
}

void frmHygieneMaintenance::btnCancelOnService_Click()
{
    const bool consumables = radOSConsumables->isChecked();
    // The last argument is true here, where re-dating passes false, so the row reader knows which
    // command the rows are for.
    const auto rows =
        checkedRows(*lvOnService, [consumables](const QStringList& t) { return OnServiceMoveRow(t, consumables, true); });
    if (!rows)
        return;
    // Unlike re-dating, cancelling leaves the consumables or details choice as it was; both lists
    // are then refilled, also after a reported error.
    RunReported([&] { CancelOnService(*rows, cancellationReason); });
    CollectAndFillServiceDue();
    OnServiceRefresh();
}

} // namespace qb

// The commands that work the visits themselves: instructions and site notes for due visits,
// capturing the agents' returned slips, and completing the captured visits.

#include "hygiene/windows/frmHygieneMaintenance.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "core/modGeneral/Lookups.h"
#include "hygiene/DueServiceNotes.h"
#include "hygiene/ServiceCompletion.h"
#include "hygiene/windows/frmHygieneInstructions.h"
#include "hygiene/windows/frmHygieneMaintenance/WorkbenchRows.h"
#include "hygiene/windows/frmHygieneTransactions.h"
#include "platform/ui/Prompts.h"

#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The element type follows from what `read` returns, so one helper serves note, move and
// completion rows. An empty result is valid here and gives no message; each caller decides what it
// means.
template <typename Read>
auto checkedRows(const std::vector<DueRowValues>& shown, Read read)
{
    std::vector<decltype(read(QStringList()))> out;
    for (const DueRowValues& r : shown)
        if (r.Checked)
            out.push_back(read(r.Texts));
    return out;
}

void cancelled() { ui::prompts().msgBox(u"Operation cancelled ."_s, ui::vbExclamation, u"Quellbay"_s); }

} // namespace

void frmHygieneMaintenance::ConnectServiceSlipHandlers()
{
    connect(btnServiceInstruction, &QPushButton::clicked, this, [this] { btnServiceInstruction_Click(); });
    connect(btnAddConsumables, &QPushButton::clicked, this, [this] { btnAddConsumables_Click(); });
    connect(btnCompleteService, &QPushButton::clicked, this, [this] { btnCompleteService_Click(); });
    // The button is the receiver, so its own show and hide are called directly. These follow user
    // clicks only, because setChecked in code does not emit clicked.
    connect(radUSItemSelect, &QRadioButton::clicked, btnCompleteService, &QWidget::show);
    connect(radUSSitesSelect, &QRadioButton::clicked, btnCompleteService, &QWidget::hide);
}

void frmHygieneMaintenance::btnServiceInstruction_Click()
{
    // The re-print search's rows are slips, not due visits.
    if (radReprint->isChecked())
        return;
    const bool bySite = radSitesSelect->isChecked();
    // Both readers must have the same signature for the conditional to compile, and must give the
    // DueNoteRow that `ask` takes.
    const auto rows = checkedRows(ShownWorkbenchRows(*lvServiceDue), bySite ? DueSiteNoteRow : DueItemNoteRow);
    const DueNotePrompt ask = [this](const DueNoteRow& row, std::int16_t position, std::int16_t total) {
        return frmHygieneInstructions::Ask(this, position, total, row.Line);
    };
    // Starts true so that an exception, which RunReported has already shown, is not followed by
    // the cancelled message as well. Only a false result from the run counts as a cancellation.
    bool done = true;
    RunReported([&] {
        // Without a branch, 0 is passed as the branch number.
        done = bySite ? AddTempSiteNotes(rows, m_branchId.value_or(0), ask)
                      : AddServiceInstructions(rows, m_branchId.value_or(0), ask);
    });
    if (!done)
        cancelled();
    // The site view shows no notes: it keeps its rows and ticks.
    if (!done || !bySite)
        CollectAndFillServiceDue();
}

void frmHygieneMaintenance::btnAddConsumables_Click()
{
    // An empty list ends the command silently, while a filled list with no ticks skips the capture
    // and is still refreshed at the end.
    const std::vector<DueRowValues> shown = ShownWorkbenchRows(*lvOnService);
    if (shown.empty())
        return;
    const bool consumables = radOSConsumables->isChecked();
    const auto rows = checkedRows(shown, [consumables](const QStringList& t) {
        return OnServiceMoveRow(t, consumables, false);
    });
    if (!rows.empty()) {
        // One window for the run, hidden between visits.
        frmHygieneTransactions window(this);
        // The callback holds the window by reference, so it may be used only while this block
        // runs.
        const SlipCapturePrompt capture = [&window](const ServiceMoveRow& row, bool firstOfSite)
            -> std::optional<CapturedSlip> {
            // The window is reused, so every input is set again before it is shown; a field left
            // out would keep the value of the previous visit.
            window.AddPerSite = false;
            window.ItemDescription = row.Description;
            window.SiteDescription = GetDeliveryAddressSite(row.Site);
            window.MainID = row.ID;
            window.siteNumber = row.Site;
            window.BookingNum = row.Booking;
            window.NextSite = firstOfSite;
            showModal(window);
            // CancelTrans is read after the modal call has returned; nullopt passes the
            // cancellation to CaptureServices, which reports it through `done`.
            if (window.CancelTrans)
                return std::nullopt;
            return CapturedSlip{window.ServiceDate, window.SlipNumber};
        };
        bool done = true;
        RunReported([&] { done = CaptureServices(rows, consumables, capture); });
        // A cancelled run returns before the refresh, so the list keeps its rows and ticks. After
        // an exception `done` is still true, and the list is refreshed.
        if (!done) {
            cancelled();
            return;
        }
    }
    OnServiceRefresh();
}

void frmHygieneMaintenance::btnCompleteService_Click()
{
    const std::vector<DueRowValues> shown = ShownWorkbenchRows(*lvUpdateService);
    if (shown.empty()) {
        ui::prompts().msgBox(u"No items found."_s, ui::vbOKOnly | ui::vbInformation);
        return;
    }
    // With nothing ticked, `rows` is empty and CompleteServices is still called; any message then
    // depends on its outcome.
    const auto rows = checkedRows(shown, CompletionServiceRow);
    RunReported([&] {
        // A run can end early in two ways: a Stop text in the outcome, shown here, or an
        // exception, shown by RunReported. The tab is refreshed after both.
        const CompletionOutcome outcome = CompleteServices(rows);
        if (!outcome.Stop.isEmpty())
            ui::prompts().msgBox(outcome.Stop, ui::vbOKOnly | ui::vbCritical, u"Quellbay"_s);
    });
    RefreshShownTab();
}

} // namespace qb

// The due tab's print area: the site sequence, issuing the due visits to an agent, and finding
// and printing again the instructions issued before.

#include "hygiene/windows/frmHygieneMaintenance.h"

#include "controls/ListView.h"
#include "core/clsParameters.h"
#include "hygiene/HistorySearch.h"
#include "hygiene/ServiceInstructionRun.h"
#include "hygiene/ServiceRouteSheets.h"
#include "hygiene/drServiceReport.h"
#include "hygiene/windows/frmHygieneAreaSequence.h"
#include "hygiene/windows/frmHygieneMaintenance/WorkbenchRows.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

void information(const QString& text) { ui::prompts().msgBox(text, ui::vbOKOnly | ui::vbInformation); }
// Only shows the message; callers that must not go on have to return themselves.
void stop(const QString& text) { ui::prompts().msgBox(text, ui::vbOKOnly | ui::vbCritical, u"Quellbay"_s); }

} // namespace

// The reverse of FillWorkbenchRows: it reads the list back into values, ticked or not, in the
// order shown. Unticked rows are included with their flag, so the receiver has to make the
// selection.
std::vector<DueRowValues> ShownWorkbenchRows(const ListView& list)
{
    std::vector<DueRowValues> out;
    for (int i = 1; i <= list.ListItemCount(); ++i) {
        const ListItem* item = list.ListItems(i);
        DueRowValues row{item->Checked(), {item->Text()}};
        // Column 0 is the item's own text, already placed in Texts, so the loop starts at 1. A
        // list of four columns gives four texts with the same positions as on screen.
        for (int k = 1; k < list.columnCount(); ++k)
            row.Texts << item->SubItems(k);
        out.push_back(std::move(row));
    }
    return out;
}

void frmHygieneMaintenance::ConnectServiceInstructionHandlers()
{
    connect(btnReorderSites, &QPushButton::clicked, this, [this] { btnReorderSites_Click(); });
    connect(btnPrintServiceInstruction, &QPushButton::clicked, this, [this] { btnPrintServiceInstruction_Click(); });
    connect(btnRePrintServiceInstruction, &QPushButton::clicked, this,
            [this] { btnRePrintServiceInstruction_Click(); });
    connect(btnSearchBatch, &QPushButton::clicked, this, [this] { btnSearchBatch_Click(); });
    connect(btnSearchSI, &QPushButton::clicked, this, [this] { btnSearchSI_Click(); });
    connect(btnSearchDate, &QPushButton::clicked, this, [this] { btnSearchDate_Click(); });
    for (QRadioButton* option : {radSearchBatch, radSearchNumber, radDate})
        connect(option, &QRadioButton::clicked, this, [this, option] { ChooseSearchOption(option); });
}

void frmHygieneMaintenance::btnReorderSites_Click()
{
    ShowHygieneAreaSequence(this);
    // The due list is read again so that its rows can follow the changed sequence.
    ReloadCurrentTab();
}

void frmHygieneMaintenance::btnPrintServiceInstruction_Click()
{
    // Without loaded parameters the run takes the second route, the same as when slip printing is
    // switched off.
    if (Parameters() && Parameters()->PrintHygieneSlips())
        PrintServiceInstructions();
    else
        IssueServiceInstructions();
}

namespace {

// Gathers everything the run needs from the controls. The fields are filled by position, so their
// order must match ServiceInstructionRequest. Re-print is tested first, then items, and sites are
// what remains.
ServiceInstructionRequest runRequest(const frmHygieneMaintenance& w, std::int32_t branchId)
{
    return {ShownWorkbenchRows(*w.lvServiceDue),
            w.radReprint->isChecked()     ? WorkbenchDueView::Reprint
            : w.radItemSelect->isChecked() ? WorkbenchDueView::ByItem
                                           : WorkbenchDueView::BySite,
            w.txtServiceAgent->text(), branchId, w.cboPrinter->currentText()};
}

RouteSheetHeading heading(const frmHygieneMaintenance& w)
{
    return {w.cboAreas->currentText(), w.cboBranches->currentText(), w.txtServiceAgent->text()};
}

// Tells what the run refused, where it stopped and what it left due; false when it was refused.
bool reported(const ServiceInstructionOutcome& out)
{
    // A refusal ends here: the callers return without a route sheet or reload, so the user's ticks
    // stay for another try.
    if (!out.Refusal.isEmpty()) {
        information(out.Refusal);
        return false;
    }
    // A failure partway does not return false. The caller still writes the sheet for the sites in
    // the outcome and reloads.
    if (!out.Failure.isEmpty())
        stop(out.Failure);
    if (!out.UnsitedItems.isEmpty())
        information(u"These items have no site on their contract and stay due: "_s + out.UnsitedItems.join(u", "_s));
    return true;
}

} // namespace

void frmHygieneMaintenance::PrintServiceInstructions()
{
    // The qb:: prefix is needed because the method has the same name as the free function and
    // would hide it. A branch that was not found is passed as 0.
    const ServiceInstructionOutcome out = qb::PrintServiceInstructions(runRequest(*this, m_branchId.value_or(0)),
                                                                       &PrintServiceSlip);
    if (!reported(out))
        return;
    std::vector<PrintSiteRecord> sites = out.PrintSites;
    WriteServiceScheduleReport(sites, heading(*this));
    ReloadCurrentTab();
}

// The route without slips: no slip printer is passed in, and the sheet carries the batch number of
// the run.
void frmHygieneMaintenance::IssueServiceInstructions()
{
    const ServiceInstructionOutcome out = qb::IssueServiceInstructions(runRequest(*this, m_branchId.value_or(0)));
    if (!reported(out))
        return;
    std::vector<PrintSiteRecord> sites = out.PrintSites;
    WriteBatchServiceSchedule(out.BatchNumber, sites, heading(*this));
    ReloadCurrentTab();
}

// Prints the history rows in the due list again, telling the run which search option is selected.
// A refusal returns before the reload, so the found rows and their ticks remain; otherwise the
// reload ends re-print mode.
void frmHygieneMaintenance::btnRePrintServiceInstruction_Click()
{
    const HistorySearchMode mode = radSearchNumber->isChecked() ? HistorySearchMode::ByNumber
                                   : radDate->isChecked()       ? HistorySearchMode::ByDueDate
                                   : radSearchBatch->isChecked() ? HistorySearchMode::ByBatch
                                                                 : HistorySearchMode::None;
    const ServiceReprintOutcome out = ServiceInstructionReprint(
        {ShownWorkbenchRows(*lvServiceDue), mode, m_branchId.value_or(0), cboPrinter->currentText()}, &PrintServiceSlip);
    if (!out.Refusal.isEmpty()) {
        information(out.Refusal);
        return;
    }
    if (!out.Failure.isEmpty())
        stop(out.Failure);
    // The outcome decides whether a route sheet belongs to this re-print; without the flag none is
    // written.
    if (out.RouteSheet) {
        std::vector<PrintSiteRecord> sites = out.PrintSites;
        WriteServiceScheduleReport(sites, heading(*this));
    }
    ReloadCurrentTab();
}

// Shows the label, box and button of one search option and hides the other two sets. The list is
// emptied so that rows from one kind of search can't be re-printed under another. Code that checks
// a radio button itself must call this as well.
void frmHygieneMaintenance::ChooseSearchOption(QRadioButton* option)
{
    lvServiceDue->ClearListItems();
    const auto show = [](std::initializer_list<QWidget*> widgets, bool shown) {
        for (QWidget* w : widgets)
            w->setVisible(shown);
    };
    show({lblBatchNumber, txtBatchNumber, btnSearchBatch}, option == radSearchBatch);
    show({lblSearchNumber, txtSINumber, btnSearchSI}, option == radSearchNumber);
    show({lblDateSearch, dpSearchDate, btnSearchDate}, option == radDate);
}

namespace {

// Fills the due list with history rows; a failing read is shown and leaves the list empty.
template <typename Fill>
void fillHistory(ListView& list, Fill fill)
{
    try {
        WorkbenchFacts facts;
        FillWorkbenchRows(list, HistoryColumns(), fill(facts), false);
    } catch (const Error& e) {
        // The rows are read before the list is touched, so after a failure it would still hold the
        // previous search. Clearing it keeps old rows from passing for the new result.
        list.ClearListItems();
        stop(e.description());
    }
}

void refocus(QLineEdit& box)
{
    box.setFocus();
    box.selectAll();
}

} // namespace

void frmHygieneMaintenance::btnSearchBatch_Click()
{
    QString message;
    // The parser returns no value for unusable input and puts the reason in message, which is then
    // shown.
    if (const auto batch = ParseBatchNumber(txtBatchNumber->text(), message)) {
        fillHistory(*lvServiceDue, [&](WorkbenchFacts& facts) { return FillHistoryByBatch(*batch, facts); });
        refocus(*txtBatchNumber);
        txtBatchNumber->setText(u"0"_s);
    } else {
        stop(message);
        if (!txtBatchNumber->text().isEmpty())
            refocus(*txtBatchNumber);
    }
    // This is reached after a rejected number too. Rows from an earlier search are still listed
    // then, so the message appears only when the list is empty.
    if (lvServiceDue->ListItemCount() == 0)
        stop(QString::fromLatin1(NoBatchFound));
}

// Works like the batch search, except that the box is left empty after a search instead of going
// back to 0.
void frmHygieneMaintenance::btnSearchSI_Click()
{
    QString message;
    if (const auto number = ParseSINumber(txtSINumber->text(), message)) {
        fillHistory(*lvServiceDue, [&](WorkbenchFacts& facts) { return FillHistoryBySINumber(*number, facts); });
        refocus(*txtSINumber);
        txtSINumber->clear();
    } else {
        stop(message);
        if (!txtSINumber->text().isEmpty())
            refocus(*txtSINumber);
    }
    if (lvServiceDue->ListItemCount() == 0)
        stop(QString::fromLatin1(NoNumberFound));
}

void frmHygieneMaintenance::btnSearchDate_Click()
{
    const QString refusal = DueDateSearchRefusal(cboAreas->currentText(), txtServiceAgent->text());
    // The refusal is recognised by its exact text, so this literal must change together with the
    // one in DueDateSearchRefusal. Otherwise a missing area would be treated as an agent problem
    // and focus would go to the wrong box.
    if (refusal == u"Please select area"_s) {
        stop(refusal);
        // Falls back to the batch search. Checking the button in code does not emit clicked, so
        // the option is applied by a direct call.
        radSearchBatch->setChecked(true);
        ChooseSearchOption(radSearchBatch);
        cboAreas->setFocus();
        return;
    }
    if (!refusal.isEmpty()) {
        stop(refusal);
        txtServiceAgent->setFocus();
        return;
    }
    // By now both the area and the agent have passed the check, and the search combines them with
    // the chosen day.
    fillHistory(*lvServiceDue, [&](WorkbenchFacts& facts) {
        return FillHistoryByDueDate(dpSearchDate->date(), txtServiceAgent->text(),
                                    AreaCodeOfEntry(cboAreas->currentText()), facts);
    });
    if (lvServiceDue->ListItemCount() == 0)
        stop(QString::fromLatin1(NoDueDateFound));
}

} // namespace qb

// The hire contract window's line buttons: the hire details of a returned line ("<HC>"), the
// booking window of the selected line ("Display <F1>"), the contract detail view, and the
// additional-cost editor's change.
#include "contracts/windows/frmGroups.h"

#include "bookings/AddCostEditing.h"
#include "bookings/clsReservation.h"
#include "bookings/windows/BookingDetailWindows.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/ContractActionLists.h"
#include "contracts/ItemActionRules.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/windows/frmDetailsHireItem.h"
#include "contracts/windows/frmGroupDetailView.h"
#include "contracts/windows/WindowParts.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/frmPOSDialogBox.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/StatusTable.h"
#include "core/windows/frmAuth.h"
#include "items/clsItem.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString kTitle = u"Quellbay"_s;

void missingSelection()
{
    ui::prompts().msgBox(u"You must select a Reservation"_s, ui::vbExclamation, u"Select Reservation"_s);
}

// The selected row's position (1-based) and booking number; nothing selected is a missing
// selection, said by the caller.
struct SelectedRow {
    int position = 0;
    std::int32_t bookingNumber = 0;
};
// The first column's text is the booking number. Text that is not a number reads as 0, which
// btnDisplayRes_Click treats like no selection.
std::optional<SelectedRow> selectedRow(ListView& list)
{
    ListItem* row = list.SelectedItem();
    if (!row)
        return std::nullopt;
    return SelectedRow{row->Index(), row->Text().trimmed().toInt()};
}

} // namespace

// Creates the two buttons as children of the window, then moves them into the layout row that
// holds btnDisplayRes. If no such row is found they stay children of the window, and the signals
// are connected all the same.
void frmGroups::buildItemActionButtons()
{
    btnHireChange = Named(new QPushButton(u"<HC>"_s, this), "btnHireChange");
    btnDetailView = Named(new QPushButton(u"Detail View"_s, this), "btnDetailView");
    // Beside "Display <F1>" under the line list.
    if (QWidget* lines = btnDisplayRes->parentWidget(); lines && lines->layout()) {
        QLayout* column = lines->layout();
        for (int i = 0; i < column->count(); ++i) {
            // An item that holds a widget has no layout, and the cast of a null pointer gives
            // null, so such items are passed over.
            auto* row = qobject_cast<QBoxLayout*>(column->itemAt(i)->layout());
            if (row && row->indexOf(btnDisplayRes) >= 0) {
                btnHireChange->setParent(lines);
                btnDetailView->setParent(lines);
                // Positions are looked up anew for each insert, because the first one shifts what
                // follows. With btnDisplayRes at 0, "<HC>" goes to 1 and "Detail View" to 2.
                row->insertWidget(row->indexOf(btnDisplayRes) + 1, btnHireChange);
                row->insertWidget(row->indexOf(btnHireChange) + 1, btnDetailView);
                break;
            }
        }
    }
    // A bare panel, kept hidden except while btnDetailView_Click has its window open.
    frameHide = Named(new QWidget(this), "frameHide");
    frameHide->hide();
    connect(btnApplySelection, &QPushButton::clicked, this, [this] { guarded([this] { btnApplySelection_Click(); }); });
    connect(btnHireChange, &QPushButton::clicked, this, [this] { guarded([this] { btnHireChange_Click(); }); });
    connect(btnDetailView, &QPushButton::clicked, this, [this] { guarded([this] { btnDetailView_Click(); }); });
}

// Needs a supervisor first, then saves the contract before the details open, so they start from
// stored data. The contract is saved a second time only when the details window reports a change.
void frmGroups::btnHireChange_Click()
{
    if (!clsUser::AuthoriseSupervisor(&RunSignInDialog)) {
        POSMessageBox(u"Invalid supervisor password."_s, 10, 0);
        return;
    }
    if (lvBookings->ListItemCount() == 0)
        return;
    const std::optional<SelectedRow> selected = selectedRow(*lvBookings);
    if (!selected) {
        missingSelection();
        return;
    }
    // Past the selection, a failure is shown as what it is (by the window's handler guard).
    btnSave_Click();
    UpdateRemoveLineButton(selected->position);
    // The line is found by booking number, taken from the row before the save, and not by its
    // position in the list.
    for (const auto& line : m_group->Reservations()) {
        if (line->BookingNumber() != selected->bookingNumber)
            continue;
        // A line may have no item; the refusal check then gets an empty item type.
        const std::shared_ptr<clsItem>& item = line->Item();
        const QString refusal = HireChangeRefusal(line->ItemCode(), line->Status(), m_group->InvoiceNum(),
                                                  item ? item->ItemType() : QString());
        if (!refusal.isEmpty()) {
            ui::prompts().msgBox(refusal, ui::vbInformation, kTitle);
            return;
        }
        if (ShowHireLineDetails(sharedGroup(), line)) {
            btnSave_Click();
            fgAddCosts->Refresh();
        }
        // Leaves the loop at the matching line, so it does not step on through the reservations
        // after the second save.
        return;
    }
}

// Opens the selected booking and puts the contract window back in the state it was used in. An
// editable contract is saved before the booking opens and returns to edit mode afterwards; a
// contract that is not editable is shown without a save.
void frmGroups::btnDisplayRes_Click()
{
    // Qt sends no click from a disabled button, so this message is for callers that reach the
    // handler some other way.
    if (!btnDisplayRes->isEnabled()) {
        ui::prompts().msgBox(u"Display/Edit of Reservation details only available in Edit mode."_s,
                             ui::vbExclamation, kTitle);
        return;
    }
    // Worked out once, before the booking window opens, so the steps before and after it follow
    // the same answer even if the booking changes the contract.
    const bool editable = cboStatus->currentText() != StatusText(u"C"_s) && m_group->InvoiceNum().isEmpty() &&
                          !m_group->EditLock();
    if (lvBookings->ListItemCount() >= 1) {
        const std::optional<SelectedRow> selected = selectedRow(*lvBookings);
        if (!selected || selected->bookingNumber == 0) {
            missingSelection();
            return;
        }
        if (editable)
            btnSave_Click();
        UpdateRemoveLineButton(selected->position);
        const std::int32_t manages = Parameters() ? Parameters()->ThisDatabaseManages() : 0;
        if (OpenBookingDetails(manages, selected->bookingNumber)) {
            RefreshContractView();
            if (editable) {
                // The contract has been loaded again after the booking window, and Cancel is
                // switched off before edit mode resumes.
                btnCancel->setEnabled(false);
                btnEdit_Click(false);
            }
        } else if (editable) {
            btnEdit_Click(false);
        }
    }
    // The action list goes back to the hire item entry without its change handler running. This
    // also happens when the contract has no lines.
    const QSignalBlocker quiet(cboItemAction);
    cboItemAction->setCurrentIndex(ActionHireItem);
    cboItemAction->setStyleSheet(QString());
}

// Swaps the tabs for the plain panel while the detail window is open. The inner block destroys
// that window before the tabs come back.
void frmGroups::btnDetailView_Click()
{
    ssTab1->hide();
    // Whole-number division gives the panel x 0, y 524, width 983 and height 70.
    frameHide->setGeometry(0, 7860 / 15, 14750 / 15, 1050 / 15);
    frameHide->show();
    {
        frmGroupDetailView view(this);
        view.Group = sharedGroup();
        view.InvoiceStatus = btnReportInvoice->text();
        view.POSPrinter = static_cast<std::int16_t>(cboPOSPrinter->currentIndex());
        view.ReportPrinter = static_cast<std::int16_t>(cboReportPrinter->currentIndex());
        // Called by hand, after the fields are filled and before the window is shown.
        view.Form_Load();
        showModal(view);
    }
    ssTab1->show();
    frameHide->hide();
}

void frmGroups::RefreshGroupServiceCharge()
{
    // Zeroed first, so that anything reading the base while the total is worked out finds zero and
    // not the previous amount.
    GroupServiceChargeBase() = Currency();
    GroupServiceChargeBase() = m_group->GetGroupResExclTotal().roundedAwayFromZero(2);
    // The pointer is built on an empty owner, so the control refers to the contract's own costs
    // without keeping them alive. It must not be used once that contract is gone.
    fgAddCosts->setAddCostsServiceGroup(std::shared_ptr<AddCostCollection>(std::shared_ptr<void>(), &m_group->AddCosts()));
}

// With a service charge percentage above zero, a changed cost only refreshes the base of the
// charge and nothing is saved. Otherwise the contract is saved at once and edit mode resumed.
void frmGroups::fgAddCosts_Changed()
{
    if (Parameters() && Parameters()->ServiceChargePerc() > Currency()) {
        RefreshGroupServiceCharge();
        return;
    }
    // Saves only when the user could press Save at this moment. The Edit button is tested after
    // the save, since the save may change its state.
    if (btnSave->isVisible() && btnSave->isEnabled()) {
        btnSave_Click();
        if (btnEdit->isVisible() && btnEdit->isEnabled())
            btnEdit_Click(false);
    }
}

} // namespace qb

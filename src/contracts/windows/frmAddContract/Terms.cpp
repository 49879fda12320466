// The contract's terms pushed into the bookings and sub-hires of its periods: fixed rates,
// commission, escalations, contract months; the sub-hire list, the check list and opening a
// booking. Nothing here writes: the contract's save does.

#include "contracts/windows/frmAddContract/frmAddContract.h"

#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "contracts/ContractFixedCostMerge.h"
#include "contracts/clsContract.h"
#include "contracts/clsContractItem.h"
#include "contracts/clsPeriod.h"
#include "contracts/clsSubhire.h"
#include "contracts/modCalculations.h"
#include "contracts/windows/frmCheckList.h"
#include "contracts/windows/frmContractMonths.h"
#include "contracts/windows/frmEscalations.h"
#include "contracts/windows/frmEscalationsAddCost.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/SubhireWindows.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/Validation.h"
#include "items/clsItem.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
// Clears the hooks of the four dialogs that the handlers below open through showModal. A hook left
// set would stay in force after the globals are reset, so another dialog shown that way needs its
// own line here.
const globals::ResetRegistrar reset([] {
    modalHook<frmEscalations>() = nullptr;
    modalHook<frmEscalationsAddCost>() = nullptr;
    modalHook<frmContractMonths>() = nullptr;
    modalHook<frmCheckList>() = nullptr;
});

// Turns the row chosen in an item box back into the contract's item. Rows start with the item code
// followed by a space, so "AB1  -  Crane" is looked up as "AB1". The result is null when no item
// has that code, as with an empty box, and each caller has to allow for that. The pointer is owned
// by the contract and must not be kept after the item leaves it.
clsContractItem* itemChosenIn(clsContract& contract, const QComboBox& box)
{
    const QString code = TextBefore(box.currentText(), u" "_s);
    for (const ContractItemPtr& item : contract.ContractItems())
        if (item->Item()->Code() == code)
            return item.get();
    return nullptr;
}

// The editors edit the contract's own collections, which the contract keeps alive.
std::shared_ptr<AddCostCollection> borrowed(AddCostCollection& costs)
{
    // The aliasing constructor with an empty owner gives a pointer that is not null but owns
    // nothing, so dropping the last copy never deletes the collection. It dangles once the
    // contract is gone.
    return std::shared_ptr<AddCostCollection>(std::shared_ptr<void>(), &costs);
}

// Both tests must hold: the invoiced flag is off and no invoice number is filled in. A number made
// up only of spaces counts as blank.
bool openSubhire(const clsSubhire& s) { return !s.Invoiced() && s.InvoiceNum().trimmed().isEmpty(); }

// Lower case because the word stands in the middle of the message sentences.
QString itemWord() { return CaptionWord(&clsCaptions::ItemCaption, u"Item"_s).toLower(); }
} // namespace

// Has to run again whenever m_contract is replaced, because both grids are handed addresses inside
// the old contract and nothing here keeps that contract alive.
void frmAddContract::bindFixedCosts()
{
    fgContractAddCosts->setAddCosts(borrowed(m_contract->ContractFixedAddCosts()));
    fgContractAddCosts->Refresh();
    fgContractSubhireAddCosts->setAddCosts(borrowed(m_contract->ContractFixedSubhireAddCosts()));
    fgContractSubhireAddCosts->Refresh();
}

// The two buttons merge rates into bookings and sub-hires that already exist, so they are shown
// only once the contract's reservations have been made.
void frmAddContract::showAddRatesButtons()
{
    btnAddFixedRates->setVisible(m_contract->IsReservationsMade());
    btnAddSHFixedRates->setVisible(m_contract->IsReservationsMade());
}

void frmAddContract::FillSubhireItemList()
{
    // The blocker lasts to the end of the method, so neither the clearing nor the new selection
    // sends a signal. A caller that wants the sub-hires of the newly selected item shown must call
    // FillSubhiresList itself.
    const QSignalBlocker quiet(cboContractSubhireItems);
    cboContractSubhireItems->clear();
    for (const ContractItemPtr& item : m_contract->ContractItems())
        if (item->Item()->SubhireItem())
            cboContractSubhireItems->addItem(item->Item()->Code() + u"  -  "_s + item->Item()->Description());
    if (cboContractSubhireItems->count() > 0)
        cboContractSubhireItems->setCurrentIndex(0);
}

// Rebuilds the list from the periods of the one item chosen in the box. The order matters: the
// commission cells are matched to rows by position, so the rows must exist first, and the column
// widths depend on the final number of rows.
void frmAddContract::FillSubhiresList()
{
    lvContractSubhires->clear();
    const QString supplierWord = CaptionWord(&clsCaptions::SupplierCaption, u"Supplier"_s);
    // With no item chosen the list stays empty, but the headings below are still set.
    if (const clsContractItem* item = itemChosenIn(*m_contract, *cboContractSubhireItems))
        for (const PeriodPtr& p : *item->Periods()) {
            const auto& s = p->Subhire();
            if (!s)
                continue;
            auto* row = new QTreeWidgetItem(lvContractSubhires);
            // btnViewSubhire_Click reads this cell back as the key of the sub-hire, so column 0
            // must hold the plain number.
            row->setText(0, QString::number(s->Number()));
            // The supplier is found by its exact code.
            row->setText(1, SupplierExists(s->SupplierCode())
                                ? s->SupplierCode() + u"  -  "_s + GetSupplierDescription(s->SupplierCode())
                                : supplierWord + u" Not Found"_s);
            row->setText(2, s->dateStart().date().toString(regional().shortDateFormat));
            row->setText(3, s->dateEnd().date().toString(regional().shortDateFormat));
            row->setText(4, s->GetInvoiceInclTotal().toFixed(2));
            row->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
        }
    FillSubhireCommission();
    SetSubhireColumns();
}

// Fills columns 5 and 6 of rows that FillSubhiresList has just added. It must walk the same
// periods in the same order and skip the same ones, or amounts land on the wrong row.
void frmAddContract::FillSubhireCommission()
{
    const clsContractItem* item = itemChosenIn(*m_contract, *cboContractSubhireItems);
    if (!item)
        return;
    // Counts rows, not periods: with sub-hires on the first and third periods only, the third
    // period belongs to row 1.
    int row = 0;
    for (const PeriodPtr& p : *item->Periods()) {
        const auto& s = p->Subhire();
        if (!s)
            continue;
        // topLevelItem gives null past the last row, which ends the filling.
        QTreeWidgetItem* cells = lvContractSubhires->topLevelItem(row++);
        if (!cells)
            return;
        // A period without a booking earns no commission. The system's tax on commission
        // is worked at its global rate of 0, so all of it is the amount excluding tax.
        const Currency commission = p->Reservation() ? p->Reservation()->ItemPrice() - s->Price() : Currency();
        // A booking at 1000.00 against a sub-hire at 800.00 shows 200.00; when the sub-hire costs
        // more than the booking the figure is negative.
        cells->setText(5, commission.toFixed(2));
        cells->setText(6, Currency().toFixed(2));
        for (int c = 5; c <= 6; ++c)
            cells->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void frmAddContract::SetSubhireColumns()
{
    // Columns 0 to 4 are filled by FillSubhiresList and 5 and 6 by FillSubhireCommission, so a
    // change in the order of the headings must be made in both.
    lvContractSubhires->setColumnCount(7);
    lvContractSubhires->setHeaderLabels({u"SR Num"_s, CaptionWord(&clsCaptions::SupplierCaption, u"Supplier"_s),
                                         u"Date Start"_s, u"Date End"_s, u"Inv Total"_s, u"Comm Excl"_s,
                                         u"Comm Tax"_s});
    for (int c = 4; c <= 6; ++c)
        lvContractSubhires->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    const int shown = lvContractSubhires->viewport()->width();
    // A viewport of 100 pixels or less is not taken as a real width, and 900 is used instead. The
    // first five columns share seven tenths of the width: 800 gives 560, of which column 0 takes
    // 14%, or 78 pixels after truncation. The commission columns keep the width they have.
    const int width = (shown > 100 ? shown : 900) * 7 / 10;
    // From the twelfth row on, the first two columns together give up 3% of the shared width.
    const bool many = lvContractSubhires->topLevelItemCount() > 11;
    const double shares[] = {many ? 0.13 : 0.14, many ? 0.34 : 0.36, 0.17, 0.17, 0.17};
    for (int c = 0; c < 5; ++c)
        lvContractSubhires->setColumnWidth(c, static_cast<int>(width * shares[c]));
}

void frmAddContract::cboContractSubhireItems_Click() { FillSubhiresList(); }

// Merges the contract's fixed costs into the bookings of all items, not just the chosen one.
// Invoiced bookings are passed over, so their amounts stay as they were billed.
void frmAddContract::btnAddFixedRates_Click()
{
    for (const ContractItemPtr& item : m_contract->ContractItems())
        for (const PeriodPtr& p : *item->Periods())
            if (const auto& r = p->Reservation(); r && !r->Invoiced())
                MergeFixedCostsIntoBooking(*m_contract, *r);
    // Resync comes first so that the escalations applied next are in step with the contract's
    // current additional costs.
    m_contract->ContractAdditionalCostEscalations().ResyncWithContractAddCosts();
    m_contract->ContractAdditionalCostEscalations().ApplyEscalations();
    FillBookingsList();
}

// The sub-hire counterpart of btnAddFixedRates_Click; no escalation step follows the merge here.
void frmAddContract::btnAddSHFixedRates_Click()
{
    for (const ContractItemPtr& item : m_contract->ContractItems())
        for (const PeriodPtr& p : *item->Periods())
            if (const auto& s = p->Subhire(); s && !s->Invoiced())
                MergeSubhireFixedCosts(*m_contract, *s);
    FillSubhiresList();
}

bool frmAddContract::txtCommPerc_Validate() { return ValidateNumberBox(*txtCommPerc); }

// Sets one commission percentage on every period that has both a booking and a sub-hire not yet
// invoiced, whichever item is chosen in the box.
void frmAddContract::btnApplyComm_Click()
{
    if (!txtCommPerc_Validate())
        return;
    // Text that does not parse as an amount counts as 0.
    const Currency perc = Currency::parse(txtCommPerc->text().trimmed()).value_or(Currency());
    for (const ContractItemPtr& item : m_contract->ContractItems())
        for (const PeriodPtr& p : *item->Periods()) {
            const auto& r = p->Reservation();
            const auto& s = p->Subhire();
            if (!r || !s || !openSubhire(*s))
                continue;
            // Type and percentage go onto the booking before CalculateSubHire is given both
            // records, so that the calculation works with the new terms.
            r->setCommissionType(2);
            r->setFixedCommPerc(perc);
            CalculateSubHire(*s, *r);
        }
    FillSubhiresList();
    // Remembered on the contract even when no period qualified.
    m_contract->setLastAppliedCommissionPerc(perc);
}

// Loads the dialog with the terms of the chosen item, then writes the accepted terms to that item
// or to all of them. Nothing on the contract changes unless the dialog was accepted.
void frmAddContract::btnEscalationsItems_Click()
{
    clsContractItem* chosen = itemChosenIn(*m_contract, *cboContractItems);
    if (!chosen) {
        ui::prompts().msgBox(u"No "_s + itemWord() + u" has been added to the "_s +
                                 u"contract. No escalations can be added before at least one "_s + u"\r\n"_s +
                                 itemWord() + u" has been added."_s,
                             ui::vbExclamation);
        return;
    }
    frmEscalations dialog(this);
    dialog.setEscalationMonth(static_cast<std::int16_t>(chosen->EscalationMonth()));
    // The dialog works in whole percentages, so the stored one is rounded to the nearest; in the
    // default rounding mode a half goes to the even number, 7.5 to 8 and 6.5 to 6.
    dialog.setEscalationPercentage(static_cast<std::int16_t>(std::nearbyint(chosen->EscalationPercentage().toDouble())));
    dialog.setInitialAmount(chosen->InitialAmount());
    showModal(dialog);
    if (!dialog.Accept())
        return;
    // The three terms are set before ApplyEscalation, which takes no arguments and so has only the
    // item's own state to work from. Applying to all items gives each of them the same initial
    // amount as well.
    const auto apply = [&](clsContractItem& item) {
        item.setEscalationMonth(static_cast<std::uint8_t>(dialog.EscalationMonth()));
        item.setEscalationPercentage(Currency::fromInt(dialog.EscalationPercentage()));
        item.setInitialAmount(dialog.InitialAmount());
        item.ApplyEscalation();
    };
    if (dialog.ApplyToAllItems())
        for (const ContractItemPtr& item : m_contract->ContractItems())
            apply(*item);
    else
        apply(*chosen);
    FillBookingsList();
}

// Unlike the booking version, this opens even when no item is chosen; the dialog then keeps its
// own starting values.
void frmAddContract::btnEscalationsSubhireItems_Click()
{
    clsContractItem* chosen = itemChosenIn(*m_contract, *cboContractSubhireItems);
    frmEscalations dialog(this);
    if (chosen) {
        dialog.setEscalationMonth(static_cast<std::int16_t>(chosen->SubhireEscalationMonth()));
        dialog.setEscalationPercentage(
            static_cast<std::int16_t>(std::nearbyint(chosen->SubhireEscalationPercentage().toDouble())));
        dialog.setInitialAmount(chosen->SubhireInitialAmount());
    }
    showModal(dialog);
    if (!dialog.Accept())
        return;
    const auto apply = [&](clsContractItem& item) {
        item.setSubhireEscalationMonth(static_cast<std::uint8_t>(dialog.EscalationMonth()));
        item.setSubhireEscalationPercentage(Currency::fromInt(dialog.EscalationPercentage()));
        item.setSubhireInitialAmount(dialog.InitialAmount());
        item.ApplySubhireEscalation();
    };
    // The loop covers all items of the contract, including those the sub-hire box leaves out. With
    // no item chosen and this option off, nothing is applied.
    if (dialog.ApplyToAllItems())
        for (const ContractItemPtr& item : m_contract->ContractItems())
            apply(*item);
    else if (chosen)
        apply(*chosen);
    FillSubhiresList();
}

void frmAddContract::btnEscalationAddCosts_Click()
{
    clsContractAddCostEsc& escalations = m_contract->ContractAdditionalCostEscalations();
    // Done before the dialog opens so that it lists the contract's current additional costs. The
    // resync is not undone if the dialog is cancelled.
    escalations.ResyncWithContractAddCosts();
    frmEscalationsAddCost dialog(this);
    dialog.DisplayAddCostsEscalations(escalations.Escalations());
    showModal(dialog);
    if (!dialog.Accept())
        return;
    escalations.ApplyEscalations();
    FillBookingsList();
}

void frmAddContract::btnContractMonths_Click()
{
    frmContractMonths dialog(this);
    dialog.SetContractMonths(m_contract->ContractMonths());
    showModal(dialog);
    const std::int32_t months = dialog.ContractMonths();
    // -1 is the dialog's sign that no number of months was given, so the contract and lists are
    // left alone.
    if (months == -1)
        return;
    try {
        m_contract->SetContractMonths(static_cast<std::int16_t>(months));
    } catch (const Error& e) {
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical);
    }
    // Both lists are refilled after an error too, so they show the state the contract is really
    // in.
    FillBookingsList();
    FillSubhiresList();
}

// One row in the setup table is enough. COUNT gives a row even for an empty table, so the number
// decides; the end-of-data test only guards the read.
bool frmAddContract::CheckListSetupExists()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT COUNT(*) AS N FROM ContractCheckListSetup"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool any = !rs->eof() && rs->value(u"N"_s).toInt32() > 0;
    rs->close();
    return any;
}

void frmAddContract::btnCheckList_Click()
{
    if (!CheckListSetupExists()) {
        ui::prompts().msgBox(u"At least one "_s + itemWord() + u" is required "_s + u"in the Checklist Setup."_s,
                             ui::vbCritical);
        return;
    }
    QStringList property;
    // Two items become one line such as "A1 - House; B2 - Garage".
    for (const ContractItemPtr& item : m_contract->ContractItems())
        property << item->Item()->Code() + u" - "_s + item->Item()->Description();
    frmCheckList list(this);
    list.Property = property.join(u"; "_s);
    list.Customer = lblCustomerCode->text() + u" - "_s + lblCustomerDesc->text();
    list.ContractID = m_contract->Id();
    // Load comes after the three fields above, so that they are already filled when it runs.
    list.Load();
    showModal(list);
}

void frmAddContract::btnViewReservation_Click()
{
    QTreeWidgetItem* row = lvContractRes->currentItem();
    if (!row)
        return;
    bool numeric = false;
    // Text that is not a number, or a zero, means the row has no booking to open.
    const std::int32_t number = row->text(0).toInt(&numeric);
    if (!numeric || number == 0)
        return;
    for (const ContractItemPtr& item : m_contract->ContractItems())
        for (const PeriodPtr& p : *item->Periods())
            if (p->Reservation() && p->Reservation()->BookingNumber() == number) {
                // A business type without a booking window does nothing.
                if (chartWindows().BookingDetails && chartWindows().BookingDetails(number)) {
                    // The booking window is given only the number, not this object, so the
                    // period's booking is read again to pick up what was changed there. Both lists
                    // follow, because the commission in the sub-hire list is worked from the
                    // booking's price.
                    p->Reservation()->LoadFromId(number);
                    FillBookingsList();
                    FillSubhiresList();
                }
                return;
            }
}

void frmAddContract::btnViewSubhire_Click()
{
    QTreeWidgetItem* row = lvContractSubhires->currentItem();
    if (!row)
        return;
    bool numeric = false;
    // The number is copied out of the row now because FillSubhiresList clears the list, which
    // deletes the row.
    const std::int32_t number = row->text(0).toInt(&numeric);
    if (!numeric || number == 0)
        return;
    for (const ContractItemPtr& item : m_contract->ContractItems())
        for (const PeriodPtr& p : *item->Periods())
            if (p->Subhire() && p->Subhire()->Number() == number) {
                // The sub-hire is reloaded and the list redrawn only when the window reports true;
                // otherwise the period keeps what it holds.
                if (OpenSubhireWindow(number, this)) {
                    p->Subhire()->LoadFromId(number);
                    FillSubhiresList();
                }
                return;
            }
}

} // namespace qb

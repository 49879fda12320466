// The contract's items and the bookings of the chosen item's periods.

#include "contracts/windows/frmAddContract/frmAddContract.h"

#include "bookings/clsReservation.h"
#include "contracts/clsContract.h"
#include "contracts/clsContractItem.h"
#include "contracts/clsPeriod.h"
#include "controls/frmSelectAgent.h"
#include "core/clsCaptions.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/Validation.h"
#include "items/clsItem.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
// Keeps the items combo and the bookings list in step with the contract's items. The combo holds
// only text, so the chosen item is found again by its code, as a pointer the contract still owns,
// or null when nothing matches. Adding, removing and making reservations change the contract first
// and then refill the combo and lists from it, since the widgets hold no state of their own.
const clsContractItem* chosenItem(const clsContract& contract, const QComboBox& box)
{
    // FillItemList writes code, two spaces, a dash and the description, so "A12  -  Crane" gives
    // back "A12".
    const QString code = TextBefore(box.currentText(), u" "_s);
    for (const ContractItemPtr& item : contract.ContractItems())
        if (item->Item()->Code() == code)
            return item.get();
    return nullptr;
}
} // namespace

void frmAddContract::FillItemList()
{
    // Clearing and refilling would fire currentIndexChanged and fill the bookings list midway. The
    // blocker lasts to the end of the method, so callers must call FillBookingsList themselves.
    const QSignalBlocker quiet(cboContractItems);
    cboContractItems->clear();
    for (const ContractItemPtr& item : m_contract->ContractItems())
        cboContractItems->addItem(item->Item()->Code() + u"  -  "_s + item->Item()->Description());
    if (cboContractItems->count() > 0)
        cboContractItems->setCurrentIndex(0);
}

void frmAddContract::FillBookingsList()
{
    lvContractRes->clear();
    if (const clsContractItem* item = chosenItem(*m_contract, *cboContractItems))
        for (const PeriodPtr& p : *item->Periods()) {
            const auto& r = p->Reservation();
            // A period may have no booking; it gets no row.
            if (!r)
                continue;
            auto* row = new QTreeWidgetItem(lvContractRes);
            row->setText(0, QString::number(r->BookingNumber()));
            // Unsaved bookings all read 0: the row knows its own booking.
            row->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(r.get())));
            row->setText(1, r->ArrivalDate().date().toString(regional().shortDateFormat));
            row->setText(2, r->DepartureDate().date().toString(regional().shortDateFormat));
            row->setText(3, StatusText(r->Status()));
            row->setText(4, r->GetInvoiceInclTotal(false, false).toFixed(2));
            row->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
        }
    // Comes after the rows, because the column shares depend on how many there are.
    SetBookingColumns();
}

void frmAddContract::cboContractItems_Click() { FillBookingsList(); }

void frmAddContract::btnAddItem_Click()
{
    // The wait cursor covers only the loading of the picker and is taken off before the modal
    // dialog needs the mouse.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmSelectAgent pick(this);
    pick.Form_Load();
    pick.dateStart = dpDateStart->date();
    pick.dateEnd = dpDateEnd->date();
    pick.ItemType = u"Available Item"_s;
    QApplication::restoreOverrideCursor();
    pick.ShowModal();
    // An empty code means nothing was picked, and the contract stays as it is.
    if (pick.Code.isEmpty())
        return;
    const QString word = CaptionWord(&clsCaptions::ItemCaption, u"Item"_s);
    if (m_contract->ContractItemExist(pick.Code)) {
        ui::prompts().msgBox(u"This "_s + word.toLower() + u" has already been "_s + u"added to this contract."_s,
                             ui::vbExclamation, word + u"Already Contracted"_s);
        return;
    }
    AddItemToContract(pick.Code);
    // The button follows the rule in btnRemoveItem_Click: a contract keeps at least one item.
    btnRemoveItem->setEnabled(cboContractItems->count() > 1);
    cboContractItems->setEnabled(true);
}

// The new item is the chosen one, its bookings shown.
void frmAddContract::AddItemToContract(const QString& itemCode)
{
    m_contract->AddContractItem(itemCode, 0, Currency());
    FillItemList();
    // With a single item the index is already 0, so no signal comes and the bookings are filled by
    // the explicit call below.
    cboContractItems->setCurrentIndex(cboContractItems->count() - 1);
    FillBookingsList();
    FillSubhireItemList();
    FillSubhiresList();
}

// Answers for the first item with this code; an unknown code counts as not invoiced.
bool frmAddContract::ItemHasInvoicedBookings(const QString& itemCode) const
{
    for (const ContractItemPtr& item : m_contract->ContractItems())
        if (item->Item()->Code() == itemCode)
            return item->HasUpdatedReservationsOrSubhires();
    return false;
}

void frmAddContract::btnRemoveItem_Click()
{
    // With one item left the click does nothing, without a message.
    if (cboContractItems->count() <= 1)
        return;
    const clsContractItem* item = chosenItem(*m_contract, *cboContractItems);
    if (!item)
        return;
    if (ItemHasInvoicedBookings(item->Item()->Code())) {
        const QString word = CaptionWord(&clsCaptions::ItemCaption, u"Item"_s);
        ui::prompts().msgBox(u"The selected "_s + word.toLower() + u" could not "_s + u"be removed due to an "_s +
                                 CaptionWord(&clsCaptions::UpdatePastTenseCaption, u"Invoiced"_s).toLower() +
                                 u"\r\n"_s + u" invoice being linked to it."_s,
                             ui::vbExclamation);
        return;
    }
    // The pointer in item is not used after this call, as the contract may have let go of the
    // item.
    m_contract->RemoveContractItem(item->Item()->Code());
    FillItemList();
    btnRemoveItem->setEnabled(cboContractItems->count() > 1);
    FillBookingsList();
    FillSubhireItemList();
    FillSubhiresList();
}

void frmAddContract::btnMakeReservations_Click()
{
    // Hidden before the work starts, so the bookings are not offered for making a second time.
    btnMakeReservations->setVisible(false);
    m_contract->MakeReservations();
    m_contract->ContractAdditionalCostEscalations().ResyncWithContractAddCosts();
    m_contract->ContractAdditionalCostEscalations().ApplyEscalations();
    // Filled only after the escalations, so the totals shown are read from the bookings as those
    // calls left them.
    FillBookingsList();
    FillSubhiresList();
    // The inspection dates run between the two pickers' dates and stay in memory until the
    // contract is saved.
    if (BusinessType() == business::PropertyManagement)
        ScheduleInspections(dpDateStart->date(), dpDateEnd->date());
    // With the bookings made, the contract type can no longer be changed here.
    cboContractType->setEnabled(false);
    showAddRatesButtons();
}

} // namespace qb

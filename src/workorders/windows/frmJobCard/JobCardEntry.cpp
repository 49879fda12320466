// Finding charges, putting them on the job card, the totals and the store stock panels.

#include "workorders/windows/frmJobCard/frmJobCard.h"

#include "controls/TextBox.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "workorders/clsWorkOrder.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>
#include <QHeaderView>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString NumericMessage = u"Only numeric values can be entered into this field"_s;

void numericMessage() { ui::prompts().msgBox(NumericMessage, ui::vbExclamation, u"Invalid Input"_s); }

std::int32_t maxDiscount()
{
    const auto& pos = POSParameter();
    return pos ? pos->MaxDiscountPerc() : 0;
}

} // namespace

// Row n of the list is charge n of m_search; lvAvailableItems_Click relies on that when it copies
// the selection back by index.
void frmJobCard::showCharges()
{
    // Without the block, clearing and filling would raise itemSelectionChanged, and
    // lvAvailableItems_Click would write a half-built selection into the charges being drawn.
    const QSignalBlocker block(lvAvailableItems);
    lvAvailableItems->clear();
    for (const JobCardCharge& c : m_search.charges()) {
        auto* item = new QTreeWidgetItem(lvAvailableItems, {c.code, c.description, c.price, c.barcode});
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        item->setSelected(c.selected);
    }
    const int row = m_search.currentRow();
    if (row >= 0 && row < lvAvailableItems->topLevelItemCount()) {
        // NoUpdate moves the current row without touching the selection just set from the charges.
        lvAvailableItems->setCurrentItem(lvAvailableItems->topLevelItem(row), 0, QItemSelectionModel::NoUpdate);
        lvAvailableItems->scrollToItem(lvAvailableItems->topLevelItem(row));
    }
    for (int c = 0; c < 4; ++c)
        lvAvailableItems->resizeColumnToContents(c);
}

// Redraws the lines from m_lines and puts the current row back by its index, since clear loses it.
// If index 2 of three lines was current and one line has gone, 2 is past the end and no row is
// made current. With the signals blocked, the amount and remark boxes keep their text.
void frmJobCard::showLines()
{
    const int current = lvSelectedItems->currentIndex().row();
    const QSignalBlocker block(lvSelectedItems);
    lvSelectedItems->clear();
    for (const JobCardLine& l : m_lines.lines()) {
        auto* item = new QTreeWidgetItem(lvSelectedItems,
                                         {l.qty, l.code, l.description, l.amount, l.allowTax, l.taxCode, l.serviceCharge,
                                          l.serviceChargeItem, l.remark, l.costCode, l.discountPerc, l.customPrice});
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (current >= 0 && current < lvSelectedItems->topLevelItemCount())
        lvSelectedItems->setCurrentItem(lvSelectedItems->topLevelItem(current));
    for (int c = 0; c < 4; ++c)
        lvSelectedItems->resizeColumnToContents(c);
}

std::optional<Currency> frmJobCard::overallPercentage() const
{
    return JobCardLines::DiscountPercentage(txtDiscount->text(), txtDiscountPart->text(), maxDiscount());
}

// When no total can be worked out the last one stays in the box. A new text also recalculates the
// change, through the box's textChanged.
void frmJobCard::showTotal()
{
    const auto total = m_lines.CalculateJobCardTotal(overallPercentage().value_or(Currency()));
    if (total)
        txtPaymentDue->setText(vbFormat(Variant(*total), u"0.00"_s));
}

void frmJobCard::cboSearch_Click()
{
    m_search.SetSearchMode(static_cast<ChargeSearchMode>(std::max(0, cboSearch->currentIndex())));
    // The column searched in comes first.
    ResetChargeListColumns();
    // The reset comes first because moves add up: Description and then Barcode would otherwise
    // leave Barcode, Description, Code, Price. Just the visual order changes; the logical columns
    // 0 to 3 that showCharges fills stay put.
    QHeaderView* header = lvAvailableItems->header();
    if (m_search.searchMode() == ChargeSearchMode::Description)
        header->moveSection(header->visualIndex(1), 0);
    else if (m_search.searchMode() == ChargeSearchMode::Barcode)
        header->moveSection(header->visualIndex(3), 0);
    txtSearch->clear();
    txtSearch->setMaxLength(m_search.searchTextLimit());
    showCharges();
    if (m_search.searchMode() == ChargeSearchMode::Barcode && isVisible())
        txtSearch->setFocus();
}

void frmJobCard::txtSearch_KeyDown()
{
    const auto found = m_search.Search(txtSearch->text().trimmed());
    if (!found)
        return;
    showCharges();
    // showCharges blocks the list's signals, so the selection and the stock panel are brought up
    // to date by a direct call.
    lvAvailableItems_Click();
    if (found->clearText)
        txtSearch->clear();
    // Offered last, because this may move the focus to the quantity box or add the charge at once.
    if (found->offer)
        OfferSelectedCharge(found->quantity);
}

void frmJobCard::lvAvailableItems_Click()
{
    // The list's own selection is the one the search works on.
    for (int i = 0; i < m_search.count() && i < lvAvailableItems->topLevelItemCount(); ++i)
        m_search.charges()[i].selected = lvAvailableItems->topLevelItem(i)->isSelected();
    const int row = lvAvailableItems->currentIndex().row();
    if (row < 0 || row >= m_search.count())
        return;
    const JobCardCharge& charge = m_search.charges()[row];
    m_stock.SelectCharge(charge.code, charge.description, charge.pastelCode);
    const auto& pos = POSParameter();
    if (StoreStockSummary::ShowsChargeStock() && pos && pos->PastelInvDetails())
        showStockFigures();
}

// Does nothing without a selected charge. With QuickScan the charge goes straight onto the job
// card; otherwise the quantity frame opens and btnQtyAccept_Click or btnQtyCancel_Click ends it.
void frmJobCard::OfferSelectedCharge(Currency quantity)
{
    if (!m_search.ListHasSelection())
        return;
    txtItemQty->setText(vbFormat(Variant(quantity), u"0.0000"_s));
    const auto& pos = POSParameter();
    if (pos && pos->QuickScan()) {
        btnQtyAccept_Click();
        return;
    }
    // Locks search and lines while the quantity is open, so that the selection it applies to
    // cannot change; closeQuantityFrame unlocks them.
    FrameSales->setEnabled(false);
    CentreQuantityFrame();
    FrameQty->show();
    txtItemQty->setFocus();
    txtItemQty->selectAll();
}

void frmJobCard::btnForward_Click() { OfferSelectedCharge(Currency::fromInt(1)); }

void frmJobCard::btnBack_Click()
{
    // The old flags are cleared first, so a line marked earlier cannot be removed with the present
    // selection.
    const auto selected = lvSelectedItems->selectionModel()->selectedRows();
    for (int i = 0; i < m_lines.count(); ++i)
        m_lines.lines()[i].selected = false;
    for (const QModelIndex& index : selected)
        if (index.row() < m_lines.count())
            m_lines.lines()[index.row()].selected = true;
    if (m_lines.RemoveSelectedLine()) {
        showLines();
        showTotal();
    }
}

void frmJobCard::btnQtyAccept_Click()
{
    const auto percentage =
        JobCardLines::DiscountPercentage(txtItemDiscount->text(), txtItemDiscountPart->text(), maxDiscount());
    // The discount is tested first, so AddSelectedCharges is not called with an empty percentage.
    // After a refusal the entry stays as typed and the frame stays open, if it was.
    if (!percentage || !m_lines.AddSelectedCharges(m_search.charges(), txtItemQty->text(), *percentage,
                                                   m_workOrder->PastelCostCode())) {
        numericMessage();
        return;
    }
    // The next charge starts without this one's discount.
    txtItemDiscount->setText(u"0"_s);
    txtItemDiscountPart->setText(u"0"_s);
    showLines();
    showTotal();
    closeQuantityFrame();
}

void frmJobCard::btnQtyCancel_Click() { closeQuantityFrame(); }

void frmJobCard::closeQuantityFrame()
{
    FrameSales->setEnabled(true);
    FrameQty->hide();
    if (m_search.searchMode() == ChargeSearchMode::Barcode)
        txtSearch->setFocus();
    else
        lvAvailableItems->setFocus();
}

// Runs on typing alone (textEdited), so the boxes written here do not call it again. With a
// ceiling of 20, typing 25 and 50 makes 25.50, which is above the 20 returned, and the boxes go
// back to 20. While the text gives no percentage the old total stays.
void frmJobCard::txtDiscount_Change()
{
    const auto percentage = overallPercentage();
    if (!percentage)
        return;
    // A percentage above the ceiling is written back as the ceiling.
    const auto typed = Currency::parse(txtDiscount->text().trimmed() + u"."_s + txtDiscountPart->text().trimmed());
    if (typed && *typed > *percentage) {
        const auto [whole, fraction] = JobCardMode::DiscountBoxes(*percentage);
        txtDiscount->setText(whole);
        txtDiscountPart->setText(fraction);
    }
    showTotal();
}

void frmJobCard::txtInclAmount_KeyDown()
{
    const int index = lvSelectedItems->currentIndex().row();
    if (index < 0 || index >= m_lines.count())
        return;
    const auto& parameters = Parameters();
    // Without parameters or a service charge both stay at their defaults, and the amount is
    // entered with those.
    Currency percentage;
    std::int16_t taxCode = 0;
    if (parameters) {
        percentage = parameters->ServiceChargePerc();
        if (const auto charge = parameters->ServiceCharge())
            taxCode = static_cast<std::int16_t>(charge->TaxCode());
    }
    if (!m_lines.EnterLineAmount(index, txtInclAmount->text(), percentage, taxCode)) {
        numericMessage();
        return;
    }
    // The stored text goes back into the box so that the later editingFinished finds it equal to
    // the line's amount and does not enter it a second time.
    txtInclAmount->setText(m_lines.lines()[index].amount);
    showLines();
    showTotal();
}

void frmJobCard::showStockFigures()
{
    try {
        m_stock.ShowChargeStock();
    } catch (const Error& e) {
        ui::prompts().msgBox(e.description(), ui::vbCritical, u"Quellbay"_s);
    }
    // Filled after a failed read as well, with whatever m_stock then holds.
    txtOnHand->setText(m_stock.OnHand());
    txtOnOrder->setText(m_stock.OnOrder());
    txtSold->setText(m_stock.Sold());
    txtBalance->setText(m_stock.Balance());
    txtOnSalesOrder->setText(m_stock.OnSalesOrder());
    txtOnPurchaseOrder->setText(m_stock.OnPurchaseOrder());
}

void frmJobCard::btnSummary_Click()
{
    try {
        m_stock.ToggleStoreSummary();
    } catch (const Error& e) {
        ui::prompts().msgBox(e.description(), ui::vbCritical, u"Quellbay"_s);
    }
    showStoreSummary();
}

// Visibility comes from m_stock, so after a failed toggle the panel still shows as it stands
// there. The grid is rebuilt only while the panel is open.
void frmJobCard::showStoreSummary()
{
    FrameStore->setVisible(m_stock.StorePanelVisible());
    if (!m_stock.StorePanelVisible())
        return;
    lblItem->setText(m_stock.ItemCaption().isEmpty() ? u"Item :"_s : m_stock.ItemCaption());
    fgStoreSummary->setRowCount(m_stock.GridRows());
    for (int r = 0; r < m_stock.GridRows(); ++r)
        for (int c = 0; c < StoreStockSummary::GridColumns; ++c) {
            auto* cell = new QTableWidgetItem(m_stock.GridText(r, c));
            const auto style = m_stock.GridCellStyle(r, c);
            QFont font = cell->font();
            font.setBold(style.bold);
            cell->setFont(font);
            cell->setTextAlignment(style.centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
            // The table takes ownership of the cell and deletes the one it replaces.
            fgStoreSummary->setItem(r, c, cell);
        }
    fgStoreSummary->resizeColumnsToContents();
}

void frmJobCard::btnOrders_Click()
{
    m_stock.ToggleOrdersPanel();
    FrameOrders->setVisible(m_stock.OrdersPanelVisible());
}

} // namespace qb

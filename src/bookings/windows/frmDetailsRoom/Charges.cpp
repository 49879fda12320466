// The two charges boxes and the receipt history of the Financial tab.

#include "bookings/windows/frmDetailsRoom/frmDetailsRoom.h"

#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/HireLineCharges.h"
#include "contracts/HireLineReceipts.h"
#include "contracts/clsGroupReservation.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/modStartUp.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace qb {

// Connects the charge logic to this window through callbacks. It must run before the box handlers
// and fgAddCosts_Changed, which use m_charges without a null check. The callbacks capture this, so
// they must not be called after the window is gone.
void frmDetailsRoom::makeCharges()
{
    HireLineChargesHost host;
    // Reads the widgets anew at each call, so the logic sees the current customer, price and
    // service charge setting. The receipt total comes from the last LoadReceiptHistory.
    host.facts = [this] {
        return HireLineChargeFactsOf(*m_reservation, *m_group, txtCustCode->text(),
                                     chkApplyServiceCharge->isChecked(), txtPriceIncl->text(), m_receiptTotal,
                                     ServiceCharge());
    };
    // The blocker keeps the box silent while the logic sets it; otherwise the change could come
    // back as if the user had made it.
    host.showTariffBox = [this](bool checked) {
        const QSignalBlocker block(chkTariffToReservation);
        chkTariffToReservation->setChecked(checked);
    };
    host.showCostsBox = [this](bool checked) {
        const QSignalBlocker block(chkCostToReservation);
        chkCostToReservation->setChecked(checked);
    };
    host.warn = [](const HireLineChargeWarning& w) { ui::prompts().msgBox(w.text, ui::vbExclamation, w.title); };
    host.enableAddCosts = [this](bool enabled) { fgAddCosts->setEnabled(enabled); };
    host.showQuickTotals = [this](const HireLineQuickTotals& t) {
        lblInvoiceTotal->setText(t.invoiceTotal);
        lblCurrentDue->setText(t.currentDue);
        lblAmountRefundD->setText(t.amountRefund);
        lblDepForfeitAmountD->setText(t.depForfeit);
        lblReceiptTotal->setText(t.receiptTotal);
    };
    host.serviceChargeRefresh = [this] { ServiceChargeRefresh(); };
    host.showTotals = [this] { ShowTotals(); };
    m_charges = std::make_unique<HireLineCharges>(std::move(host));
}

// Sets the box from code. The inner scope ends the blocker before the logic is told, so the box
// already shows the new state and the logic hears of it once, through the direct call.
void frmDetailsRoom::setTariffBox(bool checked)
{
    {
        const QSignalBlocker block(chkTariffToReservation);
        chkTariffToReservation->setChecked(checked);
    }
    m_charges->setTariffToReservation(checked);
}

// Works like setTariffBox, for the additional costs.
void frmDetailsRoom::setCostsBox(bool checked)
{
    {
        const QSignalBlocker block(chkCostToReservation);
        chkCostToReservation->setChecked(checked);
    }
    m_charges->setCostToReservation(checked);
}

// By the time of the click the box has its new state, so that state is passed on as it is.
void frmDetailsRoom::chkTariffToReservation_Click() { m_charges->setTariffToReservation(chkTariffToReservation->isChecked()); }

void frmDetailsRoom::chkCostToReservation_Click() { m_charges->setCostToReservation(chkCostToReservation->isChecked()); }

void frmDetailsRoom::fgAddCosts_Changed() { m_charges->fgAddCosts_Changed(); }

// ---- Receipt history ----

void frmDetailsRoom::SetupReceiptGrid()
{
    fgReceipts->setToolTip(QString());
    fgReceipts->setAppearance(1);
    fgReceipts->setScrollBars(3);
    fgReceipts->setCols(4);
    fgReceipts->setFixedCols(0);
    fgReceipts->setRows(1);
    fgReceipts->setFixedRows(1);
    struct Column {
        const char16_t* heading;
        std::int32_t width;
        std::int16_t alignment;   // flex grid: 1 left, 7 right
    };
    // Wide enough for the heading and the longest name ("Group Negative Receipt") in full.
    const Column columns[] = {
        {u"Document Number", 1900, 1}, {u"Transaction", 2500, 1}, {u"Amount", 1200, 7}, {u"TimeStamp", 2250, 1}};
    // The count must agree with setCols(4) and with the entries of the table above.
    for (std::int32_t c = 0; c < 4; ++c) {
        fgReceipts->setTextMatrix(0, c, QString::fromUtf16(columns[c].heading));
        fgReceipts->setColWidth(c, columns[c].width);
        fgReceipts->setColAlignment(c, columns[c].alignment);
    }
    fgReceipts->setBackColor(vbcolour::Window);
    fgReceipts->setBackColorBkg(vbcolour::Window);
    fgReceipts->setGridColorFixed(vbcolour::Window);
    fgReceipts->setGridColor(vbcolour::White);
}

void frmDetailsRoom::LoadReceiptHistory()
{
    // Cuts the grid back to its heading, so that loading again replaces the old rows instead of
    // adding to them.
    fgReceipts->setRows(1);
    const HireLineReceiptHistory history =
        LoadHireLineReceipts(m_reservation->BookingNumber(), m_reservation->GroupNumber(), txtCustCode->text());
    for (const HireLineReceiptRow& row : history.rows) {
        // Cell by cell: a document number is never split at a tab.
        fgReceipts->AddItem(QString());
        // The new row is the last one: with the heading and one receipt Rows() is 2, and the
        // receipt is row 1.
        const std::int32_t r = fgReceipts->Rows() - 1;
        fgReceipts->setTextMatrix(r, 0, row.documentNum);
        fgReceipts->setTextMatrix(r, 1, row.transaction);
        fgReceipts->setTextMatrix(r, 2, row.amount);
        fgReceipts->setTextMatrix(r, 3, row.timeStamp);
    }
    // Kept for the facts callback in makeCharges. The total labels are not updated here.
    m_receiptTotal = history.receiptTotal;
}

} // namespace qb

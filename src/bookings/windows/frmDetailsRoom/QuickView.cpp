// The Quick View tab (the line's statement, rebuilt from what the window shows) and the On Rent
// tab (the sales charged to the line in house).

#include "bookings/windows/frmDetailsRoom/frmDetailsRoom.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsDeposits.h"
#include "bookings/clsReservation.h"
#include "contracts/HireLineOnRent.h"
#include "contracts/HireLineSummary.h"
#include "contracts/clsGroupReservation.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/clsRate.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

void frmDetailsRoom::GenerateQuickView()
{
    // Gathers the statement's input from the boxes, the labels and the reservation, lets
    // HireLineSummary build the rows, then paints them. The tax and totals come from label text,
    // so they are only as fresh as the last ShowTotals.
    clsReservation& r = *m_reservation;
    HireLineSummaryInput in;
    in.contractNumber = m_group->Number();
    in.itemDescription = lblItemDescription->text();
    in.qty = txtQtyMain->text();
    in.durationCharged = txtDurationCharged->text();
    in.taxCaption = lblTax->text();
    in.priceExcl = txtPriceExcl->text();
    in.priceIncl = txtPriceIncl->text();
    // The line's own tax is left out only for a contract line whose tariff is not its own.
    in.tariffToReservation = r.GroupNumber() == 0 || chkTariffToReservation->isChecked();
    collReservationAddCosts& costs = r.AddCosts();
    for (const auto& line : costs) {
        HireLineSummaryCost c;
        // An additional cost of type 1 is passed on as a remark.
        c.remark = line->AddCostType() == 1;
        // A cost may have no rate; its code is then left empty, as there is nothing to read it
        // from.
        c.code = line->Rate() ? line->Rate()->Code() : QString();
        c.description = line->Description();
        c.qty = line->Qty();
        c.tax = line->Tax();
        c.excl = line->Excl();
        c.amount = line->Amount();
        in.costs.push_back(c);
    }
    in.costsTax = costs.TotalTax();
    in.invoiceTotal = lblInvoiceTotal->text();
    in.currentDue = lblCurrentDue->text();
    // Recognised by the text in the number box, the same marker SaveReservation tests.
    in.newBooking = txtBookingNumber->text() == u"New Reservation"_s;
    // Starts at 1 to pass over the heading row, so a grid without receipts adds nothing.
    for (std::int32_t i = 1; i < fgReceipts->Rows(); ++i)
        in.receipts.push_back({fgReceipts->TextMatrix(i, 0), fgReceipts->TextMatrix(i, 1), fgReceipts->TextMatrix(i, 2)});
    clsDeposits& d = r.Deposit();
    in.depositRaised = d.Raised();
    in.depositApplied = d.Applied();
    in.depositRefunded = d.Refunded();
    in.depositRaisedDate = d.DateRaised();
    in.depositCompletedDate = d.DateCompleted();
    in.depositAmount = txtDepAmount->text();
    in.depositRefundAmount = d.RefundAmount().toFixed(2);
    in.depositForfeitAmount = d.ForfeitAmount().toFixed(2);
    in.depositPaid = r.DepositPaid();
    in.refundTotal = r.RefundTotal();
    in.forfeitTotal = r.ForfeitTotal();

    const std::vector<HireLineSummaryRow> rows = HireLineSummary(in);
    // Cutting back to the heading row drops the previous statement, so the tab can be rebuilt any
    // number of times without rows piling up.
    fgQuickView->setRows(1);
    for (const HireLineSummaryRow& row : rows) {
        // The row count before the grid grows is the index of the new row: with only the heading
        // there, the first line goes into row 1.
        const std::int32_t at = fgQuickView->Rows();
        fgQuickView->setRows(at + 1);
        for (std::int32_t c = 0; c < 7; ++c)
            fgQuickView->setTextMatrix(at, c, row.cells[static_cast<std::size_t>(c)]);
        // Colours are in blue-green-red order, so 0xFF0000 is blue and 0x0000FB a red. The -1
        // stands for the grid's own colour and is filtered out below.
        const std::int32_t colour = row.colour == HireLineSummaryRow::Colour::Blue  ? 0xFF0000
                                    : row.colour == HireLineSummaryRow::Colour::Red ? 0x0000FB
                                                                                    : -1;
        if (colour >= 0)
            SetSummaryRowColour(static_cast<std::int16_t>(at), colour);
        // A bold row is bold in every cell, and this wins over boldMarker, which sets only the
        // first cell in bold.
        if (row.bold) {
            SetSummaryRowBold(static_cast<std::int16_t>(at), true);
        } else if (row.boldMarker) {
            fgQuickView->setRow(at);
            fgQuickView->setCol(0);
            fgQuickView->setCellFontBold(true);
        }
    }
}

void frmDetailsRoom::SetSummaryRowBold(std::int16_t row, bool bold)
{
    // The grid formats its current cell, so the columns are visited one by one. Running down to 0
    // leaves the first cell of the row current.
    fgQuickView->setRow(row);
    for (std::int32_t c = fgQuickView->Cols() - 1; c >= 0; --c) {
        fgQuickView->setCol(c);
        fgQuickView->setCellFontBold(bold);
    }
}

void frmDetailsRoom::SetSummaryRowColour(std::int16_t row, std::int32_t colour)
{
    // Works through the current cell as SetSummaryRowBold does, and so also moves the selection to
    // column 0 of this row.
    fgQuickView->setRow(row);
    for (std::int32_t c = fgQuickView->Cols() - 1; c >= 0; --c) {
        fgQuickView->setCol(c);
        fgQuickView->setCellForeColor(colour);
    }
}

void frmDetailsRoom::SetupOnRentColumns()
{
    struct Column {
        const char16_t* heading;
        int twips;
        Qt::Alignment alignment;
    };
    // The order must match the texts LoadOnRentTransactions gives each row, which are placed by
    // position.
    const Column columns[] = {{u"Transaction #", 1200, Qt::AlignLeft}, {u"Date", 1400, Qt::AlignLeft},
                              {u"Document #", 1400, Qt::AlignLeft},    {u"Invoice #", 1400, Qt::AlignLeft},
                              {u"Shift #", 1000, Qt::AlignLeft},       {u"Department", 1400, Qt::AlignLeft},
                              {u"Inclusive", 1000, Qt::AlignRight}};
    lvInHouse->setColumnCount(7);
    QStringList headings;
    for (const Column& c : columns)
        headings << QString::fromUtf16(c.heading);
    lvInHouse->setHeaderLabels(headings);
    for (int i = 0; i < 7; ++i) {
        // Never narrower than the heading, whatever the font.
        const int heading = lvInHouse->header()->fontMetrics().horizontalAdvance(headings[i]) + 20;
        // Twips are fifteenths of a pixel at 96 dots per inch, so 1200 becomes 80. The wider of
        // that and the heading's text plus 20 pixels is used.
        lvInHouse->setColumnWidth(i, std::max(columns[i].twips / 15, heading));
        lvInHouse->headerItem()->setTextAlignment(i, columns[i].alignment | Qt::AlignVCenter);
    }
}

void frmDetailsRoom::LoadOnRentTransactions()
{
    // Removes the rows but keeps the headings, so SetupOnRentColumns need not run again.
    lvInHouse->clear();
    for (const OnRentRow& row : OnRentTransactions(m_reservation->BookingNumber())) {
        // Giving the tree as parent both adds the row and hands over its ownership; the tree
        // deletes it at the next clear.
        auto* item = new QTreeWidgetItem(lvInHouse, {row.id, row.date, row.documentNum, row.invoiceNum, row.shiftNumber,
                                                     row.department, row.inclusive});
        // Column 6 holds the including amount; headerItem's alignment covers only the heading, so
        // each row sets its own.
        item->setTextAlignment(6, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void frmDetailsRoom::btnRefresh_Click()
{
    // A contract line lists its own sales only when the charges are applied to it.
    if (m_reservation->GroupNumber() != 0 && !m_reservation->CostToReservation())
        return;
    // A failed read is shown to the user and goes no further; rows may be missing from the list,
    // which is emptied before the reading starts.
    try {
        LoadOnRentTransactions();
    } catch (const Error& e) {
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical,
                             u"Quellbay"_s);
    }
}

void frmDetailsRoom::btnDisplay_Click()
{
    // Gives a message only when the list is empty; with rows present nothing happens.
    if (lvInHouse->topLevelItemCount() == 0)
        ui::prompts().msgBox(u"No Transactions to display"_s, ui::vbExclamation, u"Select Transaction"_s);
}

} // namespace qb

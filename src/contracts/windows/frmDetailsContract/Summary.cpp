// The Financial tab's receipt list and the Total Costs Summary, rebuilt each time their tab is
// chosen from the window's values as they stand.

#include "contracts/windows/frmDetailsContract/frmDetailsContract.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsDeposits.h"
#include "bookings/clsReservation.h"
#include "contracts/ContractBookingWindowRules.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/AccountingWorkstation.h"
#include "core/clsRate.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/clsItem.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>

#include <array>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Text that is not numeric gives zero, so a blank or half-typed price box cannot stop the summary.
Currency amountOf(const QString& text)
{
    const Variant v(text.trimmed());
    return v.isNumeric() ? v.toCurrency() : Currency();
}
// Rebuilds the value from its calendar date alone, so a time of day stored with it stays out of
// the summary text.
QString dateText(const DateTime& d) { return Variant(DateTime::fromDate(d.date())).toString(); }

} // namespace

// Lays out the heading row only. FillReceiptHistory writes its cells by the same column numbers, 0
// to 3, so a change of order here has to be made there too.
void frmDetailsContract::SetUpReceiptGrid()
{
    fgReceipts->setCols(4);
    fgReceipts->setFixedCols(0);
    fgReceipts->setRows(1);
    const std::array<QString, 4> receiptHeadings{u"Document Num"_s, u"Transaction"_s, u"Amount"_s, u"TimeStamp"_s};
    const std::array<std::int32_t, 4> receiptWidths{1500, 1500, 1200, 2300};
    for (std::int32_t c = 0; c < 4; ++c) {
        fgReceipts->setTextMatrix(0, c, receiptHeadings[static_cast<std::size_t>(c)]);
        fgReceipts->setColWidth(c, receiptWidths[static_cast<std::size_t>(c)]);
        fgReceipts->setColAlignment(c, static_cast<std::int16_t>(c == 2 ? 7 : 1));
    }
}

// Works through the grid's current cell and leaves it at column 0 of this row, so a caller that
// needs another cell must select it afterwards.
void frmDetailsContract::SetRowBold(std::int16_t row, bool bold)
{
    fgQuickView->setRow(row);
    for (std::int32_t c = fgQuickView->Cols() - 1; c >= 0; --c) {
        fgQuickView->setCol(c);
        fgQuickView->setCellFontBold(bold);
    }
}

void frmDetailsContract::SetRowForeColor(std::int16_t row, std::int32_t colour)
{
    fgQuickView->setRow(row);
    for (std::int32_t c = fgQuickView->Cols() - 1; c >= 0; --c) {
        fgQuickView->setCol(c);
        fgQuickView->setCellForeColor(colour);
    }
}

// Besides filling the list, this leaves the total in lblReceiptTotal and in m_receiptSum, which
// ReceiptSum() hands out. A booking with no receipts ends with the heading row alone and a total
// of 0.00.
void frmDetailsContract::FillReceiptHistory()
{
    // Cutting back to the heading row drops the earlier receipts; without it each call would
    // append them again.
    fgReceipts->setRows(1);
    Currency sum;
    for (const ContractReceipt& r : ReceiptsOfBooking(m_reservation->BookingNumber())) {
        // The row count before growing is the index of the new row: with only the heading it is 1,
        // so the first receipt goes to row 1.
        const std::int32_t at = fgReceipts->Rows();
        fgReceipts->setRows(at + 1);
        fgReceipts->setTextMatrix(at, 0, r.documentNum);
        fgReceipts->setTextMatrix(at, 1, u"Acc Payment"_s);
        fgReceipts->setTextMatrix(at, 2, vbFormat(Variant(r.amount), u"#0.00"_s));
        fgReceipts->setTextMatrix(at, 3, r.timeStamp);
        sum += r.amount;
    }
    lblReceiptTotal->setText(vbFormat(Variant(sum), u"0.00"_s));
    m_receiptSum = sum;
    fgReceipts->setEnabled(true);
    frameReceipts->setEnabled(true);
}

// Works in two stages: the window and booking values are gathered into one input for
// ContractSummary, and the rows it returns are then painted into fgQuickView.
void frmDetailsContract::FillCostsSummary()
{
    clsReservation& r = *m_reservation;
    ContractSummaryInput in;
    in.itemDescription = lblItemDescription->text();
    in.duration = txtDurationCharged->text();
    in.taxText = lblPriceTax->text();
    in.priceExclText = txtPriceExcl->text();
    in.priceInclText = txtPriceIncl->text();
    const Currency incl = amountOf(txtPriceIncl->text());
    // Takes the tax back out of the inclusive price: at a rate of 15, 115.00 becomes 115 * 100 /
    // 115 = 100.00. For an untaxed item both prices are equal.
    in.priceExcl = itemTaxed() ? Currency::fromDouble(incl.toDouble() * 100.0 / (itemTaxRate() + 100.0)) : incl;
    collReservationAddCosts& costs = r.AddCosts();
    // A cost line may have no rate, and then passes an empty code instead of following a null
    // pointer.
    for (const AddCostPtr& line : costs)
        in.costs.push_back({line->AddCostType() == 1, line->Rate() ? line->Rate()->Code() : QString(),
                            line->Description(), line->Qty(), line->Tax(), line->Excl(), line->Amount()});
    in.costsTotalInc = costs.TotalInc();
    in.costsTotalExcl = costs.TotalExcl();
    // This flag decides whether journals, their rates and credit notes are fetched at all;
    // otherwise those lists keep their initial state.
    in.packageLinked = TPInterfaceType() == 1;
    in.journalsShown = in.packageLinked;
    const clsDeposits& d = r.Deposit();
    in.deposit.raised = d.Raised();
    in.deposit.applied = d.Applied();
    in.deposit.refunded = d.Refunded();
    in.deposit.dateRaised = dateText(d.DateRaised());
    in.deposit.dateCompleted = dateText(d.DateCompleted());
    in.depositAmountText = txtDepAmount->text();
    in.depositRefundText = txtDepRefundAmount->text();
    in.depositForfeitText = txtDepForfeitAmount->text();

    std::vector<ContractSummaryRow> rows;
    // The rows are assigned last, so an error in any lookup leaves them empty. After the message
    // the grid is still cut to its heading row, and no old figures stay on view.
    try {
        if (in.journalsShown) {
            in.journals = JournalsOfBooking(r.ClientCode(), r.ItemCode(), r.ArrivalDate().date(),
                                            r.DepartureDate().date());
            in.rates = JournalRatesFor(in.journals, in.packageLinked);
        }
        // Refreshes the receipt list and m_receiptSum along with the summary; the receipts are
        // then read again for the summary's own input.
        FillReceiptHistory();
        in.receipts = ReceiptsOfBooking(r.BookingNumber());
        if (in.packageLinked)
            in.creditNotes = CreditNoteListOfBooking(r.BookingNumber());
        if (r.ContractID() != 0)
            in.contractDeposit = DepositOfContract(r.ContractID());
        rows = ContractSummary(in);
    } catch (const Error& e) {
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical,
                             u"Quellbay"_s);
    }
    fgQuickView->setRows(1);
    const QColor face = QApplication::palette().color(QPalette::Button);
    // Packs the colour with red in the lowest byte: red 240, green 230, blue 220 gives 240 + 58880
    // + 14417920 = 14477040.
    const std::int32_t back = face.red() | (face.green() << 8) | (face.blue() << 16);
    for (const ContractSummaryRow& row : rows) {
        const std::int32_t at = fgQuickView->Rows();
        fgQuickView->setRows(at + 1);
        for (std::int32_t c = 0; c < 5; ++c)
            fgQuickView->setTextMatrix(at, c, row.cells[static_cast<std::size_t>(c)]);
        if (row.highlighted)
            fgQuickView->HighlightRow(at, back, 255);
        if (row.bold) {
            SetRowBold(static_cast<std::int16_t>(at), true);
        }
        // A negative colour means that the row keeps the text colour it already has.
        if (row.colour >= 0)
            SetRowForeColor(static_cast<std::int16_t>(at), row.colour);
        // The bold and colour helpers move the current cell, and a plain row does not select one,
        // so the first cell is chosen explicitly before it is made bold.
        fgQuickView->setRow(at);
        fgQuickView->setCol(0);
        if (row.firstBold)
            fgQuickView->setCellFontBold(true);
    }
    fgQuickView->setEnabled(true);
}

} // namespace qb

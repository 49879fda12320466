// The Total Costs Summary tab: one read-only grid rebuilt from nothing each time the tab is shown.

#include "contracts/windows/frmDetailsProperty/frmDetailsProperty.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsDeposits.h"
#include "bookings/clsReservation.h"
#include "contracts/BookingWindowRules.h"
#include "contracts/PropertySummary.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/AccountingWorkstation.h"
#include "core/clsRate.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/clsItem.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

// Builds the summary grid once with its heading row, and refills it from the letting on each call
// of GenerateQuickView. That method gathers texts from the window, figures from the reservation
// and, with a linked package, journals and credit notes into one PropertySummaryInput.
// PropertySummary turns this into rows, which are then painted into the grid. An Error while
// gathering or building still lets the finished rows be painted, but leaves the grid disabled.
void frmDetailsProperty::buildSummaryTab()
{
    frameTabQuickView = new QFrame(ssTab1);
    frameTabQuickView->setObjectName(u"frameTabQuickView"_s);
    auto* v = new QVBoxLayout(frameTabQuickView);
    fgQuickView = new ctlFlexGrid(frameTabQuickView);
    fgQuickView->setObjectName(u"fgQuickView"_s);
    v->addWidget(fgQuickView);
    fgQuickView->setAllowSelection(false);
    fgQuickView->setCols(5);
    fgQuickView->setFixedCols(0);
    fgQuickView->setRows(1);
    const std::array<QString, 5> headings{u"Description"_s, u"Qty"_s, u"Tax"_s, u"Excl"_s, u"Incl"_s};
    // The description column is wide, so that journal texts are not cut.
    const std::array<std::int32_t, 5> widths{5200, 600, 1200, 1200, 1200};
    for (std::int32_t c = 0; c < 5; ++c) {
        fgQuickView->setTextMatrix(0, c, headings[static_cast<std::size_t>(c)]);
        fgQuickView->setColWidth(c, widths[static_cast<std::size_t>(c)]);
        fgQuickView->setColAlignment(c, static_cast<std::int16_t>(c == 0 ? 1 : c == 1 ? 4 : 7));
    }
}

void frmDetailsProperty::GenerateQuickView()
{
    clsReservation& r = *m_reservation;
    const bool linked = TPInterfaceType() == 1;
    PropertySummaryInput in;
    // Prices, duration and tax caption are taken as shown in the window, so the summary follows
    // edits that are not saved yet.
    in.seasons = optPriceCalculation[0]->isChecked();
    in.itemDescription = lblItemDescription->text();
    in.duration = txtDurationCharged->text();
    in.taxCaption = lblPriceTax->text();
    in.priceExcl = txtPriceExcl->text();
    in.priceIncl = txtPriceIncl->text();
    // The null test comes first, and allowTax depends on it, so m_lineItem is never dereferenced
    // when empty, including at the TaxRate call below.
    in.hasItem = m_lineItem && !m_lineItem->Code().isEmpty();
    in.allowTax = in.hasItem && m_lineItem->AllowTax();
    collReservationAddCosts& costs = r.AddCosts();
    // A cost line without a rate is kept, with an empty code.
    for (const AddCostPtr& line : costs)
        in.costs.push_back({line->AddCostType() == 1, line->Rate() ? line->Rate()->Code() : QString(),
                            line->Description(), line->Qty(), line->Tax(), line->Excl(), line->Amount()});
    in.costsTotalInc = costs.TotalInc();
    in.costsTotalExcl = costs.TotalExcl();
    in.packageLinked = linked;
    const clsDeposits& d = r.Deposit();
    // Filled by position, so the order of these values must match the member order of the deposit
    // structure.
    in.deposit = {d.Raised(),           d.Applied(),           d.Refunded(),
                  d.DateRaised(),       d.DateCompleted(),     txtDepAmount->text(),
                  txtDepRefundAmount->text(), txtDepForfeitAmount->text()};

    if (in.seasons)
        ReportQuoteError007(u"frmProperty GenerateQuickView"_s);
    std::vector<PropertySummaryRow> rows;
    // Set only after PropertySummary has returned, so an Error anywhere in the block leaves it
    // false.
    bool complete = false;
    try {
        if (in.allowTax)
            in.taxPercentage = TaxRate(m_lineItem->TaxCode());
        if (linked) {
            // The journals and their package tax table are read only with a linked package.
            in.journals = JournalsOfBooking(r.ClientCode(), r.ItemCode(), r.ArrivalDate().date(), r.DepartureDate().date());
            in.rates = JournalRatesFor(in.journals, true);
            LoadCreditNotes(r.BookingNumber());
            in.creditNotes = m_creditNotes;
        }
        // Refreshes fgReceipts, which the loop below reads back as text. The loop starts at 1 to
        // pass over the heading row.
        ShowReceiptHistory();
        for (std::int32_t i = 1; i < fgReceipts->Rows(); ++i)
            in.receipts.push_back({fgReceipts->TextMatrix(i, 0), fgReceipts->TextMatrix(i, 1), fgReceipts->TextMatrix(i, 2)});
        if (r.ContractID() != 0)
            in.contractDeposit = ContractDepositOfBooking(r.ContractID());
        PropertySummary(in, rows);
        complete = true;
    } catch (const Error& e) {
        // The rows built so far stay on show.
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical,
                             u"Quellbay"_s);
    }

    // Cuts the grid back to its headings. This is outside the try block, so rows from an earlier
    // call go even when this one failed.
    fgQuickView->setRows(1);
    const QColor face = QApplication::palette().color(QPalette::Button);
    // Packs the colour with red in the lowest byte: red 240, green 128 and blue 16 give 240 +
    // 32768 + 1048576 = 1081584.
    const std::int32_t back = face.red() | (face.green() << 8) | (face.blue() << 16);
    for (const PropertySummaryRow& row : rows) {
        // The old row count is the index of the new row: with only the headings present it is 1,
        // and the grid grows to 2.
        const std::int32_t at = fgQuickView->Rows();
        fgQuickView->setRows(at + 1);
        for (std::int32_t c = 0; c < 5; ++c)
            fgQuickView->setTextMatrix(at, c, row.cells[static_cast<std::size_t>(c)]);
        if (row.highlighted)
            fgQuickView->HighlightRow(at, back, 255);
        fgQuickView->setRow(at);
        // Colour and bold apply to the current cell, so each cell is made current in turn.
        // Counting down leaves column 0 current at the end. A negative colour keeps the grid's
        // own, and boldFirst affects the description only.
        for (std::int32_t c = 4; c >= 0; --c) {
            fgQuickView->setCol(c);
            if (row.colour >= 0)
                fgQuickView->setCellForeColor(row.colour);
            if (row.bold || (row.boldFirst && c == 0))
                fgQuickView->setCellFontBold(true);
        }
    }
    fgQuickView->setEnabled(complete);
}

} // namespace qb

// The Quick View tab: what the hire costs, rebuilt from the window's fields each time it is shown.

#include "contracts/windows/frmDetailsVehicle/frmDetailsVehicle.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "contracts/VehicleBookingRules.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/clsRate.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/clsItem.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPalette>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A Windows colour value (red in the lowest byte) of a palette colour.
std::int32_t windowsColour(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

} // namespace

void frmDetailsVehicle::FillCostSummary()
{
    clsReservation& r = *m_reservation;
    // Everything the summary needs is first gathered into a plain structure, so that
    // VehicleSummary works out the rows without touching a widget. Amounts are passed as the texts
    // on display, including edits not yet saved.
    VehicleSummaryInput in;
    in.groupNumber = r.GroupNumber();
    in.itemDescription = lblItemDescription->isVisible() || !txtSHItemDescription->isVisible()
                             ? lblItemDescription->text()
                             : txtSHItemDescription->text();
    in.daysCharged = txtDurationCharged->text();
    in.taxText = lblTax->text();
    in.priceExclText = lblPriceExcl->text();
    in.priceInclText = lblPriceIncl->text();
    // Tax applies only when a vehicle with a code is loaded and it allows tax. A tax code with no
    // known rate counts as 0.
    in.vehicleTaxed = !m_item->Code().isEmpty() && m_item->AllowTax();
    if (in.vehicleTaxed)
        in.vehicleTaxRate = KnownTaxRate(m_item->TaxCode()).value_or(0.0);
    collReservationAddCosts& costs = r.AddCosts();
    // A line without a rate is still listed, with an empty code.
    for (const AddCostPtr& line : costs)
        in.costs.push_back({line->AddCostType() == 1, line->Rate() ? line->Rate()->Code() : QString(),
                            line->Description(), line->Qty(), line->Tax(), line->Excl(), line->Amount()});
    in.costsTotalInc = costs.TotalInc();
    in.costsTotalExcl = costs.TotalExcl();
    in.depositPaid = chkDepPaid->isChecked();
    in.depositPaidDate = dpDepDatePaid->date();
    in.depositAmount = txtDepositAmount->text();
    in.invoiceTotal = lblInvoiceTotal->text();

    // Cuts the grid back to its heading row; without this each showing would add the rows again
    // below the old ones.
    fgQuickView->setRows(1);
    // The grid takes colours with red in the lowest byte: red 255, green 128, blue 0 becomes 255 +
    // 128 * 256 = 33023.
    const std::int32_t face = windowsColour(QApplication::palette().color(QPalette::Button));
    for (const SummaryRow& row : VehicleSummary(in)) {
        // The old row count is the index of the new row: with only the heading, Rows() is 1 and
        // the first cost goes into row 1.
        const std::int32_t at = fgQuickView->Rows();
        fgQuickView->setRows(at + 1);
        for (std::int32_t c = 0; c < 5; ++c)
            fgQuickView->setTextMatrix(at, c, row.cells[static_cast<std::size_t>(c)]);
        if (row.highlighted)
            fgQuickView->HighlightRow(at, face, 255);
    }
}

} // namespace qb

// The invoice total and the Total Costs Summary tab: the rental, its costs, the payments, the
// credit notes and the journals of the booking, rebuilt each time the tab is shown.

#include "contracts/windows/frmDetailsStorage/frmDetailsStorage.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "contracts/StorageBookingRules.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/AccountingWorkstation.h"
#include "core/clsRate.h"
#include "core/modStartUp.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>

using namespace Qt::StringLiterals;

namespace qb {

void frmDetailsStorage::ShowInvoiceTotal()
{
    const Variant price(txtPriceIncl->text());
    // A price that is empty or half typed leaves the last total standing. Otherwise 500.00 with
    // additional costs of 75.50 shows 575.50.
    if (!price.isNumeric())
        return;
    lblInvoiceTotal->setText(vbFormat(Variant(price.toCurrency() + m_reservation->AddCosts().TotalInc()), u"0.00"_s));
}

// Collects the input, lets StorageSummary turn it into rows, and then rebuilds the grid. The
// rental line comes from the window's boxes and so includes unsaved typing, while payments, credit
// notes and journals are looked up with the values held in the booking object.
void frmDetailsStorage::FillCostsSummary()
{
    clsReservation& r = *m_reservation;
    const bool linked = TPInterfaceType() == 1;
    StorageSummaryInput in;
    in.itemDescription = lblItemDescription->text();
    in.duration = txtDurationCharged->text();
    in.taxText = lblVAT->text();
    in.priceExclText = txtPriceExcl->text();
    in.priceInclText = txtPriceIncl->text();
    collReservationAddCosts& costs = r.AddCosts();
    // A cost line may have no rate; its code is then left empty.
    for (const AddCostPtr& line : costs)
        in.costs.push_back({line->AddCostType() == 1, line->Rate() ? line->Rate()->Code() : QString(),
                            line->Description(), line->Qty(), line->Tax(), line->Excl(), line->Amount()});
    in.costsTotalInc = costs.TotalInc();
    in.costsTotalExcl = costs.TotalExcl();
    in.companyTaxPercentage = TaxPercentage().toDouble();
    in.packageLinked = linked;

    // Declared outside the try block so that it survives an error. If one of the reads before
    // StorageSummary fails, it is still empty and the grid shows only its headings.
    std::vector<SummaryRow> rows;
    try {
        in.received = ReceivedOnBooking(r.BookingNumber());
        if (linked)
            in.credits = CreditNotesOfBooking(r.BookingNumber());
        in.journals = JournalsOfBooking(r.ClientCode(), r.ItemCode(), r.ArrivalDate().date(), r.DepartureDate().date());
        // The rates are chosen from the journals just read, so this cannot move above them.
        in.rates = JournalRatesFor(in.journals, linked);
        StorageSummary(in, rows);
    } catch (const Error& e) {
        // The rows read so far stay on show.
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical,
                             u"Quellbay"_s);
    }
    // Drops the rows of the last showing and keeps the headings in row 0.
    fgQuickView->setRows(1);
    const QColor face = QApplication::palette().color(QPalette::Button);
    // Packed with red in the lowest byte: a grey of 240, 240, 240 becomes 15790320.
    const std::int32_t back = face.red() | (face.green() << 8) | (face.blue() << 16);
    for (const SummaryRow& row : rows) {
        // The row count before growing is the index of the new row: with only the headings it is
        // 1.
        const std::int32_t at = fgQuickView->Rows();
        fgQuickView->setRows(at + 1);
        for (std::int32_t c = 0; c < 5; ++c)
            fgQuickView->setTextMatrix(at, c, row.cells[static_cast<std::size_t>(c)]);
        if (row.highlighted)
            fgQuickView->HighlightRow(at, back, 255);
    }
}

} // namespace qb

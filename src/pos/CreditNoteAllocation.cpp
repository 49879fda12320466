/*
 * Works out how much of each invoice line a credit note takes back, from amounts and quantities
 * entered as text. AmountEntry, QuantityEntry and AllocateClick correct the texts of an
 * AllocationRow and then store them in the CreditNoteLine, so row and line agree to the cent. The
 * amount credited is kept between 0 and the line's remaining balance when an amount or quantity is
 * entered. RefundInvoiceInTotal changes the lines alone, so texts already shown have to be
 * refreshed from them.
 */
#include "pos/CreditNoteAllocation.h"

#include "contracts/creditnote/ContractCreditNote.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Zero = u"0.00"_s;

// Blank text is ruled out before the Variant test; valueOf then counts whatever is not a number as
// 0.
bool numeric(const QString& text) { return !text.trimmed().isEmpty() && Variant(text).isNumeric(); }
double valueOf(const QString& text) { return numeric(text) ? Variant(text).toDouble() : 0.0; }
Currency cents(Currency value) { return value.roundedAwayFromZero(2); }
QString F(double value) { return TwoDecimals(Currency::fromDouble(value)); }
Currency stored(const QString& text) { return Currency::fromDouble(valueOf(text)).roundedAwayFromZero(2); }

// The invoice line's unit price incl. tax times the credited quantity, as shown.
double amountForQty(const CreditNoteLine& line, double qty)
{
    // A line of 100.00 for 3.00 units credits 66.67 for 2, once the caller has formatted the
    // result. The invoice quantity must not round to 0.00, which noUnitPrice checks beforehand.
    return cents(line.InclAmount).toDouble() / cents(line.Qty).toDouble() * qty;
}

// An item whose invoice quantity shows as 0.00 has no unit price to credit by.
bool noUnitPrice(const CreditNoteLine& line) { return line.QtyAllocatable && cents(line.Qty) == Currency(); }

void store(CreditNoteLine& line, AllocationRow& row)
{
    // The line takes its values from the texts shown, so what is saved is what was displayed. The
    // tick follows the amount: any credit above 0 sets it, and 0.00 clears it.
    line.NewTotal = stored(row.newTotal);
    line.Allocation = stored(row.amount);
    line.Allocate = line.Allocation > Currency();
    row.ticked = line.Allocate;
}

// The remaining value; an amount above what remains is cut back to it.
bool capAtBalance(const CreditNoteLine& line, AllocationRow& row)
{
    const double balance = cents(line.LineInclBalance).toDouble();
    row.newTotal = F(balance - valueOf(row.amount));
    // With a balance of 80.00, an amount of 100.00 would leave -20.00, so the amount becomes 80.00
    // and the remainder 0.00. The true result tells QuantityEntry to correct the quantity too.
    if (stored(row.newTotal) >= Currency())
        return false;
    row.newTotal = Zero;
    row.amount = F(balance);
    return true;
}

} // namespace

bool AmountEntry(CreditNoteLine* line, AllocationRow& row)
{
    if (!line || !numeric(row.amount) || cents(line->LineInclBalance) == Currency() || noUnitPrice(*line)) {
        row.amount = Zero;
        return false;
    }
    // On a line credited by quantity the amount is worked out again from the quantity, so an
    // amount typed there does not stand. Only other lines take the amount as entered.
    if (line->QtyAllocatable)
        row.amount = F(amountForQty(*line, valueOf(row.qty)));
    // A negative credit would lower the total shown while the save leaves the line out.
    if (valueOf(row.amount) < 0)
        row.amount = Zero;
    capAtBalance(*line, row);
    store(*line, row);
    return true;
}

bool QuantityEntry(CreditNoteLine* line, AllocationRow& row)
{
    // Unreadable quantity text is left as typed and only the amount is cleared, whereas a line
    // that cannot be credited gets its quantity set to 0.00.
    if (line && !numeric(row.qty)) {
        row.amount = Zero;
        return false;
    }
    if (!line || cents(line->LineInclBalance) == Currency() || noUnitPrice(*line)) {
        row.qty = Zero;
        return false;
    }
    if (line->QtyAllocatable) {
        if (valueOf(row.qty) < 0)
            row.qty = Zero;
        row.amount = F(amountForQty(*line, valueOf(row.qty)));
    }
    if (valueOf(row.amount) < 0)
        row.amount = Zero;
    // A cut amount needs a matching quantity: with 2 units left at 40.00, entering 3 gives 120.00,
    // which is cut to 80.00 and the quantity to 2.00. The quantity is stored only after this step.
    if (capAtBalance(*line, row))
        row.qty = TwoDecimals(line->BalanceQty);
    line->AllocationQty = stored(row.qty);
    store(*line, row);
    return true;
}

void AllocateClick(CreditNoteLine* line, AllocationRow& row, bool checked)
{
    if (!line) {
        row.ticked = false;
        return;
    }
    if (checked)
        row.newTotal = F(cents(line->LineInclBalance).toDouble() - valueOf(row.amount));
    // The tick is set again from the amount, whatever was clicked: ticking a row with 0.00 leaves
    // it unticked, and a row with a positive amount stays ticked.
    store(*line, row);
}

bool RefundInvoiceInTotal(std::vector<CreditNoteLine>& lines, bool checked)
{
    if (lines.empty())
        return false;
    for (CreditNoteLine& line : lines) {
        if (checked) {
            line.Allocation = line.LineInclBalance;
            line.NewTotal = Currency();
            line.AllocationQty = line.BalanceQty;
            // A line with nothing left to credit keeps the flag it had.
            if (line.LineInclBalance != Currency())
                line.Allocate = true;
        } else {
            // Clearing the total refund also drops amounts entered on single lines before it.
            line.Allocation = Currency();
            line.NewTotal = line.LineInclBalance;
            line.AllocationQty = Currency();
            line.Allocate = false;
        }
    }
    return true;
}

} // namespace qb

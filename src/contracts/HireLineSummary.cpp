/*
 * Builds the statement from top to bottom by appending rows, so the order of the code is the order
 * on screen. Empty rows separate the blocks for the line and its costs, the total, the receipts
 * and the deposit. Amounts that arrive as text are copied unchanged into their cells and parsed
 * only where a sum needs them.
 */
#include "contracts/HireLineSummary.h"

#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Text that is not numeric counts as zero, so an empty price box adds nothing to the tax.
Currency number(const QString& text)
{
    const Variant v(text);
    return v.isNumeric() ? v.toCurrency() : Currency();
}

QString money(Currency value) { return value.toFixed(2); }

QString dateText(const DateTime& d) { return Variant(d).toString(); }

} // namespace

std::vector<HireLineSummaryRow> HireLineSummary(const HireLineSummaryInput& in)
{
    std::vector<HireLineSummaryRow> rows;
    // The returned reference points into the vector and the next add() may move its storage.
    // Finish filling a row before adding another.
    auto add = [&rows](const QString& marker = QString()) -> HireLineSummaryRow& {
        rows.emplace_back();
        rows.back().cells[0] = marker;
        return rows.back();
    };

    HireLineSummaryRow& line = add(in.contractNumber != 0 ? QString() : u"+"_s);
    line.cells[1] = in.contractNumber != 0 ? in.itemDescription + u" (Group)"_s : in.itemDescription;
    if (in.contractNumber != 0)
        line.colour = HireLineSummaryRow::Colour::Blue;
    line.cells[2] = in.qty;
    line.cells[3] = in.durationCharged;
    line.cells[4] = in.taxCaption;
    line.cells[5] = in.priceExcl;
    line.cells[6] = in.priceIncl;
    line.boldMarker = true;

    for (const HireLineSummaryCost& c : in.costs) {
        // A remark carries only its description: no marker, quantity or amounts.
        if (c.remark) {
            add().cells[1] = c.description;
            continue;
        }
        HireLineSummaryRow& r = add(u"+"_s);
        r.cells[1] = c.code + u" - "_s + c.description;
        r.cells[3] = c.qty.toString();
        r.cells[4] = money(c.tax);
        r.cells[5] = money(c.excl);
        r.cells[6] = money(c.amount);
        r.boldMarker = true;
    }
    add();

    // A contract line's own tax counts only when its tariff is charged to the line.
    Currency tax = in.costsTax;
    // With 115.00 incl, 100.00 excl and 3.00 tax on the costs, the tax is 18.00; for a contract
    // line whose tariff is not charged here it stays 3.00.
    if (in.contractNumber == 0 || in.tariffToReservation)
        tax += number(in.priceIncl) - number(in.priceExcl);
    HireLineSummaryRow& total = add();
    total.cells[1] = u"TOTAL DUE :"_s;
    total.cells[4] = money(tax);
    // Taken as the remainder, so the tax and exclusive cells add up to the invoice total: 230.00
    // with 18.00 tax leaves 212.00.
    total.cells[5] = money(number(in.invoiceTotal) - tax);
    total.cells[6] = in.invoiceTotal;
    total.colour = HireLineSummaryRow::Colour::Red;
    total.bold = true;

    // A new booking gets no receipts block and so no current due row, even when receipts were
    // passed in.
    if (!in.receipts.empty() && !in.newBooking) {
        add();
        for (const HireLineSummaryReceipt& receipt : in.receipts) {
            HireLineSummaryRow& r = add(u"-"_s);
            r.cells[1] = receipt.documentNumber + u" - "_s + receipt.transaction;
            r.cells[6] = receipt.amount;
            r.boldMarker = true;
        }
        add();
        HireLineSummaryRow& due = add();
        due.cells[1] = u"CURRENT DUE :"_s;
        due.cells[4] = u"0.00"_s;
        due.cells[5] = u"0.00"_s;
        due.cells[6] = money(number(in.currentDue));
        due.colour = HireLineSummaryRow::Colour::Red;
        due.bold = true;
    }

    if (in.depositRaised) {
        add();
        HireLineSummaryRow& title = add();
        title.cells[1] = u"' Deposits Report"_s;
        title.colour = HireLineSummaryRow::Colour::Blue;
        title.bold = true;
        HireLineSummaryRow& raised = add();
        raised.cells[1] = u"Deposit Raised - "_s + dateText(in.depositRaisedDate);
        raised.cells[6] = in.depositAmount;
    }
    // The three deposit flags are tested separately, so one statement can show several stages; the
    // heading depends on depositRaised alone.
    if (in.depositApplied) {
        HireLineSummaryRow& applied = add();
        applied.cells[1] = u"Deposit Applied - "_s + dateText(in.depositCompletedDate);
        // What remains of the deposit for the booking: 500.00 paid, 100.00 refunded and 50.00
        // forfeited shows 350.00.
        applied.cells[6] = money(in.depositPaid - in.refundTotal - in.forfeitTotal);
    }
    if (in.depositRefunded) {
        HireLineSummaryRow& refunded = add();
        refunded.cells[1] = u"Deposit Refunded - "_s + dateText(in.depositCompletedDate);
        refunded.cells[6] = in.depositRefundAmount;
        HireLineSummaryRow& forfeit = add();
        forfeit.cells[1] = u"Deposit Forfeiture - "_s + dateText(in.depositCompletedDate);
        forfeit.cells[6] = in.depositForfeitAmount;
    }
    return rows;
}

} // namespace qb

/*
 * Brings fixed costs onto the cost lines of a booking or sub-hire. Each fixed cost is held against
 * all lines by updateLines, which refreshes matching charges and reports whether a new line is
 * still needed. The two merges differ only in how remark lines are compared and in the whole
 * quantity of a new sub-hire line.
 */
#include "contracts/ContractFixedCostMerge.h"

#include "bookings/clsReservation.h"
#include "contracts/clsContract.h"
#include "contracts/clsSubhire.h"

#include <cmath>

namespace qb {

namespace {
enum class RemarkBy { Description, Remarks };

// True when the fixed cost must be appended: no line stands for it and no line blocks it.
bool updateLines(const clsAddCost& f, AddCostCollection& lines, RemarkBy remarkBy)
{
    bool add = true;
    for (const AddCostPtr& l : lines) {
        switch (l->AddCostType()) {
        case 0:
        case 3:
            // The loop goes on after a match, so every charge line with this code takes the
            // values.
            if (l->RateCode() == f.RateCode()) {
                l->setQty(f.Qty());
                l->setAmount(f.Amount());
                l->setRemarks(f.Remarks());
                add = false;
            }
            break;
        case 1:
            if (remarkBy == RemarkBy::Description ? l->Description() == f.Description() : l->Remarks() == f.Remarks())
                add = false;
            break;
        default:
            // Such a line blocks the append, yet charge lines after it are still updated.
            add = false;
            break;
        }
    }
    return add;
}
} // namespace

std::int16_t WholeQuantity(Currency qty)
{
    // 2.5 gives 2 and 3.5 gives 4 in the default rounding mode. The result must fit 16 bits, at
    // most 32767.
    return static_cast<std::int16_t>(std::nearbyint(qty.toDouble()));
}

void MergeFixedCosts(const AddCostCollection& fixed, AddCostCollection& lines)
{
    for (const AddCostPtr& f : fixed)
        if (updateLines(*f, lines, RemarkBy::Description))
            lines.AddAddCost(f->AddCostType(), f->RateCode(), f->Qty(), f->Amount(), f->Remarks());
}

void MergeSubhireFixedCosts(const AddCostCollection& fixed, WholeQuantityAddCosts& lines)
{
    for (const AddCostPtr& f : fixed)
        if (updateLines(*f, lines, RemarkBy::Remarks))
            lines.AddAddCost(f->AddCostType(), f->RateCode(), WholeQuantity(f->Qty()), f->Amount(), f->Remarks());
}

void MergeFixedCostsIntoBooking(clsContract& contract, clsReservation& booking)
{
    MergeFixedCosts(contract.ContractFixedAddCosts(), booking.AddCosts());
}

void MergeSubhireFixedCosts(clsContract& contract, clsSubhire& subhire)
{
    MergeSubhireFixedCosts(contract.ContractFixedSubhireAddCosts(), subhire.AddCosts());
}

} // namespace qb

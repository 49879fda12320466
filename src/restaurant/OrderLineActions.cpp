/*
 * Carries out the order window's changes to lines, components and preparations. An order line is
 * one object shared by the order's Lines and its group, so pricing or zeroing it through the group
 * changes the order too, while adding and removing must be done in both places and then told to
 * the grid. Anything already saved is put in a removed collection before it is taken off. The
 * component and preparation methods make no grid calls, and only the gratuity and service charge
 * methods refresh the total, so other callers have to see to that themselves.
 */
#include "restaurant/OrderLineActions.h"

#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modPOS.h"
#include "restaurant/collGroupTrnLines.h"
#include "platform/types/Error.h"
#include "transactions/clsTransaction.h"

namespace qb {

namespace {

// Codes that differ only in case count as the same charge in both searches below.
bool sameCode(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

int FindSubLineIndex(const QString& rateCode, const clsTransactionLine& line)
{
    for (int i = 1; i <= line.Lines().Count(); ++i)
        if (sameCode(line.Lines().Item(i)->RateCode(), rateCode))
            return i;
    return 0;
}

int FindPreparationIndex(const QString& rateCode, const collPreparations& preparations)
{
    for (int i = 1; i <= preparations.Count(); ++i)
        if (sameCode(preparations.Item(i)->RateCode(), rateCode))
            return i;
    return 0;
}

// The order, groups and grid are held by reference and must outlive this object.
OrderLineActions::OrderLineActions(clsTransaction& order, collGroupTrnLines& groups, BillGridSink& grid,
                                   const clsCustomer* customer)
    : m_order(order), m_groups(groups), m_grid(grid), m_pricing(order, customer)
{
}

// Runs before a line or component is priced, so that pricing meets refreshed service charge
// settings. Without parameters it does nothing.
void OrderLineActions::RefreshParameters() const
{
    if (const auto& parameters = Parameters())
        parameters->RefreshServiceCharge();
}

TransactionLinePtr OrderLineActions::AddOrderLine(const RatePtr& rate, Currency unitPrice)
{
    RefreshParameters();
    auto line = std::make_shared<clsTransactionLine>();
    line->setRate(rate);
    line->setQty(Currency::fromInt(1));
    m_pricing.PriceLine(*line, *rate, unitPrice, Currency::fromInt(1));
    m_pricing.SetLineStore(*line, *rate);
    // The index must be read before the line is added. Afterwards the code would be found in any
    // case, and a new group would be refreshed in the grid instead of added.
    const int group = m_groups.GetGroupIndex(rate->Code());
    m_groups.AddTransactionLine(line);
    if (group != 0)
        m_grid.RefreshGroup(group);
    else
        m_grid.AddGroup(m_groups.Count());
    // An order may not have a line collection yet; the first line creates it.
    if (!m_order.Lines())
        m_order.setLines(std::make_shared<collTransactionLines>());
    m_order.Lines()->AddLine(line);
    return line;
}

void OrderLineActions::AddComponentLine(clsTransactionLine& line, const RatePtr& rate)
{
    RefreshParameters();
    const Currency price = m_pricing.MenuItemPrice(*rate);
    if (const int k = FindSubLineIndex(rate->Code(), line); k != 0) {
        auto& sub = *line.Lines().Item(k);
        sub.setQty(sub.Qty() + Currency::fromInt(1));
        // The price is worked out for the whole new quantity, not for the extra unit: going from 2
        // to 3 prices 3.
        m_pricing.PriceLine(sub, *rate, price, sub.Qty());
        return;
    }
    auto sub = std::make_shared<clsTransactionLine>();
    sub->setRate(rate);
    sub->setQty(Currency::fromInt(1));
    m_pricing.PriceLine(*sub, *rate, price, Currency::fromInt(1));
    m_pricing.SetLineStore(*sub, *rate);
    line.Lines().AddLine(sub);
}

// Applies one press of a component in the direction set by m_componentOperator. A charge with a
// linked menu item is counted, and its sub-line follows the count; one without is only an
// instruction and stays at 1 or -1 however often it is pressed.
void OrderLineActions::AddComponentToLine(clsTransactionLine& line, const RatePtr& rate)
{
    const bool linked = !rate->LinkedMenuItem().isEmpty();
    auto& preparations = line.Preparations();
    const auto preparation = preparations.FindRateCode(rate->Code());
    const Currency one = Currency::fromInt(1);
    if (!preparation) {
        // Taking away something never added records -1 and leaves the sub-lines alone.
        if (m_componentOperator == 1) {
            preparations.Add(rate, 1, -one);
        } else {
            preparations.Add(rate, 0, one);
            if (linked)
                if (auto item = GetRateByCode(rate->LinkedMenuItem()))
                    AddComponentLine(line, item);
        }
        return;
    }
    if (m_componentOperator == 0) {
        preparation->setOperator(0);
        if (!linked) {
            preparation->setQty(one);
            return;
        }
        preparation->setQty(preparation->Qty() + one);
        // A sub-line unit is added only if the count ends above zero: from 1 to 2 adds one, from
        // -2 to -1 adds none.
        if (preparation->Qty() > Currency())
            if (auto item = GetRateByCode(preparation->Rate()->LinkedMenuItem()))
                AddComponentLine(line, item);
        return;
    }
    if (!linked) {
        preparation->setQty(-one);
        preparation->setOperator(1);
        return;
    }
    // From 2 to 1 the preparation stays an addition, from 1 to 0 it is taken off the line, and
    // below zero it becomes a removal.
    preparation->setQty(preparation->Qty() - one);
    if (preparation->Qty() < Currency()) {
        preparation->setOperator(1);
    } else if (preparation->Qty() == Currency()) {
        // A non-zero TransactionLineId marks a stored preparation, which must be noted before
        // Remove drops it.
        if (preparation->TransactionLineId() != 0)
            line.RemovedPreparations().AddLine(preparation);
        preparations.Remove(FindPreparationIndex(preparation->RateCode(), preparations));
    } else {
        preparation->setOperator(0);
    }
    // Runs for all three outcomes; when no sub-line of the linked item exists, the call simply
    // returns.
    RemoveComponentUnit(line, rate->LinkedMenuItem());
}

void OrderLineActions::AddGratuityLine()
{
    const auto& user = CurrentUser();
    auto rate = user ? user->GratuityRate() : nullptr;
    if (!rate)
        throw Error(91, QStringLiteral("Object variable or With block variable not set"), QStringLiteral("AddGratuityLine"));
    // Price2 is read before the new line joins the order. AddOrderLine updates the group rows but
    // not the total, hence the refresh after it.
    AddOrderLine(rate, m_order.Price2());
    m_grid.RefreshOrderTotal();
}

void OrderLineActions::AddServiceChargeLine()
{
    auto rate = m_order.ServiceChargeRate();
    if (!rate)
        throw Error(91, QStringLiteral("Object variable or With block variable not set"), QStringLiteral("AddServiceChargeLine"));
    // As with the gratuity, the amount is read before the line is added.
    AddOrderLine(rate, m_order.ServiceChargeAmount());
    m_grid.RefreshOrderTotal();
}

// Looks for the very same object, not the code, since several lines can carry one charge. Callers
// must hold their own pointer to the line, because removing it gives up the order's share.
void OrderLineActions::DetachOrderLine(const clsTransactionLine& line)
{
    if (!m_order.Lines())
        return;
    auto& lines = *m_order.Lines();
    for (int i = 1; i <= lines.Count(); ++i)
        if (lines.Item(i).get() == &line) {
            lines.Remove(i);
            return;
        }
}

void OrderLineActions::RemoveItemGroup(int group)
{
    const auto lines = m_groups.Item(static_cast<std::int16_t>(group));
    for (const auto& line : *lines) {
        if (line->Id() != 0)
            m_order.RemovedLines().AddLine(line);
        DetachOrderLine(*line);
    }
    // The group goes only after its lines have been noted and detached, and the grid is told last,
    // with the number the group had.
    m_groups.Remove(group);
    m_grid.RemoveGroup(group);
}

void OrderLineActions::RemoveGroupLine(int group, int lineNumber)
{
    const auto lines = m_groups.Item(static_cast<std::int16_t>(group));
    // The last line takes its group with it, whatever lineNumber says. An empty group must not
    // remain, because BillGridRows::GroupRow needs a first line.
    if (lines->Count() == 1) {
        RemoveItemGroup(group);
        return;
    }
    const auto line = lines->Item(lineNumber);
    if (line->Id() != 0)
        m_order.RemovedLines().AddLine(line);
    DetachOrderLine(*line);
    lines->Remove(lineNumber);
    m_grid.RemoveTransactionLine(group);
}

// Clears the amounts through all levels of sub-lines and leaves the quantities as they are.
void OrderLineActions::ZeroLineCharge(clsTransactionLine& line)
{
    line.setInclAmount(Currency());
    line.setServiceChargeIncl(Currency());
    line.setDiscount(Currency());
    for (const auto& sub : line.Lines())
        ZeroLineCharge(*sub);
}

void OrderLineActions::NoChargeItemGroup(int group)
{
    for (const auto& line : *m_groups.Item(static_cast<std::int16_t>(group)))
        ZeroLineCharge(*line);
    // One refresh after the loop is enough, and it shows the group with every line zeroed.
    m_grid.RefreshGroup(group);
}

void OrderLineActions::NoChargeGroupLine(int group, int lineNumber)
{
    const auto lines = m_groups.Item(static_cast<std::int16_t>(group));
    if (lines->Count() == 1) {
        NoChargeItemGroup(group);
        return;
    }
    ZeroLineCharge(*lines->Item(lineNumber));
    m_grid.RefreshGroup(group);
}

void OrderLineActions::RepriceItemGroup(int group)
{
    for (const auto& line : *m_groups.Item(static_cast<std::int16_t>(group)))
        m_pricing.RepriceLine(*line);
    m_grid.RefreshGroup(group);
}

void OrderLineActions::RemoveComponentUnit(clsTransactionLine& line, const QString& rateCode)
{
    RefreshParameters();
    const int k = FindSubLineIndex(rateCode, line);
    if (k == 0)
        return;
    const auto sub = line.Lines().Item(k);
    // Above 1, a unit comes off and the rest is priced again as a whole, so 3 becomes 2 priced for
    // 2. At 1 or less the sub-line itself goes, and a saved one is noted on its parent line, not
    // on the order.
    if (sub->Qty() > Currency::fromInt(1)) {
        sub->setQty(sub->Qty() - Currency::fromInt(1));
        const auto& rate = *sub->Rate();
        m_pricing.PriceLine(*sub, rate, m_pricing.MenuItemPrice(rate), sub->Qty());
        return;
    }
    if (sub->Id() != 0)
        line.RemovedLines().AddLine(sub);
    line.Lines().Remove(k);
}

int OrderLineActions::RemovePreparation(clsTransactionLine* selectedLine, int preparation, int selectedPreparation)
{
    if (!selectedLine)
        return selectedPreparation;
    auto& preparations = selectedLine->Preparations();
    const auto removed = preparations.Item(preparation);
    const auto& rate = removed->Rate();
    if (removed->Operator() == 0 && rate && !rate->LinkedMenuItem().isEmpty()) {
        // Every unit the preparation counted goes with it, so that no sub-line stays on the bill
        // without its instruction.
        const Currency one = Currency::fromInt(1);
        // The test comes after the call, so at least one unit is removed: a quantity of 3 makes
        // three calls, and 1 or less makes one.
        for (Currency left = removed->Qty();; left -= one) {
            RemoveComponentUnit(*selectedLine, rate->LinkedMenuItem());
            if (left <= one)
                break;
        }
    }
    if (removed->TransactionLineId() != 0)
        selectedLine->RemovedPreparations().AddLine(removed);
    preparations.Remove(preparation);
    // Later rows move up by one. With row 3 selected, removing row 1 gives 2, removing row 3 gives
    // 0 for no selection, and removing row 4 leaves 3.
    if (preparation == selectedPreparation)
        return 0;
    if (preparation < selectedPreparation)
        return selectedPreparation - 1;
    return selectedPreparation;
}

} // namespace qb

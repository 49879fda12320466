/*
 * Moves additional cost lines between a hire contract and its selected booking, and works out the
 * service-charge lines again afterwards. A booking has to be selected before lines can move, since
 * the moves act on the current selection. Each move copies or merges the figures, removes the
 * source line and then rebuilds the charges by a remove step followed by an add step; for the
 * booking, these two pass amounts through members. Everything stays in memory on the contract
 * object until Accept writes it.
 */
#include "contracts/GroupRateAllocation.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsReservation.h"
#include "bookings/collReservations.h"
#include "contracts/clsGroupReservation.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modStartUp.h"
#include "platform/db/Connection.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Rounds to two decimals by way of the formatted text, so a total equals what is displayed:
// 12.3456 becomes 12.35.
Currency cents(Currency v) { return Variant(vbFormat(Variant(v), u"0.00"_s)).toCurrency(); }

// The first line whose charge code is exactly the code, from 0; -1 when none.
int findCost(AddCostCollection& costs, const QString& code)
{
    for (std::int16_t i = 0; i < costs.Count(); ++i)
        if (costs.Item(i).RateCode() == code)
            return i;
    return -1;
}

// The service-charge line of the collection, updated in place, or a new one at the end.
void rebuildServiceLine(AddCostCollection& costs, Currency inclusive)
{
    const std::shared_ptr<clsRate> charge = Parameters()->ServiceCharge();
    AddCostPtr line = costs.FindAddCostWithCode(Parameters()->ServiceChargeCode());
    const bool isNew = !line;
    if (isNew) {
        line = std::make_shared<clsAddCost>();
        line->setRate(charge);
        line->setAddCostType(0);
    }
    bool taxInclusive = true;
    const Currency exclusive = Variant(ConvertTaxInclusion(Variant(inclusive), charge->TaxCode(), taxInclusive)).toCurrency();
    line->setQty(Currency::fromInt(1));
    line->setExcl(exclusive);
    line->setAmount(inclusive);
    line->setServiceChargeIncl(Currency());
    // The tax is the remainder, so exclusive amount and tax always add up to the inclusive amount:
    // 120.00 with 100.00 exclusive gives 20.00.
    line->setTaxAmount(line->Amount() - line->Excl());
    if (isNew)
        costs.Add(line);
}

// A copy of the line's figures onto a new line, the amount last so that it stays exact.
void copyFigures(clsAddCost& to, clsAddCost& from)
{
    to.setQty(from.Qty());
    to.setExcl(from.Excl());
    to.setAmount(from.Amount());
    to.setServiceChargeIncl(from.ServiceChargeIncl());
    to.setTaxAmount(from.TaxAmount());
}

} // namespace

std::int32_t AllocStatusColour(const QString& status)
{
    // Each pair holds an index into StatusTable and a colour. The pairs are tried in this order
    // against the table's codes, and a status that matches none gets 0.
    const std::pair<int, std::int32_t> colours[] = {{0, 8816262}, {1, 12796996}, {2, 10855718},
                                                    {5, 2532773}, {3, 2500261},  {4, 2532646}};
    for (const auto& [entry, colour] : colours)
        if (status == StatusTable()[static_cast<std::size_t>(entry)].Code)
            return colour;
    return 0;
}

void MergeCostLine(clsAddCost& into, clsAddCost& from)
{
    // The old figures are read before anything is set, so the sums hold even if a setter changes
    // another figure. The figures are line totals and simply add up: 2 for 20.00 merged with 1 for
    // 10.00 gives 3 for 30.00. The source line is left as it was; the caller removes it.
    const Currency amount = into.Amount();
    const Currency excl = into.Excl();
    const Currency service = into.ServiceChargeIncl();
    const Currency tax = into.TaxAmount();
    into.setQty(from.Qty() + into.Qty());
    into.setAmount(amount + from.Amount());
    into.setExcl(excl + from.Excl());
    into.setServiceChargeIncl(service + from.ServiceChargeIncl());
    into.setTaxAmount(tax + from.TaxAmount());
}

GroupRateAllocation::GroupRateAllocation(std::int32_t groupNumber)
    : m_contract(std::make_shared<clsGroupReservation>())
{
    // The number must be set first, because the bookings and the charge settings are read from the
    // contract after it.
    m_contract->setNumber(groupNumber);
    if (BookingCount() > 0)
        Select(1);
    // With the charge switched off or zero, a service-charge line the contract already has is left
    // alone.
    if (m_contract->ApplyServiceCharge() && ServiceCharge() > Currency()) {
        RemoveGroupServiceCharge();
        AddGroupServiceCharge();
    }
}

GroupRateAllocation::~GroupRateAllocation() = default;

bool GroupRateAllocation::ContractInvoiced() const { return !m_contract->InvoiceNum().isEmpty(); }

int GroupRateAllocation::BookingCount() const { return m_contract->Reservations().Count(); }

// Booking positions count from 1, whereas the cost line indexes of the collections count from 0.
clsReservation& GroupRateAllocation::Booking(int position) const
{
    return *m_contract->Reservations().Item(static_cast<std::int16_t>(position));
}

void GroupRateAllocation::Select(int position)
{
    m_selected = position;
    // Remembers by number which bookings were opened; Accept saves the cost lines of these only.
    // Selecting a booking twice adds nothing.
    m_loadedCosts.insert(Booking(position).BookingNumber());
}

bool GroupRateAllocation::MovesAllowed() const
{
    // The selection is tested before the booking is looked up, so no look-up happens while none is
    // selected.
    return !ContractInvoiced() && m_selected > 0 && !Booking(m_selected).Invoiced();
}

// Follows the current selection, so a booking must be selected when this is called.
collReservationAddCosts& GroupRateAllocation::childCosts() const { return Booking(m_selected).AddCosts(); }

bool GroupRateAllocation::serviceChargeCode(const QString& code) const
{
    return code == Parameters()->ServiceChargeCode() || code == Parameters()->SCInvoicedCode();
}

// Takes contract rows counted from 1 and moves them to the selected booking. A code the booking
// already has is merged into that line; otherwise a new line is made. Returns false when nothing
// moved, and then no charge is rebuilt.
bool GroupRateAllocation::MoveToChild(const std::set<int>& contractRows)
{
    m_movedServiceCharge = Currency();
    collGroupAddCosts& group = m_contract->AddCosts();
    collReservationAddCosts& child = childCosts();
    bool moved = false;
    // Runs from the end so that a removal does not shift rows still to be visited. With rows 1 and
    // 3 chosen, index 2 goes first and then index 0.
    for (int i = group.Count(); i >= 1; --i) {
        const AddCostPtr line = group.AddCost(static_cast<std::int16_t>(i - 1));
        // Lines of another cost type are passed over even when their row is chosen.
        if (!contractRows.count(i) || line->AddCostType() != 0)
            continue;
        if (serviceChargeCode(line->RateCode()))
            return false;
        const int d = findCost(child, line->RateCode());
        if (d == -1) {
            auto added = std::make_shared<clsAddCost>();
            // The new line uses the same rate object as the contract's line.
            added->setRate(line->RateObject());
            added->setAddCostType(line->AddCostType());
            copyFigures(*added, *line);
            child.Add(added);
        } else {
            clsAddCost& into = child.Item(static_cast<std::int16_t>(d));
            m_movedServiceCharge = into.ServiceChargeIncl();
            MergeCostLine(into, *line);
        }
        group.Remove(static_cast<std::int16_t>(i - 1));
        moved = true;
    }
    if (!moved)
        return false;
    // Both sides are rebuilt, because the contract has lost cost lines and the booking has gained
    // them.
    if (m_contract->ApplyServiceCharge() && ServiceCharge() > Currency()) {
        RemoveGroupServiceCharge();
        AddGroupServiceCharge();
    }
    if (ServiceCharge() > Currency()) {
        RemoveBookingServiceCharge();
        AddBookingServiceCharge();
    }
    return true;
}

// The reverse of MoveToChild, with booking rows counted from 1 and the same backward loop, merging
// and return value. Here the booking's charge is rebuilt before the contract's.
bool GroupRateAllocation::MoveToGroup(const std::set<int>& bookingRows)
{
    m_movedServiceCharge = Currency();
    collGroupAddCosts& group = m_contract->AddCosts();
    collReservationAddCosts& child = childCosts();
    bool moved = false;
    for (int d = child.Count() - 1; d >= 0; --d) {
        const AddCostPtr line = child.AddCost(static_cast<std::int16_t>(d));
        // The index counts from 0 and the chosen rows from 1, hence the added one.
        if (!bookingRows.count(d + 1) || line->AddCostType() != 0)
            continue;
        if (serviceChargeCode(line->RateCode()))
            return false;
        m_movedServiceCharge = line->ServiceChargeIncl();
        const int y = findCost(group, line->RateCode());
        if (y == -1) {
            auto added = std::make_shared<clsAddCost>();
            auto rate = std::make_shared<clsRate>();
            // The rate is loaded afresh from its code, so the contract's line gets a rate object
            // of its own.
            rate->LoadFromId(line->RateCode());
            added->setRate(rate);
            copyFigures(*added, *line);
            group.Add(added);
        } else {
            MergeCostLine(group.Item(static_cast<std::int16_t>(y)), *line);
        }
        child.Remove(static_cast<std::int16_t>(d));
        moved = true;
    }
    if (!moved)
        return false;
    if (ServiceCharge() > Currency()) {
        RemoveBookingServiceCharge();
        AddBookingServiceCharge();
    }
    if (m_contract->ApplyServiceCharge() && ServiceCharge() > Currency()) {
        RemoveGroupServiceCharge();
        AddGroupServiceCharge();
    }
    return true;
}

void GroupRateAllocation::RemoveGroupServiceCharge()
{
    collGroupAddCosts& group = m_contract->AddCosts();
    const int p = findCost(group, Parameters()->ServiceChargeCode());
    if (p != -1)
        group.Remove(static_cast<std::int16_t>(p));
}

void GroupRateAllocation::AddGroupServiceCharge()
{
    const double tax = TaxRate(Parameters()->ServiceCharge()->TaxCode());
    // The percentage is taken on the rental before tax, and the tax is then put on top. A 10%
    // charge on 200.00 with 20% tax gives 20.00 and then 24.00; if the cost lines carry 5.00 of
    // service charge, the new line is 29.00 inclusive.
    const Currency surcharge = Currency::fromDouble((1.0 + tax / 100.0) *
                                                    (ServiceCharge().toDouble() / 100.0 * GroupRentalExclTotal().toDouble()));
    rebuildServiceLine(m_contract->AddCosts(), m_contract->AddCosts().TotalServiceChargeIncl() + surcharge);
}

void GroupRateAllocation::RemoveBookingServiceCharge()
{
    collReservationAddCosts& child = childCosts();
    const int p = findCost(child, Parameters()->ServiceChargeCode());
    // Reset first, so that AddBookingServiceCharge starts from zero when no line is removed and
    // not from the amount of an earlier move.
    m_removedBookingServiceCharge = Currency();
    if (p == -1 || !Booking(m_selected).ApplyServiceCharge())
        return;
    m_removedBookingServiceCharge = child.Item(static_cast<std::int16_t>(p)).Amount();
    child.Remove(static_cast<std::int16_t>(p));
}

// Must follow RemoveBookingServiceCharge, which supplies the amount it starts from.
void GroupRateAllocation::AddBookingServiceCharge()
{
    if (!Booking(m_selected).ApplyServiceCharge())
        return;
    collReservationAddCosts& child = childCosts();
    // A single line moved to the contract takes its own service charge with it: with 12.00 removed
    // and 2.00 moved, the new line is 10.00.
    const Currency inclusive = m_movedServiceCharge != Currency()
                                   ? m_removedBookingServiceCharge - m_movedServiceCharge
                                   : m_removedBookingServiceCharge + child.TotalServiceChargeIncl();
    rebuildServiceLine(child, inclusive);
}

Currency GroupRateAllocation::GroupRentalTotal() const
{
    Currency total;
    // Bookings that carry their own tariff are left out; ShowChildTotals shows their rental.
    for (const auto& r : m_contract->Reservations())
        if (!r->TariffToReservation())
            total += r->ItemPrice();
    return total;
}

// The base for the contract's service-charge percentage: item and plant prices before tax, of the
// bookings whose tariff goes to the contract.
Currency GroupRateAllocation::GroupRentalExclTotal() const
{
    Currency total;
    for (const auto& r : m_contract->Reservations())
        if (!r->TariffToReservation())
            total += r->ExclItemPrice() + r->ExclPlantPrice();
    return total;
}

GroupRateAllocation::GroupTotals GroupRateAllocation::ShowGroupTotals() const
{
    GroupTotals t;
    t.rental = cents(GroupRentalTotal());
    t.addCosts = cents(m_contract->AddCosts().TotalInc());
    t.receipts = cents(m_contract->GetReceiptTotal());
    t.refunds = cents(m_contract->GetDepositRefundTotal());
    t.forfeits = cents(m_contract->GetForfeitTotal());
    // Adds the rounded figures, so the amount due agrees with the figures beside it: 100.004 and
    // 50.004 show as 100.00 and 50.00 and make 150.00, while rounding their sum would give 150.01.
    // Receipts lower the amount due; refunds and forfeits raise it.
    t.due = t.rental + t.addCosts - t.receipts + t.refunds + t.forfeits;
    return t;
}

GroupRateAllocation::ChildTotals GroupRateAllocation::ShowChildTotals(int position) const
{
    ChildTotals t;
    clsReservation& r = Booking(position);
    // A booking with neither tariff nor costs of its own keeps the default totals.
    if (!r.TariffToReservation() && !r.CostToReservation())
        return t;
    if (r.TariffToReservation())
        t.rental = cents(r.ItemPrice());
    t.addCosts = cents(r.AddCosts().TotalInc());
    t.receipts = cents(r.GetReceiptTotal());
    // Taken from the booking itself and not added up from the figures here.
    t.due = cents(r.TotalDue(false));
    t.refunds = cents(r.GetDepositRefundTotal());
    t.forfeits = cents(r.GetDepositForfeitTotal());
    return t;
}

void GroupRateAllocation::Accept()
{
    // The contract and every booking's cost lines together, or nothing.
    db::TransactionGuard guard(CompanyConnection());
    m_contract->Save();
    for (const auto& r : m_contract->Reservations())
        if (m_loadedCosts.count(r->BookingNumber()))
            r->AddCosts().Save(-1);
    guard.commit();
}

} // namespace qb

/*
 * Adds a restaurant order's amounts to the cost lines of a room booking or a hire contract. The
 * order and the settings are first turned into an Addition, which carries the charge and the
 * amounts to post. The target is then loaded and checked, the Addition is put on its line, and the
 * result is saved. ChargeOrder picks the target from the payment type and posts food and service
 * charge as two separate rounds of load and save.
 */
#include "restaurant/InHouseCharges.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "transactions/clsTransaction.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr std::int32_t InHouseCostType = 2;

Currency Cents(Currency amount) { return amount.roundedAwayFromZero(2); }

[[noreturn]] void refuse(const QString& text) { throw Error(5, text, u"InHouseCharges"_s); }

// Takes the tax out of the order's service charge with the service charge's own tax code, and
// rounds to two decimals. Both additions use this result, so the part taken off the in-house line
// matches the part put on the service charge line.
Currency ExclusiveServiceCharge(const clsTransaction& order, const InHouseSettings& s)
{
    bool inclusive = true;
    return Cents(Variant(ConvertTaxInclusion(Variant(order.ServiceChargeAmount()), s.ServiceChargeTaxCode, inclusive))
                     .toCurrency());
}

// What one order contributes to one cost line. The code finds an existing line, while the rate is
// used only to make a new one, so both must name the same charge for the next order to find that
// line.
struct Addition {
    std::shared_ptr<clsRate> rate;
    QString code;
    Currency amount;
    Currency excl;
    bool roundExcl = false;
};

// The line of the charge in the costs, made when missing, with one more order's amounts on it.
void AddToLine(AddCostCollection& costs, const Addition& a)
{
    AddCostPtr line = costs.FindAddCostWithCode(a.code);
    if (!line) {
        auto fresh = std::make_shared<clsAddCost>();
        fresh->setRate(a.rate);
        fresh->setAddCostType(InHouseCostType);
        costs.Add(fresh);
        line = fresh;
    }
    // The collection hands out a more general pointer. A line of another type is refused here,
    // before any of its values change.
    auto* cost = dynamic_cast<clsAddCost*>(line.get());
    if (!cost)
        refuse(u"The cost line "_s + a.code + u" cannot be added to."_s);
    // Both sums are taken before the first setter runs. A line at 40.00 with quantity 2 and an
    // order of 15.50 becomes 55.50 with quantity 3. Only the service charge asks for its exclusive
    // sum to be rounded.
    const Currency amount = Cents(cost->Amount() + a.amount);
    const Currency excl = a.roundExcl ? Cents(cost->Excl() + a.excl) : cost->Excl() + a.excl;
    cost->setQty(cost->Qty() + Currency::fromInt(1));
    cost->setExcl(excl);
    cost->setAmount(amount);
}

Addition OrderAddition(const clsTransaction& order, const InHouseSettings& s)
{
    if (!s.InHouseRate)
        refuse(u"The in-house charge is not set up; the order cannot be charged."_s);
    // With Price1 110.00, service charge 10.00, tax 18.00 and 8.40 as the service charge without
    // tax, the amount is 100.00 and the exclusive amount 110.00 - 18.00 - 8.40 = 83.60.
    const Currency serviceExcl = s.ServiceChargePercent > Currency() ? ExclusiveServiceCharge(order, s) : Currency();
    return {s.InHouseRate, s.InHouseRate->Code(), order.Price1() - order.ServiceChargeAmount(),
            order.Price1() - order.TaxAmount() - serviceExcl, false};
}

Addition ServiceChargeAddition(const clsTransaction& order, const InHouseSettings& s)
{
    if (!s.SCInvoiced || s.SCInvoicedCode.isEmpty())
        refuse(u"The invoiced service charge is not set up; the service charge cannot be charged."_s);
    return {s.SCInvoiced, s.SCInvoicedCode, order.ServiceChargeAmount(), ExclusiveServiceCharge(order, s), true};
}

QString ReservationWord()
{
    return Captions() && !Captions()->ReservationCaption().isEmpty() ? Captions()->ReservationCaption() : u"Booking"_s;
}

void ChargeBooking(std::int32_t bookingNumber, const Addition& a)
{
    clsReservation booking;
    booking.LoadFromId(bookingNumber);
    // Whether the load worked is judged by the number the object carries afterwards. Zero is
    // refused separately, because comparing zero with zero would pass.
    if (bookingNumber == 0 || booking.BookingNumber() != bookingNumber)
        refuse(ReservationWord() + u" "_s + QString::number(bookingNumber) + u" no longer exists; the order cannot be charged to it."_s);
    AddToLine(booking.AddCosts(), a);
    // The booking's own save is told to leave the cost lines alone; the collection's save after it
    // writes them under the booking's number.
    booking.Save(-1, clsReservation::CostLines::Untouched);
    booking.AddCosts().Save(bookingNumber);
}

void ChargeGroup(std::int32_t groupNumber, const Addition& a)
{
    clsGroupReservation contract;
    contract.LoadFromId(groupNumber);
    if (groupNumber == 0 || contract.Number() != groupNumber)
        refuse(u"Contract "_s + QString::number(groupNumber) + u" no longer exists; the order cannot be charged to it."_s);
    contract.setNumber(groupNumber);
    collGroupAddCosts& costs = contract.AddCosts();
    // AddToLine returns nothing, so the line, found or newly made, is looked up by its code again
    // for the save.
    AddToLine(costs, a);
    // Only the cost line changes; the rest of the contract is left as it stands.
    contract.SaveCosts({costs.FindAddCostWithCode(a.code)});
}

} // namespace

// Without options or parameters the fields keep their defaults. That raises no error here; the
// missing charge is refused later, when an Addition is built from it.
InHouseSettings InHouseSettings::Current()
{
    InHouseSettings s;
    if (POSParameter())
        s.InHouseRate = POSParameter()->InHouseRate();
    if (const auto& p = Parameters()) {
        s.SCInvoicedCode = p->SCInvoicedCode();
        s.SCInvoiced = p->SCInvoiced();
        s.ServiceChargePercent = p->ServiceChargePerc();
        if (const auto rate = p->ServiceCharge())
            s.ServiceChargeTaxCode = rate->TaxCode();
    }
    return s;
}

namespace InHouseCharges {

// The Addition is built before ChargeBooking starts, so a missing set-up is reported before the
// booking is loaded. The three functions below work in the same order.
void ChargeOrderToBooking(const clsTransaction& order, const InHouseSettings& s)
{
    ChargeBooking(order.BookingNum(), OrderAddition(order, s));
}

void ChargeOrderToGroup(const clsTransaction& order, const InHouseSettings& s)
{
    ChargeGroup(order.GroupNum(), OrderAddition(order, s));
}

void ChargeServiceChargeToBooking(const clsTransaction& order, const InHouseSettings& s)
{
    ChargeBooking(order.BookingNum(), ServiceChargeAddition(order, s));
}

void ChargeServiceChargeToGroup(const clsTransaction& order, const InHouseSettings& s)
{
    ChargeGroup(order.GroupNum(), ServiceChargeAddition(order, s));
}

void ChargeOrder(const clsTransaction& order, const InHouseSettings& s)
{
    // A removed or zero service charge gets no line of its own. Payment types other than 2 and 3
    // post nothing.
    const bool serviceCharge = !order.ServiceChargeRemoved() && order.ServiceChargeAmount() > Currency();
    if (order.PaymentType() == 2) {
        ChargeOrderToBooking(order, s);
        // This loads the booking again and so builds on what the first call saved. An error here
        // comes after that save, so the caller's transaction has to span both.
        if (serviceCharge)
            ChargeServiceChargeToBooking(order, s);
    } else if (order.PaymentType() == 3) {
        ChargeOrderToGroup(order, s);
        if (serviceCharge)
            ChargeServiceChargeToGroup(order, s);
    }
}

} // namespace InHouseCharges

} // namespace qb

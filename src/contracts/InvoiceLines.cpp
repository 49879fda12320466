/*
 * Turns a booking or a contract into the transaction lines of its invoice, and works out the
 * invoice's date, its number and the status that follows. Both builders put the item lines first
 * and the additional costs after them, using the same helpers for charge code, amounts and service
 * charge. TariffToReservation divides the work: a booking with that flag is invoiced on itself,
 * and one without it that has a group number leaves its item line to the contract. Amounts are
 * rounded to cents on each line.
 */
#include "contracts/InvoiceLines.h"

#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/AccountingWorkstation.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modStartUp.h"
#include "items/ItemReadScope.h"
#include "items/clsItem.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "transactions/clsTransactionLine.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Halves move away from zero: 2.345 becomes 2.35 and -2.345 becomes -2.35.
Currency cents(Currency value) { return value.roundedAwayFromZero(2); }

// With no user signed in the store code is empty, so lines can still be built.
QString userStore() { return CurrentUser() ? CurrentUser()->MultiStoreCode() : QString(); }

// The charge an item line is invoiced under: the link code's for an item booked by link code.
QString itemLineCode(clsReservation& booking)
{
    // A booking with no item falls back to its own code. Only the link code is trimmed.
    const std::shared_ptr<clsItem>& item = booking.Item();
    return item && item->IsLinkCode() ? QString(item->LinkCode()).trimmed() : booking.ItemCode();
}

std::shared_ptr<clsTransactionLine> itemLine(clsReservation& booking, const QString& code, Currency qty)
{
    auto line = std::make_shared<clsTransactionLine>();
    line->setRate(InvoiceLineCharge(code));
    line->setQty(qty);
    // The amount is for the whole line and is not multiplied by qty: 3 units with an item price of
    // 300 and hours of 50 give 350, not 1050.
    line->setInclAmount(cents(booking.ItemPrice() + booking.HourTotalAmount()));
    line->setTaxCode(booking.TaxCode());
    line->setServiceChargeIncl(ServiceChargeIncl(booking.ItemPrice(), booking.HourTotalAmount(), booking.TaxCode()));
    line->setMultiStoreCode(userStore());
    return line;
}

} // namespace

DateTime InvoiceDateByMethod(std::int32_t method, const DateTime& start, const DateTime& end)
{
    switch (method) {
    case 0: return DateTime::fromDate(clock::today());
    case 1: return start;
    case 2: return end;
    default: return DateTime();
    }
}

DateTime ReservationInvoiceDate(const clsReservation& booking, std::int32_t method)
{
    return InvoiceDateByMethod(method, booking.ArrivalDate(), booking.DepartureDate());
}

DateTime GroupInvoiceDate(const clsGroupReservation& contract, std::int32_t method)
{
    return InvoiceDateByMethod(method, contract.dateStart(), contract.dateEnd());
}

QString ContractInvoiceNumber(const QString& prefix, std::int32_t contractNumber)
{
    // Prefix "INV" and number 123 give "INV000123"; a number longer than six digits keeps them
    // all.
    return prefix + vbFormat(Variant(contractNumber), u"000000"_s);
}

std::shared_ptr<clsRate> InvoiceLineCharge(const QString& code)
{
    return HeldChargeByCode(code);
}

QString InvoiceLineCostCode(const QString& itemCode)
{
    // The Xero test comes first, so such a workstation does not look the item up at all.
    return XeroInterface() ? QString() : HeldItemCostCode(itemCode);
}

Currency ServiceChargeIncl(Currency itemPrice, Currency hourTotalAmount, std::int16_t taxCode)
{
    // A percentage of zero or less ends here, so the service-charge record is needed only when
    // there is something to charge.
    if (ServiceCharge() <= Currency())
        return Currency();
    const std::shared_ptr<clsRate> serviceCharge = Parameters() ? Parameters()->ServiceCharge() : nullptr;
    if (!serviceCharge)
        throw Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s);
    // The percentage applies to the amount without tax, and tax is then added at the service
    // charge's own rate, which may differ from the item's. With both rates at 15, an amount of 115
    // has a base of 100; a 10 percent service charge is 10, and with its tax 11.50.
    const double base = RemoveTax(itemPrice + hourTotalAmount, taxCode).toDouble();
    const double rate = TaxRate(serviceCharge->TaxCode());
    return cents(Currency::fromDouble(base * (ServiceCharge().toDouble() / 100.0) * (rate / 100.0 + 1.0)));
}

std::shared_ptr<clsTransactionLine> AddCostInvoiceLine(clsAddCost& cost, const QString& multiStoreCode)
{
    // Both builders take the null as nothing to add, so other kinds of cost stay off the invoice.
    if (cost.AddCostType() != ChargeLine && cost.AddCostType() != BulkItemChargeLine)
        return nullptr;
    auto line = std::make_shared<clsTransactionLine>();
    line->setRate(cost.RateObject());
    line->setQty(cost.Qty());
    line->setInclAmount(cents(cost.Amount()));
    line->setTaxCode(cost.TaxCode());
    line->setServiceChargeIncl(cents(cost.ServiceChargeIncl()));
    line->setMultiStoreCode(multiStoreCode);
    return line;
}

std::shared_ptr<collTransactionLines> BuildReservationInvoiceLines(clsReservation& booking)
{
    auto lines = std::make_shared<collTransactionLines>();
    // A contract booking without its own tariff gives just its costs here; its item line comes
    // from BuildGroupInvoiceLines, and adding it here too would charge it twice.
    if (booking.TariffToReservation() || booking.GroupNumber() == 0)
        lines->AddLine(itemLine(booking, itemLineCode(booking), Currency::fromInt(1)));
    for (const AddCostPtr& cost : booking.AddCosts())
        if (auto line = AddCostInvoiceLine(*cost, userStore()))
            lines->AddLine(std::move(line));
    return lines;
}

std::shared_ptr<collTransactionLines> BuildGroupInvoiceLines(clsGroupReservation& contract)
{
    auto lines = std::make_shared<collTransactionLines>();
    for (const collReservations::ReservationPtr& line : contract.Reservations()) {
        clsReservation& booking = *line;
        // The same flag that gives a booking its own item line takes it out of the contract's
        // lines, so the two tests must stay in step.
        if (booking.TariffToReservation() || booking.ItemCode().startsWith(u"ZGR"_s, Qt::CaseInsensitive))
            continue;
        const std::shared_ptr<clsItem>& item = booking.Item();
        const bool linked = item && item->IsLinkCode();
        const QString code = itemLineCode(booking);
        // An item booked by link code shows its total quantity, any other shows 1; the amount is
        // the booking's full price either way.
        auto invoiceLine = itemLine(booking, code, Currency::fromInt(linked ? booking.QtyTotal() : 1));
        invoiceLine->setLineCostCode(InvoiceLineCostCode(code));
        lines->AddLine(std::move(invoiceLine));
    }
    // These are the costs held on the contract; the bookings' own AddCosts() are not walked here.
    for (const AddCostPtr& cost : contract.AddCosts())
        if (auto line = AddCostInvoiceLine(*cost, userStore()))
            lines->AddLine(std::move(line));
    return lines;
}

QString StatusAfterInvoice(const QString& status, Currency currentDue)
{
    // An overpaid booking, with a negative amount due, counts as settled. A status other than "A"
    // or "L" becomes "A" even when nothing is due.
    return (status == u"A"_s || status == u"L"_s) && currentDue <= Currency() ? u"R"_s : u"A"_s;
}

// Only an exact zero gives "R": a balance of -5 gives "A", where StatusAfterInvoice accepts a
// negative amount due.
QString StatusByBalance(Currency balance) { return balance == Currency() ? u"R"_s : u"A"_s; }

} // namespace qb

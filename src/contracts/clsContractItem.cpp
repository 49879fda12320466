/*
 * Prices the bookings and sub-hires of a contract item by one walk over its periods, which both
 * escalation methods call with their own start amount, month and percentage. The callback given to
 * the walk decides whether a period takes its amount, so invoiced ones keep their price. The walk
 * follows the collection's order, so the amounts are right only for periods sorted by date.
 */
#include "contracts/clsContractItem.h"

#include "bookings/clsReservation.h"
#include "contracts/ContractPeriods.h"
#include "contracts/clsSubhire.h"
#include "items/clsItem.h"

namespace qb {

namespace {

// Walks the periods with the running amount, raising it in the escalation month, and hands
// each period its amount.
template <class Apply>
void walkEscalation(const collPeriods& periods, Currency initial, std::uint8_t month, Currency percentage,
                    Apply apply)
{
    // With month 3 and monthly periods from January, January and February get the initial amount,
    // March the raised one, and the next March raises that again.
    Currency running = initial;
    for (const PeriodPtr& p : periods) {
        // The raise happens even when the period itself is invoiced, so later periods still build
        // on it.
        if (p->StartDate().date().month() == month)
            running = EscalatedAmount(running, percentage);
        apply(*p, running);
    }
}

} // namespace

clsContractItem::clsContractItem()
    : m_item(std::make_shared<clsItem>()), m_periods(std::make_shared<collPeriods>())
{
}

void clsContractItem::ApplyEscalation()
{
    walkEscalation(*m_periods, m_initialAmount, m_escMonth, m_escPerc, [](clsPeriod& p, Currency amount) {
        const auto& r = p.Reservation();
        if (r && !r->Invoiced() && r->InvoiceNum().isEmpty())
            r->setItemPrice(amount);
    });
}

void clsContractItem::ApplySubhireEscalation()
{
    walkEscalation(*m_periods, m_subhireInitialAmount, m_subhireEscMonth, m_subhireEscPerc,
                   [](clsPeriod& p, Currency amount) {
                       const auto& s = p.Subhire();
                       // A number made up of blanks counts as none.
                       if (s && !s->Invoiced() && s->InvoiceNum().trimmed().isEmpty())
                           s->setPrice(amount);
                   });
}

bool clsContractItem::HasUpdatedReservationsOrSubhires() const
{
    for (const PeriodPtr& p : *m_periods)
        if ((p->Reservation() && p->Reservation()->Invoiced()) || (p->Subhire() && p->Subhire()->Invoiced()))
            return true;
    return false;
}

} // namespace qb

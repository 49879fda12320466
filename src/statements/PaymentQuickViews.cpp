/*
 * Builds the text rows of two price breakdowns, one for a reservation and one for a sub-hire. Both
 * derive the price without tax from the price with tax, add a row for each added cost and then a
 * total. The reservation's deposit history follows its total, while the sub-hire's maintenance
 * costs come before its total. Rows go through add, which brings them to five cells. The tax
 * column is a difference between the other two amounts, except for added costs, which bring their
 * own tax.
 */
#include "statements/PaymentQuickViews.h"

#include "bookings/clsAddCost.h"
#include "bookings/clsDeposits.h"
#include "bookings/clsReservation.h"
#include "contracts/clsSubhire.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/clsItem.h"
#include "platform/db/Recordset.h"
#include "platform/types/VbFormat.h"

#include <map>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A code outside the tax table, or an entry not filled, counts as no tax.
double rateOf(std::int16_t taxCode) { return KnownTaxRate(taxCode).value_or(0.0); }

// Takes the tax out of an amount that includes it: 115.00 at a rate of 15 gives 115 * 100 / 115 =
// 100.00. A rate of zero leaves the amount as it is.
Currency withoutTax(Currency amount, std::int16_t taxCode)
{
    return Currency::fromDouble(amount.toDouble() * 100.0 / (100.0 + rateOf(taxCode)));
}

QString money(Currency amount) { return amount.toFixed(2); }
// The minus sign is part of the format, not of the value, so a positive 12.5 is shown as "-
// 12.50".
QString deduction(Currency amount) { return vbFormat(Variant(amount), u"- 0.00"_s); }
QString dateText(const DateTime& date) { return vbFormat(Variant(date), u"Short Date"_s); }

void add(std::vector<QuickViewRow>& rows, QStringList cells, QuickViewRow::Style style = QuickViewRow::Style::Plain)
{
    // Callers may leave out trailing cells; the missing ones become empty text so that a row has
    // its five columns.
    while (cells.size() < 5)
        cells.append(QString());
    rows.push_back({std::move(cells), style});
}

void addFirst(std::vector<QuickViewRow>& rows, const QString& first, QuickViewRow::Style style = QuickViewRow::Style::Plain)
{
    add(rows, {first}, style);
}

// The blank row and the heading are written only for a raised deposit. Applied is tested before
// refunded, so a deposit marked as both shows only the applied row.
void addDepositRows(std::vector<QuickViewRow>& rows, clsDeposits& deposit)
{
    if (deposit.Raised()) {
        addFirst(rows, QString());
        addFirst(rows, u"Deposits Report"_s, QuickViewRow::Style::Heading);
        add(rows, {u"Deposit Raised - "_s + dateText(deposit.DateRaised()), {}, {}, {}, money(deposit.Amount())});
    }
    if (deposit.Applied()) {
        add(rows, {u"Deposit Applied - "_s + dateText(deposit.DateCompleted()), {}, {}, {}, money(deposit.Amount())});
    } else if (deposit.Refunded()) {
        // The refund is what remains after the forfeit: a deposit of 500 with 120 forfeited gives
        // a row of 380.00 and one of 120.00. The forfeit row is written even when it is zero.
        add(rows, {u"Deposit Refunded - "_s + dateText(deposit.DateCompleted()), {}, {}, {},
                   money(deposit.Amount() - deposit.ForfeitAmount())});
        add(rows, {u"Deposit Forteiture - "_s + dateText(deposit.DateCompleted()), {}, {}, {},
                   money(deposit.ForfeitAmount())});
    }
}

// The part of a Rates row needed to describe a maintenance cost and split off its tax.
struct MaintenanceCharge {
    QString Code;
    QString Description;
    bool AllowTax = false;
    std::int16_t TaxCode = 0;
};

void addMaintenanceRows(std::vector<QuickViewRow>& rows, std::int32_t subhireNumber)
{
    // The rates are read into memory first and matched to the costs by code below. The key is the
    // case-folded code, so the lookup must fold its code too.
    std::map<QString, MaintenanceCharge> charges;
    const db::RecordsetPtr rates = OpenCompanyRecordset(u"SELECT Code, Description, AllowTax, TaxCode FROM Rates ORDER BY Code"_s,
                                                        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rates->eof(); rates->moveNext()) {
        MaintenanceCharge c{NzTyped(rates->value(u"Code"_s), u"STRING"_s).toString(),
                            NzTyped(rates->value(u"Description"_s), u"STRING"_s).toString(),
                            NzTyped(rates->value(u"AllowTax"_s), u"BOOLEAN"_s).toBool(),
                            NzTyped(rates->value(u"TaxCode"_s), u"INTEGER"_s).toInt16()};
        // Charge codes compare as the database compares text; the first in code order wins.
        charges.try_emplace(c.Code.toCaseFolded(), std::move(c));
    }
    rates->close();
    const db::RecordsetPtr costs = OpenCompanyRecordset(
        u"SELECT MaintenanceCosts.Amount, Damages.Rate FROM MaintenanceCosts INNER JOIN Damages ON "
        u"MaintenanceCosts.DamageID = Damages.Number WHERE MaintenanceCosts.SubhireNum = ? "
        u"ORDER BY MaintenanceCosts.DamageID"_s,
        {Variant(subhireNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // The blank row and heading wait for the first cost, so a sub-hire without maintenance costs
    // gets neither.
    bool headed = false;
    for (; !costs->eof(); costs->moveNext()) {
        if (!headed) {
            addFirst(rows, QString());
            addFirst(rows, Captions() ? Captions()->MaintenanceCaptionPlural() : QString(),
                     QuickViewRow::Style::Heading);
            headed = true;
        }
        const Currency amount = NzTyped(costs->value(u"Amount"_s), u"CURRENCY"_s).toCurrency();
        // Damages.Rate holds the charge code, folded here just as the map's keys are.
        const auto found = charges.find(NzTyped(costs->value(u"Rate"_s), u"STRING"_s).toString().toCaseFolded());
        // A cost whose code has no Rates row gets no line, since there is no description or tax
        // code to show for it.
        if (found == charges.end())
            continue;
        const MaintenanceCharge& c = found->second;
        // The stored amount includes tax when the charge allows tax. An amount of 230 at a rate of
        // 15 gives 200 without tax, and the cells read "- 30.00", "- 200.00" and "- 230.00".
        const Currency excl = c.AllowTax ? withoutTax(amount, c.TaxCode) : amount;
        add(rows, {c.Code + u" - "_s + c.Description, QString(), deduction(amount - excl), deduction(excl),
                   deduction(amount)});
    }
    costs->close();
}

} // namespace

std::vector<QuickViewRow> ReservationQuickView(clsReservation& booking, clsItem& item)
{
    // Has to come first: the tax flag, tax code and description used below are read from the item,
    // and the caller's object is changed by this load.
    item.LoadFromId(booking.ItemCode());
    const Currency price = booking.ItemPrice();
    const Currency priceExcl = item.AllowTax() ? withoutTax(price, item.TaxCode()) : price;
    collReservationAddCosts& costs = booking.AddCosts();
    // The totals start from the item's price and add the cost collection's own totals; they are
    // not summed from the rows below.
    const Currency incl = price + costs.TotalInc();
    const Currency excl = priceExcl + costs.TotalExcl();

    std::vector<QuickViewRow> rows;
    // A booking without a category, while hygiene slips are switched on, shows no item row. Its
    // price still counts in the total.
    const bool hygieneOnly = booking.Category().isEmpty() && Parameters() && Parameters()->PrintHygieneSlips();
    if (!hygieneOnly)
        add(rows, {item.Description(), booking.DurationCharged().toString(), money(price - priceExcl), money(priceExcl),
                   money(price)});
    for (const AddCostPtr& cost : costs) {
        // A remark has no quantity or amounts, so its description stands alone in the first
        // column.
        if (cost->AddCostType() == RemarkLine) {
            addFirst(rows, cost->Description());
            continue;
        }
        // The code of the attached rate is preferred, and the code kept on the cost itself serves
        // when no rate is attached.
        const QString code = cost->Rate() ? cost->Rate()->Code() : cost->RateCode();
        add(rows, {code + u" - "_s + cost->Description(), cost->Qty().toString(), money(cost->Tax()),
                   money(cost->Excl()), money(cost->Amount())});
    }
    addFirst(rows, QString());
    add(rows, {u"TOTAL DUE"_s, QString(), money(incl - excl), money(excl), money(incl)}, QuickViewRow::Style::Total);
    addDepositRows(rows, booking.Deposit());
    return rows;
}

std::vector<QuickViewRow> SubhireQuickView(const clsSubhire& subhire, const clsItem& item)
{
    // The price is per unit of duration: 50 for 3 units gives a rental of 150.
    const Currency rental = subhire.Price() * subhire.DurationCharged();
    const Currency rentalExcl = withoutTax(rental, item.TaxCode());
    std::vector<QuickViewRow> rows;
    add(rows, {item.Description(), subhire.DurationCharged().toString(), money(rental - rentalExcl), money(rentalExcl),
               money(rental)});
    for (const AddCostPtr& cost : subhire.AddCosts())
        add(rows, {cost->Rate() ? cost->Rate()->Code() : cost->RateCode(), cost->Qty().toString(), money(cost->Tax()),
                   money(cost->Excl()), money(cost->Amount())});
    // The number selects the maintenance costs in the database, so with a number of zero the query
    // is skipped.
    if (subhire.Number() != 0)
        addMaintenanceRows(rows, subhire.Number());
    const QString rule = u"----------------------"_s;
    add(rows, {QString(), QString(), rule, rule, rule});
    // Both totals come from the sub-hire itself and not from the rows above, so a change to a row
    // does not alter them.
    const Currency incl = subhire.GetInvoiceInclTotal();
    const Currency excl = subhire.GetInvoiceExclTotal();
    add(rows, {u"Total"_s, QString(), money(incl - excl), money(excl), money(incl)});
    add(rows, {QString(), QString(), rule, rule, rule});
    return rows;
}

} // namespace qb

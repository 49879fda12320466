/*
 * Works out what a property letting charges and saves it with its landlord's sub-hire.
 * PropertyRateKind gives the mode number that PropertyChargedPeriods counts by, and the rent
 * functions fill both prices and the tax from whichever price was typed. SaveLetting settles its
 * questions first, then saves the letting, the sub-hire with its municipal line, the change-over
 * and the tags in one transaction. When a step throws, it puts drawn numbers and cost lines in
 * memory back before passing the error on.
 */
#include "contracts/PropertyBookingRules.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsResOverlapChecker.h"
#include "bookings/clsReservation.h"
#include "contracts/BookingWindowRules.h"
#include "contracts/VehicleBookingRules.h"
#include "contracts/clsSubhire.h"
#include "contracts/modCalculations.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

std::int32_t PropertyChargedPeriods(std::int32_t durationMode, const QDate& arrival, const QTime& arrivalTime,
                                    const QDate& departure, const QTime& departureTime, std::int32_t graceHours)
{
    const std::int64_t days = arrival.daysTo(departure);
    switch (durationMode) {
    case 0: {
        // Compares only the times of day. Arriving at 10:00 on the 1st and leaving at 13:00 on the
        // 4th with 2 grace hours gives 180 - 120 = 60 minutes over, so 3 days become 4; leaving at
        // 12:00 keeps 3.
        const std::int64_t minutes = arrivalTime.secsTo(departureTime) / 60;
        return static_cast<std::int32_t>(minutes - 60 * std::int64_t{graceHours} > 0 ? days + 1 : days);
    }
    case 1:
        // Counts both the first and the last day and drops a part week: the 1st to the 7th is (6 +
        // 1) / 7 = 1.
        return static_cast<std::int32_t>((days + 1) / 7);
    case 3: {
        // A letting that ends on a month's last day counts as ending on the first of the next.
        const QDate end = departure.day() == departure.daysInMonth() ? departure.addDays(1) : departure;
        if (arrival.year() == end.year() && arrival.month() == end.month())
            return arrival.day() == 1 && end.day() == end.daysInMonth() ? 1 : 0;
        // A month not completed is taken off: 15 January to 14 March is 2 less 1, while 1 to 31
        // March has become 1 April above and gives 1.
        std::int32_t months = (end.year() - arrival.year()) * 12 + end.month() - arrival.month();
        if (arrival.day() > end.day())
            --months;
        return months;
    }
    case 5:
        return 1;
    default:
        return 0;
    }
}

RateKind PropertyRateKind(std::int16_t rateSelected, const QString& userDefinedDescription)
{
    switch (rateSelected) {
    case 0:
    case 1:
        return {u"Daily"_s, 0, 1};
    case 2:
        return {u"Weekly"_s, 1, 2};
    case 3:
        return {u"Monthly"_s, 3, 3};
    case 4: {
        // Only the test is trimmed; a description with text in it is returned as typed.
        const QString text = userDefinedDescription.trimmed().isEmpty() ? u"User Defined"_s : userDefinedDescription;
        return {text, 5, 4};
    }
    default:
        return {QString(), -1, rateSelected};
    }
}

RentPair RentFromExcl(Currency excl, bool taxed, double taxRate)
{
    RentPair pair{excl, excl, Currency()};
    if (taxed) {
        const double tax = std::round(taxRate * excl.toDouble() / 100.0 * 10000.0) / 10000.0;
        pair.incl = excl + Currency::fromDouble(tax);
    }
    pair.incl = pair.incl.roundedAwayFromZero(2);
    // Taken from the two rounded prices so that they add up: 99.99 at 15 percent gives 14.9985, an
    // incl of 114.99 and a tax of 15.00. The excl itself stays unrounded.
    pair.tax = pair.incl - pair.excl.roundedAwayFromZero(2);
    return pair;
}

RentPair RentFromIncl(Currency incl, bool taxed, double taxRate)
{
    RentPair pair{incl, incl, Currency()};
    // 115.00 at 15 percent gives 11500 / 115 = 100.00, and the tax is the 15.00 left over.
    if (taxed)
        pair.excl = Currency::fromDouble(incl.toDouble() * 100.0 / (100.0 + taxRate)).roundedAwayFromZero(2);
    pair.tax = pair.incl.roundedAwayFromZero(2) - pair.excl;
    return pair;
}

bool DurationZeroesRent(const QString& durationText)
{
    const Variant value(durationText);
    if (!value.isNumeric() || durationText.trimmed() == u"0"_s)
        return false;
    // 0.5 rounds to 0 and gives true, 0.6 rounds to 1 and gives false. Only the plain "0" is let
    // off above, so "0.0" gives true.
    return std::nearbyint(value.toDouble()) < 1.0;
}

LandlordSubhireAction PropertySubhireAction(bool subhiredProperty, std::int32_t subhireNumber)
{
    if (!subhiredProperty)
        return LandlordSubhireAction::None;
    return subhireNumber == 0 ? LandlordSubhireAction::Create : LandlordSubhireAction::Check;
}

Currency MunicipalBalancePayable(Currency total, Currency paidByTenant) { return total - paidByTenant; }

void DeductMunicipalCosts(collSubhireAddCosts& costs, const QString& municipalRate, Currency balancePayable)
{
    const Currency amount = Currency() - balancePayable;
    bool found = false;
    for (const AddCostPtr& line : costs) {
        if (line->RateCode() == municipalRate) {
            // Sets the amount instead of adding to it, so saving again does not deduct twice. A
            // balance of 250 is stored as -250.
            line->setAmount(amount);
            found = true;
        }
    }
    if (!found)
        costs.AddAddCost(0, municipalRate, std::int16_t{1}, amount, QString());
}

namespace {

QString caption(const QString& (clsCaptions::*word)() const)
{
    return Captions() ? ((*Captions()).*word)() : QString();
}

void warnNoOwner()
{
    ui::prompts().msgBox(u"A "_s + caption(&clsCaptions::SubhireCaption).toLower() + u" could "_s +
                             u"not be created because the "_s + caption(&clsCaptions::ItemCaption).toLower() +
                             u" has not been linked to a proprietor / owner."_s,
                         ui::vbExclamation, u"Could Not Create "_s + caption(&clsCaptions::ReservationCaption));
}

bool keepOtherSupplier()
{
    // Any answer but Yes keeps the supplier.
    return ui::prompts().msgBox(u"The subhire's supplier does not match the owner of the property.\n"_s
                                u"Change supplier back to owner of the property ?"_s,
                                ui::vbYesNo | ui::vbQuestion, u"Subhire Supplier"_s) != ui::vbYes;
}

void reportMissingMunicipalRate()
{
    ui::prompts().msgBox(u"Please go and setup the Landlord Municipal Rate and resave the current reservation.\n"_s
                         u"Setup - Interface - Pastel - Suppliers Tab"_s,
                         ui::vbCritical, u"Error Occurred"_s);
}

} // namespace

LettingSaveResult SaveLetting(clsReservation& letting, clsSubhire& subhire, const LettingSaveInputs& in)
{
    // The questions and messages first: nothing waits on the user inside the transaction.
    const LandlordSubhireAction action = PropertySubhireAction(in.subhiredProperty, letting.SubhireNum());
    bool createSubhire = false;
    bool linked = false;
    if (action == LandlordSubhireAction::Create) {
        // Without an owner there is no supplier for a sub-hire: the letting is still saved, but
        // none is made.
        if (in.owner.isEmpty())
            warnNoOwner();
        else
            createSubhire = true;
    } else if (action == LandlordSubhireAction::Check) {
        subhire.LoadFromId(letting.SubhireNum());
        linked = true;
        if (subhire.SupplierCode() != in.owner && !keepOtherSupplier())
            subhire.setSupplierCode(in.owner);
    }
    const bool deductMunicipal = in.municipalPayable > Currency() && !in.municipalRate.isEmpty();
    if (in.municipalPayable > Currency() && in.municipalRate.isEmpty() && (createSubhire || linked))
        reportMissingMunicipalRate();

    // This and the values below are taken before the first save, as the catch block needs the
    // state from before this attempt.
    const bool wasNew = letting.BookingNumber() == 0;
    const std::int32_t subhireBefore = letting.SubhireNum();
    const bool subhireWasNew = subhire.IsNew();
    const auto costsPoint = letting.AddCosts().savePoint();
    const auto subhireCostsPoint = subhire.AddCosts().savePoint();
    bool tagsWritten = false;
    LettingSaveResult result;
    try {
        db::TransactionGuard guard(CompanyConnection());
        const std::int32_t other = SaveUnlessOverlapping(letting, -1);
        // Both refusals return before the commit and before the sub-hire or the tags are written.
        if (other == BookingChangedElsewhere) {
            result.changedElsewhere = true;
            return result;
        }
        if (other != 0) {
            result.overlapping = other;
            return result;
        }
        if (createSubhire) {
            subhire.setOwnItem(in.propertyCode);
            subhire.setSupplierCode(in.owner);
            subhire.setDateStart(letting.ArrivalDate());
            subhire.setDateEnd(letting.DepartureDate());
            subhire.setDurationCharged(letting.DurationCharged());
            // The letting has to be saved first for this: a new one has no booking number until
            // then.
            subhire.setReservationNum(QString::number(letting.BookingNumber()));
            CalculateSubHire(subhire, letting);
            linked = true;
        } else if (linked && letting.CommissionType() != 0) {
            // A sub-hire that already existed is calculated again only when the letting has a
            // commission type.
            CalculateSubHire(subhire, letting);
        }
        if (linked && deductMunicipal)
            DeductMunicipalCosts(subhire.AddCosts(), in.municipalRate, in.municipalPayable);
        if (linked) {
            subhire.Save(0);
            // A new sub-hire's number is known only after its Save, so the letting needs a second
            // save to point to it; with the number unchanged this is skipped.
            if (letting.SubhireNum() != subhire.Number()) {
                letting.setSubhireNum(subhire.Number());
                letting.Save(-1);
            }
        }
        if (letting.Status() == u"C"_s)
            UndoChangeOverOf(letting.BookingNumber());
        if (in.saveTags) {
            // Set before the call, so that ids drawn by a saveTags that fails halfway are dropped
            // as well.
            tagsWritten = true;
            in.saveTags(letting.BookingNumber());
        }
        guard.commit();
    } catch (...) {
        // Nothing was written: the numbers this attempt drew are handed back for the next save.
        if (wasNew)
            letting.DropDrawnNumber();
        // The letting may already point to a sub-hire whose row was rolled back.
        letting.setSubhireNum(subhireBefore);
        letting.AddCosts().restore(costsPoint);
        if (subhireWasNew)
            subhire.DropDrawnNumber();
        subhire.AddCosts().restore(subhireCostsPoint);
        if (tagsWritten && in.dropTagIds)
            in.dropTagIds();
        throw;
    }
    result.saved = true;
    return result;
}

QString QuoteError007Text(const QString& supportAddress, const QString& tag)
{
    return u"Report to "_s + supportAddress + u" - Quote error 007 "_s + tag;
}

} // namespace qb

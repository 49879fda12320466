/*
 * Brings open contracts under the current charge settings: it writes the default Sunday, Saturday
 * and holiday flags to each contract and recalculates the charged days and price of its lines. The
 * run first collects the contract numbers, then handles one contract at a time: flags are set on
 * an in-memory contract, its lines are loaded and repriced against them, and everything is saved
 * in one transaction. Repricing picks a counting rule from the item code or type, works out the
 * days first and multiplies them into the price afterwards.
 */
#include "contracts/HireDayUpdate.h"

#include "contracts/clsGroupReservation.h"
#include "items/clsItem.h"
#include "core/clsParameters.h"
#include "bookings/clsReservation.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "core/modGeneral/RentalDays.h"
#include "platform/db/Recordset.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The business kind "Gas Cylinder Hire": a line costs its quantity times its price.
constexpr std::int32_t GasCylinderHire = 7;

// How a line's days are counted: Container takes the day difference plus one at no price, Weekday
// deducts uncharged days, Calendar deducts none, and Unpriced leaves days and price alone.
enum class Rule { Container, Weekday, Calendar, Unpriced };

// The item code prefix is tested before the item's type, so it wins whatever the type says. The
// type names must match exactly, including case; an unknown type falls through to Unpriced.
Rule ruleFor(clsReservation& line, const clsParameters& settings)
{
    if (line.ItemCode().startsWith(u"ZGR"_s))
        return Rule::Container;
    const QString& type = line.Item()->ItemType();
    if (type == u"Serial"_s || type == u"Hygiene"_s || type == u"Non-Serial"_s || type == u"Plant"_s)
        return Rule::Weekday;
    // The type named Container does not lead to Rule::Container, which comes from the code prefix
    // alone. A fixed monthly rate merely stops its weekend and holiday deductions.
    if (type == u"Container"_s)
        return settings.MonthlyFixedRate() ? Rule::Calendar : Rule::Weekday;
    if (type == u"Recovery"_s)
        return Rule::Calendar;
    return Rule::Unpriced;
}

Currency notNegative(Currency value) { return value < Currency() ? Currency() : value; }

// Reads DurationCharged back from the line, so the new duration must be set before this is called.
// At 12.50 per item, 3 days and a quantity of 2 the result is 75.00.
Currency priceOf(const clsReservation& line)
{
    return (line.PricePerItem() * line.DurationCharged() * line.QtyMain()).roundedAwayFromZero(2);
}

} // namespace

// The query in UpdateOpenContractsHireDays spells out the same three codes in SQL; a change here
// has to be made there too.
bool IsOpenContractStatus(const QString& status)
{
    return status == u"P"_s || status == u"D"_s || status == u"L"_s;
}

bool IsLineLeftAsItIs(const QString& status) { return status == u"A"_s || status == u"R"_s; }

// Changes the line in memory and saves nothing. It does not look at the line's status, so the
// caller must hold back lines that are to stay as they are.
bool RepriceLineForHireDays(clsReservation& line, const clsGroupReservation& contract, const clsParameters& settings)
{
    const DateTime& arrival = line.ArrivalDate();
    const DateTime& departure = line.DepartureDate();
    const Currency days = Currency::fromInt(DaysBetween(arrival, departure));
    const Rule rule = ruleFor(line, settings);
    const HireDayFlags lineFlags = line.ChargeFlags();
    const HireDayFlags contractFlags = contract.ChargeFlags();
    switch (rule) {
    case Rule::Container:
        line.setDurationCharged(days + Currency::fromInt(1));
        line.setItemPrice(Currency());
        break;
    case Rule::Weekday:
        // The three counts are stored first because the duration below reads them back from the
        // line.
        line.setHoliday(UnchargedHolidays(&lineFlags, &contractFlags, arrival, departure));
        line.setSunday(UnchargedSundays(&lineFlags, &contractFlags, arrival, departure, false));
        line.setSaturday(UnchargedSaturdays(&lineFlags, &contractFlags, arrival, departure, false));
        // Ten days with one Sunday, one Saturday, one rain day and no adjustments charge 7. If the
        // deductions exceed the days, the result is held at 0 and the price becomes 0 with it.
        line.setDurationCharged(notNegative(days - Currency::fromInt(line.Sunday()) - line.Saturday() -
                                            line.Holiday() - line.NumberOfRainDay() + line.AdjustQTY() +
                                            line.AdjustTimeQTY()));
        line.setItemPrice(priceOf(line));
        break;
    case Rule::Calendar:
        // The counts are cleared so that the line shows no deductions that its duration ignores;
        // manual adjustments still apply.
        line.setHoliday(Currency());
        line.setSunday(0);
        line.setSaturday(Currency());
        line.setNumberOfRainDay(Currency());
        line.setDurationCharged(notNegative(days + line.AdjustQTY() + line.AdjustTimeQTY()));
        line.setItemPrice(priceOf(line));
        break;
    case Rule::Unpriced:
        break;
    }
    // Runs after the switch, so it replaces the price set by any rule, the zero of Container
    // included, while the charged days stay as worked out.
    if (settings.ThisDatabaseManages() == GasCylinderHire)
        line.setItemPrice(line.QtyMain() * line.PricePerItem());
    return rule != Rule::Unpriced;
}

int UpdateOpenContractsHireDays(const clsParameters& settings)
{
    // The numbers are gathered and the recordset closed before the first update, so no reader is
    // left open on Groups while it is being written.
    std::vector<std::int32_t> numbers;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Number, ChargeSunday, ChargeSaturday, SaturdayHalfDay, ChargePublicHoliday FROM Groups "
        u"WHERE Status = 'P' OR Status = 'D' OR Status = 'L'"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    while (!rs->eof()) {
        numbers.push_back(rs->value(u"Number"_s).toInt32());
        rs->moveNext();
    }
    rs->close();

    int written = 0;
    for (const std::int32_t number : numbers) {
        // Only the flags and the re-priced lines are written, so that nothing else a workstation
        // changed meanwhile is overwritten.
        clsGroupReservation contract;
        // This contract is not loaded from its row; it carries the new flags to the repricing and
        // to the UPDATE below.
        contract.setChargeSunday(settings.SunDFCnt());
        contract.setChargeSaturday(settings.SatDFCnt());
        contract.setSaturdayHalfDay(settings.SatDFCntHalfDay());
        contract.setChargePublicHoliday(settings.HolidayDFCnt());
        std::vector<std::shared_ptr<clsReservation>> lines;
        const db::RecordsetPtr rows = OpenCompanyRecordset(
            u"SELECT * FROM Bookings WHERE GroupNumber = "_s + SqlNumber(number) + u" ORDER BY BookingNumber"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rows->eof(); rows->moveNext()) {
            auto line = std::make_shared<clsReservation>();
            line->LoadHireDayFields(*rows);
            lines.push_back(std::move(line));
        }
        rows->close();
        // Skipped lines remain in the list and still go through SaveHireDays, with the values they
        // were loaded with.
        for (const auto& line : lines) {
            if (!IsLineLeftAsItIs(line->Status()))
                RepriceLineForHireDays(*line, contract, settings);
        }
        // One guard per contract, opened after the reading and repricing are done, so the
        // transaction spans the writes alone.
        db::TransactionGuard guard(CompanyConnection());
        ExecuteCompanySql(u"UPDATE Groups SET ChargeSunday = "_s + SqlBoolean(contract.ChargeSunday()) +
                          u", ChargeSaturday = "_s + SqlBoolean(contract.ChargeSaturday()) +
                          u", SaturdayHalfDay = "_s + SqlBoolean(contract.SaturdayHalfDay()) +
                          u", ChargePublicHoliday = "_s + SqlBoolean(contract.ChargePublicHoliday()) +
                          u" WHERE Number = "_s + SqlNumber(number));
        for (const auto& line : lines)
            line->SaveHireDays();
        guard.commit();
        ++written;
    }
    return written;
}

} // namespace qb

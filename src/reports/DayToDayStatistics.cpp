/*
 * Builds the month's day-by-day rental statistics in two steps: GatherDayStatistics turns items
 * and bookings into one record per calendar day, and DayToDayStatisticsPage lays those records out
 * as the lines of an HTML table. Items are read first, because they give the units per day and
 * also the lookup by which each booking is accepted or dropped. Both steps take the same options
 * and work out year and month from them, so the records must come from the options that the page
 * is given. The self-storage business type changes the statuses read and the columns shown; other
 * business types get turnover, rental days and contract averages.
 */
#include "reports/DayToDayStatistics.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/ReportPeriod.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "reports/GroupedRentalStatistics.h"
#include "reports/ReportPage.h"
#include "reports/StatisticsPages.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The SQL condition for the three statuses that count as out. The same three table entries are
// tested again for each booking through the out flag, so the two places must change together.
QString statuses()
{
    return u"Status IN("_s + SqlString(StatusTable()[3].Code) + u", "_s + SqlString(StatusTable()[4].Code) + u", "_s +
           SqlString(StatusTable()[11].Code) + u")"_s;
}

// Opens a forward-only, read-only recordset, so a caller gets one pass from first row to last and
// must keep whatever it needs later.
db::RecordsetPtr read(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// Adds up the Excl amounts of a group's additional costs; a group without cost lines gives zero.
Currency containerCosts(std::int32_t group)
{
    collGroupAddCosts costs;
    costs.setGroupNumber(group);
    Currency sum;
    for (const auto& line : costs)
        sum += line->Excl();
    return sum;
}

// x rounded to n decimals, halves to even, without trailing zeros.
QString q(double x, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::nearbyint(x * scale) / scale;
    return QString::number(rounded, 'f', decimals).contains(u'.')
               ? QString::number(rounded, 'f', decimals).remove(QRegularExpression(u"\\.?0+$"_s))
               : QString::number(rounded, 'f', decimals);
}

const QString Blank = u"<td align = 'right'><font size = 2>&nbsp;</font></td>"_s;
// Stands in for an average whose divisor is zero, so that the division is not made.
const QString ZeroMoney = u"<td align = 'right'><font size = 2>0.00</font></td>"_s;
QString head(const QString& text) { return u"<td align='center'><font size = 1><b>"_s + text + u"<b></font></td>"_s; }
QString c(const QString& x) { return u"<td align = 'center'><font size = 2>"_s + x + u"</font></td>"_s; }
QString r(const QString& x) { return u"<td align = 'right'><font size = 2>"_s + x + u"</font></td>"_s; }
QString money(double x) { return ReportPage::money(x); }

} // namespace

// Element i of the result is day i + 1 of the month, and the vector has one element for each day,
// also when nothing happened on it. The items are read once and the bookings once, and the
// counting per day is done in memory.
std::vector<DayStatistics> GatherDayStatistics(const DayToDayOptions& o)
{
    bool whole = false;
    const int year = o.yearText.trimmed().toInt(&whole);
    // A month name that is not in the list gives index -1 and so month 0, which the next check
    // turns into a type mismatch, as it does a year that is not a whole number.
    const int month = static_cast<int>(ReportMonthNames().indexOf(o.monthText)) + 1;
    if (!whole || month < 1 || !QDate(year, month, 1).isValid())
        throw Error::typeMismatch();
    const int length = DaysInMonthOf(static_cast<std::int16_t>(month), static_cast<std::int16_t>(year));
    std::vector<DayStatistics> days(static_cast<std::size_t>(length));
    // Day i as an OLE date number, whose whole part counts days and whose fraction is the time.
    // All comparisons below are made against this start of the day.
    const auto midnight = [&](int i) { return DateTime::fromDate(QDate(year, month, i + 1)).toOle(); };
    // The same day as a date literal between # signs, for use in the SQL text.
    const auto dayText = [&](int i) {
        return u"#"_s + DateToText(DateTime::fromDate(QDate(year, month, i + 1)), false) + u"#"_s;
    };
    const bool storage = BusinessType() == business::SelfStorage;
    // Container items are recognised by the first three letters of their code, in either case.
    const auto container = [](const QString& code) { return code.startsWith(u"ZGR"_s, Qt::CaseInsensitive); };
    const auto isTrue = [](const Variant& v) { return !v.isNull() && v.toBool(); };

    // The items once: a day's own units are those bought by then, counted per day in memory; the
    // bookings find their item here, as the statements' join did.
    struct ItemRow {
        bool container = false;
        bool listed = false;   // passes the sub-hire choice
    };
    // Keyed by the case-folded code, so a booking finds its item even when the two spell the code
    // in different case.
    QHash<QString, ItemRow> itemRows;
    {
        std::vector<double> bought;
        const db::RecordsetPtr rs = read(u"SELECT Code, Disposed, DateOfPurchase, SubhireItem FROM Item"_s);
        for (; !rs->eof(); rs->moveNext()) {
            const Variant code = rs->field(0).value();
            if (code.isNull())
                continue;
            const Variant subhire = rs->field(3).value();
            const bool own = !subhire.isNull() && !subhire.toBool();
            ItemRow row;
            row.container = container(code.toString());
            // Option 2 lists every item, also one whose sub-hire flag is null; option 1 lists
            // sub-hire items and any other value the own ones. A null flag passes under option 2
            // alone.
            row.listed = o.subhireOption == 2 || (!subhire.isNull() && subhire.toBool() == (o.subhireOption == 1));
            // Stored before the filter below, because bookings also need the containers and
            // sub-hire items that do not count as units. The units therefore do not depend on the
            // sub-hire choice.
            itemRows.insert(code.toString().toCaseFolded(), row);
            const Variant disposed = rs->field(1).value();
            const Variant purchased = rs->field(2).value();
            // Kept, not a container; or disposed of, container or not.
            if (!own || purchased.isNull() || disposed.isNull() || (!isTrue(disposed) && row.container))
                continue;
            bought.push_back(purchased.toDouble());
        }
        rs->close();
        // A unit counts from the first midnight at or after its purchase: bought on the 10th at
        // 14:00, it is counted from the 11th, and bought on the 10th without a time, from the 10th
        // itself.
        for (int i = 0; i < length; ++i) {
            const double day = midnight(i);
            days[static_cast<std::size_t>(i)].units =
                static_cast<std::int32_t>(std::count_if(bought.begin(), bought.end(), [&](double d) { return d <= day; }));
        }
    }

    // The month's bookings once: those out on a day of it, and those ending in it (whatever their
    // arrival). Bookings alone, so that the narrow index of the chart's bars serves the scan.
    const StatusEntries& status = StatusTable();
    QString wanted = statuses();
    // Self-storage also needs the noticed and booked statuses, which fill their own counters but
    // add nothing to turnover or rental days.
    if (storage)
        wanted = u"Status IN("_s + SqlString(status[3].Code) + u", "_s + SqlString(status[4].Code) + u", "_s +
                 SqlString(status[11].Code) + u", "_s + SqlString(status[2].Code) + u", "_s + SqlString(status[1].Code) +
                 u")"_s;
    // The second half of the OR keeps bookings that end in the month although their arrival is
    // null or later than the month; they can still count as ending. The last day's midnight is
    // enough as upper limit, since no later moment is compared below.
    const db::RecordsetPtr rs = read(
        u"SELECT BookingNumber, ItemCode, GroupNumber, Status, ArrivalDate, DepartureDate FROM Bookings WHERE "_s + wanted +
        u" AND DepartureDate >= "_s + dayText(0) + u" AND (ArrivalDate <= "_s + dayText(length - 1) +
        u" OR DepartureDate <= "_s + dayText(length - 1) + u")"_s);
    // Kept as fractions while adding and rounded once per day at the end, so that times of day in
    // the arrivals do not cause a rounding error per booking.
    std::vector<double> rentalDays(static_cast<std::size_t>(length), 0.0);
    // A null status matches no code, and case is ignored.
    const auto is = [](const Variant& v, const QString& code) {
        return !v.isNull() && QString::compare(v.toString(), code, Qt::CaseInsensitive) == 0;
    };
    for (; !rs->eof(); rs->moveNext()) {
        const Variant itemCode = rs->field(1).value();
        if (itemCode.isNull())
            continue;
        // Works as an inner join: a booking whose item is unknown, or is left out by the sub-hire
        // choice, adds to no figure at all.
        const auto item = itemRows.constFind(itemCode.toString().toCaseFolded());
        if (item == itemRows.cend() || !item->listed)
            continue;
        const Variant st = rs->field(3).value();
        const Variant arrivalValue = rs->field(4).value();
        const Variant departureValue = rs->field(5).value();
        if (departureValue.isNull())
            continue;
        const double departure = departureValue.toDouble();
        const bool hasArrival = !arrivalValue.isNull();
        const double arrival = hasArrival ? arrivalValue.toDouble() : 0.0;
        const bool out = is(st, status[3].Code) || is(st, status[4].Code) || is(st, status[11].Code);
        const bool noticed = storage && is(st, status[2].Code);
        const bool booked = storage && is(st, status[1].Code);
        const bool ownContainer = item->container;
        // Arrival and departure day both count: from the 3rd to the 5th without times, a booking
        // is out on the 3rd, 4th and 5th. One that arrives on the 3rd at 10:00 counts from the
        // 4th. Containers and bookings without an arrival are not counted here.
        for (int i = 0; i < length && hasArrival; ++i) {
            const double day = midnight(i);
            if (arrival > day || departure < day || ownContainer)
                continue;
            DayStatistics& d = days[static_cast<std::size_t>(i)];
            d.onRent += out ? 1 : 0;
            d.noticed += noticed ? 1 : 0;
            d.booked += booked ? 1 : 0;
        }
        // From here on only the out statuses matter; noticed and booked ones have done their part
        // in the loop above.
        if (!out)
            continue;
        // Ending: on a midnight of the month exactly, as the day's equality asks.
        int ending = -1;
        for (int i = 0; i < length; ++i)
            if (departure == midnight(i))
                ending = i;
        if (ending < 0)
            continue;
        DayStatistics& d = days[static_cast<std::size_t>(ending)];
        // The whole amount of a booking falls on its last day, not spread over its duration. The
        // hire variant takes the accommodation total and leaves containers out; the facility
        // variant takes the invoice total, and for containers the additional costs of the
        // booking's group.
        if (hasArrival && arrival <= departure && (o.facility || !ownContainer)) {
            const std::int32_t booking = rs->field(0).value().toInt32();
            if (!o.facility)
                d.turnover += BookingAccommodationExclTotal(booking);
            else if (rs->field(1).value().toString().left(3) != u"ZGR"_s)
                d.turnover += BookingInvoiceExclTotal(booking);
            else
                d.turnover += containerCosts(rs->field(2).value().toInt32());
        }
        // Containers stay out of both divisors, so in the facility variant their costs raise the
        // turnover without adding a contract or rental days.
        if (!ownContainer) {
            ++d.bookingsEnding;
            // Both end days are charged, hence the 1: from the 3rd to the 5th gives 5 - 3 + 1 = 3
            // days. A booking without an arrival counts as a contract but adds no days.
            if (hasArrival)
                rentalDays[static_cast<std::size_t>(ending)] += departure - arrival + 1;
        }
    }
    rs->close();
    for (int i = 0; i < length; ++i) {
        DayStatistics& d = days[static_cast<std::size_t>(i)];
        if (d.bookingsEnding > 0)
            d.rentalDays = static_cast<std::int32_t>(std::llround(rentalDays[static_cast<std::size_t>(i)]));
    }
    return days;
}

// Expects the vector from GatherDayStatistics for the same options: the year and month texts are
// not checked again here, and the averages at the foot divide by the number of days, so it must
// not be empty.
QStringList DayToDayStatisticsPage(const std::vector<DayStatistics>& days, const DayToDayOptions& o)
{
    const bool storage = BusinessType() == business::SelfStorage;
    const int year = o.yearText.trimmed().toInt();
    const int month = static_cast<int>(ReportMonthNames().indexOf(o.monthText)) + 1;
    // The caption is escaped here because it goes into the headings as markup; without a captions
    // object it is simply empty.
    const QString items = ReportPage::esc((Captions() ? Captions()->ItemCaptionPlural() : QString()).toUpper());
    QStringList page;
    page << u"<html>"_s << u"<body>"_s
         << (o.facility ? u"<h1 align='center'>Rental Statistics Day-To-Day (Facility) For "_s
                        : u"<h1 align='center'>Rental Statistics Day-To-Day (Hire)For "_s) +
                ReportPage::esc(o.monthText) + u" "_s + ReportPage::esc(o.yearText) + u"</h1>"_s
         << ReportPage::printedLine(u"<h4 align='center'><font color = 'Blue'><font size = 1 face='Arial'>"_s, o.printed)
         << u"<br>"_s << u"<br>"_s << u"<table width=90%>"_s << u"<tr>"_s << head(u"DATE"_s) << head(u"DAY"_s);
    // The order of the headings fixes the order of the cells below: seven columns for self-storage
    // and ten otherwise, in the day rows and in the closing rows alike.
    if (storage)
        page << head(u"TOTAL UNITS"_s) << head(u"TOTAL IN"_s) << head(u"UTILISATION<br>%"_s) << head(u"TOTAL BOOKED"_s)
             << head(u"TOTAL NOTICED"_s);
    else
        page << head(u"NO OF<br>"_s + items) << head(items + u" ON<br>RENT"_s) << head(u"UTILISATION<br>%"_s)
             << head(u"TURNOVER<br>EXCL"_s) << head(u"AVG PER<br>DAY"_s) << head(u"NO OF RENTAL<br>DAYS"_s)
             << head(u"AVG PER<br>CONTRACT"_s) << head(u"NO OF CONTRACTS"_s);
    page << u"</tr>"_s;
    DayStatistics total;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const DayStatistics& d = days[i];
        const QDate date(year, month, static_cast<int>(i) + 1);
        page << u"<tr>"_s << u"<td align = 'left'><font size = 2>"_s + QString::number(i + 1) + u"</font></td>"_s
             << u"<td align = 'left'><font size = 2>&nbsp;"_s + regional().locale.dayName(date.dayOfWeek()) + u"</font></td>"_s
             << c(QString::number(d.units));
        if (storage) {
            // Noticed units are still occupied, so they count as in as well as in their own
            // column. With 40 units, 4 on rent and 1 noticed, 5 are in, which is 12.5 percent and
            // prints as 12 %.
            const std::int64_t in = static_cast<std::int64_t>(d.onRent) + d.noticed;
            page << c(QString::number(in))
                 << (d.units < 1 ? u"<td align = 'center'><font size = 2>0 %</font></td>"_s
                                 : c(q(static_cast<double>(in) / d.units * 100, 0) + u" %"_s))
                 << c(QString::number(d.booked)) << c(QString::number(d.noticed));
        } else {
            const double t = d.turnover.toDouble();
            page << c(QString::number(d.onRent))
                 << (d.units < 1 ? u"<td align = 'center'><font size = 2>0 %</font></td>"_s
                                 : c(q(static_cast<double>(d.onRent) / d.units * 100, 0) + u" %"_s))
                 << r(ReportPage::money(d.turnover)) << (d.rentalDays < 1 ? ZeroMoney : r(money(t / d.rentalDays)))
                 << c(QString::number(d.rentalDays)) << (d.bookingsEnding < 1 ? ZeroMoney : r(money(t / d.bookingsEnding)))
                 << c(QString::number(d.bookingsEnding));
        }
        page << u"</tr>"_s;
        // Adding the daily counts gives unit-days, not units: 10 units through a 30-day month
        // total 300. The closing rows divide by the number of days to get back to units.
        total.units = AddCounter(total.units, d.units);
        total.onRent = AddCounter(total.onRent, d.onRent);
        total.noticed = AddCounter(total.noticed, d.noticed);
        total.booked = AddCounter(total.booked, d.booked);
        total.turnover += d.turnover;
        total.rentalDays = AddCounter(total.rentalDays, d.rentalDays);
        total.bookingsEnding = AddCounter(total.bookingsEnding, d.bookingsEnding);
    }
    page << u"<tr><td>&nbsp;</td></tr>"_s << u"<tr><td>&nbsp;</td></tr>"_s;
    const double n = static_cast<double>(days.size());
    const QString average = u"<td align = 'right'><font size = 2><i>AVERAGE PER DAY</i></font></td>"_s;
    if (storage) {
        // Converted to double before the addition, so the sum of the two counters cannot overflow
        // an integer.
        const double in = static_cast<double>(total.noticed) + total.onRent;
        page << u"<tr>"_s << Blank << average << c(q(total.units / n, 0)) << c(q(in / n, 0))
             << (total.units == 0 ? u"<td align = 'center'><font size = 2>0%</font></td>"_s
                                  : c(q(in / total.units * 100, 0) + u"%"_s))
             << c(q(total.booked / n, 0)) << c(q(total.noticed / n, 0)) << u"</tr>"_s;
    } else {
        const double t = total.turnover.toDouble();
        // Occupied unit-days over available unit-days, so days with more units weigh more. Two
        // days with 5 of 10 and 25 of 30 out give 30 / 40 = 75%, not the mean of the two daily
        // percentages. The total row shows it without decimals, the average row with up to two.
        const auto utilisation = [&](int decimals) {
            return total.units == 0 ? u"<td align = 'center'><font size = 2>0%</font></td>"_s
                                    : c(q(static_cast<double>(total.onRent) / total.units * 100, decimals) + u"%"_s);
        };
        // The units and on-rent cells stay blank in the total row, because a sum of daily counts
        // is no number of items; the average row below fills them.
        page << u"<tr>"_s << Blank << u"<td align = 'right'><font size = 2><b>TOTAL FOR MONTH</b></font></td>"_s << Blank
             << Blank << utilisation(0) << r(ReportPage::money(total.turnover))
             << (total.rentalDays == 0 ? ZeroMoney : r(money(t / total.rentalDays))) << c(QString::number(total.rentalDays))
             << (total.bookingsEnding == 0 ? ZeroMoney : r(money(t / total.bookingsEnding)))
             << c(QString::number(total.bookingsEnding)) << u"</tr>"_s;
        page << u"<tr>"_s << Blank << average << c(q(total.units / n, 2)) << c(q(total.onRent / n, 2)) << utilisation(2)
             << r(money(t / n)) << (total.rentalDays == 0 ? ZeroMoney : r(money(t / total.rentalDays / n)))
             << c(q(total.rentalDays / n, 2)) << (total.bookingsEnding == 0 ? ZeroMoney : r(money(t / total.bookingsEnding / n)))
             << c(q(total.bookingsEnding / n, 2)) << u"</tr>"_s;
    }
    page << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return page;
}

} // namespace qb

/*
 * Gathers booking lines into one total per customer and writes those totals as an HTML page.
 * BuildCustomerStatistics runs the query, adds up each customer's rows as they arrive and, when
 * details are wanted, keeps the single lines as well. WriteRentalStatisticsPage works only from
 * that result and the same choice, so both calls must be given the same settings. The two entry
 * functions fill the selection lists, and the text of a category entry is later read back to find
 * its code.
 */
#include "reports/RentalStatistics.h"

#include "bookings/clsReservation.h"
#include "core/CompanyConnection.h"
#include "core/collCustomerCategories.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Recordset.h"
#include "platform/types/VbFormat.h"
#include "reports/ReportPage.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString str(const Variant& v) { return v.isNull() ? QString() : v.toString(); }

bool flag(const Variant& v) { return !v.isNull() && v.toBool(); }

double number(const Variant& v) { return v.isNull() ? 0.0 : v.toDouble(); }

// Held to two decimals, as the page shows it.
Currency twoDecimals(const Variant& v) { return Currency::fromDouble(number(v)).roundedAwayFromZero(2); }

QString longDate(const DateTime& d) { return vbFormat(Variant(d), u"dd MMMM yyyy"_s); }

// Halves go to the even number.
QString averageDays(std::int64_t days, std::int64_t items)
{
    // 5 days over 2 items is 2.5 and gives 2, while 7 over 2 is 3.5 and gives 4; this rests on the
    // default floating-point rounding mode. The items must not be zero, which the callers check
    // first.
    return QString::number(static_cast<std::int64_t>(std::nearbyint(static_cast<double>(days) / static_cast<double>(items))));
}

// The count must not be zero; the callers print "0.00" themselves in that case.
QString perUnit(Currency total, std::int64_t count) { return ReportPage::money(total / Currency::fromInt(count)); }

QString headCell(const QString& label)
{
    return u"<td align = 'center' bgcolor = 'darkblue'><font size = 2 color = 'White'><b>"_s + label + u"</b></font></td>"_s;
}

// The status table's own code wins, and the built-in letter serves only where the table's is
// empty. The index must lie between 0 and 11, the range of the fallback list.
QString statusCode(int index)
{
    const QString code = StatusTable()[static_cast<std::size_t>(index)].Code;
    static const char* fallback[] = {"C", "P", "D", "L", "A", "Q", "S", "T", "U", "B", "F", "R"};
    return code.isEmpty() ? QString::fromLatin1(fallback[index]) : code;
}

} // namespace

QStringList RentalStatisticsCategoryEntries()
{
    // "All Categories" has to stay first: position 0 is what BuildCustomerStatistics takes as no
    // category filter.
    QStringList out{u"All Categories"_s};
    collCustomerCategories categories;
    categories.GetCustomerCategoryList();
    for (const clsCustomerCategoryInfo& c : categories)
        out << vbFormat(Variant(c.Code), u"00"_s) + u" - "_s + c.Description;
    return out;
}

QStringList RentalStatisticsBranchEntries()
{
    QStringList out;
    for (const BranchEntry& b : BranchTable())
        out << (b.Country.isEmpty() ? b.City : b.City + u",  "_s + b.Country);
    return out;
}

std::vector<CustomerStatistic> BuildCustomerStatistics(const RentalStatisticsChoice& choice)
{
    // Arrival and departure must both fall inside the period, so a hire that crosses either end is
    // left out entirely, not counted in part. The status codes are looked up because the table can
    // change them.
    QString where = u"b.DepartureDate <= #"_s + DateToText(choice.End, false) + u"# AND b.Status IN('"_s + statusCode(3) +
                    u"', '"_s + statusCode(4) + u"', '"_s + statusCode(11) + u"') "_s;
    if (choice.BranchId != AllBranchesId)
        where += u"AND b.BranchID = "_s + SqlNumber(choice.BranchId) + u" "_s;
    where += u"AND b.ItemCode NOT LIKE 'ZGR%' AND b.ArrivalDate >= #"_s + DateToText(choice.Start, false) +
             u"# AND b.ClientCode >= ? AND b.ClientCode <= ?"_s;
    // The loop reads the columns by position, so a column added or moved in this list shifts the
    // numbers used below. Duration counts both end days: arrival on 1 March and departure on 3
    // March gives 3. Ordering by client code first is what lets the loop group customers in one
    // pass; the second sort key only sets the order of the detail lines. The two parameters fill
    // the question marks in order, lower code first.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT b.BookingNumber, b.ItemCode, b.ClientCode, b.ClientDescription, b.GroupNumber, b.ItemPrice, "_s
        u"b.MonthlyFixedAmount, b.MonthlyBilled, b.MonthlyContainer, b.SiteDescription, b.Status, "_s
        u"(b.DepartureDate - b.ArrivalDate + 1) As Duration, b.ArrivalDate, b.DepartureDate, i.Description, i.PlantNumber, "_s
        u"i.Price1, i.Price3, c.Category, b.HourTotalAmount, b.TaxPerc FROM ((Bookings As b) LEFT JOIN Item As i ON b.ItemCode = i.Code) "_s
        u"LEFT JOIN CustomerMaster As c ON b.ClientCode = c.Number WHERE "_s +
            where + (choice.Inclusive ? u" ORDER BY b.ClientCode, b.ItemCode"_s : u" ORDER BY b.ClientCode, b.GroupNumber"_s),
        {Variant(choice.FromCode), Variant(choice.ToCode)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);

    // Stays unset when every category is wanted, which keeps that case apart from a filter on
    // category 0.
    std::optional<std::int32_t> category;
    if (choice.CategoryIndex > 0) {
        // Only the leading digits of the entry count: "07 - Builders" gives 7. Text that does not
        // start with a digit gives 0.
        QString digits;
        for (QChar c : choice.CategoryText.trimmed()) {
            if (!c.isDigit())
                break;
            digits += c;
        }
        category = digits.toInt();
    }

    std::vector<CustomerStatistic> out;
    // The client code of the last row that was counted; rows dropped by the category filter do not
    // touch it.
    QString previous;
    // One booking object serves all rows, so every amount the revenue depends on has to be set
    // again for each row before the total is asked for.
    clsReservation booking;
    for (; !rs->eof(); rs->moveNext()) {
        const auto at = [&](int n) { return rs->field(n).value(); };
        if (category && NzTyped(at(18), u"INTEGER"_s).toInt32() != *category)
            continue;
        // The revenue needs only the row's amounts and tax percentage, so the booking is not read again.
        booking.setItemPrice(NzTyped(at(5), u"CURRENCY"_s).toCurrency());
        booking.setHourTotalAmount(NzTyped(at(19), u"CURRENCY"_s).toCurrency());
        booking.setTaxPerc(NzTyped(at(20), u"CURRENCY"_s).toCurrency());
        const Currency revenue = choice.Inclusive ? booking.GetAccommodationInclTotal(true) : booking.GetAccommodationExclTotal(true);
        const QString code = str(at(2));
        // The duration is read as a floating-point number and rounded to the nearest whole day, so
        // a tiny fraction cannot cost a day.
        const std::int32_t days = static_cast<std::int32_t>(std::llround(number(at(11))));
        // The test for an empty list matters when the first row has a blank client code: it would
        // equal the initial value of previous, and out.back() would then be called on an empty
        // vector.
        if (out.empty() || code != previous) {
            // The values follow the field order of CustomerStatistic. The name is taken from the
            // customer's first row; later rows only add to the figures.
            out.push_back({code, str(at(3)), 1, days, revenue, {}});
            previous = code;
        } else {
            CustomerStatistic& last = out.back();
            ++last.Items;
            last.RentalDays += days;
            last.Revenue += revenue;
        }
        // By now the last entry is this row's customer in either branch, so the line can be
        // attached to it.
        if (choice.ShowDetails) {
            const bool fixed = number(at(6)) != 0.0;
            // The file rate is Price3 only when a monthly fixed amount is present and the line is
            // flagged as billed monthly or as a monthly container; otherwise it is Price1.
            const bool monthly = fixed && (flag(at(7)) || flag(at(8)));
            out.back().Lines.push_back({str(at(1)), str(at(14)), at(4).isNull() ? 0 : at(4).toInt32(),
                                        twoDecimals(monthly ? at(17) : at(16)), twoDecimals(at(5)), StatusText(str(at(10)).trimmed()),
                                        str(at(9))});
        }
    }
    rs->close();
    return out;
}

QStringList WriteRentalStatisticsPage(const std::vector<CustomerStatistic>& customers, const RentalStatisticsChoice& choice,
                                      const DateTime& printed)
{
    ReportPage page;
    page << u"<html>"_s << u"<body>"_s << u"<h1 align = 'center'>Rental Statistics by Customer</h1>"_s
         << u"<h2 align = 'center'>Customer Category : "_s + ReportPage::esc(choice.CategoryText) + u"</h2>"_s
         << u"<h2 align = 'center'>Branch : "_s + ReportPage::esc(choice.BranchText) + u"</h2>"_s
         << u"<h2 align = 'center'>"_s + longDate(choice.Start) + u" To "_s + longDate(choice.End) + u"</h2>"_s
         << ReportPage::printedLine(u"<h4 align = 'center'><font color = 'DarkBlue'><font size = 1 face ='Arial'>"_s, printed)
         << u"<br>"_s << u"<br>"_s << u"<table width = 95% align = 'center'>"_s << u"<tr>"_s << headCell(u"CUSTOMER"_s)
         << headCell(u"ITEMS"_s) << headCell(u"RENTAL<br>DAYS"_s)
         << headCell(choice.Inclusive ? u"T/O<br>INCL"_s : u"T/O<br>EXCL"_s) << headCell(u"AVG<br>RENTAL<br>DAYS"_s)
         << headCell(u"AVG<br>RENTAL<br>INV"_s) << headCell(u"AVG<br>DAILY<br>RENTAL"_s) << u"</tr>"_s;

    // The value goes in as markup, so text from the database has to be escaped by the caller.
    const auto cell = [](const QString& align, const QString& value, bool bold = false) {
        return u"<td align = '"_s + align + u"'><font size = 2>"_s + (bold ? u"<b>"_s + value + u"</b>"_s : value) +
               u"</font></td>"_s;
    };
    // The grand totals are 64 bits wide, since they add up many 32-bit counts.
    std::int64_t items = 0, days = 0;
    Currency revenue;
    for (const CustomerStatistic& c : customers) {
        // Each average has its own guard, because the first two divide by items and the last by
        // rental days, and either may be zero.
        page << u"<tr>"_s << cell(u"left"_s, ReportPage::esc(c.Code.trimmed() + u"  -  "_s + c.Name))
             << cell(u"center"_s, QString::number(c.Items)) << cell(u"center"_s, QString::number(c.RentalDays))
             << cell(u"right"_s, ReportPage::money(c.Revenue))
             << cell(u"center"_s, c.Items > 0 ? averageDays(c.RentalDays, c.Items) : u"0"_s)
             << cell(u"right"_s, c.Items > 0 ? perUnit(c.Revenue, c.Items) : u"0.00"_s)
             << cell(u"right"_s, c.RentalDays > 0 ? perUnit(c.Revenue, c.RentalDays) : u"0.00"_s) << u"</tr>"_s;
        items += c.Items;
        days += c.RentalDays;
        revenue += c.Revenue;
        if (!choice.ShowDetails)
            continue;
        // Six labels and one blank cell fill the seven columns of the customer table; in the rows
        // below, the site cell spans the last two for the same reason.
        page << u"<tr>"_s << headCell(u"ITEM"_s) << headCell(u"VOL"_s) << headCell(u"FILE"_s) << headCell(u"RENT"_s)
             << headCell(u"STATUS"_s) << headCell(u"SITE"_s) << headCell(QString()) << u"</tr>"_s;
        for (const CustomerStatisticLine& l : c.Lines)
            page << u"<tr>"_s << u"<td align = 'left'><font size = 2>&nbsp;"_s
                 << ReportPage::esc(u"-"_s + l.ItemCode + u"-"_s + l.ItemDescription)
                 << u"</font></td><td align = 'left'><font size = 2>"_s << QString::number(l.ContractNumber)
                 << u"</font></td><td align = 'right'><font size = 2>"_s << ReportPage::money(l.FileRate)
                 << u"</font></td><td align = 'right'><font size = 2>"_s << ReportPage::money(l.Rent)
                 << u"</font></td><td align = 'left'><font size = 2>"_s << ReportPage::esc(l.StatusText)
                 << u"</font></td><td align = 'left' colspan='2'><font size = 2>"_s << ReportPage::esc(l.Site) << u"</font></td>"_s
                 << u"</tr>"_s;
        page << u"<tr><td height='5'>&nbsp;</td></tr>"_s;
    }
    // The averages here are worked out from the grand totals, not from the customers' averages.
    // With 10 days on 2 items and 1 day on 1 item, the customers show 5 and 1, while the total row
    // shows 11 / 3, rounded to 4. The row is written even without customers, and the guards then
    // give zeros.
    page << u"<tr><td>&nbsp;</td></tr>"_s << u"<tr>"_s << cell(u"center"_s, u"TOTALS"_s, true)
         << cell(u"center"_s, QString::number(items), true) << cell(u"center"_s, QString::number(days), true)
         << cell(u"right"_s, ReportPage::money(revenue), true)
         << cell(u"center"_s, items > 0 ? averageDays(days, items) : u"0"_s, true)
         << cell(u"right"_s, items > 0 ? perUnit(revenue, items) : u"0.00"_s, true)
         << cell(u"right"_s, days > 0 ? perUnit(revenue, days) : u"0.00"_s, true) << u"</tr>"_s << u"</table>"_s << u"</body>"_s
         << u"</html>"_s;
    return page.lines();
}

} // namespace qb

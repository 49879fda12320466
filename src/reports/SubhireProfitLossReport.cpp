/*
 * Sets what the supplier is owed against what the customer is charged for sub-hired booking lines,
 * and writes both with the difference as an HTML table under start date headings. Sub-hires and
 * bookings of the period are loaded separately and joined in memory by sub-hire number, one row
 * per booking. The booking's status picks the formula: status A works from stored totals, while
 * other statuses work from prices, rates and quantity, with hour readings where they apply.
 * Descriptions come from hashes read once before the loop.
 */
#include "reports/SubhireProfitLossReport.h"

#include "bookings/clsReservation.h"
#include "contracts/clsSubhire.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/clsItem.h"
#include "platform/db/Recordset.h"
#include "platform/types/VbFormat.h"
#include "reports/ListWindowLookups.h"
#include "reports/ReportPage.h"

#include <QHash>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString word(const QString& (clsCaptions::*get)() const)
{
    const clsCaptions* c = Captions().get();
    return c ? (c->*get)() : QString();
}

QString text(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString();
}

QString key(const QString& code) { return code.trimmed().toCaseFolded(); }

QHash<QString, QString> descriptions(const QString& sql)
{
    // Columns are read by the names Code and Description, so a query on a table keyed by Number
    // must alias it as Code. The first row for a key wins.
    QHash<QString, QString> out;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        if (!out.contains(key(text(rs, u"Code"_s))))
            out.insert(key(text(rs, u"Code"_s)), text(rs, u"Description"_s));
    rs->close();
    return out;
}

// The billable hours read for the booking line; Null when there is no reading.
Variant billableHours(const QString& table, const clsReservation& b)
{
    // A SUM over no matching rows still returns one row holding Null, and that is how a missing
    // reading reaches the caller. It differs from a reading of 0, which callers use as a real
    // figure. The table name is joined into the SQL text, so it has to be a fixed name, while the
    // booking's values are bound as parameters.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT SUM(BillablePlantHour) FROM "_s + table +
            u" WHERE BookingNum = ? AND GroupNumber = ? AND ItemCode = ? AND CustCode = ?"_s,
        {Variant(b.BookingNumber()), Variant(b.GroupNumber()), Variant(b.ItemCode()), Variant(b.ClientCode())},
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const Variant v = rs->eof() ? Variant() : rs->field(0).value();
    rs->close();
    return v;
}

Currency withoutTax(Currency incl, std::int16_t taxCode) { return Variant(RemoveTax(incl, taxCode)).toCurrency(); }
// Skips the step through Currency, so the status A profit is the difference of two doubles and not
// of the net amounts printed in the row.
double withoutTaxExact(Currency incl, std::int16_t taxCode) { return Variant(RemoveTax(incl, taxCode)).toDouble(); }

} // namespace

QString NoSubhiresInPeriodMessage()
{
    return u"No "_s + word(&clsCaptions::ItemCaptionPlural).toLower() + u" were subhired within "_s + u"the specified period"_s;
}

std::optional<QStringList> SubhireProfitLossReportPage(const ListReportOptions& o)
{
    const collSubhires subhires = LoadSubhiresInPeriod(o.start, o.end);
    // Leaves before the bookings and the three description tables are read.
    if (subhires.Count() == 0)
        return std::nullopt;
    // Every booking goes with its own sub-hire by number, so a booking of another status that
    // carries a sub-hire number cannot hold back the rows after it.
    std::map<std::int32_t, std::vector<collReservations::ReservationPtr>> bookingsOf;
    // Bookings of one sub-hire keep the order in which they were loaded, and that is the order of
    // their rows.
    const collReservations bookings = FindSubhiredBookings(o.start, o.end);
    for (const collReservations::ReservationPtr& b : bookings)
        bookingsOf[b->SubhireNum()].push_back(b);
    const auto items = descriptions(u"SELECT Code, Description FROM Item ORDER BY Code"_s);
    const auto suppliers = descriptions(u"SELECT Number AS Code, Description FROM SupplierMaster"_s);
    const auto customers = descriptions(u"SELECT Number AS Code, Description FROM CustomerMaster"_s);

    const QString title = u"Subhire Profit/Loss Report"_s;
    ReportPage page;
    page << u"<html><title>"_s + title + u"</title><body>"_s
         << u"<h2 align='center'><font color='Blue'>"_s + title + u"</font></h2>"_s
         << ReportPage::periodLine(u"<h3 align ='center'><font color = 'Blue'>"_s, o.start, o.end, u"</font></h3>"_s)
         << ReportPage::printedLine(u"<h4 align='center'><font color = 'Blue'><font size = 1 face='Arial'>"_s, o.printed)
         << u"<font face = 'Arial'><table align = 'center' width = '100%' border = 0 cellspacing = 0 cellpadding = 6>"_s;
    const auto th = [](const QString& label) {
        return u"<th align = 'center' bgcolor = 'darkblue'><b><font size = 1 color = 'white'>"_s + label + u"</font></b></th>"_s;
    };
    // Second heading row for the two price columns. Its nested table has the same three parts as
    // the cells from money3, so the two must change together.
    const QString split = u"<th bgcolor = 'darkblue'><table width = '100%'><tr><td align = 'center'><b><font size = 1 "_s
                          u"color = 'white'>EXCL</font></b></td><td align = 'center'><b><font size = 1 color = 'white'>TAX"_s
                          u"</font></b></td><td align = 'center'><b><font size = 1 color = 'white'>INCL</font></b></td></tr>"_s
                          u"</table></th>"_s;
    page << u"<tr>"_s << th(ReportPage::esc(word(&clsCaptions::SubhireCaption).toUpper()) + u"<br>NUMBER"_s) << th(u"GROUP"_s)
         << th(u"DATE END"_s) << th(ReportPage::esc(word(&clsCaptions::SupplierCaption).toUpper()))
         << th(u"BUYING PRICE TOTAL"_s) << th(ReportPage::esc(word(&clsCaptions::ItemCaption).toUpper()) + u" DESCRIPTION"_s)
         << th(ReportPage::esc(word(&clsCaptions::CustomerCaption).toUpper())) << th(u"SELLING PRICE TOTAL"_s)
         << th(u"PROFIT/ LOSS (EXCL)"_s) << u"</tr>"_s << u"<tr>"_s << th(QString()) << th(QString()) << th(QString())
         << th(QString()) << split << th(QString()) << th(QString()) << split << th(QString()) << u"</tr>"_s;
    const auto cell = [](const QString& align, const QString& v) {
        return u"<td align = '"_s + align + u"'><font size = 1>"_s + v + u"</font></td>"_s;
    };
    const auto money3 = [](Currency excl, Currency tax, Currency incl) {
        return u"<td><table width = '100%'><tr><td align = 'right'><font size = 1>"_s + ReportPage::money(excl) +
               u"</font></td><td align = 'right'><font size = 1>"_s + ReportPage::money(tax) +
               u"</font></td><td align = 'right'><font size = 1>"_s + ReportPage::money(incl) + u"</font></td></tr></table></td>"_s;
    };

    // Empty until the first row is written, so that row gets a heading whatever its date.
    std::optional<double> previousStart;
    std::vector<std::int32_t> written;
    for (const auto& subhire : subhires.NewEnum()) {
        const std::int32_t number = subhire->Number();
        if (std::find(written.begin(), written.end(), number) != written.end())
            continue;   // a sub-hire of two bookings comes twice: its rows are all written the first time
        written.push_back(number);
        // A sub-hire without a booking gives no row and no date heading. If that holds for all of
        // them, the page still comes back, with its column headings alone.
        const auto found = bookingsOf.find(number);
        if (found == bookingsOf.end())
            continue;
        for (const collReservations::ReservationPtr& b : found->second) {
            const double start = subhire->dateStart().toOle();
            // Tested inside the booking loop so that a heading appears only when a row follows it.
            // Several bookings or sub-hires in a row with the same start share one heading.
            if (!previousStart || *previousStart != start) {
                page << ReportPage::spacerRow()
                     << u"<tr><td colspan = 5><b>"_s + vbFormat(Variant(subhire->dateStart()), u"dd MMMM yyyy"_s).toUpper() +
                            u"</b></td></tr>"_s;
                previousStart = start;
            }
            const auto supplier = suppliers.constFind(key(subhire->SupplierCode()));
            const auto item = items.constFind(key(subhire->OwnItem()));
            const auto customer = customers.constFind(key(b->ClientCode()));
            const Currency due = subhire->AmountDue();
            // The amount due is taken as including tax. The tax printed later is the remainder, so
            // the three figures add up: if 115 due comes to 100 without tax, the cells read 100,
            // 15 and 115.
            const Currency buyExcl = withoutTax(due, static_cast<std::int16_t>(subhire->BuyTaxCode()));
            const Currency qty = Currency::fromInt(b->QtyTotal());
            Currency selling;
            const QString status = b->Status().trimmed();
            if (status == u"A"_s) {
                // For status A the two amounts are added as stored, with no multiplication by
                // quantity.
                selling = b->ItemPrice() + b->HourTotalAmount();
            } else {
                // Only the hourly price is multiplied by the quantity, here for a single hour. An
                // ItemPrice of 200 with 10 per hour and 3 items gives 200 + 10 * 3 = 230.
                selling = b->ItemPrice() + b->PricePerHour() * qty;
                if (status == u"L"_s) {
                    clsItem booked;
                    booked.LoadFromId(b->ItemCode());
                    // Only status L bookings of items that force an hour reading are recalculated.
                    // With 8 hours read, the example above becomes 200 + 8 * 10 * 3 = 440. With no
                    // reading the single hour stands, while a reading of 0 leaves just the
                    // ItemPrice.
                    if (booked.ForceHourReading()) {
                        const Variant hours = billableHours(u"PlantHourReadings"_s, *b);
                        if (!hours.isNull())
                            selling = b->ItemPrice() + hours.toCurrency() * b->PricePerHour() * qty;
                    }
                }
            }
            const Currency sellExcl = withoutTax(selling, b->TaxCode());
            double profit = 0;
            if (status == u"A"_s) {
                // Each side drops tax by its own code, the booking's for selling and the
                // sub-hire's for buying.
                profit = withoutTaxExact(selling, b->TaxCode()) -
                         withoutTaxExact(due, static_cast<std::int16_t>(subhire->BuyTaxCode()));
            } else {
                // Outside status A the cost is built from the sub-hire's rates and not from the
                // amount due. The profit therefore need not equal the difference between the two
                // EXCL figures in the same row.
                Currency cost;
                if (subhire->BuyPerHour()) {
                    const Variant hours = billableHours(u"SupplierHourReadings"_s, *b);
                    // A missing reading counts as one hour: at 50 per hour for 2 items the cost is
                    // 100, and with 6 hours read it is 600.
                    cost = hours.isNull() ? subhire->BuyPerHourExcl() * qty
                                          : hours.toCurrency() * subhire->BuyPerHourExcl() * qty;
                } else {
                    // A negative duration counts as 0, so it cannot turn the cost into a gain. A
                    // duration of 3 at 40 per day for 2 items costs 3 * 40 * 2 = 240.
                    const Currency duration = std::max(subhire->DurationCharged(), Currency());
                    cost = duration * subhire->BuyPerDayExcl() * qty;
                }
                profit = (sellExcl - cost).toDouble();
            }
            // The item description follows the sub-hire's OwnItem, while the customer comes from
            // the booking. A code without a match puts a "not found" text in its cell and the row
            // is kept.
            page << u"<tr>"_s << cell(u"center"_s, QString::number(number))
                 << cell(u"center"_s, ReportPage::esc(subhire->GroupNum()))
                 << cell(u"center"_s, ReportPage::esc(Variant(subhire->dateEnd())))
                 << cell(u"left"_s, ReportPage::esc(supplier != suppliers.constEnd()
                                                        ? *supplier
                                                        : word(&clsCaptions::SupplierCaption) + u" not found"_s))
                 << money3(buyExcl, due - buyExcl, due)
                 << cell(u"left"_s, ReportPage::esc(item != items.constEnd() ? *item
                                                                              : word(&clsCaptions::ItemCaption) + u" Not Found"_s))
                 << cell(u"center"_s, ReportPage::esc(customer != customers.constEnd()
                                                          ? *customer
                                                          : word(&clsCaptions::CustomerCaption) + u" Not Found"_s))
                 << money3(sellExcl, selling - sellExcl, selling)
                 << u"<td align = 'right'><font size = 1>"_s + ReportPage::money(profit) + u"</font></td>"_s << u"</tr>"_s;
        }
    }
    page << u"</table></font></body></html>"_s;
    return page.lines();
}

} // namespace qb

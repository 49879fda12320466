/*
 * Walks the contract bookings in order of contract, item and arrival, and compares each one's cost
 * lines with those of the booking just before it. The shaped recordset gives the bookings as
 * parents and their costs as a chapter of the current parent. The lines of one booking are kept in
 * memory as the base for the next and dropped when the contract or item changes. Headings for
 * contract and booking are held back until a raised line needs them, so contracts without an
 * increase leave no trace on the page.
 */
#include "reports/ContractEscalationsReport.h"

#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/db/ShapeRecordset.h"
#include "platform/types/Currency.h"
#include "platform/types/VbFormat.h"

#include <cstdint>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

struct Line {
    QString code;
    Currency qty;
    Currency incl;
};

// The divisor must not be zero; the callers test the quantity first.
Currency divide(Currency a, Currency b) { return Currency::fromDouble(a.toDouble() / b.toDouble()); }

// The rise in percent of the previous amount: from 200 to 220 gives 20 * 100 / 200 = 10. A fall
// gives a negative figure. When previous is zero or less there is nothing to divide by, and
// current itself is returned.
Currency increase(Currency previous, Currency current)
{
    return previous > Currency() ? Currency::fromDouble((current - previous).toDouble() * 100.0 / previous.toDouble())
                                 : current;
}

QString right(const QString& v) { return u"<td align = 'right'>"_s + v + u"</td>"_s; }

} // namespace

ReportPage ContractEscalationsReport(const ContractEscalationsRequest& r)
{
    ReportPage page;
    page << u"<html>"_s << u"<head><title>List Of Contract Escalations</title>"_s << u"<style type='text/css'>"_s
         << u"table.main {border: 1px solid darkblue; width: 780; align: left;}"_s
         << u"table tr.header {background: darkblue; color: white; height : 32px; font-weight: bold; font-size: 12px;}"_s
         << u"table tr {text-align: left; font-size: 10px;font-family:Arial;}"_s << u"h2 {text-align: center;}"_s
         << u"div {text-align: center; color: darkblue; font-size: 10px; font-family:Arial; width: 780;}"_s
         << u"</style>"_s << u"</head>"_s << u"<body>"_s << u"<table width = 780>"_s << u"<tr><td>"_s
         << u"<h2><b>List Of Contract Escalations</b></h2>"_s;
    page << u"<div><h4>From "_s + vbFormat(Variant(r.From), u"Long Date"_s) + u" To "_s +
                vbFormat(Variant(r.To), u"Long Date"_s) + u"</h4></div>"_s;
    page << u"<div>REPORT PRINTED : "_s + vbFormat(Variant(r.PrintedAt), u"General Date"_s) + u"</div><br>"_s;
    page << u"</td></tr>"_s << u"<tr><td align='center'>"_s << u"<table class='main'>"_s;
    page << u"<tr class='header'>"_s << u"<td colspan = 2>&nbsp;"_s + ReportPage::esc(r.RateWord.toUpper()) + u"</td>"_s
         << u"<td align = 'center'>&nbsp;INCL AMOUNT</td>"_s << u"<td align = 'center'>&nbsp;INCREASED TO</td>"_s
         << u"<td align = 'center'>&nbsp;UNIT PRICE</td>"_s << u"<td align = 'center'>&nbsp;INCREASED TO</td>"_s
         << u"<td align = 'center'>&nbsp;INCREASE %</td>"_s << u"<td align = 'center'>&nbsp;UNIT PRICE INCREASE %</td>"_s
         << u"</tr>"_s;

    // Dates only reach the text, as literals; the shape takes no parameters.
    const QString where = u"Bookings.ContractId <> 0 AND Bookings.Status <> 'C' AND Bookings.ArrivalDate <= "_s +
                          SqlDate(r.To) + u" AND Bookings.DepartureDate >= "_s + SqlDate(r.From);
    // The same condition stands in both commands, so costs are fetched for the very bookings that
    // are parents; a change to one must reach the other. The loop relies on the parent's ordering,
    // as it looks back one booking only. The left joins keep bookings and costs whose item or rate
    // is gone. The separate null test on Type is needed because a null compared with 1 is not true
    // in SQL and the line would be lost.
    const db::ShapeRecordsetPtr shape = db::openShapeRecordset(
        CompanyConnection(),
        u"SHAPE {SELECT Bookings.BookingNumber, Bookings.ArrivalDate, Bookings.DepartureDate, Bookings.ItemCode, "
        u"Item.Description, Bookings.ClientCode, Bookings.ContractId FROM Bookings LEFT JOIN Item ON Bookings.ItemCode "
        u"= Item.Code WHERE "_s +
            where +
            u" ORDER BY Bookings.ContractId, Bookings.ItemCode, Bookings.ArrivalDate} AS Bookings APPEND ({SELECT "
            u"ReservationAdditionalCosts.ReservationNum, ReservationAdditionalCosts.RateCode, Rates.Description, "
            u"ReservationAdditionalCosts.Qty, ReservationAdditionalCosts.InclCharge FROM (ReservationAdditionalCosts "
            u"LEFT JOIN Rates ON ReservationAdditionalCosts.RateCode = Rates.Code) INNER JOIN Bookings ON "
            u"ReservationAdditionalCosts.ReservationNum = Bookings.BookingNumber WHERE "_s +
            where +
            u" AND (ReservationAdditionalCosts.Type <> 1 OR ReservationAdditionalCosts.Type IS NULL) ORDER BY "
            u"ReservationAdditionalCosts.RateCode} AS Costs RELATE BookingNumber TO ReservationNum) AS Costs"_s);

    std::vector<Line> previous;
    // Zero cannot occur as a contract here, since the query excludes it, so the first booking is
    // seen as a new contract.
    std::int32_t lastContract = 0;
    QString lastItem;
    bool contractDue = false;
    db::Recordset& b = shape->parent();
    for (; !b.eof(); b.moveNext()) {
        const std::int32_t contract = fields::readInt32(b.value(u"ContractId"_s));
        const QString itemCode = fields::readPlain(b.value(u"ItemCode"_s));
        // The booking before counts only when it is of the same contract and item.
        if (contract != lastContract || itemCode != lastItem)
            previous.clear();
        if (contract != lastContract) {
            // Set again at a new contract even if the last one printed nothing, so a heading
            // appears at most once for each contract.
            contractDue = true;
            lastContract = contract;
        }
        lastItem = itemCode;
        bool bookingDue = true;
        std::vector<Line> current;
        // The chapter belongs to the parent's current row, so it is read to its end before the
        // parent moves on.
        const db::RecordsetPtr costs = shape->chapter(u"Costs"_s);
        for (; !costs->eof(); costs->moveNext()) {
            const Line line{fields::readPlain(costs->value(u"RateCode"_s)), fields::readMoney(costs->value(u"Qty"_s)),
                            fields::readMoney(costs->value(u"InclCharge"_s))};
            // Kept before the tests below, so lines that are new or not raised still become the
            // base for the next booking. With amounts of 100, 110, 105 and 108, the second and
            // fourth are printed, the fourth against 105.
            current.push_back(line);
            const Line* before = nullptr;
            // Matches by rate code and stops at the first hit, so if a code stood twice in the
            // booking before, its first line is the base.
            for (const Line& p : previous)
                if (p.code == line.code) {
                    before = &p;
                    break;
                }
            // An equal or lower amount is no escalation, and a code absent from the booking before
            // has nothing to be compared with.
            if (!before || before->incl >= line.incl)
                continue;
            if (contractDue) {
                const QString client = fields::readPlain(b.value(u"ClientCode"_s));
                page << u"<tr><td>&nbsp;</td></tr>"_s << u"<tr>"_s
                     << u"<td colspan = 2 align = 'right'><font size = 2>CONTRACT "_s + QString::number(contract) +
                            u"&nbsp;&nbsp;</font></td>"_s
                     << u"<td colspan = 4><font size = 2>"_s +
                            ReportPage::esc(client + u" - "_s + GetCustomerDescription(client)) + u"</font></td>"_s
                     << u"</tr>"_s;
                contractDue = false;
            }
            if (bookingDue) {
                page << u"<tr>"_s << u"<td>&nbsp;</td>"_s
                     << u"<td align = 'right'><i>"_s + ReportPage::esc(r.ReservationWord) + u" "_s +
                            fields::readPlain(b.value(u"BookingNumber"_s)) + u"&nbsp;&nbsp;</i></td>"_s
                     << u"<td><i>"_s + ReportPage::esc(itemCode) + u"</i></td>"_s
                     << u"<td colspan = 2><i>"_s + ReportPage::esc(fields::readPlain(b.value(u"Description"_s)).trimmed()) +
                            u"</i></td>"_s
                     << u"<td colspan = 2><i>"_s + ReportPage::shortDate(b.value(u"ArrivalDate"_s).toDate()) + u" to "_s +
                            ReportPage::shortDate(b.value(u"DepartureDate"_s).toDate()) + u"</i></td>"_s
                     << u"</tr>"_s;
                bookingDue = false;
            }
            // A quantity of zero or less gives a unit price of zero instead of a division. The
            // amount can rise while the unit price falls: 2 for 200 and then 4 for 300 is 50.0
            // percent more in total, but 100 down to 75 a unit, or -25.0 percent.
            const Currency oldUnit = before->qty > Currency() ? divide(before->incl, before->qty) : Currency();
            const Currency newUnit = line.qty > Currency() ? divide(line.incl, line.qty) : Currency();
            page << u"<tr>"_s << u"<td>"_s + ReportPage::esc(line.code) + u"</td>"_s
                 << u"<td>"_s + ReportPage::esc(fields::readPlain(costs->value(u"Description"_s)).trimmed()) + u"</td>"_s
                 << right(ReportPage::money(before->incl)) << right(ReportPage::money(line.incl))
                 << right(ReportPage::money(oldUnit)) << right(ReportPage::money(newUnit))
                 << right(vbFormat(Variant(increase(before->incl, line.incl)), u"0.0"_s) + u"%"_s)
                 << right(vbFormat(Variant(increase(oldUnit, newUnit)), u"0.0"_s) + u"%"_s) << u"</tr>"_s;
        }
        // Done only after the cost loop, because the matches found in it point into the old list.
        previous = std::move(current);
    }
    page << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return page;
}

} // namespace qb

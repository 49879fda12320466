/*
 * Builds the hour readings report as a list of HTML lines, in two parts drawn from the same fixed
 * list of hire lines. The plant part is filled for business types 0 and 2 and shows stored hours
 * and amounts with totals; the supplier part, for sub-hired lines, follows for every business type
 * and has no totals. The listed objects serve mainly as keys: the figures are read afresh from the
 * tables line by line, and nothing is written to the database.
 */
#include "contracts/MonthEnd/MonthEndHourReadingsReport.h"

#include "bookings/clsReservation.h"
#include "contracts/MonthEnd/MonthEndState.h"
#include "contracts/clsSubhire.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Currency.h"
#include "platform/types/VbFormat.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString esc(const QString& text) { return text.toHtmlEscaped(); }
QString left(const QString& v) { return u"<td align = 'left'><font size = 2>"_s + esc(v) + u"</font></td>"_s; }
QString right(const QString& v) { return u"<td align = 'right'><font size = 2>"_s + esc(v) + u"</font></td>"_s; }
QString boldRight(const QString& v)
{
    return u"<td align = 'right'><font size = 2><b>"_s + esc(v) + u"</b></font></td>"_s;
}
// The label goes in unescaped because one heading carries a line break tag, so pass fixed wording
// only.
QString supplierHeading(const QString& width, const QString& label)
{
    return u"<td align = 'center' width = '"_s + width + u"'><font size = 2 color = 'White'><b>"_s + label +
           u"</b></font></td>"_s;
}

// The table is left open for the rows that follow. Its first row is empty and only fixes the seven
// column widths, which add up to 100%; the second holds the seven headings. A new column needs an
// entry in both lists and a cell in each data row.
void plantHead(QStringList& out, const QString& monthName, const QString& year)
{
    const Variant now(clock::now());
    out << u"<html>"_s << u"<head><title>Plant Hour Readings</title></head>"_s << u"<body>"_s
        << u"<h1 align = 'center'>Plant Hour Readings Report</h1>"_s
        << u"<h2 align = 'center'>For The Month Of "_s + esc(monthName) + u" of "_s + esc(year) + u"</h2>"_s
        << u"<h4 align = 'center'><font color = 'DarkBlue'><font size = 1 face = 'Arial'>PRINTED DATE: "_s +
               esc(vbFormat(now, u"dd MMMM yyyy"_s).toUpper()) + u"&nbsp;&nbsp;&nbsp;&nbsp;TIME: "_s +
               esc(vbFormat(now, u"Long Time"_s).toUpper()) + u"</font></h3>"_s
        << u"<table align = 'center' cellpadding = 3 cellspacing = 0 border = 0 width = 90%>"_s << u"<tr>"_s;
    for (const char* w : {"14%", "14%", "14%", "16%", "14%", "14%", "14%"})
        out << u"<td width = '"_s + QString::fromLatin1(w) + u"'></td>"_s;
    out << u"</tr>"_s << u"<tr height = 30>"_s;
    for (const char* h : {"HIRE#", "VOLUME", "CUSTOMER CODE", "ITEM CODE", "PRICE PER HOUR", "BILLABLE HOURS", "TOTAL"})
        out << u"<td align = 'left' bgcolor = 'DarkBlue'><font size = 2 color = 'White'><b>"_s +
                   QString::fromLatin1(h) + u"</b></font></td>"_s;
    out << u"</tr>"_s;
}

// Item codes that need readings: ForceHourReading set and no kit master. Read once per report.
struct ReadingItems {
    QSet<QString> forced;
    QSet<QString> kitMasters;
    ReadingItems()
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Code, ForceHourReading, KitItemMaster FROM Item"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            if (fields::readBool(rs->value(u"ForceHourReading"_s)))
                forced.insert(fields::readPlain(rs->value(u"Code"_s)).toUpper());
            // Gathered from every row, not just the forced ones, since any item can name a kit
            // master.
            kitMasters.insert(fields::readPlain(rs->value(u"KitItemMaster"_s)).toUpper());
        }
        rs->close();
    }
    bool needed(const QString& code) const
    {
        // Both sets hold upper-case codes, so ab12 on a line matches AB12 in the item table. A
        // forced code that some item names as its KitItemMaster is still left out.
        const QString key = code.toUpper();
        return forced.contains(key) && !kitMasters.contains(key);
    }
};

} // namespace

QStringList AllHourReadingsPage(const MonthEndState& state, const QString& monthName, std::int32_t businessType)
{
    QStringList out;
    plantHead(out, monthName, state.CurrentYearText);
    if (businessType == 0 || businessType == 2) {
        const ReadingItems items;
        Currency pricePerHour, hours, total;
        for (const auto& line : state.FixedListBookings) {
            if (!items.needed(line->ItemCode()))
                continue;
            // All four values must match, so a stored booking that now has another contract,
            // customer or item gives no row and adds nothing to the totals.
            const db::RecordsetPtr rs = OpenCompanyRecordset(
                u"SELECT DurationCharged, PricePerItem, HourTotalAmount, PlantHour, PricePerHour FROM Bookings WHERE "
                u"BookingNumber = "_s + SqlNumber(line->BookingNumber()) + u" AND GroupNumber = "_s +
                    SqlNumber(line->GroupNumber()) + u" AND ClientCode = "_s + SqlString(line->ClientCode()) +
                    u" AND ItemCode = "_s + SqlString(line->ItemCode()),
                db::CursorType::ForwardOnly, db::LockType::ReadOnly);
            if (!rs->eof()) {
                const Currency price = fields::readMoney(rs->value(u"PricePerHour"_s));
                // PlantHour appears here under BILLABLE HOURS; in the supplier part the column of
                // that name in SupplierHourReadings is shown as ACTUAL HOURS.
                const Currency plant = fields::readMoney(rs->value(u"PlantHour"_s));
                // The amount is the stored one and is not worked out from price and hours.
                const Currency amount = fields::readMoney(rs->value(u"HourTotalAmount"_s));
                out << u"<tr height = 30>"_s << left(QString::number(line->BookingNumber()))
                    << left(QString::number(line->GroupNumber())) << left(line->ClientCode()) << left(line->ItemCode())
                    << right(price.toFixed(2)) << right(plant.toFixed(2)) << right(amount.toFixed(2)) << u"</tr>"_s;
                // The prices are summed too: rows at 120.00 and 80.00 show 200.00 in the totals
                // row.
                pricePerHour += price;
                hours += plant;
                total += amount;
            }
            rs->close();
        }
        // Three empty cells put the TOTALS label in the fourth column and the sums under price,
        // hours and total.
        out << u"<tr><td>&nbsp;</td></tr>"_s << u"<tr>"_s << u"<td></td>"_s << u"<td></td>"_s << u"<td></td>"_s
            << u"<td align = 'left'><font size = 2><b>TOTALS:</b></font></td>"_s << boldRight(pricePerHour.toFixed(2))
            << boldRight(hours.toFixed(2)) << boldRight(total.toFixed(2)) << u"</tr>"_s << u"</table>"_s
            << u"</body>"_s << u"</html>"_s;
    }

    out << u"<html>"_s << u"<body>"_s << u"<h3 align = 'center'>SUPPLIER HOUR READINGS</h3>"_s
        << u"<table width = 90%  align = 'center'>"_s << u"<tr bgColor = 'DarkBlue'>"_s
        << supplierHeading(u"6%"_s, u"SUBHIRE #"_s) << supplierHeading(u"8%"_s, u"VOLUME"_s)
        << supplierHeading(u"17%"_s, u"SUPPLIER"_s) << supplierHeading(u"9%"_s, u"ITEM<BR>CODE"_s)
        << supplierHeading(u"17%"_s, u"DESCRIPTION"_s) << supplierHeading(u"5%"_s, u"BILLABLE HOURS"_s)
        << supplierHeading(u"10%"_s, u"ACTUAL HOURS"_s) << supplierHeading(u"9%"_s, u"RECORDED DATE"_s)
        << u"</tr>"_s;
    clsSubhire subhire;
    for (const auto& listed : state.FixedListBookings) {
        // The line is loaded again by its number, so its sub-hire and contract numbers come from
        // the database rather than from the listed object.
        clsReservation booking;
        booking.LoadFromId(listed->BookingNumber());
        if (booking.SubhireNum() == 0)
            continue;
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT * FROM SupplierHourReadings WHERE BookingNum = "_s + SqlNumber(booking.BookingNumber()),
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // Only the first record is used, so a line shows at most one reading.
        if (!rs->eof()) {
            // Loaded only once a reading exists, so lines without one cost no sub-hire read; the
            // one object is reused for all rows.
            subhire.LoadFromId(booking.SubhireNum());
            out << u"<tr height = 30>"_s << left(QString::number(subhire.Number()))
                << left(QString::number(booking.GroupNumber()))
                << left(subhire.SupplierCode() + u" - "_s + GetSupplierDescription(subhire.SupplierCode()))
                << left(subhire.OwnItem()) << right(GetItemDescriptionByCode(subhire.OwnItem()))
                << right(fields::readPlain(rs->value(u"BillablePlantHour"_s)))
                << right(fields::readPlain(rs->value(u"PlantHour"_s)))
                << right(fields::readPlain(rs->value(u"ReadingDate"_s))) << u"</tr>"_s;
        }
        rs->close();
    }
    out << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return out;
}

} // namespace qb

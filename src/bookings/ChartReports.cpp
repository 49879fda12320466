/*
 * Builds four booking and rate reports as HTML pages, handed back as lists of lines; nothing here
 * saves or shows them. The functions query the company database through read(), escape stored
 * values with cell() or esc(), and append table rows to a page whose opening lines are laid down
 * first. The double-booking and hour-reading reports collect their subjects in memory beforehand
 * and return nullopt when there are none, while the other two return a page with headings even if
 * no row qualifies. InvalidChargeCodesReport also updates the Rates table before reading it.
 */
#include "bookings/ChartReports.h"

#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A database value as stored, escaped for the page.
QString cell(const Variant& value) { return value.isNull() ? QString() : value.toString().toHtmlEscaped(); }
// For text that has already been converted or formatted. Apply it once: a second pass would escape
// the ampersands of the first, and the page would show the entities as text.
QString esc(const QString& text) { return text.toHtmlEscaped(); }

// Opens a forward-only, read-only recordset, so a caller that needs the rows again or in another
// order has to run another statement. Each question mark in the SQL needs its value in params, in
// order.
db::RecordsetPtr read(const QString& sql, const QList<Variant>& params = {})
{
    return params.isEmpty() ? OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly)
                            : OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// In a VB format string, mm directly after hh means minutes, so the same two letters give the
// month in the date and the minute in the time.
QString stamp(const DateTime& t) { return vbFormat(Variant(t), u"dd/mm/yyyy hh:mm:ss"_s); }

QString longStamp(const Variant& v)
{
    const DateTime t = v.toDate();
    return DateToText(t, false) + u" - "_s + TimeText(t);
}

} // namespace

QStringList NoticedBookingsReport(const DateTime& printed)
{
    const clsCaptions* c = Captions().get();
    QStringList lines{u"<html>"_s,
                      u"<head><title>Noticed Bookings</title></head>"_s,
                      u"<body>"_s,
                      u"<table border='0' cellpadding='0' cellspacing='0' width='900'>"_s,
                      u"<tr><td align='center' colspan='6'><font color='blue'><h2>Noticed Bookings</h2></font></td></tr>"_s,
                      u"<tr><td align='center' colspan='6'>Date and Time report printed : "_s + stamp(printed) +
                          u"<br><br></td></tr>"_s,
                      u"<tr>"_s};
    // The captions object can be missing; the first two headings are then empty, but their cells
    // are still written, so the table keeps its six columns.
    for (const QString& heading : {c ? c->ItemCaption() : QString(), c ? c->CustomerCaption() : QString(), u"Booking No"_s,
                                   u"Arrival Date"_s, u"Departure Date"_s, u"Amount"_s})
        lines << u"<td><font color='Blue'><b>"_s + esc(heading) + u"</b></font><br><br></td>"_s;
    lines << u"</tr>"_s;
    // Picks the bookings that carry the code of status entry 2 and are not changeovers. The code
    // comes from the status table at run time, hence the quoting through SqlString.
    const db::RecordsetPtr rs =
        read(u"SELECT ItemCode, ClientCode, BookingNumber, ArrivalDate, DepartureDate, ItemPrice, ClientDescription FROM "_s
             u"Bookings WHERE Status = "_s +
             SqlString(StatusTable()[2].Code) + u" AND Changeover = False ORDER BY ClientCode, BookingNumber"_s);
    for (; !rs->eof(); rs->moveNext()) {
        // Six cells in the order of the headings, the client's code and description sharing one.
        // The amount is formatted before it is escaped: 1234.5 reads 1,234.50 where the comma
        // separates thousands.
        lines << u"<tr>"_s << u"<td>"_s + cell(rs->value(u"ItemCode"_s)) + u"</td>"_s
              << u"<td>"_s + cell(rs->value(u"ClientCode"_s)) + u" - "_s + cell(rs->value(u"ClientDescription"_s)) +
                     u"</td>"_s
              << u"<td>"_s + cell(rs->value(u"BookingNumber"_s)) + u"</td>"_s
              << u"<td>"_s + cell(rs->value(u"ArrivalDate"_s)) + u"</td>"_s
              << u"<td>"_s + cell(rs->value(u"DepartureDate"_s)) + u"</td>"_s
              << u"<td>"_s + esc(vbFormat(rs->value(u"ItemPrice"_s), u"##,##0.00"_s)) + u"</td>"_s << u"</tr>"_s;
    }
    rs->close();
    lines << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return lines;
}

std::optional<QStringList> DoubleBookingsReport(const DateTime& printed)
{
    std::vector<QString> items;
    {
        // Grouping gives one row per item code, so an item with three bookings at status L is
        // reported once here and its bookings are fetched further down. The inner join drops
        // bookings whose code has no Item row, and an item with a Null Type drops out as well,
        // since comparing Null does not yield true.
        const db::RecordsetPtr rs = read(
            u"SELECT Bookings.ItemCode FROM Bookings INNER JOIN Item ON Item.Code = Bookings.ItemCode WHERE "_s
            u"Bookings.Status = 'L' AND Item.Type NOT LIKE 'Non-Serial' AND Bookings.ItemCode NOT LIKE 'ZGR%' "_s
            u"GROUP BY Bookings.ItemCode HAVING COUNT(Bookings.ItemCode) > 1"_s);
        for (; !rs->eof(); rs->moveNext())
            items.push_back(NzTyped(rs->value(u"ItemCode"_s), u"STRING"_s).toString());
        rs->close();
    }
    if (items.empty())
        return std::nullopt;
    // Compared below with the description of each audit action to find who set the booking on
    // rent. The two texts must be identical, or the On-Rent name and time stay blank.
    const QString onRentText = StatusTable()[3].Text;
    QStringList lines{u"<html>"_s, u"<head><title>Double Bookings</title></head>"_s, u"<body>"_s, u"<center>"_s,
                      u"<font size='10' color='darkblue'><b>Double Bookings Report</b></font><br>"_s, u"<br>"_s,
                      u"<font color='darkblue'><b>Time and date report was printed: "_s + DateToText(printed, false) +
                          u" "_s + TimeText(printed) + u"</b></font></br>"_s,
                      u"<table border='0' align = 'center' width = '90%' cellspacing = 2>"_s, u"<br>"_s, u"<br>"_s,
                      u"<br>"_s, u"<tr height = 30>"_s};
    for (const auto& [heading, width] : {std::pair{"CONTRACT", 10}, {"VOLUME", 10}, {"BOOKING", 10},
                                         {"CUSTOMER", 35}, {"SITE", 35}})
        lines << u"<th align = 'center' bgcolor = 'darkblue' width = %1%><font size = 2 color = 'white'>%2</font></th>"_s
                     .arg(width)
                     .arg(QString::fromLatin1(heading));
    lines << u"</tr>"_s << u"<tr></tr><tr></tr><tr></tr>"_s;
    for (const QString& item : items) {
        // The item type and the ZGR prefix are not tested again, because the list holds only codes
        // that passed those tests. The code is bound as a parameter, so a quote inside it cannot
        // break the statement.
        const db::RecordsetPtr rs = read(
            u"SELECT Item.Description AS Descr, ContractID, GroupNumber, BookingNumber, ClientCode, ClientDescription, "_s
            u"SiteNumber, SiteDescription, ItemCode FROM Bookings INNER JOIN Item ON Item.Code = Bookings.ItemCode "_s
            u"WHERE Bookings.Status = 'L' AND Bookings.ItemCode = ?"_s,
            {Variant(item)});
        for (; !rs->eof(); rs->moveNext()) {
            // Declared inside the loop so that a booking without a matching audit row shows blanks
            // instead of the names and times of the booking before it.
            QString createdBy, createdOn, onRentBy, onRentOn;
            // The left join keeps audit rows whose user no longer exists. Their UserName is Null,
            // which NzTyped turns into empty text, so the time is still shown without a name.
            const db::RecordsetPtr audit =
                read(u"SELECT AuditLog.*, Users.UserName FROM AuditLog LEFT JOIN Users ON AuditLog.UserID = "_s
                     u"Users.UserID WHERE AuditLog.BookingNumber = "_s +
                     SqlNumber(rs->value(u"BookingNumber"_s)));
            for (; !audit->eof(); audit->moveNext()) {
                // The log stores the action as a number; it is translated to its description
                // first, because both tests below compare texts.
                const QString action = clsUser::GetActionPerformedDescription(
                    NzTyped(audit->value(u"ActionPerformed"_s), u"LONG"_s).toInt32());
                const QString user = NzTyped(audit->value(u"UserName"_s), u"STRING"_s).toString();
                if (action == u"New Booking"_s) {
                    createdBy = user;
                    createdOn = longStamp(audit->value(u"TimeStamp"_s));
                } else if (action == onRentText) {
                    onRentBy = user;
                    onRentOn = longStamp(audit->value(u"TimeStamp"_s));
                }
            }
            audit->close();
            // A coloured strip above the booking's own row. The item cell spans three columns, so
            // that Created By stands over the customer and Set On-Rent By over the site.
            lines << u"<tr height = 15>"_s
                  << u"<td colspan = 3 bgcolor = 'DarkGreen' align = 'left'><font size = 1 face = 'Arial' color = "_s
                     u"'white'><b>"_s + cell(rs->value(u"ItemCode"_s)) + u" - "_s + cell(rs->value(u"Descr"_s)) +
                         u"</b></font></td>"_s
                  << u"<td bgcolor = '#8080FF' align = 'left'><font size = 1 face = 'Arial' color = 'black'><b>Created By "_s +
                         esc(createdBy) + u" On "_s + esc(createdOn) + u"</b></font></td>"_s
                  << u"<td bgcolor = 'Salmon' align = 'left'><font size = 1 face = 'Arial' color = 'black'><b>Set On-Rent By "_s +
                         esc(onRentBy) + u" On "_s + esc(onRentOn) + u"</b></font></td>"_s
                  << u"</tr>"_s << u"<tr height = 30>"_s;
            const QString centre = u"<td bgcolor = 'LightGrey' align = 'center'><font size = 1 face = 'Arial'>"_s;
            const QString left = u"<td bgcolor = 'LightGrey' align = 'left'><font size = 1 face = 'Arial'>"_s;
            // Follows the headings by position: ContractID stands under CONTRACT, GroupNumber
            // under VOLUME and BookingNumber under BOOKING.
            lines << centre + cell(rs->value(u"ContractID"_s)) + u"</font></td>"_s
                  << centre + cell(rs->value(u"GroupNumber"_s)) + u"</font></td>"_s
                  << centre + cell(rs->value(u"BookingNumber"_s)) + u"</font></td>"_s
                  << left + cell(rs->value(u"ClientCode"_s)) + u" - "_s + cell(rs->value(u"ClientDescription"_s)) +
                         u"</font></td>"_s
                  << left + cell(rs->value(u"SiteNumber"_s)) + u" - "_s + cell(rs->value(u"SiteDescription"_s)) +
                         u"</font></td>"_s
                  << u"</tr>"_s << u"<tr height = 10></tr>"_s;
        }
        rs->close();
        lines << u"<tr height = 10></tr>"_s;
    }
    lines << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return lines;
}

std::optional<QStringList> HourReadingsReport(bool suppliers, const DateTime& printed)
{
    // What a report row needs from its booking, copied out so that the recordset can be closed
    // before the queries per booking start. The dates stay Variants, so a Null date reaches cell()
    // as Null and prints as an empty cell.
    struct Line {
        // Holds the booking's GroupNumber, despite its name; it is printed under VOLUME and
        // selects the readings.
        std::int32_t Contract;
        QString Item, Client;
        Variant Arrival, Departure;
    };
    std::vector<Line> bookings;
    {
        // The supplier report takes bookings whose sub-hire is bought per hour, the customer
        // report those whose item forces an hour reading. Both are limited to uninvoiced bookings
        // at status L or A and are sorted by group number, then item code. The loop below reads
        // the same column names from either statement.
        const db::RecordsetPtr rs = read(
            suppliers ? u"SELECT s.*, b.* FROM Subhires s INNER JOIN Bookings b ON s.Number = b.SubhireNum WHERE "_s
                        u"s.BuyPerHour = true AND (b.Status = 'L' OR b.Status = 'A') AND b.Invoiced = False ORDER BY "_s
                        u"b.GroupNumber, b.ItemCode"_s
                      : u"SELECT * FROM Bookings INNER JOIN Item ON Bookings.ItemCode = Item.Code WHERE "_s
                        u"(Bookings.Status = 'L' OR Bookings.Status = 'A') AND Bookings.Invoiced = False AND "_s
                        u"Item.ForceHourReading = True ORDER BY Bookings.GroupNumber, Bookings.ItemCode"_s);
        for (; !rs->eof(); rs->moveNext())
            bookings.push_back({NzTyped(rs->value(u"GroupNumber"_s), u"LONG"_s).toInt32(),
                                NzTyped(rs->value(u"ItemCode"_s), u"STRING"_s).toString(),
                                NzTyped(rs->value(u"ClientCode"_s), u"STRING"_s).toString(), rs->value(u"ArrivalDate"_s),
                                rs->value(u"DepartureDate"_s)});
        rs->close();
    }
    if (bookings.empty())
        return std::nullopt;
    const QString title = suppliers ? u"Supplier Hour Readings"_s : u"Customer Hour Readings"_s;
    // A table name cannot be bound as a parameter, so it is joined into the SQL; it is one of
    // these two literals and does not come from data.
    const QString table = suppliers ? u"SupplierHourReadings"_s : u"PlantHourReadings"_s;
    QStringList lines{u"<html>"_s, u"<head><title>Hour Readings</title></head>"_s, u"<body>"_s,
                      u"<table border='0' cellpadding='2' cellspacing='1' width = 100% align = 'center'>"_s,
                      u"<tr><td align='center' colspan='8'><font color='darkblue'><h1>"_s + title +
                          u"</h1></font></td></tr>"_s,
                      u"<tr><td align='center' colspan='8'><font color='darkblue'>Date and Time report printed : "_s +
                          stamp(printed) + u"<br><br></font></td></tr>"_s,
                      u"<tr height = 30>"_s};
    for (const auto& [heading, width] :
         {std::pair{"VOLUME", 7}, {"ITEM", 20}, {"CUSTOMER", 20}, {"START DATE", 10}, {"END DATE", 10},
          {"LAST READING DATE", 11}, {"TOTAL ACTUAL HOURS", 11}, {"TOTAL BILLABLE HOURS", 11}})
        lines << u"<td align='center' width = %1% bgcolor = 'darkblue'><font color='White'><b>%2</b></font></td>"_s
                     .arg(width)
                     .arg(QString::fromLatin1(heading));
    lines << u"</tr>"_s;
    for (const Line& b : bookings) {
        // Shared by the three statements below, each of which binds the item code to its one
        // question mark. It has to end with the condition, because two of them append an ORDER BY.
        // Readings are matched by group number and item code, not by booking number, so two
        // bookings that share both show the same readings.
        const QString where = u" FROM "_s + table + u" WHERE GroupNumber = "_s + SqlNumber(b.Contract) +
                              u" AND ItemCode = ?"_s;
        // Writes the first five cells and leaves the row open; the last reading date and the two
        // totals follow, and the row is closed after them.
        lines << u"<tr>"_s << u"<td bgcolor = 'silver'>"_s + QString::number(b.Contract) + u"</td>"_s
              << u"<td bgcolor = 'silver'>"_s + esc(b.Item) + u" - "_s + esc(GetItemDescriptionByCode(b.Item)) +
                     u"</td>"_s
              << u"<td bgcolor = 'silver'>"_s + esc(b.Client) + u" - "_s + esc(GetCustomerDescription(b.Client)) +
                     u"</td>"_s
              << u"<td bgcolor = 'silver' align = 'center' >"_s + cell(b.Arrival) + u"</td>"_s
              << u"<td bgcolor = 'silver' align = 'center' >"_s + cell(b.Departure) + u"</td>"_s;
        // Newest first, so the first row is the last reading and no further row is fetched. An
        // immediate end means that there are no readings, shown as NONE with two zeros.
        const db::RecordsetPtr dates = read(u"SELECT ReadingDate"_s + where + u" ORDER BY ReadingDate DESC"_s, {Variant(b.Item)});
        if (dates->eof()) {
            lines << u"<td  bgcolor = 'silver' align = 'center' >NONE</td>"_s
                  << u"<td  bgcolor = 'silver' align = 'right' >0</td>"_s << u"<td  bgcolor = 'silver' align = 'right' >0</td>"_s;
        } else {
            // Sums without GROUP BY give exactly one row, which is why there is no test for the
            // end. A sum over nothing but Null hours is itself Null and leaves its cell empty.
            const db::RecordsetPtr sums =
                read(u"SELECT SUM(PlantHour) AS Act, SUM(BillablePlantHour) AS Bil"_s + where, {Variant(b.Item)});
            lines << u"<td  bgcolor = 'silver' align = 'center' >"_s + cell(dates->value(u"ReadingDate"_s)) + u"</td>"_s
                  << u"<td  bgcolor = 'silver' align = 'right' >"_s + cell(sums->value(u"Act"_s)) + u"</td>"_s
                  << u"<td  bgcolor = 'silver' align = 'right' >"_s + cell(sums->value(u"Bil"_s)) + u"</td>"_s;
            sums->close();
        }
        dates->close();
        lines << u"</tr>"_s;
        // Read again for the detail rows, because the list now runs from the oldest reading to the
        // newest and the recordset above cannot go back.
        const db::RecordsetPtr readings = read(u"SELECT *"_s + where + u" ORDER BY ReadingDate"_s, {Variant(b.Item)});
        bool grey = false;
        // The shade flips in the loop's step, after the row is written: the first reading is
        // white, the second light grey, and a new booking starts at white again.
        for (; !readings->eof(); readings->moveNext(), grey = !grey) {
            const QString colour = grey ? u"lightgrey"_s : u"white"_s;
            lines << u"<tr>"_s;
            // Fills VOLUME to END DATE with blanks, so that the date and hours of the reading fall
            // under the last three headings, below the booking's own totals.
            for (int i = 0; i < 5; ++i)
                lines << u"<td bgcolor = '"_s + colour + u"'></td>"_s;
            lines << u"<td align = 'center' bgcolor = '"_s + colour + u"'>"_s + cell(readings->value(u"ReadingDate"_s)) + u"</td>"_s
                  << u"<td align = 'right' bgcolor = '"_s + colour + u"'>"_s + cell(readings->value(u"PlantHour"_s)) + u"</td>"_s
                  << u"<td align = 'right' bgcolor = '"_s + colour + u"'>"_s +
                         cell(readings->value(u"BillablePlantHour"_s)) + u"</td>"_s
                  << u"</tr>"_s;
        }
        readings->close();
        lines << u"<tr>"_s << u"<td><br></td>"_s << u"</tr>"_s;
    }
    lines << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return lines;
}

QStringList InvalidChargeCodesReport(const QString& packageName, const DateTime& printed,
                                     const std::function<bool(const QString& code)>& packageHasItem)
{
    // Clears the mark on all rates that have it. This and the next update stay in the database
    // after the report is done, whether or not a rate is listed.
    ExecuteCompanySql(u"UPDATE Rates SET NotLinkedToPastel = False WHERE NotLinkedToPastel = True"_s);
    // Has to run before the SELECT: a rate DEL with an empty PastelCode gets DEL here and is then
    // checked under that code. A Null PastelCode does not equal '' and stays Null.
    ExecuteCompanySql(u"UPDATE Rates SET PastelCode = Code WHERE PastelCode = ''"_s);
    const QString name = esc(packageName);
    QStringList lines{u"<html>"_s,
                      u"<head><title>Items With An Invalid "_s + name + u" Code</title></head>"_s,
                      u"<body>"_s,
                      u"<center>"_s,
                      u"<font size='5' color='darkblue'><b>Items With An Invalid "_s + name + u" Code</b></font><br>"_s,
                      u"<font color='darkblue'><b>Time and date report was printed: "_s + Variant(printed).toString() +
                          u"</b></font></br>"_s,
                      u"<table border='1' width='580' cellpadding='2' cellspacing='0'>"_s,
                      u"<tr>"_s, u"<td>&nbsp;</td>"_s, u"<td>&nbsp;</td>"_s, u"</tr>"_s,
                      u"<tr>"_s,
                      u"<td><font color='darkblue'><u><b>Code</b></u></font></td>"_s,
                      u"<td><font color='darkblue'><u><b>Description</b></u></font></td>"_s,
                      u"<td><font color='darkblue'><u><b>"_s + name + u"</b></u></font></td>"_s,
                      u"</tr>"_s};
    const db::RecordsetPtr rs = read(u"SELECT Code, Description, PastelCode FROM Rates WHERE Item = False"_s);
    for (; !rs->eof(); rs->moveNext()) {
        const QString code = NzTyped(rs->value(u"Code"_s), u"STRING"_s).toString();
        // Codes starting with ZGR are passed over before the package is asked, so they do not
        // appear here whatever their PastelCode.
        if (code.left(3) == u"ZGR"_s)
            continue;
        const QString pastelCode = NzTyped(rs->value(u"PastelCode"_s), u"STRING"_s).toString();
        // The empty test comes first, so packageHasItem is not called without a code; a rate whose
        // PastelCode is still Null or blank is listed straight away. The callback runs while the
        // Rates recordset is open and must hold a function, since calling an empty std::function
        // throws.
        if (!pastelCode.isEmpty() && packageHasItem(pastelCode))
            continue;
        // The third cell shows the code that was looked up, trimmed by NzTyped, and stays empty if
        // there was none.
        lines << u"<tr>"_s << u"<td>"_s + esc(code) + u"</td>"_s << u"<td>"_s + cell(rs->value(u"Description"_s)) + u"</td>"_s
              << u"<td>"_s + esc(pastelCode) + u"</td>"_s << u"</tr>"_s;
    }
    rs->close();
    lines << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return lines;
}

} // namespace qb

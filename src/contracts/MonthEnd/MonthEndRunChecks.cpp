/*
 * Builds two HTML pages of problems found in the fixed-contract list, and writes a finished page
 * to disk. Each page function walks state.FixedListBookings, keeps the lines that due() places on
 * the run's billing day, queries the company database for them and appends a row per problem,
 * counted in findings. head() opens the document and its table and end() closes them, so a page
 * without findings is still complete. The list, month, year and PeriodDate must be in the state
 * beforehand; the state itself is not changed.
 */
#include "contracts/MonthEnd/MonthEndRunChecks.h"

#include "bookings/clsReservation.h"
#include "contracts/MonthEnd/MonthEndIncrement.h"
#include "contracts/MonthEnd/MonthEndState.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modStartUp.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString esc(const QString& text) { return text.toHtmlEscaped(); }

QString cell(const QString& value) { return u"<td align = 'left'><font size = 2>"_s + esc(value) + u"</font></td>"_s; }

// Title, heading, widths and column headings go into the markup as they come, so pass fixed text
// there; the month name and year are escaped. The table is left open for the caller's rows and has
// to be closed with end().
QStringList head(const QString& title, const QString& heading, const QString& monthName, const QString& year,
                 const QStringList& widths, const QStringList& headings)
{
    // One clock reading serves both the date and the time, so the two cannot fall on different
    // sides of midnight.
    const Variant now(clock::now());
    QStringList out = {u"<html>"_s,
                       u"<head><title>"_s + title + u"</title></head>"_s,
                       u"<body>"_s,
                       u"<h1 align = 'center'>"_s + heading + u"</h1>"_s,
                       u"<h2 align = 'center'>For The Month Of "_s + esc(monthName) + u" of "_s + esc(year) + u"</h2>"_s,
                       u"<h4 align = 'center'><font color = 'DarkBlue'><font size = 1 face = 'Arial'>PRINTED DATE: "_s +
                           esc(vbFormat(now, u"dd MMMM yyyy"_s).toUpper()) + u"&nbsp;&nbsp;&nbsp;&nbsp;TIME: "_s +
                           esc(vbFormat(now, u"Long Time"_s).toUpper()) + u"</font></h3>"_s,
                       u"<table align = 'center' cellpadding = 3 cellspacing = 0 border = 0 width = 90%>"_s,
                       u"<tr>"_s};
    // An empty first row carries the column widths and the headings follow in a row of their own,
    // so both lists need as many entries as a finding has cells.
    for (const QString& w : widths)
        out << u"<td width = '"_s + w + u"'></td>"_s;
    out << u"</tr>"_s << u"<tr height = 30>"_s;
    for (const QString& h : headings)
        out << u"<td align = 'left' bgcolor = 'DarkBlue'><font size = 2 color = 'White'><b>"_s + h + u"</b></font></td>"_s;
    out << u"</tr>"_s;
    return out;
}

void end(QStringList& out) { out << u"</table>"_s << u"</body>"_s << u"</html>"_s; }

// A line is due when its customer's billing day is the run's day.
bool due(const MonthEndState& state, const clsReservation& line)
{
    // Year text that is not a whole number makes no line due, which leaves a page with its head
    // and no rows.
    bool ok = false;
    const int year = state.CurrentYearText.trimmed().toInt(&ok);
    if (!ok)
        return false;
    // An interval of -1 ends the test before BillingPeriodEnd is asked. Only dates are compared,
    // so a time of day in PeriodDate does not matter.
    const std::int16_t bi = GetCustomerBillingInterval(line.ClientCode());
    return bi != -1 && BillingPeriodEnd(year, state.CurrentMonth, bi).date() == state.PeriodDate.date();
}

// Takes two queries at most: whether another item names this one as its KitItemMaster is asked
// only when the item's own flag is set.
bool needsReadings(const QString& itemCode)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ForceHourReading FROM Item WHERE Code = "_s + SqlString(itemCode), db::CursorType::ForwardOnly,
        db::LockType::ReadOnly);
    const bool force = !rs->eof() && fields::readBool(rs->value(u"ForceHourReading"_s));
    rs->close();
    return force && !CompanyRowExists(u"SELECT Code FROM Item WHERE KitItemMaster = "_s + SqlString(itemCode));
}

} // namespace

RunCheckPage StaleHourReadingsPage(const MonthEndState& state, const QString& monthName)
{
    RunCheckPage page;
    page.lines = head(u"Plant Hour Readings"_s, u"Plant Hour Readings Report"_s, monthName, state.CurrentYearText,
                      QStringList(5, u"20%"_s),
                      {u"HIRE#"_s, u"VOLUME"_s, u"CUSTOMER CODE"_s, u"ITEM CODE"_s, u"LAST DATE CAPTURED"_s});
    for (const auto& line : state.FixedListBookings) {
        // The billing day is tested first, which spares the item queries for lines of other days.
        if (!due(state, *line) || !needsReadings(line->ItemCode()))
            continue;
        const DateTime periodEnd = state.PeriodDate;
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT TOP 1 ReadingDate FROM PlantHourReadings WHERE BookingNum = "_s + SqlNumber(line->BookingNumber()) +
                u" AND GroupNumber = "_s + SqlNumber(line->GroupNumber()) + u" AND CustCode = "_s +
                SqlString(line->ClientCode()) + u" AND ItemCode = "_s + SqlString(line->ItemCode()) +
                u" ORDER BY ReadingDate DESC"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QString last;
        // Stale until a reading proves otherwise, so a line without readings is listed too.
        bool stale = true;
        if (rs->eof()) {
            last = u"No Hours Captured"_s;
        } else {
            const DateTime read = fields::readDate(rs->value(u"ReadingDate"_s));
            // The latest reading must fall on the billing day itself: for a period ending on 31
            // March, a latest reading of 30 March and one of 2 April both list the line.
            stale = read.date() != periodEnd.date();
            last = vbFormat(Variant(read), u"Short Date"_s);
        }
        rs->close();
        if (!stale)
            continue;
        page.lines << u"<tr height = 30>"_s << cell(QString::number(line->BookingNumber()))
                   << cell(QString::number(line->GroupNumber())) << cell(line->ClientCode()) << cell(line->ItemCode())
                   << cell(last) << u"</tr>"_s;
        ++page.findings;
    }
    end(page.lines);
    return page;
}

RunCheckPage OpenHygieneServicesPage(const MonthEndState& state, const QString& monthName, std::int32_t branchId)
{
    RunCheckPage page;
    page.lines = head(u"Hygiene Unupdated Services"_s, u"Hygiene Unupdated Services Report"_s, monthName,
                      state.CurrentYearText, {u"11%"_s, u"11%"_s, u"26%"_s, u"26%"_s, u"26%"_s},
                      {u"HIRE#"_s, u"VOLUME"_s, u"CUSTOMER"_s, u"ITEM"_s, u"SITE"_s});
    for (const auto& line : state.FixedListBookings) {
        if (!due(state, *line))
            continue;
        // The customer's code is a prefix of its site numbers: its own wildcards match themselves.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT * FROM HygieneServiceHistory WHERE OnService = True AND CapturedUserID IS NOT NULL AND BranchID = "_s +
                SqlNumber(branchId) + u" AND ItemCode = "_s + SqlString(line->ItemCode()) + u" AND BookingNumber = "_s +
                SqlNumber(line->BookingNumber()) + u" AND SiteNumber LIKE '"_s + SqlLikeKey(line->ClientCode()) +
                u"%'"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // One row per line however many services match: only the first record is read, and it
        // supplies the site shown.
        if (!rs->eof()) {
            const QString site = fields::readText(rs->value(u"SiteNumber"_s));
            page.lines << u"<tr height = 30>"_s << cell(QString::number(line->BookingNumber()))
                       << cell(QString::number(line->GroupNumber()))
                       << cell(line->ClientCode() + u" - "_s + line->ClientDescription())
                       << cell(line->ItemCode() + u" - "_s + GetItemDescriptionByCode(line->ItemCode()))
                       << cell(site + u" - "_s + GetDeliveryAddressSite(site)) << u"</tr>"_s;
            ++page.findings;
        }
        rs->close();
    }
    end(page.lines);
    return page;
}

// The name is appended to TempFolder() as it is, with no separator put between them.
QString WriteRunCheckPage(const QString& fileName, const QStringList& lines)
{
    const QString path = TempFolder() + fileName;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Error(err::PermissionDenied, QStringLiteral("Permission denied"));
    // The file closes when it goes out of scope, before the caller can open the returned path.
    for (const QString& line : lines)
        file.write((line + QStringLiteral("\r\n")).toLocal8Bit());
    return path;
}

} // namespace qb

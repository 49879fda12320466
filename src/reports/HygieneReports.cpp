/*
 * Builds two HTML reports for a period, one from the re-schedule audit log and one from the
 * hygiene service history. Each runs its query first and returns nothing when no row is found, so
 * a page holds at least one entry. Otherwise darkBluePage() opens the document, the table and the
 * heading row; the report adds its headings, writes one coloured row per record and closes the
 * tags left open. Names, addresses and plant numbers come from further lookups made row by row.
 */
#include "reports/HygieneReports.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "reports/DarkBluePage.h"
#include "reports/ListWindowLookups.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Label and width go into the markup as given, so both should be fixed texts; the width carries
// its own percent sign.
QString heading(const QString& label, const char* width)
{
    return u"<th align = 'center' bgcolor = 'darkblue' width = "_s + QLatin1String(width) +
           u"><font size = 2 color = 'white'>"_s + label + u"</font></th>"_s;
}

// The value is inserted as it stands, so text from the database has to go through ReportPage::esc
// before it gets here.
QString cell(const QString& align, const QString& value)
{
    return u"<td align = '"_s + align + u"'><font size = 1 face = 'Arial'>"_s + value + u"</font></td>"_s;
}

QString text(const Variant& v) { return NzTyped(v, NzType::String).toString(); }

// A null date gives an empty cell; the test comes first so that toDate only sees a real value.
QString dateText(const Variant& v) { return v.isNull() ? QString() : ReportPage::esc(DateToText(v.toDate(), false)); }

// Returns with the table and its first row still open. The caller adds the headings, ends that
// row, and closes table, body and html after its last record.
ReportPage darkBluePage(const QString& title, const ListReportOptions& o)
{
    ReportPage page;
    page << u"<html><title>"_s + title + u"</title><body><h1 align='center'><font color='DarkBlue'>"_s + title +
                u"</font></h1>"_s
         << DarkBluePrintedLine(o.printed)
         << PrintedForPeriodLine(o.start, o.end) << u"<table border='0' align = 'center' width = '90%' cellspacing = 2>"_s
         << u"<tr height = '30'>"_s;
    return page;
}

// An id that is not a whole number gives an empty name without a lookup.
QString userName(const QString& id)
{
    return IsWholeNumber(Variant(id)) ? GetUserNameById(Variant(id).toInt32()) : QString();
}

// One value of a row found by a whole number; empty when the key is no whole number or no row has it.
QString valueById(const QString& table, const QString& keyColumn, const QString& key, const QString& column)
{
    if (!IsWholeNumber(Variant(key)))
        return {};
    // Table and column names enter the SQL unquoted, so pass fixed names only; the key alone is
    // turned into an SQL number.
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT "_s + column + u" FROM "_s + table + u" WHERE "_s + keyColumn + u" = "_s +
                                 SqlNumber(Variant(key).toInt32()),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Only the first row found is read. A null column also comes back empty, so the caller cannot
    // tell it from a missing row.
    const QString out = rs->eof() ? QString() : text(rs->value(column));
    rs->close();
    return out;
}

} // namespace

std::optional<ReportPage> HygieneRescheduleLogPage(const ListReportOptions& o)
{
    // Both ends of the period are included. The date and time of an entry are separate columns, so
    // LogTime is needed to order the entries of one day.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT * FROM HygieneReScheduleAuditLog WHERE LogDate >= "_s + SqlDate(o.start) + u" AND LogDate <= "_s +
            SqlDate(o.end) + u" ORDER BY LogDate, LogTime"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        return std::nullopt;
    }
    ReportPage page = darkBluePage(u"Re-Schedule Audit Log"_s, o);
    // The eight widths add up to 100%, and the cells in the loop follow the same order; a new
    // column needs a change in both places.
    page << heading(u"ITEM"_s, "22%") << heading(u"SITE"_s, "8%") << heading(u"DRIVER"_s, "8%")
         << heading(u"DATE FROM"_s, "8%") << heading(u"DATE TO"_s, "8%") << heading(u" LOG DATE"_s, "10%")
         << heading(u"LOG USER"_s, "8%") << heading(u"REASON"_s, "28%") << u"</tr>"_s
         << u"<tr></tr><tr></tr><tr></tr>"_s;
    // The inner quotes belong to the value, which is placed straight after bgcolor. Starting at
    // White makes the first row light grey.
    QString colour = u"'White'"_s;
    for (; !rs->eof(); rs->moveNext()) {
        const Variant flag = rs->value(u"Cancelled"_s);
        // A null flag counts as not cancelled.
        const bool cancelled = !flag.isNull() && flag.toBool();
        // Anything other than White turns White here, so a Yellow left from the row before would
        // make this row White. Plain, plain, cancelled, plain gives grey, white, yellow, grey.
        colour = colour == u"'White'"_s ? u"'LightGrey'"_s : u"'White'"_s;
        if (cancelled)
            colour = u"'Yellow'"_s;
        const QString item = text(rs->value(u"ItemCode"_s));
        const Variant logTime = rs->value(u"LogTime"_s);
        // A cancelled entry shows the word Cancelled in place of its end date. A null log time
        // leaves the log date standing alone.
        page << u"<tr bgcolor = "_s + colour + u" height = '30'>"_s
             << cell(u"left"_s, ReportPage::esc(item + u" - "_s + GetItemDescriptionByCode(item)))
             << cell(u"center"_s, ReportPage::esc(rs->value(u"Site"_s)))
             << cell(u"left"_s, ReportPage::esc(rs->value(u"Driver"_s)))
             << cell(u"center"_s, dateText(rs->value(u"FromDate"_s)))
             << cell(u"center"_s, cancelled ? u"Cancelled"_s : dateText(rs->value(u"ToDate"_s)))
             << cell(u"center"_s, dateText(rs->value(u"LogDate"_s)) + u" "_s +
                                      (logTime.isNull() ? QString() : TimeText(logTime.toDate())))
             << cell(u"left"_s, ReportPage::esc(userName(text(rs->value(u"LogUser"_s)))))
             << cell(u"left"_s, ReportPage::esc(rs->value(u"Reason"_s))) << u"</tr>"_s;
        // The entry after a cancelled one is light grey again.
        if (cancelled)
            colour = u"'White'"_s;
    }
    rs->close();
    page << u"</table></body></html>"_s;
    return page;
}

std::optional<ReportPage> HygieneDocumentNumbersPage(const ListReportOptions& o)
{
    // Sorting by site and then ID keeps the services of one site together in the list.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT * FROM HygieneServiceHistory WHERE ServiceDate >= "_s + SqlDate(o.start) + u" AND ServiceDate <= "_s +
            SqlDate(o.end) + u" ORDER BY SiteNumber, ID"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        return std::nullopt;
    }
    ReportPage page = darkBluePage(u"Hygiene Doc Number Reporting"_s, o);
    // Ten headings whose widths add up to 100%; the row cells below must stay in this order.
    page << heading(u"PLANT#"_s, "8%") << heading(u"SERVICE DATE"_s, "8%") << heading(u"CLIENT"_s, "18%")
         << heading(u"SERVICE AGENT"_s, "8%") << heading(u"SERVICE AMOUNT"_s, "8%") << heading(u"AREA CODE"_s, "8%")
         << heading(u"SITE ADDRESS"_s, "18%") << heading(u"DOCUMENT NUMBER"_s, "8%") << heading(u"VOLUME#"_s, "8%")
         << heading(u"INVOICE#"_s, "8%") << u"</tr>"_s << u"<tr></tr><tr></tr><tr></tr>"_s;
    QString colour = u"'White'"_s;
    for (; !rs->eof(); rs->moveNext()) {
        colour = colour == u"'White'"_s ? u"'LightGrey'"_s : u"'White'"_s;
        const QString item = text(rs->value(u"ItemCode"_s));
        const QString site = text(rs->value(u"SiteNumber"_s));
        QString plant;
        // Without an item code no query is run, and the plant cell stays empty, as it does when no
        // item has the code.
        if (!item.isEmpty()) {
            const db::RecordsetPtr found = OpenCompanyRecordset(
                u"SELECT PlantNumber FROM Item WHERE Code = "_s + SqlString(item), db::CursorType::ForwardOnly,
                db::LockType::ReadOnly);
            plant = found->eof() ? QString() : text(found->value(u"PlantNumber"_s));
            found->close();
        }
        // The site number is the key of the delivery address, which supplies both client and area
        // code. Each call runs its own query, and both values stay empty when the site number is
        // not whole.
        const QString customer = valueById(u"CustDeliveryAddresses"_s, u"ID"_s, site, u"ClientCode"_s);
        const QString area = valueById(u"CustDeliveryAddresses"_s, u"ID"_s, site, u"AreaCode"_s);
        const Variant amount = rs->value(u"ServiceAmount"_s);
        // An empty client code leaves its cell blank rather than showing a lone dash, and an empty
        // site number skips the address lookup. The volume column is filled from GroupNumber.
        page << u"<tr bgcolor = "_s + colour + u" height = '30'>"_s << cell(u"left"_s, ReportPage::esc(plant))
             << cell(u"center"_s, dateText(rs->value(u"ServiceDate"_s)))
             << cell(u"left"_s, customer.isEmpty() ? QString()
                                                  : ReportPage::esc(customer + u" - "_s + GetCustomerDescription(customer)))
             << cell(u"left"_s, ReportPage::esc(rs->value(u"ServiceAgent"_s)))
             << cell(u"right"_s, ReportPage::esc(amount))
             << cell(u"center"_s, ReportPage::esc(area))
             << cell(u"left"_s, ReportPage::esc(site.isEmpty() ? QString() : GetSiteAddressText(site)))
             << cell(u"left"_s, ReportPage::esc(rs->value(u"DocumentNumber"_s)))
             << cell(u"left"_s, ReportPage::esc(rs->value(u"GroupNumber"_s)))
             << cell(u"left"_s, ReportPage::esc(rs->value(u"InvoiceNum"_s))) << u"</tr>"_s;
    }
    rs->close();
    page << u"</table></body></html>"_s;
    return page;
}

} // namespace qb

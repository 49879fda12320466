/*
 * Lists the items of one branch that are free for a whole period, as an HTML table. The codes of
 * items with a booking in the period are first gathered in a set; the branch's items are then read
 * in code order and those in the set are skipped. The rest are written as rows, and a running
 * count is written out by writeSummary each time the five-character code prefix changes.
 */
#include "reports/AvailabilityList.h"

#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Recordset.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Null becomes empty text. Spaces are kept here; the caller trims what it prints where that is
// wanted.
QString text(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString();
}

// Escapes the value itself, so callers pass plain text.
QString itemCell(const QString& value)
{
    return u"<td align = 'left'><font size=1 FONT face='Arial' >"_s + ReportPage::esc(value) + u"</font></td>"_s;
}

// A group whose code does not begin with five digits has no sub-category to name.
QString groupDescription(const QString& group)
{
    // The first two digits are the category and the next three the sub-category: "01002" gives
    // category 1 and sub-category 2. Anything else gets an empty description.
    bool category = false;
    bool sub = false;
    const int categoryCode = group.left(2).toInt(&category);
    const int subCode = group.mid(2, 3).toInt(&sub);
    if (group.size() < 5 || !category || !sub)
        return {};
    // The number conversion also accepts a sign, so "-1002" would pass the tests above as category
    // -1. Checking each character rules that out.
    for (QChar c : group)
        if (!c.isDigit())
            return {};
    return GetSubCategoryDescription(categoryCode, subCode).toUpper();
}

// Closes a group with its count; it comes after the group's rows because the count is known only
// then.
void writeSummary(ReportPage& page, const QString& group, int count)
{
    page << u"<tr bgcolor = 'darkblue' height = 20>"_s << ReportPage::headingCell(u"AVAILABLE"_s)
         << ReportPage::headingCell(ReportPage::esc(groupDescription(group)))
         << ReportPage::headingCell(QString::number(count)) << ReportPage::headingCell(u"-"_s) << u"</tr>"_s;
}

QString categoryCondition(const ListReportOptions& options)
{
    // An empty result adds no condition to the query. That happens when all categories are wanted
    // and also when no ticked entry is a whole number, so the list then covers every category.
    // Ticks of "3" and "7" give IN (3, 7).
    if (options.allCategories)
        return {};
    QStringList codes;
    for (const QString& code : options.tickedCategories) {
        bool whole = false;
        const std::int32_t n = code.toInt(&whole);
        if (whole)
            codes << SqlNumber(n);
    }
    return codes.isEmpty() ? QString() : u" AND ItemCategoryCode IN ("_s + codes.join(u", "_s) + u")"_s;
}

} // namespace

ReportPage AvailabilityListPage(const ListReportOptions& options)
{
    const StatusEntries& status = StatusTable();
    const QString s = SqlDate(options.start);
    const QString e = SqlDate(options.end);
    // Codes compare without regard to case, as the database's do.
    QSet<QString> booked;
    {
        // A booking takes the item if it starts in the period, ends in it, or spans it. For the
        // 10th to the 20th, 18 to 25 meets the first test, 5 to 12 the second and 5 to 25 the
        // third. Both end days count, so a booking ending on the 10th blocks the item. Bookings
        // with the status codes at positions 0 and 6 hold nothing.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT ItemCode FROM Bookings WHERE ((ArrivalDate >= "_s + s + u" AND ArrivalDate <= "_s + e +
                u") OR (DepartureDate >= "_s + s + u" AND DepartureDate <= "_s + e + u") OR (ArrivalDate <= "_s + s +
                u" AND DepartureDate >= "_s + e + u")) AND Status <> "_s + SqlString(status[0].Code) +
                u" AND Status <> "_s + SqlString(status[6].Code),
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            booked.insert(text(rs, u"ItemCode"_s).toCaseFolded());
        rs->close();
    }

    ReportPage page;
    const QString itemWord = Captions() ? Captions()->ItemCaption() : QString();
    // Only the heading changes with this; the cells below show PlantNumber either way.
    const bool suitHire = Parameters() && Parameters()->ThisDatabaseManages() == 4;
    page << u"<html>"_s << u"<title>List Of Availability</title>"_s << u"<body>"_s
         << u"<h2 align = 'center'>List Of Availability - Branch "_s + ReportPage::esc(GetBranchName(options.branch)) +
                u"</h2>"_s
         << ReportPage::periodLine(u"<h3 align = 'center'>"_s, options.start, options.end)
         << ReportPage::printedLine(u"<h4 align = 'center'><font color = 'Blue'><font size = 1 face ='Arial'>"_s,
                                    options.printed)
         << u"<table align = 'center' width = '90%' border = 0 cellspacing = 0>"_s
         << u"<tr bgcolor = 'darkblue' height = 30>"_s
         << ReportPage::headingCell(u" "_s + ReportPage::esc(itemWord.toUpper()) + u" CODE"_s)
         << ReportPage::headingCell(u"DESCRIPTION"_s)
         << ReportPage::headingCell(suitHire ? u"COLOR"_s : u"PLANT NO"_s) << ReportPage::headingCell(u"TYPE"_s)
         << u"</tr>"_s;

    // ORDER BY Code is what makes the grouping work: items with the same prefix must follow one
    // another, or one group would be closed and counted several times.
    const db::RecordsetPtr items = OpenCompanyRecordset(
        u"SELECT Code, Description, PlantNumber, Type, ItemCategoryCode, ItemSubCategoryCode FROM Item WHERE Branch = "_s +
            SqlNumber(options.branch) +
            u" AND SubhireItem = False AND ShowOnGrid = True AND IsLinkCode = False AND Type <> 'Non-Serial' "_s
            u"AND Code NOT LIKE 'ZGR%'"_s +
            categoryCondition(options) + u" ORDER BY Code"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QString group;
    int count = 0;
    for (; !items->eof(); items->moveNext()) {
        const QString code = text(items, u"Code"_s);
        if (booked.contains(code.toCaseFolded()))
            continue;
        // Codes 0100201, 0100202 and 0100301 give a count of 2 for 01002, written when 01003
        // appears, and then 1 for 01003.
        const QString key = code.left(5);
        if (group.isEmpty()) {
            group = key;
            count = 1;
        } else if (key != group) {
            writeSummary(page, group, count);
            group = key;
            count = 1;
        } else {
            ++count;
        }
        page << u"<tr>"_s << itemCell(code.trimmed()) << itemCell(text(items, u"Description"_s).trimmed())
             << itemCell(text(items, u"PlantNumber"_s)) << itemCell(text(items, u"Type"_s)) << u"</tr>"_s;
    }
    items->close();
    // The last group has no following item to close it, so it is closed here. With no free items
    // there is no group and no summary line.
    if (!group.isEmpty())
        writeSummary(page, group, count);
    page << u"</table></body></html>"_s;
    return page;
}

} // namespace qb

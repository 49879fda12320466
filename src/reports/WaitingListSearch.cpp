/*
 * Matches waiting-list entries with properties, in either direction: direction 1 searches the
 * items, direction 0 the waiting list. LoadWaitingListPreference reads the wishes of one entry, or
 * the features of one item, as a starting point for the criteria. BuildSearchSql turns the ticked
 * criteria into a query, RunWaitingListSearch runs it and adds customer names from the accounting
 * side, and WaitingListReportPage writes heads and rows as HTML. Loading and searching share the
 * two lists of column names, so an index means the same column in both.
 */
#include "reports/WaitingListSearch.h"

#include "accounting/PastelRecordset.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"
#include "reports/ReportPage.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString captionWord(const QString& (clsCaptions::*word)() const)
{
    return Captions() ? ((*Captions()).*word)() : QString();
}

// The static fallback lets a reference be returned even when no shared object is set; a local one
// would be gone when the function returns.
const clsPastelFields& pastelFields()
{
    static const clsPastelFields none;
    return PastelFields() ? *PastelFields() : none;
}

QString cell(const Variant& v) { return v.isNull() || v.isEmpty() ? QString() : v.toString(); }

} // namespace

// Entries ending in a dash are headings, and the indented ones are the types beneath them. The
// indent is harmless to the search, because BuildSearchSql trims the type before comparing.
const QStringList& WaitingListUnitTypes()
{
    static const QStringList entries{u"Domestic - "_s,    u"  Apartment"_s,   u"  Country Estate"_s, u"  Complex"_s,
                                     u"  Guest House"_s,  u"  House"_s,       u"  Small Holding"_s,  u"  Town House"_s,
                                     u"  Vacant Land"_s,  u"Business - "_s,   u"  Commercial"_s,     u"  Industrial"_s};
    return entries;
}

// The comparison is exact, trailing blank included, so a heading changed in the list above must be
// changed here as well.
bool IsUnitTypeHeading(const QString& entry) { return entry == u"Domestic - "_s || entry == u"Business - "_s; }

// The order is binding: name i goes with counts[i] and with the tick at FirstCount + i. Moving one
// name alone would search the wrong column.
const std::array<QString, 7>& WaitingListCountColumns()
{
    static const std::array<QString, 7> names{u"Bedrooms"_s, u"Bathrooms"_s, u"Kitchens"_s, u"Livingrooms"_s,
                                              u"Garages"_s,  u"Bars"_s,      u"Studies"_s};
    return names;
}

// Bound by position in the same way, to yes[i] and to the tick at FirstFeature + i.
const std::array<QString, 4>& WaitingListFeatureColumns()
{
    static const std::array<QString, 4> names{u"Garden"_s, u"Grannyflat"_s, u"Loft"_s, u"Swimmingpool"_s};
    return names;
}

QString BuildSearchSql(const WaitingListCriteria& c)
{
    const bool toProperties = c.direction == 1;
    // Every criterion column of the property side lies in the details table.
    const QString details = toProperties ? u"ItemDetailsProperty."_s : QString();
    QStringList where;
    const auto ticked = [&c](int index) { return c.ticked[static_cast<std::size_t>(index)]; };
    // For a window of 1 to 5 June, a booking blocks the item if it arrives before 6 June and
    // departs on 1 June or later. Adding a day to the end takes in arrivals at any hour of 5 June.
    // In the other direction this tick has no effect.
    if (toProperties && ticked(wlcrit::DateAvailable)) {
        // Any booking touching the window, whatever its status; a booking without an item must
        // not turn NOT IN into no answer at all.
        where << u"Item.Code NOT IN (SELECT ItemCode FROM Bookings WHERE ItemCode IS NOT NULL AND ArrivalDate < #"_s +
                     DateToText(DateTime::fromDate(c.dateEnd.addDays(1)), false) + u"# AND DepartureDate >= #"_s +
                     DateToText(DateTime::fromDate(c.dateStart), false) + u"#)"_s;
    }
    if (ticked(wlcrit::Area))
        where << details + u"AreaCode LIKE '"_s + SqlLikeKey(c.areaCode.trimmed()) + u"'"_s;
    // For properties the type, like the rental price below, is read from Item itself and not from
    // the details table, hence the different prefix.
    if (ticked(wlcrit::UnitType))
        where << (toProperties ? u"Item."_s : QString()) + u"Type LIKE '"_s + SqlLikeKey(c.unitType.trimmed()) + u"'"_s;
    // A property matches when its price lies between the two limits. A waiting-list entry matches
    // when its own range contains the lower limit: 5000 fits an entry from 4000 to 6000. The upper
    // limit is not read in that direction.
    if (ticked(wlcrit::RentalRange)) {
        if (toProperties)
            where << u"Item.Price1 >= "_s + SqlNumber(c.rentalMin) + u" AND Item.Price1 <= "_s + SqlNumber(c.rentalMax);
        else
            where << u"RentalRangeMin <= "_s + SqlNumber(c.rentalMin) + u" AND "_s + SqlNumber(c.rentalMin) +
                         u" <= RentalRangeMax"_s;
    }
    // Counts must be equal, not at least as large: a search for 3 bedrooms does not return a
    // property with 4.
    for (std::size_t i = 0; i < 7; ++i)
        if (ticked(wlcrit::FirstCount + static_cast<int>(i)))
            where << details + WaitingListCountColumns()[i] + u" = "_s + SqlNumber(c.counts[i]);
    // Three cases are kept apart: an unticked feature is ignored, a ticked yes requires it, and a
    // ticked no requires that it be marked as missing.
    for (std::size_t i = 0; i < 4; ++i)
        if (ticked(wlcrit::FirstFeature + static_cast<int>(i)))
            where << details + WaitingListFeatureColumns()[i] + u" = "_s + SqlBoolean(c.yes[i]);
    // With nothing ticked there is no WHERE, and the search returns each row. The left join then
    // keeps items without a details row, while a ticked details criterion drops them, since
    // comparing with null is not true.
    const QString condition = where.isEmpty() ? QString() : u" WHERE "_s + where.join(u" AND "_s);
    if (!toProperties)
        return u"SELECT CreationTimeStamp, CustCode FROM WaitingList"_s + condition + u" ORDER BY CreationTimeStamp"_s;
    // Equality under the case-blind collation: an item code holding a wildcard joins only its own row.
    return u"SELECT Item.Code, Item.Description FROM Item LEFT JOIN ItemDetailsProperty ON "
           u"ItemDetailsProperty.Code = Item.Code"_s +
           condition + u" ORDER BY Item.Code"_s;
}

// The heads must follow the order of the columns selected in BuildSearchSql. Use only 0 and 1 as
// the direction: this function tests for 0 while the SQL tests for 1, so another value would pair
// item heads with waiting-list rows.
WaitingListResults WaitingListResultColumns(int direction)
{
    WaitingListResults out;
    if (direction == 0) {
        const QString customer = captionWord(&clsCaptions::CustomerCaption);
        out.heads = {u"Date Added"_s, customer + u" Code"_s, customer + u" Description"_s};
        out.widths = {2000, 1200, 1900};
    } else {
        const QString item = captionWord(&clsCaptions::ItemCaption);
        out.heads = {item + u" Code"_s, item + u" Description"_s};
        out.widths = {1200, 3900};
    }
    return out;
}

WaitingListResults RunWaitingListSearch(const WaitingListCriteria& criteria)
{
    WaitingListResults out = WaitingListResultColumns(criteria.direction);
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(BuildSearchSql(criteria), db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const clsPastelFields& f = pastelFields();
    PastelRecordset customers;
    const bool names = criteria.direction == 0;
    // Only waiting-list rows need names from the accounting side. The customer table is opened
    // once and searched again for each row, so it has to stay open until the loop ends.
    if (names) {
        customers.setPastelInterface(UsePastelInterface());
        customers.OpenRS(u"SELECT "_s + f.CustCode() + u", "_s + f.CustDesc() + u" FROM CustomerMaster"_s);
    }
    for (; !rs->eof(); rs->moveNext()) {
        QStringList row{cell(rs->field(0).value()), cell(rs->field(1).value())};
        if (names) {
            // Compared as a value: a code with an apostrophe or a wildcard finds only its own customer.
            customers.Find(f.CustCode() + u" = "_s + SqlString(row[1]));
            // A customer code that is not found leaves the description empty, but the row is kept,
            // so its cells still match the three heads.
            row << (customers.Eof() ? QString() : cell(customers.GetFields(f.CustDesc())));
        }
        out.rows << row;
    }
    if (names)
        customers.CloseRS();
    rs->close();
    return out;
}

std::optional<WaitingListPreference> LoadWaitingListPreference(int direction, const QString& key)
{
    QString sql;
    // The key means different things by direction: the Id of a waiting-list entry for 1, an item
    // code otherwise. An Id that is not a number gives nothing before any query runs.
    if (direction == 1) {
        const Variant id(key.trimmed());
        if (!id.isNumeric())
            return std::nullopt;
        sql = u"SELECT * FROM WaitingList WHERE Id = "_s + SqlNumber(id.toInt32());
    } else {
        // The single price is selected under both range names, so the reading code below serves
        // both sources. An item priced at 5000 gives a range from 5000 to 5000.
        sql = u"SELECT Item.Type, Item.Price1 AS RentalRangeMin, Item.Price1 AS RentalRangeMax, "
              u"ItemDetailsProperty.AreaCode, ItemDetailsProperty.Bedrooms, ItemDetailsProperty.Bathrooms, "
              u"ItemDetailsProperty.Kitchens, ItemDetailsProperty.Livingrooms, ItemDetailsProperty.Garages, "
              u"ItemDetailsProperty.Bars, ItemDetailsProperty.Studies, ItemDetailsProperty.Garden, "
              u"ItemDetailsProperty.Grannyflat, ItemDetailsProperty.Loft, ItemDetailsProperty.Swimmingpool FROM Item "
              u"LEFT JOIN ItemDetailsProperty ON ItemDetailsProperty.Code = Item.Code WHERE Item.Code LIKE '"_s +
              SqlLikeKey(key) + u"'"_s;
    }
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        return std::nullopt;
    }
    // Members left unset mean that no preference is known. Empty text and zero counts are
    // therefore not copied.
    WaitingListPreference p;
    const QString area = NzTyped(rs->value(u"AreaCode"_s), NzType::String).toString();
    if (!area.isEmpty())
        p.areaCode = area;
    const QString type = NzTyped(rs->value(u"Type"_s), NzType::String).toString();
    if (!type.isEmpty())
        p.unitType = type;
    // The lower limit decides whether a range is set at all: an entry from 0 to 6000 gives none.
    // Once it is above zero, the upper limit is taken as it stands.
    const Currency min = NzTyped(rs->value(u"RentalRangeMin"_s), NzType::Currency).toCurrency();
    if (min > Currency())
        p.rental = std::pair{min, NzTyped(rs->value(u"RentalRangeMax"_s), NzType::Currency).toCurrency()};
    for (std::size_t i = 0; i < 7; ++i) {
        const std::int16_t n = NzTyped(rs->value(WaitingListCountColumns()[i]), NzType::Integer).toInt16();
        if (n > 0)
            p.counts[i] = n;
    }
    // Unlike the counts, a stored False is kept as a definite no; only null leaves the feature
    // open.
    for (std::size_t i = 0; i < 4; ++i) {
        const Variant v = rs->value(WaitingListFeatureColumns()[i]);
        if (!v.isNull())
            p.features[i] = v.toBool();
    }
    rs->close();
    return p;
}

// Writes whatever heads and rows it is given, without checking that their numbers agree. With no
// rows the page still shows the title and the heads.
QStringList WaitingListReportPage(const QString& mode, const QStringList& heads, const QList<QStringList>& rows)
{
    ReportPage page;
    // Escaped once, as it serves both the document title and the visible heading.
    const QString title = ReportPage::esc(mode);
    page << u"<html>"_s << u"<head><title>"_s + title + u"</title></head>"_s << u"<body>"_s << u"<center>"_s
         << u"<font size = '5' color = 'darkblue'><b>"_s + title + u"</b></font>"_s << u"<br><br><br>"_s
         << u"<table cellpadding = '2' cellspacing = '0' border = '1' width=710>"_s;
    page << u"<tr>"_s;
    for (const QString& h : heads)
        page << u"<td bgcolor = 'darkblue'><font color = 'white'><b>"_s + ReportPage::esc(h) + u"</b></font></td>"_s;
    page << u"</tr>"_s;
    for (const QStringList& row : rows) {
        page << u"<tr>"_s;
        for (const QString& text : row)
            page << u"<td>"_s + ReportPage::esc(text) + u"</td>"_s;
        page << u"</tr>"_s;
    }
    page << u"</table>"_s << u"</clear>"_s << u"</body>"_s << u"</html>"_s;
    return page.lines();
}

} // namespace qb

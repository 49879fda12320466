/*
 * Turns the service rows of one branch into the workbench's site lists and item lists. A filter
 * becomes a ServiceQuery, eachRow walks its rows through the area test, and the Collect functions
 * group them by site and due date; the Rows functions then make display texts that match the
 * Columns functions by position. WorkbenchFacts goes along as a cache of sites, customers, items,
 * areas, users and drivers, so passing the same one from collecting to display saves repeated
 * reads. eachRow fills it with the query's sites before the walk starts.
 */
#include "hygiene/WorkbenchSites.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "hygiene/HygieneLookups.h"
#include "hygiene/HygieneServiceStates.h"
#include "hygiene/collHygieneConsumables.h"
#include "hygiene/collHygieneTransactions.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString textOf(const Variant& value) { return NzTyped(value, u"STRING"_s).toString(); }
QString text(const db::Recordset& rs, const QString& column) { return textOf(rs.value(column)); }
std::int32_t number(const db::Recordset& rs, const QString& column)
{
    return NzTyped(rs.value(column), u"LONG"_s).toInt32();
}
// Dates show in the workstation's short date format; a null shows as empty text.
QString dateText(const Variant& value) { return value.isNull() ? QString() : Variant(value.toDate()).toString(); }
// There is no null test here, so a value that may be null must still be a Variant when it is
// passed, which picks the overload above.
QString dateText(const DateTime& date) { return Variant(date).toString(); }

// The test stands before the increment because overflow of a signed integer is undefined in C++.
// At 2147483647 the collecting ends with an exception instead of a wrapped count.
void raise(std::int32_t& count)
{
    if (count == std::numeric_limits<std::int32_t>::max())
        throw std::overflow_error("too many services at one site");
    ++count;
}

// The service rows of the branch under a condition, with their bound values, in an order.
class ServiceQuery {
public:
    // The text starts at FROM so that open() and sites() can put different column lists before the
    // same conditions. The branch is the first value bound, so the condition passed in must hold
    // no placeholder of its own, and one with an OR at its top level must bring its own
    // parentheses. Without a branch 0 is bound, but eachRow returns before such a query is opened.
    ServiceQuery(const WorkbenchFilter& filter, const QString& condition)
        : m_sql(u" FROM HygieneServiceHistory WHERE "_s + condition + u" AND BranchID = ?"_s),
          m_params{Variant(filter.BranchId.value_or(0))}
    {
    }
    // Text and value are appended together, which keeps the values in the order of their question
    // marks. The condition must therefore hold exactly one placeholder.
    void add(const QString& condition, const Variant& value)
    {
        m_sql += u" AND "_s + condition;
        m_params << value;
    }
    void add(const QString& condition) { m_sql += u" AND "_s + condition; }
    db::RecordsetPtr open(const QString& order) const
    {
        return OpenCompanyRecordset(u"SELECT *"_s + m_sql + u" ORDER BY "_s + order, m_params, db::CursorType::Static,
                                    db::LockType::ReadOnly);
    }
    // The site numbers of the rows, as a subquery, with its bound values.
    QString sites() const { return u"SELECT SiteNumber"_s + m_sql; }
    const QList<Variant>& params() const { return m_params; }

private:
    QString m_sql;
    QList<Variant> m_params;
};

Variant dayValue(const QDate& day) { return Variant(DateTime::fromDate(day)); }

ServiceQuery dueQuery(const WorkbenchFilter& filter)
{
    ServiceQuery q(filter, DueServiceCondition());
    if (filter.DueSpecificDay)
        q.add(u"ServiceDueDate = ?"_s, dayValue(filter.DueDay));
    return q;
}

// At most one condition is added: the due date for a day, the site number for a site. ShowAll adds
// neither, so the base condition and the branch alone select the rows.
ServiceQuery nextServiceQuery(const WorkbenchFilter& filter)
{
    ServiceQuery q(filter, NextServiceCondition());
    if (filter.NextService == NextServiceChoice::SpecificDay)
        q.add(u"ServiceDueDate = ?"_s, dayValue(filter.NextServiceDay));
    else if (filter.NextService == NextServiceChoice::SpecificSite)
        q.add(u"SiteNumber = ?"_s, Variant(filter.NextServiceSite));
    return q;
}

// The argument is the caller's leave to apply the filter's own HideCaptured option, and both must
// be true. The site collectors pass false, so captured services keep counting in their site; the
// item lists pass true. With three services on a site, one of them captured, the site can show 3
// while the item list shows 2.
ServiceQuery onServiceQuery(const WorkbenchFilter& filter, bool hideCaptured)
{
    ServiceQuery q(filter, OnServiceCondition());
    if (filter.SpecificAgent)
        q.add(u"ServiceAgent = ?"_s, Variant(filter.Agent));
    if (filter.SpecificDate)
        q.add(u"ServiceDueDate = ?"_s, dayValue(filter.OnServiceDay));
    if (hideCaptured && filter.HideCaptured)
        q.add(u"CapturedUserID IS NULL"_s);
    return q;
}

// Only the branch narrows this query. The filter's agent, day and captured options have no effect
// on the update lists, though the area test in eachRow still applies.
ServiceQuery updateServiceQuery(const WorkbenchFilter& filter)
{
    return ServiceQuery(filter, AwaitingCompletionCondition());
}

// Walks the rows that pass the area test; none at all without a branch.
template <typename Each>
void eachRow(const WorkbenchFilter& filter, WorkbenchFacts& facts, const ServiceQuery& query, const QString& order,
             Each each)
{
    if (!filter.BranchId)
        return;
    // One statement reads all sites of the query, so that InArea and the callbacks find them in
    // the cache. Without it the lists would be the same, but each new site would cost a statement
    // of its own.
    facts.ReadSites(query.sites(), query.params());
    const db::RecordsetPtr rs = query.open(order);
    for (; !rs->eof(); rs->moveNext()) {
        if (facts.InArea(filter, text(*rs, u"SiteNumber"_s)))
            each(*rs);
    }
    rs->close();
}

// The site number and due date of a row, or nothing when either is null or the site is blank.
bool sitePair(const db::Recordset& rs, QString& site, DateTime& due)
{
    // Both fields are tested before either output is written, so a null leaves the caller's
    // variables as they were. A row refused here is missing from the site lists but can still
    // appear in the item lists, which do not call this.
    const Variant siteValue = rs.value(u"SiteNumber"_s);
    const Variant dueValue = rs.value(u"ServiceDueDate"_s);
    if (siteValue.isNull() || dueValue.isNull())
        return false;
    site = textOf(siteValue);
    due = dueValue.toDate();
    return !site.isEmpty();
}

std::vector<DueSiteRecord> collectDue(const WorkbenchFilter& filter, WorkbenchFacts& facts, const ServiceQuery& query)
{
    std::vector<DueSiteRecord> out;
    // The rows are ordered by site alone, so the due dates of one site may come mixed and looking
    // at the last entry would not find every match. The index holds positions in the list, which
    // stay right while the vector grows; pointers would not.
    QHash<QPair<QString, double>, std::size_t> index;
    eachRow(filter, facts, query, u"SiteNumber"_s, [&](const db::Recordset& rs) {
        QString site;
        DateTime due;
        if (!sitePair(rs, site, due))
            return;
        const auto key = qMakePair(site, due.toOle());
        // Rows of one site due on 3, 5 and 3 March give two entries, the first with a count of 2
        // and the second with 1, in the order the pairs first appeared.
        if (const auto found = index.find(key); found != index.end()) {
            raise(out[*found].ServiceCount);
            return;
        }
        index.insert(key, out.size());
        out.push_back({site, 0, 1, due, facts.site(site).AreaDescription});
    });
    return out;
}

// Rows come by site and due date, so a pair's rows follow each other: the last entry is the only
// one that can match.
// Whether the row was counted into the last entry.
template <typename Record, typename Make>
bool groupLast(std::vector<Record>& out, const db::Recordset& rs, Make make)
{
    // False covers two cases, a row refused by sitePair and a row that opened a new entry. Only
    // true tells the caller that the last entry existed before and has now taken in this row as
    // well.
    QString site;
    DateTime due;
    if (!sitePair(rs, site, due))
        return false;
    if (!out.empty() && out.back().SiteNumber == site && out.back().DueDate == due) {
        raise(out.back().ServiceCount);
        return true;
    }
    // The record is made from the first row of a pair only, so its fields are that row's; later
    // rows of the pair do no more than raise the count.
    out.push_back(make(site, due));
    return false;
}

// The sort is stable, so sites with the same sequence keep their incoming order, which for the
// collectors is by site number and then by due date.
template <typename Record>
void bySequence(std::vector<Record>& sites)
{
    std::stable_sort(sites.begin(), sites.end(),
                     [](const Record& a, const Record& b) { return a.Sequence < b.Sequence; });
}

// Called for the first row of a site and due date. The id, service date and capturing user shown
// are therefore that one service's, even when the count rises afterwards.
void fillOnServiceRecord(OnServiceSiteRecord& r, const db::Recordset& rs, const QString& site, const DateTime& due,
                         WorkbenchFacts& facts)
{
    r.SiteNumber = site;
    r.ServiceCount = 1;
    r.Sequence = facts.site(site).Sequence;
    r.AreaDescription = facts.site(site).AreaDescription;
    r.ServiceId = number(rs, u"ID"_s);
    r.DueDate = due;
    const Variant served = rs.value(u"ServiceDate"_s);
    // The record holds a plain DateTime, so a null service date becomes the default one and can no
    // longer be told apart as null.
    r.ServiceDate = served.isNull() ? DateTime() : served.toDate();
    r.CapturedBy = facts.UserName(number(rs, u"CapturedUserID"_s));
}

// The order of the list is the order of the columns, and a row carries only texts without
// headings. Every Rows function must therefore add its texts in the order of its Columns function.
std::vector<WorkbenchColumn> columns(std::initializer_list<std::pair<const char*, int>> list)
{
    std::vector<WorkbenchColumn> out;
    for (const auto& [heading, width] : list)
        out.push_back({QString::fromUtf8(heading), width});
    return out;
}

// Whole days are compared, so a service due today is not overdue whatever its time of day, and one
// due yesterday is.
bool overdue(const DateTime& due) { return due.date() < clock::today(); }

// The consumables in code order, the same list for the headings and the cells.
std::vector<std::pair<QString, QString>> consumables()
{
    collHygieneConsumables list;
    list.GetDescription();
    std::vector<std::pair<QString, QString>> out;
    // The collection counts from 1, so the loop includes Count() itself.
    for (std::int32_t i = 1; i <= list.Count(); ++i)
        out.emplace_back(list.Item(i)->Code(), list.Item(i)->Abbreviation());
    return out;
}

// Adds one column for each consumable behind the fixed ones, in the order in which usedOn gives
// its totals. The row functions must put out exactly as many texts as there are fixed columns,
// four for sites and seven for items, before the quantities begin.
std::vector<WorkbenchColumn> withConsumables(std::vector<WorkbenchColumn> fixed)
{
    for (const auto& [code, abbreviation] : consumables())
        fixed.push_back({abbreviation, 750});
    return fixed;
}

// The quantity of each consumable used on the services, in the consumables' order.
std::vector<Currency> usedOn(const std::vector<std::int32_t>& serviceIds,
                             const std::vector<std::pair<QString, QString>>& kinds)
{
    // Each total has the index of its kind. For kinds A and B, a service that used 2 of A and
    // another that used 3 of A give 5 and 0.
    std::vector<Currency> totals(kinds.size());
    for (const std::int32_t id : serviceIds) {
        collHygieneTransactions used;
        // Each service takes a read of its own, so the cost grows with the number of ids and not
        // with the number of consumables.
        used.GetHygieneTransactions(id, QString());
        for (const auto& t : used) {
            for (std::size_t k = 0; k < kinds.size(); ++k) {
                // A transaction whose code is not among the kinds adds to no total, and a negative
                // quantity lowers the total of its kind.
                if (t->Code() == kinds[k].first)
                    totals[k] = totals[k] + t->Qty();
            }
        }
    }
    return totals;
}

} // namespace

namespace {

// A site's row with its customer's, read by one statement for one site or for many.
const QString SiteRows = u"SELECT CustDeliveryAddresses.ID, Site, ClientCode, AreaCode, DeliverySequence, GPS1, GPS2, "
                         u"DelAddress1, DelAddress2, DelAddress3, DelAddress4, DelAddress5, CustomerMaster.[Number] AS "
                         u"CustomerNumber, CustomerMaster.Description AS CustomerName FROM CustDeliveryAddresses LEFT JOIN "
                         u"CustomerMaster ON CustomerMaster.[Number] = CustDeliveryAddresses.ClientCode WHERE "_s;

} // namespace

// Each site is kept under the number it was asked by: one asked alone under that number (which
// may differ in case from the stored one), many under their stored numbers.
void WorkbenchFacts::readSiteRows(const QString& condition, const QList<Variant>& params, const QString& asked)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(SiteRows + condition, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const QString id = asked.isNull() ? text(*rs, u"ID"_s) : asked;
        // The first row read for a site stays. A later read of the same site changes nothing in
        // the cache, so lists made from one WorkbenchFacts agree with each other.
        if (m_sites.contains(id))
            continue;
        Site s;
        // This tells a stored row from the placeholder that site() keeps for an unknown number;
        // the display functions test it before they use the address or the GPS text.
        s.Found = true;
        s.Name = text(*rs, u"Site"_s);
        const Variant area = rs->value(u"AreaCode"_s);
        // A null leaves the area code unset, and InArea then refuses the site under any filter
        // except the one for all areas. A blank code is set and compared like any other.
        if (!area.isNull())
            s.AreaCode = textOf(area);
        s.Sequence = NzTyped(rs->value(u"DeliverySequence"_s), u"INTEGER"_s).toInt16();
        s.GPS = text(*rs, u"GPS1"_s) + u" , "_s + text(*rs, u"GPS2"_s);
        for (int i = 1; i <= 5; ++i) {
            const QString line = text(*rs, u"DelAddress"_s + QString::number(i));
            // Blank lines go out together with their commas: "Unit 2", "" and "Hill Road" become
            // "Unit 2, Hill Road".
            if (!line.isEmpty())
                s.Address += (s.Address.isEmpty() ? QString() : u", "_s) + line;
        }
        // The customer as GetCustomerDescription gives it: "Details not found" when it has no row.
        const QString client = text(*rs, u"ClientCode"_s);
        // The joined name enters the customer cache before CustomerDescription is called below,
        // which spares a lookup for each customer. The null test is on the number and not on the
        // name, because a customer that exists may have a null name, while a null number means the
        // join found no row.
        if (!client.isEmpty() && !m_customers.contains(client))
            m_customers.insert(client, rs->value(u"CustomerNumber"_s).isNull() ? u"Details not found"_s
                                                                              : text(*rs, u"CustomerName"_s));
        s.Client = client + u" - "_s + CustomerDescription(client);
        s.AreaDescription = AreaDescription(s.AreaCode.value_or(QString()));
        m_sites.insert(id, s);
    }
    rs->close();
}

// The first argument is SQL text placed inside the IN list, such as the subquery from
// ServiceQuery::sites(). Its values belong in params, in the order of the placeholders.
void WorkbenchFacts::ReadSites(const QString& siteNumbers, const QList<Variant>& params)
{
    readSiteRows(u"CustDeliveryAddresses.ID IN ("_s + siteNumbers + u")"_s, params);
}

void WorkbenchFacts::ReadDrivers(const QString& siteNumbers, const QList<Variant>& params)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Site, Driver FROM HygieneDriverHistory WHERE Site IN ("_s + siteNumbers +
            u") ORDER BY Site, DateCreated DESC"_s,
        params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Each site's rows come newest first, so only the first row of a run is taken. The separate
    // flag is needed because this text starts as null, which Qt compares as equal to empty text: a
    // blank site on the very first row would otherwise be passed over.
    QString last;
    for (bool first = true; !rs->eof(); rs->moveNext(), first = false) {
        const QString site = text(*rs, u"Site"_s);
        // A driver already in the cache stays, even if a newer one has been recorded since. A site
        // without history gets no entry here and is left for PreviousDriver to settle.
        if ((first || site != last) && !m_drivers.contains(site))
            m_drivers.insert(site, text(*rs, u"Driver"_s));
        last = site;
    }
    rs->close();
}

// The reference points into the cache, so it should not be held across a call that may add another
// site. An unknown number also gives a record, one with Found not set and the area description of
// an empty code.
const WorkbenchFacts::Site& WorkbenchFacts::site(const QString& siteNumber)
{
    if (const auto found = m_sites.constFind(siteNumber); found != m_sites.constEnd())
        return *found;
    // The third argument files the row under the spelling asked for. Under the stored spelling the
    // search below could miss a row that the database had matched.
    readSiteRows(u"CustDeliveryAddresses.ID = ?"_s, {Variant(siteNumber)}, siteNumber);
    if (const auto found = m_sites.constFind(siteNumber); found != m_sites.constEnd())
        return *found;
    // The placeholder is cached too, so an unknown site costs one statement and not one at every
    // call.
    Site none;
    none.AreaDescription = AreaDescription(QString());
    return *m_sites.insert(siteNumber, none);
}

bool WorkbenchFacts::InArea(const WorkbenchFilter& filter, const QString& siteNumber)
{
    // This comes before the lookup, so showing all areas needs no site row, and a service whose
    // site is unknown still passes.
    if (filter.AllAreas())
        return true;
    const Site& s = site(siteNumber);
    // The comparison is exact, so "n1" does not match "N1".
    return s.AreaCode && *s.AreaCode == filter.AreaCode;
}

QString WorkbenchFacts::PreviousDriver(const QString& siteNumber)
{
    if (const auto found = m_drivers.constFind(siteNumber); found != m_drivers.constEnd())
        return *found;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Driver FROM HygieneDriverHistory WHERE Site = ? ORDER BY DateCreated DESC"_s,
                             QList<Variant>{Variant(siteNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // A site without history gives a single blank and not empty text. That answer is cached as
    // well, so the next call runs no statement. Where there is history, only the first row is
    // read, which is the newest by DateCreated.
    const QString driver = rs->eof() ? u" "_s : text(*rs, u"Driver"_s);
    rs->close();
    return *m_drivers.insert(siteNumber, driver);
}

// This and the three lookups after it work alike: the answer is stored under its key whatever it
// is, and later calls return it unasked. A name changed in the database meanwhile does not show
// through the same WorkbenchFacts.
QString WorkbenchFacts::CustomerDescription(const QString& customerCode)
{
    if (const auto found = m_customers.constFind(customerCode); found != m_customers.constEnd())
        return *found;
    return *m_customers.insert(customerCode, GetCustomerDescription(customerCode));
}

QString WorkbenchFacts::ItemDescription(const QString& itemCode)
{
    if (const auto found = m_items.constFind(itemCode); found != m_items.constEnd())
        return *found;
    return *m_items.insert(itemCode, GetItemDescriptionByCode(itemCode));
}

QString WorkbenchFacts::AreaDescription(const QString& areaCode)
{
    if (const auto found = m_areas.constFind(areaCode); found != m_areas.constEnd())
        return *found;
    return *m_areas.insert(areaCode, GetAreaDescription(areaCode));
}

QString WorkbenchFacts::UserName(std::int32_t userId)
{
    if (const auto found = m_users.constFind(userId); found != m_users.constEnd())
        return *found;
    return *m_users.insert(userId, GetUserName(userId));
}

std::vector<DueSiteRecord> CollectDueSites(const WorkbenchFilter& filter, WorkbenchFacts& facts)
{
    // The due list by site shows each site's newest driver: read with the sites.
    const ServiceQuery query = dueQuery(filter);
    // eachRow has the same guard, but the drivers are read before it gets to run. Using one query
    // object for both reads keeps the drivers matched to the listed sites.
    if (filter.BranchId)
        facts.ReadDrivers(query.sites(), query.params());
    return collectDue(filter, facts, query);
}

// No drivers are read in advance here, because the next-service rows do not show them.
std::vector<DueSiteRecord> CollectNextServiceSites(const WorkbenchFilter& filter, WorkbenchFacts& facts)
{
    return collectDue(filter, facts, nextServiceQuery(filter));
}

std::vector<OnServiceSiteRecord> CollectOnServiceSites(const WorkbenchFilter& filter, WorkbenchFacts& facts)
{
    std::vector<OnServiceSiteRecord> out;
    // groupLast depends on the due date in this order. With the site number alone, mixed dates
    // could give the same pair several entries, each with too small a count.
    eachRow(filter, facts, onServiceQuery(filter, false), u"SiteNumber, ServiceDueDate"_s,
            [&](const db::Recordset& rs) {
                groupLast(out, rs, [&](const QString& site, const DateTime& due) {
                    OnServiceSiteRecord r;
                    fillOnServiceRecord(r, rs, site, due, facts);
                    return r;
                });
            });
    // The order by sequence may come only after the grouping, which needs the rows of a pair next
    // to each other.
    SortOnServiceSites(out);
    return out;
}

void SortOnServiceSites(std::vector<OnServiceSiteRecord>& sites) { bySequence(sites); }
void SortUpdateServiceSites(std::vector<UpdateSiteRecord>& sites) { bySequence(sites); }

// Entries of the same site keep their order, so after CollectConsumableSites the due dates within
// a site stay ascending.
void SortConsumableSites(std::vector<ConsumableSiteRecord>& sites)
{
    // Character by character: "10" before "9".
    std::stable_sort(sites.begin(), sites.end(), [](const ConsumableSiteRecord& a, const ConsumableSiteRecord& b) {
        return QString::compare(a.SiteNumber, b.SiteNumber, Qt::CaseSensitive) < 0;
    });
}

std::vector<ConsumableSiteRecord> CollectConsumableSites(const WorkbenchFilter& filter, WorkbenchFacts& facts)
{
    std::vector<ConsumableSiteRecord> out;
    eachRow(filter, facts, onServiceQuery(filter, false), u"SiteNumber, ServiceDueDate"_s,
            [&](const db::Recordset& rs) {
                // The ids are joined as text, for example "12, 15, 19", and ConsumableSiteRows
                // splits them again. The separator has to change in both places or in neither.
                const QString id = QString::number(number(rs, u"ID"_s));
                const bool grouped = groupLast(out, rs, [&](const QString& site, const DateTime& due) {
                    return ConsumableSiteRecord{site, facts.site(site).Name, 1, id, due};
                });
                // A new entry already holds its first id, so appending without this test would
                // double it. For a row that sitePair refused, it would add the id to another
                // site's entry or reach into an empty list.
                if (grouped)
                    out.back().ServiceIDs += u", "_s + id;
            });
    SortConsumableSites(out);
    return out;
}

std::vector<UpdateSiteRecord> CollectUpdateServiceSites(const WorkbenchFilter& filter, WorkbenchFacts& facts)
{
    std::vector<UpdateSiteRecord> out;
    eachRow(filter, facts, updateServiceQuery(filter), u"SiteNumber, ServiceDueDate"_s,
            [&](const db::Recordset& rs) {
                groupLast(out, rs, [&](const QString& site, const DateTime& due) {
                    UpdateSiteRecord r;
                    fillOnServiceRecord(r, rs, site, due, facts);
                    // The agent comes from the first row of the pair. Services of another agent on
                    // the same site and day are counted in but not named.
                    r.ServiceAgent = text(rs, u"ServiceAgent"_s);
                    return r;
                });
            });
    SortUpdateServiceSites(out);
    return out;
}

// The thirteen headings match the texts of DueSiteRows by position, so a column added, moved or
// dropped here needs the same change there.
std::vector<WorkbenchColumn> DueSiteColumns()
{
    return columns({{" ", 350}, {"Cust Code", 1000}, {"Customer", 2000}, {"Description", 3500}, {"Area", 1600},
                    {"Serv Due", 1000}, {"Delivery Address", 2000}, {"Previous Driver", 2000},
                    {"Service Due Date", 2000}, {"Postal", 1000}, {"Service Due Date", 0},
                    {"GPS Coordinates", 0}, {"On Rent", 0}});
}

// The last heading takes the service id that DueItemRows appends; the eleven before it follow
// serviceItemRow.
std::vector<WorkbenchColumn> DueItemColumns()
{
    return columns({{"Item Code", 1500}, {"Description", 3000}, {"Hire #", 1000}, {"Type", 0}, {"Area", 1600},
                    {"Not Used", 0}, {"Serv Due Date", 1500}, {"Instructions", 2000}, {"Site #", 0},
                    {"Customer", 2000}, {"Delivery Address", 2000}, {"HygieneID", 0}});
}

std::vector<WorkbenchRow> DueSiteRows(const std::vector<DueSiteRecord>& sites, WorkbenchFacts& facts)
{
    std::vector<WorkbenchRow> out;
    for (const DueSiteRecord& r : sites) {
        // A blank site number gives no row, so a row's index equals its record's index only in a
        // list without blank ones. The collectors put none in.
        if (r.SiteNumber.isEmpty())
            continue;
        // The reference stays good for the whole pass, because the customer and driver lookups
        // below add to other caches and not to the sites.
        const WorkbenchFacts::Site& s = facts.site(r.SiteNumber);
        // The customer code is cut from the site number and not read from ClientCode: "ABC123-02"
        // gives "ABC123", and a number of six characters or fewer is taken whole.
        const QString customer = r.SiteNumber.left(6);
        const QString due = dateText(r.DueDate);
        // An unknown site still gets its row, with empty address and GPS texts and a single blank
        // in place of the area code. The flag behind the texts marks a due date that has passed.
        out.push_back({{r.SiteNumber, customer, facts.CustomerDescription(customer), s.Name, r.AreaDescription,
                        QString::number(r.ServiceCount), s.Found ? s.Address : QString(),
                        facts.PreviousDriver(r.SiteNumber), due,
                        s.Found ? s.AreaCode.value_or(QString()) : u" "_s, due, s.Found ? s.GPS : QString(),
                        QString::number(r.OnRent)},
                       overdue(r.DueDate)});
    }
    return out;
}

namespace {

// The customer and address of a site, empty texts when the site has no row.
QString clientOf(WorkbenchFacts& facts, const QString& site)
{
    const WorkbenchFacts::Site& s = facts.site(site);
    return s.Found ? s.Client : QString();
}
QString addressOf(WorkbenchFacts& facts, const QString& site)
{
    const WorkbenchFacts::Site& s = facts.site(site);
    return s.Found ? s.Address : QString();
}
QString gpsOf(WorkbenchFacts& facts, const QString& site)
{
    const WorkbenchFacts::Site& s = facts.site(site);
    return s.Found ? s.GPS : QString();
}

// Builds the eleven texts that the due and the next-service item lists have in common. A null due
// date shows as empty text and is never overdue; its test must stay before toDate() is called.
WorkbenchRow serviceItemRow(const db::Recordset& rs, WorkbenchFacts& facts)
{
    const QString site = text(rs, u"SiteNumber"_s);
    const Variant dueValue = rs.value(u"ServiceDueDate"_s);
    return {{text(rs, u"ItemCode"_s), facts.ItemDescription(text(rs, u"ItemCode"_s)), text(rs, u"BookingNumber"_s),
             text(rs, u"ServiceType"_s), facts.site(site).AreaDescription, QString(), dateText(dueValue),
             text(rs, u"Instructions"_s), site, clientOf(facts, site), addressOf(facts, site)},
            !dueValue.isNull() && overdue(dueValue.toDate())};
}

} // namespace

std::vector<WorkbenchRow> DueItemRows(const WorkbenchFilter& filter, WorkbenchFacts& facts)
{
    std::vector<WorkbenchRow> out;
    // Nothing is grouped here: each service that passes the area test gives one row, even one
    // without a due date, so the item list may hold more services than the site counts add up to.
    eachRow(filter, facts, dueQuery(filter), u"SiteNumber, ItemCode, ServiceDueDate"_s,
            [&](const db::Recordset& rs) {
                WorkbenchRow row = serviceItemRow(rs, facts);
                row.Texts << QString::number(number(rs, u"ID"_s));
                out.push_back(std::move(row));
            });
    return out;
}

std::vector<WorkbenchColumn> NextServiceSiteColumns()
{
    return columns({{" ", 350}, {"Description", 3500}, {"GPS Coordinates", 0}, {"On Rent", 0}, {"Serv Due", 1000},
                    {"Service Due Date", 0}, {"Service Due Date", 2000}, {"Area", 1600}, {"Customer", 2000},
                    {"Delivery Address", 2000}});
}

// These headings follow serviceItemRow text by text, with no service id at the end as the due list
// has.
std::vector<WorkbenchColumn> NextServiceItemColumns()
{
    return columns({{"Item Code", 1500}, {"Description", 3500}, {"Hire #", 1000}, {"Type", 0}, {"Area", 1600},
                    {"Not Used", 0}, {"Serv Due Date", 1500}, {"Instructions", 2000}, {"Site #", 0},
                    {"Customer", 2000}, {"Delivery Address", 2000}});
}

std::vector<WorkbenchRow> NextServiceSiteRows(const std::vector<DueSiteRecord>& sites, WorkbenchFacts& facts)
{
    std::vector<WorkbenchRow> out;
    for (const DueSiteRecord& r : sites) {
        if (r.SiteNumber.isEmpty())
            continue;
        const QString due = dateText(r.DueDate);
        out.push_back({{r.SiteNumber, facts.site(r.SiteNumber).Name, gpsOf(facts, r.SiteNumber),
                        QString::number(r.OnRent), QString::number(r.ServiceCount), due, due, r.AreaDescription,
                        clientOf(facts, r.SiteNumber), addressOf(facts, r.SiteNumber)}});
    }
    return out;
}

std::vector<WorkbenchRow> NextServiceItemRows(const WorkbenchFilter& filter, WorkbenchFacts& facts)
{
    std::vector<WorkbenchRow> out;
    // Over all sites, the rows of a site stay together. For a single day the item code leads
    // instead, so the same item at different sites stands together.
    const QString order = filter.NextService == NextServiceChoice::ShowAll ? u"SiteNumber, ItemCode, ServiceDueDate"_s
                                                                            : u"ItemCode, ServiceDueDate"_s;
    eachRow(filter, facts, nextServiceQuery(filter), order, [&](const db::Recordset& rs) {
        WorkbenchRow row = serviceItemRow(rs, facts);
        // serviceItemRow sets the flag for any past due date; it is cleared because this list does
        // not mark late services.
        row.Overdue = false;
        out.push_back(std::move(row));
    });
    return out;
}

std::vector<WorkbenchColumn> OnServiceSiteColumns()
{
    return columns({{" ", 350}, {"Description", 3500}, {"Customer", 2000}, {"Delivery Address", 2000},
                    {"Due Date", 1200}, {"GPS Coordinates", 0}, {"On Service", 1000}, {"Sequence", 1000},
                    {"Area", 1600}, {"ID", 0}, {"Serv Date", 0}, {"Captured", 1500}});
}

std::vector<WorkbenchColumn> OnServiceItemColumns()
{
    return columns({{"ItemCode", 1400}, {"Description", 2500}, {"Doc #", 900}, {"Service Date", 1200}, {"Type", 0},
                    {"Due Date", 1100}, {"Not Used", 0}, {"Hire #", 800}, {"Area", 1000}, {"Driver", 1000},
                    {"Site", 1500}, {"ID", 0}, {"Captured", 1000}, {"Group", 0}, {"SiteNo", 0},
                    {"Customer", 2000}, {"Delivery Address", 2000}});
}

// The rows keep the order of the records, so a list whose sequences were changed must go through
// SortOnServiceSites before it comes here.
std::vector<WorkbenchRow> OnServiceSiteRows(const std::vector<OnServiceSiteRecord>& sites, WorkbenchFacts& facts)
{
    std::vector<WorkbenchRow> out;
    for (const OnServiceSiteRecord& r : sites) {
        if (r.SiteNumber.isEmpty())
            continue;
        out.push_back({{r.SiteNumber, facts.site(r.SiteNumber).Name, clientOf(facts, r.SiteNumber),
                        addressOf(facts, r.SiteNumber), dateText(r.DueDate), gpsOf(facts, r.SiteNumber),
                        QString::number(r.ServiceCount), QString::number(r.Sequence), r.AreaDescription,
                        QString::number(r.ServiceId), dateText(r.ServiceDate), r.CapturedBy}});
    }
    return out;
}

std::vector<WorkbenchRow> OnServiceItemRows(const WorkbenchFilter& filter, WorkbenchFacts& facts)
{
    std::vector<WorkbenchRow> out;
    // Passing true lets the filter hide captured services. Ordering by agent first keeps each
    // agent's services together, by site and due date within.
    eachRow(filter, facts, onServiceQuery(filter, true), u"ServiceAgent, SiteNumber, ServiceDueDate, ItemCode"_s,
            [&](const db::Recordset& rs) {
                const QString site = text(rs, u"SiteNumber"_s);
                const QString item = text(rs, u"ItemCode"_s);
                // The empty text holds the place of the "Not Used" heading. Without it the ten
                // texts that follow would each move one column to the left.
                out.push_back({{item, facts.ItemDescription(item), text(rs, u"DocumentNumber"_s),
                                dateText(rs.value(u"ServiceDate"_s)), text(rs, u"ServiceType"_s),
                                dateText(rs.value(u"ServiceDueDate"_s)), QString(),
                                QString::number(number(rs, u"BookingNumber"_s)), facts.site(site).AreaDescription,
                                text(rs, u"ServiceAgent"_s), facts.site(site).Name,
                                QString::number(number(rs, u"ID"_s)),
                                facts.UserName(number(rs, u"CapturedUserID"_s)),
                                QString::number(number(rs, u"GroupNumber"_s)), site, clientOf(facts, site),
                                addressOf(facts, site)}});
            });
    return out;
}

std::vector<WorkbenchColumn> ConsumableSiteColumns()
{
    return withConsumables(columns({{" ", 350}, {"Description", 3000}, {"OS", 400}, {"Due Date", 1200}}));
}

std::vector<WorkbenchColumn> ConsumableItemColumns()
{
    return withConsumables(columns({{"ItemCode", 1500}, {"Description", 3000}, {"Doc #", 1000}, {"Due Date", 0},
                                    {"ID", 0}, {"Site", 0}, {"BookingNum", 0}}));
}

std::vector<WorkbenchRow> ConsumableSiteRows(const std::vector<ConsumableSiteRecord>& sites)
{
    // The consumables are read once for all rows. A quantity's place decides the heading it falls
    // under, so this list must be the same as the one ConsumableSiteColumns read.
    const auto kinds = consumables();
    std::vector<WorkbenchRow> out;
    for (const ConsumableSiteRecord& r : sites) {
        if (r.SiteNumber.isEmpty())
            continue;
        std::vector<std::int32_t> ids;
        // "12, 15" gives 12 and 15 once the blank is trimmed, and the row then shows the
        // quantities of both services added up. A piece that is not a number would become 0.
        for (const QString& piece : r.ServiceIDs.split(u','))
            ids.push_back(piece.trimmed().toInt());
        WorkbenchRow row{{r.SiteNumber, r.SiteName, QString::number(r.ServiceCount), dateText(r.DueDate)}};
        for (const Currency& total : usedOn(ids, kinds))
            row.Texts << total.toString();
        out.push_back(std::move(row));
    }
    return out;
}

std::vector<WorkbenchRow> ConsumableItemRows(const WorkbenchFilter& filter, WorkbenchFacts& facts)
{
    const auto kinds = consumables();
    std::vector<WorkbenchRow> out;
    // The selection and the sort keys are those of OnServiceItemRows, so under the same filter
    // both lists cover the same services.
    eachRow(filter, facts, onServiceQuery(filter, true), u"ServiceAgent, SiteNumber, ServiceDueDate, ItemCode"_s,
            [&](const db::Recordset& rs) {
                const QString item = text(rs, u"ItemCode"_s);
                const std::int32_t id = number(rs, u"ID"_s);
                const Variant due = rs.value(u"ServiceDueDate"_s);
                // A service without a due date shows today's date here, while the other item lists
                // leave that text empty.
                WorkbenchRow row{{item, facts.ItemDescription(item), text(rs, u"DocumentNumber"_s),
                                  due.isNull() ? dateText(DateTime::fromDate(clock::today())) : dateText(due),
                                  QString::number(id), text(rs, u"SiteNumber"_s), text(rs, u"BookingNumber"_s)}};
                // With a single id the totals are this service's own quantities, at the price of
                // one transaction read for each row.
                for (const Currency& total : usedOn({id}, kinds))
                    row.Texts << total.toString();
                out.push_back(std::move(row));
            });
    return out;
}

std::vector<WorkbenchColumn> UpdateServiceSiteColumns()
{
    return columns({{" ", 350}, {"Description", 3000}, {"Serv Agent", 2000}, {"On Service", 1000},
                    {"Sequence", 1000}, {"Area", 1600}, {"ID", 0}, {"Due Date", 1200}, {"Serv Date", 0},
                    {"Captured", 1500}, {"Customer", 2000}, {"Delivery Address", 2000}});
}

std::vector<WorkbenchColumn> UpdateServiceItemColumns()
{
    return columns({{"ItemCode", 1500}, {"Description", 3500}, {"Doc #", 1000}, {"Service Date", 1500},
                    {"Type", 900}, {"Area", 1600}, {"Not Used", 0}, {"Hire #", 1000}, {"Due Date", 1200},
                    {"Driver", 1500}, {"Site #", 0}, {"ID", 0}, {"Captured", 1500}, {"SlipNumber", 0},
                    {"Customer", 2000}, {"Delivery Address", 2000}});
}

// The agent, id, service date and capturing user come from the record and so describe the first
// service of the group, while the count covers all of them.
std::vector<WorkbenchRow> UpdateServiceSiteRows(const std::vector<UpdateSiteRecord>& sites, WorkbenchFacts& facts)
{
    std::vector<WorkbenchRow> out;
    for (const UpdateSiteRecord& r : sites) {
        if (r.SiteNumber.isEmpty())
            continue;
        out.push_back({{r.SiteNumber, facts.site(r.SiteNumber).Name, r.ServiceAgent, QString::number(r.ServiceCount),
                        QString::number(r.Sequence), r.AreaDescription, QString::number(r.ServiceId),
                        dateText(r.DueDate), dateText(r.ServiceDate), r.CapturedBy, clientOf(facts, r.SiteNumber),
                        addressOf(facts, r.SiteNumber)}});
    }
    return out;
}

std::vector<WorkbenchRow> UpdateServiceItemRows(const WorkbenchFilter& filter, WorkbenchFacts& facts)
{
    std::vector<WorkbenchRow> out;
    // The due date leads, so the services of different sites and agents stand mixed, the earliest
    // due first.
    eachRow(filter, facts, updateServiceQuery(filter), u"ServiceDueDate, ItemCode"_s, [&](const db::Recordset& rs) {
        const QString site = text(rs, u"SiteNumber"_s);
        const QString item = text(rs, u"ItemCode"_s);
        out.push_back({{item, facts.ItemDescription(item), text(rs, u"DocumentNumber"_s),
                        dateText(rs.value(u"ServiceDate"_s)), text(rs, u"ServiceType"_s),
                        facts.site(site).AreaDescription, QString(), text(rs, u"BookingNumber"_s),
                        dateText(rs.value(u"ServiceDueDate"_s)), text(rs, u"ServiceAgent"_s), facts.site(site).Name,
                        QString::number(number(rs, u"ID"_s)), facts.UserName(number(rs, u"CapturedUserID"_s)),
                        text(rs, u"SlipNumber"_s), clientOf(facts, site), addressOf(facts, site)}});
    });
    return out;
}

// Changes every row of this item, booking and due date that still holds the empty service date.
// Rows with a real service date keep their instructions, and no branch is asked for.
std::int32_t SetNextServiceInstructions(const QString& itemCode, std::int32_t bookingNumber, const DateTime& dueDate,
                                        const QString& instructions)
{
    // The values are bound in the order of the question marks, the new text before the three keys.
    // The empty date is added as SQL text and takes no value. When no row matches, nothing
    // changes.
    return ExecuteCompanySql(u"UPDATE HygieneServiceHistory SET Instructions = ? WHERE ItemCode = ? AND "
                             "BookingNumber = ? AND ServiceDueDate = ? AND ServiceDate = "_s +
                                 EmptyServiceDateLiteral(),
                             QList<Variant>{Variant(instructions), Variant(itemCode), Variant(bookingNumber),
                                            Variant(dueDate)});
}

} // namespace qb

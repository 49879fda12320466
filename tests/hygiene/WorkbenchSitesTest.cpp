/*
 * Runs the workbench's list queries on a small seeded company database and checks which visits
 * each list shows, how they are grouped by site and date, and what their columns say. Tests store
 * visits with add() and start from the branch3() filter. For site lists a collecting function
 * gathers the entries and a row function turns them into texts; item lists are built straight from
 * the filter. Today is pinned, since whether a visit is overdue depends on it. The last two tests,
 * on printer choices and area codes, need no database.
 */
#include "hygiene/WorkbenchSites.h"

#include "core/modDataAccess.h"
#include "hygiene/HygieneFixture.h"
#include "hygiene/HygieneLookups.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

const QDate kToday(2025, 3, 10);

// A visit of one item at one site; state by its columns.
struct Visit {
    QString Item = u"TOWEL1"_s;
    // A null text here is stored as a NULL site number by add(), which makes a visit without a
    // site.
    QString Site = u"CUST01A"_s;
    QDate Due = kToday;
    QDate Served;  // none: not yet serviced
    // With Next and Out both false and no Served date, the visit is a plain due one.
    bool Next = false;
    bool Out = false;
    // Null means that no user has captured the visit. The number 0 is not the same: it is a user's
    // id and counts as captured.
    Variant Captured = Variant::null();
    QString Agent;
    std::int32_t Branch = 3;
    // SetNextServiceInstructions is called with this same 500, so changing the default means
    // changing that call.
    std::int32_t Booking = 500;
};

class WorkbenchSitesTest : public test::HygieneFixture {
protected:
    void SetUp() override
    {
        HygieneFixture::SetUp();
        setRegional(RegionalSettings{});
        clock::pin(DateTime::fromDate(kToday, QTime(9, 0)));
        for (const char* sql :
             {"INSERT INTO Areas (Code, Description) VALUES ('N', 'North')",
              "INSERT INTO Areas (Code, Description) VALUES ('S', 'South')",
              "INSERT INTO CustomerMaster (Number, Description) VALUES ('CUST01', 'Cafe Uno')",
              "INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"}) {
            ExecuteCompanySql(QString::fromLatin1(sql));
        }
        // CUST01A comes first by number but second by sequence, so the expected order of a list
        // reveals which of the two it is sorted by.
        site(u"CUST01A"_s, u"N"_s, 2, u"Main Road"_s);
        site(u"CUST01B"_s, u"S"_s, 1, u"Harbour"_s);
    }
    void TearDown() override { clock::unpin(); }

    // Area is a Variant so that a test can store a NULL one. The GPS pair and 'Cape' are fixed and
    // reappear in expected texts such as "Main Road, Cape".
    static void site(const QString& id, const Variant& area, int sequence, const QString& address1)
    {
        ExecuteCompanySql(u"INSERT INTO CustDeliveryAddresses (ID, ClientCode, Site, AreaCode, DeliverySequence, GPS1, "
                          "GPS2, DelAddress1, DelAddress3) VALUES (?, 'CUST01', ?, ?, ?, '-33.9', '18.4', ?, 'Cape')"_s,
                          {Variant(id), Variant(u"Site "_s + id), area, Variant(std::int32_t{sequence}), Variant(address1)});
    }
    static std::int32_t add(const Visit& v)
    {
        // An invalid Served date is written as a default DateTime, the state of a visit not yet
        // serviced.
        ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (ItemCode, SiteNumber, ServiceDueDate, ServiceDate, "
                          "IsNextService, OnService, CapturedUserID, ServiceAgent, BranchID, BookingNumber, "
                          "ServiceType) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Maint')"_s,
                          {Variant(v.Item), v.Site.isNull() ? Variant::null() : Variant(v.Site),
                           Variant(DateTime::fromDate(v.Due)),
                           Variant(v.Served.isValid() ? DateTime::fromDate(v.Served) : DateTime()), Variant(v.Next),
                           Variant(v.Out), v.Captured, Variant(v.Agent), Variant(v.Branch), Variant(v.Booking)});
        return value(u"SELECT MAX(ID) FROM HygieneServiceHistory"_s).toInt32();
    }
    // The branch must be set because a default filter lists nothing; 3 is also the default branch
    // of Visit.
    static WorkbenchFilter branch3()
    {
        WorkbenchFilter f;
        f.BranchId = 3;
        return f;
    }
    static QString day(const QDate& d) { return Variant(DateTime::fromDate(d)).toString(); }
    // Picks one column of all rows, in list order. A row too short for the index adds an empty
    // text instead of failing, as value() is bounds-checked.
    static QStringList column(const std::vector<WorkbenchRow>& rows, int i)
    {
        QStringList out;
        for (const WorkbenchRow& r : rows)
            out << r.Texts.value(i);
        return out;
    }

    // Handed to the collecting and the row-building calls alike. GoogleTest makes a new fixture
    // object for each test, so nothing in it carries over to the next one.
    WorkbenchFacts facts;
};

TEST_F(WorkbenchSitesTest, LookupsCompareKeysExactlyAndLeaveTheSignedInUserAlone)
{
    // Percent and underscore are wildcards in a LIKE comparison. Read as a pattern, "A%" would
    // also match the site AB with sequence 5, and "N_" the area NX, so these keys show that the
    // look-ups compare literally.
    site(u"A%"_s, u"N_"_s, 4, u"Percent Lane"_s);
    site(u"AB"_s, Variant::null(), 5, u"Other"_s);
    ExecuteCompanySql(u"INSERT INTO Areas (Code, Description) VALUES ('NX', 'North Extra')"_s);

    EXPECT_EQ(GetSiteSequence(u"A%"_s), 4);
    EXPECT_EQ(GetSiteName(u"A%"_s), u"Site A%"_s);
    EXPECT_EQ(GetSiteAreaCode(u"A%"_s), u"N_"_s);
    EXPECT_EQ(GetAreaDescription(u"N_"_s), QString());  // no area "N_"; "NX" must not answer
    EXPECT_EQ(GetAreaDescription(u"N"_s), u"North"_s);
    EXPECT_TRUE(IsSiteInArea(u"N_"_s, u"A%"_s));
    EXPECT_FALSE(IsSiteInArea(u"N"_s, u"A%"_s));
    EXPECT_EQ(GetSiteGPS(u"CUST01A"_s), u"-33.9 , 18.4"_s);
    // Only the first and third address lines are filled, and the unset second one leaves no gap or
    // extra comma.
    EXPECT_EQ(SiteAddressText(u"CUST01A"_s), u"Main Road, Cape"_s);
    EXPECT_EQ(SiteClientText(u"CUST01A"_s), u"CUST01 - Cafe Uno"_s);

    // A site without a row: 0 and empty texts, in no area.
    EXPECT_EQ(GetSiteSequence(u"NOPE"_s), 0);
    EXPECT_EQ(GetSiteName(u"NOPE"_s), QString());
    EXPECT_EQ(GetSiteAreaCode(u"NOPE"_s), QString());
    EXPECT_EQ(GetSiteGPS(u"NOPE"_s), QString());
    EXPECT_EQ(SiteAddressText(u"NOPE"_s), QString());
    EXPECT_EQ(SiteClientText(u"NOPE"_s), QString());
    EXPECT_FALSE(IsSiteInArea(QString(), u"AB"_s));  // a null area is in no area

    EXPECT_EQ(GetUserName(7), u"Ann"_s);
    EXPECT_EQ(GetUserName(0), QString());
    EXPECT_EQ(GetUserName(99), QString());

    ExecuteCompanySql(u"INSERT INTO HygieneConsumables (Code, Abbreviation) VALUES ('SOAP', 'SP')"_s);
    EXPECT_EQ(GetConsumableAbbreviation(u"SOAP"_s), u"SP"_s);
    EXPECT_EQ(GetConsumableAbbreviation(u"SO%"_s), QString());
}

TEST_F(WorkbenchSitesTest, DueSitesGroupBySiteAndDateUnderBranchAndArea)
{
    // Entries are keyed by site and due date: CUST01A gets one for d1 with T1 and T3 and one for
    // d2 with T2, and CUST01B gets one for T4, three in all.
    const QDate d1 = kToday, d2 = kToday.addDays(3);
    add({.Item = u"T1"_s, .Due = d1});
    add({.Item = u"T2"_s, .Due = d2});
    add({.Item = u"T3"_s, .Due = d1});  // interleaved: still the first date's entry
    add({.Item = u"T4"_s, .Site = u"CUST01B"_s});
    // Never on the due list: a next service, a serviced visit, another branch, no site.
    add({.Item = u"X1"_s, .Next = true});
    add({.Item = u"X2"_s, .Served = kToday, .Out = true});
    add({.Item = u"X3"_s, .Branch = 4});
    add({.Item = u"X4"_s, .Site = QString()});

    const auto sites = CollectDueSites(branch3(), facts);
    ASSERT_EQ(sites.size(), 3u);
    EXPECT_EQ(sites[0].SiteNumber, u"CUST01A"_s);
    EXPECT_EQ(sites[0].ServiceCount, 2);
    EXPECT_EQ(sites[0].AreaDescription, u"North"_s);
    EXPECT_EQ(sites[1].DueDate.date(), d2);
    EXPECT_EQ(sites[1].ServiceCount, 1);
    EXPECT_EQ(sites[2].SiteNumber, u"CUST01B"_s);

    WorkbenchFilter south = branch3();
    // The filter wants the bare code, so the text of the area box is cut to "S" first.
    south.AreaCode = AreaCodeOfEntry(u"S - South"_s);
    const auto inSouth = CollectDueSites(south, facts);
    ASSERT_EQ(inSouth.size(), 1u);
    EXPECT_EQ(inSouth[0].SiteNumber, u"CUST01B"_s);
    // The item list has to obey the same area filter as the site list above.
    EXPECT_EQ(column(DueItemRows(south, facts), 0), QStringList{u"T4"_s});

    WorkbenchFilter specific = branch3();
    specific.DueSpecificDay = true;
    // Visits are due today and in three days, so tomorrow matches none of them. A filter for "up
    // to that day" would still have shown today's.
    specific.DueDay = kToday.addDays(1);
    EXPECT_TRUE(CollectDueSites(specific, facts).empty());
    EXPECT_TRUE(DueItemRows(specific, facts).empty());

    // A user whose branch is not in the branch table sees nothing.
    EXPECT_TRUE(CollectDueSites(WorkbenchFilter{}, facts).empty());
    EXPECT_TRUE(DueItemRows(WorkbenchFilter{}, facts).empty());
}

TEST_F(WorkbenchSitesTest, DueRowsShowOverdueDriverAndMissingSites)
{
    // Three visits of one site and day make a single site row with a count of 3, but three rows in
    // the item list.
    for (int i = 0; i < 3; ++i)
        add({.Item = u"T"_s + QString::number(i), .Due = kToday.addDays(-1)});
    add({.Item = u"T9"_s, .Site = u"CUST01B"_s});
    add({.Item = u"G1"_s, .Site = u"GONE99X"_s});
    // Two drivers are on record for the site; the one of two days ago must win over the one of
    // thirty days ago.
    ExecuteCompanySql(u"INSERT INTO HygieneDriverHistory (DateCreated, Site, Driver) VALUES (?, 'CUST01A', 'OLD')"_s,
                      {Variant(DateTime::fromDate(kToday.addDays(-30)))});
    ExecuteCompanySql(u"INSERT INTO HygieneDriverHistory (DateCreated, Site, Driver) VALUES (?, 'CUST01A', 'NEW')"_s,
                      {Variant(DateTime::fromDate(kToday.addDays(-2)))});

    const auto rows = DueSiteRows(CollectDueSites(branch3(), facts), facts);
    ASSERT_EQ(rows.size(), 3u);
    // There has to be one text for each column heading. The check stops the test early, as the
    // lines below rely on fixed indexes.
    ASSERT_EQ(rows[0].Texts.size(), static_cast<qsizetype>(DueSiteColumns().size()));
    EXPECT_EQ(rows[0].Texts, (QStringList{u"CUST01A"_s, u"CUST01"_s, u"Cafe Uno"_s, u"Site CUST01A"_s, u"North"_s,
                                          u"3"_s, u"Main Road, Cape"_s, u"NEW"_s, day(kToday.addDays(-1)), u"N"_s,
                                          day(kToday.addDays(-1)), u"-33.9 , 18.4"_s, u"0"_s}));
    EXPECT_TRUE(rows[0].Overdue);
    EXPECT_FALSE(rows[1].Overdue);  // due today
    // A site without driver history shows a single blank, not an empty text, and a missing area
    // code further down does the same.
    EXPECT_EQ(rows[1].Texts[7], u" "_s);
    // No site row and no customer: the defaults.
    EXPECT_EQ(rows[2].Texts[2], u"Details not found"_s);
    EXPECT_EQ(rows[2].Texts[6], QString());
    EXPECT_EQ(rows[2].Texts[9], u" "_s);

    const auto items = DueItemRows(branch3(), facts);
    // Yesterday's three visits come before the two due today.
    EXPECT_EQ(column(items, 0), (QStringList{u"T0"_s, u"T1"_s, u"T2"_s, u"T9"_s, u"G1"_s}));
    ASSERT_EQ(items[0].Texts.size(), static_cast<qsizetype>(DueItemColumns().size()));
    EXPECT_TRUE(items[0].Overdue);
    EXPECT_FALSE(items[3].Overdue);
    EXPECT_EQ(items[0].Texts[9], u"CUST01 - Cafe Uno"_s);
}

// The sites of a list are read at once; a row must still find its site as a look-up of it alone
// would: its number typed in another case, a customer with no row.
TEST_F(WorkbenchSitesTest, SitesReadForAWholeListAsEachAlone)
{
    // This site exists, but its client LOST01 has no customer row, so the client text keeps the
    // code and falls back to "Details not found".
    ExecuteCompanySql(u"INSERT INTO CustDeliveryAddresses (ID, ClientCode, Site, AreaCode) VALUES ('LOST01A', "
                      "'LOST01', 'Lost site', 'S')"_s);
    // Typed in lower case, yet it must find CUST01B for its texts and also pass the area filter,
    // which depends on that site's area.
    add({.Item = u"T1"_s, .Site = u"cust01b"_s});
    add({.Item = u"T2"_s, .Site = u"LOST01A"_s});
    WorkbenchFilter south = branch3();
    south.AreaCode = u"S"_s;
    const auto items = DueItemRows(south, facts);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Texts[4], u"South"_s);
    EXPECT_EQ(items[0].Texts[9], u"CUST01 - Cafe Uno"_s);
    EXPECT_EQ(items[0].Texts[10], u"Harbour, Cape"_s);
    EXPECT_EQ(items[1].Texts[9], u"LOST01 - Details not found"_s);
    EXPECT_EQ(items[1].Texts[4], u"South"_s);
}

TEST_F(WorkbenchSitesTest, NextServicesAndTheirInstructions)
{
    const QDate d1 = kToday.addDays(7), d2 = kToday.addDays(14);
    add({.Item = u"T1"_s, .Due = d1, .Next = true});
    add({.Item = u"T2"_s, .Due = d2, .Next = true});
    add({.Item = u"T3"_s, .Due = d1, .Next = true});
    // Same item, booking and due date as the first visit, but already out on service. It must
    // neither be counted as a next service nor receive the instructions set below.
    add({.Item = u"T1"_s, .Due = d1, .Served = kToday, .Out = true, .Captured = Variant(std::int32_t{7})});

    const auto sites = CollectNextServiceSites(branch3(), facts);
    // T1 and T3 share d1 and T2 stands alone on d2, hence counts of 2 and 1.
    ASSERT_EQ(sites.size(), 2u);
    EXPECT_EQ(sites[0].ServiceCount, 2);
    EXPECT_EQ(sites[1].ServiceCount, 1);
    const auto siteRows = NextServiceSiteRows(sites, facts);
    ASSERT_EQ(siteRows[0].Texts.size(), static_cast<qsizetype>(NextServiceSiteColumns().size()));
    EXPECT_EQ(siteRows[0].Texts[4], u"2"_s);

    WorkbenchFilter bySite = branch3();
    bySite.NextService = NextServiceChoice::SpecificSite;  // the box is empty
    // Asking for a specific site without naming one gives an empty list, not all sites.
    EXPECT_TRUE(CollectNextServiceSites(bySite, facts).empty());
    bySite.NextServiceSite = u"CUST01A"_s;
    // T2 stays ahead of T3 although it is due a week later, so the item list does not run by date.
    EXPECT_EQ(column(NextServiceItemRows(bySite, facts), 0), (QStringList{u"T1"_s, u"T2"_s, u"T3"_s}));

    // The visit is found by item, booking and due date. The result is 1 because the serviced T1,
    // which matches on all three, is left out.
    EXPECT_EQ(SetNextServiceInstructions(u"T1"_s, 500, DateTime::fromDate(d1), u"Ring first"_s), 1);
    EXPECT_EQ(rows(u"SELECT ItemCode, Instructions FROM HygieneServiceHistory ORDER BY ID"_s),
              (QStringList{u"T1|Ring first"_s, u"T2|<null>"_s, u"T3|<null>"_s, u"T1|<null>"_s}));
}

TEST_F(WorkbenchSitesTest, OnServiceSitesBySequenceAndTheItemFilters)
{
    site(u"CUST01C"_s, u"N"_s, 0, u"Hill"_s);
    // Captured by user 7, while T2 at the same site is not. The site's entry is expected to show
    // this visit's ID and Ann's name.
    const std::int32_t first = add({.Item = u"T1"_s, .Served = kToday, .Out = true, .Captured = Variant(std::int32_t{7}),
                                    .Agent = u"BOB"_s});
    add({.Item = u"T2"_s, .Served = kToday, .Out = true, .Agent = u"BOB"_s});
    add({.Item = u"T3"_s, .Site = u"CUST01B"_s, .Served = kToday, .Out = true, .Agent = u"SUE"_s});
    add({.Item = u"T4"_s, .Site = u"CUST01C"_s, .Due = kToday.addDays(1), .Served = kToday, .Out = true,
         .Agent = u"BOB"_s});

    const auto sites = CollectOnServiceSites(branch3(), facts);
    ASSERT_EQ(sites.size(), 3u);
    EXPECT_EQ(sites[0].SiteNumber, u"CUST01C"_s);  // no sequence comes first
    EXPECT_EQ(sites[1].SiteNumber, u"CUST01B"_s);
    // The sequences are 0, 1 and 2 for C, B and A, the reverse of their numbers.
    EXPECT_EQ(sites[2].SiteNumber, u"CUST01A"_s);
    EXPECT_EQ(sites[2].ServiceCount, 2);
    EXPECT_EQ(sites[2].ServiceId, first);
    EXPECT_EQ(sites[2].ServiceDate.date(), kToday);
    EXPECT_EQ(sites[2].CapturedBy, u"Ann"_s);
    const auto siteRows = OnServiceSiteRows(sites, facts);
    ASSERT_EQ(siteRows[2].Texts.size(), static_cast<qsizetype>(OnServiceSiteColumns().size()));
    EXPECT_EQ(siteRows[2].Texts[11], u"Ann"_s);

    struct Case {
        bool agent, date, hide;
        QStringList items;
    };
    // All eight settings of the three switches. The date switch goes by due date: T4 is serviced
    // today like the others but due tomorrow, and it alone drops out. T4 stands after T1 and
    // before T3, so items do not follow the delivery sequence used for sites.
    const Case cases[] = {
        {false, false, false, {u"T1"_s, u"T2"_s, u"T4"_s, u"T3"_s}},
        {false, false, true, {u"T2"_s, u"T4"_s, u"T3"_s}},
        {false, true, false, {u"T1"_s, u"T2"_s, u"T3"_s}},
        {false, true, true, {u"T2"_s, u"T3"_s}},
        {true, false, false, {u"T1"_s, u"T2"_s, u"T4"_s}},
        {true, false, true, {u"T2"_s, u"T4"_s}},
        {true, true, false, {u"T1"_s, u"T2"_s}},
        {true, true, true, {u"T2"_s}},
    };
    for (const Case& c : cases) {
        // Prints the three switches with a failure, since the assertions are the same for every
        // case.
        SCOPED_TRACE(testing::Message() << c.agent << c.date << c.hide);
        WorkbenchFilter f = branch3();
        f.SpecificAgent = c.agent;
        // Agent and day are filled in even when their switch is off, which proves that the switch
        // decides and not the value.
        f.Agent = u"BOB"_s;
        f.SpecificDate = c.date;
        f.OnServiceDay = kToday;
        f.HideCaptured = c.hide;
        const auto items = OnServiceItemRows(f, facts);
        EXPECT_EQ(column(items, 0), c.items);
        // Hide Captured plays no part in the site view.
        std::int32_t counted = 0;
        for (const auto& s : CollectOnServiceSites(f, facts))
            counted += s.ServiceCount;
        // Of the four visits three are BOB's, and the date takes away T4, one of his. With both
        // switches on that makes 3 - 1 = 2.
        EXPECT_EQ(counted, (c.agent ? 3 : 4) - (c.date ? 1 : 0));
    }
    const auto items = OnServiceItemRows(branch3(), facts);
    ASSERT_EQ(items[0].Texts.size(), static_cast<qsizetype>(OnServiceItemColumns().size()));
    // The details row in ServiceMovesTest also has the ID at 11 and the site number at 14, so
    // moving a column concerns both tests.
    EXPECT_EQ(items[0].Texts[11], QString::number(first));
    EXPECT_EQ(items[0].Texts[12], u"Ann"_s);
    EXPECT_EQ(items[0].Texts[14], u"CUST01A"_s);
}

TEST_F(WorkbenchSitesTest, ConsumablesTotalledPerSiteAndPerService)
{
    // Both sites have sequence 1, and their numbers sort as text: "10" comes before "9".
    site(u"9"_s, u"N"_s, 1, u"Nine"_s);
    site(u"10"_s, u"N"_s, 1, u"Ten"_s);
    const std::int32_t a = add({.Item = u"T1"_s, .Site = u"9"_s, .Served = kToday, .Out = true});
    const std::int32_t b = add({.Item = u"T2"_s, .Site = u"9"_s, .Served = kToday, .Out = true});
    add({.Item = u"T3"_s, .Site = u"10"_s, .Served = kToday, .Out = true});

    // Without consumables the fixed columns alone.
    EXPECT_EQ(ConsumableSiteColumns().size(), 4u);
    EXPECT_EQ(ConsumableItemColumns().size(), 7u);
    const auto bare = ConsumableSiteRows(CollectConsumableSites(branch3(), facts));
    ASSERT_EQ(bare.size(), 2u);
    EXPECT_EQ(bare[0].Texts.size(), 4);

    ExecuteCompanySql(u"INSERT INTO HygieneConsumables (Code, Abbreviation) VALUES ('GEL', 'G')"_s);
    ExecuteCompanySql(u"INSERT INTO HygieneConsumables (Code, Abbreviation) VALUES ('SOAP', 'S')"_s);
    // Site 9 gets 1.5 + 2.0 = 3.5 of SOAP over its two visits. WHAT is not among the consumables,
    // so it has no column and its 5 appears nowhere.
    for (const auto& [id, code, qty] : {std::tuple{a, "SOAP", 1.5}, std::tuple{b, "SOAP", 2.0},
                                        std::tuple{b, "WHAT", 5.0}}) {
        ExecuteCompanySql(u"INSERT INTO HygieneTransactions (IDMain, Code, QTY) VALUES (?, ?, ?)"_s,
                          {Variant(id), Variant(QString::fromLatin1(code)), Variant(Currency::fromDouble(qty))});
    }
    EXPECT_EQ(ConsumableSiteColumns().back().Heading, u"S"_s);

    const auto sites = CollectConsumableSites(branch3(), facts);
    ASSERT_EQ(sites.size(), 2u);
    EXPECT_EQ(sites[0].SiteNumber, u"10"_s);
    // The entry carries the IDs of both visits, the ones whose quantities make up the site's
    // totals.
    EXPECT_EQ(sites[1].ServiceIDs, QString::number(a) + u", "_s + QString::number(b));
    const auto rows = ConsumableSiteRows(sites);
    // A site without transactions shows "0" for each consumable, not a blank.
    EXPECT_EQ(rows[0].Texts, (QStringList{u"10"_s, u"Site 10"_s, u"1"_s, day(kToday), u"0"_s, u"0"_s}));
    EXPECT_EQ(rows[1].Texts.mid(4), (QStringList{u"0"_s, u"3.5"_s}));

    const auto items = ConsumableItemRows(branch3(), facts);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].Texts.size(), 9);
    // Index 8 is the SOAP column, after seven fixed ones and GEL. The visit of site 10 leads, and
    // whole quantities are shown without decimals.
    EXPECT_EQ(column(items, 8), (QStringList{u"0"_s, u"1.5"_s, u"2"_s}));
}

// A visit is captured once a user is recorded on it: the built-in user's (id 0) as well.
TEST_F(WorkbenchSitesTest, UpdateServiceListsOnlyCapturedVisitsTheBuiltInUsersToo)
{
    const Variant ann(std::int32_t{7});
    // The blanks around the agent are deliberate: the site entry is expected to show plain "BOB".
    // The other visits of that entry have no agent.
    add({.Item = u"T2"_s, .Due = kToday, .Served = kToday, .Out = true, .Captured = ann, .Agent = u" BOB "_s});
    add({.Item = u"T1"_s, .Due = kToday, .Served = kToday, .Out = true, .Captured = ann});
    add({.Item = u"T0"_s, .Due = kToday.addDays(-1), .Served = kToday, .Out = true, .Captured = ann});
    add({.Item = u"N1"_s, .Served = kToday, .Out = true});
    add({.Item = u"N2"_s, .Served = kToday, .Out = true, .Captured = Variant(std::int32_t{0})});

    // Ordered by due date, then by item: T0 is from yesterday, and T1 precedes T2 although it was
    // added later. N1 has no capturing user and is missing.
    EXPECT_EQ(column(UpdateServiceItemRows(branch3(), facts), 0), (QStringList{u"T0"_s, u"N2"_s, u"T1"_s, u"T2"_s}));
    const auto sites = CollectUpdateServiceSites(branch3(), facts);
    ASSERT_EQ(sites.size(), 2u);
    // T0 has its own entry for yesterday, so the second one holds N2, T1 and T2.
    EXPECT_EQ(sites[1].ServiceCount, 3);
    EXPECT_EQ(sites[1].ServiceAgent, u"BOB"_s);
    const auto rows = UpdateServiceSiteRows(sites, facts);
    ASSERT_EQ(rows[1].Texts.size(), static_cast<qsizetype>(UpdateServiceSiteColumns().size()));
    EXPECT_EQ(rows[1].Texts[9], u"Ann"_s);
    EXPECT_EQ(UpdateServiceItemRows(branch3(), facts)[0].Texts.size(),
              static_cast<qsizetype>(UpdateServiceItemColumns().size()));
}

// When the last of the four names is the screen printer, it is the only choice. When that name is
// empty, the list is the screen, the slip printer and the PDF printer; "Laser" is offered in
// neither case.
TEST(WorkbenchPrinters, DemoScreenAloneElseThreeWithTheSlipPrinter)
{
    const PrinterChoices demo = FillPrinterChoices({u"Laser"_s, u"Slip"_s, u"PDF"_s, u"Screen Print"_s});
    EXPECT_EQ(demo.Entries, QStringList{u"Screen Print"_s});
    EXPECT_EQ(demo.Selected, 0);
    const PrinterChoices real = FillPrinterChoices({u"Laser"_s, u"Slip"_s, u"PDF"_s, QString()});
    EXPECT_EQ(real.Entries, (QStringList{u"Screen Print"_s, u"Slip"_s, u"PDF"_s}));
    // Selected is an index into Entries, here 1, so the slip printer is preselected although the
    // screen comes first.
    EXPECT_EQ(real.Entries[real.Selected], u"Slip"_s);
}

TEST(WorkbenchFilter, TheAreaCodeIsTheEntryBeforeItsFirstBlank)
{
    EXPECT_EQ(AreaCodeOfEntry(u"XX - All Areas"_s), u"XX"_s);
    EXPECT_EQ(AreaCodeOfEntry(u"N1 - North"_s), u"N1"_s);
    // Without a blank in it, the whole text is the code.
    EXPECT_EQ(AreaCodeOfEntry(u"N1"_s), u"N1"_s);
}

} // namespace
} // namespace qb

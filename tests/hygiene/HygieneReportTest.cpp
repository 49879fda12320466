/*
 * Checks the hygiene service history report and the route sheet by filling a small database and
 * reading the HTML they produce. HygieneReportOptions holds the user's choices and turns them into
 * a condition text with parameters; the report functions take the options and return the page as
 * lines, or write it to a file and show it. The history report selects invoiced visits, the route
 * sheet those still out on service, so the second fixture adds its own visits to those of the
 * first. Clock and document opener are shared by the whole program and are reset after each test.
 */
#include "hygiene/HygieneReportOptions.h"
#include "hygiene/HygieneRouteSheetReport.h"
#include "hygiene/HygieneServiceReport.h"

#include "core/clsINIFiler.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "hygiene/HygieneFixture.h"
#include "hygiene/HygieneLookups.h"
#include "platform/system/Regional.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <set>
#include <tuple>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// C1 owns sites C100 and C1B, C10 owns C10A, which sorts between them and begins with "C1".
class HygieneReportTest : public test::HygieneFixture {
protected:
    // The base SetUp comes first because the inserts need its database. Regional settings, clock
    // and parameters get fixed values, so that dates, numbers and the printed time do not vary and
    // nothing set in them by an earlier test remains.
    void SetUp() override
    {
        HygieneFixture::SetUp();
        setRegional(RegionalSettings{});
        clock::pin(DateTime::fromDate(QDate(2025, 3, 20), QTime(9, 5)));
        Parameters() = std::make_shared<clsParameters>();
        // Each first entry is a table name with its key column after an open bracket; the insert
        // closes it, giving for example INSERT INTO Areas (Code, Description).
        for (const auto& [table, code, text] : {std::tuple{"CustomerMaster (Number", "C1", "Alpha"},
                                                {"CustomerMaster (Number", "C10", "Beta & Co"},
                                                {"Areas (Code", "N", "North"}, {"Areas (Code", "S", "South"},
                                                {"Item (Code", "T1", "Towel"}, {"Item (Code", "T2", "Soap"}})
            ExecuteCompanySql(u"INSERT INTO "_s + QString::fromLatin1(table) + u", Description) VALUES (?, ?)"_s,
                              {Variant(QString::fromLatin1(code)), Variant(QString::fromLatin1(text))});
        for (const auto& [id, client, area] : {std::tuple{"C100", "C1", "N"}, {"C10A", "C10", "S"}, {"C1B", "C1", "S"}})
            ExecuteCompanySql(u"INSERT INTO CustDeliveryAddresses (ID, ClientCode, AreaCode, Site) VALUES (?, ?, ?, ?)"_s,
                              {Variant(QString::fromLatin1(id)), Variant(QString::fromLatin1(client)),
                               Variant(QString::fromLatin1(area)), Variant(u"Site "_s + QString::fromLatin1(id))});
        // The visits are chosen to separate the filters: SI3 has a time of day, SI4 an item T9
        // with no Item row, and SI2 is the one invoiced visit with branch 2 and driver Ann.
        visit(u"SI1"_s, u"T1"_s, u"C100"_s, u"Joe"_s, QDateTime(QDate(2025, 3, 5), QTime(0, 0)), 1, u"12.5"_s);
        visit(u"SI2"_s, u"T2"_s, u"C10A"_s, u"Ann"_s, QDateTime(QDate(2025, 3, 6), QTime(0, 0)), 2, u"7"_s);
        visit(u"SI3"_s, u"T1"_s, u"C1B"_s, u"Joe"_s, QDateTime(QDate(2025, 3, 7), QTime(15, 30)), 1, u"3"_s);
        visit(u"SI4"_s, u"T9"_s, u"C100"_s, u"Joe"_s, QDateTime(QDate(2025, 3, 8), QTime(0, 0)), 1, u"4"_s);
        // Not yet invoiced: never reported, yet counted in its site's day.
        visit(u"SI5"_s, u"T2"_s, u"C100"_s, u"Ann"_s, QDateTime(QDate(2025, 3, 5), QTime(0, 0)), 1, u"5"_s, QString());
    }
    void TearDown() override
    {
        // Both are global, and an opener may refer to locals of a test that has ended.
        clock::unpin();
        setDocumentOpener(nullptr);
    }

    // Adds a visit that is not out on service. An empty invoice argument makes it uninvoiced; cost
    // comes as text and is stored as a number.
    static void visit(const QString& doc, const QString& item, const QString& site, const QString& agent,
                      const QDateTime& date, int branch, const QString& cost, const QString& invoice = u"INV1"_s)
    {
        ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (DocumentNumber, ItemCode, SiteNumber, ServiceAgent, "
                          "ServiceDate, BranchID, ServiceAmount, OnService, InvoiceNum) VALUES (?, ?, ?, ?, ?, ?, ?, "
                          "False, ?)"_s,
                          {Variant(doc), Variant(item), Variant(site), Variant(agent),
                           Variant(DateTime::fromDate(date.date(), date.time())), Variant(branch),
                           Variant(cost.toDouble()), Variant(invoice)});
    }

    // Runs the built condition in a bare join, where the aliases c and h must stay, since the
    // condition text refers to them. The values travel apart from the text as parameters. A set
    // drops order and repeats, so sorting is not tested here.
    static std::set<QString> selected(const HygieneReportOptions& o)
    {
        const HygieneSelection w = o.BuildSelectionConditions(ServiceHistoryReportCondition());
        std::set<QString> out;
        const auto rs = OpenCompanyRecordset(
            u"SELECT h.DocumentNumber FROM CustDeliveryAddresses c INNER JOIN HygieneServiceHistory h ON c.ID = "
            "h.SiteNumber "_s + w.Text,
            w.Params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            out.insert(rs->value(u"DocumentNumber"_s).toString());
        return out;
    }
    static QString page(const HygieneReportOptions& o) { return ServiceHistoryReportLines(o).join(u'\n'); }
};

TEST_F(HygieneReportTest, ConditionsSelectTheChosenVisits)
{
    struct Case {
        const char* name;
        std::function<void(HygieneReportOptions&)> choose;
        std::set<QString> docs;
    };
    // The lambdas capture by value because they are called after pick and range have returned.
    const auto pick = [](HygieneReportFilter f, const char* code, const char* text) {
        return [=](HygieneReportOptions& o) { o.Pick(f, QString::fromLatin1(code), QString::fromLatin1(text)); };
    };
    const auto range = [](QDate from, QDate to) {
        return [=](HygieneReportOptions& o) {
            o.DateSelect = true;
            o.DateFrom = from;
            o.DateTo = to;
        };
    };
    // SI5 is missing from each expected set because it has no invoice. Driver is matched by the
    // name and branch by the code, as that is what a visit stores. Client C1 must not draw in C10,
    // and C% must not act as a pattern. The range from 5 to 7 March keeps SI3 at 15:30 on the 7th
    // and drops SI4 at midnight on the 8th, so the whole last day belongs to the range and the
    // start of the next does not.
    const std::vector<Case> cases{
        {"none", [](HygieneReportOptions&) {}, {u"SI1"_s, u"SI2"_s, u"SI3"_s, u"SI4"_s}},
        {"driver", pick(HygieneReportFilter::Driver, "7", "Joe"), {u"SI1"_s, u"SI3"_s, u"SI4"_s}},
        {"client C1 not C10", pick(HygieneReportFilter::Client, "C1", "Alpha"), {u"SI1"_s, u"SI3"_s, u"SI4"_s}},
        {"client pattern", pick(HygieneReportFilter::Client, "C%", "Any"), {}},
        {"item", pick(HygieneReportFilter::Item, "T2", "Soap"), {u"SI2"_s}},
        {"area", pick(HygieneReportFilter::Area, "S", "South"), {u"SI2"_s, u"SI3"_s}},
        {"branch", pick(HygieneReportFilter::Branch, "2", "Durban"), {u"SI2"_s}},
        {"to day in, day after out", range(QDate(2025, 3, 5), QDate(2025, 3, 7)), {u"SI1"_s, u"SI2"_s, u"SI3"_s}},
        {"from after to", range(QDate(2025, 3, 8), QDate(2025, 3, 5)), {}},
        {"range off", [&](HygieneReportOptions& o) { range(QDate(2025, 3, 8), QDate(2025, 3, 5))(o); o.DateSelect = false; },
         {u"SI1"_s, u"SI2"_s, u"SI3"_s, u"SI4"_s}},
        {"branch cleared", [&](HygieneReportOptions& o) { pick(HygieneReportFilter::Branch, "2", "Durban")(o);
                                                          o.Clear(HygieneReportFilter::Branch); },
         {u"SI1"_s, u"SI2"_s, u"SI3"_s, u"SI4"_s}},
        {"pick left without choice", [&](HygieneReportOptions& o) { pick(HygieneReportFilter::Item, "T2", "Soap")(o);
                                                                    // An empty code stands for a choice that was not
                                                                    // made and keeps the earlier pick.
                                                                    pick(HygieneReportFilter::Item, "", "")(o); },
         {u"SI2"_s}},
        {"two filters", [&](HygieneReportOptions& o) { pick(HygieneReportFilter::Driver, "7", "Joe")(o);
                                                       // The filters combine with AND: Joe has SI1, SI3 and
                                                       // SI4, South has SI2 and SI3, which leaves SI3.
                                                       pick(HygieneReportFilter::Area, "S", "South")(o); },
         {u"SI3"_s}},
    };
    for (const Case& c : cases) {
        HygieneReportOptions o;
        c.choose(o);
        EXPECT_EQ(selected(o), c.docs) << c.name;
    }
    HygieneReportOptions none;
    // The caller's condition stands alone, with WHERE put in front and no trailing AND.
    EXPECT_EQ(none.BuildSelectionConditions(u"h.OnService = True"_s).Text, u"WHERE h.OnService = True"_s);
    HygieneReportOptions cleared;
    cleared.Pick(HygieneReportFilter::Branch, u"2"_s, u"Durban"_s);
    cleared.Clear(HygieneReportFilter::Branch);
    // Zero means no branch, so it must not reach the SQL as a branch number, which would find none
    // of these visits.
    EXPECT_EQ(cleared.BranchNumber, 0);
    EXPECT_FALSE(cleared.BuildSelectionConditions(QString()).Text.contains(u"BranchID"_s));
}

TEST_F(HygieneReportTest, RouteSheetSummaryKeepsTheSortOnClient)
{
    HygieneReportOptions o;
    // Kind 1 is the route sheet. Choosing it sets the sort to client, and its summary forces that
    // sort and locks the choice; the detailed layout unlocks it again.
    o.SetReportKind(1);
    EXPECT_EQ(o.SortIndex, HygieneReportOptions::SortClient);
    o.SortIndex = HygieneReportOptions::SortDate;
    o.ChooseLayout(true);
    EXPECT_EQ(o.SortIndex, HygieneReportOptions::SortClient);
    EXPECT_FALSE(o.SortEnabled());
    o.ChooseLayout(false);
    EXPECT_TRUE(o.SortEnabled());
    // Client sort orders by site number, not by client code, which is why one client can head two
    // groups in the detailed report.
    EXPECT_EQ(o.SortColumn(), u"h.SiteNumber"_s);

    // The history summary leaves the sort alone, so the rule depends on the kind as well as on the
    // layout.
    HygieneReportOptions history;
    history.SortIndex = HygieneReportOptions::SortDate;
    history.ChooseLayout(true);
    EXPECT_EQ(history.SortIndex, HygieneReportOptions::SortDate);
}

TEST_F(HygieneReportTest, SiteLookups)
{
    EXPECT_EQ(SiteAreaDescription(u"C1B"_s), u"South"_s);
    EXPECT_EQ(SiteAreaDescription(u"NONE"_s), QString());
    ExecuteCompanySql(u"INSERT INTO CustDeliveryAddresses (ID, ClientCode, AreaCode) VALUES ('QUIET', 'C1', 'N')"_s);
    EXPECT_EQ(SiteAreaDescription(u"QUIET"_s), QString());  // no visit
    ExecuteCompanySql(u"INSERT INTO CustDeliveryAddresses (ID, DelAddress1, DelAddress3, DelAddress5) VALUES "
                      "('L135', 'One', 'Three', 'Five')"_s);
    ExecuteCompanySql(u"INSERT INTO CustDeliveryAddresses (ID, DelAddress2) VALUES ('L2', 'Two')"_s);
    // Blank lines are skipped together with their separators, so L135 gets two commas and L2 none.
    EXPECT_EQ(SiteAddressText(u"L135"_s), u"One, Three, Five"_s);
    EXPECT_EQ(SiteAddressText(u"L2"_s), u"Two"_s);
}

TEST_F(HygieneReportTest, DetailedLayoutBySort)
{
    HygieneReportOptions o;
    // Fresh options sort by driver. The driver then stands in a heading row above each group, and
    // six columns are left.
    const QString byDriver = page(o);
    EXPECT_TRUE(byDriver.contains(
        u"<th align = 'center' bgcolor = 'darkblue' width = 30%><font size = 2 color = 'white'>ITEM</font></th>"_s));
    EXPECT_EQ(byDriver.count(u"<th "_s), 6);
    EXPECT_EQ(byDriver.count(u"DRIVER: "_s), 2);
    EXPECT_TRUE(byDriver.contains(u"<td bgcolor = 'LightGrey' align = 'right'><font size = 1 face = 'Arial'>12.5</font></td>"_s));
    // T9 has no Item row; the visit still appears, with its code and an empty description.
    EXPECT_TRUE(byDriver.contains(u">T9 - </font>"_s));
    EXPECT_TRUE(byDriver.contains(u">C10 - Beta &amp; Co</font>"_s));
    EXPECT_TRUE(byDriver.contains(u">5 March 2025</font>"_s));
    EXPECT_TRUE(byDriver.contains(u"Time and date report was printed: 20 March 2025 09:05:00"_s));
    EXPECT_FALSE(byDriver.contains(u"Time Period"_s));
    // Joe's group starts light grey again after Ann's single row.
    const qsizetype joe = byDriver.indexOf(u"DRIVER: Joe"_s);
    // Shading restarts with each group. Ann's one row is light grey, so without a restart Joe's
    // first row would be white.
    EXPECT_TRUE(byDriver.indexOf(u"'LightGrey'"_s, joe) < byDriver.indexOf(u"'White'"_s, joe));

    // The site order is C100, C10A, C1B, so the groups run C1, C10, C1.
    o.SortIndex = HygieneReportOptions::SortClient;
    const QString byClient = page(o);
    EXPECT_EQ(byClient.count(u"CLIENT: C1 - Alpha</font>"_s), 2);  // C10A stands between C1's sites
    EXPECT_EQ(byClient.count(u"CLIENT: C10 - Beta &amp; Co</font>"_s), 1);

    // Sorting by item makes no heading rows, and the table has seven columns.
    o.SortIndex = HygieneReportOptions::SortItem;
    const QString byItem = page(o);
    EXPECT_EQ(byItem.count(u"colspan"_s), 0);
    EXPECT_EQ(byItem.count(u"<th "_s), 7);
    EXPECT_EQ(byItem.count(u"'White'"_s), 2 * 7);  // rows 2 and 4 of four

    o.SortIndex = HygieneReportOptions::SortArea;
    const QString byArea = page(o);
    EXPECT_TRUE(byArea.contains(u">CLIENT #</font>"_s));
    EXPECT_EQ(byArea.count(u"AREA: North"_s), 1);
    EXPECT_EQ(byArea.count(u"AREA: South"_s), 1);

    o.SortIndex = HygieneReportOptions::SortDate;
    o.DateSelect = true;
    o.DateFrom = QDate(2025, 3, 5);
    o.DateTo = QDate(2025, 3, 6);
    const QString byDate = page(o);
    EXPECT_TRUE(byDate.contains(u"Time Period of Report: 5 March 2025 to 6 March 2025</b>"_s));
    EXPECT_EQ(byDate.count(u"DATE: "_s), 2);
}

TEST_F(HygieneReportTest, SummaryBySiteAndDay)
{
    HygieneReportOptions o;
    o.ChooseLayout(true);
    // The lines are kept as a list because each cell takes one line: from the site number cell,
    // two further is the site name, four the count and five the drivers.
    const QStringList lines = ServiceHistoryReportLines(o);
    const QString all = lines.join(u'\n');
    EXPECT_EQ(all.count(u">SITE NUMBER</font>"_s), 1);
    EXPECT_EQ(all.count(u"'White'"_s), 0);
    // C100 on the 5th: its invoiced towel and the uninvoiced soap, both drivers.
    const qsizetype row = lines.indexOf(u"<td bgcolor = 'LightGrey' align = 'left'><font size = 1 face = 'Arial'>C100</font></td>"_s);
    ASSERT_GE(row, 0);
    EXPECT_EQ(lines[row + 2], u"<td bgcolor = 'LightGrey' align = 'left'><font size = 1 face = 'Arial'>Site C100</font></td>"_s);
    // SI1 and SI5 make the two. The invoice decides whether a site and day is listed, but not
    // which visits are counted in it.
    EXPECT_TRUE(lines[row + 4].contains(u">2</font>"_s));
    EXPECT_TRUE(lines[row + 5].contains(u"Joe"_s) && lines[row + 5].contains(u"Ann"_s));
    EXPECT_EQ(all.count(u">C100</font>"_s), 2);  // the 5th and the 8th

    o.Pick(HygieneReportFilter::Area, u"S"_s, u"South"_s);
    const QString south = page(o);
    EXPECT_FALSE(south.contains(u">C100</font>"_s));
    EXPECT_TRUE(south.contains(u">C1B</font>"_s));
}

TEST_F(HygieneReportTest, EmptySelectionStillWritesAndShowsThePage)
{
    QStringList shown;
    setDocumentOpener([&](const QString& path) { shown << path; });
    HygieneReportOptions o;
    o.Pick(HygieneReportFilter::Item, u"NONE"_s, u"Nothing"_s);
    const QString path = WriteServiceHistoryReport(o);
    EXPECT_EQ(shown, QStringList{path});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(f.readAll());
    // With no visit selected the six headings of the default sort remain, without a single data
    // cell or group row.
    EXPECT_EQ(text.count(u"<th "_s), 6);
    EXPECT_EQ(text.count(u"<td"_s), 0);
    EXPECT_TRUE(text.trimmed().endsWith(u"</html>"_s));
}

// Three visits out on service; the second is captured, and its item holds a standing note.
class RouteSheetTest : public HygieneReportTest {
protected:
    // The visits of the base fixture stay in the table with OnService False, so a route sheet that
    // listed them would break the row counts below.
    void SetUp() override
    {
        HygieneReportTest::SetUp();
        ExecuteCompanySql(u"UPDATE Item SET PlantNumber = 'P-1' WHERE Code = 'T1'"_s);
        ExecuteCompanySql(u"UPDATE CustDeliveryAddresses SET Contact = 'Mo', Cell = '082' WHERE ID = 'C100'"_s);
        // The last two numbers are contract and group. Both visits to C100 share group 50 and C10A
        // has group 60, which ties each site to its own temporary note.
        out(u"R1"_s, u"T1"_s, u"C100"_s, u"Joe"_s, 5, 50, false);
        out(u"R2"_s, u"T2"_s, u"C100"_s, u"Joe"_s, 5, 50, true);
        out(u"R3"_s, u"T1"_s, u"C10A"_s, u"Ann"_s, 6, 60, false);
        // Contract, group and item are those of R2. The text would run as a script if it reached
        // the page unescaped.
        ExecuteCompanySql(u"INSERT INTO HygieneItemMessage (ContractID, GroupNumber, ItemCode, Notes) VALUES (5, 50, "
                          "'T2', '<script>alert(1)</script>')"_s);
        ExecuteCompanySql(u"INSERT INTO HygieneTempSiteNotes (GroupNum, TempNote) VALUES (50, 'Gate code 12')"_s);
        ExecuteCompanySql(u"INSERT INTO HygieneTempSiteNotes (GroupNum, TempNote) VALUES (60, 'Ring twice')"_s);
        Parameters()->setCompanyName(u"Quell Hygiene"_s);
        Parameters()->setTel(u"021 555"_s);
    }
    // Adds a visit with OnService True and no invoice, dated the day before the pinned clock. A
    // captured visit carries a user number, the others a null.
    static void out(const QString& doc, const QString& item, const QString& site, const QString& agent, int contract,
                    int group, bool captured)
    {
        ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (DocumentNumber, ItemCode, SiteNumber, ServiceAgent, "
                          "ServiceDate, ContractID, GroupNumber, OnService, CapturedUserID) VALUES (?, ?, ?, ?, ?, ?, "
                          "?, True, ?)"_s,
                          {Variant(doc), Variant(item), Variant(site), Variant(agent),
                           Variant(DateTime::fromDate(QDate(2025, 3, 19))), Variant(contract), Variant(group),
                           captured ? Variant(7) : Variant()});
    }
    static HygieneReportOptions routeSheet(bool summary)
    {
        HygieneReportOptions o;
        // The kind is set before the layout, because ChooseLayout forces the client sort for a
        // route sheet but not for the history report.
        o.SetReportKind(1);
        o.ChooseLayout(summary);
        return o;
    }
    static QString sheet(const HygieneReportOptions& o) { return RouteSheetReportLines(o).join(u'\n'); }
};

TEST_F(RouteSheetTest, DetailedListsEveryVisitOutWithItsNoteEscaped)
{
    const QString page = sheet(routeSheet(false));
    EXPECT_EQ(page.count(u"<tr Height = '30'>"_s), 1 + 3);  // the captured visit too
    EXPECT_EQ(page.count(u"<th "_s), 10);
    // The 26% holds while the driver column is shown; when a driver filter removes it, the notes
    // grow to 32%.
    EXPECT_TRUE(page.contains(u"width = 26%><font size = 2 color = 'white'>NOTES"_s));
    EXPECT_TRUE(page.contains(u">&lt;script&gt;alert(1)&lt;/script&gt;</font>"_s));
    EXPECT_FALSE(page.contains(u"<script>"_s));
    EXPECT_TRUE(page.contains(u"<td bgcolor = 'LightGrey' align = 'left'><font size = 1 face = 'Arial'>P-1</font></td>"_s));
    EXPECT_TRUE(page.contains(u"align = 'center'><font size = 1 face = 'Arial'>082</font>"_s));
    EXPECT_EQ(page.count(u"style='border :solid windowtext 0.5pt'"_s), 2 * 3);
    // Five empty address lines, then the telephone.
    EXPECT_EQ(page.count(u"<font size='3' color='darkblue' ALIGN='right'><b></b></font><br>"_s), 5);
    EXPECT_TRUE(page.contains(u"<font size='3' color='darkblue' ALIGN='right'><b>021 555</b></font><br>"_s));
    for (const QString& part : {u"DISCLAIMER"_s, u"Driver Signature"_s, u"<img"_s})
        EXPECT_FALSE(page.contains(part)) << part.toStdString();
    EXPECT_FALSE(page.contains(u"Time and date"_s));

    Parameters()->setHygieneRouteSheetDisclaimer(u"Not liable for <lost> keys"_s);
    Parameters()->setRouteSheetSignature(true);
    Parameters()->setRouteSheetCustomPath(u"/pics/o'neil.png"_s);
    const QString footed = sheet(routeSheet(false));
    EXPECT_TRUE(footed.contains(u"<b>Not liable for &lt;lost&gt; keys</b></font>"_s));
    EXPECT_TRUE(footed.contains(u"Driver Signature:"_s));
    // The path stands inside single quotes, so a raw apostrophe in o'neil would end the attribute
    // early.
    EXPECT_TRUE(footed.contains(u"<img src= '/pics/o&#39;neil.png' ALIGN='center'"_s));

    // The letterhead is the invoice picture of the settings file, when that file exists.
    QTemporaryDir dir;
    const QString logo = dir.filePath(u"d'arcy.png"_s);
    const auto setLetterhead = [](const QString& path) {
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        ini.WriteValue(u"ItemGrid"_s, u"InvoicePicturePath"_s, path);
    };
    setLetterhead(logo);
    EXPECT_EQ(sheet(routeSheet(false)).count(u"ALIGN='right' width='auto'"_s), 0);  // no such file yet
    QFile file(logo);
    // An empty file will do, since the report needs the picture to exist and puts just its path on
    // the page.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString headed = sheet(routeSheet(false));
    // The page is already built, so the path can go at once; left in the settings file it would
    // outlast the temporary directory.
    setLetterhead(QString());
    // toHtmlEscaped leaves the apostrophe alone, so the expected text replaces it separately.
    EXPECT_TRUE(headed.contains(u"<img src= '"_s + logo.toHtmlEscaped().replace(u"'"_s, u"&#39;"_s) +
                                u"' ALIGN='right' width='auto' height='20%' HSPACE=1%>"_s))
        << headed.toStdString();
}

TEST_F(RouteSheetTest, DriverFilterDropsTheDriverColumnInBothLayouts)
{
    for (bool summary : {false, true}) {
        HygieneReportOptions o = routeSheet(summary);
        o.Pick(HygieneReportFilter::Driver, u"7"_s, u"Joe"_s);
        const QString page = sheet(o);
        EXPECT_FALSE(page.contains(u">DRIVER</font>"_s)) << summary;
        EXPECT_TRUE(page.contains(u"width = 32%><font size = 2 color = 'white'>NOTES"_s)) << summary;
        EXPECT_FALSE(page.contains(u"C10 - Beta"_s)) << summary;
        EXPECT_FALSE(page.contains(u">Joe</font>"_s)) << summary;
    }
}

TEST_F(RouteSheetTest, SummaryCountsTheSelectedVisitsOfEachSite)
{
    const QStringList lines = RouteSheetReportLines(routeSheet(true));
    const QString page = lines.join(u'\n');
    EXPECT_EQ(page.count(u"<tr Height = '30'>"_s), 1 + 2);
    // A row may have either shade, so the client cell is looked up in both. The offset then counts
    // lines, one for each cell, and an empty text comes back when the client is missing, which
    // fails the check.
    const auto cellAfter = [&](const QString& client, int offset) {
        const qsizetype at = lines.indexOf(u"<td bgcolor = 'LightGrey' align = 'left'><font size = 1 face = 'Arial'>"_s + client +
                                           u"</font></td>"_s);
        const qsizetype other = lines.indexOf(u"<td bgcolor = 'White' align = 'left'><font size = 1 face = 'Arial'>"_s + client +
                                              u"</font></td>"_s);
        const qsizetype row = at >= 0 ? at : other;
        return row >= 0 ? lines[row + offset] : QString();
    };
    // Client, area, address, contact, phone, driver, count, note.
    EXPECT_TRUE(cellAfter(u"C1 - Alpha"_s, 6).contains(u">2</font>"_s));
    // The summary shows the temporary note of the site's group, 50 here.
    EXPECT_TRUE(cellAfter(u"C1 - Alpha"_s, 7).contains(u">Gate code 12</font>"_s));
    EXPECT_TRUE(cellAfter(u"C10 - Beta &amp; Co"_s, 7).contains(u">Ring twice</font>"_s));

    HygieneReportOptions t2 = routeSheet(true);
    t2.Pick(HygieneReportFilter::Item, u"T2"_s, u"Soap"_s);
    // The filter narrows the counts as well as the rows: C100 has R1 and R2 but just R2 is for T2,
    // and C10A falls away.
    const QStringList only = RouteSheetReportLines(t2);
    const qsizetype row = only.indexOf(u"<td bgcolor = 'LightGrey' align = 'left'><font size = 1 face = 'Arial'>C1 - Alpha</font></td>"_s);
    ASSERT_GE(row, 0);
    EXPECT_TRUE(only[row + 6].contains(u">1</font>"_s));
    EXPECT_EQ(only.join(u'\n').count(u"<tr Height = '30'>"_s), 1 + 1);

    // An area filter keeps the sites of that area, each with its own count.
    HygieneReportOptions north = routeSheet(true);
    north.Pick(HygieneReportFilter::Area, u"N"_s, u"North"_s);
    const QStringList inNorth = RouteSheetReportLines(north);
    const qsizetype alpha =
        inNorth.indexOf(u"<td bgcolor = 'LightGrey' align = 'left'><font size = 1 face = 'Arial'>C1 - Alpha</font></td>"_s);
    ASSERT_GE(alpha, 0);
    EXPECT_TRUE(inNorth[alpha + 6].contains(u">2</font>"_s));
    EXPECT_FALSE(inNorth.join(u'\n').contains(u"C10 - Beta"_s));
    EXPECT_EQ(inNorth.join(u'\n').count(u"<tr Height = '30'>"_s), 1 + 1);
}

} // namespace
} // namespace qb

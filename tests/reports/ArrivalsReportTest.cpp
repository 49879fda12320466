/*
 * Checks the pages that ArrivalsReport builds for its four report types: 0 and 1 list bookings by
 * arrival and by departure, 2 and 3 list contract items by start and by end date. The fixture
 * writes bookings and contracts straight into the company database, report() fills in the type,
 * period and sort text, and Build() returns the page lines, or nothing when no line qualifies.
 * rows() then reduces a page to cell text joined with "|". Business type, captions and parameters
 * are shared state that Build() reads, so tests set them before building.
 */
#include "reports/ArrivalsReport.h"

#include "bookings/BookingFixture.h"
#include "reports/PageRows.h"
#include "support/ScriptedPromptsFixture.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

DateTime day(int y, int m, int d) { return DateTime::fromDate(QDate(y, m, d)); }
const DateTime Printed = DateTime::fromDate(QDate(2024, 3, 1), QTime(8, 0));

class ArrivalsReportTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // S1 alone has a UserDefined1 text, with markup in it so that escaping can be seen.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, Registration, UserDefined1) VALUES "_s
                          u"('S1', 'Drill', 'Serial', 'CA 1', 'Erf <1>'), ('S2', 'Saw', 'Serial', 'CA 2', NULL), "_s
                          u"('ZGR1', 'Container', 'Serial', NULL, NULL)"_s);
        // The customer code 'C%' and the contract customer 'C_' used further down hold LIKE
        // wildcards, so a pattern lookup would find a wrong customer where an exact one finds
        // none.
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Alpha & Sons'), ('C%', 'Wild')"_s);
    }
    // The business type is shared beyond one test, and OrdersAndBusinessColumns leaves it at 32,
    // so it goes back to 2 here.
    void TearDown() override { BusinessType() = 2; }

    // The client code and name are derived from the number, K1 and "Name 1" for booking 1, so an
    // expected row shows which booking it came from. Without a contract argument ContractID is set
    // to NULL, which the arrivals page must treat like 0.
    static void booking(std::int32_t number, const QString& item, const QString& status, const QString& arrival,
                        const QString& departure, const Variant& contract = Variant())
    {
        insertBooking(number, item, status, arrival, departure);
        // Addresses 1 and 2 are the ones an arrivals row shows, 4 and 5 those of a departures row.
        // The different texts tell the two pairs apart.
        ExecuteCompanySql(u"UPDATE Bookings SET ContractID = ?, ClientCode = ?, ClientDescription = ?, "_s
                          u"DeliveryAddress1 = 'A1', DeliveryAddress2 = '<A2>', DeliveryAddress4 = 'D4', DeliveryAddress5 = 'D5' "_s
                          u"WHERE BookingNumber = ?"_s,
                          {contract, Variant(u"K"_s + QString::number(number)), Variant(u"Name "_s + QString::number(number)),
                           Variant(number)});
    }
    static void contract(std::int32_t id, const QString& customer, const QString& from, const QString& to, bool cancelled,
                         const QStringList& items)
    {
        // The two dates are pasted in as # date literals while the other values are bound, so from
        // and to must be texts that SQL reads as dates.
        ExecuteCompanySql(u"INSERT INTO Contracts (Id, CustomerCode, DateStart, DateEnd, Cancelled) VALUES (?, ?, #"_s + from +
                              u"#, #"_s + to + u"#, ?)"_s,
                          {Variant(id), Variant(customer), Variant(cancelled)});
        for (const QString& item : items)
            ExecuteCompanySql(u"INSERT INTO ContractItems (ContractID, ItemCode) VALUES (?, ?)"_s, {Variant(id), Variant(item)});
    }
    // Starts with the first sort entry of the type, because a sort text outside the entries makes
    // Build() show a message box.
    static ArrivalsReport report(std::int32_t type, const DateTime& from, const DateTime& to)
    {
        ArrivalsReport r;
        r.ReportType = type;
        r.Start = from;
        r.End = to;
        r.SortText = ArrivalsReport::SortEntries(type).value(0);
        return r;
    }
    // "(none)" stands for a report that was not built, which keeps it apart from a page without
    // rows.
    static QString rows(const ArrivalsReport& r)
    {
        const auto page = r.Build(Printed);
        return page ? test::pageRows(*page).join(u'\n') : u"(none)"_s;
    }
};

TEST_F(ArrivalsReportTest, ReportTypesAndSortEntries)
{
    EXPECT_EQ(ArrivalsReport::TypeOf(u"Move-Out Report"_s), 3);
    EXPECT_EQ(ArrivalsReport::Description(2), u"List all the move-ins of contract reservations during the specified period."_s);
    const QString item = Captions()->ItemCaption(), customer = Captions()->CustomerCaption();
    // Part of the entries is built from captions, so the expected list is too; fixed words would
    // tie the test to one business type.
    EXPECT_EQ(ArrivalsReport::SortEntries(1), (QStringList{u"Departure Date"_s, u"Arrival Date"_s,
                                                           Captions()->ReservationCaption() + u" Number"_s,
                                                           item + u" Code"_s, customer + u" Code"_s}));
    EXPECT_EQ(ArrivalsReport::SortEntries(2).size(), 3);
}

// The page as written, against the reference file beside the tests.
TEST_F(ArrivalsReportTest, ArrivalsPageAsWritten)
{
    booking(1, u"S1"_s, u"L"_s, u"1 March 2024"_s, u"3 March 2024"_s, Variant(0));
    booking(2, u"S2"_s, u"A"_s, u"1 March 2024"_s, u"1 March 2024"_s);   // null contract
    booking(3, u"ZGR1"_s, u"L"_s, u"1 March 2024"_s, u"2 March 2024"_s);
    booking(4, u"S1"_s, u"L"_s, u"5 March 2024"_s, u"6 March 2024"_s);   // the end date
    booking(5, u"S1"_s, u"L"_s, u"6 March 2024"_s, u"7 March 2024"_s);   // the day after
    booking(6, u"S1"_s, u"C"_s, u"2 March 2024"_s, u"3 March 2024"_s);   // cancelled
    booking(7, u"S1"_s, u"L"_s, u"2 March 2024"_s, u"3 March 2024"_s, Variant(9));   // a contract's line
    ExecuteCompanySql(u"UPDATE Bookings SET ClientDescription = 'Bob <b>' WHERE BookingNumber = 2"_s);
    // Both ends of the period count: booking 4 arrives on 5 March and is listed, booking 5 on 6
    // March is not. Bookings 6 and 7 arrive inside the period but drop out for their status and
    // their contract.
    ArrivalsReport r = report(0, day(2024, 3, 1), day(2024, 3, 5));
    const auto page = r.Build(Printed);
    ASSERT_TRUE(page);
    const QString text = page->join(u'\n') + u'\n';
    const QString path = QStringLiteral(QT_TESTCASE_SOURCEDIR) + u"/reports/reference/ArrivalsReport.html"_s;
    QFile file(path);
    // With QB_WRITE_REFERENCE set, the run overwrites the reference file instead of comparing with
    // it. The row check further down still runs, so a newly written reference has at least the
    // right rows.
    if (qEnvironmentVariableIsSet("QB_WRITE_REFERENCE")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    } else {
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(text.toStdString(), QString::fromUtf8(file.readAll()).toStdString());
    }
    // The date stands in the first row of its group and is blank in the rows after it. The third
    // cell counts both end days: 1 to 3 March gives 3, and arrival and departure on one day give
    // 1.
    EXPECT_EQ(test::pageRows(*page).join(u'\n').toStdString(),
              "\n\n\n\n"
              "01 March 2024|03 March 2024|3|1|Name 1|S1|A1|&lt;A2&gt;||On Rent\n"
              "|01 March 2024|1|2|Bob &lt;b&gt;|S2|A1|&lt;A2&gt;||Returned\n"
              "|02 March 2024|2|3|Name 3|ZGR1|A1|&lt;A2&gt;||On Rent\n"
              "\n\n\n"
              "05 March 2024|06 March 2024|2|4|Name 4|S1|A1|&lt;A2&gt;||On Rent");
}

TEST_F(ArrivalsReportTest, OrdersAndBusinessColumns)
{
    booking(1, u"S2"_s, u"L"_s, u"1 March 2024"_s, u"4 March 2024"_s);
    booking(2, u"S1"_s, u"L"_s, u"2 March 2024"_s, u"4 March 2024"_s);
    booking(3, u"GONE"_s, u"L"_s, u"3 March 2024"_s, u"4 March 2024"_s);
    ArrivalsReport r = report(1, day(2024, 3, 4), day(2024, 3, 4));
    // One date: rows in the chosen order; departures show the far-end addresses.
    const struct {
        QString sort;
        const char* numbers;
    } orders[] = {{u"Departure Date"_s, "1 2 3"},
                  {Captions()->ItemCaption() + u" Code"_s, "3 2 1"},
                  {Captions()->ReservationCaption() + u" Number"_s, "1 2 3"}};
    // By item code the order is GONE, S1, S2, which are bookings 3, 2 and 1. The other two orders
    // leave the bookings as they were numbered.
    for (const auto& o : orders) {
        r.SortText = o.sort;
        QStringList numbers;
        // The booking number is the fourth cell, index 3. Rows with fewer separators, such as the
        // blank ones between groups, are passed over.
        for (const QString& row : test::pageRows(*r.Build(Printed)))
            if (row.count(u'|') > 3 && !row.section(u'|', 3, 3).isEmpty())
                numbers << row.section(u'|', 3, 3);
        EXPECT_EQ(numbers.join(u' ').toStdString(), o.numbers) << o.sort.toStdString();
    }
    // Code Z sorts after K2 and K3, so booking 1 moves to the end of the page. Its date cell is
    // empty there because it no longer opens the group.
    ExecuteCompanySql(u"UPDATE Bookings SET ClientCode = 'Z' WHERE BookingNumber = 1"_s);
    r.SortText = Captions()->CustomerCaption() + u" Code"_s;
    EXPECT_TRUE(rows(r).endsWith(u"|01 March 2024|4|1|Name 1|S2|D4|D5||On Rent"_s)) << rows(r).toStdString();

    // An unknown sort text is reported but does not stop the report: a page still comes back.
    test::prompts().expectMsgBox(u"Error with sort order"_s);
    r.SortText = u"Nonsense"_s;
    EXPECT_TRUE(r.Build(Printed));

    // "Selected " leaves out the line whose item is gone.
    r.SortText = u"Departure Date"_s;
    r.SelectedCategories = true;
    EXPECT_FALSE(rows(r).contains(u"GONE"_s));
    r.SelectedCategories = false;

    // The captions are built anew after each change of business type, and the sort text is then
    // fetched again so that it matches an entry. Under type 8 the row of booking 2 shows the
    // registration CA 1 in place of the item code S1.
    BusinessType() = 8;
    Captions() = std::make_unique<clsCaptions>();
    r.SortText = ArrivalsReport::SortEntries(1).value(0);
    EXPECT_TRUE(rows(r).contains(u"|2|Name 2|CA 1|D4|D5||"_s)) << rows(r).toStdString();

    BusinessType() = 4;
    Captions() = std::make_unique<clsCaptions>();
    auto page = r.Build(Printed)->join(u'\n');
    EXPECT_FALSE(page.contains(u"ADDRESS"_s));
    EXPECT_FALSE(page.contains(u"D4"_s));

    // Type 32 has no address columns either, but shows the item's first user-defined field. The
    // heading is its description in capitals, and the cell is UserDefined1 with the markup
    // escaped.
    BusinessType() = 32;
    Captions() = std::make_unique<clsCaptions>();
    Parameters()->setItemUDFDesc(0, u"Erf"_s);
    page = r.Build(Printed)->join(u'\n');
    EXPECT_FALSE(page.contains(u"ADDRESS"_s));
    EXPECT_TRUE(page.contains(u"<th><font size = 1>ERF</font></th>"_s));
    EXPECT_TRUE(page.contains(u"<td align = 'center'><font size = 1 face ='Arial'>Erf &lt;1&gt;</font></td>"_s));
}

TEST_F(ArrivalsReportTest, MoveInsAndMoveOuts)
{
    // The items are given out of order on purpose: the page lists them as S1, S2, ZGR1.
    contract(1, u"C1"_s, u"2 March 2024"_s, u"10 March 2024"_s, false, {u"S2"_s, u"ZGR1"_s, u"S1"_s});
    contract(2, u"NOPE"_s, u"2 March 2024"_s, u"2 March 2024"_s, false, {u"S1"_s, u"GONE"_s});
    contract(3, u"C1"_s, u"2 March 2024"_s, u"4 March 2024"_s, true, {u"S1"_s});   // cancelled
    contract(4, u"C_"_s, u"3 March 2024"_s, u"5 March 2024"_s, false, {u"S1"_s});   // no wildcard match
    const QString notFound = u"&lt;&lt; "_s + Captions()->CustomerCaption() + u" Not Found &gt;&gt;"_s;
    // Contract 1 runs from 2 to 10 March, which is 9 days with both ends counted. Contract 2 keeps
    // its S1 row although its customer is unknown, while its GONE item gives no row.
    EXPECT_EQ(rows(report(2, day(2024, 3, 2), day(2024, 3, 3))).toStdString(),
              (u"\n\n\n\n"_s
              u"02 March 2024|10 March 2024|9|1|Alpha &amp; Sons|S1\n"_s
              u"|10 March 2024|9|1|Alpha &amp; Sons|S2\n"_s
              u"|10 March 2024|9|1|Alpha &amp; Sons|ZGR1\n"_s
              u"|02 March 2024|1|2|"_s + notFound + u"|S1\n\n\n\n"_s
              u"03 March 2024|05 March 2024|3|4|"_s + notFound + u"|S1"_s).toStdString());
    // Type 3 selects by end date, so contract 1, ending on 10 March, is enough to give a page. The
    // other date column is then headed as the move-in date.
    const auto out = report(3, day(2024, 3, 10), day(2024, 3, 10)).Build(Printed);
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->contains(u"<th><font size = 1>MOVE-IN DATE</font></th>"_s));
    EXPECT_TRUE(out->contains(u"<table border='0' align = 'center' width = '70%'>"_s));
}

TEST_F(ArrivalsReportTest, EmptyCasesTellAndWriteNothing)
{
    // The expected message is registered before Build() runs, since the box appears during the
    // call. Its wording follows the report type, with the start caption for 0 and the end caption
    // for 3.
    test::prompts().expectMsgBox(u"No "_s + Captions()->ActionStartPlural().toLower() + u" are scheduled for the specified period"_s);
    EXPECT_FALSE(report(0, day(2025, 1, 1), day(2025, 1, 2)).Build(Printed));
    test::prompts().expectMsgBox(u"No "_s + Captions()->ActionEndPlural().toLower() + u" are scheduled for the specified period"_s);
    EXPECT_FALSE(report(3, day(2025, 1, 1), day(2025, 1, 2)).Build(Printed));

    // This booking lies in the period, so the first check passes. Its item does not exist, so the
    // category selection leaves no line, and that case has a message of its own.
    booking(1, u"GONE"_s, u"L"_s, u"1 March 2024"_s, u"2 March 2024"_s);
    ArrivalsReport r = report(0, day(2024, 3, 1), day(2024, 3, 1));
    r.SelectedCategories = true;
    test::prompts().expectMsgBox(u"There no "_s + Captions()->ReservationCaptionPlural().toLower() +
                                 u" has been found that match the given criteria."_s);
    EXPECT_FALSE(r.Build(Printed));
}

} // namespace
} // namespace qb

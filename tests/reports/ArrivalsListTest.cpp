/*
 * Checks the collections list and its departures variant, from the entries picked out of the
 * bookings to the finished page. Bookings are inserted with booking(), list() sets the date range
 * and direction, and entries() shows what BuildEntries returns without any page layout.
 * BuildArrivalsList is then used for the text, grouping and message boxes. Tests that change the
 * business type must set it back, since the page's columns depend on it.
 */
#include "reports/ArrivalsList.h"

#include "bookings/BookingFixture.h"
#include "reports/PageRows.h"
#include "support/ScriptedPromptsFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

DateTime day(int y, int m, int d) { return DateTime::fromDate(QDate(y, m, d)); }
// A fixed print time handed to each BuildArrivalsList call, so the pages do not depend on the
// clock.
const DateTime Printed = DateTime::fromDate(QDate(2024, 3, 1), QTime(8, 0));

class ArrivalsListTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, Description) VALUES ('MON', 'Monthly'), ('DAY', 'Daily'), "_s
                          u"('NONE', 'No items')"_s);
        // M1 and M2 are monthly billed items and S1 is not. Only M1 has a UserDefined1 value,
        // which the property page shows in its extra cell.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, Category, MonthlyBilledItem, UserDefined1) VALUES "_s
                          u"('M1', 'Cabin', 'Serial', 'MON', True, 'Erf 12'), ('M2', 'Cabin', 'Serial', 'MON', True, NULL), "_s
                          u"('S1', 'Drill', 'Serial', 'DAY', False, NULL), ('ZGR1', 'Container', 'Serial', 'DAY', NULL, NULL)"_s);
        // C1 is billed monthly; C2 is not.
        ExecuteCompanySql(u"INSERT INTO CustomerMonthlyBillingDetails (Number) VALUES ('C1')"_s);
    }
    static void booking(std::int32_t number, const QString& item, const QString& client, const QString& status,
                        const QString& arrival, const QString& departure, std::int32_t group = 0)
    {
        insertBooking(number, item, status, arrival, departure, group);
        ExecuteCompanySql(u"UPDATE Bookings SET ClientCode = ?, ClientDescription = ?, DeliveryAddress1 = '1 Main <Rd>', "_s
                          u"DeliveryAddress4 = 'Depot' WHERE BookingNumber = ?"_s,
                          {Variant(client), Variant(u"Name "_s + client), Variant(number)});
    }
    // Each entry as number|arrival|departure (d/M).
    static QString entries(const ArrivalsList& list, QString* message = nullptr)
    {
        QString empty;
        QStringList out;
        // The message is always collected locally and copied out only when the caller asks for it.
        for (const ArrivalEntry& e : list.BuildEntries(&empty))
            out << QString::number(e.BookingNumber) + u'|' + e.ArrivalDate.date().toString(u"d/M"_s) + u'|' +
                       e.DepartureDate.date().toString(u"d/M"_s);
        if (message)
            *message = empty;
        return out.join(u' ');
    }
    static ArrivalsList list(const DateTime& start, const DateTime& end, bool departures = false)
    {
        ArrivalsList l;
        l.Start = start;
        l.End = end;
        l.Departures = departures;
        // SortText must match a known sort entry, as an unknown one brings up an error box when
        // the page is built, so the first base entry serves as the default.
        l.SortText = ArrivalsList::BaseSortEntries().at(0);
        return l;
    }
};

TEST_F(ArrivalsListTest, MonthlyHiresJoinOnlyForMonthlyCustomersAndItems)
{
    booking(1, u"M1"_s, u"C1"_s, u"L"_s, u"1 March 2024"_s, u"31 March 2024"_s, 77);
    booking(2, u"M1"_s, u"C1"_s, u"A"_s, u"1 April 2024"_s, u"30 April 2024"_s);
    booking(3, u"M1"_s, u"C1"_s, u"L"_s, u"1 May 2024"_s, u"31 May 2024"_s);   // overlaps nothing, joins on
    booking(10, u"M1"_s, u"C1"_s, u"L"_s, u"3 June 2024"_s, u"10 June 2024"_s);
    booking(11, u"M1"_s, u"C1"_s, u"L"_s, u"12 June 2024"_s, u"20 June 2024"_s);   // two days' gap
    booking(20, u"S1"_s, u"C1"_s, u"L"_s, u"1 March 2024"_s, u"5 March 2024"_s);   // item not monthly
    booking(21, u"S1"_s, u"C1"_s, u"L"_s, u"6 March 2024"_s, u"10 March 2024"_s);
    booking(30, u"M2"_s, u"C2"_s, u"L"_s, u"2 March 2024"_s, u"3 March 2024"_s);   // customer not monthly
    booking(31, u"M2"_s, u"C2"_s, u"L"_s, u"4 March 2024"_s, u"5 March 2024"_s);
    booking(32, u"M2"_s, u"C2"_s, u"C"_s, u"4 March 2024"_s, u"5 March 2024"_s);   // cancelled
    booking(33, u"ZGR1"_s, u"C2"_s, u"L"_s, u"4 March 2024"_s, u"5 March 2024"_s);

    // Hires 1, 2 and 3 follow each other day by day and become one entry, numbered 1, from 1/3 to
    // 31/5, although the range ends on 31/3. Hires 20 and 21 are just as close but stay apart
    // because S1 is not monthly, and 30 and 31 because C2 is not. Hire 21 precedes 30 despite
    // arriving later, as C1's hires come before C2's.
    EXPECT_EQ(entries(list(day(2024, 3, 1), day(2024, 3, 31))).toStdString(),
              "1|1/3|31/5 20|1/3|5/3 21|6/3|10/3 30|2/3|3/3 31|4/3|5/3");
    // Hire 10 ends on 10/6 and 11 starts on 12/6, leaving the 11th free, so they are not joined
    // even though customer and item are both monthly.
    EXPECT_EQ(entries(list(day(2024, 6, 1), day(2024, 6, 30))).toStdString(), "10|3/6|10/6 11|12/6|20/6");
    // The run began before April: no entry, and the message says so.
    QString message;
    EXPECT_EQ(entries(list(day(2024, 4, 1), day(2024, 4, 30)), &message), QString());
    EXPECT_EQ(message, u"No hire found for the selected dates."_s);

    // Departures read only the range; the two May and April departures of the run join.
    EXPECT_EQ(entries(list(day(2024, 4, 1), day(2024, 5, 31), true)).toStdString(), "2|1/4|31/5");
    EXPECT_EQ(entries(list(day(2024, 3, 5), day(2024, 3, 5), true)).toStdString(), "20|1/3|5/3 31|4/3|5/3");
}

TEST_F(ArrivalsListTest, TariffChoice)
{
    booking(1, u"M1"_s, u"C2"_s, u"L"_s, u"1 March 2024"_s, u"2 March 2024"_s);
    booking(2, u"S1"_s, u"C2"_s, u"L"_s, u"1 March 2024"_s, u"2 March 2024"_s);
    booking(3, u"GONE"_s, u"C2"_s, u"L"_s, u"1 March 2024"_s, u"2 March 2024"_s);
    const QStringList tariffs = ArrivalsList::FillTariffList();
    // The list is sorted by code, not by insertion, and each code is padded to eight characters
    // before the dash.
    EXPECT_EQ(tariffs, (QStringList{u"DAY     -  Daily"_s, u"MON     -  Monthly"_s, u"NONE    -  No items"_s}));

    ArrivalsList l = list(day(2024, 3, 1), day(2024, 3, 1));
    EXPECT_EQ(entries(l).toStdString(), "3|1/3|2/3 1|1/3|2/3 2|1/3|2/3");   // all: the lost item listed too
    l.SelectedTariffs = true;   // nothing selected: every tariff, but no lost items
    // An empty filter does not mean the same as SelectedTariffs being off: hire 3, whose item has
    // no Item record, now drops out.
    EXPECT_EQ(l.BuildTariffFilter(), QString());
    EXPECT_EQ(entries(l).toStdString(), "1|1/3|2/3 2|1/3|2/3");
    l.SelectedEntries = {tariffs[1]};
    EXPECT_EQ(l.BuildTariffFilter(), u"Category LIKE 'MON'"_s);
    l.SelectedEntries = {tariffs[1], tariffs[0]};
    EXPECT_EQ(entries(l).toStdString(), "1|1/3|2/3 2|1/3|2/3");
    l.SelectedEntries = {tariffs[1]};
    EXPECT_EQ(entries(l).toStdString(), "1|1/3|2/3");
    // The NONE category exists but no item belongs to it, so the result is empty and carries the
    // usual message.
    l.SelectedEntries = {tariffs[2]};
    QString message;
    EXPECT_EQ(entries(l, &message), QString());
    EXPECT_EQ(message, u"No hire found for the selected dates."_s);
    // A code's wildcard matches only itself.
    l.SelectedEntries = {u"M%  -  x"_s, u"D_Y  -  y"_s};
    // Bracketing makes % and _ literal. Without it M% would match MON and D_Y would match DAY, and
    // hires 1 and 2 would be listed. The code is read correctly here with less padding than the
    // list uses.
    EXPECT_EQ(l.BuildTariffFilter(), u"Category LIKE 'M[%]' OR Category LIKE 'D[_]Y'"_s);
    EXPECT_EQ(entries(l), QString());

    // The expected box is registered before the call that raises it. With no entries the result
    // tests false instead of holding an empty page.
    test::prompts().expectMsgBox(u"No collections are scheduled for the specified period"_s);
    EXPECT_FALSE(list(day(2025, 1, 1), day(2025, 1, 2)).BuildArrivalsList(Printed));
}

TEST_F(ArrivalsListTest, PageGroupsByDayAndEscapes)
{
    booking(1, u"S1"_s, u"C2"_s, u"L"_s, u"2 March 2024"_s, u"4 March 2024"_s, 77);
    booking(2, u"M1"_s, u"C<1>"_s, u"A"_s, u"2 March 2024"_s, u"2 March 2024"_s);
    booking(3, u"S1"_s, u"C2"_s, u"Q"_s, u"3 March 2024"_s, u"3 March 2024"_s);
    ArrivalsList l = list(day(2024, 3, 1), day(2024, 3, 5));
    l.SortText = u"Hire Number"_s;
    const QStringList rows = test::pageRows(*l.BuildArrivalsList(Printed));
    // The third cell counts both end days, so 2 to 4 March gives 3 and a same-day hire gives 1.
    // The second hire of a day leaves the first cell blank, and a booking without a group leaves
    // that cell blank too.
    EXPECT_EQ(rows.join(u'\n').toStdString(),
              "\n\n\n\n"
              "02 March 2024|04 March 2024|3|1|Name C2|77|S1|1 Main &lt;Rd&gt;|||On Rent\n"
              "|02 March 2024|1|2|Name C&lt;1&gt;||M1|1 Main &lt;Rd&gt;|||Returned\n"
              "\n\n\n"
              "03 March 2024|03 March 2024|1|3|Name C2||S1|1 Main &lt;Rd&gt;|||Partially Paid");
    const QStringList page = *l.BuildArrivalsList(Printed);
    EXPECT_EQ(page[0], u"<html><title>Collections List Report</title><body>"_s);
    EXPECT_EQ(page[2], u"<h3 align ='center'><font color = 'Blue'>From 2024/03/01 To 2024/03/05</font></h3>"_s);

    // Departures by customer description, the property business's extra cell.
    BusinessType() = 32;
    Captions() = std::make_unique<clsCaptions>();
    Parameters()->setItemUDFDesc(0, u"Erf"_s);
    ArrivalsList d = list(day(2024, 3, 2), day(2024, 3, 4), true);
    d.SortText = u"Tenant Description"_s;
    const QStringList out = *d.BuildArrivalsList(Printed);
    const QStringList drows = test::pageRows(out);
    EXPECT_TRUE(out.contains(u"<th><font size = 1>ERF</font></th>"_s)) << drows.join(u"\n"_s).toStdString();

    ASSERT_GE(drows.size(), 8);
    EXPECT_EQ(drows[4], u"02 March 2024|02 March 2024|1|2|Name C&lt;1&gt;||M1|Depot|||Invoiced|Erf 12"_s);

    test::prompts().expectMsgBox(u"Error with sort order"_s);
    d.SortText = u"Nonsense"_s;
    // A bad sort text is reported but does not stop the page from being built.
    EXPECT_TRUE(d.BuildArrivalsList(Printed));
    // The last cell of a row is the status only while the property cell is absent, and the next
    // test reads that cell.
    BusinessType() = 2;
}

// Every status a booking can hold shows its text, the later ones of the table as well.
TEST_F(ArrivalsListTest, EveryStatusOfTheTableShowsItsText)
{
    const struct {
        const char* code;
        const char* text;
    } cases[] = {{"O", "On Notice"}, {"S", "Suspended"}, {"Q", "Partially Paid"}, {"B", "Paid"},
                 {"F", "Supplier Paid"}, {"P", "Provisional"}, {"X", ""}};
    std::int32_t number = 10;
    for (const auto& c : cases)
        booking(number++, u"S1"_s, u"C2"_s, QString::fromLatin1(c.code), u"2 March 2024"_s, u"2 March 2024"_s);
    ArrivalsList l = list(day(2024, 3, 1), day(2024, 3, 5));
    // Sorting by hire number keeps the rows in the order of the table, since numbers are given out
    // from 10 upwards, so the two lists can be compared by position.
    l.SortText = u"Hire Number"_s;
    QStringList statuses;
    // Blank layout rows are skipped, but the row for X stays, because only its last cell is empty.
    // It adds an empty string to match the table's last text.
    for (const QString& row : test::pageRows(*l.BuildArrivalsList(Printed)))
        if (!row.isEmpty())
            statuses << row.section(u'|', -1);
    QStringList expected;
    for (const auto& c : cases)
        expected << QString::fromLatin1(c.text);
    EXPECT_EQ(statuses, expected);
}

} // namespace
} // namespace qb

/*
 * Checks which bookings the comments and remarks report lists and how it prints them. A fixture
 * seeds two items and two customers; each test adds March 2024 bookings, runs the report on a
 * choice of dates and code ranges, and compares either the booking numbers or the whole rows. The
 * business type is shared global state that one test changes, so the teardown sets it back to 2.
 */
#include "reports/CommentsRemarksReport.h"

#include "bookings/BookingFixture.h"
#include "reports/PageRows.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

DateTime day(int d) { return DateTime::fromDate(QDate(2024, 3, d)); }

class CommentsRemarksReportTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type) VALUES ('A1', 'Flat <1>', 'Serial'), ('B1', 'Barn', 'Serial')"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Alpha'), ('O''B', 'O''Brien')"_s);
    }
    void TearDown() override { BusinessType() = 2; }
    static void booking(std::int32_t number, const QString& item, const QString& client, int from, int to, const Variant& remarks,
                        const Variant& notes)
    {
        // Dates are days of March 2024. The UPDATE binds its values as parameters, so a client
        // code with a quote such as O'B needs no escaping, and an empty Variant can stand for a
        // missing remark or note.
        insertBooking(number, item, u"L"_s, QString::number(from) + u" March 2024"_s, QString::number(to) + u" March 2024"_s);
        ExecuteCompanySql(u"UPDATE Bookings SET ClientCode = ?, Remarks = ?, GeneralNotes = ? WHERE BookingNumber = ?"_s,
                          {Variant(client), remarks, notes, Variant(number)});
    }
    static QString listed(const CommentsRemarksChoice& c)
    {
        // Skips the three rows above the data (the period is row 1, the column headings row 2) and
        // keeps the first field of each row, the booking number.
        QStringList out;
        const QStringList rows = test::pageRows(CommentsRemarksReport(c));
        for (qsizetype i = 3; i < rows.size(); ++i)
            out << rows[i].section(u'|', 0, 0);
        return out.join(u' ');
    }
};

TEST_F(CommentsRemarksReportTest, SelectionCases)
{
    booking(1, u"A1"_s, u"C1"_s, 5, 6, Variant(u"gate <code>"_s), Variant());
    booking(2, u"A1"_s, u"C1"_s, 4, 6, Variant(u"early"_s), Variant());   // starts a day before
    booking(3, u"A1"_s, u"C1"_s, 5, 11, Variant(u"late"_s), Variant());   // ends a day after
    booking(4, u"B1"_s, u"C1"_s, 5, 6, Variant(u""_s), Variant());        // nothing to say
    booking(5, u"B1"_s, u"O'B"_s, 6, 7, Variant(), Variant(u"notes only"_s));
    const struct {
        const char* name;
        std::function<void(CommentsRemarksChoice&)> change;
        const char* expected;
    } cases[] = {
        {"dates only", [](CommentsRemarksChoice&) {}, "1 5"},
        {"only From of the items", [](CommentsRemarksChoice& c) { c.Items.From = u"B1"_s; }, "1 5"},
        {"one item, padded", [](CommentsRemarksChoice& c) { c.Items = {u" A1 "_s, u"A1"_s}; }, "1"},
        {"a quote in a code", [](CommentsRemarksChoice& c) { c.Customers = {u"O'B"_s, u"O'B"_s}; }, "5"},
        {"a wildcard matches only itself", [](CommentsRemarksChoice& c) { c.Items = {u"A%"_s, u"A%"_s}; }, ""},
        {"start after end", [](CommentsRemarksChoice& c) { c.Start = day(8); }, ""},
    };
    for (const auto& k : cases) {
        // Every case changes a fresh choice of 5 to 10 March, so no change carries over. A range
        // with only From filled does not filter: booking 1 on A1 stays listed although From is B1.
        // In the last case Start is the 8th, and all five bookings begin before it.
        CommentsRemarksChoice c{day(5), day(10), {}, {}, {}};
        k.change(c);
        EXPECT_EQ(listed(c).toStdString(), k.expected) << k.name;
    }
    // Texts come out HTML-escaped, with the general notes in the fourth column and the remarks in
    // the fifth.
    const QStringList rows = test::pageRows(CommentsRemarksReport({day(5), day(10), {}, {}, {}}));
    EXPECT_EQ(rows[1], u"Date From 05/03/2024 To 10/03/2024"_s);
    EXPECT_EQ(rows[3], u"1|Flat &lt;1&gt;|Alpha||gate &lt;code&gt;"_s);
    EXPECT_EQ(rows[4], u"5|Barn|O&#39;Brien|notes only|"_s);
}

TEST_F(CommentsRemarksReportTest, LandlordsForPropertyManagement)
{
    booking(1, u"A1"_s, u"C1"_s, 5, 6, Variant(u"r"_s), Variant());
    booking(2, u"B1"_s, u"C1"_s, 5, 6, Variant(u"r"_s), Variant());   // no sub-hire: never listed
    booking(3, u"B1"_s, u"C1"_s, 5, 6, Variant(u"r"_s), Variant());
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('S1', 'Lord & Co'), ('S2', 'Other')"_s);
    ExecuteCompanySql(u"INSERT INTO Subhires (Number, SupplierCode) VALUES (41, 'S1'), (43, 'S2')"_s);
    // Links booking 1 to sub-hire 41 of S1 and booking 3 to 43 of S2; booking 2 stays without one.
    ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = BookingNumber + 40 WHERE BookingNumber <> 2"_s);
    BusinessType() = 32;
    Captions() = std::make_unique<clsCaptions>();
    CommentsRemarksChoice c{day(5), day(10), {}, {}, {}};
    EXPECT_EQ(listed(c).toStdString(), "1 3");
    // Only booking 1 reaches S1 through its sub-hire, which leaves three heading rows and one data
    // row.
    c.Landlords = {u"S1"_s, u"S1"_s};
    const QStringList rows = test::pageRows(CommentsRemarksReport(c));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_TRUE(rows[3].startsWith(u"1|Flat &lt;1&gt;|Alpha|"_s)) << rows[3].toStdString();
    EXPECT_TRUE(rows[2].contains(u"Landlord"_s));
}

} // namespace
} // namespace qb

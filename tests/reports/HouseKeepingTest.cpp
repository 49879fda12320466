/*
 * Checks the report of the lines that arrive, depart or stay on in-house on a given day. run()
 * sets the sort and the day, generates the report and reads its rows back as text. The last test
 * goes through the designer registry instead, setting the same two properties by name.
 */
#include "reports/crHouseKeeping.h"

#include "reports/ReportDesigners.h"

#include "bookings/BookingFixture.h"
#include "support/ScriptedPromptsFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The day is 15 May 2024; H3 stays on into June, customer K3 has three more lines in 2023.
class HouseKeepingTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        line(1, "H1", "A", "15 May 2024", "17 May 2024", "K1");
        // The description is 60 characters long, and the report is expected to show the first 49.
        ExecuteCompanySql(u"UPDATE Bookings SET ArrivalTime = #14:00:00#, NumberOfRainday = 2, Saturday = 1, Remarks = 'Cot', "_s
                          u"ClientDescription = '%1' WHERE BookingNumber = 1"_s.arg(QString(60, u'x')));
        line(2, "H2", "L", "10 May 2024", "15 May 2024", "K2");
        ExecuteCompanySql(u"UPDATE Bookings SET DepartureTime = #10:30:00# WHERE BookingNumber = 2"_s);
        line(3, "H3", "A", "1 May 2024", "1 June 2024", "K3");
        // Arrives and departs on the same day; it must appear once, as Arrive, with 0 nights.
        line(4, "H0", "A", "15 May 2024", "15 May 2024", "K4");
        // This line has status C and the next is a container; both span the day and must still be
        // absent.
        line(5, "H5", "C", "14 May 2024", "16 May 2024", "K5");
        line(6, "ZGR1", "A", "14 May 2024", "16 May 2024", "K6");
        for (int n = 7; n <= 9; ++n)
            line(n, "H9", "A", "1 May 2023", "3 May 2023", "K3");
    }
    static void line(int number, const char* item, const char* status, const char* arrival, const char* departure, const char* client)
    {
        insertBooking(number, QString::fromLatin1(item), QString::fromLatin1(status), QString::fromLatin1(arrival),
                      QString::fromLatin1(departure));
        ExecuteCompanySql(u"UPDATE Bookings SET ClientCode = '%1' WHERE BookingNumber = %2"_s.arg(QString::fromLatin1(client)).arg(number));
    }
    static QStringList run(crHouseKeeping& r, std::int16_t sort, const QDate& day = QDate(2024, 5, 15))
    {
        // SortId and dateFrom must be set before GenerateReport, which works from them.
        r.SortId = sort;
        r.dateFrom = DateTime::fromDate(day);
        r.GenerateReport();
        QStringList out;
        // A report without results gives an empty list, and its rows are not touched.
        if (!r.DisplayReport())
            return out;
        const db::RecordsetPtr rs = r.rows();
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            QStringList fields;
            for (const QString& field : crHouseKeeping::FieldNames())
                fields << rs->value(field).toString().trimmed();
            out << fields.join(u'|');
        }
        return out;
    }
    static QStringList column(const QStringList& rows, int k)
    {
        QStringList out;
        for (const QString& r : rows)
            out << r.split(u'|')[k];
        return out;
    }
};

// The date column shows the arrival for an arriving line and the departure for the other two
// kinds. The two numbers after the time are the customer's other lines and the nights: H3 has the
// three stays of 2023 and 31 nights from 1 May to 1 June.
TEST_F(HouseKeepingTest, ArrivingDepartingAndStayingLines)
{
    crHouseKeeping r;
    const QStringList rows = run(r, 0);
    EXPECT_EQ(rows, QStringList({
                        u"H0|Customer|Arrive|15/05/2024|08:00:00|0|0|||0|0"_s,
                        u"H1|"_s + QString(49, u'x') + u"|Arrive|15/05/2024|14:00:00|0|2|Cot||2|1"_s,
                        u"H2|Customer|Depart|15/05/2024|10:30:00|0|5|||0|0"_s,
                        u"H3|Customer|In-House|01/06/2024|08:00:00|3|31|||0|0"_s,
                    }));
    EXPECT_EQ(r.Sections(1).object(u"txtPeriod"_s).text, u"Report for the period 15 May 2024"_s);
}

TEST_F(HouseKeepingTest, SortsByDateAndStatus)
{
    crHouseKeeping byDate;
    // 01/06 sorts before 15/05 as text; as dates it comes last.
    EXPECT_EQ(column(run(byDate, 2), 3).last(), u"01/06/2024"_s);
    crHouseKeeping byStatus;
    EXPECT_EQ(column(run(byStatus, 3), 2), QStringList({u"Arrive"_s, u"Arrive"_s, u"Depart"_s, u"In-House"_s}));
    crHouseKeeping byCustomer;
    // The order follows the client codes K1 to K4. By the printed name H1 would come last, since
    // its x's sort after Customer.
    EXPECT_EQ(column(run(byCustomer, 1), 0), QStringList({u"H1"_s, u"H2"_s, u"H3"_s, u"H0"_s}));
}

TEST_F(HouseKeepingTest, EmptyDayThroughTheReportSelection)
{
    // The designers have to be registered before one can be made by name.
    RegisterLandedReportDesigners();
    const std::unique_ptr<ReportDesigner> d = MakeReportDesigner(u"crHouseKeeping"_s);
    ASSERT_TRUE(d);
    d->setProperty(u"SortId"_s, Variant(static_cast<std::int16_t>(0)));
    d->setProperty(u"dateFrom"_s, Variant(DateTime::fromDate(QDate(2024, 7, 1))));
    // No line covers 1 July. The message box must be announced before the report runs, as the run
    // is what brings it up.
    test::prompts().expectMsgBox(u"No results found"_s).withTitle(u"No Results"_s);
    d->Generate(u"GenerateReport"_s);
    EXPECT_FALSE(d->DisplayReport());
    // The same designer is run again for another day, so nothing of the empty run may stick. On 16
    // May the lines H1 and H3 are in-house, which gives the 2 records.
    d->setProperty(u"dateFrom"_s, Variant(DateTime::fromDate(QDate(2024, 5, 16))));
    d->Generate(u"GenerateReport"_s);
    EXPECT_TRUE(d->DisplayReport());
    EXPECT_EQ(d->Report()->Database().Tables(1).dataSource()->recordCount(), 2);
}

} // namespace
} // namespace qb

/*
 * Runs the ablution hire report over inserted rows and checks which hires it lists, in what order
 * and with what text. The helpers write setup events and bookings, and listed() builds the page
 * for 10 to 15 March 2024 and cuts it into rows. An event and a hire meet only through their
 * contract number, so a hire needs both records to appear.
 */
#include "reports/AblutionHireReport.h"

#include "ListFixture.h"
#include "PageRows.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class AblutionHireReportTest : public test::ListFixture {
protected:
    void SetUp() override
    {
        ListFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Loo & Co')"_s);
        item(u"10001A"_s);
        item(u"ZGR001"_s);
    }
    static void event(const QString& contract, int on, const QString& address)
    {
        // The contract is pasted in as SQL text, not quoted, so passing Null stores a database
        // null.
        ExecuteCompanySql(u"INSERT INTO SetupEvents (ContractID, CustCode, EventDate, DeliveryAddress) VALUES ("_s +
                          contract + u", 'C1', #"_s + day(on) + u"#, "_s + SqlString(address) + u")"_s);
    }
    static void hire(std::int32_t number, const QString& item, int from, int to, std::int32_t contract,
                     std::int32_t group, const QString& status = u"P"_s)
    {
        insertBooking(number, item, status, day(from), day(to), group);
        // The insert above is given no contract number, so the booking has to exist before this
        // update can set it.
        ExecuteCompanySql(u"UPDATE Bookings SET ContractID = "_s + SqlNumber(contract) + u" WHERE BookingNumber = "_s +
                          SqlNumber(number));
    }
    static QStringList listed()
    {
        const auto page = AblutionHireReportPage(options(10, 15));
        return page ? test::pageRows(page->lines()) : QStringList();
    }
};

TEST_F(AblutionHireReportTest, LinesOfContractsWithEventsOncePerEventUnderOneHeading)
{
    event(u"500"_s, 14, u"Main <gate>"_s);
    event(u"500"_s, 13, u"Back road"_s);
    event(u"Null"_s, 12, u"No contract"_s);
    event(u"700"_s, 12, u"Park"_s);
    hire(1, u"10001A"_s, 10, 15, 500, 50);
    hire(2, u"ZGR001"_s, 10, 12, 500, 50);            // the deposit container
    hire(3, u"10001A"_s, 11, 16, 500, 50);            // ends after the period
    hire(4, u"10001A"_s, 11, 12, 600, 60);            // a contract without events
    hire(5, u"10001A"_s, 11, 12, 700, 70, u"C"_s);   // not ticked
    hire(6, u"10001A"_s, 12, 13, 700, 71);
    const QStringList rows = listed();
    ASSERT_EQ(rows.size(), 4 + 5);
    // Hire 1 ends on the 15th, yet its rows show the 13th and 14th, because the second date is the
    // event's. The events were inserted as 14 then 13 and come out in date order.
    EXPECT_EQ(rows.mid(4).join(u'\n').toStdString(),
              "CONTRACT:|500|CLIENT: C1 - Loo &amp; Co\n"
              "50|1|10001A - Desc|10/03/2024|13/03/2024|Provisional|Back road\n"
              "50|1|10001A - Desc|10/03/2024|14/03/2024|Provisional|Main &lt;gate&gt;\n"
              "CONTRACT:|700|CLIENT: C1 - Loo &amp; Co\n"
              "71|6|10001A - Desc|12/03/2024|12/03/2024|Provisional|Park");
    const QString html = AblutionHireReportPage(options(10, 15))->lines().join(u'\n');
    // Row shading runs grey, white, grey, which pageRows drops, so the raw HTML is searched.
    const qsizetype first500 = html.indexOf(u"'lightgrey' align = 'left'><font size = 1 face = 'Arial'>50<"_s);
    const qsizetype second500 = html.indexOf(u"'white' align = 'left'><font size = 1 face = 'Arial'>50<"_s);
    const qsizetype first700 = html.indexOf(u"'lightgrey' align = 'left'><font size = 1 face = 'Arial'>71<"_s);
    EXPECT_TRUE(first500 >= 0 && first500 < second500 && second500 < first700) << first500 << second500 << first700;
}

TEST_F(AblutionHireReportTest, NothingQualifyingGivesNoPage)
{
    event(u"500"_s, 14, u"Main"_s);
    hire(1, u"ZGR001"_s, 10, 15, 500, 50);
    // Starting on the 9th, one day before the period, is enough to drop this hire.
    hire(2, u"10001A"_s, 9, 15, 500, 50);
    EXPECT_TRUE(listed().isEmpty());
}

} // namespace
} // namespace qb

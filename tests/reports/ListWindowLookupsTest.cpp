/*
 * Checks lookups used for list reports against a small March 2024 database: which booking lines
 * carry a sub-hire in a period, which sub-hires those lines lead to, and how status ticks,
 * category entries and branches turn into text. The lines come from the inherited line() helper,
 * and subhired() then links each to its sub-hire.
 */
#include "reports/ListWindowLookups.h"

#include "ListFixture.h"
#include "bookings/clsReservation.h"
#include "contracts/clsSubhire.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ListWindowLookupsTest : public test::ListFixture {
protected:
    static void subhired(std::int32_t number, const QString& status, int from, int to, std::int32_t subhire)
    {
        line(number, u"10001A"_s, status, from, to);
        ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = "_s + SqlNumber(subhire) + u" WHERE BookingNumber = "_s +
                          SqlNumber(number));
    }
};

TEST_F(ListWindowLookupsTest, SubhiredLinesAndSubhiresOfThePeriod)
{
    ExecuteCompanySql(u"INSERT INTO Subhires (Number, SupplierCode) VALUES (31, 'S1'), (32, 'S2'), (33, 'S3')"_s);
    subhired(1, u"L"_s, 8, 12, 32);
    subhired(2, u"A"_s, 3, 5, 31);     // ends on the first day
    subhired(3, u"L"_s, 3, 5, 33);
    subhired(4, u"D"_s, 6, 7, 31);     // not on rent, returned or in repair
    subhired(5, u"L"_s, 11, 12, 31);   // after the period
    subhired(6, u"L"_s, 6, 6, 0);      // no sub-hire
    subhired(7, u"R"_s, 6, 6, 32);
    line(8, u"10001A"_s, u"L"_s, 6, 6);
    // NULL is tried apart from the 0 of booking 6; both must count as no sub-hire.
    ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = NULL WHERE BookingNumber = 8"_s);

    QStringList bookings;
    for (const auto& b : FindSubhiredBookings(DateTime::fromDate(QDate(2024, 3, 5)), DateTime::fromDate(QDate(2024, 3, 10))))
        bookings << QString::number(b->BookingNumber());
    EXPECT_EQ(bookings.join(u' '), u"2 3 4 7 1"_s);

    QStringList subhires;
    for (const auto& s : LoadSubhiresInPeriod(DateTime::fromDate(QDate(2024, 3, 5)), DateTime::fromDate(QDate(2024, 3, 10))))
        subhires << QString::number(s->Number());
    // By the line's arrival, then number; one per line.
    EXPECT_EQ(subhires.join(u' '), u"31 33 32 32"_s);
}

TEST_F(ListWindowLookupsTest, StatusListCategoryCodesAndBranches)
{
    StatusTicks ticks{};
    EXPECT_FALSE(AnyStatusSelected(ticks));
    EXPECT_EQ(SelectedStatusList(ticks), QString());
    ticks[3] = ticks[1] = true;
    EXPECT_EQ(SelectedStatusList(ticks), u"'P', 'L'"_s);
    EXPECT_EQ(SelectedStatusList(DefaultStatusTicks()), u"'P', 'D', 'L', 'A'"_s);
    EXPECT_EQ(CategoryCodeOfEntry(u"12  Big vans"_s), u"12"_s);
    // The branches are those of the fixture's SetUp; Durban has an empty country, so no comma
    // follows it.
    EXPECT_EQ(FillBranchList(), (QStringList{u"Cape Town,  ZA"_s, u"Durban"_s}));
}

} // namespace
} // namespace qb

#include "reports/clsFilterResByCustCat.h"

#include "ListFixture.h"
#include "bookings/clsReservation.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class FilterResByCustCatTest : public test::ListFixture {
protected:
    void SetUp() override
    {
        ListFixture::SetUp();
        item(u"10001A"_s);
        for (const auto& [code, category] : {std::pair{"K2", 2}, std::pair{"K4", 4}, std::pair{"K6", 6}})
            ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Category) VALUES ('"_s +
                              QString::fromLatin1(code) + u"', 'x', "_s + QString::number(category) + u")"_s);
    }
    // A booking of the customer from one March day to another.
    static void booking(int number, const char* client, int from, int to, const char* status = "P")
    {
        insertBooking(number, u"10001A"_s, QString::fromLatin1(status), day(from), day(to));
        ExecuteCompanySql(u"UPDATE Bookings SET ClientCode = '"_s + QString::fromLatin1(client) +
                          u"' WHERE BookingNumber = "_s + QString::number(number));
    }
    static QList<std::int32_t> kept(const QString& low, const Variant& high)
    {
        clsFilterResByCustCat filter;
        const auto found = filter.Load(DateTime::fromDate(QDate(2024, 3, 10)), DateTime::fromDate(QDate(2024, 3, 20)),
                                       low, high);
        QList<std::int32_t> numbers;
        for (const auto& b : *found)
            numbers << b->BookingNumber();
        return numbers;
    }
};

TEST_F(FilterResByCustCatTest, KeepsWholePeriodBookingsOfCustomersInTheCategoryRange)
{
    booking(1, "K2", 10, 12);       // category on the low bound
    booking(2, "K4", 11, 20);       // inside, ends on the last day
    booking(3, "K6", 12, 13);       // category on the high bound
    booking(4, "GONE", 12, 13);     // no such customer
    booking(5, "K4", 9, 12);        // starts before the period
    booking(6, "K4", 15, 21);       // ends after it
    booking(7, "K4", 12, 13, "A");  // status A
    booking(8, "K4", 14, 15);
    struct Case {
        const char* low;
        Variant high;
        QList<std::int32_t> numbers;
    };
    const Case cases[] = {
        {"2", Variant(6), {1, 2, 3, 8}},
        {"3", Variant(u"5"_s), {2, 8}},
        {"4", Variant(4), {2, 8}},
        {"6", Variant(2), {}},          // bounds the wrong way round
        {"x", Variant(6), {}},          // a bound that is not a number
        {"2", Variant(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kept(QString::fromLatin1(c.low), c.high), c.numbers) << c.low;
}

} // namespace
} // namespace qb

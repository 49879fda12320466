#include "reports/RentalAgreementList.h"

#include "ListFixture.h"
#include "PageRows.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class RentalAgreementListTest : public test::ListFixture {
protected:
    static void agreement(std::int32_t booking, const QString& raNumber, const QString& extra = QString())
    {
        ExecuteCompanySql(u"UPDATE Bookings SET RANumber = "_s + raNumber + extra + u" WHERE BookingNumber = "_s +
                          SqlNumber(booking));
    }
    static QString listed() { return test::pageRows(RentalAgreementListPage(options(10, 15)).lines()).join(u'\n'); }
};

TEST_F(RentalAgreementListTest, LinesOverlappingThePeriodWithAnAgreementNumber)
{
    item(u"10001A"_s);
    struct Case {
        int from, to;
        const char* ra;
        bool listed;
    } cases[] = {
        {5, 20, "7", true}, {5, 10, "7", true}, {15, 18, "7", true}, {5, 9, "7", false},
        {16, 18, "7", false}, {11, 12, "0", false}, {11, 12, "Null", false},
    };
    for (const Case& c : cases) {
        ExecuteCompanySql(u"DELETE FROM Bookings"_s);
        line(1, u"10001A"_s, u"D"_s, c.from, c.to);
        agreement(1, QString::fromLatin1(c.ra));
        EXPECT_EQ(listed().count(u'\n'), c.listed ? 1 : 0) << c.from << "-" << c.to << " RA " << c.ra;
    }
}

TEST_F(RentalAgreementListTest, RowsByAgreementWithSerialOrRegistrationStatusAndInvoice)
{
    insertItem({.code = u"10001A"_s});
    insertItem({.code = u"10001B"_s});
    ExecuteCompanySql(u"UPDATE Item SET Registration = 'CA 1<2>'"_s);
    ExecuteCompanySql(u"INSERT INTO Subhires (Number, SupplierCode, Price, DurationCharged, SerialNum) VALUES "_s
                      u"(1, 'S1', 0, 0, ' SN-9 '), (2, 'S1', 0, 0, '')"_s);
    line(4, u"10001A"_s, u"C"_s, 11, 12);
    line(2, u"10001B"_s, u"D"_s, 11, 12);
    line(3, u"10001A"_s, u"D"_s, 11, 12);
    line(5, u"GONE"_s, u"D"_s, 11, 12);
    agreement(4, u"30"_s, u", SubhireNum = 1, InvoiceNum = 'INV1'"_s);
    agreement(2, u"30"_s, u", SubhireNum = 2, ClientDescription = Null"_s);
    agreement(3, u"10"_s, u", ClientCode = 'O''B', ClientDescription = 'A & B'"_s);
    agreement(5, u"40"_s);
    EXPECT_EQ(listed().toStdString(),
              "RA NUMBER|HR NUM|CUSTOMER|SERIAL NUMBER|DATE OUT|STATUS|INVOICE NUMBER\n"
              "10|3|O&#39;B - A &amp; B|CA 1&lt;2&gt;|12/03/2024|Confirmed|\n"
              "30|2|C1 -|CA 1&lt;2&gt;|12/03/2024|Confirmed|\n"
              "30|4|C1 - Customer|SN-9|12/03/2024|Cancelled|INV1\n"
              "40|5|C1 - Customer||12/03/2024|Confirmed|");
}

TEST_F(RentalAgreementListTest, NoLineStillGivesTheHeadings)
{
    EXPECT_EQ(listed().count(u'\n'), 0);
    EXPECT_TRUE(listed().startsWith(u"RA NUMBER|"_s));
}

} // namespace
} // namespace qb

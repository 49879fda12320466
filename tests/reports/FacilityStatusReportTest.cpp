/*
 * Checks which holder and period the facility status pages show for an item on the fixture's
 * current day. Bookings are written straight to the database, a page is built from list options,
 * and its rows come back as text with bars between the cells. The first two tests vary one
 * neighbouring booking around a fixed one to see how far the period stretches; the others cover
 * free items, category rows and the storage variant.
 */
#include "reports/FacilityStatusReport.h"

#include "ListFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Today is 20 March 2024.
class FacilityStatusReportTest : public test::ListFixture {
protected:
    void SetUp() override
    {
        ListFixture::SetUp();
        item(u"10001A"_s);
    }
    static void held(std::int32_t number, const QString& customer, const QString& status, const QString& from,
                     const QString& to, const QString& code = u"10001A"_s)
    {
        insertBooking(number, code, status, from, to);
        ExecuteCompanySql(u"UPDATE Bookings SET ClientCode = "_s + SqlString(customer) + u" WHERE BookingNumber = "_s +
                          SqlNumber(number));
    }
    static QStringList listed(const QString& sort = u"Item Code"_s)
    {
        ListReportOptions o = options(1, 1);
        o.sortText = sort;
        return rows(FacilityStatusReportPage(o).lines());
    }
    static QString period()
    {
        // Drops the item and customer cells of the first row and trims the rest, giving for
        // example "1 March 2024|31 March 2024". An open item has no date cells and gives an empty
        // text.
        QStringList dates = listed().value(0).split(u'|').mid(2);
        for (QString& d : dates)
            d = d.trimmed();
        return dates.join(u'|');
    }
};

TEST_F(FacilityStatusReportTest, TheStartWalksBackOverTheCustomersUnbrokenHolding)
{
    struct Case {
        const char* name;
        const char* customer;
        const char* status;
        const char* to;
        const char* period;
    } cases[] = {
        {"back-to-back", "C1", "A", "29 February 2024", "1 January 2024|20 March 2024"},
        {"a free day between", "C1", "A", "28 February 2024", "1 March 2024|20 March 2024"},
        {"another customer", "C2", "A", "29 February 2024", "1 March 2024|20 March 2024"},
        {"cancelled still joins", "C1", "C", "29 February 2024", "1 January 2024|20 March 2024"},
    };
    for (const Case& c : cases) {
        // Booking numbers 1 and 2 are used again in each round, so the old rows go first.
        ExecuteCompanySql(u"DELETE FROM Bookings"_s);
        held(1, u"C1"_s, u"L"_s, u"1 March 2024"_s, u"20 March 2024"_s);
        // 2024 is a leap year: 29 February is the day before booking 1 starts, so the two join and
        // the start moves to 1 January. Ending on the 28th leaves a free day, and the start stays
        // at 1 March.
        held(2, QString::fromLatin1(c.customer), QString::fromLatin1(c.status), u"1 January 2024"_s,
             QString::fromLatin1(c.to));
        EXPECT_EQ(period().toStdString(), c.period) << c.name;
    }
}

TEST_F(FacilityStatusReportTest, TheEndRunsOnUnlessTheFollowingLineIsOnNotice)
{
    struct Case {
        const char* name;
        const char* customer;
        const char* status;
        bool monthly;
        const char* end;
    } cases[] = {
        {"on notice", "C1", "O", false, "30 April 2024"},
        {"not on notice", "C1", "D", false, "Indef"},
        {"another customer", "C2", "O", false, "31 March 2024"},
        {"cancelled is not looked at", "C1", "C", false, "31 March 2024"},
        {"monthly without details", "C1", "O", true, "Indef"},
    };
    for (const Case& c : cases) {
        ExecuteCompanySql(u"DELETE FROM Bookings"_s);
        ExecuteCompanySql(u"UPDATE Item SET MonthlyBilledItem = "_s + SqlBoolean(c.monthly));
        held(1, u"C1"_s, u"L"_s, u"1 March 2024"_s, u"31 March 2024"_s);
        // The free days from 1 to 9 April do not part the bookings, unlike a gap before the start:
        // with status O the end moves to 30 April, with D it becomes Indef.
        held(2, QString::fromLatin1(c.customer), QString::fromLatin1(c.status), u"10 April 2024"_s, u"30 April 2024"_s);
        EXPECT_EQ(period().section(u'|', 1).toStdString(), c.end) << c.name;
    }
    // The last case left monthly billing on. Without a following booking the period still ends on
    // 31 March, so Indef depended on that booking.
    ExecuteCompanySql(u"DELETE FROM Bookings WHERE BookingNumber = 2"_s);
    EXPECT_EQ(listed().value(0).toStdString(), " 10001A| C1  -  Customer| 1 March 2024| 31 March 2024");
}

TEST_F(FacilityStatusReportTest, FreeItemsAreOpenAndTheCategoryOrderWritesCategoryRows)
{
    ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, Description) VALUES ('VAN', 'Vans <3t>')"_s);
    item(u"ZGR0001"_s);
    item(u"20001A"_s);
    ExecuteCompanySql(u"UPDATE Item SET Category = 'VAN' WHERE Code = '20001A'"_s);
    // This booking covers today, yet with status D the item still counts as open on this page.
    held(1, u"C1"_s, u"D"_s, u"1 March 2024"_s, u"25 March 2024"_s, u"ZGR0001"_s);
    EXPECT_EQ(listed().join(u'\n').toStdString(), " 10001A| << Open >>\n 20001A| << Open >>\n ZGR0001| << Open >>");
    // Items without a category come first and get no category row. The VAN row follows after a
    // blank one, with its description escaped.
    EXPECT_EQ(listed(u"Item Tariff"_s).join(u'\n').toStdString(),
              " 10001A| << Open >>\n ZGR0001| << Open >>\n \n||VAN  -  Vans &lt;3t&gt;\n 20001A| << Open >>");
}

TEST_F(FacilityStatusReportTest, StorageShowsUnitsTenantsAndTags)
{
    BusinessType() = business::SelfStorage;
    // Built after the business type is set, so the captions are constructed under the storage
    // type.
    Captions() = std::make_unique<clsCaptions>();
    item(u"ZGR0001"_s);
    item(u"10001B"_s);
    // 10001B gets no unit number, so its row has an empty unit and sorts first. The units run
    // against the item codes, which shows that the order follows the unit.
    ExecuteCompanySql(u"INSERT INTO ItemDetailsStorage (Code, UnitNum) VALUES ('10001A', 'U2'), ('ZGR0001', 'U1')"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Tenant One')"_s);
    held(1, u"C1"_s, u"L"_s, u"1 March 2024"_s, u"25 March 2024"_s);
    // C9 has no customer record, hence the text in place of a name. Unlike on the other page,
    // status D does not make the unit open here.
    held(2, u"C9"_s, u"D"_s, u"1 March 2024"_s, u"25 March 2024"_s, u"ZGR0001"_s);
    // The second tag has no holder and is printed as No Description; the tag number T7 does not
    // appear in the row.
    ExecuteCompanySql(u"INSERT INTO TagAllocation (ResNum, TagNum, TagHolderDesc) VALUES (1, 'T7', 'Ann'), (1, '', '')"_s);
    ListReportOptions o = options(1, 1);
    o.sortText = u"Unit Number"_s;
    EXPECT_EQ(rows(StorageFacilityStatusReportPage(o).lines()).join(u'\n').toStdString(),
              " | << Open >>\n"
              " U1| No Customer found\n"
              " U2| C1  -  Tenant One|Allow Access :    Ann, No Description");
}

} // namespace
} // namespace qb

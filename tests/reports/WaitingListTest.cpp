// The waiting-list entry and the search of properties against the waiting tenants, both ways.
#include "reports/WaitingListSearch.h"
#include "hygiene/HygieneLookups.h"
#include "reports/clsWaitingList.h"

#include "bookings/BookingFixture.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

const DateTime Now = DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 30));

class WaitingListTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(Now);
    }
    void TearDown() override { clock::unpin(); }

    static std::int32_t rows() { return count(u"SELECT COUNT(*) FROM WaitingList"_s); }

    // An entry saved with its wishes; the stamp orders the search in direction 0.
    static std::int32_t entry(const QString& customer, const QDate& added, std::int16_t bedrooms, Currency min,
                              Currency max, bool garden = false)
    {
        clsWaitingList e;
        e.CustCode = customer;
        e.CreationTimeStamp = DateTime::fromDate(added);
        e.AreaCode = u"SEA"_s;
        e.ItemType = u"House"_s;
        e.Bedrooms = bedrooms;
        e.RentalRangeMin = min;
        e.RentalRangeMax = max;
        e.Garden = garden;
        e.Save();
        return e.Id();
    }
    static void property(const QString& code, const QString& details, Currency rent = Currency::fromInt(4000))
    {
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, Price1) VALUES ("_s + SqlString(code) + u", "_s +
                          SqlString(code + u" house"_s) + u", 'House', "_s + SqlNumber(rent) + u")"_s);
        if (!details.isEmpty())
            ExecuteCompanySql(u"INSERT INTO ItemDetailsProperty (Code, AreaCode, Bedrooms, Bathrooms, Kitchens, "
                              u"LivingRooms, Garages, Bars, Studies, Garden, GrannyFlat, Loft, SwimmingPool) VALUES ("_s +
                              SqlString(code) + u", "_s + details + u")"_s);
    }
    static QStringList codes(const WaitingListResults& r, int column = 0)
    {
        QStringList out;
        for (const QStringList& row : r.rows)
            out << row[column];
        return out;
    }
};

TEST_F(WaitingListTest, EntryClearsLoadsAndSavesOneRow)
{
    clsWaitingList e;
    e.CustCode = u"O'NEIL"_s;
    e.AreaCode = u"St John's"_s;
    e.ItemType = u"Town House"_s;
    e.Bedrooms = 3;
    e.Studies = 1;
    e.Garden = true;
    e.Loft = true;
    e.RentalRangeMin = Currency::fromDouble(2500.5);
    e.RentalRangeMax = Currency::fromInt(4000);
    e.Save();
    EXPECT_EQ(e.CreationTimeStamp, Now);   // stamped on the first save
    ASSERT_NE(e.Id(), 0);
    // A second save of the same object updates its row instead of adding another.
    e.Bathrooms = 2;
    e.Save();
    EXPECT_EQ(rows(), 1);

    clsWaitingList loaded;
    loaded.setId(e.Id());
    EXPECT_EQ(loaded.CustCode, u"O'NEIL"_s);
    EXPECT_EQ(loaded.AreaCode, u"St John's"_s);
    EXPECT_EQ(loaded.ItemType, u"Town House"_s);
    EXPECT_EQ(loaded.CreationTimeStamp, Now);
    EXPECT_EQ(loaded.Bedrooms, 3);
    EXPECT_EQ(loaded.Bathrooms, 2);
    EXPECT_EQ(loaded.Studies, 1);
    EXPECT_TRUE(loaded.Garden);
    EXPECT_TRUE(loaded.Loft);
    EXPECT_FALSE(loaded.Grannyflat);
    EXPECT_FALSE(loaded.SwimmingPool);
    EXPECT_EQ(loaded.RentalRangeMin, Currency::fromDouble(2500.5));
    EXPECT_EQ(loaded.RentalRangeMax, Currency::fromInt(4000));

    // The customer and the date added are the insert's alone.
    loaded.CustCode = u"OTHER"_s;
    loaded.CreationTimeStamp = DateTime::fromDate(QDate(2020, 1, 1));
    loaded.Kitchens = 1;
    loaded.Save();
    clsWaitingList again;
    again.setId(e.Id());
    EXPECT_EQ(again.CustCode, u"O'NEIL"_s);
    EXPECT_EQ(again.CreationTimeStamp, Now);
    EXPECT_EQ(again.Kitchens, 1);

    // Id 0 and an Id without a row clear everything.
    for (const std::int32_t id : {0, e.Id() + 100}) {
        SCOPED_TRACE(id);
        clsWaitingList cleared;
        cleared.setId(e.Id());
        cleared.setId(id);
        EXPECT_EQ(cleared.Id(), 0);
        EXPECT_TRUE(cleared.CustCode.isEmpty());
        EXPECT_TRUE(cleared.AreaCode.isEmpty());
        EXPECT_TRUE(cleared.ItemType.isEmpty());
        EXPECT_TRUE(cleared.CreationTimeStamp.isZero());
        EXPECT_EQ(cleared.Bedrooms, 0);
        EXPECT_FALSE(cleared.Garden);
        EXPECT_EQ(cleared.RentalRangeMax, Currency());
    }

    // A stamp the caller set is kept.
    clsWaitingList dated;
    dated.CustCode = u"C2"_s;
    dated.CreationTimeStamp = DateTime::fromDate(QDate(2023, 5, 1), QTime(14, 5));
    dated.Save();
    clsWaitingList readBack;
    readBack.setId(dated.Id());
    EXPECT_EQ(readBack.CreationTimeStamp, DateTime::fromDate(QDate(2023, 5, 1), QTime(14, 5)));
    EXPECT_EQ(rows(), 2);
}

TEST_F(WaitingListTest, PropertyToTenantsMatchesEveryTickedCriterion)
{
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('OLD', 'Old & Co'), ('NEW', 'New Ltd')"_s);
    entry(u"NEW"_s, QDate(2024, 2, 1), 2, Currency::fromInt(3000), Currency::fromInt(4000));
    entry(u"OLD"_s, QDate(2023, 1, 1), 2, Currency::fromInt(4000), Currency::fromInt(6000), true);
    entry(u"GONE"_s, QDate(2023, 6, 1), 3, Currency::fromInt(1000), Currency::fromInt(2000));

    WaitingListCriteria c;
    // Nothing ticked: every entry, the longest waiting first, names from the customer list.
    WaitingListResults r = RunWaitingListSearch(c);
    EXPECT_EQ(r.heads, (QStringList{u"Date Added"_s, Captions()->CustomerCaption() + u" Code"_s,
                                    Captions()->CustomerCaption() + u" Description"_s}));
    ASSERT_EQ(r.rows.size(), 3);
    EXPECT_EQ(codes(r, 1), (QStringList{u"OLD"_s, u"GONE"_s, u"NEW"_s}));
    EXPECT_EQ(r.rows[0][2], u"Old & Co"_s);
    EXPECT_EQ(r.rows[1][2], QString());   // not in the customer list
    EXPECT_EQ(r.rows[0][0], Variant(DateTime::fromDate(QDate(2023, 1, 1))).toString());

    // Counts compare for equality.
    c.ticked[wlcrit::FirstCount] = true;
    c.counts[0] = 2;
    EXPECT_EQ(codes(RunWaitingListSearch(c), 1), (QStringList{u"OLD"_s, u"NEW"_s}));
    // The property's rent matches a range at either end.
    c.ticked[wlcrit::RentalRange] = true;
    c.rentalMin = Currency::fromInt(4000);
    c.rentalMax = Currency::fromInt(1);   // hidden in this direction: not read
    EXPECT_EQ(codes(RunWaitingListSearch(c), 1), (QStringList{u"OLD"_s, u"NEW"_s}));
    // A date tick left from the other direction adds nothing.
    c.ticked[wlcrit::DateAvailable] = true;
    c.dateStart = c.dateEnd = QDate(2000, 1, 1);
    EXPECT_EQ(RunWaitingListSearch(c).rows.size(), 2);
    // Features equal the property's exactly.
    for (std::size_t i = 0; i < 4; ++i)
        c.ticked[static_cast<std::size_t>(wlcrit::FirstFeature) + i] = true;
    c.yes = {true, false, false, false};
    EXPECT_EQ(codes(RunWaitingListSearch(c), 1), (QStringList{u"OLD"_s}));
    c.yes = {false, false, false, false};
    EXPECT_EQ(codes(RunWaitingListSearch(c), 1), (QStringList{u"NEW"_s}));
    // Area and type: a code with an apostrophe searches without error.
    c.ticked[wlcrit::Area] = true;
    c.areaCode = u"O'Sea"_s;
    EXPECT_TRUE(RunWaitingListSearch(c).rows.isEmpty());
    c.areaCode = u"sea "_s;
    c.ticked[wlcrit::UnitType] = true;
    c.unitType = u"  House"_s;
    EXPECT_EQ(codes(RunWaitingListSearch(c), 1), (QStringList{u"NEW"_s}));
}

TEST_F(WaitingListTest, TenantToPropertiesAndTheDateWindow)
{
    property(u"P1"_s, u"'SEA', 2, 1, 1, 1, 0, 0, 0, True, False, False, False"_s);
    property(u"P2"_s, u"'SEA', 3, 1, 1, 1, 0, 0, 0, False, False, False, False"_s, Currency::fromInt(6000));
    property(u"P'3"_s, u"'SEA', 2, 1, 1, 1, 0, 0, 0, True, False, False, False"_s, Currency::fromInt(3000));
    property(u"A0"_s, QString());   // no property details
    WaitingListCriteria c;
    c.direction = 1;
    EXPECT_EQ(codes(RunWaitingListSearch(c)), (QStringList{u"A0"_s, u"P'3"_s, u"P1"_s, u"P2"_s}));
    EXPECT_EQ(RunWaitingListSearch(c).rows[2], (QStringList{u"P1"_s, u"P1 house"_s}));

    // A count or feature criterion leaves out the item without details.
    c.ticked[wlcrit::FirstCount] = true;
    c.counts[0] = 2;
    EXPECT_EQ(codes(RunWaitingListSearch(c)), (QStringList{u"P'3"_s, u"P1"_s}));
    c.ticked[wlcrit::FirstCount] = false;
    c.ticked[wlcrit::FirstFeature] = true;
    c.yes[0] = false;
    EXPECT_EQ(codes(RunWaitingListSearch(c)), (QStringList{u"P2"_s}));
    c.ticked[wlcrit::FirstFeature] = false;

    // The rent within the range, both ends included.
    c.ticked[wlcrit::RentalRange] = true;
    c.rentalMin = Currency::fromInt(3000);
    c.rentalMax = Currency::fromInt(4000);
    EXPECT_EQ(codes(RunWaitingListSearch(c)), (QStringList{u"A0"_s, u"P'3"_s, u"P1"_s}));
    c.ticked[wlcrit::RentalRange] = false;

    // A booking touching the window at either end, cancelled or not, makes the item unavailable.
    insertBooking(1, u"P1"_s, u"D"_s, u"1 March 2024"_s, u"10 March 2024"_s);    // departs on the start
    insertBooking(2, u"P2"_s, u"C"_s, u"15 March 2024"_s, u"20 March 2024"_s);   // cancelled, arrives on the end
    insertBooking(3, u"A0"_s, u"D"_s, u"16 March 2024"_s, u"20 March 2024"_s);   // after the window
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ArrivalDate, DepartureDate) VALUES "
                      u"(4, #1 March 2024#, #30 March 2024#)"_s);   // without an item
    c.ticked[wlcrit::DateAvailable] = true;
    c.dateStart = QDate(2024, 3, 10);
    c.dateEnd = QDate(2024, 3, 15);
    EXPECT_EQ(codes(RunWaitingListSearch(c)), (QStringList{u"A0"_s, u"P'3"_s}));
}

TEST_F(WaitingListTest, PreferenceFromAnEntryOrAProperty)
{
    property(u"P'1"_s, u"'O''Sea', 2, 0, 1, 1, 0, 0, 0, True, False, True, False"_s);
    property(u"BARE"_s, QString(), Currency::fromInt(2500));
    property(u"FREE"_s, QString(), Currency());
    ExecuteCompanySql(u"INSERT INTO Areas (Code, Description) VALUES ('O''Sea', 'By the sea')"_s);

    const auto withDetails = LoadWaitingListPreference(0, u"P'1"_s);
    ASSERT_TRUE(withDetails);
    EXPECT_EQ(withDetails->areaCode, u"O'Sea"_s);
    EXPECT_EQ(withDetails->unitType, u"House"_s);
    EXPECT_EQ(withDetails->rental, (std::pair{Currency::fromInt(4000), Currency::fromInt(4000)}));
    EXPECT_EQ(withDetails->counts[0], std::int16_t{2});
    EXPECT_FALSE(withDetails->counts[1]);   // a count of 0 stays unticked
    EXPECT_EQ(withDetails->features, (std::array<std::optional<bool>, 4>{true, false, true, false}));
    EXPECT_EQ(GetAreaDescription(*withDetails->areaCode), u"By the sea"_s);
    EXPECT_EQ(GetAreaDescription(u"NONE"_s), QString());

    // Without details: the type, and the rent only when there is one.
    const auto bare = LoadWaitingListPreference(0, u"BARE"_s);
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->areaCode);
    EXPECT_EQ(bare->rental, (std::pair{Currency::fromInt(2500), Currency::fromInt(2500)}));
    EXPECT_EQ(bare->features, (std::array<std::optional<bool>, 4>{}));
    EXPECT_FALSE(LoadWaitingListPreference(0, u"FREE"_s)->rental);
    EXPECT_FALSE(LoadWaitingListPreference(0, u"P%"_s));   // a wildcard names no item

    // An entry with a minimum of 0 leaves the rental unticked; its features always load.
    const std::int32_t id = entry(u"C1"_s, QDate(2024, 1, 1), 1, Currency(), Currency::fromInt(5000));
    const auto wish = LoadWaitingListPreference(1, QString::number(id));
    ASSERT_TRUE(wish);
    EXPECT_FALSE(wish->rental);
    EXPECT_EQ(wish->areaCode, u"SEA"_s);
    EXPECT_EQ(wish->counts[0], std::int16_t{1});
    EXPECT_EQ(wish->features[0], false);
    EXPECT_FALSE(LoadWaitingListPreference(1, QString::number(id + 1)));
}

TEST_F(WaitingListTest, ReportEscapesTheGridAsItStands)
{
    const WaitingListResults empty = WaitingListResultColumns(1);
    const QStringList page = WaitingListReportPage(u"Tenant to Property"_s, empty.heads, {});
    EXPECT_EQ(page.mid(0, 7), (QStringList{u"<html>"_s, u"<head><title>Tenant to Property</title></head>"_s, u"<body>"_s,
                                            u"<center>"_s,
                                            u"<font size = '5' color = 'darkblue'><b>Tenant to Property</b></font>"_s,
                                            u"<br><br><br>"_s,
                                            u"<table cellpadding = '2' cellspacing = '0' border = '1' width=710>"_s}));
    EXPECT_EQ(page.mid(page.size() - 4), (QStringList{u"</table>"_s, u"</clear>"_s, u"</body>"_s, u"</html>"_s}));
    EXPECT_EQ(page.filter(u"<tr>"_s).size(), 1);   // the head row alone
    // Before any search the head row has empty cells.
    const QStringList blank = WaitingListReportPage(u"x"_s, {QString(), QString()}, {});
    EXPECT_EQ(blank.filter(u"<td bgcolor = 'darkblue'><font color = 'white'><b></b></font></td>"_s).size(), 2);
    const QStringList rows = WaitingListReportPage(u"x"_s, {u"Code"_s}, {{u"<b>A&B</b>"_s}});
    EXPECT_TRUE(rows.contains(u"<td>&lt;b&gt;A&amp;B&lt;/b&gt;</td>"_s));
}

} // namespace
} // namespace qb

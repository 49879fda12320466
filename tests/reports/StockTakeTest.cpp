/*
 * Checks the recount that writes the on-rent and available figures of items, and the stock take
 * page that lists items with their booking lines. The tests insert items and lines into the
 * company database, run the recount for one item type, and then read the figures back or flatten
 * the page into rows of cells joined by bars. Where figures are checked the recount comes first,
 * because the items are inserted with made-up ones.
 */
#include "reports/StockTake.h"

#include "bookings/BookingFixture.h"
#include "reports/PageRows.h"
#include "reports/ReportPage.h"

#include <thread>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Items carry these numbers in Branch, and SetUp inserts Branch rows with the same numbers as
// Colour. The two have to stay in step.
constexpr std::int32_t BranchA = 255;
constexpr std::int32_t BranchB = 65280;

class StockTakeTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (255, 'Durban', 'RSA'), (65280, 'Cape Town', '')"_s);
    }
    void TearDown() override { BusinessType() = 2; }

    // OnRent and Available start at 9, a value no recount here arrives at, so 9/9 afterwards means
    // the item was left alone. An empty link is stored as NULL.
    static void item(const QString& code, const QString& type, double inStock, std::int32_t branch = BranchA,
                     const QString& link = QString(), bool isLink = false)
    {
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, InStock, OnRent, Available, Branch, LinkCode, IsLinkCode, "_s
                          u"PlantNumber, CostPrice) VALUES ("_s +
                          SqlString(code) + u", 'Desc "_s + code + u"', "_s + SqlString(type) + u", "_s + SqlNumber(inStock) +
                          u", 9, 9, "_s + SqlNumber(branch) + u", "_s + (link.isEmpty() ? u"NULL"_s : SqlString(link)) + u", "_s +
                          (isLink ? u"True"_s : u"False"_s) + u", 'P1', 12.5)"_s);
    }
    static void line(std::int32_t number, const QString& itemCode, double qty, std::int32_t contract, const QString& status = u"L"_s)
    {
        // The booking has to exist before the update, which finds it by number to set the quantity
        // and site.
        insertBooking(number, itemCode, status, u"1 March 2024"_s, u"31 March 2024"_s, contract);
        ExecuteCompanySql(u"UPDATE Bookings SET QtyMain = "_s + SqlNumber(qty) + u", SiteNumber = 'S1' WHERE BookingNumber = "_s +
                          SqlNumber(number));
    }
    static QString figures(const QString& code)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT OnRent, Available FROM Item WHERE Code = "_s + SqlString(code),
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString out = rs->value(u"OnRent"_s).toString() + u"/"_s + rs->value(u"Available"_s).toString();
        rs->close();
        return out;
    }
    static StockTakeChoices choices(const QString& type, std::int32_t branch = AllBranchesId)
    {
        StockTakeChoices c;
        c.itemType = type;
        c.branchId = branch;
        // This text is fixed and does not follow the branch id given; the heading test looks for
        // it as it stands.
        c.branchText = u"All Branches,  All Branches"_s;
        c.printed = DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 0));
        return c;
    }
    // The rows after the heading row.
    static QStringList body(const StockTakeChoices& c) { return test::pageRows(StockTakePage(c)).mid(1); }
};

TEST_F(StockTakeTest, NonSerialCountsTheLinesOfTheLinkCodeOnlyForItemsOfThatType)
{
    item(u"LNK"_s, u"Non-Serial"_s, 0, BranchA, QString(), true);
    item(u"N1"_s, u"Non-Serial"_s, 10, BranchA, u"LNK"_s);
    item(u"N2"_s, u"Non-Serial"_s, 4, BranchA, u"LNK"_s);
    item(u"S1"_s, u"Serial"_s, 1, BranchA, u"LNK"_s);   // another type: its figures are left alone
    line(1, u"LNK"_s, 3, 100);
    line(2, u"LNK"_s, 2, 200);
    line(3, u"LNK"_s, 7, 300, u"A"_s);                  // returned
    line(4, u"N1"_s, 1, 400);                           // a line on the item's own code does not count here

    UpdateItemOnRentCounts(u"Non-Serial"_s);
    EXPECT_EQ(figures(u"N1"_s), u"5/5"_s);
    EXPECT_EQ(figures(u"N2"_s), u"5/-1"_s);
    EXPECT_EQ(figures(u"S1"_s), u"9/9"_s);

    const QString date = ReportPage::shortDate(DateTime::fromDate(QDate(2024, 3, 1)));
    // The lines of the link code are printed again under each item that has it, while the link
    // item itself gets no row.
    EXPECT_EQ(body(choices(u"Non-Serial"_s)),
              (QStringList{u"N1|Desc N1|P1|10|5|5"_s, u"100|Customer|C1|S1|3|"_s + date, u"200|Customer|C1|S1|2|"_s + date,
                           u"N2|Desc N2|P1|4|5|-1"_s, u"100|Customer|C1|S1|3|"_s + date, u"200|Customer|C1|S1|2|"_s + date}));
}

TEST_F(StockTakeTest, SerialLinesBranchesAndLeftOutItems)
{
    item(u"S1"_s, u"Serial"_s, 2);
    item(u"S2"_s, u"Serial"_s, 4);
    item(u"S3"_s, u"Serial"_s, 1, BranchB);
    // This item and L1 are serial items of branch A, yet neither may appear in the branch list
    // below; H1 drops out by its type.
    item(u"ZGR1"_s, u"Serial"_s, 1);
    item(u"L1"_s, u"Serial"_s, 1, BranchA, QString(), true);
    item(u"H1"_s, u"Hygiene"_s, 1);
    line(1, u"S1"_s, 1, 10);
    line(2, u"S1"_s, 1, 20);
    line(3, u"S1"_s, 1, 20);   // the same as the line before it in all that is printed

    UpdateItemOnRentCounts(u"Serial"_s);
    // The three lines count as 3 on rent against a stock of 2, including the one that prints the
    // same as another.
    EXPECT_EQ(figures(u"S1"_s), u"3/-1"_s);
    EXPECT_EQ(figures(u"S2"_s), u"0/4"_s);

    QStringList codes;
    for (const QString& row : body(choices(u"Serial"_s, BranchA)))
        codes << row.section(u'|', 0, 0);
    // Contract 20 shows once because its two lines print alike. S3 belongs to the other branch and
    // is missing here, but comes back when all branches are asked for.
    EXPECT_EQ(codes, (QStringList{u"S1"_s, u"10"_s, u"20"_s, u"S2"_s}));
    codes.clear();
    for (const QString& row : body(choices(u"Serial"_s)))
        if (row.startsWith(u'S'))
            codes << row.section(u'|', 0, 0);
    EXPECT_EQ(codes, (QStringList{u"S1"_s, u"S2"_s, u"S3"_s}));
    EXPECT_TRUE(body(choices(u"Recovery"_s)).isEmpty());
}

TEST_F(StockTakeTest, HeadingsFollowTheCostColumnAndTheBusiness)
{
    item(u"S1"_s, u"Serial"_s, 2);
    line(1, u"S1"_s, 1, 10);
    UpdateItemOnRentCounts(u"Serial"_s);
    struct Case {
        bool cost;
        std::int32_t manages;
        const char* heading;
        const char* item;
        const char* line;
    };
    // The cost column adds a price cell to the item row and an empty cell to the line row, so that
    // the later cells stay under their headings. Managing value 4 changes PLANT to COLOR but not
    // the cell below it. The line texts end in a bar because the date is added when comparing.
    const Case cases[] = {
        {false, 2, "CODE|DESCRIPTION|PLANT|STOCK|O/RENT|O/HAND|COUNT", "S1|Desc S1|P1|2|1|1", "10|Customer|C1|S1|1|"},
        {true, 2, "CODE|DESCRIPTION|PLANT|C/PRICE|STOCK|O/RENT|O/HAND|COUNT", "S1|Desc S1|P1|12.50|2|1|1", "10|Customer|C1||S1|1|"},
        {false, 4, "CODE|DESCRIPTION|COLOR|STOCK|O/RENT|O/HAND|COUNT", "S1|Desc S1|P1|2|1|1", "10|Customer|C1|S1|1|"},
    };
    const QString date = ReportPage::shortDate(DateTime::fromDate(QDate(2024, 3, 1)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        // The parameters are shared, so the value is set anew for each case, before the page is
        // built.
        Parameters()->setThisDatabaseManages(c.manages);
        StockTakeChoices choice = choices(u"Serial"_s);
        choice.costPrice = c.cost;
        const QStringList page = StockTakePage(choice);
        const QStringList rows = test::pageRows(page);
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(rows[0], QString::fromUtf8(c.heading));
        EXPECT_EQ(rows[1], QString::fromUtf8(c.item));
        EXPECT_EQ(rows[2], QString::fromUtf8(c.line) + date);
        EXPECT_TRUE(page.join(u'\n').contains(u"Current Branch - All Branches,  All Branches"_s));
    }
}

TEST_F(StockTakeTest, ALinePutOnRentElsewhereDuringTheRecountIsKept)
{
    item(u"S1"_s, u"Serial"_s, 5);
    line(1, u"S1"_s, 2, 10);
    // Another workstation puts one more on rent and adds it to the item's figures, as issuing does.
    const db::ConnectionPtr other = db::openFileDatabase(CompanyConnection()->path(), test::companyDatabasePassword());
    // Declared outside the callback because it is joined after the recount has returned. Joining
    // inside would hang, with the thread waiting for the lock that the recount still holds.
    std::thread issue;
    UpdateItemOnRentCounts(*CompanyConnection(), u"Serial"_s, [&] {
        issue = std::thread([&other] {
            db::TransactionGuard guard(*other);
            other->execute(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, QtyMain, GroupNumber, "_s
                           u"Invoiced, DurationCharged) VALUES (2, 'S1', 0, 'L', 'C2', 1, 11, False, 0)"_s);
            other->execute(u"UPDATE Item SET OnRent = OnRent + 1, Available = Available - 1 WHERE Code = 'S1'"_s);
            guard.commit();
        });
        // Time enough for the other write to land here, were the recount not holding the write lock.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    });
    issue.join();
    // The recount stores 2 on rent and 5 - 2 = 3 available, then the waiting write makes them 3
    // and 2. Had that write landed in the middle, the recount would have overwritten it with
    // figures that miss the new line.
    EXPECT_EQ(figures(u"S1"_s), u"3/2"_s);
}

} // namespace
} // namespace qb

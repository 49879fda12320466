/*
 * Checks the validation of kit lines before they go on a contract, together with the tariff
 * switch, the quotation query and the failure report. The check walks a line buffer and takes what
 * it must know about users, bookings and tariffs from a facts object, so these tests need no
 * database. Problems are gathered in a list and do not stop the check; the report turns that list
 * into HTML.
 */
#include "contracts/KitFailureList.h"
#include "contracts/QuotationImport.h"
#include "core/modGeneral/BranchTable.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The defaults, one wanted and ten in stock, raise no quantity problem, so a test names only the
// values that should fail.
KitLine line(const QString& code, const QString& type, int branch, int qty = 1, int stock = 10)
{
    KitLine l;
    l.ItemCode = code;
    l.ItemType = type;
    l.BranchID = branch;
    l.Qty = Currency::fromInt(qty);
    l.QtyInStock = Currency::fromInt(stock);
    return l;
}

// Joins code and message in list order, so that a comparison covers the order of the problems as
// well as their text.
QStringList messages(const KitFailureList& f)
{
    QStringList out;
    for (const KitFailure& x : f.failures())
        out << x.ItemCode + u": "_s + x.Message;
    return out;
}

// Answers for the check: only S1 is on the contract, S1 and S2 are booked, and NT alone has no
// tariff. The stock question counts its calls through a captured this, so an object must stay
// where it was built; a copy would still count into the first one.
struct Facts {
    KitCheckFacts facts;
    int asked = 0;
    explicit Facts(bool acceptShort, int userBranch = 5)
    {
        facts.UserBranch = userBranch;
        facts.TariffName = [](const QString& code) { return code == u"NT"_s ? QString() : u"T1"_s; };
        facts.ContractHasItem = [](const QString& code) { return code == u"S1"_s; };
        facts.BookedItems = {u"S1"_s, u"S2"_s};
        facts.AcceptShortStock = [this, acceptShort] {
            ++asked;
            return acceptShort;
        };
    }
};

TEST(KitCheckTest, EveryProblemOfTheLiveLinesIsCollected)
{
    KitLineBuffer b;
    b.Append(line(u"C1"_s, u"POS"_s, 99));                  // a charge passes, whatever its branch
    b.Append(line(u"S1"_s, u"Serial"_s, 5));                // on this contract and booked
    b.Append(line(u"S3"_s, u"Serial"_s, 6));                // another branch
    // This line is booked and belongs to another branch, so it would add messages if removed lines
    // were checked. Its absence from every expected list shows that they are skipped.
    KitLine removed = line(u"S2"_s, u"Serial"_s, 6);
    removed.Removed = true;
    b.Append(removed);
    b.Append(line(u"B1"_s, u"Non-Serial"_s, 5, 5, 2));      // short of stock
    b.Append(line(u"B2"_s, u"Non-Serial"_s, 5, 0, 2));      // nothing wanted
    b.Append(line(u"NT"_s, u"Serial"_s, 5));                // no tariff

    struct Case {
        const char* name;
        bool acceptShort;
        bool useTariff;
        int userBranch;
        QStringList expected;
    };
    // Problems come in line order, and within a line the branch comes before the contract, the
    // booking and the quantity. One problem does not hide the next: S1 gives two messages for a
    // user of branch 5 and three for a user on All Branches, whose id matches no line's branch. NT
    // is reported for its tariff only when tariffs are in use.
    const Case cases[] = {
        {"short stock refused", false, false, 5,
         {u"S1: Existing Item"_s, u"S1: Item not available for selected date range"_s,
          u"S3: Item branch not the same as User branch"_s,
          u"B1: Available Stock less than Kit Item quantity required"_s, u"B2: Item quantity zero"_s}},
        {"short stock accepted, tariffs in use", true, true, 5,
         {u"S1: Existing Item"_s, u"S1: Item not available for selected date range"_s,
          u"S3: Item branch not the same as User branch"_s, u"B2: Item quantity zero"_s,
          u"NT: Item Tariff not setup for this Item"_s}},
        {"a user on All Branches", true, false, AllBranchesId,
         {u"S1: Item branch not the same as User branch"_s, u"S1: Existing Item"_s,
          u"S1: Item not available for selected date range"_s, u"S3: Item branch not the same as User branch"_s,
          u"B1: Item branch not the same as User branch"_s, u"B2: Item branch not the same as User branch"_s,
          u"B2: Item quantity zero"_s, u"NT: Item branch not the same as User branch"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Facts f(c.acceptShort, c.userBranch);
        f.facts.UseItemTariff = c.useTariff;
        EXPECT_EQ(messages(CheckKitLines(b, f.facts)), c.expected);
        // B1 wants 5 of 2 and raises the question; B2 wants none of 2 and does not. The count is
        // one whether the answer is yes or no.
        EXPECT_EQ(f.asked, 1);   // only the short bulk line asks
    }
}

TEST(KitCheckTest, OnlyTheDayUnitOfAFixedDateContractKeepsTariffs)
{
    // The unit matters only when the fourth flag is set: unit 2 without it keeps the tariffs, and
    // with it unit 0 keeps them while unit 1 turns them off. Each of the first three flags turns
    // them off alone.
    EXPECT_FALSE(ItemTariffsOff(false, false, false, false, 2));
    EXPECT_FALSE(ItemTariffsOff(false, false, false, true, 0));
    EXPECT_TRUE(ItemTariffsOff(false, false, false, true, 1));
    EXPECT_TRUE(ItemTariffsOff(true, false, false, false, 0));
    EXPECT_TRUE(ItemTariffsOff(false, true, false, false, 0));
    EXPECT_TRUE(ItemTariffsOff(false, false, true, false, 0));
}

TEST(KitCheckTest, TheQuotationListFollowsTheFixedDateUnit)
{
    EXPECT_EQ(QuotationListSql(false, 2), u"SELECT * FROM QuotationHeader WHERE WONumber = 0"_s);
    EXPECT_EQ(QuotationListSql(true, 0), u"SELECT * FROM QuotationHeader WHERE WONumber = 0 AND HireQuotationUnit = 0"_s);
    EXPECT_EQ(QuotationListSql(true, 2), u"SELECT * FROM QuotationHeader WHERE WONumber = 0 AND HireQuotationUnit = 2"_s);
    // A negative unit means none is chosen, so the filter is left out even with the flag set.
    EXPECT_EQ(QuotationListSql(true, -1), u"SELECT * FROM QuotationHeader WHERE WONumber = 0"_s);
}

TEST(KitCheckTest, TheFailureReportEscapesEveryValue)
{
    KitFailureList f;
    // The ampersand has to be replaced before the other characters, otherwise the one in &lt;
    // would be escaped a second time.
    f.Add(u"A<1>"_s, u"Tom & \"Jerry\""_s);
    const QStringList lines = f.ReportLines(DateTime::fromDate(QDate(2026, 12, 20), QTime(14, 5, 9)));
    // Six lines of heading, five for the one failure and three to close. The failure's row
    // therefore starts at index 6, with its code at 8 and its message at 9.
    ASSERT_EQ(lines.size(), 6 + 5 + 3);
    EXPECT_EQ(lines[3], u"<h4 align='center'><font color = 'Blue'><font size = 1 face='Arial'>PRINTED DATE: 20 "
                        u"DECEMBER 2026&nbsp;&nbsp;&nbsp;&nbsp;TIME: 14:05:09</font></h3>"_s);
    EXPECT_EQ(lines[6], u"<tr>"_s);
    EXPECT_EQ(lines[7], u"<td width = 75><font size = 2>Item Code</font></td>"_s);
    EXPECT_EQ(lines[8], u"<td width = 100><font size = 2>A&lt;1&gt;</font></td>"_s);
    EXPECT_EQ(lines[9], u"<td><font size = 2>Tom &amp; &quot;Jerry&quot;</font></td>"_s);
    EXPECT_EQ(lines.last(), u"</html>"_s);
}

} // namespace
} // namespace qb

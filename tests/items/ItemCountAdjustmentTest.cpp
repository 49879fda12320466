/*
 * Follows a stock count from selection to posting: a selection becomes SQL, the SQL fills an
 * ItemCountList, counts and ticks are set on its entries, and PostItemCount writes them to Item
 * and ItemHistory. Entries are numbered from 0, and a list that found nothing still holds one
 * blank entry. Posting first applies the same checks as ItemCountRefusal and throws before writing
 * if one fails. The tests then compare the tables as text, mostly through the fixture's history()
 * and itemState().
 */
#include "items/ItemCountAdjustment.h"

#include "ItemCountFixture.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "support/TestEnvironment.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ItemCountAdjustmentTest : public test::ItemCountFixture {
protected:
    // Gives each entry as number:code, so the blank entry of an empty list shows as "0:".
    static QStringList codes(const ItemCountList& list)
    {
        QStringList out;
        for (const ItemCountEntry& e : list.entries())
            out << u"%1:%2"_s.arg(e.EntryNumber).arg(e.ItemCode);
        return out;
    }
    // The list is always read for the fixture's main branch, so an item of the other branch can
    // turn up only if the selection ignores branches.
    static ItemCountList loaded(CountSelection how, const QString& type, std::int32_t category = 0,
                                const QString& code = QString())
    {
        ItemCountList list;
        list.clear();
        list.load(ItemCountSql(how, type, Branch, category, code));
        return list;
    }
    // Lies two weeks before the test clock, so a result shows whether the count date or today was
    // written. The time of day is there to be dropped from the stored count date.
    static DateTime countDate() { return DateTime::fromDate(QDate(2024, 3, 1), QTime(16, 45)); }
};

TEST_F(ItemCountAdjustmentTest, EachSelectionListsItsItemsInCodeOrder)
{
    // B2 is added before A1 to prove the sorting. Of the rest, C3 has another type, D4 another
    // branch, ZGR01 is left out for its code and L5 for its link flag.
    addItem(u"B2"_s, u"Serial"_s, {}, Branch, 3, u"A description of thirty chars"_s);
    addItem(u"A1"_s, u"Serial"_s, {4.5, 1, 3.5});
    addItem(u"C3"_s, u"Plant"_s, {}, Branch, 3);
    addItem(u"D4"_s, u"Serial"_s, {}, OtherBranch, 3);
    addItem(u"ZGR01"_s, u"Serial"_s, {});
    addItem(u"L5"_s, u"Serial"_s, {});
    sql(u"UPDATE Item SET IsLinkCode = True WHERE Code = 'L5'"_s);

    const ItemCountList serial = loaded(CountSelection::AllItems, u"Serial"_s);
    EXPECT_EQ(codes(serial), (QStringList{u"0:A1"_s, u"1:B2"_s}));
    EXPECT_EQ(serial.EntryCount(), 2);
    const ItemCountEntry& a1 = serial.entries()[0];
    // Stock is held whole, halves to the even number.
    EXPECT_EQ(a1.InStock, 4);
    EXPECT_EQ(a1.OnRent, 1);
    // Both 4.5 and 3.5 become 4. Rounding halves up would give 5 for the first, and cutting them
    // off would give 3 for the second.
    EXPECT_EQ(a1.Available, 4);
    EXPECT_EQ(a1.PlantNumber, u"P-A1"_s);
    // The description is cut to 25 characters.
    EXPECT_EQ(serial.entries()[1].Description, u"A description of thirty c"_s);

    // Choosing by category disregards the type: C3 is a Plant item and is listed although Serial
    // is passed. D4 has the same category but stays out because of its branch.
    EXPECT_EQ(codes(loaded(CountSelection::ByCategory, u"Serial"_s, 3)), (QStringList{u"0:B2"_s, u"1:C3"_s}));
    // One code ignores branch and exclusions.
    EXPECT_EQ(codes(loaded(CountSelection::ByItemCode, QString(), 0, u"d4"_s)), QStringList{u"0:D4"_s});
    // Nothing found: the one blank entry.
    const ItemCountList none = loaded(CountSelection::AllItems, u"Hygiene"_s);
    EXPECT_EQ(codes(none), QStringList{u"0:"_s});
    // The entry count is 0 although entries() has one element, so the two must not be used
    // interchangeably.
    EXPECT_EQ(none.EntryCount(), 0);
    // A quote in a typed code stays a value.
    EXPECT_EQ(codes(loaded(CountSelection::ByItemCode, QString(), 0, u"x' OR 'a'='a"_s)), QStringList{u"0:"_s});
}

TEST_F(ItemCountAdjustmentTest, PagesStartEveryElevenEntries)
{
    struct Case {
        const char* name;
        // The entry numbers in the first and last of the eleven rows on screen, empty where a row
        // shows nothing.
        std::optional<int> row0, row10;
        // The number of the last entry, which is one less than the number of entries.
        int highest;
        // The first and last entry of the page to show, or nothing if there is no page to turn to.
        std::optional<std::pair<int, int>> next, back;
    };
    const Case cases[] = {
        {"11 entries: Next draws the page again", 0, 10, 10, std::pair{0, 10}, std::pair{0, 10}},
        {"12 entries, first page", 0, 10, 11, std::pair{11, 11}, std::pair{0, 10}},
        {"12 entries, second page", 11, std::nullopt, 11, std::nullopt, std::pair{0, 10}},
        {"30 entries, second page", 11, 21, 29, std::pair{22, 29}, std::pair{0, 10}},
        {"3 entries", 0, std::nullopt, 2, std::nullopt, std::pair{0, 2}},
        {"empty rows", std::nullopt, std::nullopt, 0, std::nullopt, std::nullopt},
    };
    auto pair = [](const std::optional<CountPage>& p) {
        return p ? std::optional(std::pair{p->first, p->last}) : std::nullopt;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A next page needs a filled last row. With 30 entries the page after 11 to 21 starts at
        // 22 and is cut at 29. Going back from the first page gives that page again, cut to the
        // list: 0 to 2 for three entries.
        EXPECT_EQ(pair(NextCountPage(c.row0, c.row10, c.highest)), c.next);
        EXPECT_EQ(pair(PreviousCountPage(c.row0, c.highest)), c.back);
    }
}

TEST_F(ItemCountAdjustmentTest, TickedCountsCorrectStockAndEveryListedItemKeepsItsCount)
{
    clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 30)));
    addItem(u"A1"_s, u"Serial"_s, {8, 3, 5});
    addItem(u"B2"_s, u"Serial"_s, {6, 0, 6});
    addItem(u"C3"_s, u"Serial"_s, {9, 1, 8});
    ItemCountList list = loaded(CountSelection::AllItems, u"Serial"_s);
    list.setCount(0, 7);
    // The count of 7 is compared with the 5 available, not with the 8 in stock. The difference of
    // 2 is then added to the stock, giving 10.
    EXPECT_EQ(list.entries()[0].Adjustment, 2);
    EXPECT_EQ(list.entries()[0].NewInStock, Currency::fromInt(10));
    list.entry(0).Adjust = true;
    list.setCount(1, 4);   // counted, not ticked
    // Another workstation puts one more on hire after the list was read.
    sql(u"UPDATE Item SET OnRent = 4 WHERE Code = 'A1'"_s);

    PostItemCount(list, countDate(), CurrentUser().get(), Branch);

    // The history row is dated by the clock, not by the count date. Its 7 is the user's id, which
    // happens to equal the count.
    EXPECT_EQ(history(), QStringList{u"A1:15/03/2024:2:Adjustment:7:255:10"_s});
    // Available is 10 less the 4 now on hire. The figure of 3 read with the list would have given
    // 7, so posting must use the row as it stands.
    EXPECT_EQ(itemState(u"A1"_s), u"7:10:6:01/03/2024"_s);
    // An item that is not ticked stores its count and date but keeps its stock figures.
    EXPECT_EQ(itemState(u"B2"_s), u"4:6:6:01/03/2024"_s);
    // An entry without a count is stored as 0 and still gets the count date.
    EXPECT_EQ(itemState(u"C3"_s), u"0:9:8:01/03/2024"_s);
}

TEST_F(ItemCountAdjustmentTest, OnlyTickedItemsAreMarkedForTheCentralDatabase)
{
    addItem(u"A1"_s, u"Serial"_s, {8, 3, 5});
    addItem(u"B2"_s, u"Serial"_s, {6, 0, 6});
    // An old stamp and a cleared mark make a fresh one visible. Both are set back before the
    // second posting for the same reason.
    sql(u"UPDATE Item SET ChangeTimeStamp = #1 January 2020#, ToSyncMaster = False"_s);
    ItemCountList list = loaded(CountSelection::AllItems, u"Serial"_s);
    list.setCount(0, 7);
    list.entry(0).Adjust = true;
    list.setCount(1, 6);
    const QString marks = u"SELECT Code, ToSyncMaster, ChangeTimeStamp FROM Item ORDER BY Code"_s;

    Parameters()->setSyncSlave(true);
    PostItemCount(list, countDate(), CurrentUser().get(), Branch);
    // On a slave the ticked item is marked for the master and stamped with the clock's time. On a
    // master, below, it is only stamped.
    EXPECT_EQ(rows(marks), (QStringList{u"A1:True:15/03/2024 10:30:00"_s, u"B2:False:01/01/2020"_s}));

    sql(u"UPDATE Item SET ChangeTimeStamp = #1 January 2020#, ToSyncMaster = False"_s);
    Parameters()->setSyncSlave(false);
    Parameters()->setSyncMaster(true);
    PostItemCount(list, countDate(), CurrentUser().get(), Branch);
    EXPECT_EQ(rows(marks), (QStringList{u"A1:False:15/03/2024 10:30:00"_s, u"B2:False:01/01/2020"_s}));
}

TEST_F(ItemCountAdjustmentTest, ARefusedCountWritesNothing)
{
    addItem(u"A1"_s, u"Serial"_s, {8, 3, 5});
    addItem(u"B2"_s, u"Serial"_s, {6, 0, 6});
    ItemCountList list = loaded(CountSelection::AllItems, u"Serial"_s);
    list.setCount(0, 7);
    list.entry(0).Adjust = true;
    list.entry(1).Adjust = true;   // ticked with no count typed

    // A user as constructed, with no permission set.
    clsUser noRight;
    struct Case {
        const char* name;
        const clsUser* user;
        // Whether item B2 gets a count in this case; otherwise it stays ticked without one.
        bool typeSecond;
        std::int32_t secondCount;
        QString refusal;
    };
    const Case cases[] = {
        {"a ticked row without a count", CurrentUser().get(), false, 0,
         u"No count has been typed for item B2, which is ticked for adjustment."_s},
        {"no right to edit items", &noRight, true, 1, u"You do not have permission to adjust item stock."_s},
        {"nobody signed in", nullptr, true, 1, u"You do not have permission to adjust item stock."_s},
        {"a count the item cannot hold", CurrentUser().get(), true, 40000,
         u"The count of item B2 must lie between -32768 and 32767."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case works on its own copy, so a count typed in one does not carry over into the
        // next.
        ItemCountList attempt = list;
        if (c.typeSecond)
            attempt.setCount(1, c.secondCount);
        // The question asked beforehand and the error thrown on posting must give the same text.
        EXPECT_EQ(ItemCountRefusal(attempt, c.user), std::optional(c.refusal));
        try {
            PostItemCount(attempt, countDate(), c.user, Branch);
            ADD_FAILURE() << "posted";
        } catch (const Error& e) {
            EXPECT_EQ(e.description(), c.refusal);
        }
        EXPECT_EQ(history(), QStringList());
        // A1 is in order by itself, yet it stays untouched: one bad row refuses the whole list.
        // 30/12/1899 is day zero of the date type, meaning no count date was written.
        EXPECT_EQ(itemState(u"A1"_s), u"0:8:5:30/12/1899"_s);
    }
}

TEST_F(ItemCountAdjustmentTest, AFailurePartWayLeavesTheWholeCountUnwritten)
{
    addItem(u"A1"_s, u"Serial"_s, {8, 3, 5});
    addItem(u"B2"_s, u"Serial"_s, {6, 0, 6});
    ItemCountList list = loaded(CountSelection::AllItems, u"Serial"_s);
    for (int e = 0; e < 2; ++e) {
        list.setCount(e, 9);
        list.entry(e).Adjust = true;
    }
    // B2 is second in the list, so the failure can strike after A1 has been written. ABORT undoes
    // only the failing statement in SQLite and leaves the transaction open, so taking A1 back is
    // up to the posting code.
    CompanyConnection()->executeNative(
        u"CREATE TRIGGER refuse_b2 BEFORE INSERT ON ItemHistory WHEN NEW.ItemCode = 'B2' "
        "BEGIN SELECT RAISE(ABORT, 'injected failure'); END"_s);

    EXPECT_THROW(PostItemCount(list, countDate(), CurrentUser().get(), Branch), Error);

    EXPECT_EQ(history(), QStringList());
    EXPECT_EQ(itemState(u"A1"_s), u"0:8:5:30/12/1899"_s);
    // A transaction left open here would swallow later writes on the same connection.
    EXPECT_EQ(CompanyConnection()->transactionDepth(), 0);
}

TEST_F(ItemCountAdjustmentTest, TheBlankEntryAndVanishedItemsArePassedOver)
{
    // No item exists yet, so this list holds only the blank entry, which is then counted and
    // ticked like a real one.
    ItemCountList list = loaded(CountSelection::AllItems, u"Serial"_s);
    list.setCount(0, 3);
    list.entry(0).Adjust = true;
    addItem(u"A1"_s, u"Serial"_s, {8, 3, 5});
    ItemCountList gone = loaded(CountSelection::AllItems, u"Serial"_s);
    // The item disappears between reading and posting. Posting must neither fail nor bring it
    // back, nor leave a history row for it.
    sql(u"DELETE FROM Item WHERE Code = 'A1'"_s);
    gone.setCount(0, 3);
    gone.entry(0).Adjust = true;

    PostItemCount(list, countDate(), CurrentUser().get(), Branch);
    PostItemCount(gone, countDate(), CurrentUser().get(), Branch);
    EXPECT_EQ(history(), QStringList());
    EXPECT_EQ(count(u"Item"_s), 0);
}

TEST_F(ItemCountAdjustmentTest, TheReconciliationHasARowPerEntryWithItsVariance)
{
    addItem(u"A1"_s, u"Serial"_s, {8, 3, 5});
    addItem(u"B2"_s, u"Serial"_s, {6, 0, 6});
    ItemCountList list = loaded(CountSelection::AllItems, u"Serial"_s);
    list.setCount(0, 2);
    const db::RecordsetPtr rs = ItemCountReconSource(list, u"Durban,  ZA"_s, u"Ann Lee"_s, countDate(), u"Serial"_s);
    QStringList out;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        QStringList fields;
        for (int i = 0; i < rs->fieldCount(); ++i)
            fields << rs->field(i).value().toString();
        out << fields.join(u'|');
    }
    // For A1 the variance 3 is the 5 available less the 2 counted, and the new stock is 8 less 3.
    // B2 has no count and is reckoned as counted 0, so its variance is 6 and its new stock 0.
    EXPECT_EQ(out, (QStringList{u"A1|Item A1|P-A1|8|3|5|2|3|5|Durban,  ZA|Ann Lee|01/03/2024|Serial"_s,
                                u"B2|Item B2|P-B2|6|0|6|0|6|0|Durban,  ZA|Ann Lee|01/03/2024|Serial"_s}));
}

} // namespace
} // namespace qb

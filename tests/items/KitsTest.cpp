/*
 * Saves kit headers and lines one by one and then as a whole kit. On its own, a header is updated
 * under its code while a line is added at each save. SaveKit puts both in one step: the given
 * lines replace the old ones, or a failure leaves the header and lines as they were.
 */
#include "items/collKitItemHeader.h"
#include "items/collKitItemLines.h"

#include "ItemsDatabase.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using KitsTest = test::ItemsDatabase;

// The header code is left empty: a single save needs it set first, while SaveKit fills it in.
clsKitItemLines line(const char* item, double qty)
{
    clsKitItemLines l;
    l.setItemCode(QString::fromLatin1(item));
    l.setQty(Currency::fromDouble(qty));
    return l;
}

TEST_F(KitsTest, AHeaderIsSavedByItsCodeAndLinesAreInsertedEachTime)
{
    clsKitItemHeader header;
    // The quote in the code checks that values are escaped on their way into the statements.
    header.setCode(u"K'1"_s);
    header.setDescription(u"Site kit"_s);
    collKitItemHeader headers;
    headers.Save(header);
    header.setDescription(u"Site kit, large"_s);
    header.Save();
    EXPECT_EQ(rows(u"SELECT Code, Description FROM KitItemHeader"_s), QStringList{u"K'1:Site kit, large"_s});

    clsKitItemHeader loaded;
    loaded.LoadFromId(u"K'1"_s);
    EXPECT_EQ(loaded.Description(), u"Site kit, large"_s);
    loaded.LoadFromId(u"NONE"_s);
    EXPECT_EQ(loaded.Code(), u"K'1"_s);   // no row: the values stay

    const clsKitItemLines fresh;
    EXPECT_EQ(fresh.Qty(), Currency());
    EXPECT_TRUE(fresh.ItemCode().isEmpty());
    EXPECT_TRUE(fresh.HeaderCode().isEmpty());

    collKitItemLines lines;
    lines.GetKitItemLines(u"K'1"_s);
    EXPECT_EQ(lines.Count(), 0);
    // Taken by value, since the elements of the list are const and the header code has yet to be
    // set.
    for (clsKitItemLines l : {line("ZED", 1), line("O'NE", 2.5)}) {
        l.setHeaderCode(u"K'1"_s);
        lines.Save(l);
    }
    clsKitItemLines twice = line("ZED", 1);
    twice.setHeaderCode(u"K'1"_s);
    twice.Save();
    lines.GetKitItemLines(u"K'1"_s);
    // ZED was saved twice and counts twice. Item numbers start at 1 and follow the item code, not
    // the order of saving.
    ASSERT_EQ(lines.Count(), 3);
    EXPECT_EQ(lines.Item(1)->ItemCode(), u"O'NE"_s);
    EXPECT_EQ(lines.Item(1)->Qty(), Currency::fromDouble(2.5));
    EXPECT_EQ(lines.Item(3)->ItemCode(), u"ZED"_s);
    EXPECT_EQ(lines.AddNew(), nullptr);

    clsKitItemLines first;
    first.LoadFromHeaderCode(u"K'1"_s);
    EXPECT_EQ(first.HeaderCode(), u"K'1"_s);
}

TEST_F(KitsTest, AKitSavedAsAWholeReplacesItsLinesOrLeavesEverythingAsItWas)
{
    clsKitItemHeader header;
    header.setCode(u"K2"_s);
    header.setDescription(u"Before"_s);
    std::vector<clsKitItemLines> lines{line("A1", 1), line("B1", 2)};
    SaveKit(header, lines);
    EXPECT_EQ(rows(u"SELECT HeaderCode, ItemCode, Qty FROM KitItemLines ORDER BY ItemCode"_s),
              (QStringList{u"K2:A1:1"_s, u"K2:B1:2"_s}));

    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON KitItemLines "
                                       u"WHEN NEW.ItemCode = 'BAD' BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    header.setDescription(u"After"_s);
    // C1 goes before the refused line, so there is already a new line to undo when the error
    // comes.
    std::vector<clsKitItemLines> failing{line("C1", 3), line("BAD", 1)};
    EXPECT_THROW(SaveKit(header, failing), Error);
    EXPECT_EQ(rows(u"SELECT Description FROM KitItemHeader"_s), QStringList{u"Before"_s});
    EXPECT_EQ(rows(u"SELECT ItemCode FROM KitItemLines ORDER BY ItemCode"_s), (QStringList{u"A1"_s, u"B1"_s}));

    std::vector<clsKitItemLines> replacing{line("C1", 3)};
    SaveKit(header, replacing);
    // A1 and B1 are gone: the old lines are not kept beside the new one.
    EXPECT_EQ(rows(u"SELECT HeaderCode, ItemCode FROM KitItemLines"_s), QStringList{u"K2:C1"_s});
}

} // namespace
} // namespace qb

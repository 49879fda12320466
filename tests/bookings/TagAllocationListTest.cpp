#include "bookings/TagAllocationList.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/types/Variant.h"
#include "support/CompanyDatabaseFixture.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

constexpr std::int32_t Booking = 12;

class TagAllocationListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    }

    // The rows of a table for the booking as "tag|holder", in Id order where there is one.
    static QStringList rows(const QString& table, std::int32_t booking = Booking)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT TagNum, TagHolderDesc FROM "_s + table +
                                                             u" WHERE ResNum = ? ORDER BY TagNum"_s,
                                                         {Variant(booking)}, db::CursorType::ForwardOnly,
                                                         db::LockType::ReadOnly);
        QStringList out;
        for (; !rs->eof(); rs->moveNext())
            out << rs->value(u"TagNum"_s).toString() + u'|' + rs->value(u"TagHolderDesc"_s).toString();
        return out;
    }
    static QStringList entries(const TagAllocationList& list)
    {
        QStringList out;
        for (const TagListEntry& e : list.Entries())
            out << e.tagNum + u'|' + e.holderDesc + u'|' + e.id;
        return out;
    }
    static void allocate(const QString& tag, const QString& holder, std::int32_t booking = Booking)
    {
        ExecuteCompanySql(u"INSERT INTO TagAllocation (ResNum, TagNum, TagHolderDesc) VALUES (?, ?, ?)"_s,
                          {Variant(booking), Variant(tag), Variant(holder)});
    }
};

TEST_F(TagAllocationListTest, TwoAddedAndSavedTwiceMakeTwoRows)
{
    TagAllocationList list;
    list.LoadTags(Booking);
    list.PutTagInList(0, u"1001"_s, u"Ann Smith"_s);
    list.PutTagInList(0, u"1002"_s, u"Bob Jones"_s);
    // An entry not yet saved is edited in place: no second entry.
    list.ChangeEntry(1, u"1002"_s, u"Bob Jones Jr"_s);
    EXPECT_EQ(entries(list), (QStringList{u"1001|Ann Smith|0"_s, u"1002|Bob Jones Jr|0"_s}));
    list.SaveTags(Booking);
    EXPECT_EQ(rows(u"TagAllocation"_s), (QStringList{u"1001|Ann Smith"_s, u"1002|Bob Jones Jr"_s}));
    // The new rows' ids are read back, so the second save updates them rather than adding more.
    EXPECT_NE(list.Entries()[0].id, u"0"_s);
    list.ChangeEntry(0, u"1001"_s, u"Ann Brown"_s);
    list.SaveTags(Booking);
    EXPECT_EQ(rows(u"TagAllocation"_s), (QStringList{u"1001|Ann Brown"_s, u"1002|Bob Jones Jr"_s}));
    EXPECT_TRUE(rows(u"TagAllocationHistory"_s).isEmpty());

    TagAllocationList again;
    again.LoadTags(Booking);
    EXPECT_EQ(entries(again), entries(list));
}

TEST_F(TagAllocationListTest, RemovingOneOfTwoMovesExactlyThatOneToTheHistory)
{
    allocate(u"1001"_s, u"Ann Smith"_s);
    allocate(u"1002"_s, u"Bob Jones"_s);
    allocate(u"2001"_s, u"Other booking"_s, Booking + 1);
    TagAllocationList list;
    list.LoadTags(Booking);
    ASSERT_EQ(list.Entries().size(), 2u);
    const QString bobsId = list.Entries()[1].id;
    // A saved entry is changed through its id; an unknown id changes nothing.
    list.PutTagInList(bobsId.toInt(), u"1002"_s, u"Robert Jones"_s);
    list.PutTagInList(9999, u"x"_s, u"y"_s);
    list.RemoveEntry(0);
    list.RemoveEntry(5);   // no such entry: nothing happens
    list.SaveTags(Booking);
    EXPECT_EQ(rows(u"TagAllocation"_s), QStringList{u"1002|Robert Jones"_s});
    EXPECT_EQ(list.Entries()[0].id, bobsId);
    EXPECT_EQ(rows(u"TagAllocationHistory"_s), QStringList{u"1001|Ann Smith"_s});
    EXPECT_EQ(rows(u"TagAllocation"_s, Booking + 1), QStringList{u"2001|Other booking"_s});
}

TEST_F(TagAllocationListTest, AListNeverLoadedLeavesTheBookingsTagsAlone)
{
    // With access control off the window never loads the list.
    allocate(u"1001"_s, u"Ann Smith"_s);
    TagAllocationList list;
    list.SaveTags(Booking);
    EXPECT_EQ(rows(u"TagAllocation"_s), QStringList{u"1001|Ann Smith"_s});
    EXPECT_TRUE(rows(u"TagAllocationHistory"_s).isEmpty());
}

TEST_F(TagAllocationListTest, ASaveRolledBackByItsCallerInsertsAgainNextTime)
{
    TagAllocationList list;
    list.LoadTags(0);   // a new booking
    list.PutTagInList(0, u"1001"_s, u"Ann Smith"_s);
    {
        db::TransactionGuard outer(CompanyConnection());
        list.SaveTags(Booking);
    }   // the booking's save failed after the tags were written
    EXPECT_TRUE(rows(u"TagAllocation"_s).isEmpty());
    list.DropDrawnIds();
    EXPECT_EQ(list.Entries()[0].id, u"0"_s);
    list.SaveTags(Booking);
    EXPECT_EQ(rows(u"TagAllocation"_s), QStringList{u"1001|Ann Smith"_s});
}

} // namespace
} // namespace qb

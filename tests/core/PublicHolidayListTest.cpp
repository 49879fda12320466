#include "core/CompanyConnection.h"
#include "core/clsPublicHoliday.h"
#include "core/collPublicHoliday.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class PublicHolidayListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    }
    static void insert(std::optional<int> id, const QDate& date, const QString& description)
    {
        ExecuteCompanySql(u"INSERT INTO PublicHolidays (ID, HolidayDate, Description) VALUES ("_s +
                          (id ? SqlNumber(*id) : u"Null"_s) + u", "_s + SqlDate(DateTime::fromDate(date)) + u", "_s +
                          SqlString(description) + u")"_s);
    }
    // "id description" of every row, by date.
    static QStringList stored()
    {
        QStringList rows;
        const auto rs = OpenCompanyRecordset(u"SELECT * FROM PublicHolidays ORDER BY HolidayDate, Description"_s,
                                             db::CursorType::Static, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            rows << QString::number(rs->value(u"ID"_s).toInt32()) + u' ' + rs->value(u"Description"_s).toString();
        return rows;
    }
};

struct Row {
    std::optional<int> id;
    QDate date;
    const char* name;
};

TEST_F(PublicHolidayListTest, RenumberingGivesEveryRowItsPlaceInDateOrder)
{
    struct Case {
        const char* what;
        std::vector<Row> rows;   // in the order they are inserted
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"numbers out of order",
         {{7, {2024, 3, 1}, "Mar"}, {3, {2024, 1, 1}, "Jan"}, {9, {2024, 5, 1}, "May"}},
         {u"1 Jan"_s, u"2 Mar"_s, u"3 May"_s}},
        // Jan takes 1 while Mar still holds it: a write found by number alone would hit Jan again.
        {"a new number equal to an old one",
         {{2, {2024, 2, 1}, "Feb"}, {3, {2024, 1, 1}, "Jan"}, {1, {2024, 3, 1}, "Mar"}},
         {u"1 Jan"_s, u"2 Feb"_s, u"3 Mar"_s}},
        {"shared, missing and negative numbers",
         {{5, {2024, 2, 1}, "Feb"}, {5, {2024, 1, 1}, "Jan"}, {std::nullopt, {2024, 4, 1}, "Apr"},
          {-4, {2024, 3, 1}, "Mar"}},
         {u"1 Jan"_s, u"2 Feb"_s, u"3 Mar"_s, u"4 Apr"_s}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExecuteCompanySql(u"DELETE FROM PublicHolidays"_s);
        for (const Row& r : c.rows)
            insert(r.id, r.date, QString::fromLatin1(r.name));
        clsPublicHoliday::RenumberPublicHolidays();
        EXPECT_EQ(stored(), c.expected);
    }
}

TEST_F(PublicHolidayListTest, AHolidayLoadsFromTheCurrentRowAndSavesOnlyRealChanges)
{
    clsPublicHoliday fresh;
    EXPECT_TRUE(fresh.IsNew());
    EXPECT_TRUE(fresh.IsDirty());
    fresh.setDescription(u"Kept"_s);
    fresh.setId(9);
    fresh.CreatePublicHolidays();
    EXPECT_EQ(fresh.Id(), 0);
    EXPECT_TRUE(fresh.Description().isEmpty());
    EXPECT_EQ(fresh.HolidayDate().date(), clock::today());
    EXPECT_TRUE(fresh.IsNew());
    EXPECT_TRUE(fresh.IsDirty());

    insert(1, QDate(2024, 1, 1), u"New Year"_s);
    insert(2, QDate(2024, 3, 21), u"Human Rights"_s);
    const auto rs = OpenCompanyRecordset(u"SELECT * FROM PublicHolidays ORDER BY HolidayDate"_s,
                                         db::CursorType::Static, db::LockType::ReadOnly);
    rs->moveNext();
    clsPublicHoliday loaded;
    loaded.GetPublicHolidays(*rs);
    EXPECT_FALSE(rs->eof());
    EXPECT_EQ(rs->value(u"ID"_s).toInt32(), 2);   // not moved
    EXPECT_EQ(loaded.Id(), 2);
    EXPECT_EQ(loaded.HolidayDate().date(), QDate(2024, 3, 21));
    EXPECT_EQ(loaded.Description(), u"Human Rights"_s);
    EXPECT_FALSE(loaded.IsNew());
    EXPECT_FALSE(loaded.IsDirty());
    rs->close();

    // Values written back unchanged leave the table alone, even a row changed meanwhile.
    ExecuteCompanySql(u"UPDATE PublicHolidays SET Description = 'Changed elsewhere' WHERE ID = 2"_s);
    loaded.setId(2);
    loaded.setHolidayDate(DateTime::fromDate(QDate(2024, 3, 21)));
    loaded.setDescription(u"Human Rights"_s);
    EXPECT_FALSE(loaded.IsDirty());
    loaded.Save();
    EXPECT_EQ(stored(), (QStringList{u"1 New Year"_s, u"2 Changed elsewhere"_s}));

    EXPECT_EQ(clsPublicHoliday::GetPublicHolidaysDescription(DateTime::fromDate(QDate(2024, 1, 1))), u"New Year"_s);
    EXPECT_EQ(clsPublicHoliday::GetPublicHolidaysDescription(DateTime::fromDate(QDate(2024, 1, 2))), QString());
}

TEST_F(PublicHolidayListTest, DeleteRemovesTheStoredRowAndNothingForANewHoliday)
{
    insert(0, QDate(2024, 5, 1), u"Numbered nought"_s);
    insert(1, QDate(2024, 6, 16), u"Youth Day"_s);
    clsPublicHoliday fresh;   // number 0, like the first row
    fresh.Delete();
    EXPECT_EQ(stored().size(), 2);
    clsPublicHoliday youth;
    ASSERT_TRUE(youth.LoadFromId(1));
    youth.Delete();
    EXPECT_EQ(stored(), QStringList{u"0 Numbered nought"_s});
}

TEST_F(PublicHolidayListTest, TheListReadsByDateAddsAtTheEndAndRemovesByPosition)
{
    collPublicHoliday empty;
    empty.GetPublicHolidays();
    EXPECT_EQ(empty.Count(), 0);

    insert(1, QDate(2024, 12, 26), u"Goodwill"_s);
    insert(2, QDate(2024, 12, 25), u"Christmas"_s);
    insert(3, QDate(2024, 12, 25), u"Also Christmas"_s);
    collPublicHoliday list;
    list.GetPublicHolidays();
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Item(1)->HolidayDate().date(), QDate(2024, 12, 25));
    EXPECT_EQ(list.Item(2)->HolidayDate().date(), QDate(2024, 12, 25));
    EXPECT_EQ(list.Item(3)->Description(), u"Goodwill"_s);
    int walked = 0;
    for (const auto& holiday : list)
        walked += holiday->IsNew() ? 0 : 1;
    EXPECT_EQ(walked, 3);

    // A second read appends every holiday again.
    list.GetPublicHolidays();
    EXPECT_EQ(list.Count(), 6);

    const auto added = list.AddNew();
    EXPECT_EQ(list.Count(), 7);
    EXPECT_EQ(list.Item(7), added);
    EXPECT_TRUE(added->IsNew());
    list.Remove(list.Count());
    EXPECT_EQ(list.Count(), 6);
    EXPECT_EQ(stored().size(), 3);

    list.Remove(3);   // Goodwill: deleted at once
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(stored(), (QStringList{u"3 Also Christmas"_s, u"2 Christmas"_s}));

    for (int position : {0, 6}) {
        SCOPED_TRACE(position);
        try {
            list.Item(position);
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), err::SubscriptOutOfRange);
        }
        EXPECT_THROW(list.Remove(position), Error);
        EXPECT_EQ(list.Count(), 5);
    }

    auto other = std::make_shared<clsPublicHoliday>();
    other->setId(8);
    other->setDescription(u"Not listed"_s);
    list.Save(*other);
    EXPECT_FALSE(other->IsNew());
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(stored().size(), 3);
}

} // namespace
} // namespace qb

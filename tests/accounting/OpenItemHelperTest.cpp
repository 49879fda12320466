#include "accounting/clsOpenItemHelper.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

class OpenItemHelper : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = freshCompanyDatabase();
        CompanyConnection() = db::openFileDatabase(m_path, companyDatabasePassword());
        clock::pin(DateTime::fromDate(QDate(2026, 3, 2), QTime(11, 0)));
    }
    void TearDown() override { CompanyConnection().reset(); }

    static clsOpenItemHelper row(const QString& cust, const QString& ref, std::int16_t type, std::int16_t action,
                                 bool updated, bool cashedUp)
    {
        clsOpenItemHelper o;
        o.CustCode = cust;
        o.Ref = ref;
        o.OIType = type;
        o.PAction = action;
        o.Updated = updated;
        o.CashupStatus = cashedUp;
        o.Amount = o.NewAmount = Currency::fromInt(type * 10);
        return o;
    }
    static int rows()
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT COUNT(*) AS N FROM OpenItemHelper"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const int n = rs->value(u"N"_s).toInt32();
        rs->close();
        return n;
    }

    QString m_path;
};

TEST_F(OpenItemHelper, ANewRowKeepsItsKeyAndASecondSaveUpdatesIt)
{
    clsOpenItemHelper o = row(u"C1"_s, u"RC0001"_s, 1, 0, true, false);
    EXPECT_EQ(o.Original, 0);
    EXPECT_EQ(o.TransDate, DateTime::fromDate(QDate(2026, 3, 2)));
    o.THId = 55;
    o.TransDate = DateTime::fromDate(QDate(2026, 2, 27), QTime(17, 45));
    o.Save();
    ASSERT_NE(o.OIId, 0);
    o.Amount = Currency::fromInt(75);
    o.Save();
    EXPECT_EQ(rows(), 1);

    clsOpenItemHelper back;
    ASSERT_TRUE(back.LoadFromId(o.OIId));
    EXPECT_EQ(back.Amount, Currency::fromInt(75));
    // Only the calendar day is stored.
    EXPECT_EQ(back.TransDate, DateTime::fromDate(QDate(2026, 2, 27)));
    clsOpenItemHelper byTransaction;
    ASSERT_TRUE(byTransaction.LoadFromTHId(55));
    EXPECT_EQ(byTransaction.OIId, o.OIId);

    // A row that has gone: nothing written, nothing raised; an unknown id leaves the values.
    ExecuteCompanySql(u"DELETE FROM OpenItemHelper"_s);
    EXPECT_NO_THROW(o.Save());
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(back.LoadFromId(o.OIId));
    EXPECT_EQ(back.Amount, Currency::fromInt(75));
}

TEST_F(OpenItemHelper, EachInsertTakesItsOwnKeyWhateverElseIsInserted)
{
    // Another workstation's row lands right after this one's, before the key is read.
    CompanyConnection()->executeNative(
        "CREATE TRIGGER other_workstation AFTER INSERT ON OpenItemHelper WHEN NEW.CustCode = 'MINE' "
        "BEGIN INSERT INTO OpenItemHelper (CustCode) VALUES ('OTHER'); END");
    clsOpenItemHelper mine = row(u"MINE"_s, u"RC0001"_s, 1, 0, true, false);
    mine.Save();
    clsOpenItemHelper back;
    ASSERT_TRUE(back.LoadFromId(mine.OIId));
    EXPECT_EQ(back.CustCode, u"MINE"_s);

    // Two workstations, each on its own connection.
    const auto first = CompanyConnection();
    const auto second = db::openFileDatabase(m_path, companyDatabasePassword());
    clsOpenItemHelper a = row(u"A"_s, u"RC0002"_s, 2, 2, false, false);
    clsOpenItemHelper b = row(u"B"_s, u"RC0003"_s, 2, 2, false, false);
    a.Save();
    CompanyConnection() = second;
    b.Save();
    CompanyConnection() = first;
    EXPECT_NE(a.OIId, b.OIId);
    ASSERT_TRUE(back.LoadFromId(a.OIId));
    EXPECT_EQ(back.CustCode, u"A"_s);
    ASSERT_TRUE(back.LoadFromId(b.OIId));
    EXPECT_EQ(back.CustCode, u"B"_s);
}

TEST_F(OpenItemHelper, NullsLoadAsEmptyValuesAndTextsTrimmed)
{
    ExecuteCompanySql(u"INSERT INTO OpenItemHelper (CustCode, ShiftNumber) VALUES (' C1 ', NULL)"_s);
    clsOpenItemHelper o;
    o.Amount = Currency::fromInt(9);
    o.Ref = u"old"_s;
    o.Updated = true;
    o.TransDate = DateTime::fromDate(QDate(2020, 1, 1));
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM OpenItemHelper"_s, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    o.LoadFromRS(*rs);
    EXPECT_FALSE(rs->eof());
    rs->close();
    EXPECT_EQ(o.CustCode, u"C1"_s);
    EXPECT_EQ(o.Ref, QString());
    EXPECT_EQ(o.Amount, Currency());
    EXPECT_FALSE(o.Updated);
    EXPECT_EQ(o.TransDate, DateTime::fromDate(QDate(2026, 3, 2)));
}

TEST_F(OpenItemHelper, TheListsAppendInQueryOrder)
{
    for (const clsOpenItemHelper& r :
         {row(u"C1"_s, u"RC0002"_s, 2, 2, false, true), row(u"C1"_s, u"RC0001"_s, 6, 2, false, false),
          row(u"C1"_s, u"RC0001"_s, 2, 2, false, true), row(u"C1"_s, u"RC0001"_s, 3, 2, true, true),
          row(u"C1"_s, u"RC0003"_s, 1, 0, false, true), row(u"O'Neil"_s, u"RC'04"_s, 1, 0, true, false)}) {
        clsOpenItemHelper o = r;
        o.Save();
    }
    const auto refs = [](const collOpenItemHelper& c) {
        QStringList out;
        for (const auto& o : c)
            out << o->Ref + u'/' + QString::number(o->OIType);
        return out;
    };
    collOpenItemHelper released;
    released.GetOpenItemByNotUpdated(2, false);
    EXPECT_EQ(refs(released), (QStringList{u"RC0001/2"_s, u"RC0002/2"_s}));
    collOpenItemHelper all;
    all.GetOpenItemByNotUpdated(2, true);
    EXPECT_EQ(refs(all), (QStringList{u"RC0001/2"_s, u"RC0001/6"_s, u"RC0002/2"_s}));

    // A second load adds to the first.
    all.GetOpenItemByNotUpdated(0, true);
    EXPECT_EQ(all.Count(), 4);
    EXPECT_EQ(all.Item(4).Ref, u"RC0003"_s);
    EXPECT_THROW(all.Item(5), Error);
    EXPECT_THROW(all.Item(0), Error);
    EXPECT_EQ(all.AddNew(), nullptr);
    EXPECT_EQ(all.Count(), 4);

    collOpenItemHelper quoted;
    quoted.GetOpenItemByRef(u"O'Neil"_s, u"RC'04"_s);
    ASSERT_EQ(quoted.Count(), 1);
    EXPECT_EQ(quoted.Item(1).CustCode, u"O'Neil"_s);
    quoted.GetOpenItemByRef(u"C1"_s, u"RC0001"_s);
    EXPECT_EQ(quoted.Count(), 4);
}

} // namespace
} // namespace qb::test

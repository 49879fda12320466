#include "core/clsXeroSettings.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class XeroSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = test::freshCompanyDatabase();
        CompanyConnection() = db::openFileDatabase(m_path, test::companyDatabasePassword());
    }
    void TearDown() override { CompanyConnection().reset(); }

    static QStringList column(const QString& name)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT "_s + name + u" FROM XeroSettings ORDER BY Id"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QStringList out;
        for (; !rs->eof(); rs->moveNext())
            out << (rs->field(0).value().isNull() ? u"<null>"_s : rs->field(0).value().toString());
        rs->close();
        return out;
    }

    static clsXeroSettings complete()
    {
        clsXeroSettings s;
        s.Server = u"SQL1"_s;
        s.UserId = u"sa"_s;
        s.Password = u"it's secret"_s;
        s.DatabaseName = u"XeroCache"_s;
        s.XeroAPIClientID = u"client-1"_s;
        s.XeroTenantID = u"tenant-1"_s;
        s.XeroTenantName = u"O'Hara Plant Hire"_s;
        return s;
    }

    QString m_path;
};

TEST_F(XeroSettingsTest, ValidSettingsNeedsEverythingButTheTenantName)
{
    EXPECT_FALSE(clsXeroSettings().ValidSettings());
    clsXeroSettings s = complete();
    s.XeroTenantName.clear();
    EXPECT_TRUE(s.ValidSettings());
    QString clsXeroSettings::*const required[] = {&clsXeroSettings::Server,         &clsXeroSettings::UserId,
                                                  &clsXeroSettings::Password,       &clsXeroSettings::DatabaseName,
                                                  &clsXeroSettings::XeroAPIClientID, &clsXeroSettings::XeroTenantID};
    for (auto member : required) {
        clsXeroSettings one = complete();
        one.*member = QString();
        EXPECT_FALSE(one.ValidSettings());
        // Blanks set by hand count as given: only loading trims.
        one.*member = u"  "_s;
        EXPECT_TRUE(one.ValidSettings());
    }
}

TEST_F(XeroSettingsTest, AnEmptyTableKeepsTheValuesThenSaveInsertsOnceAndUpdatesAfter)
{
    clsXeroSettings s = complete();
    s.LoadSettings();
    EXPECT_FALSE(s.Exists());
    EXPECT_EQ(s.Server, u"SQL1"_s);
    s.Save();
    EXPECT_TRUE(s.Exists());
    s.XeroTenantName = u"Renamed"_s;
    s.Save();
    EXPECT_EQ(column(u"XeroTenantName"_s), QStringList{u"Renamed"_s});
    // The password is not kept in the clear, and reads back as typed with its apostrophe.
    const QString stored = column(u"ServerPass"_s).value(0);
    EXPECT_FALSE(stored.contains(u"secret"_s));
    EXPECT_FALSE(stored.isEmpty());

    clsXeroSettings loaded;
    loaded.LoadSettings();
    EXPECT_TRUE(loaded.Exists());
    EXPECT_EQ(loaded.Password, u"it's secret"_s);
    EXPECT_EQ(loaded.DatabaseName, u"XeroCache"_s);
    EXPECT_EQ(loaded.XeroAPIClientID, u"client-1"_s);
    EXPECT_EQ(loaded.XeroTenantID, u"tenant-1"_s);
    EXPECT_TRUE(loaded.ValidSettings());
}

TEST_F(XeroSettingsTest, TheFirstRowIsReadTrimmedWithAClearPasswordAndSaveWritesEveryRow)
{
    ExecuteCompanySql(u"INSERT INTO XeroSettings (ServerName, ServerUser, ServerPass, XeroTenantName) "
                      u"VALUES ('SQL1   ', Null, 'clear''pw', 'O''Hara')"_s);
    ExecuteCompanySql(u"INSERT INTO XeroSettings (ServerName, ServerPass) VALUES ('SQL2', 'other')"_s);
    clsXeroSettings s;
    s.LoadSettings();
    EXPECT_TRUE(s.Exists());
    EXPECT_EQ(s.Server, u"SQL1"_s);
    EXPECT_EQ(s.UserId, QString());
    EXPECT_EQ(s.Password, u"clear'pw"_s);
    EXPECT_EQ(s.XeroTenantName, u"O'Hara"_s);
    s.DatabaseName = u"Cache"_s;
    s.Save();
    EXPECT_EQ(column(u"ServerName"_s), (QStringList{u"SQL1"_s, u"SQL1"_s}));
    EXPECT_EQ(column(u"DatabaseName"_s), (QStringList{u"Cache"_s, u"Cache"_s}));
    // The clear password is stored protected by this Save.
    EXPECT_FALSE(column(u"ServerPass"_s).value(1).contains(u"clear"_s));
    clsXeroSettings again;
    again.LoadSettings();
    EXPECT_EQ(again.Password, u"clear'pw"_s);
}

} // namespace
} // namespace qb

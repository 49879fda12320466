#include "core/clsPastelEvoSettings.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Secrets.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class EvoSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = test::freshCompanyDatabase();
        CompanyConnection() = db::openFileDatabase(m_path, test::companyDatabasePassword());
    }
    void TearDown() override { CompanyConnection().reset(); }

    static QStringList column(const QString& name)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT "_s + name + u" FROM PastelEvoSettings ORDER BY Id"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QStringList out;
        for (; !rs->eof(); rs->moveNext())
            out << (rs->field(0).value().isNull() ? u"<null>"_s : rs->field(0).value().toString());
        rs->close();
        return out;
    }

    QString m_path;
};

TEST_F(EvoSettingsTest, AnEmptyTableLeavesTheValuesAndSaveInsertsWithThePasswordsProtected)
{
    clsPastelEvoSettings s;
    s.Server = u"KEPT"_s;
    s.LoadSettings();
    EXPECT_FALSE(s.Exists());
    EXPECT_EQ(s.Server, u"KEPT"_s);
    s.Server = u"SQL1"_s;
    s.UserId = u"sa"_s;
    s.Password = u"it's secret"_s;
    s.EvolutionDB = u"O'Hara Ltd"_s;
    s.UseDefaultEvoCommon = true;
    s.CommonPassword = u"common pw"_s;
    s.Save();
    EXPECT_EQ(column(u"ServerName"_s), QStringList{u"SQL1"_s});
    const QString stored = column(u"ServerPass"_s).value(0);
    EXPECT_FALSE(stored.contains(u"secret"_s));
    EXPECT_FALSE(column(u"CommonServerPass"_s).value(0).contains(u"common"_s));

    clsPastelEvoSettings loaded;
    loaded.LoadSettings();
    EXPECT_TRUE(loaded.Exists());
    EXPECT_EQ(loaded.Password, u"it's secret"_s);
    EXPECT_EQ(loaded.CommonPassword, u"common pw"_s);
    EXPECT_EQ(loaded.EvolutionDB, u"O'Hara Ltd"_s);
    EXPECT_TRUE(loaded.UseDefaultEvoCommon);
    EXPECT_EQ(loaded.CommonServer, QString());
}

TEST_F(EvoSettingsTest, TheFirstRowIsReadAClearPasswordTooAndSaveGivesEveryRowTheValues)
{
    ExecuteCompanySql(u"INSERT INTO PastelEvoSettings (ServerName, ServerPass, UseDefaultEvoCommon) "
                      u"VALUES ('  SQL1  ', 'clear''pw', Null)"_s);
    ExecuteCompanySql(u"INSERT INTO PastelEvoSettings (ServerName, ServerPass) VALUES ('SQL2', 'other')"_s);
    clsPastelEvoSettings s;
    s.LoadSettings();
    EXPECT_TRUE(s.Exists());
    EXPECT_EQ(s.Server, u"SQL1"_s);
    EXPECT_EQ(s.Password, u"clear'pw"_s);
    EXPECT_FALSE(s.UseDefaultEvoCommon);
    EXPECT_EQ(s.UserId, QString());
    s.CommonDBName = u"Common"_s;
    s.Save();
    EXPECT_EQ(column(u"ServerName"_s), (QStringList{u"SQL1"_s, u"SQL1"_s}));
    EXPECT_EQ(column(u"CommonDBName"_s), (QStringList{u"Common"_s, u"Common"_s}));
    // The clear password is protected by that save.
    EXPECT_NE(column(u"ServerPass"_s).value(0), u"clear'pw"_s);
    clsPastelEvoSettings again;
    again.LoadSettings();
    EXPECT_EQ(again.Password, u"clear'pw"_s);
}

TEST(Secrets, AProtectedSecretRoundTripsAndDiffersEachTime)
{
    const QString a = ProtectSecret(u"pässword'1"_s);
    const QString b = ProtectSecret(u"pässword'1"_s);
    EXPECT_NE(a, b);
    EXPECT_LE(a.size(), 255);
    EXPECT_EQ(UnprotectSecret(a), u"pässword'1"_s);
    EXPECT_EQ(ProtectSecret(QString()), QString());
    EXPECT_EQ(UnprotectSecret(u"plain"_s), u"plain"_s);
    // Tampered with: nothing is given away.
    QString broken = a;
    broken[broken.size() - 3] = broken[broken.size() - 3] == u'A' ? u'B' : u'A';
    EXPECT_EQ(UnprotectSecret(broken), QString());
}

} // namespace
} // namespace qb

/*
 * Checks the connection to the package's common and company databases, and the classes that then
 * run SQL over it. The connector answers with empty text on success and with a message on failure,
 * and leaves its connections in ComHelper, which the whole process shares. SQL picks its database
 * by number, 0 for the common one and 1 for the company. Because of that shared state each test
 * starts and ends with a reset.
 */
#include "ledgerlink/evolution/PastelEvolutionConnector.h"
#include "ledgerlink/evolution/clsPastelEvoDML.h"
#include "ledgerlink/evolution/sdk/ComHelper.h"
#include "ledgerlink/evolution/sdk/EvoCompanySchema.h"

#include "platform/types/Error.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

using lib::evo::ComHelper;

// A company and a common database of our own in a temporary folder, the process unconnected.
class EvoConnection : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Drops what an earlier test in this process connected; without it the check that nothing
        // is connected could fail.
        ComHelper::reset();
        ASSERT_TRUE(m_dir.isValid());
        m_company = lib::evo::CreateEvoCompanyDatabase(m_dir.path(), u"Rentals"_s, u"s3cret"_s);
        m_common = lib::evo::CreateEvoCommonDatabase(m_dir.path(), u"EvoCommon"_s, u"s3cret"_s);
        // The two databases hold different values under the same key, so a query's answer shows
        // which of them it reached.
        m_company->execute(u"INSERT INTO _etblSystem (cIdentity, cValue) VALUES ('Ver_App', '7.2.1')"_s);
        m_common->execute(u"INSERT INTO _etblSystem (cIdentity, cValue) VALUES ('Ver_App', 'common')"_s);
    }
    void TearDown() override { ComHelper::reset(); }

    // The server is the temporary folder, where both databases were created.
    QString serverText() const { return u"Server=%1; User Id=sa; Password=s3cret; "_s.arg(m_dir.path()); }
    lib::PastelEvolutionConnector connector() const
    {
        lib::PastelEvolutionConnector c;
        c.EvoCommonConnString = serverText();
        c.EvoCommonDBName = u"EvoCommon"_s;
        c.CompanyConnString = serverText();
        c.CompanyDBName = u"Rentals"_s;
        return c;
    }

    // Declared before the connections and so destroyed after them: they are released before the
    // folder is removed.
    QTemporaryDir m_dir;
    db::ConnectionPtr m_company;
    db::ConnectionPtr m_common;
};

TEST_F(EvoConnection, MissingValuesAreReportedBeforeAnyConnection)
{
    struct Case {
        bool common, commonName, company, companyName;
        const char* expected;
    };
    // With everything missing the message names the common database, so that pair is checked
    // first. For each pair a missing string and a missing name give the same text.
    const Case cases[] = {
        {false, false, false, false, "Error Occurred: Invalid Evolution Common Connection String or Database Name"},
        {true, false, true, true, "Error Occurred: Invalid Evolution Common Connection String or Database Name"},
        {true, true, true, false, "Error Occurred: Invalid Company Data Connection String or Database Name"},
        {true, true, false, true, "Error Occurred: Invalid Company Data Connection String or Database Name"},
    };
    for (const Case& k : cases) {
        // Each case needs an unconnected process, as the last check of the loop relies on it.
        ComHelper::reset();
        lib::PastelEvolutionConnector c = connector();
        if (!k.common)
            c.EvoCommonConnString.clear();
        if (!k.commonName)
            c.EvoCommonDBName.clear();
        if (!k.company)
            c.CompanyConnString.clear();
        if (!k.companyName)
            c.CompanyDBName.clear();
        EXPECT_EQ(c.ConnectPastelEvolution(), QString::fromLatin1(k.expected));
        // Nothing reached the layer: not even the common database is connected.
        EXPECT_THROW(ComHelper::process().database(0), Error);
    }
}

TEST_F(EvoConnection, ConnectsBothDatabasesAndTheBranchOnlyWhenAsked)
{
    lib::PastelEvolutionConnector c = connector();
    // A branch id alone has no effect; the context is set only together with SetEvoBranch.
    c.BranchID = 7;
    EXPECT_EQ(c.ConnectPastelEvolution(), QString());
    EXPECT_FALSE(ComHelper::process().hasBranchContext());

    c.SetEvoBranch = true;
    // Branch 0 is a real choice: it sets a context, which differs from having none.
    c.BranchID = 0;
    EXPECT_EQ(c.ConnectPastelEvolution(), QString());
    EXPECT_TRUE(ComHelper::process().hasBranchContext());
    EXPECT_EQ(ComHelper::process().branchId(), 0);

    // Connecting again replaces the branch context without a reset in between.
    c.BranchID = 3;
    EXPECT_EQ(c.ConnectPastelEvolution(), QString());
    EXPECT_EQ(ComHelper::process().branchId(), 3);
    EXPECT_NO_THROW(c.ConnectKesPasEVO());
}

TEST_F(EvoConnection, ARefusedCompanyConnectionIsReportedWithoutThePassword)
{
    // The common half is valid, so the failure comes from the second connection, after the first
    // was made.
    lib::PastelEvolutionConnector c = connector();
    c.CompanyDBName = u"NoSuchCompany"_s;
    const QString text = c.ConnectPastelEvolution();
    EXPECT_TRUE(text.startsWith(u"Error Occurred: %1 - "_s.arg(err::AdoFail))) << text.toStdString();
    EXPECT_TRUE(text.contains(u"NoSuchCompany"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"s3cret"_s)) << text.toStdString();
    // The common connection made before stays.
    EXPECT_NO_THROW(ComHelper::process().database(0));

    // Nor does an unreachable server's message carry it.
    c.CompanyConnString = u"Server=no-such-host.invalid; User Id=sa; Password=s3cret; "_s;
    // Restores the valid name, so the server is the only thing wrong.
    c.CompanyDBName = u"Rentals"_s;
    const QString remote = c.ConnectPastelEvolution();
    EXPECT_TRUE(remote.startsWith(u"Error Occurred: "_s)) << remote.toStdString();
    EXPECT_FALSE(remote.contains(u"s3cret"_s)) << remote.toStdString();
}

TEST_F(EvoConnection, SqlReachesTheDatabaseItsConnectionNames)
{
    ASSERT_EQ(connector().ConnectPastelEvolution(), QString());
    lib::clsPastelEvoDML dml;
    // Answers empty text both for a null recordset and for no row, so a failed query shows up as a
    // wrong value and not as a crash.
    const auto valueOn = [&](std::int16_t connection) {
        const db::RecordsetPtr rs = dml.ExecuteQueryRS(u"SELECT TOP 1 cValue FROM _etblSystem"_s, connection);
        return rs && !rs->eof() ? rs->field(u"cValue"_s).text() : QString();
    };
    EXPECT_EQ(valueOn(1), u"7.2.1"_s);
    // -1 reaches the company database just as 1 does.
    EXPECT_EQ(valueOn(-1), u"7.2.1"_s);
    EXPECT_EQ(valueOn(0), u"common"_s);

    // The condition matches neither of the inserted rows: true means that the statement ran, not
    // that a row changed.
    EXPECT_TRUE(dml.ExecuteNonQuery(u"UPDATE _etblSystem SET cValue = 'x' WHERE cIdentity IS NULL"_s, 1));
    // Broken SQL is reported in two ways: a query answers null, which the caller must test for,
    // while a statement without a result raises.
    EXPECT_EQ(dml.ExecuteQueryRS(u"SELEC cValue FROM _etblSystem"_s, 1), nullptr);
    EXPECT_THROW(dml.ExecuteNonQuery(u"UPDAT _etblSystem SET cValue = 'x'"_s, 1), Error);
}

TEST_F(EvoConnection, TheVersionDropsItsDotsAndIsZeroWithoutARow)
{
    ASSERT_EQ(connector().ConnectPastelEvolution(), QString());
    lib::clsPastelEvoInfo info;
    // '7.2.1' becomes 721 and '9' becomes 9, so these numbers do not sort like versions: 9 is
    // below 721.
    EXPECT_EQ(info.GetPastelEvoVer(), 721.0);
    m_company->execute(u"UPDATE _etblSystem SET cValue = '9' WHERE cIdentity = 'Ver_App'"_s);
    EXPECT_EQ(info.GetPastelEvoVer(), 9.0);
    m_company->execute(u"DELETE FROM _etblSystem"_s);
    EXPECT_EQ(info.GetPastelEvoVer(), 0.0);
}

} // namespace
} // namespace qb::ledgerlink::test

#include "core/clsDepositParameter.h"

#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsDepParamLegacy.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class DepositParameterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = test::freshCompanyDatabase();
        CompanyConnection() = db::openFileDatabase(m_path, test::companyDatabasePassword());
    }
    void TearDown() override { CompanyConnection().reset(); }

    static QString cell(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString v = rs->eof() ? u"<no row>"_s : rs->field(0).value().isNull() ? u"<null>"_s : rs->field(0).value().toString();
        rs->close();
        return v;
    }

    static void fill(clsDepositParameter& p)
    {
        p.setControlAcc(u"CTL"_s);
        p.setForfeitAcc(u"FFA"_s);
        p.setInterestAcc(u"INT"_s);
        p.setForfeitItem(u"FORFEIT"_s);
        p.setDepositDefaultPerc(15);
        p.setDueAcc(u"DUE"_s);
        p.setETRaised(3);
        p.setXeroBankAccount(u"BANK"_s);
    }

    QString m_path;
};

TEST_F(DepositParameterTest, EvolutionKeepsItsRowAndAnswersNoEntryTypes)
{
    EvolutionInterface() = true;
    clsDepositParameter p;
    p.Load();
    EXPECT_EQ(p.ControlAcc(), QString());
    EXPECT_EQ(p.DepositDefaultPerc(), 0);
    fill(p);
    for (std::int16_t et : {p.ETRaised(), p.ETApplied(), p.ETRefund(), p.ETInterest()})
        EXPECT_EQ(et, -1);
    EXPECT_EQ(p.XeroBankAccount(), QString());
    EXPECT_EQ(p.ForfeitAcc(), u"FFA"_s);
    p.Save();
    EXPECT_EQ(cell(u"SELECT COUNT(*) FROM DepositParameterEvo"_s), u"1"_s);
    p.Refresh();
    EXPECT_EQ(p.ControlAcc(), u"CTL"_s);
    EXPECT_EQ(p.InterestAcc(), u"INT"_s);
    EXPECT_EQ(p.ForfeitItem(), u"FORFEIT"_s);
    EXPECT_EQ(p.DepositDefaultPerc(), 15);
    EXPECT_EQ(p.DueAcc(), u"DUE"_s);
    // Kept in the object only.
    EXPECT_EQ(p.ForfeitAcc(), QString());
    EXPECT_EQ(cell(u"SELECT COUNT(*) FROM DepositParameter"_s), u"0"_s);
}

TEST_F(DepositParameterTest, XeroStoresItsBankAccountButNotTheForfeiture)
{
    XeroInterface() = true;
    clsDepositParameter p;
    p.Load();
    fill(p);
    EXPECT_EQ(p.XeroBankAccount(), u"BANK"_s);
    EXPECT_EQ(p.ETInterest(), -1);
    p.Save();
    EXPECT_EQ(cell(u"SELECT BankAccount FROM DepositParameterXero"_s), u"BANK"_s);
    ExecuteCompanySql(u"UPDATE DepositParameterXero SET ControlAcc = '  C2  ', DepDefPerc = Null"_s);
    p.Load();
    EXPECT_EQ(p.ControlAcc(), u"C2"_s);
    EXPECT_EQ(p.DepositDefaultPerc(), 0);
    EXPECT_EQ(p.XeroBankAccount(), u"BANK"_s);
    EXPECT_EQ(p.ForfeitItem(), QString());
    EXPECT_EQ(p.ForfeitAcc(), QString());
}

TEST_F(DepositParameterTest, PastelPartnerIsReadEvenOnAnEvolutionWorkstationAndNeverWritten)
{
    EvolutionInterface() = true;
    ExecuteCompanySql(u"INSERT INTO DepositParameter (ControlAcc, ForfeitAcc, ETRaised, ETApplied, ETRefund, ETInterest, "
                      u"DepositDefaultPerc) VALUES (' CTL ', 'FFA', 1, 2, 3, Null, 10)"_s);
    clsDepositParameter p;
    p.setForceTPInterface(true);
    p.setTPInterfaceToForce(0);
    p.Load();
    EXPECT_EQ(p.Implementation(), AccountingImplementation::PastelPartner);
    EXPECT_EQ(p.ControlAcc(), u"CTL"_s);
    EXPECT_EQ(p.ForfeitAcc(), u"FFA"_s);
    EXPECT_EQ(p.ETRaised(), 1);
    EXPECT_EQ(p.ETRefund(), 3);
    EXPECT_EQ(p.ETInterest(), 0);
    EXPECT_EQ(p.XeroBankAccount(), QString());
    p.setControlAcc(u"NEW"_s);
    p.Save();
    EXPECT_EQ(cell(u"SELECT ControlAcc FROM DepositParameter"_s), u" CTL "_s);
    EXPECT_EQ(cell(u"SELECT COUNT(*) FROM DepositParameterEvo"_s), u"0"_s);
}

TEST_F(DepositParameterTest, FailuresReachTheCallerAndAGoneRowKeepsTheValues)
{
    ExecuteCompanySql(u"DROP TABLE DepositParameterEvo"_s);
    ExecuteCompanySql(u"CREATE TABLE DepositParameterEvo (ControlAcc VARCHAR(255), InterestAcc VARCHAR(255))"_s);
    ExecuteCompanySql(u"INSERT INTO DepositParameterEvo (ControlAcc, InterestAcc) VALUES ('CTL', 'INT')"_s);
    clsDepositParameter p;
    p.setForceTPInterface(true);
    p.setTPInterfaceToForce(1);
    EXPECT_THROW(p.Load(), Error);
    // What was read before the missing column stays.
    EXPECT_EQ(p.ControlAcc(), u"CTL"_s);
    EXPECT_EQ(p.InterestAcc(), u"INT"_s);
    EXPECT_THROW(p.Save(), Error);

    ExecuteCompanySql(u"INSERT INTO DepositParameter (ControlAcc, DepositDefaultPerc) VALUES ('CTL', 20)"_s);
    clsDepParamLegacy legacy;
    legacy.Load();
    ExecuteCompanySql(u"DELETE FROM DepositParameter"_s);
    legacy.Refresh();
    EXPECT_EQ(legacy.ControlAcc(), u"CTL"_s);
    EXPECT_EQ(legacy.DepositDefaultPerc(), 20);
}

} // namespace
} // namespace qb

#include "ledgerlink/evolution/LedgerParametersEvo.h"
#include "ledgerlink/evolution/PastelEvolutionConnector.h"
#include "ledgerlink/evolution/sdk/ComHelper.h"
#include "ledgerlink/evolution/sdk/EvoCompanySchema.h"

#include "platform/types/Error.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

using lib::evo::ComHelper;

DateTime at(int y, int m, int d, int hour = 0)
{
    return DateTime::fromDate(QDate(y, m, d), QTime(hour, 0));
}

QString describe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Error& e) {
        return QString::number(e.number()) + u" "_s + e.description();
    }
    return u"no error"_s;
}

// A connected company with periods of year 1 (February to April, March blocked) and, listed
// after them, an overlapping year 2.
class EvoPeriods : public ::testing::Test {
protected:
    void SetUp() override
    {
        ComHelper::reset();
        ASSERT_TRUE(m_dir.isValid());
        m_company = lib::evo::CreateEvoCompanyDatabase(m_dir.path(), u"Rentals"_s, u"pw"_s);
        lib::evo::CreateEvoCommonDatabase(m_dir.path(), u"EvoCommon"_s, u"pw"_s);
        for (const char* row : {"1, #2025-02-28#, 0, 1", "2, #2025-03-31#, 1, 1", "3, #2025-04-30#, 0, 1",
                                "4, #2025-04-15#, 1, 2"})
            m_company->execute(u"INSERT INTO _etblPeriod (idPeriod, dPeriodDate, bBlocked, iYearID) VALUES ("_s +
                               QString::fromLatin1(row) + u")"_s);
        lib::PastelEvolutionConnector c;
        c.EvoCommonConnString = c.CompanyConnString = u"Server=%1; User Id=sa; Password=pw; "_s.arg(m_dir.path());
        c.EvoCommonDBName = u"EvoCommon"_s;
        c.CompanyDBName = u"Rentals"_s;
        ASSERT_EQ(c.ConnectPastelEvolution(), QString());
    }
    void TearDown() override { ComHelper::reset(); }

    void permit(int period, int agent, const char* allow)
    {
        m_company->execute(u"INSERT INTO PeriodPermissions (Period, AgentId, Allow) VALUES (%1, %2, %3)"_s.arg(period)
                               .arg(agent)
                               .arg(QString::fromLatin1(allow)));
    }

    QTemporaryDir m_dir;
    db::ConnectionPtr m_company;
};

TEST_F(EvoPeriods, NothingLoadedAnswersWithItsErrors)
{
    lib::LedgerParametersEvo ledger;
    EXPECT_EQ(describe([&] { ledger.IsPeriodBlockedGlobal(at(2025, 3, 1)); }),
              u"3696 Kestra Integration Error: Period Not Found"_s);
    EXPECT_EQ(describe([&] { ledger.IsPeriodBlockedAgent(at(2025, 3, 1), 5); }),
              u"3696 Kestra Integration Error: Period Not Found"_s);
    EXPECT_EQ(describe([&] { ledger.GetNextOpenPeriodForAgent(5); }),
              u"3696 Kestra Integration Error: No Period Found for Agent 5"_s);
    EXPECT_EQ(describe([&] { ledger.GetFirstPeriod(); }),
              u"3696 Kestra Integration Error: No Period Information Loaded For Evolution Company"_s);
    EXPECT_EQ(describe([&] { ledger.GetLastPeriod(); }),
              u"3696 Kestra Integration Error: No Period Information Loaded For Evolution Company"_s);
    EXPECT_FALSE(ledger.GetPeriodObjectForDate(at(2025, 3, 1)));
    EXPECT_EQ(ledger.NumberOfPeriods(), 0);
}

TEST_F(EvoPeriods, LoadedPeriodsRunOnAcrossYearsAndTheFirstLoadedAnswers)
{
    lib::LedgerParametersEvo ledger;
    ledger.Load();
    ASSERT_EQ(ledger.NumberOfPeriods(), 4);
    EXPECT_EQ(ledger.GetFirstPeriod().PeriodStart.date(), QDate(2025, 2, 1));
    EXPECT_EQ(ledger.EvoPeriodsColl()[1].PeriodStart.date(), QDate(2025, 3, 1));
    EXPECT_EQ(ledger.GetLastPeriod().PeriodNumber, 4);
    EXPECT_EQ(ledger.GetLastPeriod().PeriodFinancialYear, 2);

    EXPECT_FALSE(ledger.IsPeriodBlockedGlobal(at(2025, 2, 28)));
    EXPECT_TRUE(ledger.IsPeriodBlockedGlobal(at(2025, 3, 1)));
    // April 10 lies in both years' periods: year 1's, first loaded, is not blocked.
    EXPECT_FALSE(ledger.IsPeriodBlockedGlobal(at(2025, 4, 10)));
    EXPECT_EQ(ledger.GetPeriodObjectForDate(at(2025, 4, 10))->PeriodId, 3);
    EXPECT_FALSE(ledger.GetPeriodObjectForDate(at(2025, 1, 31)));

    // A failed load leaves nothing loaded.
    m_company->execute(u"DROP TABLE _etblPeriod"_s);
    EXPECT_EQ(describe([&] { ledger.Load(); }),
              u"3696 Kestra Integration Error: No Period Information Found For Evolution Company"_s);
    EXPECT_EQ(ledger.NumberOfPeriods(), 0);
}

TEST_F(EvoPeriods, AgentPermissions)
{
    permit(1, 5, "0");      // February denied to agent 5
    permit(3, 5, "NULL");   // April: Allow null denies too
    permit(1, 6, "-1");     // February allowed to agent 6
    lib::LedgerParametersEvo ledger;
    ledger.Load();

    EXPECT_TRUE(ledger.IsPeriodBlockedAgent(at(2025, 2, 10), 5));
    EXPECT_TRUE(ledger.IsPeriodBlockedAgent(at(2025, 4, 10), 5));
    EXPECT_FALSE(ledger.IsPeriodBlockedAgent(at(2025, 2, 10), 6));
    EXPECT_FALSE(ledger.IsPeriodBlockedAgent(at(2025, 2, 10), 7));   // no row: open
    // February denied, March and year 2's period blocked for all, April denied: none for agent 5.
    EXPECT_EQ(describe([&] { ledger.GetNextOpenPeriodForAgent(5); }),
              u"3696 Kestra Integration Error: No Period Found for Agent 5"_s);
    EXPECT_EQ(ledger.GetNextOpenPeriodForAgent(6).date(), QDate(2025, 2, 28));
    EXPECT_EQ(ledger.GetNextOpenPeriodForAgent(7).date(), QDate(2025, 2, 28));
    m_company->execute(u"DELETE FROM PeriodPermissions WHERE Period = 3"_s);
    EXPECT_EQ(ledger.GetNextOpenPeriodForAgent(5).date(), QDate(2025, 4, 30));

    // A permission that cannot be read blocks.
    m_company->execute(u"DROP TABLE PeriodPermissions"_s);
    EXPECT_TRUE(ledger.IsPeriodBlockedAgent(at(2025, 2, 10), 7));
}

} // namespace
} // namespace qb::ledgerlink::test

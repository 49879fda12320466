#include "LibraryEvoCompany.h"
#include "core/AccountingStart.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/LoadLedgerlink.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FinancialPeriods.h"
#include "ledgerlink/evolution/sdk/EvoCompanySchema.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

DateTime at(int y, int m, int d)
{
    return DateTime::fromDate(QDate(y, m, d));
}

// Signed in on a workstation linked to the package, with the library in the program's folder:
// the accounting start connects through it, reads the version, and the period checks answer from
// the package company of our own.
TEST(EvoAccountingStart, ConnectsReadsTheVersionAndAnswersThePeriodChecks)
{
    LibraryEvoCompany evo;
    ASSERT_NO_FATAL_FAILURE(evo.load(u"SageCommon"_s));
    const db::ConnectionPtr& company = evo.company;
    company->execute(u"INSERT INTO _etblSystem (cIdentity, cValue) VALUES ('Ver_App', '7.2.1')"_s);
    company->execute(u"INSERT INTO _etblPeriod (idPeriod, dPeriodDate, bBlocked, iYearID) VALUES (1, #2025-02-28#, 0, 1)"_s);
    company->execute(u"INSERT INTO _etblPeriod (idPeriod, dPeriodDate, bBlocked, iYearID) VALUES (2, #2025-03-31#, 1, 1)"_s);

    CompanyConnection() = db::openFileDatabase(qb::test::freshCompanyDatabase(), qb::test::companyDatabasePassword());
    ExecuteCompanySql(u"INSERT INTO PastelEvoSettings (ServerName, ServerUser, ServerPass, EvolutionDBName, "_s
                      u"UseDefaultEvoCommon) VALUES ('"_s +
                      evo.folder.path() + u"', 'sa', 'pw', 'Rentals', -1)"_s);
    TPInterfaceType() = 1;
    UsePastelInterface() = true;
    EvolutionInterface() = true;

    ConnectEvolution();
    EXPECT_TRUE(UsePastelInterface());
    EXPECT_EQ(EvolutionVersion(), 721.0);

    EXPECT_TRUE(DateInFinancialYear(at(2025, 2, 10)));
    EXPECT_FALSE(DateInFinancialYear(at(2025, 3, 10)));     // a blocked period
    EXPECT_TRUE(DateInEvolutionPeriod(at(2025, 3, 10)));
    EXPECT_FALSE(DateInEvolutionPeriod(at(2025, 4, 1)));
}

} // namespace
} // namespace qb::ledgerlink::test

#include "ConnectedEvoCompany.h"

#include "ledgerlink/modLedgerlink/CodeChecks.h"
#include "ledgerlink/modLedgerlink/EvolutionTaxes.h"

#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/RegistryStore.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

using EvoSharedHelpers = ConnectedEvoCompany;

TEST_F(EvoSharedHelpers, CodeChecksAskThePackageWhileItIsLinked)
{
    m_company->execute(u"INSERT INTO Client (DCLink, Account, Name) VALUES (1, 'CASH', 'Cash sales')"_s);
    m_company->execute(u"INSERT INTO Vendor (DCLink, Account, Name) VALUES (2, 'SUP1', 'Supplies')"_s);
    const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, u"1"_s);
    const QString noFolder = m_dir.path() + u"/none"_s;
    EXPECT_TRUE(lib::CustomerCodeExists(u"CASH"_s, noFolder).toBool());
    EXPECT_FALSE(lib::CustomerCodeExists(u"SUP1"_s, noFolder).toBool());
    EXPECT_TRUE(lib::SupplierCodeExists(u"SUP1"_s, noFolder).toBool());
    EXPECT_TRUE(lib::LedgerlinkIsEvolution());
    // The flag is read at every check: unlinked, the Pastel file answers (here none).
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, u"0"_s);
    EXPECT_FALSE(lib::CustomerCodeExists(u"CASH"_s, noFolder).toBool());
    // A look-up that fails counts as not found.
    m_company->execute(u"DROP TABLE Client"_s);
    EXPECT_FALSE(lib::EvoCustomerExists(u"CASH"_s));
}

TEST_F(EvoSharedHelpers, TheLowestZeroRate)
{
    EXPECT_EQ(lib::GetZeroTaxRate(), nullptr);
    m_company->execute(u"INSERT INTO TaxRate (idTaxRate, Code, Description, TaxRate) VALUES (1, 'S', 'Standard', 15)"_s);
    m_company->execute(u"INSERT INTO TaxRate (idTaxRate, Code, Description, TaxRate) VALUES (7, 'Z', 'Zero', 0)"_s);
    m_company->execute(u"INSERT INTO TaxRate (idTaxRate, Code, Description, TaxRate) VALUES (4, 'E', 'Exempt', 0)"_s);
    const lib::evo::TaxRatePtr rate = lib::GetZeroTaxRate();
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->ID(), 4);
    // Without the table the query gives no recordset.
    m_company->execute(u"DROP TABLE TaxRate"_s);
    EXPECT_EQ(lib::GetZeroTaxRate(), nullptr);
}

} // namespace
} // namespace qb::ledgerlink::test

/*
 * Covers the small look-up classes for customers, units, currencies and cost codes against rows
 * inserted by each test. The customer helper depends on a registry value as well as on the table,
 * while the others work from the company alone. Currency and cost code objects are reused for an
 * unknown key after a known one, since a failed load must clear them. The cost code test also
 * follows a save through to the stored row and back into a second object.
 */
#include "ConnectedEvoCompany.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "ledgerlink/evolution/EvoLookupHelpers.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

class EvoLookupHelpers : public ConnectedEvoCompany {
protected:
    void sql(const QString& statement) { m_company->execute(statement); }
};

TEST_F(EvoLookupHelpers, CustomerCodesAreAskedOnlyWhileLinkedToThePackage)
{
    sql(u"INSERT INTO Client (DCLink, Account, Name) VALUES (1, 'CASH', 'Cash sales')"_s);
    const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
    // The flag must be written before a helper is constructed, as the constructor is where it is
    // read.
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, u"0"_s);
    const lib::EvoGeneralHelper unlinked;
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, u"1"_s);
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoVer"_s, u"7"_s);
    const lib::EvoGeneralHelper linked;
    // Switched off before the first question, so the linked helper can succeed only by the value
    // it kept.
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, u"0"_s);
    // The flag is the one read when the helper was made.
    EXPECT_FALSE(unlinked.EvoCustomerExists(u"CASH"_s));
    EXPECT_TRUE(linked.EvoCustomerExists(u"CASH"_s));
    EXPECT_FALSE(linked.EvoCustomerExists(u"NONE"_s));
}

TEST_F(EvoLookupHelpers, QuantitiesConvertBothWaysAndMinusOneWithoutAConversion)
{
    // The text holds both values of the row, the id and the quoted code.
    for (const char* unit : {"1, 'DAY'", "2, 'WEEK'", "3, 'KG'"})
        sql(u"INSERT INTO _etblUnits (idUnits, cUnitCode) VALUES (%1)"_s.arg(QString::fromLatin1(unit)));
    // 7 days are 1 week.
    sql(u"INSERT INTO _etblUnitConversion (idUnitConversion, iUnitAID, fUnitAQty, iUnitBID, fUnitBQty) "_s
        u"VALUES (1, 1, 7, 2, 1)"_s);
    lib::EvoUOMHelper units;
    struct Case {
        const char* from;
        const char* to;
        double qty;
        bool rounded;
        double expected;
    };
    // One stored row serves both directions: 14 days are 14 / 7 = 2 weeks, and 3 weeks are 3 * 7 =
    // 21 days. Rounding keeps four decimals, so 1 / 7 becomes 0.1429. Without a conversion the
    // answer is -1 even for a quantity of 0, and a unit has no conversion to itself.
    for (const Case& k : {Case{"DAY", "WEEK", 14, false, 2}, Case{"WEEK", "DAY", 3, true, 21},
                          Case{"DAY", "WEEK", 1, true, 0.1429}, Case{"DAY", "WEEK", 1, false, 1.0 / 7},
                          Case{"DAY", "KG", 5, false, -1}, Case{"DAY", "NONE", 5, true, -1},
                          Case{"NONE", "DAY", 0, false, -1}, Case{"DAY", "KG", 0, false, -1},
                          Case{"DAY", "DAY", 2, false, -1}}) {
        const QString from = QString::fromLatin1(k.from), to = QString::fromLatin1(k.to);
        EXPECT_DOUBLE_EQ(units.GetUOMQuantity(from, to, k.qty, k.rounded), k.expected) << k.from << k.to << k.qty;
        // The expected quantity doubles as the expected answer here, which works as long as no
        // case converts to a real -1.
        EXPECT_EQ(units.UOMConversionExists(from, to), k.expected != -1) << k.from << k.to;
    }
}

TEST_F(EvoLookupHelpers, AnUnknownCurrencyAfterAKnownOneReadsMinusOneAndEmptyTexts)
{
    sql(u"INSERT INTO Currency (CurrencyLink, CurrencyCode, Description, cCurrencySymbol) "_s
        u"VALUES (2, 'USD', ' US Dollar ', '$')"_s);
    lib::clsCurrencyEvoVer7 currency;
    // Before a load the id is -1, the same value an unknown currency gives later.
    EXPECT_EQ(currency.CurrID(), -1);
    currency.LoadFromID(2);
    EXPECT_EQ(currency.CurrID(), 2);
    EXPECT_EQ(currency.CurrCode(), u"USD"_s);
    EXPECT_EQ(currency.CurrDesc(), u"US Dollar"_s);
    EXPECT_EQ(currency.Symbol(), u"$"_s);
    currency.LoadFromID(9);
    EXPECT_EQ(currency.CurrID(), -1);
    EXPECT_EQ(currency.CurrCode(), QString());
    EXPECT_EQ(currency.CurrDesc(), QString());
    EXPECT_EQ(currency.Symbol(), QString());
}

TEST_F(EvoLookupHelpers, ACostCodeSavedNewIsAnActiveProjectAndALoadedOneIsUpdated)
{
    sql(u"INSERT INTO Project (ProjectLink, ProjectCode, ProjectName, ActiveProject) VALUES (4, 'OLD', 'Old', 0)"_s);
    lib::CostCodeEvo cost;
    // SITE does not exist yet; the failed load leaves the object new, so Save inserts instead of
    // updating.
    cost.LoadFromCode(u"SITE"_s);
    // The blanks stay in the object: Code() reads without them, but the column receives them.
    cost.setCode(u" SITE "_s);
    cost.setDescription(u"Site works"_s);
    EXPECT_EQ(cost.Code(), u"SITE"_s);
    cost.Save();
    const db::RecordsetPtr rs = m_company->openRecordset(
        u"SELECT ProjectLink, ProjectCode, ProjectName, ProjectDescription, ActiveProject FROM Project "_s
        u"WHERE ProjectLink <> 4"_s);
    ASSERT_FALSE(rs->eof());
    // The id follows the highest one present, 4 from the row above.
    EXPECT_EQ(rs->value(u"ProjectLink"_s).toInt32(), 5);
    EXPECT_EQ(rs->value(u"ProjectCode"_s).toString(), u" SITE "_s);  // written as set
    EXPECT_EQ(rs->value(u"ProjectName"_s).toString(), u"Site works"_s);
    // A single description fills both the name and the description column.
    EXPECT_EQ(rs->value(u"ProjectDescription"_s).toString(), u"Site works"_s);
    EXPECT_TRUE(rs->value(u"ActiveProject"_s).toBool());
    rs->close();

    lib::CostCodeEvo old;
    old.LoadFromCode(u"OLD"_s);
    // Blocked is the reverse of the stored ActiveProject, which is 0 for this row.
    EXPECT_TRUE(old.Blocked());
    // The inserted row gives no ProjectDescription, so this text comes from ProjectName.
    EXPECT_EQ(old.Description(), u"Old"_s);
    old.setBlocked(false);
    old.setDescription(u"Old yard"_s);
    old.Save();
    // A second object is used so that the values must come from the table and not from memory.
    lib::CostCodeEvo again;
    again.LoadFromCode(u"OLD"_s);
    EXPECT_FALSE(again.Blocked());
    EXPECT_EQ(again.Description(), u"Old yard"_s);
    // An unknown code resets what was loaded.
    again.LoadFromCode(u"NONE"_s);
    EXPECT_EQ(again.Code(), QString());
    EXPECT_EQ(again.Description(), QString());

    // A second project under a code in use is refused.
    lib::CostCodeEvo twice;
    // Without a load this counts as a new project, so Save tries to insert OLD a second time.
    twice.setCode(u"OLD"_s);
    EXPECT_THROW(twice.Save(), Error);
    const db::RecordsetPtr count = m_company->openRecordset(u"SELECT COUNT(*) AS N FROM Project"_s);
    // OLD and SITE remain; the refused save added no third row.
    EXPECT_EQ(count->value(u"N"_s).toInt32(), 2);
}

} // namespace
} // namespace qb::ledgerlink::test

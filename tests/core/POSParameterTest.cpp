#include "core/clsPOSParameter.h"

#include "core/CompanyConnection.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modPOS.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

class POSParameterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    }

    static void addCharge(const QString& code, const QString& description)
    {
        ExecuteCompanySql(QStringLiteral("INSERT INTO Rates (Code, Description) VALUES ('%1', '%2')").arg(code, description));
    }
};

// The values a fully set object is given: every text names its column (with an apostrophe),
// every Boolean is True and every integer is distinct, some negative.
struct Filled {
    QString text(const char* name) const { return QString::fromLatin1(name) + QStringLiteral(" o'clock"); }
    std::int16_t number(int index) const { return static_cast<std::int16_t>(index % 2 ? -100 - index : 100 + index); }
};

void fill(clsPOSParameter& p)
{
    const Filled f;
    int index = 0;
#define QB_FILL_Text(name) p.set##name(f.text(#name));
#define QB_FILL_Bool(name) p.set##name(true);
#define QB_FILL_Int(name) p.set##name(f.number(index));
#define QB_FILL(kind, name)                                                                                          \
    QB_FILL_##kind(name);                                                                                            \
    ++index;
    QB_POS_PARAMETER_COLUMNS(QB_FILL)
#undef QB_FILL
#undef QB_FILL_Int
#undef QB_FILL_Bool
#undef QB_FILL_Text
}

void expectFilled(const clsPOSParameter& p)
{
    const Filled f;
    int index = 0;
#define QB_EXPECT_Text(name) EXPECT_EQ(p.name(), f.text(#name)) << #name;
#define QB_EXPECT_Bool(name) EXPECT_TRUE(p.name()) << #name;
#define QB_EXPECT_Int(name) EXPECT_EQ(p.name(), f.number(index)) << #name;
#define QB_EXPECT(kind, name)                                                                                        \
    QB_EXPECT_##kind(name);                                                                                          \
    ++index;
    QB_POS_PARAMETER_COLUMNS(QB_EXPECT)
#undef QB_EXPECT
#undef QB_EXPECT_Int
#undef QB_EXPECT_Bool
#undef QB_EXPECT_Text
}

void expectDefaults(const clsPOSParameter& p)
{
#define QB_DEFAULT_Text(name) EXPECT_TRUE(p.name().isEmpty()) << #name;
#define QB_DEFAULT_Bool(name) EXPECT_FALSE(p.name()) << #name;
#define QB_DEFAULT_Int(name) EXPECT_EQ(p.name(), 0) << #name;
#define QB_DEFAULT(kind, name) QB_DEFAULT_##kind(name)
    QB_POS_PARAMETER_COLUMNS(QB_DEFAULT)
#undef QB_DEFAULT
#undef QB_DEFAULT_Int
#undef QB_DEFAULT_Bool
#undef QB_DEFAULT_Text
}

TEST_F(POSParameterTest, LoadsTheDeliveredRowWithNullColumnsAsDefaults)
{
    const clsPOSParameter p;
    // Set when the database is made
    EXPECT_EQ(p.RentalCaption1(), QStringLiteral("Per Day"));
    EXPECT_EQ(p.RentalCaption4(), QStringLiteral("Per Hour"));
    EXPECT_TRUE(p.LineAmountChange());
    EXPECT_TRUE(p.AllowFixedTermContract());
    EXPECT_TRUE(p.LockContractCNDate());
    EXPECT_FALSE(p.DayLimitRate());
    // Null in the delivered row
    EXPECT_TRUE(p.BarPrint().isEmpty());
    EXPECT_TRUE(p.LateReturnRateCode().isEmpty());
    EXPECT_FALSE(p.DemoPrint());
    EXPECT_FALSE(p.QuickScan());
    EXPECT_EQ(p.MaxDiscountPerc(), 0);
    EXPECT_EQ(p.CostCodeStatus(), 0);

    ExecuteCompanySql(QStringLiteral("UPDATE POSParameter SET RentalCaption1 = Null, LineAmountChange = Null, "
                                     "WorkOrderLayout = Null, MembershipCaption1 = '  Gold card  '"));
    const clsPOSParameter again;
    EXPECT_TRUE(again.RentalCaption1().isEmpty());
    EXPECT_FALSE(again.LineAmountChange());
    EXPECT_EQ(again.WorkOrderLayout(), 0);
    EXPECT_EQ(again.MembershipCaption1(), QStringLiteral("Gold card"));
}

TEST_F(POSParameterTest, SaveWritesEveryColumnAndANewObjectReadsThemBack)
{
    clsPOSParameter p;
    fill(p);
    p.SaveProps();
    expectFilled(clsPOSParameter());

    // And back to the defaults: False, 0 and the empty text are written too.
    clsPOSParameter cleared;
#define QB_CLEAR(kind, name) cleared.set##name(pos_parameter::kind{});
    QB_POS_PARAMETER_COLUMNS(QB_CLEAR)
#undef QB_CLEAR
    cleared.SaveProps();
    expectDefaults(clsPOSParameter());
}

TEST_F(POSParameterTest, RefreshRereadsTheRowAndSaveDoesNotReload)
{
    clsPOSParameter p;
    p.setRentalCaption2(QStringLiteral("Weekend's rate"));
    p.setMaxResDiscount(15);
    p.SaveProps();
    EXPECT_EQ(p.RentalCaption2(), QStringLiteral("Weekend's rate"));

    ExecuteCompanySql(QStringLiteral("UPDATE POSParameter SET RentalCaption2 = ' Fortnight ', MaxResDiscount = -3"));
    EXPECT_EQ(p.RentalCaption2(), QStringLiteral("Weekend's rate"));
    p.RefreshProps();
    EXPECT_EQ(p.RentalCaption2(), QStringLiteral("Fortnight"));
    EXPECT_EQ(p.MaxResDiscount(), -3);
}

TEST_F(POSParameterTest, SaveWritesEveryRowAndTheLoadTakesTheFirst)
{
    ExecuteCompanySql(QStringLiteral("INSERT INTO POSParameter (BarPrint, MaxDiscountPerc) VALUES ('Second', 9)"));
    clsPOSParameter p;
    EXPECT_TRUE(p.BarPrint().isEmpty());   // the delivered row comes first
    p.setBarPrint(QStringLiteral("Both"));
    p.SaveProps();
    auto rs = OpenCompanyRecordset(QStringLiteral("SELECT BarPrint, MaxDiscountPerc FROM POSParameter"),
                                   db::CursorType::Static, db::LockType::ReadOnly);
    ASSERT_EQ(rs->recordCount(), 2);
    for (; !rs->eof(); rs->moveNext()) {
        EXPECT_EQ(rs->value(QStringLiteral("BarPrint")).toString(), QStringLiteral("Both"));
        EXPECT_EQ(rs->value(QStringLiteral("MaxDiscountPerc")).toInt32(), 0);
    }
}

TEST_F(POSParameterTest, AnEmptyTableLeavesTheValuesAsTheyAre)
{
    ExecuteCompanySql(QStringLiteral("DELETE * FROM POSParameter"));
    clsPOSParameter p;
    expectDefaults(p);
    EXPECT_EQ(p.InHouseRate(), nullptr);

    fill(p);
    EXPECT_NO_THROW(p.SaveProps());
    p.RefreshProps();
    expectFilled(p);
    auto rs = OpenCompanyRecordset(QStringLiteral("SELECT * FROM POSParameter"), db::CursorType::ForwardOnly,
                                   db::LockType::ReadOnly);
    EXPECT_TRUE(rs->eof());
}

TEST_F(POSParameterTest, AFailedLoadKeepsWhatWasReadBeforeAndReachesTheCaller)
{
    clsPOSParameter p;
    p.setAllowNoCharge(true);
    // BarPrint is read before MaxResDiscount, AllowNoCharge after it.
    ExecuteCompanySql(QStringLiteral("UPDATE POSParameter SET BarPrint = 'Kitchen 2', MaxResDiscount = 40000"));
    EXPECT_THROW(p.RefreshProps(), Error);
    EXPECT_EQ(p.BarPrint(), QStringLiteral("Kitchen 2"));
    EXPECT_TRUE(p.AllowNoCharge());
    EXPECT_THROW(clsPOSParameter{}, Error);

    ExecuteCompanySql(QStringLiteral("DROP TABLE POSParameter"));
    EXPECT_THROW(clsPOSParameter{}, Error);
    CompanyConnection().reset();
    EXPECT_THROW(p.SaveProps(), Error);
}

TEST_F(POSParameterTest, ChargesAreLookedUpByCodeAndKeptOnceFound)
{
    addCharge(QStringLiteral("LATE"), QStringLiteral("Late return"));
    ExecuteCompanySql(QStringLiteral("UPDATE POSParameter SET LateReturnRateCode = 'LATE', RepairRateCode = 'FIX'"));
    clsPOSParameter p;

    auto late = p.LateReturnRate();
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->Code(), QStringLiteral("LATE"));
    EXPECT_EQ(late->Description(), QStringLiteral("Late return"));

    // No charge has the code yet; it is looked up again at the next read.
    EXPECT_EQ(p.RepairRate(), nullptr);
    addCharge(QStringLiteral("FIX"), QStringLiteral("Repair"));
    ASSERT_NE(p.RepairRate(), nullptr);
    EXPECT_EQ(p.RepairRate()->Description(), QStringLiteral("Repair"));

    // Once found, the charge stays: a new code or a removed row does not change it.
    addCharge(QStringLiteral("LATE2"), QStringLiteral("Later return"));
    ExecuteCompanySql(QStringLiteral("DELETE * FROM Rates WHERE Code = 'LATE'"));
    p.RefreshProps();
    p.setLateReturnRateCode(QStringLiteral("LATE2"));
    EXPECT_EQ(p.LateReturnRate(), late);
    p.SaveProps();
    const auto renewed = clsPOSParameter().LateReturnRate();
    ASSERT_NE(renewed, nullptr);
    EXPECT_EQ(renewed->Code(), QStringLiteral("LATE2"));
}

TEST_F(POSParameterTest, AnEmptyCodeGivesNoChargeWithoutAQuery)
{
    clsPOSParameter p;
    CompanyConnection().reset();   // a query would fail
#define QB_NO_CHARGE(name, codeColumn) EXPECT_EQ(p.name(), nullptr) << #name;
    QB_POS_PARAMETER_CHARGES(QB_NO_CHARGE)
#undef QB_NO_CHARGE
    p.setHygieneServiceRateCode(QStringLiteral("HYG"));
    EXPECT_THROW(p.HygieneServiceRate(), Error);
}

TEST_F(POSParameterTest, EachChargeFollowsItsOwnCodeColumn)
{
    const QStringList codes{QStringLiteral("IHR"), QStringLiteral("IHS"), QStringLiteral("IHC"), QStringLiteral("LR"),
                            QStringLiteral("REP"), QStringLiteral("RPR"), QStringLiteral("HYG")};
    for (const QString& code : codes)
        addCharge(code, code + QStringLiteral(" charge"));
    clsPOSParameter p;
    int i = 0;
#define QB_SET_CODE(name, codeColumn) p.set##codeColumn(codes[i++]);
    QB_POS_PARAMETER_CHARGES(QB_SET_CODE)
#undef QB_SET_CODE
    i = 0;
#define QB_CHECK_CHARGE(name, codeColumn)                                                                           \
    ASSERT_NE(p.name(), nullptr) << #name;                                                                           \
    EXPECT_EQ(p.name()->Code(), codes[i++]) << #name;
    QB_POS_PARAMETER_CHARGES(QB_CHECK_CHARGE)
#undef QB_CHECK_CHARGE

    // Assigning replaces the cached charge and leaves the code alone.
    p.setInHouseRate(nullptr);
    p.setInHStoreRate(GetRateByCode(QStringLiteral("HYG")));
    EXPECT_EQ(p.InHStoreRate()->Code(), QStringLiteral("HYG"));
    EXPECT_EQ(p.InHStoreRateCode(), QStringLiteral("IHS"));
    EXPECT_EQ(p.InHouseRate()->Code(), QStringLiteral("IHR"));   // an empty cache looks again
}

TEST_F(POSParameterTest, ChargeCodesMatchOnlyThemselves)
{
    addCharge(QStringLiteral("O''BRIEN"), QStringLiteral("Apostrophe"));
    addCharge(QStringLiteral("AB_1"), QStringLiteral("Underscore"));
    addCharge(QStringLiteral("ABX1"), QStringLiteral("Letter"));
    EXPECT_EQ(GetRateByCode(QStringLiteral("O'BRIEN"))->Description(), QStringLiteral("Apostrophe"));
    EXPECT_EQ(GetRateByCode(QStringLiteral("ab_1"))->Description(), QStringLiteral("Underscore"));
    EXPECT_EQ(GetRateByCode(QStringLiteral("ABX1"))->Description(), QStringLiteral("Letter"));
    EXPECT_EQ(GetRateByCode(QStringLiteral("AB%")), nullptr);
    EXPECT_EQ(GetRateByCode(QStringLiteral("AB[X]1")), nullptr);

    clsRate rate;
    rate.LoadFromId(QStringLiteral("ABX1"));
    EXPECT_FALSE(rate.LoadFromId(QStringLiteral("NONE")));
    EXPECT_EQ(rate.Code(), QStringLiteral("ABX1"));
    EXPECT_TRUE(rate.Description().isEmpty());
}

TEST_F(POSParameterTest, RenewReplacesTheGlobalObject)
{
    EXPECT_EQ(POSParameter(), nullptr);
    RenewPOSParameter();
    ASSERT_NE(POSParameter(), nullptr);
    POSParameter()->setQuickScan(true);
    POSParameter()->SaveProps();
    const clsPOSParameter* before = POSParameter().get();
    ExecuteCompanySql(QStringLiteral("UPDATE POSParameter SET Discount = True"));
    RenewPOSParameter();
    EXPECT_NE(POSParameter().get(), before);
    EXPECT_TRUE(POSParameter()->QuickScan());
    EXPECT_TRUE(POSParameter()->Discount());

    ExecuteCompanySql(QStringLiteral("DROP TABLE POSParameter"));
    const clsPOSParameter* kept = POSParameter().get();
    EXPECT_THROW(RenewPOSParameter(), Error);
    EXPECT_EQ(POSParameter().get(), kept);
}

} // namespace
} // namespace qb

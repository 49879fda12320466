#include "core/clsRate.h"

#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modPOS.h"
#include "core/modStartUp.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

class RateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        TaxTypes()[1].TaxPercentage = u"15"_s;
        TaxTypes()[2].TaxPercentage = u"10"_s;
    }

    static void addCharge(const QString& code, const QString& description = QString(), double price = 0,
                          const QString& flags = QString())
    {
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, TaxCode, AllowTax, Item"_s +
                          (flags.isEmpty() ? QString() : u", "_s + flags) + u") VALUES ("_s + SqlString(code) +
                          u", "_s + SqlString(description) + u", "_s + SqlNumber(price) + u", 1, True, False"_s +
                          (flags.isEmpty() ? QString() : u", True"_s) + u")"_s);
    }

    static Variant column(const QString& code, const QString& name)
    {
        const auto rs = CompanyConnection()->openNativeRecordset(u"SELECT "_s + name + u" FROM Rates WHERE Code = ?"_s,
                                                                 {Variant(code)});
        return rs->eof() ? Variant() : rs->value(name);
    }
};

// Every property away from its default: texts with an apostrophe, flags alternating.
void fill(clsRate& r, bool on)
{
    const QString t = on ? u"O'Neil "_s : u"Smith "_s;
    r.setDescription(t + u"desc"_s);
    r.setAllowTax(on);
    r.setServiceChargeItem(!on);
    r.setBarItem(on);
    r.setComponentItem(!on);
    r.setLinkedMenuItem(t + u"menu"_s);
    r.setMenuItem(on);
    r.setPastelCode(t + u"pastel"_s);
    r.setPOSItem(!on);
    r.setRateIncl(on ? cur(115.1234) : cur(-7.5));
    for (int i = 0; i < 5; ++i)
        r.setUserDefined(i, t + QString::number(i));
    r.setbarcode(on ? u"6001"_s : u"7002"_s);
    r.setScaleItem(on);
    r.setDeductBeforeComm(!on);
    r.setShopItem(on);
    r.setMultipleItem(!on);
    r.setPhysicalQty(on ? 12 : -3);
    r.setPOSCategory(t + u"cat"_s);
    r.setPayoutItem(on);
    r.setMunicipalItem(!on);
    r.setDisplayOnInvoice(on);
    r.setRefundableChargeItem(!on);
    r.setBOMItem(on);
    r.setBlocked(!on);
    r.setTaxCode(on ? 1 : 2);
    r.setBOMCode(on ? u"B'1"_s : u"B2"_s);
    r.setItem(on);
    r.setCostPrice(on ? cur(80.5) : cur(3.25));
    r.setMarkup(on ? cur(25) : cur(12.5));
    r.setMultiStoreCode(on ? u"002"_s : u"003"_s);
    r.setExternalReference(t + u"ext"_s);
    r.setInventoryCategoryCode(on ? 7 : 9);
    r.setNotLinkedToPastel(!on);
    r.setMaintenanceItem(on);
    r.setPhysicalItem(!on);
    r.setQtyUsed(on ? cur(2.5) : cur(4));
    r.setPriceChange(on);
    r.setForceSerialNumber(!on);
    r.setBranch(on ? 11245652 : 42);
    r.setChangeTimeStamp(DateTime::fromDate(QDate(2023, on ? 7 : 8, 4), QTime(13, 14, 15)));
    r.setSuppTaxCode(on ? 2 : 1);
}

void expectFilled(const clsRate& r, bool on)
{
    clsRate e;
    fill(e, on);
#define QB_SAME(name) EXPECT_EQ(r.name(), e.name()) << #name;
    QB_SAME(Description) QB_SAME(AllowTax) QB_SAME(ServiceChargeItem) QB_SAME(BarItem) QB_SAME(ComponentItem)
    QB_SAME(LinkedMenuItem) QB_SAME(MenuItem) QB_SAME(PastelCode) QB_SAME(POSItem) QB_SAME(RateIncl) QB_SAME(barcode)
    QB_SAME(ScaleItem) QB_SAME(DeductBeforeComm) QB_SAME(ShopItem) QB_SAME(MultipleItem) QB_SAME(PhysicalQty)
    QB_SAME(POSCategory) QB_SAME(PayoutItem) QB_SAME(MunicipalItem) QB_SAME(DisplayOnInvoice)
    QB_SAME(RefundableChargeItem) QB_SAME(BOMItem) QB_SAME(Blocked) QB_SAME(TaxCode) QB_SAME(BOMCode) QB_SAME(Item)
    QB_SAME(CostPrice) QB_SAME(Markup) QB_SAME(MultiStoreCode) QB_SAME(ExternalReference)
    QB_SAME(InventoryCategoryCode) QB_SAME(NotLinkedToPastel) QB_SAME(MaintenanceItem) QB_SAME(PhysicalItem)
    QB_SAME(QtyUsed) QB_SAME(PriceChange) QB_SAME(ForceSerialNumber) QB_SAME(Branch) QB_SAME(ChangeTimeStamp)
    QB_SAME(SuppTaxCode)
#undef QB_SAME
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(r.UserDefined(i), e.UserDefined(i)) << i;
}

TEST_F(RateTest, EveryColumnSurvivesInsertAndUpdate)
{
    clsRate added;
    fill(added, true);
    added.Save(u"R'1"_s);
    EXPECT_EQ(added.Code(), u"R'1"_s);
    // Flags are stored as Jet's -1 and 0.
    EXPECT_EQ(column(u"R'1"_s, u"AllowTax"_s).toInt32(), -1);
    EXPECT_EQ(column(u"R'1"_s, u"ServiceChargeItem"_s).toInt32(), 0);

    clsRate loaded;
    ASSERT_TRUE(loaded.LoadFromId(u"r'1"_s));
    EXPECT_EQ(loaded.Code(), u"R'1"_s);
    expectFilled(loaded, true);

    fill(loaded, false);
    loaded.Save(QString());
    clsRate again;
    again.setCode(u"R'1"_s);
    expectFilled(again, false);
    EXPECT_EQ(column(u"R'1"_s, u"AllowTax"_s).toInt32(), 0);
    EXPECT_EQ(column(u"R'1"_s, u"ServiceChargeItem"_s).toInt32(), -1);
}

TEST_F(RateTest, AMissingCodeResetsTheFieldsAndKeepsTheCode)
{
    addCharge(u"HAVE"_s, u"Held"_s, 50);
    ServiceCharge() = cur(10);
    clsRate rate;
    fill(rate, false);
    EXPECT_FALSE(rate.LoadFromId(u"NONE"_s));
    EXPECT_TRUE(rate.Code().isEmpty());
    EXPECT_TRUE(rate.Description().isEmpty());
    EXPECT_TRUE(rate.AllowTax());
    EXPECT_TRUE(rate.DisplayOnInvoice());
    EXPECT_TRUE(rate.ServiceChargeItem());
    EXPECT_EQ(rate.PhysicalQty(), 1);
    EXPECT_EQ(rate.RateIncl(), Currency());
    EXPECT_EQ(rate.ChangeTimeStamp(), test::pinnedNow());
    // A new record then inserts the charge under the code it was asked for.
    rate.Save(u"NONE"_s);
    EXPECT_TRUE(rate.RateExist(u"NONE"_s));

    // A record that held another charge keeps that code, and its save finds no row: refused.
    clsRate held;
    held.setCode(u"HAVE"_s);
    EXPECT_FALSE(held.LoadFromId(u"GONE"_s));
    EXPECT_EQ(held.Code(), u"HAVE"_s);
    try {
        held.Save(u"GONE"_s);
        FAIL() << "an update of no row passed";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::AdoFail);
    }
    EXPECT_FALSE(held.RateExist(u"GONE"_s));
    EXPECT_EQ(column(u"HAVE"_s, u"Description"_s).toString(), u"Held"_s);

    // Writing an empty code resets the record, so the next save inserts.
    held.setCode(QString());
    EXPECT_TRUE(held.Code().isEmpty());
    held.setDescription(u"Fresh"_s);
    held.Save(u"FRESH"_s);
    EXPECT_EQ(column(u"FRESH"_s, u"Description"_s).toString(), u"Fresh"_s);
}

TEST_F(RateTest, GetRateByCodeGivesNoObjectForAnUnknownCode)
{
    addCharge(u"KNOWN"_s, u"Known"_s);
    ASSERT_NE(GetRateByCode(u"known"_s), nullptr);
    EXPECT_EQ(GetRateByCode(u"known"_s)->Description(), u"Known"_s);
    EXPECT_EQ(GetRateByCode(u"UNKNOWN"_s), nullptr);
    EXPECT_EQ(GetRateByCode(u"KNOWN%"_s), nullptr);
}

TEST_F(RateTest, KeysHoldingWildcardsMatchOnlyThemselves)
{
    addCharge(u"A%"_s, u"Percent"_s);
    addCharge(u"AB"_s, u"Letters"_s);
    addCharge(u"A_"_s, u"Underscore"_s);
    clsRate probe;
    EXPECT_FALSE(probe.RateExist(u"A[%]"_s));
    EXPECT_FALSE(probe.RateExist(u"_B"_s));

    clsRate rate;
    rate.setCode(u"A%"_s);
    EXPECT_EQ(rate.Description(), u"Percent"_s);
    rate.setDescription(u"Changed"_s);
    rate.Save(QString());
    EXPECT_EQ(column(u"A%"_s, u"Description"_s).toString(), u"Changed"_s);
    EXPECT_EQ(column(u"AB"_s, u"Description"_s).toString(), u"Letters"_s);
    EXPECT_EQ(column(u"A_"_s, u"Description"_s).toString(), u"Underscore"_s);

    // The own row never counts; another charge's description does, and hands its code back.
    QString code = u"untouched"_s;
    EXPECT_FALSE(rate.RateDescExist(u"Changed"_s, code));
    EXPECT_EQ(code, u"untouched"_s);
    EXPECT_FALSE(rate.RateDescExist(u"Letter%"_s, code));
    EXPECT_TRUE(rate.RateDescExist(u"letters"_s, code));
    EXPECT_EQ(code, u"AB"_s);
}

TEST_F(RateTest, BarcodeLookupAndTheZeroCharacter)
{
    clsRate a;
    a.setbarcode(u"600 1"_s);
    a.Save(u"BAR1"_s);
    clsRate b;
    b.setCode(u"BAR1"_s);
    QString code;
    EXPECT_FALSE(b.RateBarcodeExist(u"600 1"_s, code));
    clsRate other;
    other.setCode(u"OTHER"_s);
    EXPECT_TRUE(other.RateBarcodeExist(u"600 1"_s, code));
    EXPECT_EQ(code, u"BAR1"_s);

    // An update trims the barcode and clears one holding the zero character.
    b.setbarcode(u"  77  "_s);
    b.Save(QString());
    EXPECT_EQ(column(u"BAR1"_s, u"Barcode"_s).toString(), u"77"_s);
    b.setbarcode(u"7"_s + QChar(0) + u"7"_s);
    b.Save(QString());
    EXPECT_EQ(column(u"BAR1"_s, u"Barcode"_s).toString(), QString());
}

TEST_F(RateTest, ExclusivePricesGoThroughTheTaxTable)
{
    clsRate rate;
    rate.setAllowTax(true);
    rate.setTaxCode(1);
    rate.setSuppTaxCode(2);
    rate.setRateIncl(cur(115));
    EXPECT_EQ(rate.RateExcl(), cur(100));
    EXPECT_EQ(rate.RateExclSupp(), cur(100));
    XeroInterface() = true;
    EXPECT_EQ(rate.RateExclSupp(), cur(104.5455));   // at 10 %
    rate.setRateExclSupp(cur(100));
    EXPECT_EQ(rate.RateIncl(), cur(110));
    XeroInterface() = false;
    rate.setRateExcl(cur(100));
    EXPECT_EQ(rate.RateIncl(), cur(115));
    rate.setRateExcl(cur(33.3333));
    EXPECT_EQ(rate.RateIncl(), cur(38.3333));   // the tax of 4.999995 rounded to four decimals

    rate.setAllowTax(false);
    EXPECT_EQ(rate.RateExcl(), cur(38.3333));
    rate.setRateExcl(cur(12));
    EXPECT_EQ(rate.RateIncl(), cur(12));

    rate.setAllowTax(true);
    rate.setTaxCode(100);
    EXPECT_THROW(rate.RateExcl(), Error);
    EXPECT_THROW(rate.UserDefined(5), Error);
    EXPECT_THROW(rate.setUserDefined(-1, u"x"_s), Error);
}

TEST_F(RateTest, InCashupWhileTheSupervisorShiftIsOpen)
{
    ExecuteCompanySql(u"INSERT INTO TransactionSupervisorShift (Number, Status) VALUES ('S1', False)"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionSupervisorShift (Number, Status) VALUES ('S2', True)"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, SupervisorShiftNumber) VALUES ('T1', 'S1')"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, SupervisorShiftNumber) VALUES ('T2', 'S2')"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, ShiftNumber) VALUES (1, 'T1')"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, ShiftNumber) VALUES (2, 'T2')"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionLines (TransId, Rate) VALUES (1, 'OPEN')"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionLines (TransId, Rate) VALUES (2, 'SHUT')"_s);
    const clsRate rate;
    EXPECT_FALSE(rate.RateInCashup(u"open"_s));
    EXPECT_TRUE(rate.RateInCashup(u"SHUT"_s));
    EXPECT_TRUE(rate.RateInCashup(u"NOWHERE"_s));
    EXPECT_TRUE(rate.RateInCashup(u"OPE_"_s));
}

TEST_F(RateTest, DefaultMarkupSetsCostPricesOfPricedSaleCharges)
{
    Parameters() = std::make_shared<clsParameters>();
    Parameters()->setMarkupPerc(cur(25));
    PastelParameters() = std::make_unique<clsPastelParameter>();
    addCharge(u"POS"_s, u"Sold"_s, 115, u"POSItem"_s);
    addCharge(u"BAR"_s, u"Bar"_s, 57.5, u"BarItem"_s);
    addCharge(u"FREE"_s, u"No price"_s, 0, u"ShopItem"_s);
    addCharge(u"PLAIN"_s, u"No sale flag"_s, 115);
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Rate, TaxCode, Item, MenuItem, MultiStoreCode) VALUES "
                      u"('ITEM', 115, 1, True, True, 'ITM')"_s);
    ExecuteCompanySql(u"UPDATE Rates SET MultiStoreCode = 'OLD'"_s);

    // Without stores every updated charge takes store "001".
    test::prompts().expectMsgBox(u"Update Completed"_s).withTitle(u"Quellbay"_s);
    clsRate().UpdateChargeWithDefaultMarkup();
    clsRate pos;
    pos.setCode(u"POS"_s);
    EXPECT_EQ(pos.CostPrice(), cur(80));
    EXPECT_EQ(pos.Markup(), cur(25));
    EXPECT_EQ(pos.MultiStoreCode(), u"001"_s);
    EXPECT_EQ(pos.ChangeTimeStamp(), test::pinnedNow());
    EXPECT_EQ(column(u"BAR"_s, u"CostPrice"_s).toDouble(), 40.0);
    for (const QString& code : {u"FREE"_s, u"PLAIN"_s, u"ITEM"_s}) {
        EXPECT_TRUE(column(code, u"Markup"_s).isNull()) << code.toStdString();
        EXPECT_EQ(column(code, u"MultiStoreCode"_s).toString(), u"OLD"_s) << code.toStdString();
    }

    // Several stores: the default one when it is used, else the charge's own.
    PastelParameters()->setMultiStore(true);
    PastelParameters()->setMultiStoreCode(u"DEF"_s);
    test::prompts().expectMsgBox(u"Update Completed"_s);
    clsRate().UpdateChargeWithDefaultMarkup();
    EXPECT_EQ(column(u"POS"_s, u"MultiStoreCode"_s).toString(), u"001"_s);
    PastelParameters()->setUseDefaultMultiStore(true);
    test::prompts().expectMsgBox(u"Update Completed"_s);
    clsRate().UpdateChargeWithDefaultMarkup();
    EXPECT_EQ(column(u"POS"_s, u"MultiStoreCode"_s).toString(), u"DEF"_s);
    // With Xero no store code is touched.
    XeroInterface() = true;
    PastelParameters()->setMultiStore(false);
    test::prompts().expectMsgBox(u"Update Completed"_s);
    clsRate().UpdateChargeWithDefaultMarkup();
    EXPECT_EQ(column(u"POS"_s, u"MultiStoreCode"_s).toString(), u"DEF"_s);

    // A mark-up of -100 % divides by zero at the first priced charge, with no message.
    Parameters()->setMarkupPerc(cur(-100));
    EXPECT_THROW(clsRate().UpdateChargeWithDefaultMarkup(), Error);
}

} // namespace
} // namespace qb

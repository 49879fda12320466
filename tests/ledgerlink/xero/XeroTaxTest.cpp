#include "XeroStoreFixture.h"

#include "ledgerlink/xero/clsTaxParametersXero.h"
#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::test {

class XeroTaxTest : public XeroStoreFixture {
protected:
    // The new rate's id.
    std::int32_t addRate(const QString& tenant, const QString& code, const QString& name, double rate,
                         bool deleted = false)
    {
        m_store->execute(u"INSERT INTO TaxRates (TenantID, taxCode, Name, EffectiveRate, Deleted, IsComponent) "
                         "VALUES (?, ?, ?, ?, ?, False)"_s,
                         {Variant(tenant), Variant(code), Variant(name), Variant(rate), Variant(deleted)});
        auto rs = m_store->openRecordset(u"SELECT MAX(taxRateID) AS id FROM TaxRates"_s);
        return rs->value(u"id"_s).toInt32();
    }
};

TEST_F(XeroTaxTest, RatesFillTheirPlacesInOrder)
{
    addRate(u"OTHER"_s, u"X"_s, u"Another organisation"_s, 99);
    const std::int32_t first = addRate(u"T-1"_s, u"OUTPUT"_s, u"  Standard  "_s, 15);
    addRate(u"T-1"_s, u"OLD"_s, u"Old rate"_s, 14, true);
    addRate(u"T-1"_s, u"RRR"_s, u"Reduced"_s, 7.5);
    const std::int32_t fourth = addRate(u"T-1"_s, u"E"_s, u"Eighth"_s, 0.125);

    lib::clsTaxParametersXero tax;
    tax.SetXeroInfo(m_info);
    tax.Load();
    EXPECT_EQ(tax.XeroTaxId(1), first);
    EXPECT_EQ(tax.XeroTaxCode(1), u"OUTPUT"_s);
    EXPECT_EQ(tax.TaxPercentage(1), 1500);
    EXPECT_TRUE(tax.Deleted(2));
    EXPECT_EQ(tax.XeroTaxCode(2), u"OLD"_s);
    EXPECT_EQ(tax.TaxPercentage(3), 750);
    EXPECT_EQ(tax.TaxPercentage(4), 12);
    EXPECT_EQ(tax.GetKestraTaxIDFromXeroTaxID(fourth), 4);
    EXPECT_EQ(tax.XeroTaxId(5), -1);
    EXPECT_EQ(tax.XeroTaxId(100), 0);
    EXPECT_EQ(tax.XeroTaxId(0), 0);
    EXPECT_EQ(tax.GetKestraTaxIDFromXeroTaxID(0), -1);
    EXPECT_THROW(tax.XeroTaxId(-1), Error);

    lib::TaxDescriptionXero desc;
    desc.SetXeroInfo(m_info);
    desc.Load();
    EXPECT_EQ(desc.TaxDesc(1), u"Standard"_s);
    EXPECT_EQ(desc.XeroTaxCode(3), u"RRR"_s);
    EXPECT_EQ(desc.TaxBoxDesc(1), QString());
}

TEST_F(XeroTaxTest, HalvesRoundToEven)
{
    addRate(u"T-1"_s, u"A"_s, u"A"_s, 0.375);
    addRate(u"T-1"_s, u"B"_s, u"B"_s, 0.125);
    lib::clsTaxParametersXero tax;
    tax.SetXeroInfo(m_info);
    tax.Load();
    EXPECT_EQ(tax.TaxPercentage(1), 38);
    EXPECT_EQ(tax.TaxPercentage(2), 12);
}

TEST_F(XeroTaxTest, OnlyNinetyNineRatesAreKept)
{
    std::int32_t hundredth = 0;
    for (int i = 1; i <= 120; ++i) {
        const std::int32_t id = addRate(u"T-1"_s, u"R%1"_s.arg(i), u"Rate %1"_s.arg(i), i % 20);
        if (i == 100)
            hundredth = id;
    }
    lib::clsTaxParametersXero tax;
    tax.SetXeroInfo(m_info);
    tax.Load();
    EXPECT_EQ(tax.XeroTaxCode(99), u"R99"_s);
    EXPECT_EQ(tax.GetKestraTaxIDFromXeroTaxID(hundredth), -1);
}

TEST_F(XeroTaxTest, LoadWithoutContextOrRatesLeavesEntries)
{
    addRate(u"T-1"_s, u"A"_s, u"A"_s, 15);
    lib::clsTaxParametersXero tax;
    tax.Load();
    EXPECT_EQ(tax.XeroTaxId(1), -1);
    EXPECT_EQ(tax.TaxPercentage(1), 0);

    tax.SetXeroInfo(m_info);
    tax.Load();
    m_store->execute(u"DELETE FROM TaxRates"_s);
    tax.Load();
    EXPECT_EQ(tax.XeroTaxCode(1), u"A"_s) << "an empty list overwrites nothing";
}

} // namespace qb::ledgerlink::test

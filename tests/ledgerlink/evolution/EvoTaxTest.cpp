#include "ledgerlink/evolution/PastelEvolutionConnector.h"
#include "ledgerlink/evolution/clsTaxParametersEvo.h"
#include "ledgerlink/evolution/sdk/ComHelper.h"
#include "ledgerlink/evolution/sdk/EvoCompanySchema.h"

#include "platform/types/Error.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

using lib::evo::ComHelper;

class EvoTax : public ::testing::Test {
protected:
    void SetUp() override
    {
        ComHelper::reset();
        ASSERT_TRUE(m_dir.isValid());
        m_company = lib::evo::CreateEvoCompanyDatabase(m_dir.path(), u"Rentals"_s, u"pw"_s);
        lib::evo::CreateEvoCommonDatabase(m_dir.path(), u"EvoCommon"_s, u"pw"_s);
        lib::PastelEvolutionConnector c;
        c.EvoCommonConnString = c.CompanyConnString = u"Server=%1; User Id=sa; Password=pw; "_s.arg(m_dir.path());
        c.EvoCommonDBName = u"EvoCommon"_s;
        c.CompanyDBName = u"Rentals"_s;
        ASSERT_EQ(c.ConnectPastelEvolution(), QString());
    }
    void TearDown() override { ComHelper::reset(); }

    void rate(int id, const char* code, const char* description, double percent)
    {
        m_company->execute(u"INSERT INTO TaxRate (idTaxRate, Code, Description, TaxRate) VALUES (%1, '%2', '%3', %4)"_s
                               .arg(id)
                               .arg(QString::fromLatin1(code), QString::fromLatin1(description))
                               .arg(percent));
    }

    QTemporaryDir m_dir;
    db::ConnectionPtr m_company;
};

TEST_F(EvoTax, RatesFillTheSlotsInTheOrderOfTheirIds)
{
    rate(9, "Z ", "Zero rated ", 0.375);
    rate(1, "S", "Standard", 15);
    rate(4, "E", "Exempt", 0.125);
    lib::clsTaxParametersEvo tax;
    tax.Load();
    EXPECT_EQ(tax.TaxPercentage(1), 1500);
    EXPECT_EQ(tax.TaxPercentage(2), 12);    // halves to the even number
    EXPECT_EQ(tax.TaxPercentage(3), 38);
    EXPECT_EQ(tax.EvoTaxCode(3), u"Z"_s);
    EXPECT_EQ(tax.GetKestraTaxIDFromEVOTaxID(4), 2);
    EXPECT_EQ(tax.GetKestraTaxIDFromEVOTaxID(5), -1);
    EXPECT_EQ(tax.GetKestraTaxIDFromEVOTaxID(0), -1);

    struct Case {
        std::int32_t slot, id, percentage;
    };
    for (const Case k : {Case{0, 0, 0}, Case{3, 9, 38}, Case{4, -1, 0}, Case{99, -1, 0}, Case{100, 0, 0}}) {
        EXPECT_EQ(tax.EvoTaxId(k.slot), k.id) << k.slot;
        EXPECT_EQ(tax.TaxPercentage(k.slot), k.percentage) << k.slot;
    }
    for (const auto& get : std::vector<std::function<void()>>{[&] { tax.EvoTaxId(-1); }, [&] { tax.TaxPercentage(-1); },
                                                              [&] { tax.EvoTaxCode(-1); }}) {
        try {
            get();
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), 9);
        }
    }

    lib::TaxDescriptionEvo descriptions;
    descriptions.Load();
    EXPECT_EQ(descriptions.TaxDesc(3), u"Zero rated"_s);
    EXPECT_EQ(descriptions.EvoTaxId(2), 4);
    EXPECT_EQ(descriptions.TaxBoxDesc(1), QString());
}

TEST_F(EvoTax, OnlyTheLowest99IdsHaveTaxTypesAndAFailedLoadKeepsTheSlots)
{
    for (int id = 1; id <= 100; ++id)
        rate(id, "C", "Rate", id);
    lib::clsTaxParametersEvo tax;
    tax.Load();
    EXPECT_EQ(tax.GetKestraTaxIDFromEVOTaxID(99), 99);
    EXPECT_EQ(tax.GetKestraTaxIDFromEVOTaxID(100), -1);

    m_company->execute(u"DROP TABLE TaxRate"_s);
    tax.Load();
    EXPECT_EQ(tax.TaxPercentage(99), 9900);
}

} // namespace
} // namespace qb::ledgerlink::test

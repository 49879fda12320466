#include "core/AccountingObjects.h"

#include "core/AccountingWorkstation.h"
#include "core/modDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

struct Names {
    QString custCode, ledgerCode, invDesc, bomTable, salesMan, taxPerc;
};

Names namesOf(const clsPastelFields& f)
{
    return {f.CustCode(), f.LedgerMasterCode(), f.InvDesc(), f.BOMTableName(), f.SalesManCode(), f.TaxParamTaxPerc()};
}

TEST(PastelFields, TheNameSetFollowsTheLinkedPackage)
{
    struct Case {
        const char* name;
        bool package;
        std::int32_t type;
        bool evolution;
        double evolutionVersion;
        bool xero;
        std::uint8_t partnerVersion;
        Names expected;
    };
    const Case cases[] = {
        {"no package", false, 0, false, 0, false, 0, {u"Number"_s, {}, u"Description"_s, {}, u"Code"_s}},
        {"MYOB", true, 2, false, 0, false, 0, {u"Number"_s, {}, u"Description"_s, {}, u"Code"_s}},
        {"Partner 6", true, 1, false, 0, false, 6,
         {u"Number"_s, u"Number"_s, u"Desc"_s, u"BillsHeader"_s, u"Code"_s, u"TaxPercentage"_s}},
        {"Partner 7", true, 1, false, 0, false, 7,
         {u"Number"_s, u"Number"_s, u"Description"_s, u"BillsHeader"_s, u"Code"_s, u"TaxPercent"_s}},
        {"Partner 11", true, 1, false, 0, false, 11,
         {u"CustomerCode"_s, u"AccNumber"_s, u"Description"_s, u"BOMHeader"_s, u"Code"_s, u"TaxPercent"_s}},
        {"Evolution 7.1", true, 1, true, 7.1, false, 0,
         {u"Account"_s, u"Master_Sub_Account"_s, u"Description_1"_s, u"BomMast"_s, u"Code"_s, u"LC"_s}},
        {"Evolution unread", true, 1, true, 101, false, 0,
         {u"Account"_s, u"Master_Sub_Account"_s, u"Description_1"_s, u"BomMast"_s, u"Code"_s, u"LC"_s}},
        {"Evolution 8.2", true, 1, true, 8.2, false, 0, {}},
        {"Xero", true, 1, false, 0, true, 0, {u"ContactCode"_s, u"LC"_s, u"Name"_s, u"LC"_s, u"LC"_s, u"LC"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UsePastelInterface() = c.package;
        TPInterfaceType() = c.type;
        EvolutionInterface() = c.evolution;
        EvolutionVersion() = c.evolutionVersion;
        XeroInterface() = c.xero;
        PastelCompanyVersion() = c.partnerVersion;
        const Names n = namesOf(clsPastelFields());
        EXPECT_EQ(n.custCode, c.expected.custCode);
        EXPECT_EQ(n.ledgerCode, c.expected.ledgerCode);
        EXPECT_EQ(n.invDesc, c.expected.invDesc);
        EXPECT_EQ(n.bomTable, c.expected.bomTable);
        EXPECT_EQ(n.salesMan, c.expected.salesMan);
        EXPECT_EQ(n.taxPerc, c.expected.taxPerc);
    }
}

} // namespace

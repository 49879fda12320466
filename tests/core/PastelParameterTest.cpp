#include "core/clsPastelParameter.h"

#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsPastelParamLegacy.h"
#include "core/clsPastelParameterEvo.h"
#include "core/clsPastelParameterXero.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using Field = PastelParameterField;
using Package = AccountingImplementation;

const char* nameOf(Package p)
{
    return p == Package::Evolution ? "Evolution" : p == Package::Xero ? "Xero" : "Pastel Partner";
}

std::int32_t codeOf(Package p) { return p == Package::Evolution ? 1 : p == Package::Xero ? 2 : 0; }

class PastelParameterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = test::freshCompanyDatabase();
        CompanyConnection() = db::openFileDatabase(m_path, test::companyDatabasePassword());
    }
    void TearDown() override { CompanyConnection().reset(); }

    static std::unique_ptr<clsPastelParameter> forced(std::int32_t code)
    {
        auto p = std::make_unique<clsPastelParameter>();
        p->setForceTPInterface(true);
        p->setTPInterfaceToForce(code);
        p->Load();
        return p;
    }

    static QString cell(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString v = rs->eof() ? u"<no row>"_s : rs->field(0).value().isNull() ? u"<null>"_s : rs->field(0).value().toString();
        rs->close();
        return v;
    }

    static int rows(const QString& table) { return cell(u"SELECT COUNT(*) FROM "_s + table).toInt(); }

    QString m_path;
};

struct Sample {
    Variant written;
    Variant read;
};

// A value to write for each type, and what a package that has the member reads back.
Sample sampleOf(const Variant& fixed)
{
    if (fixed.isString())
        return {u"1234/567"_s, u"1234/567"_s};
    if (fixed.type() == VarType::Boolean)
        return {true, true};
    if (fixed.type() == VarType::Integer)
        return {std::int16_t(7), std::int16_t(7)};
    return {std::int32_t(2), std::int32_t(2)};
}

TEST_F(PastelParameterTest, EveryPropertyIsPassedOnOrAnswersItsFixedValueByPackage)
{
    struct Rule {
        const char* name;
        Field field;
        PastelParameterRule rule;
    };
    const Rule list[] = {
#define QB_TEST_RULE(name, type, rule, fixed, form) {#name, Field::name, PastelParameterRule::rule},
        QB_PASTEL_PARAMETERS(QB_TEST_RULE)
#undef QB_TEST_RULE
    };
    ASSERT_EQ(std::size(list), 43u);
    const clsPastelParamLegacy legacy(RecordStart::Empty);
    const clsPastelParameterEvo evolution(RecordStart::Empty);
    const clsPastelParameterXero xero(RecordStart::Empty);
    const std::pair<Package, const PastelParameterRecord*> records[] = {
        {Package::PastelPartner, &legacy}, {Package::Evolution, &evolution}, {Package::Xero, &xero}};
    for (const auto& [package, record] : records) {
        const auto p = forced(codeOf(package));
        ASSERT_EQ(p->Implementation(), package);
        for (const Rule& r : list) {
            SCOPED_TRACE(testing::Message() << nameOf(package) << " " << r.name);
            const bool passed = clsPastelParameter::Passes(r.rule, package);
            // The record has a member exactly where the rule passes the property on.
            EXPECT_EQ(record->Has(r.field), passed);
            const Variant fixed = clsPastelParameter::FixedValue(r.field);
            const Sample s = sampleOf(fixed);
            p->setProperty(r.field, s.written);
            Variant expected = passed ? s.read : fixed;
            if (package == Package::PastelPartner && r.field == Field::MultiStoreDefault)
                expected = u"001"_s;
            if (package == Package::PastelPartner && r.field == Field::RefundableChargesAcc)
                expected = u"1234567"_s;
            if (package == Package::Evolution && r.field == Field::UsePastelTaxRefNo)
                expected = false;   // only read there
            EXPECT_EQ(p->Property(r.field).toString(), expected.toString());
        }
    }
    // The fixed entry types: none (-1), but 0 for split income.
    const auto x = forced(2);
    EXPECT_EQ(x->ETSplitIncome(), 0);
    EXPECT_EQ(x->ETShortOver(), -1);
    EXPECT_EQ(x->ETSupplierPayments(), -1);
}

TEST_F(PastelParameterTest, ForcedCodesAndWorkstationFlagsChooseThePackage)
{
    struct Case {
        const char* name;
        bool evolution, xero;
        std::optional<std::int32_t> earlierCode;   // a forced load made before
        std::optional<std::int32_t> code;          // nullopt: not forced
        bool forceWithoutCode;
        Package expected;
    };
    const Case cases[] = {
        {"code 0 on Evolution", true, false, {}, 0, false, Package::PastelPartner},
        {"code 1 on Pastel", false, false, {}, 1, false, Package::Evolution},
        {"code 2 on Evolution", true, false, {}, 2, false, Package::Xero},
        {"code 3 on a new object", true, true, {}, 3, false, Package::PastelPartner},
        {"code 3 after Xero", false, false, 2, 3, false, Package::Xero},
        {"code 3 after Evolution", false, false, 1, 3, false, Package::Evolution},
        {"forced without a code", true, false, {}, {}, true, Package::PastelPartner},
        {"both workstation flags", true, true, {}, {}, false, Package::Evolution},
        {"Xero workstation", false, true, {}, {}, false, Package::Xero},
        {"no package", false, false, {}, {}, false, Package::PastelPartner},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EvolutionInterface() = c.evolution;
        XeroInterface() = c.xero;
        clsPastelParameter p;
        if (c.earlierCode) {
            p.setForceTPInterface(true);
            p.setTPInterfaceToForce(*c.earlierCode);
            p.Load();
        }
        if (c.code || c.forceWithoutCode)
            p.setForceTPInterface(true);
        if (c.code)
            p.setTPInterfaceToForce(*c.code);
        p.Load();
        EXPECT_EQ(p.Implementation(), c.expected);
    }
}

TEST_F(PastelParameterTest, PastelPartnerAccountsAreStoredWithoutTheSeparator)
{
    struct Case {
        const char* written;
        const char* stored;
        const char* read;
    };
    const Case cases[] = {
        {"1234/567", "1234567", "1234/567"}, {"123456", "", ""},  {"12345678", "1234678", "1234/678"},
        {"1234567", "", ""},                 {"", "", ""},        {"AB12-345", "AB12345", "AB12345"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        const auto p = forced(0);
        p->setCommissionIncomeAcc(QString::fromLatin1(c.written));
        p->setRefundableChargesAcc(QString::fromLatin1(c.written));
        p->Save();
        EXPECT_EQ(cell(u"SELECT CommissionIncomeAcc FROM PastelParameter"_s), QString::fromLatin1(c.stored));
        EXPECT_EQ(cell(u"SELECT RefundableChargesAcc FROM PastelParameter"_s), QString::fromLatin1(c.stored));
        const auto again = forced(0);
        EXPECT_EQ(again->CommissionIncomeAcc(), QString::fromLatin1(c.read));
        // Converted on writing only: read back as stored.
        EXPECT_EQ(again->RefundableChargesAcc(), QString::fromLatin1(c.stored));
    }
    const auto p = forced(0);
    p->setMultiStoreDefault(u"ABC"_s);
    EXPECT_EQ(p->MultiStoreDefault(), u"001"_s);
    // Evolution keeps its accounts as typed.
    const auto e = forced(1);
    e->setCommissionControlAcc(u"1234/567"_s);
    e->setRefundableChargesAcc(u"12"_s);
    e->Save();
    EXPECT_EQ(cell(u"SELECT CommControlAcc FROM PastelEvoParameter"_s), u"1234/567"_s);
    EXPECT_EQ(cell(u"SELECT RefundableChAcc FROM PastelEvoParameter"_s), u"12"_s);
}

TEST_F(PastelParameterTest, UnsavedWritesAndXeroMemoryValuesDoNotOutliveALoad)
{
    const auto x = forced(2);
    x->setCashSalesAcc(u"CASH"_s);
    x->setTaxOnCommission(70000);
    x->setCommissionControlAcc(u"8000"_s);
    x->setDiscountAcc(u"DISC"_s);
    EXPECT_EQ(x->TaxOnCommission(), 70000);
    EXPECT_EQ(x->CommissionControlAcc(), u"8000"_s);
    EXPECT_EQ(x->DiscountAcc(), QString());
    x->Save();
    EXPECT_EQ(cell(u"SELECT CashSalesAcc FROM PastelXeroParameter"_s), u"CASH"_s);
    x->setCashSalesAcc(u"OTHER"_s);
    x->Load();
    EXPECT_EQ(x->CashSalesAcc(), u"CASH"_s);
    EXPECT_EQ(x->TaxOnCommission(), 0);
    EXPECT_EQ(x->CommissionControlAcc(), QString());
}

TEST_F(PastelParameterTest, TaxOnCommissionPast16BitsIsRefusedWhereItIsStoredAsAnInteger)
{
    for (std::int32_t code : {0, 1}) {
        SCOPED_TRACE(code);
        const auto p = forced(code);
        p->setTaxOnCommission(2);
        try {
            p->setTaxOnCommission(70000);
            ADD_FAILURE() << "no overflow";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), err::Overflow);
        }
        EXPECT_EQ(p->TaxOnCommission(), 2);
        p->Save();
        EXPECT_EQ(forced(code)->TaxOnCommission(), 2);
    }
}

TEST_F(PastelParameterTest, AForcedPastelObjectOnAnEvolutionWorkstationReadsThePastelRecord)
{
    EvolutionInterface() = true;
    const auto setup = forced(0);
    setup->setTaxOnCommission(2);
    setup->setETSupplierPayments(5);
    setup->setUsePastelTaxRefNo(true);
    setup->Save();
    const auto reader = forced(0);
    EXPECT_EQ(reader->TaxOnCommission(), 2);
    EXPECT_EQ(reader->ETSupplierPayments(), 5);
    EXPECT_TRUE(reader->UsePastelTaxRefNo());
    clsPastelParameter linked;
    linked.Load();
    EXPECT_EQ(linked.Implementation(), Package::Evolution);
    EXPECT_EQ(linked.TaxOnCommission(), 0);
    EXPECT_EQ(linked.ETSupplierPayments(), -1);
}

// The three records over one company database: table, a text and a number column of each.
struct RecordCase {
    std::int32_t code;
    const char* table;
    const char* orderColumn;
    const char* what;
    const char* title;
};

const RecordCase kRecords[] = {
    {0, "PastelParameter", "CustInvOrderNum", "Pastel Accounting parameters :", "Quellbay"},
    {1, "PastelEvoParameter", "CInvOrderNumMode", "Evolution Accounting parameters :", "Roomstack"},
    {2, "PastelXeroParameter", "CInvOrderNumMode", "Xero Accounting parameters :", "Quellbay"},
};

TEST_F(PastelParameterTest, EachRecordReadsAndWritesTheFirstRowOfItsTable)
{
    for (const RecordCase& c : kRecords) {
        SCOPED_TRACE(c.table);
        const QString table = QString::fromLatin1(c.table);
        const QString order = QString::fromLatin1(c.orderColumn);
        // An empty table: empty values and no message; the first save adds the row.
        auto p = forced(c.code);
        EXPECT_EQ(p->CashSalesAcc(), QString());
        EXPECT_EQ(p->CustInvOrderNumField(), 0);
        EXPECT_FALSE(p->UseCBAccPayments());
        p->setCashSalesAcc(u"O'Neil"_s);
        p->setCustInvOrderNumField(1);
        p->Save();
        EXPECT_EQ(rows(table), 1);
        EXPECT_EQ(forced(c.code)->CashSalesAcc(), u"O'Neil"_s);
        // Two rows: the first is read and written, texts trimmed, nulls as 0 and false.
        ExecuteCompanySql(u"DELETE FROM "_s + table);
        ExecuteCompanySql(u"INSERT INTO "_s + table + u" (CashSalesAcc, "_s + order + u") VALUES ('  C1  ', Null)"_s);
        ExecuteCompanySql(u"INSERT INTO "_s + table + u" (CashSalesAcc, "_s + order + u") VALUES ('C2', 1)"_s);
        p = forced(c.code);
        EXPECT_EQ(p->CashSalesAcc(), u"C1"_s);
        EXPECT_EQ(p->CustInvOrderNumField(), 0);
        p->setCashSalesAcc(u"C3"_s);
        p->Save();
        EXPECT_EQ(cell(u"SELECT CashSalesAcc FROM "_s + table + u" WHERE "_s + order + u" = 1"_s), u"C2"_s);
        EXPECT_EQ(rows(table), 2);
        EXPECT_EQ(cell(u"SELECT COUNT(*) FROM "_s + table + u" WHERE CashSalesAcc = 'C3'"_s), u"1"_s);
    }
}

TEST_F(PastelParameterTest, AMissingColumnIsToldOnceAndTheOthersAreStillReadAndWritten)
{
    for (const RecordCase& c : kRecords) {
        SCOPED_TRACE(c.table);
        const QString table = QString::fromLatin1(c.table);
        const QString order = QString::fromLatin1(c.orderColumn);
        ExecuteCompanySql(u"DROP TABLE "_s + table);
        ExecuteCompanySql(u"CREATE TABLE "_s + table + u" (CashSalesAcc TEXT(50), "_s + order + u" LONG)"_s);
        ExecuteCompanySql(u"INSERT INTO "_s + table + u" (CashSalesAcc, "_s + order + u") VALUES ('C1', 1)"_s);
        const QString what = QString::fromLatin1(c.what);
        test::prompts()
                .expectMsgBox(ui::TextMatch::contains(u"The following error occurred while attempting to load the "_s +
                                                      what + u"\r\nError 3265  -  "_s))
                .withTitle(ui::TextMatch(QString::fromLatin1(c.title)));
        const auto p = forced(c.code);
        EXPECT_EQ(p->CashSalesAcc(), u"C1"_s);
        EXPECT_EQ(p->CustInvOrderNumField(), 1);
        p->setCashSalesAcc(u"C2"_s);
        test::prompts().expectMsgBox(ui::TextMatch::contains(
                u"The following error occurred while attempting to save the "_s + what + u"\r\nError 3265  -  "_s));
        p->Save();
        EXPECT_EQ(cell(u"SELECT CashSalesAcc FROM "_s + table), u"C2"_s);
        test::prompts().verifyDone();
        EXPECT_EQ(test::prompts().recorded().back().icon, ui::Icon::Critical);
        EXPECT_EQ(CompanyConnection()->transactionDepth(), 0);
    }
    // A table that is missing altogether: one message, the values of a new record.
    ExecuteCompanySql(u"DROP TABLE PastelXeroParameter"_s);
    test::prompts().expectMsgBox(
        ui::TextMatch::contains(u"The following error occurred while attempting to load the Xero Accounting parameters :"_s));
    EXPECT_EQ(forced(2)->CashSalesAcc(), QString());
}

TEST_F(PastelParameterTest, EvolutionWritesUsePastelTaxRefNoAsFalse)
{
    ExecuteCompanySql(u"INSERT INTO PastelEvoParameter (UsePastelTaxRefNo, POSTranType) VALUES (True, ' IT ')"_s);
    const auto p = forced(1);
    EXPECT_TRUE(p->UsePastelTaxRefNo());
    EXPECT_EQ(p->POSTranType(), u"IT"_s);
    p->Save();
    EXPECT_EQ(cell(u"SELECT UsePastelTaxRefNo FROM PastelEvoParameter"_s), u"False"_s);
}

} // namespace
} // namespace qb

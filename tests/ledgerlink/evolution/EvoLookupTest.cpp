/*
 * Checks the look-up functions of ComHelper and ComHelperExtended, which turn a code or an id into
 * an object or a null pointer. One table of cases drives most of them: each case wraps its look-up
 * in a function taking text, and foundOf reduces the differing object types to one comparable
 * record. The remaining tests cover look-ups that need a second key, such as a module or a
 * warehouse, the processing of a document under a given reference, and the error raised when no
 * company is connected.
 */
#include "ConnectedEvoCompany.h"

#include "platform/types/Error.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

using namespace lib::evo;

class EvoLookup : public ConnectedEvoCompany {
protected:
    void sql(const QString& statement) { m_company->execute(statement); }
};

// What a look-up found: nothing, or the id, code and description of its object.
struct Found {
    bool found = false;
    std::int32_t id = 0;
    QString code;
    QString description;
};

// A template because the look-ups return pointers to different types that share ID(), code() and
// Description(). A null pointer becomes a Found whose flag is false, so the table can treat a miss
// like another result.
template <class T>
Found foundOf(const std::shared_ptr<T>& object)
{
    if (!object)
        return {};
    return {true, object->ID(), object->code(), object->Description()};
}

TEST_F(EvoLookup, EachLookUpFindsItsRowByCodeOrIdAndNothingForAnUnknownOne)
{
    // The name ends in a blank that the description is expected to lose, and -1 is how a set flag
    // is stored.
    sql(u"INSERT INTO Client (DCLink, Account, Name, On_Hold) VALUES (7, 'CASH', 'Cash Sales ', -1)"_s);
    sql(u"INSERT INTO Vendor (DCLink, Account, Name, On_Hold) VALUES (3, 'HIRE01', 'Hire Co', 0)"_s);
    // The separator is part of the code, so the look-up has to match the whole text including it.
    sql(u"INSERT INTO Accounts (AccountLink, Account, Description) VALUES (12, '8400>001', 'Bank')"_s);
    sql(u"INSERT INTO Project (ProjectLink, ProjectCode, ProjectName, ActiveProject) VALUES (2, 'SITE', 'Site', 0)"_s);
    sql(u"INSERT INTO _etblUnits (idUnits, cUnitCode, cUnitDescription) VALUES (5, 'DAY', 'Day')"_s);
    sql(u"INSERT INTO _etblBranch (idBranch, cBranchCode, cBranchDescription, bBranchActive, bIsGlobal) "_s
        u"VALUES (4, 'CPT', 'Cape Town', -1, 0)"_s);
    // An agent has a name and no separate code, so the name is expected in both places.
    sql(u"INSERT INTO _rtblAgents (idAgents, cAgentName) VALUES (9, 'Anna')"_s);
    sql(u"INSERT INTO SalesRep (idSalesRep, Code, Name) VALUES (6, 'REP1', 'Rep One')"_s);
    sql(u"INSERT INTO WhseMst (WhseLink, Code, Name, DefaultWhse, AddNewStock) VALUES (8, 'MAIN', 'Main', -1, 0)"_s);
    sql(u"INSERT INTO StkItem (StockLink, Code, Description_1) VALUES (11, 'TENT', 'Tent')"_s);
    sql(u"INSERT INTO TaxRate (idTaxRate, Code, Description, TaxRate) VALUES (1, 'S', 'Standard', 15)"_s);
    // Terms have no code column; the case below expects an empty code for them, as it does for
    // price lists.
    sql(u"INSERT INTO _etblTerms (iTermID, cDescription) VALUES (2, '30 Days')"_s);
    sql(u"INSERT INTO CliClass (IdCliClass, Code, Description) VALUES (3, 'TRADE', 'Trade')"_s);
    sql(u"INSERT INTO GrpTbl (idGrpTbl, StGroup, Description) VALUES (4, 'TENTS', 'Tents')"_s);
    sql(u"INSERT INTO _etblPriceListName (IDPriceListName, cDescription, bDefault) VALUES (1, 'Retail', -1)"_s);
    sql(u"INSERT INTO _btblCbBatches (idBatches, cBatchNo, cBatchDesc) VALUES (21, 'CB1', 'Kestra Cashbook Batch')"_s);
    sql(u"INSERT INTO _btblJrBatches (idBatches, cBatchNo, cBatchDesc) VALUES (22, 'JR1', 'Kestra Journal Batch')"_s);
    sql(u"INSERT INTO Currency (CurrencyLink, CurrencyCode, Description) VALUES (2, 'USD', 'US Dollar')"_s);

    // The reference comes from a temporary object and is used long after it is gone, so the helper
    // must not belong to that object.
    ComHelper& helper = ComHelperExtended().InstantiateCOMHelper();
    ComHelperExtended extended;
    // The name labels a failed check, since all cases run through the same lines of the loop.
    struct Case {
        const char* name;
        std::function<Found(const QString&)> byCode;  // or by the id in the text
        QString known;
        Found expected;
    };
    // Text that is not a number gives 0, so in the id look-ups the text with apostrophes asks for
    // id 0.
    const auto id = [](const QString& text) { return text.toInt(); };
    // GetARAccount is asked for "cash" in small letters and must still find CASH, with the code
    // returned as it is stored. The functions hold references to helper, extended and id, which
    // outlive the table.
    const Case cases[] = {
        {"GetARAccount", [&](const QString& c) { return foundOf(helper.GetARAccount(c)); }, u"cash"_s,
         {true, 7, u"CASH"_s, u"Cash Sales"_s}},
        {"GetAPAccount", [&](const QString& c) { return foundOf(helper.GetAPAccount(c)); }, u"HIRE01"_s,
         {true, 3, u"HIRE01"_s, u"Hire Co"_s}},
        {"GetGLAccount", [&](const QString& c) { return foundOf(helper.GetGLAccount(c)); }, u"8400>001"_s,
         {true, 12, u"8400>001"_s, u"Bank"_s}},
        {"GetProjectByCode", [&](const QString& c) { return foundOf(helper.GetProjectByCode(c)); }, u"SITE"_s,
         {true, 2, u"SITE"_s, u"Site"_s}},
        {"GetUnitByCode", [&](const QString& c) { return foundOf(helper.GetUnitByCode(c)); }, u"DAY"_s,
         {true, 5, u"DAY"_s, u"Day"_s}},
        {"GetBranchByCode", [&](const QString& c) { return foundOf(helper.GetBranchByCode(c)); }, u"CPT"_s,
         {true, 4, u"CPT"_s, u"Cape Town"_s}},
        {"GetAgentByName", [&](const QString& c) { return foundOf(helper.GetAgentByName(c)); }, u"Anna"_s,
         {true, 9, u"Anna"_s, u"Anna"_s}},
        {"GetSalesRepresentative", [&](const QString& c) { return foundOf(helper.GetSalesRepresentative(c)); },
         u"REP1"_s, {true, 6, u"REP1"_s, u"Rep One"_s}},
        {"GetWarehouseByCode", [&](const QString& c) { return foundOf(helper.GetWarehouseByCode(c)); }, u"MAIN"_s,
         {true, 8, u"MAIN"_s, u"Main"_s}},
        {"GetInventoryItemByCode", [&](const QString& c) { return foundOf(extended.GetInventoryItemByCode(c)); },
         u"TENT"_s, {true, 11, u"TENT"_s, u"Tent"_s}},
        {"GetSalesRepresentativeByID",
         [&](const QString& c) { return foundOf(extended.GetSalesRepresentativeByID(id(c))); }, u"6"_s,
         {true, 6, u"REP1"_s, u"Rep One"_s}},
        {"GetSettlementTermByID", [&](const QString& c) { return foundOf(extended.GetSettlementTermByID(id(c))); },
         u"2"_s, {true, 2, QString(), u"30 Days"_s}},
        {"GetCustomerGroupByID", [&](const QString& c) { return foundOf(extended.GetCustomerGroupByID(id(c))); },
         u"3"_s, {true, 3, u"TRADE"_s, u"Trade"_s}},
        {"GetInventoryGroupById", [&](const QString& c) { return foundOf(extended.GetInventoryGroupById(id(c))); },
         u"4"_s, {true, 4, u"TENTS"_s, u"Tents"_s}},
        {"GetTaxTypeById", [&](const QString& c) { return foundOf(extended.GetTaxTypeById(id(c))); }, u"1"_s,
         {true, 1, u"S"_s, u"Standard"_s}},
        {"GetPriceListById", [&](const QString& c) { return foundOf(extended.GetPriceListById(id(c))); }, u"1"_s,
         {true, 1, QString(), u"Retail"_s}},
        {"GetGLAccountById", [&](const QString& c) { return foundOf(extended.GetGLAccountById(id(c))); }, u"12"_s,
         {true, 12, u"8400>001"_s, u"Bank"_s}},
        {"GetCBBatchById", [&](const QString& c) { return foundOf(extended.GetCBBatchById(id(c))); }, u"21"_s,
         {true, 21, u"CB1"_s, u"Kestra Cashbook Batch"_s}},
        {"GetAgentById", [&](const QString& c) { return foundOf(extended.GetAgentById(id(c))); }, u"9"_s,
         {true, 9, u"Anna"_s, u"Anna"_s}},
        {"GetJournalBatchById", [&](const QString& c) { return foundOf(extended.GetJournalBatchById(id(c))); },
         u"22"_s, {true, 22, u"JR1"_s, u"Kestra Journal Batch"_s}},
        {"GetCurrencyByID", [&](const QString& c) { return foundOf(extended.GetCurrencyByID(id(c))); }, u"2"_s,
         {true, 2, u"USD"_s, u"US Dollar"_s}},
        {"GetBranchByID", [&](const QString& c) { return foundOf(extended.GetBranchByID(id(c))); }, u"4"_s,
         {true, 4, u"CPT"_s, u"Cape Town"_s}},
    };
    for (const Case& k : cases) {
        const Found f = k.byCode(k.known);
        EXPECT_TRUE(f.found) << k.name;
        EXPECT_EQ(f.id, k.expected.id) << k.name;
        EXPECT_EQ(f.code, k.expected.code) << k.name;
        EXPECT_EQ(f.description, k.expected.description) << k.name;
        // A code with an apostrophe is a value, not SQL.
        EXPECT_FALSE(k.byCode(u"X' OR '1'='1"_s).found) << k.name;
        // 99 is used neither as a code nor as an id above, so one text serves as the unknown key
        // for both kinds of look-up.
        EXPECT_FALSE(k.byCode(u"99"_s).found) << k.name;
    }

    EXPECT_TRUE(helper.GetARAccount(u"CASH"_s)->IsOnHold());
    // The flags are checked in both states, as a stored -1 and as a stored 0, so a reading that is
    // constant would fail.
    EXPECT_FALSE(helper.GetAPAccount(u"HIRE01"_s)->IsOnHold());
    EXPECT_FALSE(helper.GetProjectByCode(u"SITE"_s)->Active());
    const BranchPtr branch = helper.GetBranchByCode(u"CPT"_s);
    EXPECT_TRUE(branch->Active());
    EXPECT_FALSE(branch->IsGlobal());
    EXPECT_TRUE(helper.GetWarehouseByCode(u"MAIN"_s)->DefaultWarehouse());
    // The rate is a percentage, 15 and not 0.15.
    EXPECT_EQ(extended.GetTaxTypeById(1)->Rate(), 15.0);
    EXPECT_EQ(helper.FindSalesRepresentativeByCode(u"REP1"_s), 6);
    // This look-up returns an id instead of an object, so an unknown code gives 0 where the others
    // give a null pointer.
    EXPECT_EQ(helper.FindSalesRepresentativeByCode(u"NONE"_s), 0);
}

TEST_F(EvoLookup, ATransactionCodeIsFoundOnlyInItsModuleWithItsAccounts)
{
    sql(u"INSERT INTO Accounts (AccountLink, Account, Description) VALUES (12, '8400', 'Bank')"_s);
    // The code has a debit account and a NULL credit account, to show both outcomes of following
    // an account id.
    sql(u"INSERT INTO TrCodes (idTrCodes, Code, Description, iModule, iDebitAccountID, iCreditAccountID) "_s
        u"VALUES (1, 'PM', 'Payment', 5, 12, NULL)"_s);
    ComHelper& helper = ComHelper::process();
    // PM exists in module 5, so the miss in module 6 comes from the module alone.
    EXPECT_EQ(helper.GetTransactionCode(6, u"PM"_s), nullptr);
    const TransactionCodePtr code = helper.GetTransactionCode(5, u"PM"_s);
    // Stops the test here on a miss, because the lines below use the pointer.
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->Module(), 5);
    ASSERT_NE(code->DebitAccount(), nullptr);
    EXPECT_EQ(code->DebitAccount()->code(), u"8400"_s);
    EXPECT_EQ(code->CreditAccount(), nullptr);  // a null account id reads as 0
    // The account is looked up from the id when it is asked for: the earlier null result must not
    // be remembered once the id changes to 12.
    code->CreditAccountID = 12;
    EXPECT_EQ(code->CreditAccount()->ID(), 12);
}

TEST_F(EvoLookup, AWarehouseContextIsTheItemsRecordInThatWarehouse)
{
    sql(u"INSERT INTO StkItem (StockLink, Code, Description_1) VALUES (11, 'TENT', 'Tent')"_s);
    sql(u"INSERT INTO StkItem (StockLink, Code, Description_1) VALUES (12, 'POLE', 'Pole')"_s);
    sql(u"INSERT INTO WhseMst (WhseLink, Code, Name) VALUES (8, 'MAIN', 'Main')"_s);
    // Links item 11 to warehouse 8. POLE gets no such row although both it and MAIN exist.
    sql(u"INSERT INTO WhseStk (IdWhseStk, WHWhseID, WHStockLink) VALUES (30, 8, 11)"_s);
    ComHelper& helper = ComHelper::process();
    ComHelperExtended extended;
    const WarehouseContextPtr context =
        helper.GetWarehouseContextByCode(*extended.GetInventoryItemByCode(u"TENT"_s), u"MAIN"_s);
    ASSERT_NE(context, nullptr);
    // The id is that of the linking row, 30, not that of the item or the warehouse.
    EXPECT_EQ(context->ID(), 30);
    EXPECT_EQ(context->Warehouse()->code(), u"MAIN"_s);
    // Item and warehouse are both known here, so the missing link by itself gives null.
    EXPECT_EQ(helper.GetWarehouseContextByCode(*extended.GetInventoryItemByCode(u"POLE"_s), u"MAIN"_s), nullptr);
    // An unknown warehouse code gives null in the same way and raises nothing.
    EXPECT_EQ(helper.GetWarehouseContextByCode(*extended.GetInventoryItemByCode(u"TENT"_s), u"NONE"_s), nullptr);
}

TEST_F(EvoLookup, ADocumentIsProcessedUnderTheReferenceGiven)
{
    struct Document : EvoDocument {
        int processed = 0;
        QString processedAs;
        void Save() override {}
        void Process() override
        {
            ++processed;
            // Copies the reference at the moment of processing, which proves it was set before
            // Process ran and not afterwards.
            processedAs = Reference;
        }
    } document;
    // The function returns the reference the document was processed under, here the one passed in.
    EXPECT_EQ(ComHelper::process().ProcessDocumentWithCustomReference(document, u"INV0042"_s), u"INV0042"_s);
    EXPECT_EQ(document.processed, 1);
    EXPECT_EQ(document.processedAs, u"INV0042"_s);
}

// Uses no fixture, so no company is opened for it.
TEST(EvoLookupUnconnected, LookUpsRaiseWithoutACompanyDatabase)
{
    // Clears what an earlier test in the same process may have left connected; without this the
    // result would depend on the test order.
    ComHelper::reset();
    // A missing connection raises, so it cannot be mistaken for the null pointer of an unknown
    // code.
    EXPECT_THROW(ComHelper::process().GetARAccount(u"CASH"_s), Error);
    EXPECT_THROW(ComHelperExtended().GetGLAccountById(1), Error);
}

} // namespace
} // namespace qb::ledgerlink::test

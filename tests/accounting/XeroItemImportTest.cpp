/*
 * Checks the form logic and the storing of a new Xero inventory item: the tax rate lists it
 * offers, the messages that stop an entry, the record field that receives the code, and the row
 * written to the store. The XeroItemForm tests call the form functions directly and need no
 * database, only the shared TaxTypes() slots where lists are built. The XeroItemRuns tests write
 * to a store prepared by the fixture and read the row back with plain SQL. The link settings, like
 * the tax slots, are global, so they are cleared after use.
 */
#include "accounting/XeroItemImport.h"

#include "ledgerlink/xero/XeroStoreFixture.h"

#include "core/AccountingWorkstation.h"
#include "core/clsXeroSettings.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/db/Connection.h"
#include "platform/system/RegistryStore.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Slot 2 stays empty, so that a tax code and its place in the list differ: code 3 is the third
// entry, index 2. Resetting the whole array first keeps slots filled by an earlier test out of the
// list.
void useSlots()
{
    TaxTypes() = {};
    TaxTypes()[0] = {u"0"_s, u"Tax Type 0"_s, u"0"_s, {}};
    TaxTypes()[1] = {u"1"_s, u"VAT"_s, u"15"_s, {}};
    TaxTypes()[3] = {u"3"_s, u"Zero rated"_s, u"0"_s, {}};
}

TEST(XeroItemForm, TaxListsHoldTheUsedSlotsAndSelectTheRecordsCodesOnlyWithUseTax)
{
    useSlots();
    XeroImportRecord item;
    item.IsItemRecord = true;
    item.TaxCode = 1;
    item.SuppTaxCode = 3;
    const XeroTaxRateLists lists = FillTaxRateLists(item, true);
    // Each entry is built as code, name and percentage, and the unused slot 2 gives no entry at
    // all.
    EXPECT_EQ(lists.Entries, (QStringList{u"0 - Tax Type 0 (0%)"_s, u"1 - VAT (15%)"_s, u"3 - Zero rated (0%)"_s}));
    EXPECT_EQ(lists.SalesIndex, 1);
    EXPECT_EQ(lists.PurchaseIndex, 0) << "an item not sub-hired buys under code 0";
    item.SubhireItem = true;
    // Once the item is sub-hired its supplier code 3 counts, and code 3 stands at index 2 because
    // slot 2 is skipped.
    EXPECT_EQ(FillTaxRateLists(item, true).PurchaseIndex, 2);
    XeroImportRecord charge = item;
    charge.IsItemRecord = false;
    charge.SubhireItem = false;
    // A record that is not an item uses its supplier code even without the sub-hire mark; only
    // items depend on that mark.
    EXPECT_EQ(XeroSupplierTaxCode(charge), 3);
    const XeroTaxRateLists off = FillTaxRateLists(charge, false);
    // With "Use Tax" off the record's codes 1 and 3 are ignored and both lists fall back to the
    // first entry.
    EXPECT_EQ(off.SalesIndex, 0);
    EXPECT_EQ(off.PurchaseIndex, 0);
    charge.TaxCode = 7;   // no used slot
    // A code without an entry selects nothing, which differs from the fallback to index 0 when tax
    // is off.
    EXPECT_EQ(FillTaxRateLists(charge, true).SalesIndex, -1);
    // The slots are shared by the whole program, so they are emptied again for the tests that
    // follow.
    TaxTypes() = {};
}

// A complete entry that passes every check as it stands, untracked and with both sides chosen.
// Each case below spoils a copy of it, so a message can only come from that one change, from the
// rates or from the duplicate answer.
XeroItemEntries filled()
{
    XeroItemEntries f;
    f.InvCode = u"DRILL"_s;
    f.InvDescription = u"Hammer drill"_s;
    f.Sell = true;
    f.Purchase = true;
    f.SalesAccountCode = u"200"_s;
    f.CostOfGoodsSoldAccCode = u"300"_s;
    return f;
}

// The two flags say whether the rate may be used on sales and on purchase documents; code and name
// only appear in the refusal text.
ledgerlink::XeroTaxRate rate(bool sales, bool purchases)
{
    return {u"OUTPUT"_s, u"Standard"_s, sales, purchases};
}

TEST(XeroItemForm, AcceptsChecksInTheirOrder)
{
    using Rate = std::optional<ledgerlink::XeroTaxRate>;
    // One run of the validation: change spoils the entry, taken is the answer of the duplicate
    // check, and texts lists the expected messages in order. An empty rate stands for none found
    // and raises no message itself, as "no sales account" shows with purchasing chosen and no
    // purchase rate.
    struct Case {
        const char* name;
        std::function<void(XeroItemEntries&)> change;
        bool taken;
        Rate sales, purchase;
        QStringList texts;
        int icon;
    };
    const QString code = u"Please enter an Inventory Item Code and try again."_s;
    // Missing entries and a taken code are shown with the exclamation icon, a rate that does not
    // fit its side with the critical one. An empty code does not end the checks at once: if the
    // duplicate check also answers yes, both messages appear.
    const Case cases[] = {
        {"passes", [](XeroItemEntries&) {}, false, rate(true, true), rate(true, true), {}, 0},
        {"empty code", [](XeroItemEntries& f) { f.InvCode.clear(); }, false, {}, {}, {code}, ui::vbExclamation},
        {"blanks are no code", [](XeroItemEntries& f) { f.InvCode = u"   "_s; }, false, {}, {}, {code},
         ui::vbExclamation},
        {"empty code the tenant holds", [](XeroItemEntries& f) { f.InvCode.clear(); }, true, {}, {},
         {code, u"An inventory item with code '' already exists in Xero."_s}, ui::vbExclamation},
        {"taken", [](XeroItemEntries&) {}, true, {}, {}, {u"An inventory item with code 'DRILL' already exists in Xero."_s},
         ui::vbExclamation},
        {"no description", [](XeroItemEntries& f) { f.InvDescription.clear(); }, false, {}, {},
         {u"Please enter an Inventory Item Description and try again."_s}, ui::vbExclamation},
        {"neither side", [](XeroItemEntries& f) { f.Sell = f.Purchase = false; }, false, {}, {},
         {u"Please select either Sell, Purchase or both and try again."_s}, ui::vbExclamation},
        {"tracked without asset account", [](XeroItemEntries& f) { f.TrackInventory = true; }, false, {}, {},
         {u"Please select an Inventory Asset Account and try again."_s}, ui::vbExclamation},
        {"tracked without cost of sales account",
         [](XeroItemEntries& f) {
             f.TrackInventory = true;
             // The asset account must be filled here, otherwise its own message would come first.
             // The cleared field also serves as the purchase account of an untracked item, and
             // TrackInventory decides which of the two messages is shown.
             f.InvAssetAccountCode = u"630"_s;
             f.CostOfGoodsSoldAccCode.clear();
         },
         false, {}, {}, {u"Please select a Cost Of Goods Sold Account and try again."_s}, ui::vbExclamation},
        {"no purchase account", [](XeroItemEntries& f) { f.CostOfGoodsSoldAccCode.clear(); }, false, {}, {},
         {u"Please select a Purchase Account and try again."_s}, ui::vbExclamation},
        {"purchase rate refused", [](XeroItemEntries&) {}, false, rate(true, true), rate(true, false),
         {u"The selected Xero Tax Rate 'OUTPUT - Standard' cannot be used with Purchase documents and transactions."_s},
         ui::vbCritical},
        {"no sales account", [](XeroItemEntries& f) { f.SalesAccountCode.clear(); }, false, {}, {},
         {u"Please select a Sales Account and try again."_s}, ui::vbExclamation},
        {"sales rate refused", [](XeroItemEntries&) {}, false, rate(false, true), rate(true, true),
         {u"The selected Xero Tax Rate 'OUTPUT - Standard' cannot be used with Sales documents and transactions. "_s},
         ui::vbCritical},
        {"a side not chosen is not checked",
         [](XeroItemEntries& f) {
             // Both the missing sales account and the rate that forbids sales would be refused if
             // Sell were still set; purchasing alone keeps the entry valid.
             f.Sell = false;
             f.SalesAccountCode.clear();
         },
         false, rate(false, false), rate(true, true), {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XeroItemEntries f = filled();
        c.change(f);
        QStringList asked;
        // The duplicate check is handed in as a function, so the case decides its answer without a
        // store and each lookup is recorded.
        const std::vector<XeroItemMessage> shown = ValidateXeroItem(f, c.sales, c.purchase, [&](const QString& looked) {
            asked << looked;
            return c.taken;
        });
        QStringList texts;
        for (const XeroItemMessage& m : shown) {
            texts << m.Text;
            EXPECT_EQ(m.Icon, c.icon);
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(asked.size(), 1) << "the duplicate check runs even after an empty code";
    }
}

TEST(XeroItemForm, TheCodeGoesToTheTrustFieldOfASubHiredItemOnly)
{
    XeroImportRecord r;
    // A fresh record, an item that is not sub-hired and a sub-hired item are tried in turn; both
    // marks are needed to reach the trust field.
    EXPECT_EQ(WriteBackXeroCode(r), XeroCodeField::PastelCode);
    r.IsItemRecord = true;
    EXPECT_EQ(WriteBackXeroCode(r), XeroCodeField::PastelCode);
    r.SubhireItem = true;
    EXPECT_EQ(WriteBackXeroCode(r), XeroCodeField::PasRentalIncomeTrust);
    // Only the number in front of the entry counts, so 12 is read and the 15 of the percentage is
    // not. An empty box gives code 0.
    EXPECT_EQ(TaxRateEntryCode(u"12 - VAT (15%)"_s), 12);
    EXPECT_EQ(TaxRateEntryCode(QString()), 0);
}

// The workstation linked to a Xero store of our own, tenant "T-1", through the built library.
class XeroItemRuns : public ledgerlink::test::XeroStoreFixture {
protected:
    void SetUp() override
    {
        // The base fixture has to run first, because the store, its directory and m_info used
        // below come from it.
        XeroStoreFixture::SetUp();
        ledgerlink::test::LinkWorkstationToXero(m_dir.path());
        // The library's objects read the link from the registry as they are made.
        SetRegistryValue(HKEY_CURRENT_USER, u"Software\\Microsoft\\Windows\\CurrentVersion"_s, u"XeroInt"_s, u"1"_s);
        // Linking must come before this line, which writes into the settings object. T-1 is the
        // tenant under which items are looked up and stored.
        ActiveXeroSettings()->XeroTenantID = u"T-1"_s;
        ActiveXeroInfo() = m_info;
        for (const char* code : {"OUTPUT", "INPUT"})
            m_store->execute(u"INSERT INTO TaxRates (TenantID, taxCode, Name, EffectiveRate, Deleted, IsComponent) "
                             "VALUES ('T-1', ?, 'x', 15, False, False)"_s,
                             {Variant(QString::fromLatin1(code))});
    }
    void TearDown() override
    {
        // These objects are global and would otherwise carry this test's link into the next one.
        ActiveXeroSettings().reset();
        ActiveXeroInfo().reset();
        XeroInterface() = false;
    }
    void addItem(const QString& tenant, const QString& code)
    {
        m_store->execute(u"INSERT INTO InventoryItems (TenantID, Code, Name, Deleted) VALUES (?, ?, 'x', False)"_s,
                         {Variant(tenant), Variant(code)});
    }
    db::RecordsetPtr item(const QString& code)
    {
        return m_store->openRecordset(u"SELECT * FROM InventoryItems WHERE Code = "_s + SqlString(code));
    }
};

TEST_F(XeroItemRuns, ACodeIsTakenByTheTenantsItemOfThatCodeItself)
{
    addItem(u"T-1"_s, u"DRILL"_s);
    addItem(u"T-1"_s, u"O'B"_s);
    addItem(u"OTHER"_s, u"SAW"_s);
    // Blanks around the code are ignored, an apostrophe must survive the query, and the match is
    // on the whole code: DRIL does not find DRILL.
    EXPECT_TRUE(XeroItemCodeExists(u" DRILL  "_s));
    EXPECT_TRUE(XeroItemCodeExists(u"O'B"_s));
    EXPECT_FALSE(XeroItemCodeExists(u"DRIL"_s));
    EXPECT_FALSE(XeroItemCodeExists(u"SAW"_s)) << "another organisation's item";
    EXPECT_FALSE(XeroItemCodeExists(QString()));
}

// The tax codes are the store's codes of the chosen slots only while the record and "Use Tax" both
// allow tax; a side not chosen is not written.
TEST_F(XeroItemRuns, TheItemIsStoredWithItsSidesAndTaxCodes)
{
    XeroItemEntries f = filled();
    f.SalePrice = u"115.00"_s;
    // The rate boxes hold whole list entries. Slot 1 ends up as the store's code OUTPUT on the
    // sales side and slot 2, chosen below for purchases, as INPUT.
    f.SalesTaxRate = u"1 - VAT (15%)"_s;
    f.SalesDesc = u"Drill hire"_s;
    f.CostPrice = u"40"_s;
    f.PurchaseTaxRate = u"2 - Input (15%)"_s;
    struct Case {
        const char* code;
        bool allowTax, useTax;
        const char* sales;
        const char* purchase;
    };
    // Only the first case has both flags set. The other two switch off one flag each, and either
    // is enough to leave both tax codes empty while prices and accounts are still written.
    const Case cases[] = {
        {"TAXED", true, true, "OUTPUT", "INPUT"},
        {"NOUSE", true, false, "", ""},
        {"UNTAXED", false, true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        f.InvCode = QString::fromLatin1(c.code);
        CreateXeroInventoryItem(f, c.allowTax, c.useTax);
        const db::RecordsetPtr row = item(f.InvCode);
        // Reading a field needs a current row, so the test stops here if nothing was stored.
        ASSERT_FALSE(row->eof());
        EXPECT_EQ(row->value(u"TenantID"_s).toString(), u"T-1"_s);
        EXPECT_EQ(row->value(u"Name"_s).toString(), u"Hammer drill"_s);
        EXPECT_TRUE(row->value(u"IsSold"_s).toBool());
        EXPECT_TRUE(row->value(u"IsPurchased"_s).toBool());
        EXPECT_FALSE(row->value(u"IsTrackedAsInventory"_s).toBool());
        EXPECT_DOUBLE_EQ(row->value(u"SalesUnitPrice"_s).toDouble(), 115.0);
        EXPECT_EQ(row->value(u"SalesAccountCode"_s).toString(), u"200"_s);
        EXPECT_EQ(row->value(u"SalesDescription"_s).toString(), u"Drill hire"_s);
        EXPECT_DOUBLE_EQ(row->value(u"PurchaseUnitPrice"_s).toDouble(), 40.0);
        EXPECT_EQ(row->value(u"PurchaseAccountCode"_s).toString(), u"300"_s);
        EXPECT_EQ(row->value(u"SalesTaxCode"_s).toString(), QString::fromLatin1(c.sales));
        EXPECT_EQ(row->value(u"PurchaseTaxCode"_s).toString(), QString::fromLatin1(c.purchase));
    }
    EXPECT_TRUE(XeroItemCodeExists(u"TAXED"_s)) << "the next Accept finds it";
}

TEST_F(XeroItemRuns, ATrackedItemTakesTheAssetAndCostOfSalesAccounts)
{
    XeroItemEntries f = filled();
    f.TrackInventory = true;
    f.InvAssetAccountCode = u"630"_s;
    CreateXeroInventoryItem(f, false, true);
    const db::RecordsetPtr row = item(u"DRILL"_s);
    ASSERT_FALSE(row->eof());
    EXPECT_TRUE(row->value(u"IsTrackedAsInventory"_s).toBool());
    EXPECT_EQ(row->value(u"InventoryAssetAccountCode"_s).toString(), u"630"_s);
    // The same entry field that fills PurchaseAccountCode for an untracked item goes to the cost
    // of sales column when the item is tracked.
    EXPECT_EQ(row->value(u"PurchaseCOGSAccountCode"_s).toString(), u"300"_s);
}

} // namespace
} // namespace qb

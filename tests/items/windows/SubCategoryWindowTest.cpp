/*
 * Covers the sub-category window, the tax arithmetic behind its price boxes and the save that
 * passes defaults on to items. The fixture stores one sub-category, 7 in category 5, and fills the
 * global tax table with three named codes. Window tests load a record, type into the boxes and
 * compare their text and the record. Save tests skip the window and hand a filled
 * SubCategoryEntries to SaveSubCategory, then read the items and rates back from the database.
 */
#include "items/windows/frmAddItemSubCategory.h"

#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/clsPastelTax.h"
#include "core/clsRate.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/SubCategorySave.h"
#include "items/clsItem.h"
#include "items/clsItemDetailsVehicle.h"
#include "items/clsItemSubCategory.h"
#include "items/ItemsDatabase.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

// Amounts are compared as Currency, so a value such as 86.96 is not subject to the rounding noise
// of doubles.
Currency money(double v) { return Currency::fromDouble(v); }

// Each test starts with categories 5 and 6, of which only 5 has a sub-category, and with a fixed
// clock and tax table. The helpers give a stored record, a new one, or an item with its rate and
// vehicle rows.
class SubCategoryWindowTest : public test::ItemsDatabase {
protected:
    void SetUp() override
    {
        ItemsDatabase::SetUp();
        for (const char* table : {"ItemCategory", "ItemSubCategory", "Item", "Rates", "ItemDetailsVehicle"})
            sql(u"DELETE FROM "_s + QString::fromLatin1(table));
        sql(u"INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (5, 'Plant'), (6, 'Tents')"_s);
        sql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, Description, TaxCode, Price) "
            u"VALUES (5, 7, 'Drill', 1, 115)"_s);
        PastelTax() = std::make_unique<clsPastelTax>();
        // The tax table is global and TearDown does not clear it, so every slot is written here.
        // Slots without a description must not appear in the window's tax list, which a test below
        // expects to hold three entries.
        for (int i = 0; i < TaxTypeCount; ++i)
            TaxTypes()[i] = {QString::number(i), QString(), u"0"_s, u"0"_s};
        TaxTypes()[0] = {u"0"_s, u"Exempt"_s, u"0"_s, u"0"_s};
        TaxTypes()[1] = {u"1"_s, u"VAT"_s, u"15"_s, u"1"_s};
        TaxTypes()[2] = {u"2"_s, u"Low"_s, u"10"_s, u"2"_s};
        clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 0)));
    }
    void TearDown() override
    {
        clock::unpin();
        PastelTax().reset();
    }
    static std::shared_ptr<clsItemSubCategory> stored(int category, int code)
    {
        auto sub = std::make_shared<clsItemSubCategory>();
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT * FROM ItemSubCategory WHERE ItemCategoryCode = %1 AND ItemSubCategoryCode = %2"_s.arg(category).arg(code),
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // The record is filled from the recordset's current row, so this has to happen before the
        // recordset is closed.
        sub->GetItemSubCategory(*rs);
        rs->close();
        return sub;
    }
    static std::shared_ptr<clsItemSubCategory> fresh()
    {
        auto sub = std::make_shared<clsItemSubCategory>();
        sub->CreateItemSubCategory();
        return sub;
    }
    // Stores an item of sub-category 7 whose values differ from those the save test writes:
    // description old, price 50, tax code 2, weight 1. A field that was updated, or wrongly left
    // alone, therefore shows. CurrentKM is 100 for each character of the code, so I1 has 200 and
    // I22 has 300.
    static void item(const QString& code, const QString& manufacturer, const QString& plant)
    {
        sql(u"INSERT INTO Item (Code, Description, ItemCategoryCode, ItemSubCategoryCode, Manufacturer, PlantNumber, "
            u"Price1, TaxCode, Saturday) VALUES ('%1', 'old', 5, 7, '%2', '%3', 50, 2, False)"_s.arg(code, manufacturer, plant));
        sql(u"INSERT INTO Rates (Code, Description, Item, TaxCode, PhysicalQty) VALUES ('%1', 'old', True, 2, 0)"_s.arg(code));
        sql(u"INSERT INTO ItemDetailsVehicle (Code, CurrentKM, Weight, Unit) VALUES ('%1', %2, 1, 'Km')"_s.arg(code).arg(
            code.size() * 100));
    }
};

TEST(SubCategoryPriceTest, ThePairFollowsTheTypedBox)
{
    // This test runs without the fixture, so it has to fill the global tax table itself.
    for (int i = 0; i < TaxTypeCount; ++i)
        TaxTypes()[i] = {QString::number(i), QString(), u"0"_s, u"0"_s};
    TaxTypes()[1] = {u"1"_s, u"VAT"_s, u"15"_s, u"1"_s};
    struct Case {
        bool fromIncl;
        double typed;
        std::int16_t taxCode;
        double incl, excl, tax;
    };
    // At 15 percent, 115 inclusive splits into 100 and 15, and 100 exclusive leads back to 115. An
    // inclusive 100 gives 100 / 1.15 = 86.96 after rounding, with the tax taken as the remainder,
    // 13.04. Code 0 carries no tax, so both prices are equal.
    const Case cases[] = {{true, 115, 1, 115, 100, 15}, {false, 100, 1, 115, 100, 15}, {true, 100, 1, 100, 86.96, 13.04},
                          {true, 50, 0, 50, 50, 0}};
    for (const Case& c : cases) {
        const SubCategoryPricePair p = c.fromIncl ? PriceFromIncl(money(c.typed), c.taxCode) : PriceFromExcl(money(c.typed), c.taxCode);
        EXPECT_EQ(p.Incl, money(c.incl)) << c.typed;
        EXPECT_EQ(p.Excl, money(c.excl)) << c.typed;
        EXPECT_EQ(p.Tax, money(c.tax)) << c.typed;
    }
}

TEST_F(SubCategoryWindowTest, PricesTaxChangeAndCancel)
{
    const auto sub = stored(5, 7);
    frmAddItemSubCategory w;
    w.setItemSubCategory(sub);
    EXPECT_EQ(w.windowTitle(), u"Edit Item Sub-Category"_s);
    EXPECT_FALSE(w.btnSearchBrowse->isVisibleTo(&w));
    EXPECT_EQ(w.cboTaxCode->currentText(), u"1 - VAT (15%)"_s);
    EXPECT_EQ(w.txtPriceExcl->text(), u"100.00"_s);
    EXPECT_EQ(w.lblPriceTax->text(), u"15.00"_s);
    // Filling the boxes from the record must not count as a price change.
    EXPECT_FALSE(sub->PriceChange());

    // Each box rewrites its partner as soon as its text changes: 200 exclusive becomes 230.00, and
    // 115 inclusive becomes 100.00. Only the partner is formatted, so the typed box still reads
    // 115 further down.
    w.txtPriceExcl->setText(u"200"_s);
    EXPECT_EQ(w.txtPrice->text(), u"230.00"_s);
    w.txtPrice->setText(u"115"_s);
    EXPECT_EQ(w.txtPriceExcl->text(), u"100.00"_s);

    // Another tax code keeps the inclusive prices.
    w.cboTaxCode->setCurrentIndex(2);
    w.cboTaxCode_Click();
    EXPECT_EQ(w.txtPrice->text(), u"115"_s);
    // Code 2 is 10 percent, and 115 / 1.10 rounds to 104.55.
    EXPECT_EQ(w.txtPriceExcl->text(), u"104.55"_s);
    EXPECT_TRUE(sub->PriceChange());

    // A cleared box is refused and reset, its pair with it.
    test::prompts().expectMsgBox(u"Numerical value required!"_s).withTitle(u"Quellbay"_s);
    w.txtPricePerWeek->setText(QString());
    EXPECT_EQ(w.txtPricePerWeek->text(), u"0.00"_s);
    test::prompts().expectMsgBox(u"Numerical value required!"_s);
    w.txtDepositIndex->setText(u"x"_s);
    EXPECT_EQ(w.txtDepositIndex->text(), u"0"_s);

    w.btnCancel_Click();
    // Choosing the tax code had already changed the record, so cancelling has to bring back both
    // the old code and the flag.
    EXPECT_EQ(sub->TaxCode(), 1);
    EXPECT_FALSE(sub->PriceChange());
}

TEST_F(SubCategoryWindowTest, ATaxCodeGoneFromTheTableSelectsNoEntry)
{
    sql(u"UPDATE ItemSubCategory SET TaxCode = 9"_s);
    const auto sub = stored(5, 7);
    frmAddItemSubCategory w;
    w.setItemSubCategory(sub);   // no prompt: the table itself was read
    EXPECT_EQ(w.cboTaxCode->currentIndex(), -1);
    EXPECT_EQ(w.cboTaxCode->count(), 3);
    // The title bar's close cancels the edit.
    w.txtPrice->setText(u"1"_s);
    w.close();
    // The record keeps its code 9 even though the list shows no entry for it, so opening and
    // closing the window loses nothing.
    EXPECT_EQ(sub->TaxCode(), 9);
    EXPECT_FALSE(sub->IsDirty());
}

TEST_F(SubCategoryWindowTest, AcceptProposesTheCodeAndChecksTheEntries)
{
    struct Case {
        int category;
        const char* description;
        const char* message;   // "" when accepted
        int code;
    };
    // Category 5 already has code 7, so 8 is proposed; category 6 is empty and starts at 1. The
    // refused second case stores nothing, so the third is offered 8 again. Without a category no
    // code is proposed.
    const Case cases[] = {
        {0, "", "Item Category Code is a required field.", 0},
        {5, "", "Description is a required field.", 8},
        {5, "Saw", "", 8},
        {6, "Dome", "", 1},
    };
    for (const Case& c : cases) {
        const auto sub = fresh();
        frmAddItemSubCategory w;
        w.ItemCategoryCode = c.category;
        w.setItemSubCategory(sub);
        EXPECT_EQ(w.windowTitle(), u"Add Item Sub-Category"_s);
        w.txtDescription->setText(QString::fromLatin1(c.description));
        if (*c.message)
            test::prompts().expectMsgBox(QString::fromLatin1(c.message)).withTitle(u"Quellbay"_s);
        w.btnAccept_Click();
        EXPECT_EQ(w.txtItemSubCategoryCode->text(), QString::number(c.code)) << c.description;
        // A refused record is still new, and an accepted one is not.
        EXPECT_EQ(sub->IsNew(), *c.message != 0) << c.description;
    }
    EXPECT_TRUE(clsItemSubCategory::ItemSubCategoryExits(5, 8));
    EXPECT_TRUE(clsItemSubCategory::ItemSubCategoryExits(6, 1));

    // A code another workstation stored meanwhile is stepped past at the save.
    const auto late = fresh();
    frmAddItemSubCategory w;
    w.ItemCategoryCode = 5;
    w.setItemSubCategory(late);
    w.txtDescription->setText(u"Grinder"_s);
    // Code 8 was stored by the loop above, so typing it stands for a proposal that has gone stale.
    // The save moves on to 9 without a message.
    w.txtItemSubCategoryCode->setText(u"8"_s);
    w.btnAccept_Click();
    EXPECT_EQ(late->ItemSubCategoryCode(), 9);

    // Set only now, since the saves above would have been refused on a linked database.
    Parameters()->setSyncSlave(true);
    const auto refused = fresh();
    frmAddItemSubCategory slave;
    slave.ItemCategoryCode = 5;
    slave.setItemSubCategory(refused);
    slave.txtDescription->setText(u"X"_s);
    test::prompts().expectMsgBox(u"Central Database Sync: Edit Item Sub-Category Not Allowed."_s);
    slave.btnAccept_Click();
    EXPECT_TRUE(refused->IsNew());
}

TEST_F(SubCategoryWindowTest, WithoutSupplierPricingTheLowerPartMovesUp800Twips)
{
    Parameters()->setUseSupplierPricing(true);
    frmAddItemSubCategory with;
    with.setItemSubCategory(stored(5, 7));
    // The first window is built and shown before the parameter is switched off, so each window
    // takes its layout from its own setting.
    with.show();
    Parameters()->setUseSupplierPricing(false);
    frmAddItemSubCategory without;
    without.setItemSubCategory(stored(5, 7));
    without.show();
    EXPECT_TRUE(with.frameInsurance->isVisible());
    EXPECT_FALSE(without.frameInsurance->isVisible());
    EXPECT_FALSE(without.txtSuppPriceIncl->isVisible());
    // In whole pixels, 800 twips are 53.
    EXPECT_EQ(with.txtDepositIndex->y() - without.txtDepositIndex->y(), 800 / 15);
}

TEST_F(SubCategoryWindowTest, SaveGivesTheItemsTheDefaultsTheirBoxesAllow)
{
    // One item has a manufacturer and plant number and the other has neither, to show that the
    // description keeps its commas around empty parts: "Drill, , ".
    item(u"I1"_s, u"Acme"_s, u"P12"_s);
    item(u"I22"_s, QString(), QString());
    const auto sub = stored(5, 7);
    SubCategoryEntries e;
    e.ItemSubCategoryCode = 7;
    e.ItemCategoryCode = 5;
    e.Description = u"Drill"_s;
    e.DetailedDescription = u"Cordless"_s;
    e.CategoryDescription = u" Plant "_s;
    e.Price = money(115);
    e.PricePerWeek = money(500);
    e.TaxCode = 1;
    e.SuppPriceIncl = money(115);
    e.SuppTax = true;
    e.Saturday = true;
    e.Holiday = true;
    e.Weight = money(12);
    e.Unit = u"Hours"_s;
    e.InventoryCategoryCode = 4;

    struct Case {
        bool prices, defaults, weight;
    };
    // The pass with all boxes cleared has to come first, because the second one overwrites the
    // seeded price, tax code, days and weight that the first must leave alone. Description, notes,
    // category text, inventory category, unit and the rate row are updated in both.
    for (const Case& c : {Case{false, false, false}, Case{true, true, true}}) {
        e.PriceUpdate = c.prices;
        e.UpdateDefaultToItem = c.defaults;
        e.UpdateWeight = c.weight;
        SaveSubCategory(*sub, e);
        clsItem a, b;
        a.LoadFromId(u"I1"_s);
        b.LoadFromId(u"I22"_s);
        EXPECT_EQ(a.Description(), u"Drill, Acme, P12"_s);
        EXPECT_EQ(b.Description(), u"Drill, , "_s);
        EXPECT_EQ(a.Notes(), u"Cordless"_s);
        // The entry was given as " Plant " with spaces around it, which the save trims.
        EXPECT_EQ(a.CategoryDescription(), u"Plant"_s);
        EXPECT_EQ(a.InventoryCategoryCode(), 4);
        EXPECT_EQ(a.Price(0), c.prices ? money(115) : money(50)) << c.prices;
        EXPECT_EQ(a.TaxCode(), c.prices ? 1 : 2);
        EXPECT_EQ(a.Saturday(), c.defaults);
        EXPECT_EQ(a.Holiday(), c.defaults);
        EXPECT_EQ(a.Details().Weight(), c.weight ? money(12) : money(1));
        EXPECT_EQ(a.Details().Unit(), u"Hours"_s);
        EXPECT_EQ(a.Details().CurrentKM(), money(200)) << "the item keeps its own readings";
        clsRate charge;
        charge.LoadFromId(u"I1"_s);
        // The rate takes the new tax code even in the first pass, where the item itself stays on
        // 2. Its quantity goes from the seeded 0 to 1.
        EXPECT_EQ(charge.TaxCode(), 1);
        EXPECT_EQ(charge.PhysicalQty(), 1);
        EXPECT_EQ(charge.InventoryCategoryCode(), 4);
    }
    // Worked out by the save from 115 inclusive at 15 percent; the entries give no exclusive
    // price.
    EXPECT_EQ(sub->SuppPriceExcl(), money(100));
    // Price and tax code equal the stored ones, so the flag comes from the week price of 500.
    EXPECT_TRUE(sub->PriceChange()) << "the week price changed";
    EXPECT_FALSE(sub->IsDirty());
}

TEST_F(SubCategoryWindowTest, AFailureAtTheThirdItemLeavesItemsAndRecordAsTheyWere)
{
    item(u"I1"_s, u"Acme"_s, u"P1"_s);
    item(u"I2"_s, u"Acme"_s, u"P2"_s);
    item(u"I3"_s, u"Acme"_s, u"P3"_s);
    // The trigger makes the database refuse any update of I3. ABORT undoes only the failing
    // statement, so updates already made to I1 and I2 would remain unless the whole save is rolled
    // back.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE UPDATE ON Item WHEN NEW.Code = 'I3' "
                                       u"BEGIN SELECT RAISE(ABORT, 'locked'); END"_s);
    const auto sub = stored(5, 7);
    SubCategoryEntries e;
    e.ItemSubCategoryCode = 7;
    e.ItemCategoryCode = 5;
    e.Description = u"Hammer"_s;
    e.TaxCode = 1;
    EXPECT_THROW(SaveSubCategory(*sub, e), Error);
    EXPECT_EQ(rows(u"SELECT Description FROM Item ORDER BY Code"_s), (QStringList{u"old"_s, u"old"_s, u"old"_s}));
    EXPECT_EQ(value(u"SELECT Description FROM ItemSubCategory WHERE ItemSubCategoryCode = 7"_s).toString(), u"Drill"_s);
    // The record in memory has to match the table again as well, or a later save would start from
    // a description that was never stored.
    EXPECT_EQ(sub->Description(), u"Drill"_s);
    EXPECT_FALSE(sub->IsDirty());
}

TEST_F(SubCategoryWindowTest, WindowFirstShowsWhole)
{
    // Supplier pricing is switched on so that the insurance frame and supplier price boxes are
    // part of the checked layout.
    Parameters()->setUseSupplierPricing(true);
    const auto sub = stored(5, 7);
    frmAddItemSubCategory w;
    w.setItemSubCategory(sub);
    w.txtDetailedDesc->setPlainText(u"Heavy duty"_s);
    test::checkFirstSize(w, u"frmAddItemSubCategory-edit"_s, {},
                         {u"txtHygieneCode"_s, u"txtInsuranceCode"_s, u"txtDetailedDesc"_s, u"txtSuppPriceIncl"_s});
}

} // namespace

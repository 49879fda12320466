/*
 * Exercises the charge entry window by filling its widgets directly, then reading back either the
 * widgets or the rows that reach the company database. The fixture rebuilds the shared application
 * state (connection, branch list, tax entries, parameters, captions) before each test, since the
 * window takes its lists and layout from there. A test sets the business type first, then
 * constructs the window and hands it a charge through setRate. Saved charges are reloaded into a
 * separate clsRate, so the checks don't rest on the window's own object. An expected message box
 * has to be registered before the action that raises it.
 */
#include "items/windows/frmAddRate.h"

#include "controls/TextBox.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modStartUp.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QApplication>
#include <QCheckBox>
#include "core/clsPastelTax.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

class AddRateTest : public ::testing::Test {
protected:
    // Order matters here: the connection must be open before any SQL runs, the Branch rows must
    // exist before LoadBranchTable, and the Parameter row is updated before a clsParameters is
    // made. The interface flags are all turned off, which is why the layout test expects the
    // Pastel controls to be hidden.
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"DELETE FROM Rates"_s);
        ExecuteCompanySql(u"DELETE FROM Branch"_s);
        ExecuteCompanySql(u"UPDATE Parameter SET TaxAllow = True, DefaultTax = 1, SyncSlave = False, SyncMaster = False"_s);
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (255, 'Durban', 'South Africa')"_s);
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (65280, 'Paarl', '')"_s);
        LoadBranchTable();
        setBusinessType(2);
        TPInterfaceType() = 0;
        XeroInterface() = false;
        EvolutionInterface() = false;
        UsePastelInterface() = false;
        ServiceCharge() = Currency();
        PastelParameters() = std::make_unique<clsPastelParameter>();
        // The tax table object exists, with the entries these tests set.
        PastelTax() = std::make_unique<clsPastelTax>();
        // Each slot first gets its own index and a blank description, then slots 0, 1 and 3 are
        // filled. The window lists three entries, so blank slots are left out and a row number in
        // the list is not necessarily a tax code.
        for (int i = 0; i < TaxTypeCount; ++i)
            TaxTypes()[i] = {QString::number(i), QString(), u"0"_s, u"0"_s};
        TaxTypes()[0] = {u"0"_s, u"Exempt"_s, u"0"_s, u"0"_s};
        TaxTypes()[1] = {u"1"_s, u"VAT"_s, u"15"_s, u"1"_s};
        TaxTypes()[3] = {u"3"_s, u"Zero"_s, u"0"_s, u"3"_s};
        Parameters() = std::make_shared<clsParameters>();
    }

    // Captions are rebuilt after the type is assigned, so that they are made under the new type
    // and not kept from the previous one. Call this before constructing the window.
    static void setBusinessType(std::int32_t type)
    {
        BusinessType() = type;
        Captions() = std::make_unique<clsCaptions>();
    }

    // Stores a charge without going through the window. The code is passed to Save and not set on
    // the object; a charge that was loaded first is saved with an empty string instead.
    static void addCharge(const QString& code, const QString& barcode = {})
    {
        clsRate r;
        r.setDescription(u"Existing "_s + code);
        r.setbarcode(barcode);
        r.setRateIncl(*Currency::parse(u"12.5"));
        r.setTaxCode(1);
        r.setAllowTax(true);
        r.Save(code);
    }

    // Types into an amount box as the user does: the box has the focus.
    static void type(frmAddRate& w, TextBox* box, const QString& text)
    {
        box->setFocus();
        // A failed ASSERT leaves only this helper, not the calling test, so the test's later lines
        // still run.
        ASSERT_EQ(w.focusWidget(), box);
        box->setText(text);
    }

    // A child widget holds keyboard focus only while its window is active, so tests that depend on
    // focus call this before type().
    static void showActive(frmAddRate& w)
    {
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    // Uses isHidden() because it reports boxes that were hidden explicitly. isVisible() would be
    // false for every box while the window itself has not been shown. The captions come back in
    // chkItem order.
    static QStringList shownTypes(const frmAddRate& w)
    {
        QStringList captions;
        for (QCheckBox* box : w.chkItem)
            if (!box->isHidden())
                captions << box->text();
        return captions;
    }
};

TEST_F(AddRateTest, PricesFollowTheUsersEditsAtFifteenPercent)
{
    frmAddRate w;
    w.setRate(std::make_shared<clsRate>());
    showActive(w);
    EXPECT_EQ(w.cboTaxCode->currentText(), u"1 - VAT (15%)"_s);
    EXPECT_EQ(w.cboTaxCode->count(), 3);
    // Cost 100 plus 50% markup gives 150 exclusive, and 15% tax on that gives 172.5 inclusive.
    type(w, w.txtCostPrice, u"100"_s);
    type(w, w.txtMarkup, u"50"_s);
    EXPECT_EQ(w.txtRate->text(), u"172.5"_s);
    EXPECT_EQ(w.txtRateExcl->text(), u"150.00"_s);
    // The same sum backwards: 230 / 1.15 = 200 exclusive, which is 100% above the cost of 100.
    type(w, w.txtRate, u"230"_s);
    EXPECT_EQ(w.txtMarkup->text(), u"100"_s);
    EXPECT_EQ(w.txtRateExcl->text(), u"200.00"_s);

    // Values the program sets start no recomputation.
    w.txtDescription->setFocus();
    // The focus is on the description now. Had this edit been taken as the user's, cost 50 at 100%
    // markup would have given 50 * 2 * 1.15 = 115 in place of 230.
    w.txtCostPrice->setText(u"50"_s);
    EXPECT_EQ(w.txtRate->text(), u"230.00"_s); // leaving the box formats it

    // Unticking "Allow Tax" falls back to the first entry; a taxed code ticks it again.
    w.chkTax->setChecked(false);
    EXPECT_EQ(w.cboTaxCode->currentIndex(), 0);
    EXPECT_EQ(w.txtRateExcl->text(), u"0.00"_s);
    EXPECT_TRUE(w.txtRateExcl->isHidden());
    EXPECT_EQ(w.lblRateIncl->text(), u"Rate"_s);
    w.cboTaxCode->setCurrentIndex(2);
    EXPECT_TRUE(w.chkTax->isChecked());
    EXPECT_EQ(w.cboTaxCode->count(), 3);

    test::prompts().expectMsgBox(u"Numerical value required!"_s).withTitle(u"Quellbay"_s);
    type(w, w.txtCostPrice, QString());
}

TEST_F(AddRateTest, BusinessTypeLayouts)
{
    // One row per business type: how many item boxes show, whether the barcode box shows, and the
    // number of tabs. With a single tab the box count is not checked, so the 0 for type 8 is only
    // a filler.
    struct Case {
        std::int32_t type;
        int shown;
        bool barcode;
        int tabs;
    };
    for (const Case& c : {Case{2, 5, true, 2}, Case{4, 3, true, 2}, Case{32, 7, false, 2}, Case{256, 6, true, 2},
                          Case{128, 7, false, 2}, Case{8, 0, false, 1}}) {
        SCOPED_TRACE(c.type);
        setBusinessType(c.type);
        frmAddRate w;
        w.setRate(std::make_shared<clsRate>());
        EXPECT_EQ(w.ssTab1->count(), c.tabs);
        EXPECT_EQ(!w.txtBarcode->isHidden(), c.barcode);
        if (c.tabs == 2) {
            EXPECT_EQ(shownTypes(w).size(), c.shown) << shownTypes(w).join(u'|').toStdString();
        }
        EXPECT_TRUE(w.framePastelLink->isHidden());
        EXPECT_TRUE(w.chkCreatePastel->isHidden());
        EXPECT_TRUE(w.cboSuppTaxCode->isHidden());
        EXPECT_EQ(!w.FramePosCategory->isHidden(), c.type == 128);
    }
}

// A restaurant makes its menu here: a charge ticked "Menu Item" and given its menu category is
// what the order window lists under that category.
TEST_F(AddRateTest, ARestaurantMenuItemWithItsCategory)
{
    setBusinessType(128);
    ExecuteCompanySql(u"INSERT INTO MenuCategories (Code, Description, IsExtra) VALUES ('MAIN', 'Mains', False)"_s);
    frmAddRate w;
    w.setRate(std::make_shared<clsRate>());
    EXPECT_EQ(w.ssTab1->tabText(1), u"Properties"_s);
    // The comparison covers order as well as content.
    EXPECT_EQ(shownTypes(w), (QStringList{u"POS Item"_s, u"Bar Item"_s, u"Shop Item"_s, u"Menu Item"_s,
                                          u"Component Item"_s, u"Multiple Item"_s, u"Payout Item"_s}));
    w.txtCode->setText(u"BURG"_s);
    w.txtDescription->setText(u"Burger"_s);
    w.txtRate->setText(u"85"_s);
    w.chkItem[3]->setChecked(true);
    // Setting the code looks up its description at once, so the MenuCategories row has to be
    // inserted beforehand.
    w.txtPOSCategoryCode->setText(u"MAIN"_s);
    EXPECT_EQ(w.lblPOSCategoryDescription->text(), u"Mains"_s);
    w.btnAccept_Click();

    clsRate stored;
    ASSERT_TRUE(stored.LoadFromId(u"BURG"_s));
    EXPECT_TRUE(stored.MenuItem());
    EXPECT_EQ(stored.POSCategory(), u"MAIN"_s);

    // Shown again, the charge keeps its category.
    w.setRate(std::make_shared<clsRate>(stored));
    EXPECT_EQ(w.txtPOSCategoryCode->text(), u"MAIN"_s);
    EXPECT_TRUE(w.chkItem[3]->isChecked());
}

TEST_F(AddRateTest, ItemTypeExclusionsAndScaleCodes)
{
    setBusinessType(256);
    frmAddRate w;
    w.setRate(std::make_shared<clsRate>());
    // Ticking box 4 clears box 0, and ticking box 12 in turn clears box 4.
    w.chkItem[0]->setChecked(true);
    w.chkItem[4]->setChecked(true);
    EXPECT_FALSE(w.chkItem[0]->isChecked());
    w.chkItem[12]->setChecked(true);
    EXPECT_FALSE(w.chkItem[4]->isChecked());
    w.chkItem[5]->setChecked(true);
    EXPECT_FALSE(w.txtPhysicalQty->isHidden());
    // Box 5 was ticked above. After box 2 goes on and off again it is both hidden and cleared, so
    // no tick stays behind on a box the user can't see.
    w.chkItem[2]->setChecked(true);
    w.chkItem[2]->setChecked(false);
    EXPECT_TRUE(w.chkItem[5]->isHidden());
    EXPECT_FALSE(w.chkItem[5]->isChecked());

    // Ticking box 8 pads a numeric code with zeros to six digits: 123 becomes 000123.
    w.txtCode->setText(u"123"_s);
    w.chkItem[8]->setChecked(true);
    EXPECT_EQ(w.txtCode->text(), u"000123"_s);
    // The box must be off before the next attempt, because setChecked(true) on a ticked box emits
    // no signal and the code would not be checked again.
    w.chkItem[8]->setChecked(false);
    w.txtCode->setText(u"AB1"_s);
    test::prompts().expectMsgBox(u"Scale Items can only contain a numeric code."_s);
    w.chkItem[8]->setChecked(true);
    EXPECT_FALSE(w.chkItem[8]->isChecked());
}

TEST_F(AddRateTest, AcceptRefusals)
{
    addCharge(u"HIRE"_s, u"6001"_s);
    frmAddRate w;
    w.setRate(std::make_shared<clsRate>());
    w.txtCode->setText(u"HIRE"_s);
    w.txtDescription->setText(u"New"_s);
    test::prompts().expectMsgBox(u"A charge with the specified code already exists."_s).withTitle(u"Quellbay"_s);
    // Validating the field and accepting the window each raise the duplicate message, so each
    // needs its own expectation.
    EXPECT_FALSE(w.txtCode_Validate());
    test::prompts().expectMsgBox(u"A charge with the specified code already exists."_s);
    w.btnAccept_Click();

    w.txtCode->setText(u"NEW"_s);
    // The spaces around 6001 show that the barcode is trimmed before it is compared with the
    // stored one.
    w.txtBarcode->setText(u" 6001 "_s);
    test::prompts().expectMsgBox(u"A charge with the specified barcode already exists.\r\n\r\nCode : HIRE\r\n"
                                 u"Description : Existing HIRE\r\nBarcode : 6001\r\nRate : 12.5\r\nUser Defined Field 1 : \r\n"
                                 u"User Defined Field 2 : \r\nUser Defined Field 3 : \r\nUser Defined Field 4 : \r\n"
                                 u"User Defined Field 5 : "_s);
    EXPECT_FALSE(w.txtBarcode_Validate());

    // The duplicate barcode is removed so that accepting gets as far as the BOM check, which
    // refuses box 11 without a chosen code.
    w.txtBarcode->clear();
    PastelParameters()->setBOM(true);
    w.chkItem[11]->setChecked(true);
    test::prompts().expectMsgBox(u"BOM Code not selected."_s).withTitle(u"No BOM Code Selected"_s);
    w.btnAccept_Click();
    EXPECT_FALSE(clsRate().RateExist(u"NEW"_s));

    w.chkItem[11]->setChecked(false);
    ExecuteCompanySql(u"UPDATE Parameter SET SyncSlave = True"_s);
    // The parameters object is rebuilt so that it reflects the changed SyncSlave value.
    Parameters() = std::make_shared<clsParameters>();
    test::prompts().expectMsgBox(u"Central Database Sync: Edit Charges Not Allowed."_s);
    w.btnAccept_Click();
    EXPECT_FALSE(clsRate().RateExist(u"NEW"_s));
}

TEST_F(AddRateTest, OneWindowServesAddEditAndAddAgain)
{
    frmAddRate w;
    w.setRate(std::make_shared<clsRate>());
    EXPECT_EQ(w.windowTitle(), u"Add New Charge"_s);
    EXPECT_FALSE(w.btnAccept->isEnabled());
    w.txtCode->setText(u"DEL"_s);
    w.txtDescription->setText(u"Delivery"_s);
    w.txtRate->setText(u"115"_s);
    w.txtUserDefined[2]->setText(u"Extra"_s);
    // Row 1 is the second branch from SetUp, whose colour 65280 is what the charge stores as its
    // Branch.
    w.cboBranches->setCurrentIndex(1);
    EXPECT_TRUE(w.btnAccept->isEnabled());
    w.btnAccept_Click();

    auto stored = std::make_shared<clsRate>();
    ASSERT_TRUE(stored->LoadFromId(u"DEL"_s));
    EXPECT_EQ(stored->Description(), u"Delivery"_s);
    EXPECT_EQ(stored->RateIncl(), Currency::fromInt(115));
    EXPECT_EQ(stored->TaxCode(), 1);
    EXPECT_TRUE(stored->AllowTax());
    EXPECT_TRUE(stored->PriceChange());
    EXPECT_FALSE(stored->Item());
    EXPECT_EQ(stored->Branch(), 65280);
    EXPECT_EQ(stored->UserDefined(2), u"Extra"_s);

    // A new charge is saved with PriceChange set. It is cleared here so that the later check can
    // show that editing only the description doesn't set it again.
    stored->setPriceChange(false);
    stored->Save(QString());
    w.setRate(stored);
    EXPECT_EQ(w.windowTitle(), u"Edit Charge"_s);
    EXPECT_TRUE(w.txtCode->Locked());
    EXPECT_EQ(w.txtRate->text(), u"115.00"_s);
    EXPECT_EQ(w.cboBranches->currentIndex(), 1);
    w.txtDescription->setText(u"Delivery fee"_s);
    w.btnAccept_Click();
    clsRate again;
    again.LoadFromId(u"DEL"_s);
    EXPECT_EQ(again.Description(), u"Delivery fee"_s);
    EXPECT_FALSE(again.PriceChange());

    // A blank charge must wipe everything the edit left in the window: the locked code, the user
    // fields, the rate and the branch choice, which returns to -1 for none.
    w.setRate(std::make_shared<clsRate>());
    EXPECT_EQ(w.windowTitle(), u"Add New Charge"_s);
    EXPECT_FALSE(w.txtCode->Locked());
    EXPECT_TRUE(w.txtCode->text().isEmpty());
    EXPECT_TRUE(w.txtUserDefined[2]->text().isEmpty());
    EXPECT_EQ(w.txtRate->text(), u"0.00"_s);
    EXPECT_EQ(w.cboBranches->currentIndex(), -1);
}

} // namespace

// With no tax table loaded yet, the window loads the company's own codes; typing a rate works out
// the other prices and ends nothing.
TEST_F(AddRateTest, TheTaxListComesFromTheOwnCodesWhenNoTableIsLoaded)
{
    // SetUp has already filled the tax table, so both the object and its entries are cleared; the
    // list must then come from the KestraTax row inserted below.
    PastelTax().reset();
    for (auto& entry : TaxTypes())
        entry = TaxType{};
    ExecuteCompanySql(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES (1, 'VAT', 15, 1)"_s);
    frmAddRate w;
    w.setRate(std::make_shared<clsRate>());
    showActive(w);
    EXPECT_EQ(w.cboTaxCode->count(), 2);
    EXPECT_EQ(w.cboTaxCode->currentText(), u"1 - VAT (15%)"_s);
    type(w, w.txtCostPrice, u"100"_s);
    // 230 / 1.15 = 200 against a cost of 100, so the markup of 100 shows that the loaded 15% was
    // used.
    type(w, w.txtRate, u"230"_s);
    EXPECT_EQ(w.txtMarkup->text(), u"100"_s);
    EXPECT_EQ(w.cboBranches->count(), 2);
}

/*
 * Tests the two windows that create inventory items in an accounting package from an item or a
 * charge of the program. The Xero tests need only the company database and in-memory records, and
 * follow how ticking one option enables, locks or clears other fields. The package tests also
 * build a small company folder on disk, load the real ledgerlink library and sign in a user who
 * may read it. Settings are process-wide, so the fixtures set them before a window is built and
 * the shared TearDown releases the objects afterwards.
 */
#include "accounting/windows/frmImportInvXero.h"
#include "accounting/windows/frmPastelInvImport.h"

#include "ledgerlink/RecordBytes.h"
#include "ledgerlink/RecordFixtures.h"
#include "ledgerlink/support/CompanyFolder.h"

#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/frmSelectAgent.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/LoadLedgerlink.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/BuiltFiles.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Common ground for both windows: a fresh company database, parameters, two tax types and
// ready-made records. The records are handed to the windows by reference, so each test declares
// its record before the window and it lives longer.
class ItemImportWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        Parameters() = std::make_shared<clsParameters>();
        TaxTypes() = {};
        // Code, description and rate of this entry make up the text in the tax list: "0 - Tax Type
        // 0 (0%)".
        TaxTypes()[0] = {u"0"_s, u"Tax Type 0"_s, u"0"_s, {}};
        TaxTypes()[1] = {u"1"_s, u"VAT"_s, u"15"_s, {}};
    }
    void TearDown() override
    {
        modalHook<frmSelectAgent>() = nullptr;
        TaxTypes() = {};
        PastelFields().reset();
        CurrentUser().reset();
        // The connection is released last, after the objects that were set up while it was open.
        CompanyConnection().reset();
    }

    // An item with one price. The item type and the sub-hire flag are the parts the tests vary,
    // because the windows choose their options by them.
    static std::shared_ptr<clsItem> item(bool subhire, const char* type = "Serial")
    {
        auto it = std::make_shared<clsItem>();
        it->setCode(u"DRILL01"_s);
        it->setDescription(u"Hammer drill"_s);
        it->setPlantNumber(u"PL0001"_s);
        it->setItemType(QString::fromLatin1(type));
        it->setSubhireItem(subhire);
        it->setPrice(0, Currency::fromInt(115));
        return it;
    }
    static clsRate charge()
    {
        clsRate r;
        r.setCode(u"BEER"_s);
        r.setDescription(u"Beer 340 ml"_s);
        r.setRateIncl(Currency::fromInt(23));
        return r;
    }
};

// ---- "Import Xero Inventory Item" --------------------------------------------------------------

struct Options {
    // The state and the availability of the two options, kept together so a whole expectation fits
    // on one line.
    bool sell, sellEnabled, purchase, purchaseEnabled;
};

Options optionsOf(const frmImportInvXero& w)
{
    return {w.chkSell->isChecked(), w.chkSell->isEnabled(), w.chkPurchase->isChecked(), w.chkPurchase->isEnabled()};
}

// Compares field by field, so a failure names the option that is wrong.
void expectOptions(const frmImportInvXero& w, Options want)
{
    const Options got = optionsOf(w);
    EXPECT_EQ(got.sell, want.sell);
    EXPECT_EQ(got.sellEnabled, want.sellEnabled);
    EXPECT_EQ(got.purchase, want.purchase);
    EXPECT_EQ(got.purchaseEnabled, want.purchaseEnabled);
    // Each group is open exactly while its option is on.
    EXPECT_EQ(w.fraSalesOptions->isEnabled(), want.sell);
    EXPECT_EQ(w.fraPurchaseOptions->isEnabled(), want.purchase);
}

TEST_F(ItemImportWindows, XeroOptionsFollowTheRecordAndTracking)
{
    {
        SCOPED_TRACE("charge");
        clsRate r = charge();
        frmImportInvXero w;
        w.setImportObj(r);
        // A charge leaves both options on and free to change. An item fixes both: selling is on,
        // and purchasing is on only if it is sub-hired.
        expectOptions(w, {true, true, true, true});
        EXPECT_EQ(w.txtInvCode->text(), u"BEER"_s);
        EXPECT_EQ(w.txtSalePrice->text(), u"23.00"_s);
        EXPECT_FALSE(w.fraInvAssetAccount->isEnabled());
        test::checkFirstSize(w, u"frmImportInvXero-charge"_s);

        // Tracking needs both sides, so it turns both options on and locks them. A click is used
        // because setChecked would not emit the clicked signal.
        w.chkTrackInventory->click();
        expectOptions(w, {true, false, true, false});
        EXPECT_TRUE(w.fraInvAssetAccount->isEnabled());
        EXPECT_EQ(w.lblCostOfGoodsSoldAccount->text(), u"Cost Of Goods Sold Account"_s);
        EXPECT_EQ(w.txtSalePrice->text(), u"0.00"_s) << "the charge's price is lost";
        test::saveScreenshot(w, u"frmImportInvXero-tracked"_s);
        w.chkTrackInventory->click();
        expectOptions(w, {true, true, true, true});
        EXPECT_EQ(w.lblCostOfGoodsSoldAccount->text(), u"Purchase Account"_s);
    }
    for (bool subhire : {false, true}) {
        SCOPED_TRACE(subhire ? "sub-hired item" : "item");
        const auto it = item(subhire);
        frmImportInvXero w;
        w.setImportObj(*it);
        expectOptions(w, {true, false, subhire, false});
        EXPECT_EQ(w.txtSalePrice->text(), u"115.00"_s);
        w.chkTrackInventory->click();
        expectOptions(w, {true, false, true, false});
        // Changed to 99 while tracking is on. If clearing tracking reloaded the record, 115.00
        // would return, so this tells kept text from reloaded text.
        w.txtSalePrice->setText(u"99.00"_s);
        w.chkTrackInventory->click();
        expectOptions(w, {true, false, subhire, false});
        EXPECT_EQ(w.txtSalePrice->text(), u"99.00"_s) << "clearing tracking for an item keeps the sales fields";
    }
}

TEST_F(ItemImportWindows, XeroSideBoxesAndPickListsResetTheirFields)
{
    clsRate r = charge();
    frmImportInvXero w;
    w.setImportObj(r);
    QString chosen = u"200"_s;
    QStringList asked;
    // Answers the pick list in place of a person and notes what each search asked for. The
    // variables are captured by reference, so changing chosen alters the next answer without a new
    // hook.
    modalHook<frmSelectAgent>() = [&](frmSelectAgent& list) {
        asked << list.ItemType + u':' + QString::number(list.XeroGLTypeFilter);
        // An empty code stands for a list that was closed without a choice.
        list.Code = chosen;
        list.Description = chosen.isEmpty() ? QString() : u"Sales"_s;
    };
    w.btnSearchSalesAccount_Click();
    EXPECT_EQ(w.txtSalesAccountCode->text(), u"200"_s);
    EXPECT_EQ(w.lblSalesAccountDesc->text(), u"Sales"_s);
    chosen.clear();
    w.btnSearchSalesAccount_Click();
    EXPECT_EQ(w.txtSalesAccountCode->text(), QString()) << "a list closed without a choice takes the account back";
    EXPECT_EQ(w.lblSalesAccountDesc->text(), QString());
    // Nothing is chosen here either; the call is made for its filter. The sales search asks with
    // 15 and this one with 5, as the recorded list shows.
    w.btnSearchCostOfGoodsSoldAcc_Click();
    EXPECT_EQ(asked, (QStringList{u"XeroGLAccounts:15"_s, u"XeroGLAccounts:15"_s, u"XeroGLAccounts:5"_s}));

    // The purchase fields are filled first, so that the clearing done by switching the option off
    // can be seen.
    chosen = u"300"_s;
    w.btnSearchCostOfGoodsSoldAcc_Click();
    w.txtCostPrice->setText(u"40.00"_s);
    w.txtPurchaseDesc->setText(u"Bought in"_s);
    w.chkPurchase->click();
    EXPECT_FALSE(w.fraPurchaseOptions->isEnabled());
    EXPECT_EQ(w.txtCostPrice->text(), u"0.00"_s);
    EXPECT_EQ(w.txtCostOfGoodsSoldAccCode->text(), QString());
    EXPECT_EQ(w.txtPurchaseDesc->text(), QString());

    // Off and on again: the group reopens, but the charge's 23.00 does not come back, because
    // switching off reset the price.
    w.chkSell->click();
    w.chkSell->click();
    EXPECT_TRUE(w.fraSalesOptions->isEnabled());
    EXPECT_EQ(w.txtSalePrice->text(), u"0.00"_s);
    // The tax lists keep showing the record's rates and are never open to change.
    EXPECT_FALSE(w.cboSalesTaxRate->isEnabled());
    EXPECT_EQ(w.cboSalesTaxRate->currentText(), u"0 - Tax Type 0 (0%)"_s);
}

// ---- "Import Inventory Item" --------------------------------------------------------------------

// A Pastel Partner company with inventory group "HIR", read through the built library, and two
// stores of the company database.
class PackageItemWindow : public ItemImportWindows {
protected:
    // The steps build on each other: the base class opens the database, the library is loaded, a
    // user is stored and signed in, and only then is the company folder written and its path set.
    void SetUp() override
    {
        ItemImportWindows::SetUp();
        const QString build = qEnvironmentVariable("QB_PROGRAM_BUILD_FOLDER");
        // A failed ASSERT leaves SetUp, and GoogleTest then skips the test body, so a missing
        // library or folder is reported here and not as a wrong window.
        ASSERT_TRUE(test::linkBuiltFile(u"libledgerlink.so"_s));
        ASSERT_TRUE(ledgerlink::LoadLedgerlink());
        ASSERT_TRUE(test::copyFolder(build + u"/DDF"_s, test::programFolder() + u"/DDF"_s));
        // A user who posts to the package reads its files.
        ExecuteCompanySql(u"INSERT INTO Users (UserName, Password, Inactive, Active, TagCode, Permission, UsePastel, "
                          "MultiStoreCode) VALUES ('Anna', 'x', False, True, '0', '1', True, '001')"_s);
        CurrentUser() = std::make_shared<clsUser>();
        // The row inserted above has the highest UserId, so the maximum finds Anna without
        // assuming a number.
        CurrentUser()->LoadFromId(OpenCompanyRecordset(u"SELECT MAX(UserId) AS Id FROM Users"_s,
                                                       db::CursorType::ForwardOnly, db::LockType::ReadOnly)
                                      ->value(u"Id"_s)
                                      .toInt16());
        PervasiveEngineAvailable() = true;
        UsePastelInterface() = true;
        TPInterfaceType() = 1;
        // Agrees with the version the company folder is created with below.
        PastelCompanyVersion() = 6;
        PastelFields() = std::make_unique<clsPastelFields>();
        const QString folder = test::scratchFolder() + u"/company"_s;
        const ledgerlink::test::CompanyFolder company(folder, 6);
        // One group record of 86 bytes, filled with spaces. The code takes bytes 0 to 2 and the
        // description starts at byte 3, straight after it.
        ledgerlink::test::RecordBytes group(86, ' ');
        group.text(0, "HIR").text(3, "Hire items");
        ledgerlink::test::InsertRecords(company.file(u"accgrp.dat"_s), 86, {group.bytes()});
        PastelPath() = folder;
        ExecuteCompanySql(u"INSERT INTO Warehouse (WHCode, Description) VALUES ('001', 'Head office')"_s);
        ExecuteCompanySql(u"INSERT INTO Warehouse (WHCode, Description) VALUES ('002', 'Paarl depot')"_s);
    }
};

TEST_F(PackageItemWindow, AnItemOpensWithItsCostCodeAndEveryStore)
{
    // With this parameter on, a serial item gets a cost code whether the user wants it or not: the
    // box is ticked and locked. The next test uses a non-serial item, for which it stays clear and
    // free.
    Parameters()->setForcePlantToCostCode(true);
    const auto it = item(false);
    frmPastelInvImport w;
    w.Form_Load();
    w.setIsItem(true);
    w.setImportObj(*it);
    ASSERT_EQ(w.cboInvGroup->count(), 1);
    EXPECT_TRUE(w.cboInvGroup->itemText(0).startsWith(u"HIR   -   "_s)) << w.cboInvGroup->itemText(0).toStdString();
    // Nothing is selected in advance, even though there is only one group, so the user has to
    // choose it.
    EXPECT_EQ(w.cboInvGroup->currentIndex(), -1);
    EXPECT_TRUE(w.chkCreateCostCode->isChecked());
    EXPECT_FALSE(w.chkCreateCostCode->isEnabled());
    // The plant number PL0001 is cut to its first five characters.
    EXPECT_EQ(w.txtCCCode->text(), u"PL000"_s);
    EXPECT_TRUE(w.radServiceItem->isChecked());
    test::checkFirstSize(w, u"frmPastelInvImport-item"_s);
    // Shown, every store is ticked and the list is closed.
    ASSERT_EQ(w.lvMultiStores->topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(w.lvMultiStores->topLevelItem(i)->checkState(0), Qt::Checked);
    EXPECT_FALSE(w.lvMultiStores->isEnabled());
    // Choosing stores by hand starts from an unticked list, which sets up the second refusal
    // below.
    w.radMultiStoreSel->click();
    EXPECT_EQ(w.lvMultiStores->topLevelItem(0)->checkState(0), Qt::Unchecked);

    // Group and stores are both missing now, and the group is asked for first. Once it is chosen,
    // the same Accept gets as far as the stores.
    test::prompts().expectMsgBox(u"Please select Inventory Group"_s);
    w.btnAccept_Click();
    w.cboInvGroup->setCurrentIndex(0);
    test::prompts().expectMsgBox(u"You must check at least one Multi-Store."_s);
    w.btnAccept_Click();
}

TEST_F(PackageItemWindow, TickingTheCostCodeWaitsForTheNextTextChange)
{
    const auto it = item(false, "Non-Serial");
    Parameters()->setForcePlantToCostCode(true);
    frmPastelInvImport w;
    w.Form_Load();
    w.setIsItem(true);
    w.setImportObj(*it);
    EXPECT_FALSE(w.chkCreateCostCode->isChecked());
    EXPECT_TRUE(w.chkCreateCostCode->isEnabled());
    // Emptied while the option is clear, so there is no code when it is ticked afterwards.
    w.txtCCCode->setText(QString());
    EXPECT_TRUE(w.btnAccept->isEnabled()) << "no cost code is asked for yet";
    w.chkCreateCostCode->click();
    // The window is not shown in this test, so isVisible would be false; isVisibleTo asks whether
    // the frame would appear along with the window.
    EXPECT_TRUE(w.FrameCostCode->isVisibleTo(&w));
    EXPECT_TRUE(w.btnAccept->isEnabled());
    // Accept is judged again when a text changes, not when the box is ticked. Editing the
    // description is therefore enough to notice the empty cost code and close Accept.
    w.txtInvDescription->setText(u"Hammer drill 1500 W"_s);
    EXPECT_FALSE(w.btnAccept->isEnabled());
    w.txtCCCode->setText(u"DR1"_s);
    EXPECT_TRUE(w.btnAccept->isEnabled());
}

} // namespace
} // namespace qb

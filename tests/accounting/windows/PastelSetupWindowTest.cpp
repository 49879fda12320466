#include "accounting/windows/AccountingWindowsInstall.h"
#include "accounting/windows/frmSetupPastel/frmSetupKestra.h"
#include "accounting/windows/frmSetupPastel/frmSetupPastel.h"
#include "accounting/windows/frmSetupPastel/UpDown.h"

#include "controls/ModalHook.h"
#include "controls/TabbedDialog.h"
#include "controls/TextBox.h"
#include "controls/frmPOSDialogBox.h"
#include "controls/frmSelectAgent.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/SignIn.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/db/Connection.h"
#include "platform/system/RegistryStore.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

const QString Quellbay = u"Software\\Quellbay"_s;

QString stored(const QString& name)
{
    RegistryValue v;
    if (RegistryStore(HKEY_CURRENT_USER).queryValue(Quellbay, name, v) != ERROR_SUCCESS)
        return u"<missing>"_s;
    return v.text;
}

int depositRows()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT COUNT(*) AS N FROM DepositParameter"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    return rs->value(u"N"_s).toInt32();
}

// A workstation on a Pastel Partner 7 company whose files cannot be read: the company database's
// tables of the package's names stand in for the package.
class PastelSetupWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"CREATE TABLE LedgerMaster (Number TEXT(20), Description TEXT(40), FinancialCategory INTEGER)"_s);
        ExecuteCompanySql(u"CREATE TABLE Inventory (Code TEXT(20), Description TEXT(40))"_s);
        // The entry types' columns as the dictionary names them, with the cashbooks' first entry
        // types that the entry-type pick lists read.
        QString cashbooks;
        for (int h = 1; h <= 30; ++h)
            cashbooks += u", ["_s + QString::number(h).rightJustified(2, u'0') + u"CBFirstEntryType] INTEGER"_s;
        ExecuteCompanySql(u"CREATE TABLE LedgerParameters ([07EntryTypeDesc] TEXT(40), [05EntryTypeDesc] TEXT(40), "_s
                          u"[07EntryTypeDrCr] TEXT(1), [05EntryTypeDrCr] TEXT(1)"_s + cashbooks + u")"_s);
        ExecuteCompanySql(u"INSERT INTO LedgerParameters ([07EntryTypeDesc], [05EntryTypeDesc], [07EntryTypeDrCr], "_s
                          u"[05EntryTypeDrCr], [01CBFirstEntryType]) VALUES ('Receipts', 'Refunds', 'C', 'D', 60)"_s);
        ExecuteCompanySql(u"INSERT INTO LedgerMaster VALUES ('1000000', 'Bank', 10)"_s);
        ExecuteCompanySql(u"INSERT INTO LedgerMaster VALUES ('8400000', 'Sales', 90)"_s);
        TPInterfaceType() = 1;
        UsePastelInterface() = true;
        PastelCompanyVersion() = 7;
        PastelPath() = u"/pastel/Trust"_s;
        PastelFields() = std::make_unique<clsPastelFields>();
        BusinessType() = business::EquipmentHire;
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        POSParameter() = std::make_unique<clsPOSParameter>();
        user = std::make_shared<clsUser>();
        user->setActive(true);
        CurrentUser() = user;
        setReloadCompanyDatabase([this] { ++reloads; });
        SetRegistryValue(HKEY_CURRENT_USER, Quellbay, u"Third Party Interface"_s, u"Pastel"_s);
        SetRegistryValue(HKEY_CURRENT_USER, Quellbay, u"PastelPath"_s, u"/pastel/Trust"_s);
        modalHook<frmPOSDialogBox>() = [this](frmPOSDialogBox& box) { posMessages << box.PosPrompt; };
    }
    void TearDown() override
    {
        modalHook<frmPOSDialogBox>() = nullptr;
        modalHook<frmSelectAgent>() = nullptr;
        mainWindowTargets().showCustomerBrowser = nullptr;
    }

    static std::unique_ptr<clsPastelParameter> storedPosting()
    {
        auto p = std::make_unique<clsPastelParameter>();
        p->setForceTPInterface(true);
        p->setTPInterfaceToForce(0);
        p->Load();
        return p;
    }
    static void store(const std::function<void(clsPastelParameter&)>& set)
    {
        const auto p = storedPosting();
        set(*p);
        p->Save();
    }
    // The pick list answered with a row, or cancelled (no code).
    static void pickListAnswers(const QString& code, const QString& description = {})
    {
        modalHook<frmSelectAgent>() = [code, description](frmSelectAgent& pick) {
            pick.Code = code;
            pick.Description = description;
        };
    }
    static QString text(frmSetupPastel& w, const QString& name) { return w.control<TextBox>(name)->text(); }
    static QString caption(frmSetupPastel& w, const QString& name) { return w.control<QLabel>(name)->text(); }
    static void click(frmSetupPastel& w, const QString& name) { w.control<QAbstractButton>(name)->click(); }
    static std::vector<int> enabledTabs(frmSetupPastel& w)
    {
        std::vector<int> tabs;
        for (int i = 0; i < 7; ++i)
            if (w.ssTab1->TabEnabled(i))
                tabs.push_back(i);
        return tabs;
    }

    std::shared_ptr<clsUser> user;
    int reloads = 0;
    QStringList posMessages;
};

TEST_F(PastelSetupWindowTest, OpensWithTheStoredValuesAndFillsTheLazyTabsOnFirstDisplay)
{
    store([](clsPastelParameter& p) {
        p.setInventoryAdjustAcc(u"8400000"_s);
        p.setETRefundableCharges(7);
        p.setCashOnHandAcc(u"1000000"_s);
        p.setETAccPayments(5);
    });
    ExecuteCompanySql(u"DELETE FROM DepositParameter"_s);
    frmSetupPastel w;
    w.Form_Load();
    EXPECT_TRUE(w.control<QRadioButton>(u"radInterfacePastelYes"_s)->isChecked());
    EXPECT_EQ(text(w, u"txtPastelPath(0)"_s), u"/pastel/Trust"_s);
    EXPECT_EQ(text(w, u"txtInventoryAdjustAcc"_s), u"8400/000"_s);
    EXPECT_EQ(caption(w, u"lblInventoryAdjustAccDesc"_s), u"Sales"_s);
    EXPECT_EQ(text(w, u"txtETRefundableCharges(0)"_s), u"7"_s);
    EXPECT_EQ(enabledTabs(w), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(w.ssTab1->TabsPerRow(), 7);

    // Nothing of the POS and Deposits tabs is read before they are shown.
    EXPECT_EQ(text(w, u"txtCashOnHandNum"_s), QString());
    EXPECT_EQ(depositRows(), 0);
    w.ssTab1->setTab(5);
    EXPECT_EQ(text(w, u"txtCashOnHandNum"_s), u"1000/000"_s);
    EXPECT_EQ(caption(w, u"lblETAccountPaymentsDesc"_s), u"Refunds"_s);
    w.ssTab1->setTab(4);
    EXPECT_EQ(depositRows(), 1);
    w.ssTab1->setTab(0);
    w.ssTab1->setTab(4);
    EXPECT_EQ(depositRows(), 1);
    EXPECT_TRUE(w.DepositsTabLoaded() && w.POSTabLoaded());
    w.Form_Unload();
    EXPECT_FALSE(w.DepositsTabLoaded() || w.POSTabLoaded());
}

// Yes and No against the state at opening: only the choice the window opened with offers tabs 1 to 6.
TEST_F(PastelSetupWindowTest, TheInterfaceSwitchDisablesTheTabs)
{
    const std::vector<int> all{0, 1, 2, 3, 4, 5, 6};
    const std::vector<int> general{0};
    {
        frmSetupPastel w;
        w.Form_Load();
        click(w, u"radInterfacePastelNo"_s);
        EXPECT_EQ(enabledTabs(w), general);
        EXPECT_FALSE(w.control<QWidget>(u"txtPastelPath(0)"_s)->isEnabled());
        EXPECT_TRUE(w.btnAccept->isEnabled());
        click(w, u"radInterfacePastelYes"_s);
        EXPECT_EQ(enabledTabs(w), all);
        EXPECT_TRUE(w.control<QWidget>(u"btnSetPastelPath(0)"_s)->isEnabled());
    }
    {
        // The registry on Pastel while the running program links no package: Yes, only General.
        TPInterfaceType() = 0;
        frmSetupPastel w;
        w.Form_Load();
        EXPECT_TRUE(w.control<QRadioButton>(u"radInterfacePastelYes"_s)->isChecked());
        EXPECT_EQ(enabledTabs(w), general);
        EXPECT_TRUE(w.control<QWidget>(u"txtPastelPath(0)"_s)->isEnabled());
    }
    {
        SetRegistryValue(HKEY_CURRENT_USER, Quellbay, u"Third Party Interface"_s, u"Kestra"_s);
        SetRegistryValue(HKEY_CURRENT_USER, Quellbay, u"PastelPath"_s, QString());
        frmSetupPastel w;
        w.Form_Load();
        EXPECT_TRUE(w.control<QRadioButton>(u"radInterfacePastelNo"_s)->isChecked());
        EXPECT_FALSE(w.control<QWidget>(u"txtPastelPath(0)"_s)->isEnabled());
        click(w, u"radInterfacePastelYes"_s);
        EXPECT_EQ(enabledTabs(w), general);
        EXPECT_EQ(text(w, u"txtPastelPath(0)"_s), u"NONE"_s);
        EXPECT_FALSE(w.btnAccept->isEnabled());  // until a folder is named
        w.control<TextBox>(u"txtPastelPath(0)"_s)->setText(u"/pastel/New"_s);
        EXPECT_TRUE(w.btnAccept->isEnabled());
    }
}

// The business company's frame holds nothing but its row: it stands only while the separate
// company is ticked and the business type lays the row out, on a linked workstation or not.
TEST_F(PastelSetupWindowTest, TheBusinessCompanyFrameStandsOnlyWithItsRow)
{
    struct Case {
        std::int32_t type;
        bool linked;
        bool separate;
        bool shown;
    };
    for (const Case& c : {Case{business::EquipmentHire, false, false, false},
                          Case{business::EquipmentHire, true, true, false},
                          Case{business::PropertyManagement, true, true, true},
                          Case{business::PropertyManagement, true, false, false},
                          Case{business::PropertyManagement, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.type << (c.linked ? " linked" : " unlinked")
                                        << (c.separate ? " separate" : ""));
        BusinessType() = c.type;
        SetRegistryValue(HKEY_CURRENT_USER, Quellbay, u"Third Party Interface"_s, c.linked ? u"Pastel"_s : u"Kestra"_s);
        Parameters()->Refresh();
        Parameters()->setUseSeparateBusinessCompany(c.separate);
        Parameters()->Save();
        const std::unique_ptr<frmSetupPastel> w = c.type == business::PropertyManagement
                                                      ? std::make_unique<frmSetupKestra>()
                                                      : std::make_unique<frmSetupPastel>();
        w->Form_Load();
        EXPECT_EQ(!w->control<QWidget>(u"frameBusinessCompanyPath"_s)->isHidden(), c.shown);
    }
}

TEST_F(PastelSetupWindowTest, AcceptRefusesWithoutThePOSAccountsAndThenWrites)
{
    store([](clsPastelParameter& p) {
        p.setCashSalesAcc(QString());
        p.setDiscountAcc(u"8400000"_s);
    });
    frmSetupPastel w;
    w.Form_Load();
    w.show();
    // The POS tab never shown: its boxes are empty, so Accept stops and writes nothing.
    w.btnAccept_Click();
    ASSERT_EQ(posMessages.size(), 1);
    EXPECT_TRUE(posMessages[0].startsWith(u"POS Cash Sales Account required. "_s));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(reloads, 0);

    w.ssTab1->setTab(5);
    w.control<TextBox>(u"txtCashSalesNum"_s)->setText(u"CASH"_s);
    pickListAnswers(u"1000/000"_s, u"Bank"_s);
    click(w, u"btnBrowseCashOnHand"_s);
    w.btnAccept_Click();
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(user->Active());
    const auto p = storedPosting();
    EXPECT_EQ(p->CashSalesAcc(), u"CASH"_s);
    EXPECT_EQ(p->CashOnHandAcc(), u"1000000"_s);
    EXPECT_EQ(stored(u"Third Party Interface"_s), u"Pastel"_s);
}

// A failure while the window fills or saves is shown; the window stays open and usable with what
// the user entered, and a failed save leaves the stores as they were.
TEST_F(PastelSetupWindowTest, FailuresAreShownAndTheWindowStaysOpen)
{
    store([](clsPastelParameter& p) {
        p.setCashSalesAcc(u"CASH"_s);
        p.setCashOnHandAcc(u"1000000"_s);
        p.setDiscountAcc(u"8400000"_s);
    });
    frmSetupPastel w;
    w.Form_Load();
    w.show();
    w.ssTab1->setTab(5);
    ExecuteCompanySql(u"DROP TABLE DepositParameter"_s);
    test::prompts().expectMsgBox(ui::TextMatch::any());
    w.ssTab1->setTab(4);
    EXPECT_EQ(w.ssTab1->Tab(), 4);
    EXPECT_EQ(text(w, u"txtDepControl"_s), QString());

    w.control<TextBox>(u"txtCashSalesNum"_s)->setText(u"OTHER"_s);
    SetRegistryValue(HKEY_CURRENT_USER, Quellbay, u"PastelPath"_s, u"/pastel/Trust"_s);
    test::prompts().expectMsgBox(ui::TextMatch::any());
    w.btnAccept_Click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(text(w, u"txtCashSalesNum"_s), u"OTHER"_s);
    EXPECT_EQ(storedPosting()->CashSalesAcc(), u"CASH"_s);
}

TEST_F(PastelSetupWindowTest, LookUpsWriteTheirBoxesAndACancelKeepsThem)
{
    for (const SetupWindowKind kind : {SetupWindowKind::Pastel, SetupWindowKind::Kestra}) {
        const bool pastel = kind == SetupWindowKind::Pastel;
        SCOPED_TRACE(pastel ? "Pastel window" : "Kestra window");
        std::unique_ptr<frmSetupPastel> window;
        if (pastel)
            window = std::make_unique<frmSetupPastel>();
        else
            window = std::make_unique<frmSetupKestra>();
        frmSetupPastel& w = *window;
        w.Form_Load();
        w.ssTab1->setTab(4);
        w.control<TextBox>(u"txtDepDue"_s)->setText(u"0001/000"_s);

        // The daily takings account also becomes the deposit refund account in the Pastel window.
        pickListAnswers(u"1000/000"_s, u"Bank"_s);
        click(w, u"btnBrowseCashOnHand"_s);
        EXPECT_EQ(text(w, u"txtCashOnHandNum"_s), u"1000/000"_s);
        EXPECT_EQ(caption(w, u"lblCashOnHandDesc"_s), u"Bank"_s);
        EXPECT_EQ(text(w, u"txtDepDue"_s), pastel ? u"1000/000"_s : u"0001/000"_s);
        // The receipts journal's entry type also fills the deposit received and refund types.
        pickListAnswers(u"7"_s, u"Receipts"_s);
        click(w, u"btnBrowseETAccountPayments"_s);
        EXPECT_EQ(text(w, u"txtETAccountPaymentsNum"_s), u"7"_s);
        EXPECT_EQ(text(w, u"txtETDepReceived"_s), pastel ? u"7"_s : QString());
        EXPECT_EQ(caption(w, u"lblETDepRefund"_s), pastel ? u"Receipts"_s : QString());

        // A cancelled pick list or customer browser keeps box and label.
        pickListAnswers(QString());
        click(w, u"btnBrowseCashOnHand"_s);
        EXPECT_EQ(text(w, u"txtCashOnHandNum"_s), u"1000/000"_s);
        EXPECT_EQ(caption(w, u"lblCashOnHandDesc"_s), u"Bank"_s);
        mainWindowTargets().showCustomerBrowser = [](frmCustomersKestra& b) {
            b.Number = u"C001"_s;
            b.Description = u"Brink, Pieter"_s;
        };
        click(w, u"btnBrowseCashSales"_s);
        mainWindowTargets().showCustomerBrowser = [](frmCustomersKestra& b) { b.Number.clear(); };
        click(w, u"btnBrowseCashSales"_s);
        EXPECT_EQ(text(w, u"txtCashSalesNum"_s), u"C001"_s);
        EXPECT_EQ(caption(w, u"lblCashSalesDesc"_s), u"Brink, Pieter"_s);

        // Clear empties code and description.
        pickListAnswers(u"8400/000"_s, u"Sales"_s);
        click(w, u"btnBrowseShortOverAcc"_s);
        click(w, u"btnClearAccShortOver"_s);
        EXPECT_EQ(text(w, u"txtShortOverAcc"_s), QString());
        EXPECT_EQ(caption(w, u"lblShortOverDesc"_s), QString());
    }
}

TEST_F(PastelSetupWindowTest, TheKestraWindowStoresItsCashBookEntryTypeAsDigits)
{
    BusinessType() = business::PropertyManagement;
    frmSetupKestra w;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), u"Kestra Interface"_s);
    EXPECT_EQ(w.ssTab1->TabCaption(3), u"Commission"_s);
    EXPECT_EQ(w.control<TextBox>(u"txtCashPurchaseNun"_s), nullptr);
    click(w, u"radInterfacePastelNo"_s);
    EXPECT_TRUE(w.ssTab1->TabEnabled(3));  // the Commission tab stays usable
    click(w, u"radInterfacePastelYes"_s);

    w.ssTab1->setTab(5);
    w.control<TextBox>(u"txtCashSalesNum"_s)->setText(u"CASH"_s);
    w.control<TextBox>(u"txtCashOnHandNum"_s)->setText(u"1000/000"_s);
    w.control<TextBox>(u"txtDiscountAcc"_s)->setText(u"8400/000"_s);
    pickListAnswers(u"07"_s, u"Receipts"_s);
    click(w, u"btnBrowseETCBAccountPayments"_s);
    EXPECT_EQ(text(w, u"txtETCBAccountPaymentsNum"_s), u"07"_s);
    w.btnAccept_Click();
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(storedPosting()->CashPurchaseAcc(), u"7"_s);

    frmSetupKestra again;
    again.Form_Load();
    again.ssTab1->setTab(5);
    EXPECT_EQ(text(again, u"txtETCBAccountPaymentsNum"_s), u"7"_s);
    EXPECT_EQ(caption(again, u"lblETCBAccountPaymentsDesc"_s), u"Receipts"_s);
}

TEST_F(PastelSetupWindowTest, TheForfeitPercentageArrowsStepTheBoxWithinAHundred)
{
    frmSetupKestra w;
    w.Form_Load();
    w.show();
    w.ssTab1->setTab(4);
    auto* upDown = w.control<UpDown>(u"UpDown1"_s);
    ASSERT_NE(upDown, nullptr);
    EXPECT_TRUE(upDown->isVisible());
    test::checkGeometry(w, u"kestra-setup-deposits"_s);
    test::saveScreenshot(w, u"kestra-setup-deposits"_s);
    struct Case {
        QString typed;
        bool up;
        QString shown;
    };
    for (const Case& c : {Case{u"5"_s, true, u"6"_s}, Case{u"5"_s, false, u"4"_s}, Case{u"0"_s, false, u"0"_s},
                          Case{u"100"_s, true, u"100"_s}, Case{u"250"_s, false, u"100"_s},
                          Case{u"7.6"_s, true, u"8"_s}, Case{u"x"_s, true, u"1"_s}, Case{QString(), false, u"0"_s}}) {
        SCOPED_TRACE((c.typed + (c.up ? u" up"_s : u" down"_s)).toStdString());
        w.control<TextBox>(u"txtDepForfeitPerc"_s)->setText(c.typed);
        (c.up ? upDown->upArrow() : upDown->downArrow())->click();
        EXPECT_EQ(text(w, u"txtDepForfeitPerc"_s), c.shown);
    }

    // The Pastel window hides the row, arrows and all.
    frmSetupPastel pastel;
    pastel.Form_Load();
    pastel.show();
    pastel.ssTab1->setTab(4);
    EXPECT_FALSE(pastel.control<UpDown>(u"UpDown1"_s)->isVisible());
}

TEST_F(PastelSetupWindowTest, TheChartsEntryOpensTheWindowThatLaysOutTheBusinessType)
{
    QString opened;
    QString fourthTab;
    modalHook<frmSetupPastel>() = [&](frmSetupPastel& w) { opened = w.objectName(); };
    modalHook<frmSetupKestra>() = [&](frmSetupKestra& w) {
        opened = w.objectName();
        fourthTab = w.ssTab1->TabVisible(3) ? w.ssTab1->TabCaption(3) : QString();
    };
    for (const auto& [type, window] : std::vector<std::pair<std::int32_t, QString>>{
             {business::EquipmentHire, u"frmSetupPastel"_s},
             {business::SelfStorage, u"frmSetupKestra"_s},
             {business::VehicleHire, u"frmSetupKestra"_s},
             {business::PropertyManagement, u"frmSetupKestra"_s},
             {64, u"frmSetupPastel"_s},
             {business::Till, u"frmSetupPastel"_s},
             {business::ContractManagement, u"frmSetupPastel"_s}}) {
        SCOPED_TRACE(type);
        BusinessType() = type;
        opened.clear();
        ShowSetupPastelForBusinessType();
        EXPECT_EQ(opened, window);
    }
    // The last Kestra window opened, the property trust's, shows its Commission tab.
    EXPECT_EQ(fourthTab, u"Commission"_s);
    modalHook<frmSetupPastel>() = nullptr;
    modalHook<frmSetupKestra>() = nullptr;
}

TEST_F(PastelSetupWindowTest, CancelStoresNothingThatTheLookUpsPutIn)
{
    frmSetupPastel w;
    w.Form_Load();
    w.show();
    w.ssTab1->setTab(5);
    pickListAnswers(u"1000/000"_s, u"Bank"_s);
    click(w, u"btnBrowseDiscAcc"_s);
    click(w, u"btnCancel"_s);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(storedPosting()->DiscountAcc(), QString());
    EXPECT_EQ(reloads, 0);
}

} // namespace
} // namespace qb

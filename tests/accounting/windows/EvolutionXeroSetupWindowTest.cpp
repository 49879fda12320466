/*
 * Exercises the Evolution and Xero setup windows: which tabs and boxes can be used, what a refused
 * accept does, and what happens to a box when its look-up is closed without a choice. Each test
 * writes the interface choice to the registry first, because Form_Load takes the state of the
 * window from it. The fixture replaces the pick lists and look-ups with hooks that cancel at once
 * and count themselves in lists, so no modal window waits for input.
 */
#include "accounting/windows/frmSetupEvolution/frmSetupEvolution.h"
#include "accounting/windows/frmSetupXero.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/frmSelectAgent.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/SignIn.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/db/Connection.h"
#include "platform/system/RegistryStore.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Has to run before Form_Load: a window that is already loaded keeps the state it took from the
// earlier value.
void setChoice(const QString& value)
{
    SetRegistryValue(HKEY_CURRENT_USER, u"Software\\Quellbay"_s, u"Third Party Interface"_s, value);
}

template <class T> T& find(QWidget& w, const QString& name)
{
    T* control = w.findChild<T*>(name);
    if (!control)
        throw std::runtime_error(name.toStdString());
    return *control;
}

// Starts at index 1, as the first tab holds the interface box and is left out of the check. With a
// single tab the answer is true for either expected value.
bool otherTabsEnabled(const QTabWidget& tabs, bool expected)
{
    for (int i = 1; i < tabs.count(); ++i)
        if (tabs.isTabEnabled(i) != expected)
            return false;
    return true;
}

class SetupWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        POSParameter() = std::make_unique<clsPOSParameter>();
        // An empty function stands in for the reload, so the connection opened above stays in use.
        setReloadCompanyDatabase([] {});
        // Every pick list and look-up is closed without a choice.
        modalHook<frmSelectAgent>() = [this](frmSelectAgent& list) {
            ++lists;
            list.btnCancel_Click();
        };
        mainWindowTargets().selectCharge = [this] {
            ++lists;
            return QString();
        };
        mainWindowTargets().showCustomerBrowser = [this](frmCustomersKestra& browser) {
            ++lists;
            // An empty Number is how the customer browser reports that nobody was chosen.
            browser.Number.clear();
        };
    }
    // The hooks capture this, so they must go before the fixture is destroyed; otherwise a later
    // look-up would write to a dead counter.
    void TearDown() override
    {
        modalHook<frmSelectAgent>() = nullptr;
        mainWindowTargets() = MainWindowTargets();
        CompanyConnection().reset();
    }
    // One counter for all three kinds of look-up. It is never set back within a test, so callers
    // compare it with an earlier value.
    int lists = 0;
};

TEST_F(SetupWindows, TheEvolutionTabsFollowTheInterfaceBoxAndTheOpeningChoice)
{
    setChoice(u"PastelEVO"_s);
    {
        // The block destroys the first window before the choice changes, so the second part starts
        // from a newly loaded one.
        frmSetupEvolution w;
        w.Form_Load();
        EXPECT_EQ(w.tabMain->currentIndex(), 0);
        EXPECT_TRUE(w.chkInterfaceEnabled->isChecked());
        EXPECT_TRUE(otherTabsEnabled(*w.tabMain, true));
        EXPECT_EQ(w.txtCashupTemplateCode->text(), u"KPOS"_s);
        EXPECT_TRUE(w.chkUseDefaultEvoCommon->isChecked());
        // The common server box can be edited only while the default box is not ticked.
        EXPECT_FALSE(w.txtSQLServerCommon->isEnabled());
        w.chkInterfaceEnabled->click();
        EXPECT_TRUE(otherTabsEnabled(*w.tabMain, false));
        EXPECT_FALSE(w.txtSQLServer->isEnabled());
        // Opened under PastelEVO, the window gives all its tabs back when the box is ticked again;
        // the second window below does not.
        w.chkInterfaceEnabled->click();
        EXPECT_TRUE(otherTabsEnabled(*w.tabMain, true));
        // Clearing the default box opens the common boxes; ticking it again empties them.
        w.chkUseDefaultEvoCommon->click();
        EXPECT_TRUE(w.txtSQLServerCommon->isEnabled());
        w.txtSQLServerCommon->setText(u"SQL2"_s);
        w.chkUseDefaultEvoCommon->click();
        EXPECT_EQ(w.txtSQLServerCommon->text(), QString());
        EXPECT_FALSE(w.txtSQLServerCommon->isEnabled());
    }
    setChoice(u"Pastel"_s);
    frmSetupEvolution w;
    w.Form_Load();
    EXPECT_FALSE(w.chkInterfaceEnabled->isChecked());
    EXPECT_TRUE(otherTabsEnabled(*w.tabMain, false));
    EXPECT_FALSE(w.txtSQLServer->isEnabled());
    // With Pastel as the opening choice, ticking the box frees the server box on the first tab but
    // leaves the other tabs disabled.
    w.chkInterfaceEnabled->click();
    EXPECT_TRUE(w.txtSQLServer->isEnabled());
    EXPECT_TRUE(otherTabsEnabled(*w.tabMain, false));
    // The template code KPOS is filled in only when the window opens under PastelEVO.
    EXPECT_EQ(w.txtCashupTemplateCode->text(), QString());
}

TEST_F(SetupWindows, ARefusedEvolutionAcceptShowsTheTabOfTheEmptyBoxAndStaysOpen)
{
    setChoice(u"PastelEVO"_s);
    frmSetupEvolution w;
    w.Form_Load();
    // The connection boxes and the company are filled so that the accept gets past them and stops
    // at the missing Deposit Control account.
    w.txtSQLServer->setText(u"SQL1"_s);
    w.txtSQLUser->setText(u"sa"_s);
    w.txtSQLPass->setText(u"pw"_s);
    w.txtEvoCompany->setText(u"EvoCo"_s);
    test::prompts()
        .expectMsgBox(ui::TextMatch::contains(u"You have not selected a Deposit Control account."_s))
        .withTitle(u"Quellbay"_s);
    w.cmdAccept->click();
    // The refusal also brings the tab with the missing account to the front.
    EXPECT_EQ(w.tabMain->tabText(w.tabMain->currentIndex()), u"Deposits"_s);
    // Rejected is the initial result of a QDialog, so this holds as long as the window has not
    // been accepted.
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_TRUE(w.State().error);
    EXPECT_EQ(w.txtSQLServer->text(), u"SQL1"_s);
}

TEST_F(SetupWindows, AnEvolutionLookUpClosedWithoutAChoiceEmptiesOrKeepsItsBox)
{
    setChoice(u"PastelEVO"_s);
    frmSetupEvolution w;
    w.Form_Load();
    w.chkPOSUseCB->click();  // the negative-receipt bank's row is usable with the cash book only
    // Each row names a look-up button, the box it fills, and whether closing the look-up empties
    // that box. For example, txtCommControlAcc goes from "OLD" to empty, while txtForfeitItem
    // keeps "OLD".
    const struct {
        const char* button;
        const char* box;
        bool empties;
    } cases[] = {
        {"btnSearchCommControlAcc", "txtCommControlAcc", true},
        {"btnSearchCommIEAcc", "txtCommIEAcc", true},
        {"btnSearchInventoryAdjustAcc", "txtInventoryAdjustAcc", true},
        {"btnSearchDepControl", "txtDepControlAcc", true},
        {"btnDepSearchRefAcc", "txtDepRefundDue", true},
        {"btnDepSearchIntAcc", "txtDepIntAcc", true},
        {"btnSearchPOSCOHAcc", "txtPOSCashOnHandAcc", true},
        {"btnSearchPOSDiscAcc", "txtPOSDiscAcc", true},
        {"btnSearchPosRecCtrl", "txtPosRecControl", true},
        {"btnSearchPosPayCtrl", "txtPOSPayControl", true},
        {"btnSearchPosNegRecBank", "txtPOSNegRecBank", true},
        {"btnSearchSuppPayBank", "txtSuppPayBank", true},
        {"btnSearchLandlordFees", "txtLandLordFeesCode", true},
        {"btnRecSearchAcc_0", "txtRecAcc_0", true},
        {"btnRecSearchAcc_9", "txtRecAcc_9", true},
        {"btnChargeSearchAcc", "txtChargeRefundAcc", true},
        {"btnSearchForfeitItem", "txtForfeitItem", false},
        {"btnSearchPOSCustAcc", "txtPOSCashCust", false},
        {"btnMultiStore", "txtMultiStoreCode", false},
        {"btnMultiStoreDefault", "txtMultiStoreDefault", false},
        {"btnRecSelectCharge", "txtRecCharge", false},
        {"btnSearchExportPath", "txtExportPath", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The export path asks through a folder prompt and not through a hooked list. Its empty
        // answer has to be queued before the click, and lists does not count it.
        if (QString::fromLatin1(c.button) == u"btnSearchExportPath"_s)
            test::prompts().expect(ui::PromptKind::Folder).answer(QString());
        auto& box = find<TextBox>(w, QString::fromLatin1(c.box));
        box.setText(u"OLD"_s);
        // The count is taken per case because lists keeps growing over the loop; one click must
        // add exactly one.
        const int before = lists;
        find<QPushButton>(w, QString::fromLatin1(c.button)).click();
        if (QString::fromLatin1(c.button) != u"btnSearchExportPath"_s) {
            EXPECT_EQ(lists, before + 1);
        }
        EXPECT_EQ(box.text(), c.empties ? QString() : u"OLD"_s);
    }
    // A receipt row's change of kind empties its account.
    w.txtRecAcc[3]->setText(u"8400"_s);
    (w.radRecControl[3]->isChecked() ? w.radRecBank[3] : w.radRecControl[3])->click();
    // The click above goes to whichever of the two radio buttons is not checked, since clicking
    // the checked one would change nothing. The switch clears the 8400 entered before it.
    EXPECT_EQ(w.txtRecAcc[3]->text(), QString());
}

TEST_F(SetupWindows, XeroServerEditEmptiesTheOrganisationsAndAClosedPickListEmptiesItsBox)
{
    setChoice(u"Xero"_s);
    frmSetupXero w;
    w.Form_Load();
    EXPECT_TRUE(w.chkInterfaceEnabled->isChecked());
    EXPECT_TRUE(otherTabsEnabled(*w.tabMain, true));
    // The organisation is put in by hand, in the state and in the combo box, so that there is
    // something to lose without contacting Xero.
    w.State().organisations = {{u"T-1"_s, u"Rentals"_s, true}};
    w.cboTenants->addItem(u"Rentals"_s);
    w.txtSQLServer->setText(u"SQL9"_s);
    // Setting the server text is enough to drop both copies of the organisations, and the new name
    // reaches the settings without an accept.
    EXPECT_EQ(w.cboTenants->count(), 0);
    EXPECT_TRUE(w.State().organisations.empty());
    EXPECT_EQ(w.State().settings.Server, u"SQL9"_s);

    for (const char* pair : {"btnSearchDepControl:txtDepControlAcc", "btnSearchDepBank:txtDepBankAccount",
                             "btnDepSearchRefAcc:txtDepRefundAcc", "btnRecBankAccount:txtRecBankAccount"}) {
        // Each string is "button:box", so names[0] is clicked and names[1] is the box that must
        // end up empty.
        const QStringList names = QString::fromLatin1(pair).split(u':');
        auto& box = find<TextBox>(w, names[1]);
        box.setText(u"OLD"_s);
        find<QPushButton>(w, names[0]).click();
        EXPECT_EQ(box.text(), QString()) << pair;
    }
    w.txtPOSCashCust->setText(u"CASH"_s);
    w.btnSearchPOSCustAcc->click();
    // The customer look-up differs from the account lists: closed without a choice, it keeps the
    // old code.
    EXPECT_EQ(w.txtPOSCashCust->text(), u"CASH"_s);

    // Ticking the box on a workstation not yet on Xero opens the General tab only.
    setChoice(u"Pastel"_s);
    // The first window is still alive here; the new one takes its state from the choice just
    // written.
    frmSetupXero other;
    other.Form_Load();
    EXPECT_FALSE(other.txtSQLServer->isEnabled());
    other.chkInterfaceEnabled->click();
    EXPECT_TRUE(other.txtSQLServer->isEnabled());
    EXPECT_TRUE(other.cboTenants->isEnabled());
    EXPECT_TRUE(otherTabsEnabled(*other.tabMain, false));
}

} // namespace
} // namespace qb

/*
 * Drives the windows that reprice charges, customers and price matrices by calling their handlers
 * directly, against a new company database for each test. The fixture stores one charge, COLA, and
 * cola() reads its figures back, so the effect of a run shows in the row itself. Message boxes are
 * scripted before the click that raises them, and reports are caught as paths in a list instead of
 * being opened. The settings the windows read live in globals, so they are set before a window
 * loads and cleared again in TearDown.
 */
#include "accounting/windows/frmPastelCostPrices.h"
#include "accounting/windows/frmPastelCustomerPrices.h"
#include "accounting/windows/frmPastelPriceMatricesUpdate.h"
#include "accounting/windows/frmPastelSellingPrices.h"
#include "accounting/windows/frmUpdateChargeCostPrice.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsPastelTax.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

// Searches the whole window for a control by object name and type. A wrong name and a wrong type
// both give null, and the throw then fails the test with the control's name instead of letting it
// go on with a null reference.
template <class T>
T& find(QWidget& w, const char* name)
{
    T* control = w.findChild<T*>(QString::fromLatin1(name));
    if (!control)
        throw std::runtime_error(name);
    return *control;
}

// The state of the close box is read from a marker object of this name under the window: present
// means switched off, gone means usable again.
bool closeBoxOff(QWidget& w) { return w.findChild<QObject*>(u"qbCloseSwitchedOff"_s) != nullptr; }

class PriceUpdateWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The connection has to be in place first, as run() works through it.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        run(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES (1, 'VAT', 15, 1)"_s);
        PastelTax() = std::make_unique<clsPastelTax>();
        // The stored rate of 1 is not what cost, markup and tax give (10 x 1.5 x 1.15 = 17.25), so
        // a repricing of COLA cannot go unnoticed. Category 3 is the one offered as Drinks in the
        // first test.
        run(u"INSERT INTO Rates (Code, Description, CostPrice, Markup, Rate, TaxCode, Item, POSItem, "
            "InventoryCategoryCode) VALUES ('COLA', 'Cola', 10, 50, 1, 1, False, True, 3)"_s);
        Parameters() = std::make_shared<clsParameters>();
        setDocumentOpener([this](const QString& path) { shown << path; });
    }
    void TearDown() override
    {
        PastelTax().reset();
        PastelParameters().reset();
        Parameters().reset();
        // This is a global flag: left true, it would carry over into the tests that follow.
        EvolutionInterface() = false;
        // The opener captures this fixture, so it is taken out before the fixture is destroyed; a
        // later report would otherwise append to a list that is gone.
        setDocumentOpener(nullptr);
    }
    static void run(const QString& sql) { ExecuteCompanySql(sql); }
    // Joins cost, markup and rate without trailing zeros, for example 10|50|1. The row is read
    // without a test for the end, so COLA must still exist.
    static QString cola()
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT CostPrice, Markup, Rate FROM Rates WHERE Code = 'COLA'"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->value(u"CostPrice"_s).toCurrency().toString() + u'|' + rs->value(u"Markup"_s).toCurrency().toString() +
               u'|' + rs->value(u"Rate"_s).toCurrency().toString();
    }
    // Replaces the whole parameter object, so nothing from an earlier call lingers. Call it before
    // the Form_Load that is to see the values.
    static void settings(bool multiStore, bool useDefault, const QString& store)
    {
        PastelParameters() = std::make_unique<clsPastelParameter>();
        PastelParameters()->setMultiStore(multiStore);
        PastelParameters()->setUseDefaultMultiStore(useDefault);
        PastelParameters()->setMultiStoreCode(store);
    }
    QStringList shown;
};

TEST_F(PriceUpdateWindows, CostPercentageChecksItsBoxesThenUpdatesTwiceAndLeavesTheCloseBoxGreyed)
{
    frmUpdateChargeCostPrice w({{0, u"No category"_s}, {3, u"Drinks"_s}}, {});
    w.Form_Load();
    auto& category = find<QComboBox>(w, "cboCategory");
    EXPECT_EQ(category.itemText(0), u"00 - No category"_s);
    EXPECT_EQ(category.itemText(1), u"03 - Drinks"_s);
    EXPECT_TRUE(category.isHidden());
    auto& cost = find<QLineEdit>(w, "txtPercCost");
    auto& markup = find<QLineEdit>(w, "txtPercMarkup");
    EXPECT_EQ(cost.text(), u"0.00"_s);
    auto& prompts = test::prompts();

    // While typing: "-" alone passes, "-a" and an empty box do not.
    cost.setText(u"-"_s);
    // No box is scripted here, because a minus sign may be the start of a number such as -5. The
    // button further down refuses the same text.
    w.txtPercCost_Change();
    for (const QString& bad : {u"-a"_s, QString()}) {
        prompts.expectMsgBox(u"Numerical value required!"_s).withTitle(u"Quellbay"_s);
        cost.setText(bad);
        w.txtPercCost_Change();
    }
    // The buttons: a lone "-", a mark-up that is no number, a percentage out of range.
    prompts.expectMsgBox(u"Numerical value required!"_s);
    cost.setText(u"-"_s);
    w.btnUpdateCharge_Click();
    cost.setText(u"10"_s);
    markup.setText(u"x"_s);
    prompts.expectMsgBox(u"Numerical value required!"_s);
    w.btnPreUpdateReport_Click();
    markup.setText(u"0"_s);
    // Just past the upper limit. The markup is a number again, so only the cost percentage can
    // raise the next box.
    cost.setText(u"100.01"_s);
    prompts.expectMsgBox(u"Please enter a percentage between -100 and 100"_s);
    w.btnUpdateCharge_Click();
    // A report click was among the refused ones, so this also shows that the check comes before
    // the report is opened.
    EXPECT_TRUE(shown.isEmpty());

    // No leaves it as it is; two runs of 10 % take 10.00 to 11.00 and 12.10.
    cost.setText(u"10"_s);
    prompts.expectMsgBox(u"Would you like to proceed?"_s).answer(ui::vbNo);
    w.btnUpdateCharge_Click();
    EXPECT_EQ(cola(), u"10|50|1"_s);
    // Each run starts from the cost the last one stored: 11 x 1.5 x 1.15 = 18.975, kept as 18.98,
    // then 12.1 x 1.5 x 1.15 = 20.8725, kept as 20.87. The markup percentage of 0 leaves the 50
    // alone.
    for (const char* after : {"11|50|18.98", "12.1|50|20.87"}) {
        prompts.expectMsgBox(u"Would you like to proceed?"_s).answer(ui::vbYes);
        prompts.expectMsgBox(u"Update Completed"_s).withTitle(u"Quellbay"_s);
        w.btnUpdateCharge_Click();
        EXPECT_EQ(cola(), QLatin1String(after));
    }
    EXPECT_TRUE(closeBoxOff(w));
    // Only the close box is switched off after a run; Cancel remains as the way out.
    EXPECT_TRUE(find<QPushButton>(w, "btnCancel").isEnabled());
    // A report brings the close box back.
    find<QRadioButton>(w, "radSpecificCategory").setChecked(true);
    EXPECT_FALSE(category.isHidden());
    // Index 1 is category 3, the one COLA belongs to.
    category.setCurrentIndex(1);
    w.btnPreUpdateReport_Click();
    EXPECT_FALSE(closeBoxOff(w));
    ASSERT_EQ(shown.size(), 1);
}

TEST_F(PriceUpdateWindows, TheDefaultMarkupTickedWithoutADefaultKeepsEachChargesOwn)
{
    frmUpdateChargeCostPrice w({{0, u"No category"_s}}, {});
    w.Form_Load();
    // The 80 has no effect while the default is ticked: the charge keeps its markup of 50 and the
    // rate becomes 10 x 1.5 x 1.15 = 17.25. The cost percentage is still the 0.00 from loading, so
    // the cost stays at 10.
    find<QLineEdit>(w, "txtPercMarkup").setText(u"80"_s);
    find<QCheckBox>(w, "chkDefaultMarkup").setChecked(true);
    auto& prompts = test::prompts();
    prompts.expectMsgBox(u"Would you like to proceed?"_s).answer(ui::vbYes);
    prompts.expectMsgBox(u"Update Completed"_s);
    w.btnUpdateCharge_Click();
    EXPECT_EQ(cola(), u"10|50|17.25"_s);
    bool opened = false;
    // The second constructor argument is the callback behind the single-charge button. It needs
    // neither categories nor a loaded form.
    frmUpdateChargeCostPrice withList({}, [&opened] { opened = true; });
    withList.btnUpdateOneCharge_Click();
    EXPECT_TRUE(opened);
}

TEST_F(PriceUpdateWindows, StoreFramesFollowTheSettingsAndTheChoiceIsCheckedBeforeARun)
{
    // Several stores without a default: the user picks the store in the window, so the selection
    // frame is the one shown.
    settings(true, false, QString());
    frmPastelCostPrices w;
    w.Form_Load();
    // isHidden reads the control's own flag, so the check holds whether or not the window is on
    // screen.
    EXPECT_FALSE(find<QGroupBox>(w, "frameMultiStoreSelect").isHidden());
    EXPECT_TRUE(find<QGroupBox>(w, "frameNoMultiStores").isHidden());
    EXPECT_TRUE(find<QCheckBox>(w, "chkIsBlocked").isHidden());
    EXPECT_TRUE(find<QRadioButton>(w, "radAllMultiStores").isChecked());
    EXPECT_FALSE(find<QPushButton>(w, "btnMultiStore").isEnabled());
    auto& description = find<QLabel>(w, "lblMultiStoreDesc");
    // The text is planted by hand to tell the two handlers apart: choosing a specific store keeps
    // it, choosing all stores empties it.
    description.setText(u"Main store"_s);
    w.radSpecificMultiStore_Click();
    EXPECT_TRUE(find<QPushButton>(w, "btnMultiStore").isEnabled());
    EXPECT_EQ(description.text(), u"Main store"_s);
    test::prompts().expectMsgBox(u"Multi Store not selected."_s).withTitle(u"Quellbay"_s);
    w.btnImportInventory_Click();
    w.radAllMultiStores_Click();
    EXPECT_TRUE(description.text().isEmpty());

    // With the default store in use but its code empty, the window has nothing to choose from, and
    // the message points to the setup instead.
    settings(true, true, QString());
    frmPastelSellingPrices selling;
    selling.Form_Load();
    EXPECT_FALSE(find<QGroupBox>(selling, "frameSellingPricesFromOneMS").isHidden());
    test::prompts().expectMsgBox(u"Multi Store not entered at Setup Interface Pastel."_s);
    selling.btnPreUpdateReport_Click();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(find<QComboBox>(selling, "cboSellingPrices").count(), 10);
}

TEST_F(PriceUpdateWindows, WithEvolutionTheSellingPricesSayWhereStorePricesComeFrom)
{
    EvolutionInterface() = true;
    settings(false, false, QString());
    frmPastelSellingPrices w;
    w.Form_Load();
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"come from a Pastel Partner company"_s));
    w.btnImportInventory_Click();
    // The rate is still 1, so the import stopped at the message without touching the charge.
    EXPECT_EQ(cola(), u"10|50|1"_s);

    frmPastelCostPrices cost;
    cost.Form_Load();
    EXPECT_EQ(cost.windowTitle(), u"Update Cost Prices from Evolution"_s);
    // The same box was hidden in the store test, where the Evolution flag was off.
    EXPECT_FALSE(find<QCheckBox>(cost, "chkIsBlocked").isHidden());
}

TEST_F(PriceUpdateWindows, MatrixCategoryShownInTwoDigitsAndNoCategoryRefused)
{
    frmPastelPriceMatricesUpdate w;
    w.Form_Load();
    auto& code = find<QLineEdit>(w, "txtCustomerCategoryCode");
    auto& prompts = test::prompts();
    prompts.expectMsgBox(u"Customer Category Not Selected."_s).withTitle(u"Quellbay"_s);
    // No category has been taken yet, so the click ends at the message and asks no question about
    // clearing.
    w.btnClear_Click();
    w.TakeCustomerCategory(u"5"_s, u"Retail"_s);
    EXPECT_EQ(code.text(), u"05"_s);
    prompts.expectMsgBox(u"Please Select The Correct Interface."_s);
    // An empty code is refused and the earlier choice stays, whereas code 0 below is refused and
    // empties the box.
    w.TakeCustomerCategory(QString(), QString());
    EXPECT_EQ(code.text(), u"05"_s);
    prompts.expectMsgBox(u"Prices Can Not Be Updated to - No Category."_s);
    w.TakeCustomerCategory(u"0"_s, u"No category"_s);
    EXPECT_TRUE(code.text().isEmpty());

    // A clear of category 5 removes its rows under the key "5" alone.
    run(u"INSERT INTO CustomerCategoryRatePrices (CustomerCategory, RateCode, ExclUnitPrice, InclUnitPrice) "
        "VALUES ('5', 'COLA', 1, 2)"_s);
    // The row of category 6 is the control: it must outlive the clearing of category 5.
    run(u"INSERT INTO CustomerCategoryRatePrices (CustomerCategory, RateCode, ExclUnitPrice, InclUnitPrice) "
        "VALUES ('6', 'COLA', 1, 2)"_s);
    // The box shows 05 but the rows are stored under 5, so the delete has to use the code as it
    // was taken, not the text on display.
    w.TakeCustomerCategory(u"5"_s, u"Retail"_s);
    prompts.expectMsgBox(ui::TextMatch::contains(u"Will Be Cleared"_s)).answer(ui::vbYes);
    prompts.expectMsgBox(u"Update Completed"_s);
    w.btnClear_Click();
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT CustomerCategory FROM CustomerCategoryRatePrices"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->value(u"CustomerCategory"_s).toString(), u"6"_s);
    EXPECT_TRUE(closeBoxOff(w));
}

TEST_F(PriceUpdateWindows, CustomerPricesCheckThePercentageAndScopesEmptyTheCustomer)
{
    frmPastelCustomerPrices w;
    w.Form_Load();
    EXPECT_TRUE(find<QGroupBox>(w, "frameRate").isHidden());
    // The code has one digit here, unlike the 00 in the charge window's list.
    EXPECT_EQ(find<QComboBox>(w, "cboCategory").itemText(0), u"0 - No category"_s);
    auto& perc = find<QLineEdit>(w, "txtPerc");
    auto& prompts = test::prompts();
    perc.setText(u"abc"_s);
    prompts.expectMsgBox(u"Numerical value required!"_s).withTitle(u"Quellbay"_s);
    w.btnUpdateCustomers_Click();
    // Half a percent below the lower limit; the report button makes the same check as the update
    // button.
    perc.setText(u"-100.5"_s);
    prompts.expectMsgBox(u"Please enter a percentage between -100 and 100"_s);
    w.btnPreUpdateReport_Click();

    find<QRadioButton>(w, "radSpecificCustomer").setChecked(true);
    EXPECT_FALSE(find<QLineEdit>(w, "txtCustomerCode").isHidden());
    w.TakeCustomer(u"C1"_s, u"One"_s);
    // Changing the scope must drop the customer, or C1 would stay in the window while a category
    // is being chosen.
    find<QRadioButton>(w, "radSpecificCustCat").setChecked(true);
    EXPECT_TRUE(find<QLineEdit>(w, "txtCustomerCode").text().isEmpty());
    EXPECT_TRUE(find<QLabel>(w, "lblCustomerDesc").text().isEmpty());
    find<QCheckBox>(w, "chkSingleCharge").setChecked(true);
    EXPECT_FALSE(find<QGroupBox>(w, "frameRate").isHidden());
}

} // namespace

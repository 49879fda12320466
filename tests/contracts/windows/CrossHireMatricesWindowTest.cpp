/*
 * Drives the windows that keep a supplier's buying prices per rate code: first the set-up dialog
 * alone, then the matrix window that opens it. Tests start from a fresh company database with two
 * tax types and two sub-categories; prices get there through storePrice() or the window's Accept
 * and are read back with scalar(). Hooks answer nested dialogs and a queue of expected prompts
 * answers message boxes, so both must be in place before the call that raises them. The grid and
 * the table hold amounts without tax, while the dialog shows them with and without.
 */
#include "contracts/windows/frmCrossHireMatrices.h"
#include "contracts/windows/frmCrossHireMatricesSetup.h"

#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "controls/ctlSelectGrid.h"
#include "controls/frmSelectAgent.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsPastelTax.h"
#include "core/modDataAccess.h"
#include "core/windows/frmSelect.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

// Each test opens its own database and replaces the global parameters and tax object, so it does
// not depend on rows or settings left by another.
class CrossHireWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The global connection comes first because the inserts below run on it.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // Two rates, 15% and 0%, make a change of tax type visible: 100 without tax shows as
        // 115.00 under the first and 100.00 under the second.
        ExecuteCompanySql(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES "
                          u"(1, 'Standard', 15, 1)"_s);
        ExecuteCompanySql(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES "
                          u"(12, 'Export', 0, 12)"_s);
        Parameters() = std::make_shared<clsParameters>();
        Parameters()->setDefaultTaxType(1);
        PastelTax() = std::make_unique<clsPastelTax>();
        ExecuteCompanySql(u"INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (5, 'Plant')"_s);
        // A rate code is the category in two digits followed by the sub-category in three, so
        // Cranes, 5 and 12, is 05012 and Lifts, 5 and 13, is 05013.
        ExecuteCompanySql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, Description) "
                          u"VALUES (5, 12, 'Cranes')"_s);
        ExecuteCompanySql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, Description) "
                          u"VALUES (5, 13, 'Lifts')"_s);
    }

    // Returns the first field of the first row as a whole number. A query without rows gives -1,
    // which keeps an empty result apart from a count of 0.
    static int scalar(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const int n = rs->eof() ? -1 : rs->field(0).value().toInt32();
        rs->close();
        return n;
    }

    // Stores a price through clsCrossHireMatrices and Save(), so that a window which loads the
    // supplier afterwards finds it. Only the daily price is set; AddRefusals relies on the hourly
    // one staying zero.
    static void storePrice(const QString& code, double daily)
    {
        auto p = std::make_shared<clsCrossHireMatrices>();
        // The quote in the supplier code means that SQL built with it has to cope with quoting.
        p->setSupplierCode(u"S'1"_s);
        p->setRateCode(code);
        p->setDailyPrice(cur(daily));
        p->setTaxCode(u"1"_s);
        p->setIsNew(true);
        p->Save();
    }

    // The user clicks a cell and types into it.
    static void type(ctlFlexGrid& grid, int row, int col, const QString& text)
    {
        // Sized and shown before the cell position is read, so that the grid has been laid out by
        // then.
        grid.window()->resize(1000, 600);
        grid.window()->show();
        // An offset of 30 from the cell's left and top edges puts the click inside the cell and
        // not on its border.
        const float x = static_cast<float>(grid.ColPos(col) + 30);
        const float y = static_cast<float>(grid.RowPos(row) + 30);
        grid.flexGrid_MouseDown(1, 0, x, y);
        grid.flexGrid_MouseUp(1, 0, x, y);
        // When this fails, ASSERT_EQ leaves only the helper; the calling test carries on.
        ASSERT_EQ(grid.SelectedCol(), col);
        grid.txtCell()->setText(text);
    }

    // The pick lists answer: the supplier S'1, category 5, and the sub-category on that line.
    static void pickSubCategory(int line)
    {
        // The same dialog class is used for two questions and ItemType tells them apart: Supplier
        // is answered with S'1, anything else with category 5.
        modalHook<frmSelectAgent>() = [](frmSelectAgent& pick) {
            pick.Code = pick.ItemType.value() == u"Supplier"_s ? u"S'1"_s : u"5"_s;
            pick.Description = u"Supplier One"_s;
        };
        // The hook runs after this function has returned, so line is captured by value. A negative
        // line plays the user who cancels the list.
        frmSelect::setShowHook([line](frmSelect& select) {
            if (line < 0) {
                select.btnCancel_Click();
                return;
            }
            select.grid()->grid()->setSelectedRow(line + 1);
            select.btnSelect_Click();
        });
    }
};

TEST_F(CrossHireWindowTest, SetupDialogConvertsAtTheChosenTaxType)
{
    auto price = std::make_shared<clsCrossHireMatrices>();
    frmCrossHireMatricesSetup d;
    d.CrossHireLine(price);
    d.setRateCode(u"05012"_s);
    // No tax code of its own: the default tax type.
    EXPECT_EQ(d.cboTaxCode->currentText(), u"1 - Standard (15%)"_s);
    EXPECT_EQ(d.getTaxCode(), u"1"_s);
    EXPECT_TRUE(d.radBuyPerDay->isChecked());

    // Changing one box of a pair recalculates the other: 115 / 1.15 = 100.00, which leaves 15.00
    // tax.
    d.txtPrice->setText(u"115"_s);
    EXPECT_EQ(d.txtPriceExcl->text(), u"100.00"_s);
    EXPECT_EQ(d.lblPriceTax->text(), u"15.00"_s);
    EXPECT_EQ(d.GetPerDay(), cur(100));
    d.txtPricePerHourExcl->setText(u"100"_s);
    EXPECT_EQ(d.txtPricePerHour->text(), u"115.00"_s);
    // 100 / 1.15 = 86.95652. The box shows two decimals, but GetPerDay() keeps four and gives
    // 86.9565.
    d.txtPrice->setText(u"100"_s);
    EXPECT_EQ(d.txtPriceExcl->text(), u"86.96"_s);
    EXPECT_EQ(d.GetPerDay(), cur(86.9565));

    // Another tax type recomputes the including boxes; the excluding amounts stay.
    d.cboTaxCode->setCurrentIndex(d.cboTaxCode->findText(u"12 - Export (0%)"_s));
    d.cboTaxCode_Click();
    EXPECT_EQ(d.getTaxCode(), u"12"_s);
    // This pair stood at 100.00 without tax and 115.00 with it; at 0% both read 100.00.
    EXPECT_EQ(d.txtPricePerHour->text(), u"100.00"_s);
    EXPECT_EQ(d.txtPriceExcl->text(), u"86.96"_s);

    // Emptying the box raises the prompt at once, so it is queued first. After the answer both
    // boxes of the pair read 0.00.
    test::prompts().expectMsgBox(u"Numerical value required!"_s).withTitle(u"Quellbay"_s).answer(ui::vbOK);
    d.txtPriceExcl->setText(QString());
    EXPECT_EQ(d.txtPriceExcl->text(), u"0.00"_s);
    EXPECT_EQ(d.txtPrice->text(), u"0.00"_s);

    // Accept clears the cancel flag and close() sets it again, so the outcome has to be read
    // between the two.
    d.btnAccept_Click();
    EXPECT_FALSE(d.m_boolCancel);
    d.close();
    EXPECT_TRUE(d.m_boolCancel);
}

TEST_F(CrossHireWindowTest, SetupDialogShowsTheStoredOptions)
{
    auto price = std::make_shared<clsCrossHireMatrices>();
    price->setChargeSaturdays(true);
    price->setChargeSaturdayHalf(true);
    price->setBuyPerHour(true);
    price->setTaxCode(u"12"_s);
    frmCrossHireMatricesSetup d;
    d.CrossHireLine(price);
    d.setRateCode(u"05012"_s);
    // When a price carries both Saturday flags, the half-day box is ticked and the full-day box
    // stays clear.
    EXPECT_FALSE(d.chkSaturday->isChecked());
    EXPECT_TRUE(d.chkSaturdayHalf->isChecked());
    EXPECT_TRUE(d.radBuyPerHour->isChecked());
    EXPECT_EQ(d.getTaxCode(), u"12"_s);
    EXPECT_FALSE(d.chkUpdateDefaultToItem->isEnabled());

    // A tax type not in the table: the prompt, then the default tax type.
    auto unknown = std::make_shared<clsCrossHireMatrices>();
    unknown->setTaxCode(u"7"_s);
    frmCrossHireMatricesSetup other;
    other.CrossHireLine(unknown);
    // Queued before setRateCode(), the call that is expected to raise it.
    test::prompts().expectMsgBox(u"Connection to the TAX table not successful or interrupted!  "_s).answer(ui::vbRetry);
    other.setRateCode(u"05013"_s);
    EXPECT_EQ(other.getTaxCode(), u"1"_s);
}

TEST_F(CrossHireWindowTest, MatrixWindowAddsEditsAndAcceptsInOneGo)
{
    storePrice(u"05012"_s, 50);
    pickSubCategory(1);   // by description: Cranes, Lifts
    frmCrossHireMatrices w;
    EXPECT_EQ(w.windowTitle(), u"Setup Sub-Hired Items "_s);
    EXPECT_FALSE(w.btnAdd->isEnabled());
    w.btnSelectCustomer_Click();
    EXPECT_EQ(w.txtSupplierCode->text(), u"S'1"_s);
    EXPECT_TRUE(w.btnAdd->isEnabled());
    // Rows() counts the heading row too, so one stored price gives 2 and two prices give 3.
    ASSERT_EQ(w.fgPriceMatrix->Rows(), 2);
    EXPECT_EQ(w.fgPriceMatrix->TextMatrix(1, 1), u"Plant, Cranes"_s);
    EXPECT_EQ(w.fgPriceMatrix->TextMatrix(1, 3), u"50.00"_s);

    // Adding Lifts opens the set-up at once; it is left with 115 per day including tax.
    modalHook<frmCrossHireMatricesSetup>() = [](frmCrossHireMatricesSetup& d) {
        d.txtPrice->setText(u"115"_s);
        d.chkSunday->setChecked(true);
        d.btnAccept_Click();
    };
    w.btnAdd_Click();
    ASSERT_EQ(w.fgPriceMatrix->Rows(), 3);
    EXPECT_EQ(w.fgPriceMatrix->TextMatrix(2, 0), u"05013"_s);
    // The 115 typed with 15% tax included arrives in the grid as 100.00 without it.
    EXPECT_EQ(w.fgPriceMatrix->TextMatrix(2, 3), u"100.00"_s);

    // Adding a listed code again selects its row; no second row, no dialog.
    modalHook<frmCrossHireMatricesSetup>() = [](frmCrossHireMatricesSetup&) { ADD_FAILURE() << "dialog opened"; };
    w.btnAdd_Click();
    EXPECT_EQ(w.fgPriceMatrix->Rows(), 3);
    EXPECT_EQ(w.fgPriceMatrix->SelectedRow(), 2);

    // The stored price edited in the grid.
    type(*w.fgPriceMatrix, 1, 2, u"7.5"_s);
    // Column 2 is the hourly price and column 3 the daily one. The typed 7.5 is rewritten with two
    // decimals.
    EXPECT_EQ(w.fgPriceMatrix->TextMatrix(1, 2), u"7.50"_s);

    w.btnAccept_Click();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM SupplierItemPrices"_s), 2);
    // scalar() returns whole numbers, so the stored 7.5 is multiplied by 10 and compared as 75.
    EXPECT_EQ(scalar(u"SELECT HourlyBuyingPriceExcl * 10 FROM SupplierItemPrices WHERE RateCode = '05012'"_s), 75);
    EXPECT_EQ(scalar(u"SELECT DailyBuyingPriceExcl FROM SupplierItemPrices WHERE RateCode = '05013'"_s), 100);
    // No tax type was chosen in the dialog, so the stored 1 is the default from SetUp.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM SupplierItemPrices WHERE RateCode = '05013' AND ChargeSundays = True "
                     u"AND TaxCode = '1'"_s),
              1);
}

TEST_F(CrossHireWindowTest, RemovingAndAddingACodeAgainLeavesOneRow)
{
    storePrice(u"05012"_s, 50);
    pickSubCategory(0);   // Cranes
    frmCrossHireMatrices w;
    w.btnSelectCustomer_Click();
    w.fgPriceMatrix->setSelectedRow(1);
    test::prompts().expectMsgBox(u"Are you sure you want to remove the selected price ?"_s).answer(ui::vbYes);
    w.btnRemove_Click();
    // Just the heading row is left, and with no price to act on the Remove button is disabled.
    EXPECT_EQ(w.fgPriceMatrix->Rows(), 1);
    EXPECT_FALSE(w.btnRemove->isEnabled());

    // Cancelled at once: the new price keeps 0.00, no tax code and no flags.
    modalHook<frmCrossHireMatricesSetup>() = [](frmCrossHireMatricesSetup& d) { d.btnCancel_Click(); };
    // Cancelling the set-up dialog does not take back the row that Add has made; it stays in the
    // grid and Accept stores it.
    w.btnAdd_Click();
    EXPECT_EQ(w.fgPriceMatrix->TextMatrix(1, 3), u"0.00"_s);
    w.btnAccept_Click();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM SupplierItemPrices"_s), 1);
    // The removed price was 50 per day, so a stored 0 shows that the one remaining row is the new
    // one.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM SupplierItemPrices WHERE DailyBuyingPriceExcl = 0 AND TaxCode = ''"_s), 1);
}

TEST_F(CrossHireWindowTest, AddRefusals)
{
    pickSubCategory(-1);
    frmCrossHireMatrices w;
    w.btnSelectCustomer_Click();
    test::prompts()
        .expectMsgBox(u"Action Canceled due to not selecting Item Sub-Category"_s)
        .withTitle(u"Quellbay"_s)
        .answer(ui::vbOK);
    w.btnAdd_Click();
    EXPECT_EQ(w.fgPriceMatrix->Rows(), 1);

    ExecuteCompanySql(u"DELETE FROM ItemSubCategory"_s);
    // An empty sub-category table leads to two messages, the reason first and then the same
    // cancellation as above, and they are queued in that order.
    test::prompts().expectMsgBox(u"No Item Sub-Categories available for selection."_s).answer(ui::vbOK);
    test::prompts().expectMsgBox(u"Action Canceled due to not selecting Item Sub-Category"_s).answer(ui::vbOK);
    w.btnAdd_Click();
    EXPECT_EQ(w.fgPriceMatrix->Rows(), 1);

    // A typed price that is no number keeps the cell open.
    storePrice(u"05012"_s, 50);
    // The grid was filled before this price existed, so the supplier is chosen again to load it.
    w.btnSelectCustomer_Click();
    type(*w.fgPriceMatrix, 1, 2, u"abc"_s);
    test::prompts()
        .expectMsgBox(u"Only numeric values can be entered into this field"_s)
        .withTitle(u"Invalid Input"_s)
        .answer(ui::vbOK);
    // Starts as false, so only the validation can turn it true and hold the user in the cell.
    bool cancel = false;
    w.fgPriceMatrix->txtCell_Validate(cancel);
    EXPECT_TRUE(cancel);
    // The rejected text never reaches the price: the hourly amount is still the zero that
    // storePrice() left. Item() counts from 1, as the data rows do.
    EXPECT_EQ(w.Prices().Item(1)->HourlyPrice(), Currency());
}

} // namespace
} // namespace qb

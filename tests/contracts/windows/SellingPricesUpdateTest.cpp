/*
 * Tests the window that raises selling prices by a percentage or an amount, with optional
 * rounding, and prints a report beforehand. The fixture stores one charge and one item, both
 * priced 10.2, and the tests tick boxes, queue the answers to the questions in the order they
 * come, and read the prices back from the database. Each ticked update step can ask its own
 * question, so an answer may stop one step while the next still runs.
 */
#include "contracts/windows/frmSellingPricesUpdate.h"

#include "bookings/BookingFixture.h"
#include "controls/TextBox.h"
#include "core/clsPOSParameter.h"
#include "core/modGeneral/Printing.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

class SellingPricesUpdateTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, CostPrice, TaxCode, Item) "
                          u"VALUES ('R', 'Charge', 10.2, 0, 1, False)"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Price1, TaxCode) VALUES ('TENT', 'Tent', 10.2, 1)"_s);
        // Report paths are collected here, so opened.size() gives the number of reports produced.
        setDocumentOpener([this](const QString& path) { opened << path; });
        window = std::make_unique<frmSellingPricesUpdate>();
    }
    void TearDown() override { setDocumentOpener(nullptr); }

    // Reads the first field of the first row, so the query has to return at least one row.
    Currency price(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const Currency v = rs->field(0).value().toCurrency();
        rs->close();
        return v;
    }

    std::unique_ptr<frmSellingPricesUpdate> window;
    QStringList opened;
};

TEST_F(SellingPricesUpdateTest, OpensInThePercentageModeAndASwitchUnticksTheBoxes)
{
    EXPECT_TRUE(window->radChargesItems->isChecked());
    EXPECT_EQ(window->txtMarkup->text(), u"0.0000"_s);
    EXPECT_EQ(window->prgSupervisorGeneral->value(), window->prgSupervisorGeneral->maximum());
    window->chkCharges->setChecked(true);
    // Changing the mode clears the ticks, so a step chosen for one mode cannot run by accident in
    // the other.
    window->radContractsWO_Click();
    EXPECT_FALSE(window->chkCharges->isChecked());
    EXPECT_EQ(window->lblUpdate->text(), u"Increase Selling Prices (Incl.) by Amount"_s);

    window->txtMarkup->setText(u"abc"_s);
    test::prompts().expectMsgBox(u"Numerical value required!"_s).withTitle(u"Numerical value"_s);
    window->txtMarkup_Change();
    window->btnImportInventory_Click();   // no question: the percentage is no number

    // No rounding value has been set in this test, so the handler answers with the message and
    // takes the tick out again.
    test::prompts().expectMsgBox(u"Rounding Not Setup At Setup Company!"_s).withTitle(u"Rounding Setup"_s);
    window->chkUseRounding->setChecked(true);
    window->chkUseRounding_Click();
    EXPECT_FALSE(window->chkUseRounding->isChecked());
}

TEST_F(SellingPricesUpdateTest, EachPercentageStepMakesItsOwnOptionsCheck)
{
    // Prices are rounded to whole units in this test. The increase stays at its starting value of
    // zero, so rounding is the one thing that can change a price.
    Parameters()->setRoundSellingTo(Currency::fromInt(1));
    window->chkUseRounding->setChecked(true);
    window->chkCharges->setChecked(true);
    window->chkItems->setChecked(true);
    test::prompts().expectMsgBox(u"Would you like to proceed?"_s).answer(ui::vbYes);
    // After the general question, the charges step and then the items step ask separately. No to
    // the first leaves the rate at 10.2, while Yes to the second lets the item's price change.
    test::prompts().expectMsgBox(u"Only Rounding Selected. Would you like to proceed?"_s).answer(ui::vbNo);
    test::prompts().expectMsgBox(u"Only Rounding Selected. Would you like to proceed?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Update Completed"_s).withTitle(u"Update"_s);
    window->btnImportInventory_Click();
    // fromScaled counts in ten-thousandths, so 2000 is 0.2 and the sum is exactly 10.2 without
    // passing through a double.
    EXPECT_EQ(price(u"SELECT Rate FROM Rates"_s), Currency::fromInt(10) + Currency::fromScaled(2000));
    // 10.2 becomes 11, so rounding goes up to the next whole unit; the nearest one would be 10.
    EXPECT_EQ(price(u"SELECT Price1 FROM Item"_s), Currency::fromInt(11));
    // The controls must be usable again once the run has ended.
    EXPECT_TRUE(window->txtMarkup->isEnabled());
    EXPECT_TRUE(window->btnCancel->isEnabled());

    // With no rounding and a zero increase there is nothing to calculate, so the report is refused
    // and no document opens.
    window->chkUseRounding->setChecked(false);
    window->chkItems->setChecked(false);
    test::prompts().expectMsgBox(u"Please Select the Increase Percentage and/or Use Rounding!"_s)
        .withTitle(u"Increase Percentage"_s);
    window->btnPreUpdateReport_Click();
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(SellingPricesUpdateTest, TheReportShowsAPageForEachItemColumn)
{
    window->txtMarkup->setText(u"10"_s);
    window->chkItems->setChecked(true);
    // Ticking the items box gives four reports, for the day, week, month and hour prices, each
    // closing with its own titled message.
    for (const char* box : {"Report Per Day", "Report Per Week", "Report Per Month", "Report Per Hour"})
        test::prompts().expectMsgBox(u"Report Completed"_s).withTitle(QString::fromLatin1(box));
    window->btnPreUpdateReport_Click();
    EXPECT_EQ(opened.size(), 4);
    // The report shows the effect of 10 percent but must leave the stored price at 10.2.
    EXPECT_EQ(price(u"SELECT Price1 FROM Item"_s), Currency::fromInt(10) + Currency::fromScaled(2000));
}

TEST_F(SellingPricesUpdateTest, TheHireContractStepAsksFirstAndNoChangesNothing)
{
    POSParameter() = std::make_unique<clsPOSParameter>();
    // The test goes through this mode's handler first, because the contract box has to be enabled
    // before it can be ticked.
    window->radContractsWO_Click();
    ASSERT_TRUE(window->chkHireContracts->isEnabled());
    window->chkHireContracts->setChecked(true);
    insertBooking(101, u"TENT"_s, u"D"_s, u"1 April 2024"_s, u"3 April 2024"_s);
    // Three charged periods of one item with an old price of 5, far enough from the new result to
    // show whether the line was updated.
    ExecuteCompanySql(u"UPDATE Bookings SET DurationCharged = 3, QtyMain = 1, ItemPrice = 5"_s);
    const QString question =
        u"The Hire Items Must first be updated. If not, No Changes Will Take Place. Would you like to proceed?"_s;
    test::prompts().expectMsgBox(u"Would you like to proceed?"_s).answer(ui::vbYes);
    // No skips the contract step and keeps the price at 5, although the run still ends with its
    // usual closing message.
    test::prompts().expectMsgBox(question).withTitle(u"Quellbay"_s).answer(ui::vbNo);
    test::prompts().expectMsgBox(u"Update Completed"_s);
    window->btnImportInventory_Click();
    EXPECT_EQ(price(u"SELECT ItemPrice FROM Bookings"_s), Currency::fromInt(5));

    // An item of no priced type is left alone and named.
    test::prompts().expectMsgBox(u"Would you like to proceed?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(question).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"No price was found for these contract lines and additional costs; they were left "
                                 u"unchanged: 101"_s);
    test::prompts().expectMsgBox(u"Update Completed"_s);
    window->btnImportInventory_Click();
    EXPECT_EQ(price(u"SELECT ItemPrice FROM Bookings"_s), Currency::fromInt(5));

    // With a type that can be priced, the line takes the item's price times the duration: 10.2 x 3
    // = 30.6, which is 306000 in ten-thousandths.
    ExecuteCompanySql(u"UPDATE Item SET Type = 'Serial'"_s);
    test::prompts().expectMsgBox(u"Would you like to proceed?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(question).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Update Completed"_s);
    window->btnImportInventory_Click();
    EXPECT_EQ(price(u"SELECT ItemPrice FROM Bookings"_s), Currency::fromScaled(306000));
}

} // namespace

/*
 * Checks the window that replaces one tax code by another, first in the charges and then in
 * bookings with their additional costs. Each test starts with two codes, 15 % and 10 %, and one
 * charge, picks the old and new code through choose(), scripts the expected boxes and then calls
 * the button's handler. Results are read back from the tables as joined text through value().
 */
#include "accounting/windows/frmUpdateTaxCode.h"
#include "core/CompanyConnection.h"
#include "core/clsPastelTax.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

// Throws the control's name when nothing of that name and type is found, so the test fails there
// rather than on a null reference.
template <class T> T& find(QWidget& w, const char* name)
{
    T* control = w.findChild<T*>(QString::fromLatin1(name));
    if (!control)
        throw std::runtime_error(name);
    return *control;
}

class UpdateTaxCodeWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        run(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES (1, 'VAT', 15, 1)"_s);
        run(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES (2, 'Low', 10, 2)"_s);
        // At 15 % the rate of 115 holds a price of 100 before tax, twice the cost of 50. The
        // stored markup of 30 does not match that, so a recalculated one stands out.
        run(u"INSERT INTO Rates (Code, Description, Rate, CostPrice, Markup, TaxCode, Item) "
            "VALUES ('DEL', 'Delivery', 115, 50, 30, 1, False)"_s);
        setDocumentOpener([this](const QString& path) { shown << path; });
    }
    void TearDown() override
    {
        PastelTax().reset();
        // The opener appends to this fixture's list, so it must not stay installed after the
        // fixture is gone.
        setDocumentOpener(nullptr);
    }
    static void run(const QString& sql) { ExecuteCompanySql(sql); }
    // Joins the fields of the first row with bars, such as 2|109.1. Further rows are ignored, and
    // a query without rows gives an empty string.
    static QString value(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QStringList fields;
        for (int i = 0; !rs->eof() && i < rs->fieldCount(); ++i)
            fields << rs->field(i).value().toString();
        return fields.join(u'|');
    }
    // The texts must match the list entries exactly, percentage included. A text that is not found
    // gives -1, which leaves the box without a choice.
    static void choose(frmUpdateTaxCode& w, const QString& current, const QString& next)
    {
        auto& old = find<QComboBox>(w, "cboTaxCodeOld");
        old.setCurrentIndex(old.findText(current));
        auto& fresh = find<QComboBox>(w, "cboTaxCodeNew");
        fresh.setCurrentIndex(fresh.findText(next));
    }
    QStringList shown;
};

TEST_F(UpdateTaxCodeWindowTest, OpensOnTheUsableCodesAndDoesNothingWithoutAChoice)
{
    frmUpdateTaxCode w;
    w.Form_Load();
    test::checkFirstSize(w, u"frmUpdateTaxCode"_s);
    EXPECT_EQ(w.windowTitle(), u"Update/Replace Tax Type Codes"_s);
    auto& old = find<QComboBox>(w, "cboTaxCodeOld");
    ASSERT_EQ(old.count(), 3);
    EXPECT_EQ(old.itemText(1), u"1 - VAT (15%)"_s);
    EXPECT_TRUE(find<QRadioButton>(w, "radItemCharges").isChecked());
    EXPECT_TRUE(find<QCheckBox>(w, "chkUpdateItemSubCategory").isChecked());

    // No default tax type among the codes: nothing chosen, and no button does anything.
    EXPECT_EQ(old.currentIndex(), -1);
    w.btnUpdateTaxCode_Click();
    w.btnPreUpdateReport_Click();
    w.btnUpdateResGroup_Click();
    // The handlers return silently: not even a message tells the user that a code is lacking.
    EXPECT_TRUE(test::prompts().recorded().empty());

    // click() is used so that the button's clicked signal fires as well; setChecked would change
    // the state without it.
    find<QRadioButton>(w, "radCharges").click();
    EXPECT_FALSE(find<QCheckBox>(w, "chkUpdateItemSubCategory").isVisible());
    find<QRadioButton>(w, "radItem").click();
    // isVisible is true only while the window itself is shown, so this check depends on the window
    // being on screen.
    EXPECT_TRUE(find<QCheckBox>(w, "chkUpdateItemSubCategory").isVisible());
    w.btnCancel_Click();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(UpdateTaxCodeWindowTest, StepOneAsksAndReplaces)
{
    frmUpdateTaxCode w;
    w.Form_Load();
    auto& prompts = test::prompts();
    choose(w, u"1 - VAT (15%)"_s, u"1 - VAT (15%)"_s);
    prompts.expectMsgBox(u"Current Tax Code same as New Tax Code!"_s).withTitle(u"Quellbay"_s);
    w.btnUpdateTaxCode_Click();
    prompts.expectMsgBox(u"Current Tax Code same as New Tax Code!"_s);
    w.btnPreUpdateReport_Click();

    choose(w, u"1 - VAT (15%)"_s, u"2 - Low (10%)"_s);
    // The question quotes both list entries word for word, so the user sees codes, names and
    // percentages before agreeing.
    const QString question = u"Would you like to proceed with the process of replacing \r\nall Tax Type Code - 1 - VAT (15%) "
                             "with \r\nTax Type Code - 2 - Low (10%) ?"_s;
    prompts.expectMsgBox(question).answer(ui::vbNo);
    w.btnUpdateTaxCode_Click();
    EXPECT_EQ(value(u"SELECT TaxCode FROM Rates"_s), u"1"_s);

    // The pre-update report of items and charges shows the file twice, asking nothing first.
    prompts.expectMsgBox(u"Item Tax Type Report Completed"_s);
    prompts.expectMsgBox(u"Charges Tax Type Report Completed"_s);
    w.btnPreUpdateReport_Click();
    // Both reports are written to the same temporary path, so the list holds it twice, once for
    // items and once for charges.
    EXPECT_EQ(shown, (QStringList{TempReportPath(), TempReportPath()}));

    prompts.expectMsgBox(question).answer(ui::vbYes);
    prompts.expectMsgBox(u"Process Completed..."_s).withTitle(u"Quellbay"_s);
    w.btnUpdateTaxCode_Click();
    // The markup is worked out again from the price under the new tax: 115 / 1.10 = 104.55, which
    // is 109.1 % above the cost of 50.
    EXPECT_EQ(value(u"SELECT TaxCode, Markup FROM Rates"_s), u"2|109.1"_s);
}

TEST_F(UpdateTaxCodeWindowTest, StepTwoListsCostsWithoutChargeAndReportsAFailure)
{
    run(u"INSERT INTO Bookings (BookingNumber, ItemCode, Status, TaxCode, TaxPerc) VALUES (1, 'TRL1', 'P', 1, 15)"_s);
    // No charge named GONE exists in Rates, so this cost has nothing to be repriced from.
    run(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, InclCharge, TaxCode) "
        "VALUES (1, 0, 'GONE', 1, 40, 1)"_s);
    frmUpdateTaxCode w;
    w.Form_Load();
    auto& prompts = test::prompts();
    choose(w, u"1 - VAT (15%)"_s, u"2 - Low (10%)"_s);
    prompts.expectMsgBox(ui::TextMatch::contains(u"Would you like to proceed"_s)).answer(ui::vbYes);
    prompts.expectMsgBox(u"Process Completed..."_s);
    // Shown after the completion message: costs without a charge do not stop the run but are
    // listed by booking.
    prompts.expectMsgBox(ui::TextMatch::contains(u"\r\nBooking 1: GONE"_s));
    w.btnUpdateResGroup_Click();
    EXPECT_EQ(value(u"SELECT TaxCode FROM Bookings"_s), u"2"_s);
    // The listed cost keeps both its amount and its old code, although the booking it belongs to
    // has moved to code 2.
    EXPECT_EQ(value(u"SELECT InclCharge, TaxCode FROM ReservationAdditionalCosts"_s), u"40|1"_s);

    // Back from 2 to 1 with the quotations' table gone: nothing changes, and the user is told.
    run(u"DROP TABLE QuotationLines"_s);
    choose(w, u"2 - Low (10%)"_s, u"1 - VAT (15%)"_s);
    prompts.expectMsgBox(ui::TextMatch::contains(u"Would you like to proceed"_s)).answer(ui::vbYes);
    prompts.expectMsgBox(ui::TextMatch::contains(u"nothing was changed"_s));
    w.btnUpdateResGroup_Click();
    EXPECT_EQ(value(u"SELECT TaxCode FROM Bookings"_s), u"2"_s);

    // Equal codes: the re-pricing run, after its warning and question.
    prompts.expectMsgBox(u"Current Tax Code same as New Tax Code. Only Non-Rental prices will be updated."_s);
    // Equal codes are allowed in this step, where step one refuses them. Answering No ends the run
    // before any price is touched.
    prompts.expectMsgBox(u"Would you like to proceed with updating Non-Rental prices \r\nfor Tax Type Code - 1 - VAT (15%) ?"_s)
        .answer(ui::vbNo);
    choose(w, u"1 - VAT (15%)"_s, u"1 - VAT (15%)"_s);
    w.btnUpdateResGroup_Click();
}

} // namespace

/*
 * Checks the two sub-hire windows, one for hired equipment and one for let property, from opening
 * through price calculation to the stored Subhires row. A common fixture prepares the database, a
 * 15 % tax type and a supplier; the two derived fixtures set the business type and add items and a
 * booking. Tests hand the window a booking and a sub-hire number, "New" or a stored one, then
 * change boxes, call button handlers and compare labels and columns. Supplier choice and nested
 * windows are answered through modal hooks, messages through scripted prompts. Business type,
 * captions, parameters and the Xero switch are shared state that the fixtures set or reset.
 */
#include "contracts/windows/SubhireWindowParts.h"
#include "ledgerlink/xero/XeroStoreFixture.h"
#include "contracts/windows/SubhireWindowsInstall.h"
#include "contracts/windows/frmSubhire.h"
#include "contracts/windows/frmSubhireProperty.h"

#include "bookings/clsReservation.h"
#include "contracts/HireLineSubhire.h"
#include "bookings/windows/ctlAddCosts.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/SubhireWindows.h"
#include "controls/TextBox.h"
#include "controls/frmSelectAgent.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsPastelTax.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/ComponentClasses.h"
#include "core/modStartUp.h"
#include "items/ItemWindowRules.h"
#include "platform/db/Connection.h"
#include "platform/ui/widgets/VbColour.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QTemporaryDir>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

QString scalarText(const QString& sql)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString v = rs->eof() ? u"<none>"_s : rs->field(0).value().toString();
    rs->close();
    return v;
}

// The user types into a box: it leads its pair.
void typeInto(QLineEdit* box, const QString& text)
{
    // Selecting first makes the keys replace the old text. Real key presses also raise Qt's
    // textEdited signal, which setText does not, and that is how a box can tell the user from the
    // program.
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Shared ground for both windows: a fresh database, tax type 1 at 15 % and the supplier S'1.
// Derived fixtures call this SetUp first, because their own inserts need the open database.
class SubhireWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES "
                          u"(1, 'Standard', 15, 1)"_s);
        Parameters() = std::make_shared<clsParameters>();
        // Tax type 1 is the default, used for a price that has no tax code of its own.
        Parameters()->setDefaultTaxType(1);
        Parameters()->setTaxAllow(true);
        PastelTax() = std::make_unique<clsPastelTax>();
        // The doubled quote stores the code S'1. The apostrophe is there to show that the windows'
        // own SQL copes with it.
        ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('S''1', 'Supplier One')"_s);
    }

    // The Xero switch is global, and one test turns it on by linking the workstation.
    void TearDown() override { XeroInterface() = false; }

    // Sets the business type before making the captions anew, so both change together even in the
    // middle of a test.
    static void captions(std::int32_t businessType)
    {
        BusinessType() = businessType;
        Captions() = std::make_unique<clsCaptions>();
    }
};

// ---- the sub-hire window ------------------------------------------------------------------------

class SubhireWindowTest : public SubhireWindowFixture {
protected:
    void SetUp() override
    {
        SubhireWindowFixture::SetUp();
        captions(business::EquipmentHire);
        // Category 5 and subcategory 12 correspond to the rate code 05012 of the price row below:
        // two digits, then three.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, ItemCategoryCode, ItemSubCategoryCode, Price1) "
                          u"VALUES ('OWN1', 'Crane 20t', 5, 12, 230)"_s);
        // A price stored before prices had a tax code.
        ExecuteCompanySql(u"INSERT INTO SupplierItemPrices (SupplierCode, RateCode, DailyBuyingPriceExcl, "
                          u"HourlyBuyingPriceExcl, ChargeSaturdays, ChargeSundays, ChargeHolidays, ChargeRainDays, "
                          u"BuyPerHour, SaturdayHalfDay) VALUES ('S''1', '05012', 120, 15, True, False, False, True, "
                          u"False, False)"_s);
        // A booking of 2 items for 3 days at 230 including 15 % tax. The totals expected in the
        // tests are worked out from these figures.
        booking = std::make_shared<clsReservation>();
        booking->setItemCode(u"OWN1"_s);
        booking->setClientCode(u"C1"_s);
        booking->setDurationCharged(cur(3));
        booking->setQtyTotal(2);
        booking->setTaxCode(1);
        booking->setTaxPerc(cur(15));
        booking->setPricePerItem(cur(230));
        booking->setArrivalDate(DateTime::fromDate(QDate(2024, 3, 1)));
        booking->setDepartureDate(DateTime::fromDate(QDate(2024, 3, 4)));
    }

    // Stores a sub-hire and returns the number it got. The callback runs after the defaults and
    // before Save, so a test can replace the supplier or add prices.
    static std::int32_t storeSubhire(const std::function<void(clsSubhire&)>& fill)
    {
        clsSubhire s;
        s.setSupplierCode(u"S2"_s);
        s.setOwnItem(u"OWN1"_s);
        s.setDurationCharged(cur(3));
        fill(s);
        s.Save();
        return s.Number();
    }

    static void pickSupplier(const QString& code)
    {
        // The code is captured by value, since the dialog opens only after this function has
        // returned.
        modalHook<frmSelectAgent>() = [code](frmSelectAgent& pick) { pick.Code = code; };
    }

    std::shared_ptr<clsReservation> booking;
};

TEST_F(SubhireWindowTest, NewSubhireTakesTheBookingThenTheSuppliersPriceList)
{
    frmSubhire w;
    w.setReservation(booking);
    w.setSubhireNumber(u"New"_s);
    EXPECT_EQ(w.windowTitle(), Captions()->SubhireCaption() + u" "_s + Captions()->ItemCaption());
    EXPECT_FALSE(w.ssTab1->isTabVisible(2));
    EXPECT_EQ(w.lblSubhireNumber->text(), u"New"_s);
    // The label says New, but the number stays 0 until Accept has stored the sub-hire.
    EXPECT_EQ(w.SubhireNumber(), u"0"_s);
    EXPECT_EQ(w.lblOwnItem->text(), u"OWN1"_s);
    EXPECT_EQ(w.lblOwnItemDesc->text(), u"Crane 20t"_s);
    EXPECT_EQ(w.txtDurationCharged->text(), u"3.00"_s);
    EXPECT_EQ(w.lblQTY->text(), u"2"_s);
    EXPECT_EQ(w.cboTaxCode->currentText(), u"1 - Standard (15%)"_s);
    // No customer C1 has been stored, so the label falls back to the not-found text.
    EXPECT_EQ(w.lblCustomerDescription->text(), Captions()->CustomerCaption() + u" not found"_s);
    // Accept stays disabled until a supplier has been chosen.
    EXPECT_FALSE(w.btnAccept->isEnabled());

    pickSupplier(u"S'1"_s);
    w.btnSelectSupplier_Click();
    EXPECT_EQ(w.lblSupplierDesc->text(), u"Supplier One"_s);
    EXPECT_TRUE(w.btnAccept->isEnabled());
    EXPECT_EQ(w.txtDailyBuyingPriceExcl->text(), u"120.00"_s);
    EXPECT_EQ(w.txtHourlyBuyingPriceExcl->text(), u"15.00"_s);
    // Green marks a buying price that equals the supplier's list price.
    EXPECT_EQ(BackColour(*w.txtDailyBuyingPriceExcl), kSubhireGreen);
    // The price row has BuyPerHour False, so the day basis is chosen and the hourly price is
    // locked.
    EXPECT_TRUE(w.radBuyPerDay->isChecked());
    EXPECT_TRUE(w.txtHourlyBuyingPriceExcl->Locked());
    EXPECT_EQ(w.txtDailySellingPriceIncl->text(), u"230.00"_s);
    // 230 including 15 % is 230 / 1.15 = 200 without tax.
    EXPECT_EQ(w.txtDailySellingPriceExcl->text(), u"200.00"_s);
    // Cost is 120 x 3 days x 2 items = 720, income 200 x 3 x 2 = 1200, and the profit is the
    // difference, 480.
    EXPECT_EQ(w.lblSupplierInvTotal->text(), u"720.00"_s);
    EXPECT_EQ(w.lblCustomerInvExclTotal->text(), u"1200.00"_s);
    EXPECT_EQ(w.lblGrossProfit->text(), u"480.00"_s);
    // The supplier's row also brings its charging rules: Saturdays and rain days are on in it.
    EXPECT_TRUE(w.Subhire().ChargeSaturday());
    EXPECT_TRUE(w.Subhire().ChargeRainDay());

    w.txtDailyBuyingPriceExcl->setText(u"110"_s);
    EXPECT_EQ(BackColour(*w.txtDailyBuyingPriceExcl), vbcolour::ButtonFace);
    // The mark compares amounts and not texts: 120 without decimals matches the list again.
    w.txtDailyBuyingPriceExcl->setText(u"120"_s);
    EXPECT_EQ(BackColour(*w.txtDailyBuyingPriceExcl), kSubhireGreen);

    // The price row has no tax code: the price takes the default tax type's 15 %.
    w.btnAccept_Click();
    EXPECT_TRUE(w.Accepted());
    EXPECT_EQ(w.SubhireNumber(), u"1"_s);
    // Price is stored per unit with tax, 120 x 1.15 = 138, while SellingPrice is the whole amount
    // with tax, 230 x 3 x 2 = 1380.
    EXPECT_EQ(scalarText(u"SELECT Price FROM Subhires WHERE Number = 1"_s), u"138"_s);
    EXPECT_EQ(scalarText(u"SELECT SellingPrice FROM Subhires WHERE Number = 1"_s), u"1380"_s);
    EXPECT_EQ(scalarText(u"SELECT PriceListCode FROM Subhires WHERE Number = 1"_s), u"05012"_s);
    EXPECT_EQ(scalarText(u"SELECT SupplierCode FROM Subhires WHERE Number = 1"_s), u"S'1"_s);
    EXPECT_EQ(scalarText(u"SELECT BuyTaxCode FROM Subhires WHERE Number = 1"_s), u"1"_s);

    // The own item's description is looked up by its code alone.
    w.setItemCode(u"OWN%"_s);
    // In a LIKE search OWN% would have matched OWN1; an exact comparison finds nothing.
    EXPECT_EQ(w.lblOwnItemDesc->text(), u"No description found"_s);
    w.setItemCode(u"OWN1"_s);
    EXPECT_EQ(w.lblOwnItemDesc->text(), u"Crane 20t"_s);
}

TEST_F(SubhireWindowTest, ABookingLineOpensANewSubhireForItsCustomerItemAndDatesAndGetsItsNumber)
{
    EXPECT_EQ(OpenBookingSubhireWindow(HireLineSubhireRequest{}, nullptr), 0);   // not installed
    InstallSubhireWindows();
    const HireLineSubhireRequest request =
        SubhireRequestFor(u"New Reservation"_s, QString(), u"C1"_s, u"OWN1"_s, DateTime::fromDate(QDate(2024, 3, 1)),
                          DateTime::fromDate(QDate(2024, 3, 4)));
    // Counts the openings, because the expectations inside the hooks prove nothing if the hooks
    // never run.
    int shown = 0;
    modalHook<frmSubhire>() = [&](frmSubhire& w) {
        ++shown;
        EXPECT_EQ(w.lblSubhireNumber->text(), u"New"_s);
        EXPECT_EQ(w.lblCustomerCode->text(), u"C1"_s);
        EXPECT_EQ(w.lblOwnItem->text(), u"OWN1"_s);
        EXPECT_EQ(w.lblDateStart->text(), request.dateStart);
        EXPECT_EQ(w.lblDateEnd->text(), request.dateEnd);
        pickSupplier(u"S'1"_s);
        w.btnSelectSupplier_Click();
        w.btnAccept_Click();
    };
    // The opener returns the stored number, which is 1 for the first sub-hire of a fresh database.
    EXPECT_EQ(OpenBookingSubhireWindow(request, nullptr), 1);
    EXPECT_EQ(scalarText(u"SELECT SupplierCode FROM Subhires WHERE Number = 1"_s), u"S'1"_s);
    // Reopened by its number and cancelled, it still hands back its number.
    modalHook<frmSubhire>() = [&](frmSubhire& w) {
        ++shown;
        EXPECT_EQ(w.lblSubhireNumber->text(), u"1"_s);
        w.btnCancel_Click();
    };
    EXPECT_EQ(OpenBookingSubhireWindow(SubhireRequestFor(u"New Reservation"_s, u"1"_s, u"C1"_s, u"OWN1"_s,
                                                         DateTime(), DateTime()),
                                       nullptr),
              1);
    EXPECT_EQ(shown, 2);
}

TEST_F(SubhireWindowTest, BothWindowsFitTheScreen)
{
    frmSubhire w;
    w.setReservation(booking);
    w.setSubhireNumber(u"New"_s);
    test::checkFirstSize(w, u"frmSubhire"_s);
    frmSubhireProperty p;
    p.setSubhireNumber(u"New"_s);
    test::checkFirstSize(p, u"frmSubhireProperty"_s);
}

TEST_F(SubhireWindowTest, ExistingSubhireKeepsItsStoredPricesAndSavesAtItsTaxCode)
{
    // Supplier S2 has no price list, so the prices below can come only from the stored row.
    const std::int32_t number = storeSubhire([](clsSubhire& s) {
        s.setBuyPerDayExcl(cur(100));
        s.setBuyTaxCode(1);
        s.setOverride(true);
        s.setAmountDue(cur(1500));
    });
    frmSubhire w;
    w.setReservation(booking);
    w.setSubhireNumber(QString::number(number));
    EXPECT_EQ(w.txtDailyBuyingPriceExcl->text(), u"100.00"_s);
    // Without a list price to match, the box keeps its plain colour.
    EXPECT_EQ(BackColour(*w.txtDailyBuyingPriceExcl), vbcolour::ButtonFace);
    EXPECT_EQ(w.txtOverridePrice->text(), u"1500"_s);
    // A stored override does not touch the duration on opening; only a change of the override box
    // does.
    EXPECT_EQ(w.txtDurationCharged->text(), u"3.00"_s);

    // An emptied box is refused once; the totals stay.
    const QString total = w.lblSupplierInvTotal->text();
    // The message appears while the text is being changed, so it has to be scripted before
    // setText. The price is put back afterwards so that the later steps work with 100 again.
    test::prompts().expectMsgBox(u"Numeric value required!"_s).withTitle(u"Quellbay"_s);
    w.txtDailyBuyingPriceExcl->setText(QString());
    EXPECT_EQ(w.lblSupplierInvTotal->text(), total);
    w.txtDailyBuyingPriceExcl->setText(u"100.00"_s);

    // The override fixes the duration at 1; emptied, the stored duration comes back.
    w.txtOverridePrice->setText(u"250"_s);
    EXPECT_EQ(w.txtDurationCharged->text(), u"1.00"_s);
    EXPECT_FALSE(w.txtDurationCharged->isEnabled());
    // Clearing the override has to bring back the stored 3 and unlock the box, not leave the 1
    // that the override had forced.
    w.txtOverridePrice->clear();
    EXPECT_EQ(w.txtDurationCharged->text(), u"3.00"_s);
    EXPECT_TRUE(w.txtDurationCharged->isEnabled());

    w.txtDailySellingPriceIncl->setText(u"230"_s);
    w.btnAccept_Click();
    EXPECT_EQ(w.SubhireNumber(), QString::number(number));
    const QString row = u" FROM Subhires WHERE Number = "_s + QString::number(number);
    // The stored price is 100 x 1.15 = 115, and the income 230 x 3 days x 2 items = 1380.
    EXPECT_EQ(scalarText(u"SELECT Price"_s + row), u"115"_s);
    EXPECT_EQ(scalarText(u"SELECT SellingPrice"_s + row), u"1380"_s);
    // An emptied override keeps the stored one.
    EXPECT_EQ(scalarText(u"SELECT AmountDue"_s + row), u"1500"_s);
    // Still one row: Accept updated the sub-hire it had opened.
    EXPECT_EQ(scalarText(u"SELECT COUNT(*) FROM Subhires"_s), u"1"_s);
}

TEST_F(SubhireWindowTest, PostedSubhireOpensReadOnly)
{
    const std::int32_t number = storeSubhire([](clsSubhire& s) {
        s.setSupplierCode(u"S'1"_s);
        s.setBuyPerDayExcl(cur(90));
        // The invoice number is what makes this sub-hire count as posted.
        s.setInvoiceNum(u"INV1"_s);
    });
    frmSubhire w;
    w.setReservation(booking);
    w.setSubhireNumber(QString::number(number));
    EXPECT_EQ(w.btnCancel->text(), u"Close"_s);
    // The window is not shown here, so isHidden is asked: it is true only for a widget that was
    // hidden itself.
    EXPECT_TRUE(w.btnAccept->isHidden());
    EXPECT_FALSE(w.txtDailyBuyingPriceExcl->isEnabled());
    EXPECT_FALSE(w.lvSummary->isEnabled());
    EXPECT_FALSE(w.fgAddCosts->Enabled());
    // Cancel and the tabs stay usable, so a posted sub-hire can still be looked through and
    // closed.
    EXPECT_TRUE(w.btnCancel->isEnabled());
    EXPECT_TRUE(w.ssTab1->isEnabled());
    EXPECT_EQ(BackColour(*w.lvSummary), vbcolour::ButtonFace);
    // The supplier's list does not replace a posted sub-hire's prices or rules.
    w.txtPriceList->setText(u"S'1"_s);
    // The list of S'1 has 120 and charges Saturdays; the stored 90 and the stored rule must both
    // remain.
    EXPECT_EQ(w.txtDailyBuyingPriceExcl->text(), u"90.00"_s);
    EXPECT_FALSE(w.Subhire().ChargeSaturday());
}

TEST_F(SubhireWindowTest, SellingPricesFollowTheBoxTypedIn)
{
    frmSubhire w;
    w.setReservation(booking);
    w.setSubhireNumber(u"New"_s);
    // The box typed into leads and the other one follows: 115 with tax gives 100 plus 15. The
    // hourly pair below runs the other way, from 100 to 115.
    typeInto(w.txtDailySellingPriceIncl, u"115"_s);
    EXPECT_EQ(w.txtDailySellingPriceExcl->text(), u"100.00"_s);
    EXPECT_EQ(w.lblDailySellingTax->text(), u"15.00"_s);
    typeInto(w.txtHourlySellingPriceExcl, u"100"_s);
    EXPECT_EQ(w.txtHourlySellingPriceIncl->text(), u"115.00"_s);
    EXPECT_EQ(w.lblHourlySellingTax->text(), u"15.00"_s);
}

TEST_F(SubhireWindowTest, NewSubhireWithoutAPriceRowChoosesItsBasisByAmount)
{
    // No price row for this supplier: the prices typed decide, compared as numbers.
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('S3', 'Three')"_s);
    frmSubhire w;
    w.setReservation(booking);
    w.setSubhireNumber(u"New"_s);
    // As numbers 9.00 is below 10.00, so the hourly basis wins; compared as text, 9.00 would come
    // out higher and choose the daily one.
    w.txtDailyBuyingPriceExcl->setText(u"9.00"_s);
    w.txtHourlyBuyingPriceExcl->setText(u"10.00"_s);
    w.txtPriceList->setText(u"S3"_s);
    EXPECT_TRUE(w.radBuyPerHour->isChecked());
    EXPECT_TRUE(w.txtDailyBuyingPriceExcl->Locked());
    // The supplier is emptied first because setting the same text again would raise no change, and
    // the basis would not be chosen anew.
    w.txtPriceList->clear();
    w.txtHourlyBuyingPriceExcl->setText(u"9.00"_s);
    w.txtPriceList->setText(u"S3"_s);
    // With equal prices the daily basis is chosen.
    EXPECT_TRUE(w.radBuyPerDay->isChecked());
}

TEST_F(SubhireWindowTest, CopyingTheCustomersCostsAppendsEachTime)
{
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode) VALUES ('DEL', 'Delivery', True, 1)"_s);
    // Three costs copied twice must make six. The quantity 2.5 is there to show the rounding.
    for (double qty : {1.0, 2.5, 3.0})
        booking->AddCosts().AddAddCost(0, u"DEL"_s, cur(qty), cur(50), u"note"_s);
    frmSubhire w;
    w.setReservation(booking);
    w.setSubhireNumber(u"New"_s);
    w.btnCopyFromCustomer_Click();
    w.btnCopyFromCustomer_Click();
    const collSubhireAddCosts& costs = w.Subhire().AddCosts();
    ASSERT_EQ(costs.Count(), 6);
    // Costs are counted from 0, so this is the one with 2.5. It is copied as 2, since a half goes
    // to the even number.
    EXPECT_EQ(costs.AddCost(1)->Qty(), cur(2));
    EXPECT_EQ(costs.AddCost(0)->Remarks(), u"note"_s);
    // The copies bring quantity and remarks but no amount, so the total stays zero although 50 was
    // given with each customer cost.
    EXPECT_EQ(costs.TotalInc(), Currency());
}

// The Xero tax-rate lookup knows no rate at all.
struct NoXeroRates : ComponentObject {
    // An empty Variant answers whatever member is called, so a rate is never found.
    Variant Invoke(std::int32_t, const std::vector<Variant>&) override { return Variant(); }
};

TEST_F(SubhireWindowTest, XeroPurchaseRateIsCheckedBeforeSaving)
{
    // The lookup is created by its class ID, so registering this class under it decides what the
    // window's check gets to see.
    registerComponentClass(QString::fromLatin1(XeroTaxRateLookupClassId), [] { return std::make_unique<NoXeroRates>(); });
    QTemporaryDir xeroFolder;
    // The store is declared before the window and is therefore destroyed after it, so it is there
    // for as long as the window is.
    const auto store = ledgerlink::test::LinkWorkstationToXeroStore(xeroFolder.path());
    frmSubhire w;
    w.setReservation(booking);
    w.setSubhireNumber(u"New"_s);
    w.txtSupplierCode->setText(u"S'1"_s);
    // Under Xero the list starts at its first entry, tax type 0.
    EXPECT_EQ(w.cboTaxCode->currentIndex(), 0);
    // The first entry is no specific rate, so Accept asks before going on; the answer No has to
    // stop the save.
    test::prompts()
        .expectMsgBox(u"Please note that you have not selected a specific 0% Purchase Tax Rate, and that an incorrect "
                      "tax rate might automatically be selected for this Charge. Are you sure you want to continue?"_s)
        .answer(ui::vbNo);
    w.btnAccept_Click();
    // With a tax type chosen the question is dropped, but the lookup finds no rate and Accept
    // stops with a message.
    w.cboTaxCode->setCurrentIndex(1);
    test::prompts().expectMsgBox(u"The selected Purchase Tax Rate could not be found."_s);
    w.btnAccept_Click();
    EXPECT_FALSE(w.Accepted());
    // Neither of the two attempts may have left a row.
    EXPECT_EQ(scalarText(u"SELECT COUNT(*) FROM Subhires"_s), u"0"_s);
}

TEST_F(SubhireWindowTest, OpenersFollowTheBusinessType)
{
    EXPECT_FALSE(OpenSubhireWindow(0, nullptr));
    InstallSubhireWindows();
    const std::int32_t number = storeSubhire([](clsSubhire&) {});
    CurrentUser() = std::make_shared<clsUser>();
    booking->setQtyTotal(4);
    // The booking points to the sub-hire by its number. The opener gets only that number and has
    // to find the booking itself, which the quantity 4 shows.
    booking->setSubhireNum(number);
    booking->Save();
    QString quantity;
    modalHook<frmSubhire>() = [&quantity](frmSubhire& w) {
        quantity = w.lblQTY->text();
        w.btnAccept_Click();
    };
    bool propertyOpened = false;
    modalHook<frmSubhireProperty>() = [&propertyOpened](frmSubhireProperty& w) {
        propertyOpened = true;
        w.btnCancel_Click();
    };
    // The booking is the one the sub-hire supplies.
    EXPECT_TRUE(OpenSubhireWindow(number, nullptr));
    EXPECT_EQ(quantity, u"4"_s);
    captions(business::PropertyManagement);
    // Under the other business type the same call opens the property window; Cancel there makes it
    // return false, so the flag is needed to tell that the window did open.
    EXPECT_FALSE(OpenSubhireWindow(number, nullptr));
    EXPECT_TRUE(propertyOpened);
}

// ---- the property sub-hire window ---------------------------------------------------------------

class PropertySubhireWindowTest : public SubhireWindowFixture {
protected:
    void SetUp() override
    {
        SubhireWindowFixture::SetUp();
        captions(business::PropertyManagement);
        // The property window splits its prices at this global percentage, so TearDown puts it
        // back to zero for the tests that follow.
        GlobalTaxPercentage() = cur(15);
        ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('LL1', 'Landlord')"_s);
        // PROP1 is taxed and PROP2 is not. Both belong to LL1, so a difference between them comes
        // from the tax flag.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, SupplierCode, AllowTax) VALUES ('PROP1', "
                          u"'Flat 1', 'LL1', True)"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, SupplierCode, AllowTax) VALUES ('PROP2', "
                          u"'Flat 2', 'LL1', False)"_s);
        booking = std::make_shared<clsReservation>();
        booking->setItemCode(u"PROP1"_s);
        // The income of 9000 and the commission type 2 are starting values: the profit is worked
        // out from the first, and the second shows whether Accept reset it to 0.
        booking->setItemPrice(cur(9000));
        booking->setCommissionType(2);
    }

    void TearDown() override
    {
        GlobalTaxPercentage() = Currency();
        SubhireWindowFixture::TearDown();
    }

    // Stores a letting of PROP1 by LL1 for March 2024 and returns its number; price and duration
    // decide the profit the tests expect.
    static std::int32_t storeSubhire(double price, double duration)
    {
        clsSubhire s;
        s.setSupplierCode(u"LL1"_s);
        s.setOwnItem(u"PROP1"_s);
        s.setPrice(cur(price));
        s.setDurationCharged(cur(duration));
        s.setDateStart(DateTime::fromDate(QDate(2024, 3, 1)));
        s.setDateEnd(DateTime::fromDate(QDate(2024, 3, 31)));
        s.Save();
        return s.Number();
    }

    // The window changes the commission type on this same object, so the tests can read it here
    // after Accept.
    std::shared_ptr<clsReservation> booking;
};

TEST_F(PropertySubhireWindowTest, NewLettingTakesTheProprietorAndSplitsThePrices)
{
    frmSubhireProperty w;
    w.setSubhireNumber(u"New"_s);
    w.setItemCode(u"PROP1"_s);
    EXPECT_EQ(w.SubhireNumber(), u"0"_s);
    EXPECT_EQ(w.lblSubhireNumber->text(), u"New"_s);
    // The supplier is not typed in: it comes from the property's own item row.
    EXPECT_EQ(w.txtSupplierCode->text(), u"LL1"_s);
    EXPECT_EQ(w.lblSupplierDesc->text(), u"Landlord"_s);
    EXPECT_EQ(w.lblRemarksH->text(), u"Remarks for Landlord"_s);

    w.setDateStart(u"01 March 2024"_s);
    w.setDateEnd(u"31 March 2024"_s);
    // 1 to 31 March counts as 30, so the last day is not included.
    EXPECT_EQ(w.txtDurationCharged->text(), u"30"_s);
    w.txtBuyingPriceIncl->setText(u"1150"_s);
    // 1150 / 1.15 = 1000, which leaves 150 tax.
    EXPECT_EQ(w.txtBuyingPriceExcl->text(), u"1000.00"_s);
    EXPECT_EQ(w.lblBuyingTax->text(), u"150.00"_s);
    typeInto(w.txtBuyingPriceExcl, u"1000"_s);
    EXPECT_EQ(w.txtBuyingPriceIncl->text(), u"1150.00"_s);
    w.txtDurationCharged->setText(u"12"_s);
    // The rent without tax times the duration: 1000 x 12 = 12000.
    EXPECT_EQ(w.lblRentalTotalExcl->text(), u"12000.00"_s);
    EXPECT_EQ(w.lblSupplierInvTotal->text(), u"12000.00"_s);

    // A tariff is found by its own code only.
    ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, Description, BuyingPrice1, RentalPrice) VALUES "
                      u"('GOLD', 'Gold', 800, 2300)"_s);
    w.txtPriceList->setText(u"G%"_s);
    // G% would match GOLD in a LIKE search; the price staying at 1150 shows that the code is
    // compared exactly.
    EXPECT_EQ(w.txtBuyingPriceIncl->text(), u"1150.00"_s);
    w.txtPriceList->setText(u"GOLD"_s);
    EXPECT_EQ(w.txtBuyingPriceIncl->text(), u"800.00"_s);
    EXPECT_EQ(w.txtSellingPriceIncl->text(), u"2300.00"_s);
    // The tariff's income of 2300 includes tax: 2300 / 1.15 = 2000.
    EXPECT_EQ(w.txtSellingPriceExcl->text(), u"2000.00"_s);

    // An untaxed property keeps its rent as it is; the income still splits.
    frmSubhireProperty untaxed;
    untaxed.setSubhireNumber(u"New"_s);
    untaxed.setItemCode(u"PROP2"_s);
    untaxed.txtBuyingPriceIncl->setText(u"1150"_s);
    untaxed.txtSellingPriceIncl->setText(u"1150"_s);
    EXPECT_EQ(untaxed.txtBuyingPriceExcl->text(), u"1150.00"_s);
    EXPECT_EQ(untaxed.lblBuyingTax->text(), u"0.00"_s);
    // The tax flag of the property governs only the rent. The income is still divided by 1.15, so
    // 1150 gives 1000.
    EXPECT_EQ(untaxed.txtSellingPriceExcl->text(), u"1000.00"_s);
}

TEST_F(PropertySubhireWindowTest, AcceptRefusesADurationBeyondSixteenBitsAndRoundsTheRest)
{
    frmSubhireProperty w;
    w.setSubhireNumber(u"New"_s);
    w.setItemCode(u"PROP1"_s);
    w.setReservation(booking);
    w.txtBuyingPriceIncl->setText(u"1150"_s);
    w.txtRemarks->setText(u"  keys at  the desk  "_s);
    // 40000 is above 32767, the largest 16-bit whole number, so Accept must refuse it and store
    // nothing.
    w.txtDurationCharged->setText(u"40000"_s);
    test::prompts().expectMsgBox(u"The duration charged must be a whole number from -32768 to 32767."_s);
    w.btnAccept_Click();
    EXPECT_FALSE(w.Accepted());
    EXPECT_EQ(scalarText(u"SELECT COUNT(*) FROM Subhires"_s), u"0"_s);

    // A fraction within the range is accepted and rounded, with a half going to the even number:
    // 2.5 is stored as 2.
    w.txtDurationCharged->setText(u"2.5"_s);
    w.btnAccept_Click();
    EXPECT_TRUE(w.Accepted());
    EXPECT_EQ(w.SubhireNumber(), u"1"_s);
    EXPECT_EQ(scalarText(u"SELECT DurationCharged FROM Subhires"_s), u"2"_s);
    // Only the outer spaces are cut off; the double space inside the remarks stays.
    EXPECT_EQ(scalarText(u"SELECT Remarks FROM Subhires"_s), u"keys at  the desk"_s);
    EXPECT_EQ(scalarText(u"SELECT OwnItem FROM Subhires"_s), u"PROP1"_s);
    EXPECT_TRUE(w.CommTypeChange());
    // A new letting that is accepted with a price sets the booking's commission type from 2 back
    // to 0.
    EXPECT_EQ(booking->CommissionType(), 0);
}

TEST_F(PropertySubhireWindowTest, CommissionFollowsTheStoredPrice)
{
    const std::int32_t number = storeSubhire(800, 12);
    frmSubhireProperty w;
    w.setSubhireNumber(QString::number(number));
    w.setReservation(booking);
    // The rent is 800 x 12 = 9600 against an income of 9000, which leaves a loss of 600.
    EXPECT_EQ(w.lblGrossProfit->text(), u"-600.00"_s);
    // In a Visual Basic colour the lowest byte is red, so 255 shows the loss in red and 0 shows a
    // profit in black.
    EXPECT_EQ(w.lblGrossProfit->property("ForeColor").toInt(), 255);
    // Unchanged price and duration: the booking's commission type stays.
    w.btnAccept_Click();
    EXPECT_FALSE(w.CommTypeChange());
    EXPECT_EQ(booking->CommissionType(), 2);

    // A changed price is what resets the commission type; the Accept before it, with nothing
    // changed, had to leave it at 2.
    w.txtBuyingPriceIncl->setText(u"700"_s);
    w.btnAccept_Click();
    EXPECT_TRUE(w.CommTypeChange());
    EXPECT_EQ(booking->CommissionType(), 0);
    frmSubhireProperty again;
    again.setSubhireNumber(QString::number(number));
    again.setReservation(booking);
    // Reopened, the window works with the new price: 9000 - 700 x 12 = 600.
    EXPECT_EQ(again.lblGrossProfit->text(), u"600.00"_s);
    EXPECT_EQ(again.lblGrossProfit->property("ForeColor").toInt(), 0);
}

TEST_F(PropertySubhireWindowTest, PostedLettingLeavesOnlyTheRemarks)
{
    const std::int32_t number = storeSubhire(800, 12);
    ExecuteCompanySql(u"UPDATE Subhires SET InvoiceNum = 'P1' WHERE Number = "_s + QString::number(number));
    frmSubhireProperty w;
    w.setSubhireNumber(QString::number(number));
    EXPECT_EQ(w.btnCancel->text(), u"Close"_s);
    // Accept stays here, unlike in the equipment window, because the remarks of a posted letting
    // can still be saved.
    EXPECT_TRUE(w.btnAccept->isVisibleTo(&w));
    EXPECT_FALSE(w.txtBuyingPriceIncl->isEnabled());
    EXPECT_FALSE(w.txtSupplierCode->isEnabled());
    EXPECT_TRUE(w.txtRemarks->isEnabled());
    w.txtRemarks->setText(u"Paid"_s);
    w.btnAccept_Click();
    EXPECT_EQ(scalarText(u"SELECT Remarks FROM Subhires"_s), u"Paid"_s);
}

TEST_F(PropertySubhireWindowTest, MaintenanceAndJournalsInTheQuickView)
{
    const std::int32_t number = storeSubhire(1150, 12);
    const QString n = QString::number(number);
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode) VALUES ('REP', 'Repairs', True, 1)"_s);
    ExecuteCompanySql(u"INSERT INTO Parts (PartCode, Description) VALUES (1, 'Door')"_s);
    ExecuteCompanySql(u"INSERT INTO TypeDamage (TypeCode, Description) VALUES (1, 'Broken')"_s);
    // Damage 1 has the taxed charge REP. Damage 2 names a charge that Rates does not hold, which
    // is used below for the total without tax.
    ExecuteCompanySql(u"INSERT INTO Damages (Number, PartDamaged, TypeOfDamage, Rate) VALUES (1, 1, 1, 'REP')"_s);
    ExecuteCompanySql(u"INSERT INTO Damages (Number, PartDamaged, TypeOfDamage, Rate) VALUES (2, 1, 1, 'GONE')"_s);
    ExecuteCompanySql(u"INSERT INTO MaintenanceCosts (DamageID, SubhireNum, Amount) VALUES (1, "_s + n + u", 500)"_s);
    ExecuteCompanySql(u"INSERT INTO MaintenanceCosts (DamageID, SubhireNum, Amount) VALUES (2, "_s + n + u", 300)"_s);
    // The %1 places take the side of the entry, C or D, and %2 its Id. QString::arg fills all
    // places with the lowest number at once, so the side has to be given first.
    const QString journal = u"INSERT INTO JournalProcessing (Id, [Date], Description, Amount, %1AccountType, "
                            u"%1AccountCode, %1AccountReference, %1TaxType, %1ItemCode) VALUES (%2, #2024-03-10#, "
                            u"' Rent ', 1150, 2, 'LL1', 12, 1, 'PROP1')"_s;
    ExecuteCompanySql(journal.arg(u"C"_s, u"71"_s));
    ExecuteCompanySql(journal.arg(u"D"_s, u"72"_s));

    frmSubhireProperty w;
    w.setSubhireNumber(n);
    EXPECT_EQ(w.lvMaintenance->ListItemCount(), 2);
    EXPECT_EQ(w.MaintenanceTotalIncl(), cur(800));
    // The charge missing from Rates counts its whole amount.
    EXPECT_EQ(w.MaintenanceTotalExcl(), cur(734.7826));

    std::vector<std::int32_t> opened;
    JournalReportOpener() = [&opened](std::int32_t id) { opened.push_back(id); };
    w.ssTab1->setCurrentIndex(3);
    const int lines = w.lvSummary->ListItemCount();
    // Leaving the tab and coming back must not add the same lines a second time.
    w.ssTab1->setCurrentIndex(0);
    w.ssTab1->setCurrentIndex(3);
    ASSERT_EQ(w.lvSummary->ListItemCount(), lines);

    QStringList texts;
    for (int i = 1; i <= lines; ++i)
        texts << w.lvSummary->ListItems(i)->Text();
    EXPECT_EQ(texts.count(u"Journals:"_s), 1);
    // The line shows the reference 12 padded with zeros, the side, and the description without its
    // outer spaces.
    const int credit = static_cast<int>(texts.indexOf(u"RAZ00012 (Credit) - Rent"_s));
    // indexOf gives -1 when the line is not there; stopping here keeps the lookups below from
    // using a wrong row.
    ASSERT_GE(credit, 0);
    EXPECT_EQ(texts.value(credit + 1), u"RAZ00012 (Debit) - Rent"_s);
    EXPECT_TRUE(texts.contains(u"REP - Repairs"_s));
    // The texts count from 0 and the list items from 1, hence the added 1.
    const ListItem* creditLine = w.lvSummary->ListItems(credit + 1);
    // The journal's 1150 is split at 15 % into 150 tax and 1,000 without tax.
    EXPECT_EQ(creditLine->SubItems(2), u"150.00"_s);
    EXPECT_EQ(creditLine->SubItems(3), u"1,000.00"_s);
    EXPECT_EQ(creditLine->SubItems(4), u"1,150.00"_s);
    const int total = static_cast<int>(texts.indexOf(u"Total"_s));
    // The rent of 1150 x 12 = 13800 less 800 maintenance is 13000; the credit and the debit of
    // 1150 leave the total unchanged.
    EXPECT_EQ(w.lvSummary->ListItems(total + 1)->SubItems(4), u"13000.00"_s);

    const std::vector<QPushButton*> buttons = w.JournalButtons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_TRUE(buttons[1]->isVisibleTo(&w));
    // The second button belongs to the debit entry, so only Id 72 may reach the opener.
    buttons[1]->click();
    EXPECT_EQ(opened, std::vector<std::int32_t>{72});
}

} // namespace
} // namespace qb

/*
 * Tests frmHireQuotation from opening to stored quotation and print, on a fresh company database
 * with the clock pinned. A quotation grows in a fixed path: pick items or charges, accept the
 * quantity frame to make lines, choose a customer, then accept or print, either of which saves.
 * The mode decides which price applies and how the period is counted, so expected amounts follow
 * from the prices seeded in SetUp. Parameters, tax types and the user are shared objects that the
 * window reads, and message boxes are scripted before the action that raises them.
 */
#include "contracts/windows/frmHireQuotation/frmHireQuotation.h"

#include "contracts/clsQuotationHeader.h"
#include "contracts/clsQuotationLines.h"
#include "controls/ListView.h"
#include "controls/frmSelectListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsPOSParameter.h"
#include "core/clsPastelTax.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "bookings/ChartSettings.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Returns the first field of the first row as a number, or -1 when there is no row, so an empty
// result cannot be taken for a count of 0.
std::int32_t number(const QString& sql)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const std::int32_t n = rs->eof() ? -1 : rs->field(0).value().toInt32();
    rs->close();
    return n;
}

// Builds the whole working environment for each test: database, clock, settings, tax, user, open
// shift, stock and a stubbed customer browser.
class HireQuotationWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The connection comes first because the SQL statements below run on it.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // Thursday 15 February 2024.
        clock::pin(DateTime::fromDate(QDate(2024, 2, 15), QTime(9, 0)));
        Parameters() = std::make_shared<clsParameters>();
        POSParameter() = std::make_unique<clsPOSParameter>();
        // Discounts are allowed up to 50 percent, which covers the 10 and 12 percent used in the
        // tests. Quick scan is off so that a scan opens the quantity frame.
        POSParameter()->setDiscount(true);
        POSParameter()->setMaxDiscountPerc(50);
        POSParameter()->setQuickScan(false);
        // All tax types start at 0 percent, and then number 1 gets 15, the code carried by the
        // items and charges below.
        for (std::size_t i = 0; i < TaxTypes().size(); ++i)
            TaxTypes()[i] = {QString::number(i), QString(), u"0"_s, u"0"_s};
        TaxTypes()[1].TaxPercentage = u"15"_s;
        PastelTax() = std::make_unique<clsPastelTax>();
        BuildPermissionTable();
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->setUserName(u"Anna"_s);
        CurrentUser()->setBranchID(3);
        // Without an open shift the window closes itself when first shown, so nearly all tests
        // depend on this row.
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00001', 0, True)"_s);
        // Branch 3 is the user's own branch, which makes the items visible in the list. Price3 is
        // 400 and the price per quantity 7 for all of them, while Price1 and Price2 vary.
        const auto item = [](const char* code, const char* type, const char* p1, const char* p2) {
            ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, Price1, Price2, Price3, PricePerQty, Branch, "
                              u"IsLinkCode, AllowTax, TaxCode) VALUES ('%1', 'Item %1', '%2', %3, %4, 400, 7, 3, False, "
                              u"True, 1)"_s.arg(QString::fromLatin1(code), QString::fromLatin1(type),
                                                QString::fromLatin1(p1), QString::fromLatin1(p2)));
        };
        // Daily quotations use the first price and weekly ones the second, so NS01 costs 10 a day
        // and 50 a week.
        item("TRL1", "Serial", "100", "500");
        item("NS01", "Non-Serial", "10", "50");
        item("NS02", "Non-Serial", "20", "80");
        item("ZGR3", "Serial", "1", "1");
        item("PLT1", "Plant", "99", "99");
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, Barcode, POSItem, Blocked, Item, AllowTax, "
                          u"TaxCode, ServiceChargeItem) VALUES ('CHG001', 'Delivery', 5, '6001', True, False, False, "
                          u"True, 1, False), ('FREE01', 'Free', 0, '', True, False, False, True, 1, False)"_s);
        // Replaces the browser window with a fixed choice, so btnBrowse_Click returns at once with
        // customer C001.
        mainWindowTargets().showCustomerBrowser = [](frmCustomersKestra& browser) {
            browser.Number = u"C001"_s;
            browser.IsInactive = false;   // an active customer chosen
            browser.Description = u"Brink, Pieter"_s;
            browser.Telephone = u"0218871234"_s;
        };
    }
    // The pinned clock is global and would otherwise stay at the pinned date for later tests.
    void TearDown() override { clock::unpin(); }

    // The mode is set before the load, which derives title, period and prices from it. The window
    // is not shown, so checks that run on first showing do not start here.
    std::unique_ptr<frmHireQuotation> open(int mode)
    {
        auto w = std::make_unique<frmHireQuotation>();
        w->QuoteMode = mode;
        w->Form_Load();
        return w;
    }

    static void select(frmHireQuotation& w, const QString& code)
    {
        // Earlier picks are cleared first. A test that wants several picks marks the others after
        // this call.
        w.ClearAvailableSelection();
        for (int i = 1; i <= w.lvAvailableItems->ListItemCount(); ++i) {
            if (w.lvAvailableItems->ListItems(i)->Text() == code)
                w.lvAvailableItems->ListItems(i)->setSelected(true);
        }
    }
    // Picks the item and accepts the frame with these entries.
    static void add(frmHireQuotation& w, const QString& code, const QString& qty, const QString& discount = u"0"_s)
    {
        select(w, code);
        w.btnBack_Click();
        // A failed assertion leaves only this helper, not the calling test, so later failures in
        // that test may follow from this one.
        ASSERT_FALSE(w.FrameQty->isHidden());
        w.txtItemQty->setText(qty);
        w.txtItemDiscount->setText(discount);
        w.btnQtyAccept_Click();
    }
    static QStringList codes(const frmHireQuotation& w)
    {
        QStringList out;
        for (int i = 1; i <= w.lvAvailableItems->ListItemCount(); ++i)
            out << w.lvAvailableItems->ListItems(i)->Text();
        return out;
    }
};

TEST_F(HireQuotationWindowTest, TheModeSetsTitleDurationFramePeriodAndRates)
{
    struct Case { int mode; bool image; const char* title; bool frame; const char* unit; QDate start, end; const char* rate; };
    // A week runs from the 15th to the 22nd. A month is widened to whole calendar months, here 1
    // to 29 February in a leap year. Daily mode has a duration frame only with the image layout,
    // and the unknown mode 7 gets a plain title and daily prices.
    const Case cases[] = {
        {0, false, "Hire Quotation (Daily)", false, "", QDate(2024, 2, 15), QDate(2024, 2, 15), "100.00"},
        {0, true, "Hire Quotation (Daily)", true, "Days", QDate(2024, 2, 15), QDate(2024, 2, 15), "100.00"},
        {1, false, "Hire Quotation (Weekly)", true, "Weeks", QDate(2024, 2, 15), QDate(2024, 2, 22), "500.00"},
        {2, false, "Hire Quotation (Monthly)", true, "Months", QDate(2024, 2, 1), QDate(2024, 2, 29), "400.00"},
        {7, false, "Hire Quotation", false, "", QDate(2024, 2, 15), QDate(2024, 2, 15), "100.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Set before opening, because the form decides at load whether the frame and the order
        // number are shown.
        Parameters()->setUseQuoteImageLayout(c.image);
        const auto w = open(c.mode);
        EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.title));
        EXPECT_EQ(!w->fraMonths->isHidden(), c.frame);
        if (c.frame) {
            EXPECT_EQ(w->lblMonths->text(), QString::fromLatin1(c.unit));
            EXPECT_EQ(w->txtDuration->text(), u"1"_s);
        }
        EXPECT_EQ(w->dpContractStart->date(), c.start);
        EXPECT_EQ(w->dpContractEnd->date(), c.end);
        EXPECT_EQ(!w->txtOrderNum->isHidden(), c.image);
        EXPECT_FALSE(w->btnAccept->isEnabled());
        // The branch's hire items, neither deposit containers nor other branches; a plant item by quantity.
        EXPECT_EQ(codes(*w), (QStringList{u"NS01"_s, u"NS02"_s, u"PLT1"_s, u"TRL1"_s}));
        // In code order TRL1 is row 4 and PLT1 row 3. The plant item shows its price per quantity,
        // 7.00, in each mode instead of its 99.
        EXPECT_EQ(w->lvAvailableItems->ListItems(4)->SubItems(2), QString::fromLatin1(c.rate));
        EXPECT_EQ(w->lvAvailableItems->ListItems(3)->SubItems(2), u"7.00"_s);
    }
    // Without the frame a daily quotation has duration 0 rather than 1.
    Parameters()->setUseQuoteImageLayout(false);
    EXPECT_EQ(open(0)->txtDuration->text(), u"0"_s);
}

TEST_F(HireQuotationWindowTest, FirstShowingOnTheScreen)
{
    const auto w = open(1);
    test::checkFirstSize(*w, u"frmHireQuotation"_s, {},
                         {u"cboFilter"_s, u"txtDiscountPart"_s, u"txtAgentDescription"_s, u"txtDuration"_s});
    add(*w, u"NS01"_s, u"2"_s);
    w->btnBrowse_Click();
    select(*w, u"TRL1"_s);
    w->btnBack_Click();
    // Lets Qt lay out and paint the opened frame before the picture is taken.
    QCoreApplication::processEvents();
    test::saveScreenshot(*w, u"frmHireQuotation-item-details"_s);
}

TEST_F(HireQuotationWindowTest, NoOpenShiftClosesTheWindowAndRightsDecideTheSignOut)
{
    ExecuteCompanySql(u"DELETE FROM TransactionShift"_s);
    // Loading alone raises no message, so the expected one can still be scripted before the window
    // is shown.
    const auto w = open(0);
    EXPECT_FALSE(w->SignOutOnClose());
    // Its first showing makes it the active window.
    test::prompts().expectMsgBox(u"'Anna' , no shift has been opened yet.\n\nPlease consult your supervisor for further information."_s)
        .withTitle("Quellbay");
    w->show();
    // The window closes from within the event loop, so the test keeps that loop running for up to
    // two seconds until it is gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w->isVisible(); }, 2000));
    EXPECT_FALSE(w->isVisible());

    // Looks up a permission's bit by its name. An unknown name gives 0, so no right would be
    // granted and the last expectation would fail.
    const auto right = [](const QString& name) {
        for (const PermissionEntry& e : PermissionTable())
            if (e.Name == name)
                return e.Bit;
        return 0;
    };
    CurrentUser()->setPermission(right(u"Shop"_s));
    // The right is read when a window loads, so a new one is opened after the change.
    EXPECT_TRUE(open(0)->SignOutOnClose());
}

TEST_F(HireQuotationWindowTest, SearchByCodeDescriptionAndScannedCodes)
{
    const auto w = open(0);
    w->txtSearch->setText(u"ns0"_s);
    // Key 13 is Enter. The search ignores case and matches the beginning, so "ns0" stops at NS01
    // in the first row.
    w->txtSearch_KeyDown(13);
    ASSERT_NE(w->lvAvailableItems->currentItem(), nullptr);
    EXPECT_EQ(w->lvAvailableItems->ListItems(1)->Selected(), true);
    w->cboSearch->setCurrentIndex(1);
    w->cboSearch_Click();
    // Searching by description moves that column to the front of the list.
    EXPECT_EQ(w->lvAvailableItems->header()->visualIndex(1), 0);
    w->txtSearch->setText(u"item pl"_s);
    w->txtSearch_KeyDown(13);
    // "item pl" fits "Item PLT1", which is third after NS01 and NS02.
    EXPECT_TRUE(w->lvAvailableItems->ListItems(3)->Selected());

    // Charges: a barcode gives quantity 1, a price barcode its quantity at the rate, a rate of 0 nothing.
    // Refilled, the list is in code order again whatever the last search sorted it by.
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, POSItem, Blocked, Item, AllowTax, TaxCode) VALUES "
                      u"('AAA9', 'Zebra', 1, True, False, False, True, 1)"_s);
    w->cboFilter->setCurrentIndex(1);
    w->cboFilter_Click();
    // AAA9 is first by code but last by its description "Zebra", so this order proves that the
    // list is sorted by code.
    EXPECT_EQ(codes(*w), (QStringList{u"AAA9"_s, u"CHG001"_s, u"FREE01"_s}));
    EXPECT_EQ(w->lvAvailableItems->header()->visualIndex(0), 0);
    w->cboSearch->setCurrentIndex(2);
    w->cboSearch_Click();
    EXPECT_EQ(w->txtSearch->maxLength(), 15);
    w->txtSearch->setText(u"6001"_s);
    w->txtSearch_KeyDown(13);
    EXPECT_EQ(w->txtItemQty->text(), u"1.0000"_s);
    EXPECT_EQ(w->txtSearch->text(), QString());
    w->btnQtyCancel_Click();
    // The code CHG001 is followed by 01250, read as a price of 12.50. At a rate of 5 that gives a
    // quantity of 12.50 / 5 = 2.5; the last digit does not enter into it.
    w->txtSearch->setText(u"CHG001012503"_s);
    w->txtSearch_KeyDown(13);
    EXPECT_EQ(w->txtItemQty->text(), u"2.5000"_s);
    w->btnQtyCancel_Click();
    // A rate of 0 cannot turn a price into a quantity, so the frame stays closed and the scanned
    // text remains in the box.
    w->txtSearch->setText(u"FREE01012503"_s);
    w->txtSearch_KeyDown(13);
    EXPECT_TRUE(w->FrameQty->isHidden());
    EXPECT_EQ(w->txtSearch->text(), u"FREE01012503"_s);
    w->txtSearch->setText(u"ZZZ"_s);
    w->txtSearch_KeyDown(13);
    EXPECT_TRUE(w->FrameQty->isHidden());
}

TEST_F(HireQuotationWindowTest, LinesMergeAreRefusedAndABadEntryAddsNothing)
{
    const auto w = open(0);
    // Daily lines carry their own dates: 1 to 3 March is 2 days.
    select(*w, u"NS01"_s);
    w->btnBack_Click();
    // The start stays at the pinned 15 February, so an end on the 17th makes 2 days.
    w->dpDateEnd->setDate(QDate(2024, 2, 17));
    EXPECT_EQ(w->txtDaysHours->text(), u"2"_s);
    w->txtItemQty->setText(u"3"_s);
    w->txtItemDiscount->setText(u"10"_s);
    w->btnQtyAccept_Click();
    ASSERT_EQ(w->Lines().Count(), 1);
    // 10 a day for 3 pieces over 2 days is 60, and 10 percent off leaves 54.00.
    EXPECT_EQ(w->lvSelectedItems->ListItems(1)->SubItems(3), u"54.00"_s);
    // The discount entry goes back to 0 after the accept, so it does not carry over to the next
    // item.
    EXPECT_EQ(w->txtItemDiscount->text(), u"0"_s);
    EXPECT_EQ(w->txtPaymentDue->text(), u"54.00"_s);

    // A serial item exists once, so the entered 5 becomes "X 1", and picking it again is refused
    // instead of merged.
    add(*w, u"TRL1"_s, u"5"_s);
    EXPECT_EQ(w->lvSelectedItems->ListItems(2)->Text(), u"X 1"_s);
    test::prompts().expectMsgBox(u"Item already selected."_s).withTitle("Quellbay");
    add(*w, u"TRL1"_s, u"1"_s);
    EXPECT_EQ(w->Lines().Count(), 2);

    // Two picks with a quantity that is no number: the message, and neither becomes a line.
    select(*w, u"NS02"_s);
    // Row 3 is PLT1, picked in addition to NS02. One message is scripted for the two picks, so the
    // bad entry must be reported once.
    w->lvAvailableItems->ListItems(3)->setSelected(true);
    w->btnBack_Click();
    w->txtItemQty->setText(u"two"_s);
    test::prompts().expectMsgBox(u"Only numeric values can be entered into this field"_s).withTitle("Invalid Input");
    w->btnQtyAccept_Click();
    EXPECT_EQ(w->Lines().Count(), 2);
    // Two lines exist but no customer has been chosen, and the quotation needs both before it can
    // be accepted.
    EXPECT_FALSE(w->btnAccept->isEnabled());

    // The customer makes the quotation acceptable; removing lines takes it back.
    w->btnBrowse_Click();
    EXPECT_EQ(w->txtPaymentNumber2->text(), u"Brink, Pieter"_s);
    EXPECT_EQ(w->txtTelephone->text(), u"0218871234"_s);
    EXPECT_TRUE(w->btnAccept->isEnabled());
    // Both rows are marked, yet one click removes one line, TRL1. The next click takes the
    // remaining line without a new selection.
    w->lvSelectedItems->ListItems(1)->setSelected(true);
    w->lvSelectedItems->ListItems(2)->setSelected(true);
    w->btnForward_Click();
    ASSERT_EQ(w->Lines().Count(), 1);
    EXPECT_EQ(w->Lines().Rows()[0].Code, u"NS01"_s);
    w->btnForward_Click();
    // The customer is still chosen here; the missing lines alone turn Accept off.
    EXPECT_FALSE(w->btnAccept->isEnabled());
}

TEST_F(HireQuotationWindowTest, WeeklyDurationRepricesAndCustomValuesAreChecked)
{
    const auto w = open(1);
    add(*w, u"NS01"_s, u"2"_s);
    // The weekly price of 50 for 2 pieces over one week.
    EXPECT_EQ(w->Lines().Rows()[0].PriceIncl, u"100.00"_s);
    w->dpContractEnd->setDate(QDate(2024, 2, 27));
    // An end inside a week moves out to the next full week: 15 to 27 February is 12 days, which
    // becomes 14 days or 2 weeks.
    EXPECT_EQ(w->dpContractEnd->date(), QDate(2024, 2, 29));
    EXPECT_EQ(w->txtDuration->text(), u"2"_s);
    // 50 for 2 pieces over 2 weeks is 200. Repricing writes the amount without decimals, and since
    // the cells are compared as text the expected value must leave them out as well.
    EXPECT_EQ(w->Lines().Rows()[0].PriceIncl, u"200"_s);
    EXPECT_EQ(w->txtPaymentDue->text(), u"200.00"_s);

    w->chkIsCustomDuration->setChecked(true);
    EXPECT_TRUE(w->txtDuration->isEnabled());
    // Changing the text triggers the check at once, so the message must be scripted before
    // setText. A refused value leaves the line at its last valid price.
    test::prompts().expectMsgBox(u"Please Enter a Valid Value for Weeks"_s).withTitle("Quellbay");
    w->txtDuration->setText(u"2.5"_s);
    EXPECT_EQ(w->Lines().Rows()[0].PriceIncl, u"200"_s);
    w->txtDuration->setText(u"0"_s);
    // Zero is corrected to 1 without a message, and the line falls back to the price of one week.
    EXPECT_EQ(w->txtDuration->text(), u"1"_s);
    EXPECT_EQ(w->Lines().Rows()[0].PriceIncl, u"100"_s);
    test::prompts().expectMsgBox(u"Please Enter a Valid Value for Weeks"_s);
    // A whole number can be refused as well when it is too large, and the price again stays as it
    // was.
    w->txtDuration->setText(u"40000"_s);
    EXPECT_EQ(w->Lines().Rows()[0].PriceIncl, u"100"_s);
    // Clearing the switch works the duration out from the dates again.
    w->chkIsCustomDuration->setChecked(false);
    // The dates still span 15 to 29 February, so the duration returns to 2 weeks.
    EXPECT_EQ(w->txtDuration->text(), u"2"_s);
}

TEST_F(HireQuotationWindowTest, TheAmountEditorSitsOnItsCellAndAnEmptyAmountIsZero)
{
    const auto w = open(0);
    add(*w, u"NS01"_s, u"1"_s);
    // The window has to be shown and laid out first, because visibility and cell positions are
    // compared below.
    w->show();
    QCoreApplication::processEvents();
    w->ShowLineAmountEditor(1);
    ASSERT_TRUE(w->txtInclAmount->isVisible());
    // CellRect counts from the list, while the editor is placed in the surrounding widget, so the
    // list's own position is added before comparing.
    const QRect cell = w->lvSelectedItems->CellRect(1, 4).translated(w->lvSelectedItems->pos());
    EXPECT_EQ(w->txtInclAmount->geometry(), cell);
    EXPECT_EQ(w->txtInclAmount->text(), u"10.00"_s);
    w->txtInclAmount->clear();
    // Enter commits the cleared editor. The empty text must become an amount of zero and reach the
    // total, not keep the earlier 10.00.
    w->txtInclAmount_KeyDown(13);
    EXPECT_FALSE(w->txtInclAmount->isVisible());
    EXPECT_EQ(w->Lines().Rows()[0].PriceIncl, u"0.00"_s);
    EXPECT_EQ(w->Lines().Rows()[0].ServiceCharge, u"0"_s);
    EXPECT_EQ(w->txtPaymentDue->text(), u"0.00"_s);
}

TEST_F(HireQuotationWindowTest, AcceptSavesOneQuotationAndItsLinesInOrder)
{
    const auto w = open(1);
    add(*w, u"TRL1"_s, u"1"_s);
    add(*w, u"NS01"_s, u"2"_s);
    w->txtDiscount->setText(u"10"_s);
    // TRL1 at 500 and two NS01 at 50 make 600, and 10 percent off leaves 540. The stored header
    // must show the same split of 540 and 60.
    EXPECT_EQ(w->txtPaymentDue->text(), u"540.00"_s);
    w->btnBrowse_Click();
    // Saves once before the accept, so that the accept has an existing quotation to write over.
    // The unchanged number and the count of one header show that no second one is added.
    w->SaveQuotation();
    const std::int32_t id = w->CurrentQuotationId();
    ASSERT_NE(id, 0);
    w->btnAccept_Click();
    EXPECT_EQ(w->CurrentQuotationId(), id);
    EXPECT_FALSE(w->btnAccept->isEnabled());
    EXPECT_FALSE(w->frameSearch->isEnabled());
    EXPECT_EQ(number(u"SELECT COUNT(*) FROM QuotationHeader"_s), 1);
    EXPECT_EQ(number(u"SELECT COUNT(*) FROM QuotationLines"_s), 2);

    clsQuotationHeader header;
    header.LoadFromId(id);
    EXPECT_EQ(header.CustCode(), u"C001"_s);
    EXPECT_EQ(header.TotalAmount(), Currency::fromInt(540));
    EXPECT_EQ(header.DiscountAmount(), Currency::fromInt(60));
    EXPECT_EQ(header.HireQuotationUnit(), 1);
    EXPECT_EQ(header.Duration(), Currency::fromInt(1));
    EXPECT_EQ(header.ContractEnd().date(), QDate(2024, 2, 22));
    collQuotationLines lines;
    // Reads the lines back from the database. These items count from 1, whereas the window's
    // Rows() count from 0.
    lines.GetQuotationLines(id, true);
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines.Item(1).RateCode(), u"TRL1"_s);
    EXPECT_EQ(lines.Item(2).RateCode(), u"NS01"_s);
    EXPECT_EQ(lines.Item(2).UnitAmountInc(), Currency::fromInt(50));
    EXPECT_TRUE(lines.Item(2).IsItem());

    // New asks no more; the next quotation starts empty.
    w->btnNew_Click();
    // Number 0 means that the window holds no stored quotation, so the next save makes a new one.
    EXPECT_EQ(w->CurrentQuotationId(), 0);
    EXPECT_EQ(w->Lines().Count(), 0);
    EXPECT_TRUE(w->frameSearch->isEnabled());
}

TEST_F(HireQuotationWindowTest, AFailedSaveWritesNothingAndLeavesTheQuotationOpen)
{
    const auto w = open(0);
    add(*w, u"NS01"_s, u"1"_s);
    w->btnBrowse_Click();
    // Stores a good version with one line, which the failed save must leave as it is.
    w->SaveQuotation();
    const std::int32_t id = w->CurrentQuotationId();
    add(*w, u"NS02"_s, u"1"_s);
    // The trigger lets the NS01 line through and fails on NS02, so the error comes in the middle
    // of a save, after other writes may have been made.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuseLine BEFORE INSERT ON QuotationLines WHEN "
                                       u"NEW.RateCode = 'NS02' BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Error"_s));
    w->btnAccept_Click();
    EXPECT_TRUE(w->btnAccept->isEnabled());
    EXPECT_TRUE(w->frameSearch->isEnabled());
    EXPECT_EQ(w->CurrentQuotationId(), id);
    collQuotationLines kept;
    kept.GetQuotationLines(id, true);
    // The one stored line shows that the save is all or nothing: neither the old line was lost nor
    // was a part of the new set kept.
    ASSERT_EQ(kept.Count(), 1);
    EXPECT_EQ(kept.Item(1).RateCode(), u"NS01"_s);

    // A quotation purged elsewhere is not written again under its old number.
    CompanyConnection()->executeNative(u"DROP TRIGGER refuseLine"_s);
    // The window still holds the old number while its header is gone. The save must fail and leave
    // no lines without a header.
    ExecuteCompanySql(u"DELETE FROM QuotationHeader"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Error"_s));
    w->btnAccept_Click();
    EXPECT_EQ(number(u"SELECT COUNT(*) FROM QuotationLines WHERE RateCode = 'NS02'"_s), 0);
    EXPECT_EQ(number(u"SELECT COUNT(*) FROM QuotationHeader"_s), 0);
}

TEST_F(HireQuotationWindowTest, NewAndCloseAskOnlyWhileAcceptIsEnabled)
{
    const auto w = open(0);
    modalHook<frmHireQuotation>() = nullptr;
    w->show();
    // No message is scripted here, since an empty quotation has nothing to lose.
    w->btnNew_Click();
    add(*w, u"NS01"_s, u"1"_s);
    // With a line and a customer Accept is on, and from here New and Close have to ask.
    w->btnBrowse_Click();
    test::prompts().expectMsgBox(u"Quotation Not Saved! Continue?"_s).answer(ui::vbNo).withTitle("Quellbay");
    w->btnNew_Click();
    // Answering No keeps the line, and the refused close below keeps the window open.
    EXPECT_EQ(w->Lines().Count(), 1);
    test::prompts().expectMsgBox(u"Quotation Not Saved! Continue?"_s).answer(ui::vbNo);
    w->btnClose_Click();
    EXPECT_TRUE(w->isVisible());
    test::prompts().expectMsgBox(u"Quotation Not Saved! Continue?"_s).answer(ui::vbYes);
    w->btnClose_Click();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(HireQuotationWindowTest, QuickScanTurnsEachScanIntoALineAtOnce)
{
    // Must be set before opening, because the load then starts the search box in scan mode, index
    // 2.
    POSParameter()->setQuickScan(true);
    const auto w = open(0);
    EXPECT_EQ(w->cboSearch->currentIndex(), 2);
    w->cboFilter->setCurrentIndex(1);
    w->cboFilter_Click();
    for (int scan = 0; scan < 2; ++scan) {
        w->txtSearch->setText(u"6001"_s);
        w->txtSearch_KeyDown(13);
        // The scan skips the quantity frame and empties the search box, ready for the next one.
        EXPECT_TRUE(w->FrameQty->isHidden());
        EXPECT_EQ(w->txtSearch->text(), QString());
    }
    // Charges merge: one line of two, the days of a charge being 1.
    ASSERT_EQ(w->Lines().Count(), 1);
    // Two scans of one piece at 5 give "X 2" and 5 * 2 * 1 = 10.00.
    EXPECT_EQ(w->Lines().Rows()[0].Qty, u"X 2"_s);
    EXPECT_EQ(w->Lines().Rows()[0].PriceIncl, u"10.00"_s);
    EXPECT_EQ(w->Lines().Rows()[0].IsItem, u"False"_s);
}

TEST_F(HireQuotationWindowTest, ADailyChargeTakesTheCustomersMatrixPrice)
{
    // The customer's own price for the charge is 4 with tax (3.4783 * 1.15), against the general
    // rate of 5.
    ExecuteCompanySql(u"INSERT INTO CustomerRatePrices (CustomerCode, RateCode, ExclUnitPrice, InclUnitPrice) VALUES "
                      u"('C001', 'CHG001', 3.4783, 4)"_s);
    // Mode 0 takes the customer's price, while the weekly mode 1 stays with the general rate.
    for (const auto& [mode, price] : {std::pair{0, "4.00"}, std::pair{1, "5.00"}}) {
        SCOPED_TRACE(mode);
        const auto w = open(mode);
        w->cboFilter->setCurrentIndex(1);
        w->cboFilter_Click();
        // The customer is chosen before the charge is added, because the price is looked up for
        // that customer.
        w->btnBrowse_Click();
        EXPECT_EQ(w->PriceCustomerCode(), u"C001"_s);
        add(*w, u"CHG001"_s, u"1"_s);
        ASSERT_EQ(w->Lines().Count(), 1);
        EXPECT_EQ(w->Lines().Rows()[0].PriceIncl, QString::fromLatin1(price));
    }
}

TEST_F(HireQuotationWindowTest, OnlyTheFirstOfSeveralPicksTakesTheDiscount)
{
    const auto w = open(1);
    select(*w, u"NS01"_s);
    // Row 2 is NS02, so one accept creates two lines from the same entries.
    w->lvAvailableItems->ListItems(2)->setSelected(true);
    w->btnBack_Click();
    w->txtItemQty->setText(u"1"_s);
    w->txtItemDiscount->setText(u"10"_s);
    w->btnQtyAccept_Click();
    ASSERT_EQ(w->Lines().Count(), 2);
    // The weekly 50 less 10 percent is 45.00, while NS02 keeps its full 80.00.
    EXPECT_EQ(w->Lines().Rows()[0].PriceIncl, u"45.00"_s);
    EXPECT_EQ(w->Lines().Rows()[1].PriceIncl, u"80.00"_s);
}

TEST_F(HireQuotationWindowTest, EscapeClosesTheFrameThenTheWindowAndF2WaitsForAccept)
{
    const auto w = open(0);
    w->show();
    QCoreApplication::processEvents();
    // Before the frame has been closed once, Esc leaves the window open.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    // Nothing can be accepted yet, so F2 must not save and the number stays 0.
    QTest::keyClick(w.get(), Qt::Key_F2);
    EXPECT_EQ(w->CurrentQuotationId(), 0);
    select(*w, u"NS01"_s);
    w->btnBack_Click();
    // While the frame is open, Esc closes just the frame and drops the entry.
    QTest::keyClick(w->txtItemQty, Qt::Key_Escape);
    EXPECT_TRUE(w->FrameQty->isHidden());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Lines().Count(), 0);
    // NS01 is still picked from before, so Return in the list opens the frame again, and Return in
    // the quantity box accepts it.
    QTest::keyClick(w->lvAvailableItems, Qt::Key_Return);
    ASSERT_FALSE(w->FrameQty->isHidden());
    QTest::keyClick(w->txtItemQty, Qt::Key_Return);
    EXPECT_EQ(w->Lines().Count(), 1);
    // The frame has been closed by now, so Esc closes the window. No question is asked although a
    // line exists, because without a customer Accept is off.
    QTest::keyClick(w->lvSelectedItems, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(HireQuotationWindowTest, ChosenStoredQuotationsAreReloadedAndRefusedWhileLinesExist)
{
    std::vector<std::int32_t> ids;
    {
        // The inner block destroys this window before another one loads what it stored.
        const auto w = open(1);
        // Two quotations differ in the whole part of the discount, 10 and 12, which later shows
        // whose header was loaded.
        for (const char* discount : {"10", "12"}) {
            add(*w, u"TRL1"_s, u"1"_s);
            add(*w, u"NS01"_s, u"2"_s);
            w->txtDiscount->setText(QString::fromLatin1(discount));
            w->txtDiscountPart->setText(u"05"_s);
            w->btnBrowse_Click();
            w->btnAccept_Click();
            ids.push_back(w->CurrentQuotationId());
            w->btnNew_Click();
        }
    }
    ASSERT_EQ(ids.size(), 2u);
    const auto w = open(1);
    QStringList listed;
    modalHook<frmSelectListView>() = [&](frmSelectListView& picker) {
        listed.clear();
        for (int i = 1; i <= picker.ListItemCount(); ++i)
            listed << picker.ListItems(i)->Text();
        // Row 2 becomes the current row and row 1 is marked as well, so the picker returns both
        // quotations.
        picker.lvGrid->setSelectedItem(picker.ListItems(2));
        picker.ListItems(1)->setSelected(true);
        picker.btnAccept_Click();
    };
    w->btnQuotations_Click();
    EXPECT_EQ(listed, (QStringList{QString::number(ids[0]), QString::number(ids[1])}));
    // Both quotations' lines, the second one's header.
    EXPECT_EQ(w->Lines().Count(), 4);
    EXPECT_EQ(w->CurrentQuotationId(), ids[1]);
    EXPECT_EQ(w->txtDiscount->text(), u"12"_s);
    EXPECT_EQ(w->txtDiscountPart->text(), u"05"_s);
    EXPECT_EQ(w->txtPaymentNumber1->text(), u"C001"_s);
    // The loaded quotation has lines and a customer, so it can be accepted again at once.
    EXPECT_TRUE(w->btnAccept->isEnabled());
    EXPECT_TRUE(w->FrameSales->isEnabled());
    EXPECT_TRUE(w->btnEmail->isEnabled());

    // Emptied so that the check below can tell whether the picker was opened a second time.
    listed.clear();
    test::prompts()
        .expectMsgBox(u"Cannot search for quotations when transaction is not completed."_s)
        .withTitle("Quellbay");
    w->btnQuotations_Click();
    EXPECT_TRUE(listed.isEmpty());
    EXPECT_EQ(w->Lines().Count(), 4);
    // The hook refers to this test's list, so it must be removed before the list goes out of
    // scope.
    modalHook<frmSelectListView>() = nullptr;
}

TEST_F(HireQuotationWindowTest, TheA4PrintNeedsACustomerAndLinesAndSavesNothingWithout)
{
    const auto w = open(0);
    // The customer is checked first and the lines after that, so choosing a customer leads to the
    // second message.
    test::prompts().expectMsgBox(u"Please Select a Customer"_s).withTitle("Quellbay");
    w->btnQuotationA4_Click();
    w->btnBrowse_Click();
    test::prompts().expectMsgBox(u"Quotation not saved. No Items Selected"_s).withTitle("Quellbay");
    w->btnQuotationA4_Click();
    // The print saves the quotation first, so a refusal has to come before that save.
    EXPECT_EQ(number(u"SELECT COUNT(*) FROM QuotationHeader"_s), 0);
}

TEST_F(HireQuotationWindowTest, EachPrintTakesTheLayoutTheSettingsChoose)
{
    QStringList shown;
    // Notes the name of each layout and lays out its pages, so a layout that cannot be paged with
    // this data fails here too.
    report::setPreviewer([&](const report::PreviewRequest& r) {
        shown << r.report->layout().name;
        EXPECT_GE(r.report->layoutPages().pageCount(), 1);
    });
    const auto w = open(1);
    add(*w, u"TRL1"_s, u"1"_s);
    // A charge as well, so that the layouts with a charges' sub-layout have a row in it.
    w->cboFilter->setCurrentIndex(1);
    w->cboFilter_Click();
    add(*w, u"CHG001"_s, u"1"_s);
    w->btnBrowse_Click();
    // Index 0 sends both prints to the previewer, where they can be recorded.
    w->cboReportPrinter->setCurrentIndex(0);   // Screen Print
    w->cboPOSPrinter->setCurrentIndex(0);
    // Rows are ordered to show which setting wins. Ghana VAT outranks the image layout, and images
    // outrank the preprint number. After that preprint 2 means the custom layout, an unknown 7 the
    // standard one, and the unit price setting picks the "Unit" form. The slip changes with Ghana
    // VAT alone.
    struct Case {
        bool ghana, images;
        std::int16_t preprint;
        bool exclUnit;
        const char *a4, *slip;
    } const cases[] = {
        {true, true, 2, true, "crHireQuotationGhana", "DataReport2"},
        {false, true, 2, true, "crHireQuotationImages", "drHireQuotation"},
        {false, false, 1, false, "crHireQuotation", "drHireQuotation"},
        {false, false, 0, true, "crHireQuotationUnit", "drHireQuotation"},
        {false, false, 2, false, "crHireQuotationCustom", "drHireQuotation"},
        {false, false, 2, true, "crHireQuotationCustomUnit", "drHireQuotation"},
        {false, false, 7, false, "crHireQuotation", "drHireQuotation"},
    };
    for (const Case& c : cases) {
        // The window stays open while the settings change, so they must be read at each print and
        // not kept from the load.
        Parameters()->setUseGhanaVAT(c.ghana);
        Parameters()->setUseQuoteImageLayout(c.images);
        InvoicePreprint() = c.preprint;
        POSParameter()->setDisplayExclUnitOnQuote(c.exclUnit);
        shown.clear();
        // The A4 print comes before the slip, which fixes the order of the two recorded names.
        w->btnQuotationA4_Click();
        w->btnDisplayQuotation_Click();
        EXPECT_EQ(shown, (QStringList{QString::fromLatin1(c.a4), QString::fromLatin1(c.slip)})) << c.a4;
    }
    // Every print saved the same quotation again.
    EXPECT_EQ(number(u"SELECT COUNT(*) FROM QuotationHeader"_s), 1);
    // TearDown resets neither the preprint number nor the previewer, which refers to this test's
    // list, so both are put back here.
    InvoicePreprint() = 0;
    report::setPreviewer({});
}

} // namespace
} // namespace qb

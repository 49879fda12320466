/*
 * Tests the window that edits one hire line of a contract, and the functions it uses for the time
 * charge and for finding a return movement. The fixture supplies a contract that charges every
 * day, a line builder and a helper that loads a window on a line. Tests set boxes, call the Accept
 * or Cancel handler directly and then read the line, the contract or the database. Window and test
 * share the same line and contract objects, so a write made too early shows up at once.
 */
#include "contracts/windows/frmDetailsHireItem.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsLCHVTransactions.h"
#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QDateEdit>
#include <QRadioButton>
#include <QTimeEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Monday 1 April 2024.
DateTime april(int day, int hour = 0, int minute = 0) { return DateTime::fromDate(QDate(2024, 4, day), QTime(hour, minute)); }
Currency money(double v) { return Currency::fromDouble(v); }

// Holds the contract that the windows of a test share, so costs added by one window are still
// there for the next.
class DetailsHireItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        clock::pin(april(10, 9));
        Parameters() = std::make_shared<clsParameters>();
        for (std::size_t i = 0; i < TaxTypes().size(); ++i)
            TaxTypes()[i] = {QString::number(i), QString(), u"0"_s, u"0"_s};
        TaxTypes()[0].TaxPercentage = u"15"_s;
        ExecuteCompanySql(u"INSERT INTO Item (Code, Type, Description, LinkCode) VALUES ('SER01', 'Serial', 'A', '')"_s);
        // NS01 carries the link code BULK, and its stock movements are recorded under that code
        // and not under its own.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Type, Description, LinkCode) VALUES ('NS01', 'Non-Serial', 'B', "
                          u"'BULK')"_s);
        contract = std::make_shared<clsGroupReservation>();
        // Every day charged, so the counts are the calendar's.
        contract->setChargeSaturday(true);
        contract->setChargeSunday(true);
        contract->setChargePublicHoliday(true);
    }
    void TearDown() override { clock::unpin(); }

    // Builds an unsaved line from 1 to 3 April, 08:00 to 08:00: two days at 10 for each item, so a
    // quantity of 3 gives a price of 60.
    std::shared_ptr<clsReservation> line(const char* item, int qty = 1)
    {
        auto l = std::make_shared<clsReservation>();
        l->setItemCode(QString::fromLatin1(item));
        l->setChargeSaturday(true);
        l->setChargeSunday(true);
        l->setChargeHoliday(true);
        l->setArrivalDate(april(1));
        l->setArrivalTime(DateTime::fromTime(QTime(8, 0)));
        l->setDepartureDate(april(3));
        l->setDepartureTime(DateTime::fromTime(QTime(8, 0)));
        l->setPricePerItem(money(10));
        l->setQtyTotal(static_cast<std::int16_t>(qty));
        l->setDurationCharged(money(2));
        l->setItemPrice(money(20 * qty));
        l->setStatus(u"A"_s);
        return l;
    }
    // The contract and the line must be in place before Form_Load, which fills the boxes from
    // them. The window is loaded but not shown.
    std::unique_ptr<frmDetailsHireItem> open(const std::shared_ptr<clsReservation>& l)
    {
        auto w = std::make_unique<frmDetailsHireItem>();
        w->GroupToDetailsHire = contract;
        w->ResToDetailsHire = l;
        w->Form_Load();
        return w;
    }

    std::shared_ptr<clsGroupReservation> contract;
};

// Checks the part of a day that is charged on top of whole days, with the settings below applied
// one at a time by the choice of end time.
TEST_F(DetailsHireItemTest, TimeChargeIsAShortRentHalfDayOrWholeDayWithoutAGracePeriod)
{
    Parameters()->setReturnCutOff(money(2));
    Parameters()->setHalfDay(money(0.6));
    Parameters()->setShortRentCutOff(money(3));
    Parameters()->setShortRentValue(money(0.55));
    Parameters()->setGracePeriod(1);
    // All cases start on 1 April at 08:00. One hour over a full day gives the half day 0.6 despite
    // a grace period of 1, and three hours over passes the cut-off of 2 and gives 1. A rent of two
    // and a half hours stays under 3 and gives 0.55. An end before the start charges nothing,
    // which differs from a charge of 0 beside whole days.
    struct Case {
        int endDay, hour, minute;
        double charge;
        bool nothing;
    } cases[] = {
        {2, 8, 0, 0, false},   {2, 9, 0, 0.6, false}, {2, 11, 0, 1, false},
        {2, 7, 0, 0, false},   {1, 10, 30, 0.55, false}, {1, 7, 0, 0, true},
    };
    for (const Case& c : cases) {
        const LineTimeCharge t = LineDetailsTimeCharge(
            {april(1), DateTime::fromTime(QTime(8, 0)), april(c.endDay), DateTime::fromTime(QTime(c.hour, c.minute))});
        EXPECT_EQ(t.charge, money(c.charge)) << c.endDay << " " << c.hour;
        EXPECT_EQ(t.chargesNothing, c.nothing) << c.endDay << " " << c.hour;
    }
    // A short rent whose value is 0 charges nothing: the half day is not tried.
    Parameters()->setShortRentValue(Currency());
    const LineTimeCharge t =
        LineDetailsTimeCharge({april(1), DateTime::fromTime(QTime(8, 0)), april(1), DateTime::fromTime(QTime(9, 0))});
    EXPECT_EQ(t.charge, Currency());
    EXPECT_TRUE(t.chargesNothing);
}

// Two days at 10 are 20, and with a quantity of 3 they are 60. The serial line stays at 20
// although it is given the same quantity.
TEST_F(DetailsHireItemTest, AdjustmentValueCountsTheQuantityOfABulkLineOnly)
{
    struct Case {
        const char* item;
        bool add;
        const char* value;
    } cases[] = {{"NS01", true, "60.00"}, {"NS01", false, "-60.00"}, {"SER01", true, "20.00"}, {"SER01", false, "-20.00"}};
    for (const Case& c : cases) {
        auto w = open(line(c.item, 3));
        (c.add ? w->radAdd : w->radSubtract)->setChecked(true);
        w->txtHireDayAdjustment->setText(u"2"_s);
        EXPECT_EQ(w->txtAdjustment->text(), QString::fromLatin1(c.value)) << c.item << c.add;
        EXPECT_EQ(w->txtHireDayAdjust->text(), c.add ? u"2.00"_s : u"-2.00"_s);
        // The line holds 2 days, so adding 2 gives 4 and subtracting 2 gives 0.
        EXPECT_EQ(w->txtHireDayTotal->text(), c.add ? u"4.00"_s : u"0.00"_s);
    }
}

TEST_F(DetailsHireItemTest, PartialTypingChangesNothingAndZeroBringsTheStoredValuesBack)
{
    auto w = open(line("SER01"));
    w->radAdd->setChecked(true);
    // The total still reads "2", as loaded and without decimals, which shows that it was not even
    // rewritten.
    for (const QString& text : {u"0."_s, u""_s, u"ab"_s}) {
        w->txtHireDayAdjustment->setText(text);
        EXPECT_EQ(w->txtHireDayTotal->text(), u"2"_s) << text.toStdString();
    }
    w->txtHireDayAdjustment->setText(u"1.125"_s);
    EXPECT_EQ(w->txtHireDayAdjust->text(), u"1.00"_s);
    // An end on 5 April makes 4 days. The adjustment counts as 1, so 5 days are charged, and at 10
    // each that is 50.
    w->dpResDateEnd->setDate(QDate(2024, 4, 5));
    EXPECT_EQ(w->txtTotalDays->text(), u"4.00"_s);
    EXPECT_EQ(w->txtHireDayTotal->text(), u"5.00"_s);
    EXPECT_EQ(w->txtTotalIncl->text(), u"50.00"_s);
    // Zero brings back the 2 days stored on the line, not the 4 that the changed dates would give.
    w->txtHireDayAdjustment->setText(u"0"_s);
    EXPECT_EQ(w->txtHireDayTotal->text(), u"2.00"_s);
    EXPECT_EQ(w->txtHireDayAdjust->text(), u"0.00"_s);
    EXPECT_EQ(w->txtAdjustment->text(), u"0.00"_s);
}

TEST_F(DetailsHireItemTest, AcceptRefusesANegativeTotalAndOtherwiseWritesTheLine)
{
    auto l = line("SER01");
    auto w = open(l);
    // Just below zero, the smallest step that must be refused.
    w->txtHireDayTotal->setText(u"-0.01"_s);
    test::prompts().expectMsgBox(u"Hire Day less than Zero!"_s).withTitle("Quellbay");
    w->btnAccept_Click();
    EXPECT_FALSE(w->Accept());
    // The refusal comes before anything is written to the line.
    EXPECT_EQ(l->DurationCharged(), money(2));

    w->radAdd->setChecked(true);
    // The new date works the total out again, which replaces the -0.01: three days, so 30 at 10
    // each.
    w->dpResDateEnd->setDate(QDate(2024, 4, 4));
    w->btnAccept_Click();
    EXPECT_TRUE(w->Accept());
    EXPECT_EQ(l->DurationCharged(), money(3));
    EXPECT_EQ(l->DepartureDate().date(), QDate(2024, 4, 4));
    EXPECT_EQ(l->IncrementDate().date(), QDate(2024, 4, 4));
    EXPECT_EQ(l->ItemPrice(), money(30));
    EXPECT_EQ(l->QtyMain(), Currency());
    EXPECT_EQ(l->Status(), u"A"_s);
}

// The edited date lives only in the window until Accept, so the shared line keeps its 3 April.
TEST_F(DetailsHireItemTest, CancelLeavesTheLineAlone)
{
    auto l = line("SER01");
    auto w = open(l);
    w->dpResDateEnd->setDate(QDate(2024, 4, 6));
    w->btnCancel_Click();
    EXPECT_FALSE(w->Accept());
    EXPECT_EQ(l->DepartureDate().date(), QDate(2024, 4, 3));
    EXPECT_EQ(l->DurationCharged(), money(2));
}

// Accepting a bulk line also updates the stock movement that recorded its return, and must pick
// the right one of several.
TEST_F(DetailsHireItemTest, AcceptOfABulkLineRewritesItsNewestReturnMovement)
{
    auto l = line("NS01", 4);
    l->setDurationCharged(money(2.5));
    l->setPricePerItem(money(12));
    // Returns have negative quantities. The newest movement is the 3, which is not a return, so
    // the -4 before it must be found.
    for (double qty : {-2.0, -4.0, 3.0}) {
        clsLCHVTransactions m;
        m.setBookingNum(77);
        m.setItemCode(u"BULK"_s);
        m.setTransQty(money(qty));
        m.Save();
    }
    // Puts the movements on booking 0, the number under which they are looked up below.
    ExecuteCompanySql(u"UPDATE LCHVTransactions SET BookingNum = 0"_s);
    auto w = open(l);
    w->txtHireDayTotal->setText(u"2.50"_s);
    w->btnAccept_Click();
    const std::int32_t id = FindReturnMovementId(0, u"BULK"_s);
    clsLCHVTransactions newest;
    newest.LoadFromId(id);
    EXPECT_EQ(newest.TransQty(), money(-4));
    EXPECT_EQ(newest.HireDays(), money(2.5));
    EXPECT_EQ(newest.ItemPrice(), money(12));
    // 4 items for 2.5 days at 12 make 120. The quantity counts without its sign.
    EXPECT_EQ(newest.TotalAmount(), money(120));
    EXPECT_EQ(newest.TransDate().date(), QDate(2024, 4, 3));
    clsLCHVTransactions older;
    // The three movements were saved in a row, so the id before the -4 belongs to the -2, which
    // must stay untouched.
    older.LoadFromId(id - 1);
    EXPECT_EQ(older.HireDays(), Currency());
}

// The insurance cost is first created on the contract by one window and then moved by a second
// one.
TEST_F(DetailsHireItemTest, SupplierPricingMovesTheInsuranceLineByTheChangeOfDays)
{
    Parameters()->setUseSupplierPricing(true);
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, TaxCode) VALUES ('INS', 'Insurance', 0)"_s);
    ExecuteCompanySql(u"UPDATE Item SET ItemCategoryCode = 1, ItemSubCategoryCode = 2"_s);
    // Links the item to its insurance: the item's category pair leads to this row, and its rate
    // code leads to INS in Rates.
    ExecuteCompanySql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, InsuranceRateCode) "
                      u"VALUES (1, 2, 'INS')"_s);
    auto l = line("SER01");
    l->setDurationCharged(money(3));
    auto w = open(l);
    w->txtHireDayTotal->setText(u"4.50"_s);
    w->btnAccept_Click();
    ASSERT_EQ(contract->AddCosts().Count(), 1);
    // The contract had no insurance line yet, so the new one takes the full 4.5 days and not just
    // the change of 1.5.
    EXPECT_EQ(contract->AddCosts().Item(0).Qty(), money(4.5));

    auto again = open(line("SER01"));
    // Set after the window has loaded 2 days, so the change must be measured from the line at
    // Accept. 6 less 4.5 is 1.5, which takes the quantity from 4.5 to 6; measured from 2 it would
    // reach 8.5.
    again->ResToDetailsHire->setDurationCharged(money(4.5));
    again->txtHireDayTotal->setText(u"6.00"_s);
    again->btnAccept_Click();
    EXPECT_EQ(contract->AddCosts().Item(0).Qty(), money(6));
}

TEST_F(DetailsHireItemTest, FirstSizeFitsTheScreen)
{
    auto w = open(line("SER01"));
    test::checkFirstSize(*w, u"frmDetailsHireItem"_s);
}

} // namespace
} // namespace qb

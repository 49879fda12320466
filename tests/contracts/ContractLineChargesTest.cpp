/*
 * Checks how contract lines are charged and how bulk movement records follow a contract. The line
 * tests build one booking in memory over a stored row, set the contract, the pricing options and
 * the global parameters, call one pricing function, and compare the charged days and prices left
 * on the line. The bulk tests work on stored issues and their movements instead, and read the
 * tables back after a date sync or a transfer to another contract. Settings are shared between the
 * rows of a test, so each loop sets what its rows depend on.
 */
#include "contracts/ContractPricing/BulkMovementRecords.h"
#include "contracts/ContractPricing/LineCharges.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/RecordFields.h"
#include "core/clsPOSParameter.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }
// The year is fixed because the expected prices rest on month lengths: 31 days in March and 30 in
// April.
DateTime day(int month, int d) { return DateTime::fromDate(QDate(2024, month, d)); }

class ContractLineChargesTest : public test::BookingFixture {
protected:
    // Monthly rates, supplier pricing and negative discounts start switched off, and the POS
    // parameters are created anew, so a test turns on just what it examines.
    void SetUp() override
    {
        BookingFixture::SetUp();
        POSParameter() = std::make_unique<clsPOSParameter>();
        Parameters()->setMonthlyFixedRate(false);
        Parameters()->setUseSupplierPricing(false);
        Parameters()->setAllowNegativeDiscount(false);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Type, Price1) VALUES ('DRL', 'Serial', 10), "
                          u"('CONT', 'Container', 10), ('REC', 'Recovery', 10)"_s);
    }
    // A line on file, so that its number and rain days are its own.
    std::unique_ptr<clsReservation> line(const QString& item, const DateTime& from, const DateTime& to,
                                         std::int32_t number = 80)
    {
        ExecuteCompanySql(u"DELETE FROM Bookings"_s);
        insertBooking(number, item, u"L"_s, u"1 January 2024"_s, u"2 January 2024"_s);
        auto r = std::make_unique<clsReservation>();
        r->LoadFromId(number);
        r->setArrivalDate(from);
        r->setDepartureDate(to);
        r->setPricePerItem(cur(10));
        r->setQtyMain(cur(1));
        return r;
    }
    // The 1st to the 4th of March 2024 runs from Friday to Monday, so without these settings the
    // weekend could drop out of the expected day counts.
    static void everyDayCharged()
    {
        Parameters()->setIncrementSunday(true);
        Parameters()->setIncrementSaturday(true);
        Parameters()->setIncrementHoliday(true);
    }
    // The framework builds a new fixture object for each test, so both start with their defaults,
    // but changes made in one row of a loop carry over to the next.
    clsGroupReservation contract;
    ContractPricingOptions options;
};

// The 4th to the 8th counts as 4 days. Without supplier pricing the row with status 1 is deducted,
// 4 - 1 = 3; with it the row with status 2 is, 4 - 2 = 2. An adjustment of -9 would give -6 and is
// held at 0.
TEST_F(ContractLineChargesTest, TheRecomputeDeductsRainOrOffHireDaysAndNeverGoesNegative)
{
    ExecuteCompanySql(u"INSERT INTO RainDayHistory (RDDate, BookingNumber, QTY, OHDStatus) VALUES "
                      u"(#5 March 2024#, 80, 1, 1), (#6 March 2024#, 80, 2, 2)"_s);
    struct Case {
        bool supplierPricing;
        double adjust, days, rain;
    } cases[] = {{false, 0, 3, 1}, {true, 0, 2, 2}, {false, -9, 0, 1}};
    for (const Case& c : cases) {
        Parameters()->setUseSupplierPricing(c.supplierPricing);
        auto r = line(u"DRL"_s, day(3, 4), day(3, 8));
        r->setAdjustQTY(cur(c.adjust));
        r->setRainDay(true);
        EXPECT_TRUE(RecomputeLineCharge(*r, contract, RecomputeForm::RainDay, options).isEmpty());
        EXPECT_EQ(r->NumberOfRainDay(), cur(c.rain));
        EXPECT_EQ(r->DurationCharged(), cur(c.days));
        EXPECT_EQ(r->ItemPrice(), cur(10 * c.days));
        EXPECT_FALSE(r->RainDay());
    }
    // The rain-day form clears the line's rain-day mark once the days are deducted; the on-rent
    // form must leave it set.
    auto onRent = line(u"DRL"_s, day(3, 4), day(3, 8));
    onRent->setRainDay(true);
    RecomputeLineCharge(*onRent, contract, RecomputeForm::OnRent, options);
    EXPECT_TRUE(onRent->RainDay());
}

// The line's own status is D in both runs, so what decides is the status shown on the form. Header
// dates a week later than the line's make it visible which period was used.
TEST_F(ContractLineChargesTest, UnderDayLimitsARainDayOnAnOpenContractPricesOverTheHeaderDates)
{
    POSParameter()->setDayLimitRate(true);
    options.startDate = day(3, 11);
    options.endDate = day(3, 15);
    options.billingMonth = 3;
    options.billingYear = 2024;
    for (const char* shown : {"D", "L"}) {
        options.shownStatus = QString::fromLatin1(shown);
        auto r = line(u"DRL"_s, day(3, 4), day(3, 8));
        r->setStatus(u"D"_s);
        RecomputeLineCharge(*r, contract, RecomputeForm::RainDay, options);
        // Compares two truth values, so it covers both runs: the arrival moves to 11 March when D
        // is shown and must not when L is.
        EXPECT_EQ(r->ArrivalDate() == day(3, 11), options.shownStatus == u"D"_s) << shown;
    }
}

// Both end days count here, so 1 to 30 March is 30 days. A part month costs 300 × 30 / 31 =
// 290.32, rounded once at the end; multiplying the rounded day rate, 9.68 × 30, would give 290.40.
// For monthly billed lines the quantity of 2 is applied before rounding, giving 580.65, while a
// recovery line ignores it.
TEST_F(ContractLineChargesTest, OnRentPricesByBillingKind)
{
    struct Case {
        const char* what;
        std::int16_t container, billed, recovery, fixedTerm, unit;
        int lastDay;
        double qty, itemPrice, pricePerItem;
    } cases[] = {
        {"container, whole month", 1, 0, 0, 0, 0, 31, 1, 300, 300},
        {"container, 30 of 31 days", 1, 0, 0, 0, 0, 30, 1, 290.32, 9.68},
        {"monthly billed, whole month", 0, 1, 0, 0, 0, 31, 2, 600, 300},
        {"monthly billed, 30 days", 0, 1, 0, 0, 0, 30, 2, 580.65, 9.68},
        {"recovery", 0, 0, 1, 0, 0, 30, 2, 290.32, 9.68},
        {"fixed per week", 0, 0, 0, 1, 1, 12, 2, 120, 60},
    };
    Parameters()->setMonthlyFixedRate(true);
    for (const Case& c : cases) {
        options.monthlyContainer = c.container;
        options.monthlyBilled = c.billed;
        options.monthlyRecovery = c.recovery;
        options.fixedTerm = c.fixedTerm;
        options.fixedTermUnit = c.unit;
        // The same container item serves all rows, so the differences between them come from the
        // options and not from the item type.
        auto r = line(u"CONT"_s, day(3, 1), day(3, c.lastDay));
        r->setQtyMain(cur(c.qty));
        EXPECT_TRUE(ApplyOnRentBillingPrice(*r, options, cur(300), cur(60))) << c.what;
        EXPECT_EQ(r->DurationCharged(), cur(c.lastDay)) << c.what;
        EXPECT_EQ(r->ItemPrice(), cur(c.itemPrice)) << c.what;
        EXPECT_EQ(r->PricePerItem(), cur(c.pricePerItem)) << c.what;
    }
    options = {};
    // False means that no special billing applied and the line is untouched, here still at its
    // price of 10. The last check shows that a monthly container also needs the monthly fixed rate
    // parameter.
    options.fixedTerm = 1; // no unit: an ordinary contract
    auto plain = line(u"CONT"_s, day(3, 1), day(3, 30));
    EXPECT_FALSE(ApplyOnRentBillingPrice(*plain, options, cur(300), cur(60)));
    EXPECT_EQ(plain->PricePerItem(), cur(10));
    Parameters()->setMonthlyFixedRate(false);
    options.monthlyContainer = 1;
    EXPECT_FALSE(ApplyOnRentBillingPrice(*plain, options, cur(300), cur(60)));
}

// A daily line counts 3 days from the 1st to the 4th, as the last day is left out; monthly
// containers, monthly contracts and fixed terms count it and get 4. The adjustment then adds to a
// monthly contract, 4 + 1 = 5, but not to a fixed term, and 3 - 9 is held at 0.
TEST_F(ContractLineChargesTest, TheChargedDaysOfAReturnedLine)
{
    everyDayCharged();
    struct Case {
        const char* what;
        const char* item;
        bool monthlyFixedRate, monthlyContract, fixedTerm;
        double adjust, days;
    } cases[] = {
        {"per day", "DRL", false, false, false, 0, 3},
        {"monthly container", "CONT", true, false, false, 0, 4},
        {"container without monthly rates", "CONT", false, false, false, 0, 3},
        {"recovery", "REC", false, true, false, 1, 4},
        {"monthly contract", "DRL", false, true, false, 1, 5},
        {"fixed term ignores adjustments", "DRL", false, false, true, 5, 4},
        {"never below nothing", "DRL", false, false, false, -9, 0},
    };
    for (const Case& c : cases) {
        // Each row sets all of these again, because the parameters and the contract keep the
        // values of the row before.
        Parameters()->setMonthlyFixedRate(c.monthlyFixedRate);
        contract.setMonthlyBilled(c.monthlyContract);
        contract.setFixedTerm(c.fixedTerm);
        contract.setFixedTermUnit(c.fixedTerm ? 1 : 0);
        auto r = line(QString::fromLatin1(c.item), day(3, 1), day(3, 4));
        r->setAdjustQTY(cur(c.adjust));
        ReturnedLineChargedDays(*r, contract);
        EXPECT_EQ(r->DurationCharged(), cur(c.days)) << c.what;
    }
}

// April has 30 days, so 300 a month is 10 a day. A change-over charges 10 days × 10 = 100 without
// the quantity of 2, whereas the other monthly rows take the 123 passed in. The daily row does
// multiply it: 3 × 10 × 2 = 60.
TEST_F(ContractLineChargesTest, ThePriceOfAReturnedLine)
{
    struct Case {
        const char* what;
        bool monthlySerial, changeover, fixedTerm;
        double days, itemPrice, pricePerItem;
        const char* caption;
    } cases[] = {
        {"monthly with a change-over", true, true, false, 10, 100, 10, "Rate PD"},
        {"monthly, part of the month", true, false, false, 10, 123, 10, "Rate PD"},
        {"monthly, the whole month", true, false, false, 30, 123, 300, "Rate PM"},
        {"fixed per week", false, false, true, 10, 120, 60, "RatePW"},
        {"per day", false, false, false, 3, 60, 10, ""},
    };
    for (const Case& c : cases) {
        contract.setFixedTerm(c.fixedTerm);
        contract.setFixedTermUnit(c.fixedTerm ? 1 : 0);
        // The dates are the same in all rows, so the whole-month row is recognised by its 30
        // charged days and not by its period.
        auto r = line(u"DRL"_s, day(4, 1), day(4, 10));
        r->setMonthlyBilled(c.monthlySerial);
        r->setChangeover(c.changeover);
        r->setMonthlyFixedAmount(cur(300));
        r->setDurationCharged(cur(c.days));
        r->setQtyMain(cur(2));
        EXPECT_EQ(ReturnedLinePrice(*r, contract, cur(60), cur(123)), QString::fromLatin1(c.caption)) << c.what;
        EXPECT_EQ(r->ItemPrice(), cur(c.itemPrice)) << c.what;
        EXPECT_EQ(r->PricePerItem(), cur(c.pricePerItem)) << c.what;
    }

    Parameters()->setThisDatabaseManages(7);
    contract.setFixedTerm(false);
    // With this setting a line that runs to the end of April costs price times quantity, 10 × 3 =
    // 30, and not times its 29 charged days. A line ending one day earlier costs nothing.
    for (const int last : {30, 29}) {
        auto r = line(u"DRL"_s, day(4, 1), day(4, last));
        r->setQtyMain(cur(3));
        r->setDurationCharged(cur(last - 1));
        ReturnedLinePrice(*r, contract, Currency(), Currency());
        EXPECT_EQ(r->ItemPrice(), last == 30 ? cur(30) : Currency()) << last;
    }
}

class BulkMovementRecordsTest : public test::BookingFixture {
protected:
    static std::int32_t number(const QString& sql) { return fields::firstNumber(sql); }
    // Adds one movement dated 2 March with a quantity of 4. Zero hire days and a zero price stand
    // for a movement not charged yet.
    static void movement(std::int32_t mainId, std::int32_t booking, double hireDays, double price, std::int32_t contractId)
    {
        ExecuteCompanySql(u"INSERT INTO LCHVTransactions (MainID, ItemCode, BookingNum, HireDays, ItemPrice, "
                          u"ContractID, TransQTY, TransDate) VALUES (?, 'AB', ?, ?, ?, ?, 4, #2 March 2024#)"_s,
                          {Variant(mainId), Variant(booking), Variant(cur(hireDays)), Variant(cur(price)),
                           Variant(contractId)});
    }
};

// The first movement is already charged and must keep its date. Of the two uncharged ones just the
// earlier, Id 2, takes the new start date; the lowest Id and the count together pin down that
// single row.
TEST_F(BulkMovementRecordsTest, OnlyTheFirstUnchargedMovementTakesTheStartDate)
{
    movement(1, 90, 3, 10, 0);
    movement(1, 90, 0, 0, 0);
    movement(1, 90, 0, 0, 0);
    insertBooking(90, u"AB"_s, u"L"_s, u"1 March 2024"_s, u"9 March 2024"_s);
    clsReservation r;
    r.LoadFromId(90);
    SyncBulkMovementDates(r, day(3, 1));
    EXPECT_EQ(number(u"SELECT MIN(Id) FROM LCHVTransactions WHERE TransDate = #1 March 2024#"_s), 2);
    EXPECT_EQ(number(u"SELECT COUNT(*) FROM LCHVTransactions WHERE TransDate = #1 March 2024#"_s), 1);

    // The movements above were stored under contract id 0, one of them with a price; none exist
    // for 5.
    EXPECT_TRUE(HasPricedBulkMovements(0));
    EXPECT_FALSE(HasPricedBulkMovements(5));
}

TEST_F(BulkMovementRecordsTest, ATransferCopiesIssuesAndMovementsOrNothing)
{
    ExecuteCompanySql(u"INSERT INTO LCHVMain (MainID, ClientCode, GroupNum, ContractID, BookingNum, ItemCode, Invoice, "
                      u"Issued, Returned, Balance, LinkCode, InProcess) VALUES "
                      u"(1, 'O''Neill', 10, 3, 90, 'AB', 'I''1', 8, 2, 6, 'LK', 0), "
                      u"(2, 'O''Neill', 10, 3, 90, 'CD', '', 5, 0, 5, 'LK2', 1)"_s);
    movement(1, 90, 3, 10, 3);
    movement(1, 90, 0, 0, 3);
    movement(2, 90, 0, 0, 3);
    ExecuteCompanySql(u"DELETE FROM DocumentNumberMaster WHERE DocumentKey = 'LCHVMainID'"_s);
    ExecuteCompanySql(u"INSERT INTO DocumentNumberMaster (DocumentKey, CurrentNumber) VALUES ('LCHVMainID', 500)"_s);
    // Only the number is set on the target, so the contract id 3 expected on the copies comes from
    // the source issues.
    clsGroupReservation target;
    target.setNumber(20);

    // Every id after the first is taken: the second row finds none free, and nothing is kept.
    for (int id = 502; id <= 610; ++id)
        ExecuteCompanySql(u"INSERT INTO LCHVMain (MainID, GroupNum, ItemCode) VALUES (?, 99, 'X')"_s, {Variant(id)});
    {
        // The transfer relies on the caller's transaction. This guard goes out of scope without a
        // commit, which undoes the first issue, already copied when the second one failed.
        db::TransactionGuard guard(CompanyConnection());
        EXPECT_THROW(TransferBulkIssues(10, target, 90, 91), Error);
    }
    EXPECT_EQ(number(u"SELECT COUNT(*) FROM LCHVMain WHERE GroupNum = 20"_s), 0);
    EXPECT_EQ(number(u"SELECT COUNT(*) FROM LCHVTransactions"_s), 3);

    // Frees the ids so that the same transfer can succeed. The result is checked as being above
    // 500 and not as an exact id, since the failed attempt may have used up numbers.
    ExecuteCompanySql(u"DELETE FROM LCHVMain WHERE GroupNum = 99"_s);
    {
        db::TransactionGuard guard(CompanyConnection());
        TransferBulkIssues(10, target, 90, 91);
        guard.commit();
    }
    EXPECT_EQ(number(u"SELECT COUNT(*) FROM LCHVMain WHERE GroupNum = 20 AND BookingNum = 91 AND ContractID = 3 "
                     u"AND ClientCode = 'O''Neill'"_s),
              2);
    const std::int32_t ab = number(u"SELECT MainID FROM LCHVMain WHERE GroupNum = 20 AND ItemCode = 'AB'"_s);
    EXPECT_GT(ab, 500);
    // The helper takes plain SQL without parameters, so the id is put into the text. Both AB
    // movements must hang on the new issue's id, not on the old one.
    EXPECT_EQ(number(u"SELECT COUNT(*) FROM LCHVTransactions WHERE MainID = ? AND BookingNum = 91 AND TransQTY = 4"_s
                         .replace(u"?"_s, QString::number(ab))),
              2);
    EXPECT_EQ(number(u"SELECT COUNT(*) FROM LCHVTransactions WHERE BookingNum = 91"_s), 3);
    // The source issues are still there: a transfer copies and does not move.
    EXPECT_EQ(number(u"SELECT COUNT(*) FROM LCHVMain WHERE GroupNum = 10"_s), 2);
}

} // namespace
} // namespace qb

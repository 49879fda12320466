// Charging settled orders to a booking's or a contract's additional costs.

#include "BillFixture.h"
#include "TableSittingsFixture.h"

#include "restaurant/InHouseCharges.h"

#include "core/modGeneral/TaxArithmetic.h"
#include "platform/types/Error.h"
#include "transactions/clsTransaction.h"


using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// The text must be a valid number, because the parsed result is used without a check.
Currency money(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

// Sets up one booking, 812, and one contract, 31, along with settings that split an order into an
// in-house line and a service-charge line, both taxed at 15 %.
class InHouseChargesTest : public TableSittingsTest {
protected:
    void SetUp() override
    {
        TableSittingsTest::SetUp();
        // The tax table outlives the test, so TearDown empties both entries again. Code 1, used by
        // both charges, means 15 %.
        TaxTypes()[0].TaxPercentage = u"0"_s;
        TaxTypes()[1].TaxPercentage = u"15"_s;
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, TaxCode, AllowTax) VALUES "
                          "('INH', 'Restaurant', 0, 1, True), ('SCI', 'Service charge', 0, 1, True)"_s);
        // A booking row with what a load insists on.
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, "
                          "ClientDescription, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, "
                          "CreationTimestamp, Invoiced, DurationCharged, WebCreationTimeStamp, GroupNumber) VALUES "
                          "(812, 'R1', 0, 'L', 'C1', 'Guest', #1 March 2024#, #08:00:00#, #5 March 2024#, "
                          "#08:00:00#, #1 March 2024#, False, 0, #1 March 2024#, 0)"_s);
        ExecuteCompanySql(u"INSERT INTO Groups ([Number], Status) VALUES (31, 'A')"_s);
        settings.InHouseRate = menuCharge(u"INH"_s);
        settings.SCInvoicedCode = u"SCI"_s;
        settings.SCInvoiced = menuCharge(u"SCI"_s);
        settings.ServiceChargeTaxCode = 1;
        settings.ServiceChargePercent = Currency::fromInt(10);
    }
    void TearDown() override
    {
        TaxTypes()[0].TaxPercentage.clear();
        TaxTypes()[1].TaxPercentage.clear();
        TableSittingsTest::TearDown();
    }
    // Every order carries both the booking and the contract number, so the payment type alone
    // decides where it goes: 2 to the booking, 3 to the contract. The price includes the tax and
    // the service charge.
    static TransactionPtr order(std::int32_t type, const char* price, const char* tax, const char* serviceCharge)
    {
        auto o = std::make_shared<clsTransaction>();
        o->setPaymentType(type);
        o->setBookingNum(812);
        o->setGroupNum(31);
        o->setPrice1(money(price));
        o->setTaxAmount(money(tax));
        o->setServiceChargeAmount(money(serviceCharge));
        return o;
    }
    struct Line {
        Currency qty, amount, excl;
        int type = 0;
    };
    // Reads the one line of a charge from either table; the two name their charge and amount
    // columns differently. More than one row fails the check, which catches a repeated charge that
    // adds a row instead of adding to the existing one. Without a row it returns zeros instead of
    // reading past the end.
    static Line line(const QString& table, const QString& code)
    {
        const bool booking = table == u"ReservationAdditionalCosts"_s;
        const auto rs = OpenCompanyRecordset(u"SELECT * FROM "_s + table + u" WHERE "_s +
                                                 (booking ? u"RateCode"_s : u"Rate"_s) + u" = '"_s + code + u"'"_s,
                                             db::CursorType::Static, db::LockType::ReadOnly);
        EXPECT_EQ(rs->recordCount(), 1) << code.toStdString();
        if (rs->eof())
            return {};
        return {rs->value(u"Qty"_s).toCurrency(), rs->value(booking ? u"InclCharge"_s : u"Amount"_s).toCurrency(),
                rs->value(u"ExclCharge"_s).toCurrency(), rs->value(u"Type"_s).toInt32()};
    }
    InHouseSettings settings;
};

TEST_F(InHouseChargesTest, TheBookingsTwoLinesCountTheOrdersAndAddTheirAmounts)
{
    // The food line gets 110 - 10 = 100. Without tax the order is 110 - 14.34 = 95.66 and the
    // service charge 10 / 1.15 = 8.70, which leaves 86.96 for the food.
    const auto first = order(2, "110", "14.34", "10");
    InHouseCharges::ChargeOrder(*first, settings);
    Line food = line(u"ReservationAdditionalCosts"_s, u"INH"_s);
    EXPECT_EQ(food.type, 2);
    EXPECT_EQ(food.qty, Currency::fromInt(1));
    EXPECT_EQ(food.amount, money("100"));
    EXPECT_EQ(food.excl, money("86.96"));
    Line service = line(u"ReservationAdditionalCosts"_s, u"SCI"_s);
    EXPECT_EQ(service.amount, money("10"));
    EXPECT_EQ(service.excl, money("8.7"));

    // The same order again goes onto the same row: the quantity counts orders, and 2 x 86.96 gives
    // 173.92.
    InHouseCharges::ChargeOrder(*first, settings);
    food = line(u"ReservationAdditionalCosts"_s, u"INH"_s);
    EXPECT_EQ(food.qty, Currency::fromInt(2));
    EXPECT_EQ(food.amount, money("200"));
    EXPECT_EQ(food.excl, money("173.92"));
}

TEST_F(InHouseChargesTest, WithoutAServiceChargeOnlyTheInHouseLineIsTouched)
{
    // With the percentage at zero, each order's exclusive amount stays at the full 110 - 14.34 =
    // 95.66, and two of them make 191.32.
    settings.ServiceChargePercent = Currency();
    const auto removed = order(3, "110", "14.34", "10");
    removed->setServiceChargeRemoved(true);
    InHouseCharges::ChargeOrder(*removed, settings);
    InHouseCharges::ChargeOrder(*removed, settings);
    const Line food = line(u"GroupAdditionalCosts"_s, u"INH"_s);
    EXPECT_EQ(food.qty, Currency::fromInt(2));
    // No percentage: nothing of the service charge is taken off the exclusive amount.
    EXPECT_EQ(food.excl, money("191.32"));
    EXPECT_EQ(count(u"SELECT * FROM GroupAdditionalCosts WHERE Rate = 'SCI'"_s), 0);
}

TEST_F(InHouseChargesTest, AMissingBookingContractOrChargeIsRefusedAndWritesNothing)
{
    const auto gone = order(2, "50", "0", "0");
    // Each case breaks one thing only. The in-house charge is cleared last because the first two
    // cases must fail on their booking or contract, not on a missing charge.
    gone->setBookingNum(999);
    EXPECT_THROW(InHouseCharges::ChargeOrder(*gone, settings), Error);
    const auto noContract = order(3, "50", "0", "0");
    noContract->setGroupNum(0);
    EXPECT_THROW(InHouseCharges::ChargeOrder(*noContract, settings), Error);
    settings.InHouseRate.reset();
    EXPECT_THROW(InHouseCharges::ChargeOrder(*order(3, "50", "0", "0"), settings), Error);
    // A refusal has to come before the first write, or the guest would be left with half a charge.
    EXPECT_EQ(count(u"SELECT * FROM ReservationAdditionalCosts"_s), 0);
    EXPECT_EQ(count(u"SELECT * FROM GroupAdditionalCosts"_s), 0);
    EXPECT_EQ(count(u"SELECT * FROM Bookings"_s), 1) << "no booking is made for the missing one";
}

} // namespace
} // namespace qb::test

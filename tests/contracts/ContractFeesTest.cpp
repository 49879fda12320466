/*
 * Checks how return fees, charges, hygiene visits and remarks are added to a contract's collection
 * of cost lines. A fee function looks up its charge by rate code and adds to the line already
 * there for that code, or creates one; remarks are not merged. Amounts include tax, and the part
 * without tax is kept beside them. The fixture supplies the rates, the 15% tax type they refer to
 * and the settings that name the return-fee charges, so these must be in place before a fee is
 * added.
 */
#include "contracts/BulkIssueDatabase.h"
#include "contracts/ContractFees.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Charges at 15% tax: late return 115, replacement and repair by the line, insurance 11.50, the
// hygiene visit; the point-of-sale settings name the three return-fee charges.
class ContractFeesTest : public test::BulkIssueDatabase {
protected:
    void SetUp() override
    {
        BulkIssueDatabase::SetUp();
        TaxTypes()[1].TaxPercentage = u"15"_s;
        // Only the first entry names std::pair; the list takes its element type from it and the
        // other braces convert to that type. A rate of 0 marks a charge whose price comes from the
        // contract line.
        for (const auto& [code, rate] : {std::pair{"LATE", 115.0}, {"REPL", 0.0}, {"FIX", 0.0}, {"INS", 11.5},
                                         {"HYG", 0.0}})
            sql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES ('"_s +
                QString::fromLatin1(code) + u"', 'Charge "_s + QString::fromLatin1(code) + u"', True, 1, "_s +
                QString::number(rate) + u")"_s);
        POSParameter()->setLateReturnRateCode(u"LATE"_s);
        POSParameter()->setReplacementRateCode(u"REPL"_s);
        POSParameter()->setRepairRateCode(u"FIX"_s);
    }
    static Currency money(double v) { return Currency::fromDouble(v); }
    collGroupAddCosts costs;
};

TEST_F(ContractFeesTest, ReturnFeesGatherOnOneFeeLinePerCharge)
{
    // The second call must find the first one's line: 2 x 115 is 230, which at 15% splits into 200
    // and 30.
    AddLateReturnFee(costs);
    AddLateReturnFee(costs);
    ASSERT_EQ(costs.Count(), 1);
    const AddCostPtr late = costs.FindAddCostWithCode(u"LATE"_s);
    EXPECT_EQ(late->AddCostType(), BulkItemChargeLine);
    EXPECT_EQ(late->Qty(), money(2));
    EXPECT_EQ(late->Amount(), money(230));
    EXPECT_EQ(late->Excl(), money(200));
    EXPECT_EQ(late->TaxAmount(), money(30));

    clsReservation line;
    // The replacement fee is for the whole line, so a quantity of 2 leaves the amount at 100 and
    // does not double it. Without tax that is 100 / 1.15 = 86.96. A repair counts as quantity 1.
    line.setReplaceQTY(2);
    line.setReplaceFee(money(100));
    line.setRepairFee(money(57.5));
    AddReplacementFee(costs, line);
    AddRepairFee(costs, line);
    const AddCostPtr replaced = costs.FindAddCostWithCode(u"REPL"_s);
    EXPECT_EQ(replaced->Qty(), money(2));
    EXPECT_EQ(replaced->Amount(), money(100));
    EXPECT_EQ(replaced->Excl(), money(86.96));
    EXPECT_EQ(replaced->TaxAmount(), money(13.04));
    const AddCostPtr repair = costs.FindAddCostWithCode(u"FIX"_s);
    EXPECT_EQ(repair->Qty(), money(1));
    EXPECT_EQ(repair->Amount(), money(57.5));
    EXPECT_EQ(repair->Excl(), money(50));
    EXPECT_EQ(costs.Count(), 3);
}

TEST_F(ContractFeesTest, AFeeLineTheUserEditedKeepsItsTypeAndAmounts)
{
    // The line's figures deliberately do not agree with each other, as after an edit by hand. The
    // new fee is added to each one separately: 40 + 11.50 is 51.50 and 30 + 10 is 40. Working the
    // tax out again from 51.50 would give about 44.78 and lose the edit.
    auto edited = std::make_shared<clsAddCost>();
    auto charge = std::make_shared<clsRate>();
    charge->LoadFromId(u"FIX"_s);
    edited->setRate(charge);
    edited->setAddCostType(InHouseChargeLine);
    edited->setQty(money(3));
    edited->setAmount(money(40));
    edited->setExcl(money(30));
    costs.Add(edited);

    clsReservation line;
    line.setRepairFee(money(11.5));
    AddRepairFee(costs, line);
    ASSERT_EQ(costs.Count(), 1);
    EXPECT_EQ(edited->AddCostType(), InHouseChargeLine);
    EXPECT_EQ(edited->Qty(), money(4));
    EXPECT_EQ(edited->Amount(), money(51.5));
    EXPECT_EQ(edited->Excl(), money(40));
}

TEST_F(ContractFeesTest, AChargeByQuantityPricesFromTheCharge)
{
    // The result is the price of one unit whatever the quantity, and a quantity of zero returns it
    // without adding a line.
    EXPECT_EQ(AddContractCharge(costs, Currency(), u"INS"_s), money(11.5));
    EXPECT_EQ(costs.Count(), 0);
    EXPECT_EQ(AddContractCharge(costs, money(3), u"INS"_s), money(11.5));
    EXPECT_EQ(AddContractCharge(costs, money(1), u"INS"_s), money(11.5));
    ASSERT_EQ(costs.Count(), 1);
    const AddCostPtr insurance = costs.AddCost(0);
    EXPECT_EQ(insurance->AddCostType(), ChargeLine);
    // Quantities 3 and 1 meet on one line: 4 x 11.50 is 46, or 40 without tax.
    EXPECT_EQ(insurance->Qty(), money(4));
    EXPECT_EQ(insurance->Amount(), money(46));
    EXPECT_EQ(insurance->Excl(), money(40));
}

TEST_F(ContractFeesTest, HygieneVisitsMoveOnlyTheFeePart)
{
    clsReservation line;
    line.setPricePerService(money(57.5));
    // Removing a visit before one was added creates the line with a quantity of -1; it is not
    // refused or held at zero.
    RemoveHygieneServiceFee(costs, line, u"HYG"_s);
    const AddCostPtr fee = costs.FindAddCostWithCode(u"HYG"_s);
    ASSERT_TRUE(fee);
    EXPECT_EQ(fee->QtyHGFee(), money(-1));
    EXPECT_EQ(fee->Amount(), money(-57.5));
    AddHygieneServiceFee(costs, line, u"HYG"_s);
    AddHygieneServiceFee(costs, line, u"HYG"_s);
    // A price change affects only later visits. The line goes from -57.50 through 0 to 57.50, then
    // 23 makes 80.50, with a quantity of -1 + 3 = 2. Without tax that is 70.
    line.setPricePerService(money(23));
    AddHygieneServiceFee(costs, line, u"HYG"_s);
    EXPECT_EQ(costs.Count(), 1);
    EXPECT_EQ(fee->AddCostType(), ChargeLine);
    EXPECT_EQ(fee->QtyHGFee(), money(2));
    EXPECT_EQ(fee->Amount(), money(80.5));
    EXPECT_EQ(fee->ExclHGFee(), money(70));
    EXPECT_EQ(fee->TaxAmountHGFee(), money(10.5));
}

TEST_F(ContractFeesTest, EveryRemarkIsALineOfItsOwn)
{
    AddCostRemark(costs, u"Late return: TRL1"_s);
    AddCostRemark(costs, u"Late return: TRL1"_s);
    ASSERT_EQ(costs.Count(), 2);
    for (std::int16_t i = 0; i < 2; ++i) {
        EXPECT_EQ(costs.AddCost(i)->AddCostType(), RemarkLine);
        EXPECT_EQ(costs.AddCost(i)->Qty(), Currency());
        EXPECT_EQ(costs.AddCost(i)->Remarks(), u"Late return: TRL1"_s);
    }
}

TEST_F(ContractFeesTest, ReturnFeeRatesMustBeSetAndTheFirstTwoMustExist)
{
    EXPECT_TRUE(HasReturnFeeRates());
    // Codes for all three charges must be filled in, but only the late return and replacement
    // codes are looked up: an unknown repair code still passes in the last case.
    const struct {
        const char* late;
        const char* replacement;
        const char* repair;
        bool set;
    } cases[] = {
        {"", "REPL", "FIX", false},      {"LATE", "", "FIX", false},   {"LATE", "REPL", "", false},
        {"GONE", "REPL", "FIX", false},  {"LATE", "GONE", "FIX", false}, {"LATE", "REPL", "GONE", true},
    };
    for (const auto& c : cases) {
        POSParameter()->setLateReturnRateCode(QString::fromLatin1(c.late));
        POSParameter()->setReplacementRateCode(QString::fromLatin1(c.replacement));
        POSParameter()->setRepairRateCode(QString::fromLatin1(c.repair));
        EXPECT_EQ(HasReturnFeeRates(), c.set) << c.late << " " << c.replacement << " " << c.repair;
    }
}

TEST_F(ContractFeesTest, AMissingLateReturnChargeIsAnError)
{
    // The code is set but has no rate. The error must come before a line is added, so the
    // collection stays empty.
    POSParameter()->setLateReturnRateCode(u"GONE"_s);
    EXPECT_THROW(AddLateReturnFee(costs), Error);
    EXPECT_EQ(costs.Count(), 0);
}

} // namespace
} // namespace qb

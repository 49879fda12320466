/*
 * Works through a single cost line: how its charge, quantity, inclusive and exclusive amounts, tax
 * and service charge follow from one another. The order of calls matters, because setting a charge
 * or, on an ordinary line, a quantity prices the line anew, so an agreed amount is written last.
 * In-house and bulk lines keep the amounts their caller sets, and a line with an id keeps its
 * stored tax.
 */
#include "bookings/clsAddCost.h"

#include "bookings/BookingFixture.h"
#include "core/modStartUp.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

class AddCostTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // TAXED: taxable at code 1 (15 %), attracts the service charge; PLAIN: not taxable, code 1;
        // SC: the service charge itself, taxed at code 1.
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, ServiceChargeItem, Rate) VALUES "
                          u"('TAXED', 'Taxed charge', True, 1, True, 50), ('PLAIN', 'Plain charge', False, 1, False, 10), "
                          u"('SC', 'Service charge', True, 1, False, 0)"_s);
    }

    // Loads a new object on each call, so two lines share a charge only when a test passes them
    // the same pointer.
    static std::shared_ptr<clsRate> rate(const QString& code)
    {
        auto r = std::make_shared<clsRate>();
        r->LoadFromId(code);
        return r;
    }
};

TEST_F(AddCostTest, TheWorkedExample)
{
    ServiceCharge() = Currency::fromInt(10);
    Parameters()->setServiceChargeCode(QString());
    Parameters()->setServiceCharge(rate(u"SC"_s));
    clsAddCost line;
    line.setRate(rate(u"TAXED"_s));
    line.setQty(Currency::fromInt(2));
    // Setting the quantity priced the line at 2 x 50 = 100; this overrides it. At 15 % the 115
    // splits into 100 and 15.
    line.setAmount(cur(115));
    EXPECT_EQ(line.Description(), u"Taxed charge"_s);
    EXPECT_EQ(line.Excl(), cur(100));
    EXPECT_EQ(line.Tax(), cur(15));
    EXPECT_EQ(line.TaxAmount(), cur(15));
    EXPECT_EQ(line.TaxPerc(), cur(15));
    // A tenth of 100 plus 15 % tax and a tenth of 115 both give 11.5.
    EXPECT_EQ(line.ServiceChargeIncl(), cur(11.5));
    const IAddCost& asInterface = line;
    EXPECT_EQ(asInterface.InclAmount(), cur(115));
    EXPECT_EQ(asInterface.Tax(), cur(15));
    EXPECT_EQ(asInterface.ExclAmount(), cur(100));
    EXPECT_EQ(asInterface.Rate()->Code(), u"TAXED"_s);

    // Not a service-charge item, or no service charge: nothing.
    line.setRate(rate(u"PLAIN"_s));
    // Even a written service charge reads as nothing when the line's charge does not attract one.
    line.setServiceChargeIncl(cur(99));
    EXPECT_EQ(line.ServiceChargeIncl(), Currency());
}

TEST_F(AddCostTest, TheQuantityPricesTheLineFromItsCharge)
{
    clsAddCost line;
    line.setRateCode(u"TAXED"_s);
    line.setQty(Currency::fromInt(3));
    EXPECT_EQ(line.Amount(), cur(150));
    // The new charge is priced with the quantity already on the line: 3 x 10 = 30.
    line.setRate(rate(u"PLAIN"_s));
    EXPECT_EQ(line.Amount(), cur(30));
    // A negotiated price is written after the quantity and the charge.
    line.setAmount(cur(25));
    EXPECT_EQ(line.Amount(), cur(25));
}

TEST_F(AddCostTest, LinesWithoutACharge)
{
    clsAddCost empty;
    EXPECT_EQ(empty.Description(), QString());
    empty.setQty(Currency::fromInt(4));
    EXPECT_EQ(empty.Amount(), Currency());

    clsAddCost unknown;
    unknown.setAmount(cur(20));
    // An unknown code is kept as text but has no price, so the 20 set before it is lost.
    unknown.setRateCode(u"NOSUCH"_s);
    EXPECT_EQ(unknown.RateCode(), u"NOSUCH"_s);
    EXPECT_EQ(unknown.Description(), QString());
    EXPECT_EQ(unknown.Amount(), Currency());

    clsAddCost remark;
    remark.setAddCostType(RemarkLine);
    remark.setRemarks(u"Deliver after 10"_s);
    EXPECT_EQ(remark.Description(), u"Deliver after 10"_s);
    // A type that is neither a charge nor a remark has no description, although the remark is
    // still there.
    remark.setAddCostType(7);
    EXPECT_EQ(remark.Description(), QString());
}

TEST_F(AddCostTest, CallerSetAmountsStayAsSet)
{
    ServiceCharge() = Currency::fromInt(10);
    for (const std::int32_t type : {InHouseChargeLine, BulkItemChargeLine}) {
        SCOPED_TRACE(type);
        clsAddCost line;
        line.setAddCostType(type);
        line.setRate(rate(u"TAXED"_s));
        line.setAmount(cur(115));
        // On an ordinary line this would price it at 5 x 50 = 250; for these two types the 115
        // stays.
        line.setQty(Currency::fromInt(5));
        EXPECT_EQ(line.Amount(), cur(115));
        // The two amounts are independent here, and the tax is simply their difference: 115 - 90 =
        // 25.
        line.setExcl(cur(90));
        EXPECT_EQ(line.Excl(), cur(90));
        EXPECT_EQ(line.ExclHGFee(), cur(90));
        EXPECT_EQ(line.Tax(), cur(25));
        EXPECT_EQ(line.Amount(), cur(115));
        // A new charge prices the line again, whatever the type.
        line.setRateCode(u"NOSUCH"_s);
        EXPECT_EQ(line.Amount(), Currency());
    }
    clsAddCost inHouse;
    inHouse.setAddCostType(InHouseChargeLine);
    inHouse.setRate(rate(u"TAXED"_s));
    inHouse.setExcl(cur(100));
    EXPECT_EQ(inHouse.ServiceChargeIncl(), Currency());
}

TEST_F(AddCostTest, TaxFollowsTheChargeUntilTheLineIsSaved)
{
    // An untaxed charge still has tax removed at its code's rate, but a written exclusive amount
    // is taken as the amount.
    clsAddCost plain;
    plain.setRate(rate(u"PLAIN"_s));
    // The untaxed charge takes 100 as the inclusive amount, but reading Excl divides by 1.15 and
    // gives 86.9565. A written exclusive amount therefore does not read back the same.
    plain.setExcl(cur(100));
    EXPECT_EQ(plain.Amount(), cur(100));
    EXPECT_EQ(plain.Excl(), cur(86.9565));

    clsAddCost taxed;
    taxed.setRate(rate(u"TAXED"_s));
    taxed.setExcl(cur(100));
    EXPECT_EQ(taxed.Amount(), cur(115));

    // A saved line keeps its stored code and percentage.
    clsAddCost saved;
    // A non-zero id makes this a saved line, so the tax code and percentage set below hold against
    // those of the charge.
    saved.setId(3);
    saved.setRate(rate(u"TAXED"_s));
    saved.setTaxCode(0);
    saved.setTaxPerc(cur(10));
    saved.setAmount(cur(115));
    EXPECT_EQ(saved.TaxCode(), 0);
    EXPECT_EQ(saved.TaxPerc(), cur(10));
    // Reading uses the rate of the stored code, and code 0 takes nothing off 115. Writing uses the
    // stored percentage instead: 100 plus 10 % gives 110.
    EXPECT_EQ(saved.Excl(), cur(115));
    saved.setExcl(cur(100));
    EXPECT_EQ(saved.Amount(), cur(110));

    // A code without a tax type is accepted when set and throws only once an amount has to be
    // worked out from it.
    saved.setTaxCode(100);
    EXPECT_THROW(saved.Excl(), Error);
}

TEST_F(AddCostTest, LinesShareTheChargeObjectTheyAreGiven)
{
    const auto charge = rate(u"TAXED"_s);
    clsAddCost a;
    clsAddCost b;
    a.setRate(charge);
    b.setRate(charge);
    // The new code is loaded into the charge object the line already holds, not into a new one, so
    // line b changes along with it.
    a.setRateCode(u"PLAIN"_s);
    EXPECT_EQ(b.Description(), u"Plain charge"_s);
    EXPECT_EQ(b.Rate(), charge.get());
}

} // namespace
} // namespace qb

/*
 * Checks the nine collections of additional cost lines, first with one set of typed tests that all
 * of them must pass, then with tests for what single tables store or leave out. The usual path is
 * to give a collection its owner, add lines, save, and load the same owner into a fresh collection
 * to compare. Row counts are read from the tables by SQL, so a collection cannot vouch for itself.
 * The expected amounts rest on tax code 1 being 15 %.
 */
#include "bookings/AddCostCollections.h"

#include "bookings/BookingFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

// A whole quantity for either form of AddAddCost.
struct Qty {
    // Some collections take the quantity as Currency and others as a 16-bit integer. The two
    // conversions let one templated call compile for both.
    std::int16_t n;
    operator Currency() const { return Currency::fromInt(n); }
    operator std::int16_t() const { return n; }
};

// How each collection is told its owner, and where its rows lie.
template <class C>
struct Owner;
// Writes one specialisation of Owner, with call pasted in as the member function that takes the
// owner's number. The general template has no body, so a collection without such a line does not
// compile in the typed tests.
#define QB_OWNER(C, table, column, call)                                                                             \
    template <>                                                                                                      \
    struct Owner<C> {                                                                                                \
        static constexpr const char16_t* Table = table;                                                              \
        static constexpr const char16_t* Column = column;                                                            \
        static void set(C& c, std::int32_t n) { c.call(n); }                                                         \
    };
// The two refund collections share a table and an owner column, so each can read rows the other
// saved; a later test uses this.
QB_OWNER(collReservationAddCosts, u"ReservationAdditionalCosts", u"ReservationNum", setReservationNumber)
QB_OWNER(collGroupAddCosts, u"GroupAdditionalCosts", u"GroupNum", setGroupNumber)
QB_OWNER(collResRefundCharges, u"ReservationRefundableCharges", u"ResNum", LoadFromReservationID)
QB_OWNER(collGroupRefundCharges, u"ReservationRefundableCharges", u"ResNum", LoadFromGroupID)
QB_OWNER(collResDepForfeitAC, u"ReservationDepositForfeitAddCosts", u"ResNum", LoadFromReservationID)
QB_OWNER(collContractDepForfAC, u"ContractDepositForfeitAddCosts", u"ContractNum", LoadFromContractID)
QB_OWNER(collContractAddCosts, u"ContractAdditionalCosts", u"ContractNum", LoadFromContractID)
QB_OWNER(collContractSHAddCosts, u"ContractSubhireFixedAddCosts", u"ContractNum", setContractNumber)
QB_OWNER(collSubhireAddCosts, u"SubhireAdditionalCosts", u"SubhireNum", setSubhireNumber)
#undef QB_OWNER

template <class C>
class AddCostCollectionsTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode) VALUES "
                          u"('R1', 'First', True, 1), ('SC', 'Service', True, 1)"_s);
    }

    // The owner call reads the owner's rows as well as noting the number, also where it is named
    // as a setter. An owner without rows gives an empty collection.
    static C loaded(std::int32_t owner)
    {
        C c;
        Owner<C>::set(c, owner);
        return c;
    }

    static int rows(std::int32_t owner)
    {
        return count(u"SELECT COUNT(*) FROM "_s + QString::fromUtf16(Owner<C>::Table) + u" WHERE "_s +
                     QString::fromUtf16(Owner<C>::Column) + u" = "_s + QString::number(owner));
    }
};

using Collections = ::testing::Types<collReservationAddCosts, collGroupAddCosts, collResRefundCharges,
                                     collGroupRefundCharges, collResDepForfeitAC, collContractDepForfAC,
                                     collContractAddCosts, collContractSHAddCosts, collSubhireAddCosts>;
// A type added to this list also needs its QB_OWNER line.
TYPED_TEST_SUITE(AddCostCollectionsTest, Collections);

TYPED_TEST(AddCostCollectionsTest, LinesSaveAndLoadUnderTheirOwner)
{
    // The fixture's base depends on the type parameter, so its members are found only through
    // this->.
    TypeParam c = this->loaded(10);
    EXPECT_EQ(c.Count(), 0);
    EXPECT_EQ(c.TotalInc(), Currency());
    EXPECT_EQ(c.FindAddCostWithCode(u"R1"_s), nullptr);
    // The apostrophe checks that a remark with a quote in it survives the SQL.
    c.AddAddCost(0, u"R1"_s, Qty{3}, cur(25.5), u"It's fine"_s);
    // Type 1 is a remark line: it has no charge, and its description is the remark without the
    // outer blanks.
    c.AddAddCost(1, QString(), Qty{0}, Currency(), u"  A remark  "_s);
    // -1 keeps the owner given at loading; any other number used here names the owner to save
    // under.
    c.Save(-1);
    // Saving again writes no row twice.
    c.Save(-1);
    EXPECT_EQ(this->rows(10), 2);

    TypeParam back = this->loaded(10);
    ASSERT_EQ(back.Count(), 2);
    const clsAddCost& line = back.Item(0);
    EXPECT_NE(line.Id(), 0);
    EXPECT_EQ(line.AddCostType(), 0);
    EXPECT_EQ(line.RateCode(), u"R1"_s);
    EXPECT_EQ(line.Description(), u"First"_s);
    EXPECT_EQ(line.Qty(), Currency::fromInt(3));
    EXPECT_EQ(line.Amount(), cur(25.5));
    EXPECT_EQ(line.Remarks(), u"It's fine"_s);
    EXPECT_EQ(back.Item(1).AddCostType(), 1);
    EXPECT_EQ(back.Item(1).Description(), u"A remark"_s);
    // An amount belongs to the whole line and is not multiplied by the quantity: 3 at 25.5 still
    // totals 25.5.
    EXPECT_EQ(back.TotalInc(), cur(25.5));
    EXPECT_THROW(back.Item(2), Error);
    EXPECT_THROW(back.Remove(-1), Error);
}

TYPED_TEST(AddCostCollectionsTest, RemovedLinesAreDeletedAndClearedOnesStay)
{
    TypeParam c = this->loaded(10);
    c.AddAddCost(0, u"R1"_s, Qty{1}, cur(10), QString());
    c.AddAddCost(0, u"SC"_s, Qty{1}, cur(20), QString());
    c.Save(-1);
    ASSERT_EQ(this->rows(10), 2);

    TypeParam edit = this->loaded(10);
    edit.AddAddCost(0, u"R1"_s, Qty{1}, cur(5), QString());
    edit.Remove(2);   // never saved: leaves no trace
    edit.Remove(0);
    edit.Save(-1);
    EXPECT_EQ(this->rows(10), 1);

    TypeParam forget = this->loaded(10);
    // Clear only forgets the lines in memory. Unlike Remove it marks nothing for deletion, so the
    // save that follows leaves the row in place.
    forget.Clear();
    EXPECT_EQ(forget.Count(), 0);
    forget.Save(-1);
    EXPECT_EQ(this->rows(10), 1);

    // Saving under another owner moves the lines there.
    TypeParam move = this->loaded(10);
    move.AddAddCost(0, u"R1"_s, Qty{2}, cur(7), QString());
    // The loaded line must change its owner in the table while the new one is inserted: none are
    // left under 10 and two stand under 11.
    move.Save(11);
    EXPECT_EQ(this->rows(10), 0);
    EXPECT_EQ(this->rows(11), 2);
}

TYPED_TEST(AddCostCollectionsTest, TheInterfaceAnswersForTheCollection)
{
    TypeParam c;
    ICollAddCosts& costs = c;
    // The interface's Add takes no line type; the line becomes type 0.
    costs.Add(u"R1"_s, Currency::fromInt(3), cur(25), u"x"_s);
    ASSERT_EQ(costs.Count(), 1);
    // Equal addresses: the interface hands out the collection's own line, not a copy, so changes
    // made through it count.
    EXPECT_EQ(&costs.Item(0), &c.Item(0));
    EXPECT_EQ(c.Item(0).AddCostType(), 0);
    EXPECT_EQ(costs.Item(0).Qty(), Currency::fromInt(3));
    EXPECT_EQ(costs.TotalIncl(), cur(25));
    EXPECT_EQ(costs.TotalTax(), costs.TotalIncl() - costs.TotalExcl());
    EXPECT_EQ(costs.NewEnum().size(), 1u);
    costs.Remove(0);
    EXPECT_EQ(costs.Count(), 0);
}

// Two lines carry the code, and the search must return the very object added first. Case matters,
// so "sc" finds nothing.
TYPED_TEST(AddCostCollectionsTest, TheFirstLineOfACodeIsFoundExactly)
{
    TypeParam c;
    auto first = std::make_shared<clsAddCost>();
    first->setRateCode(u"SC"_s);
    c.Add(first);
    c.AddAddCost(0, u"SC"_s, Qty{1}, cur(1), QString());
    EXPECT_EQ(c.FindAddCostWithCode(u"SC"_s), first);
    EXPECT_EQ(c.FindAddCostWithCode(u"sc"_s), nullptr);
}

class CostTablesTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode) VALUES ('R1', 'First', True, 1)"_s);
    }
};

// The table keeps two decimals: 11.505 including tax is stored as 11.51, and 11.505 / 1.15 =
// 10.0043 as 10.00.
TEST_F(CostTablesTest, ABookingsLinesKeepTheirTaxAndTwoDecimalAmounts)
{
    collReservationAddCosts c;
    c.setReservationNumber(5);
    c.AddAddCost(0, u"R1"_s, cur(1.5), cur(11.505), QString());
    c.Save(-1);
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM ReservationAdditionalCosts"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    EXPECT_EQ(rs->value(u"Qty"_s).toCurrency(), cur(1.5));
    EXPECT_EQ(rs->value(u"InclCharge"_s).toCurrency(), cur(11.51));
    EXPECT_EQ(rs->value(u"ExclCharge"_s).toCurrency(), cur(10.00));
    EXPECT_EQ(rs->value(u"TaxPerc"_s).toCurrency(), cur(15));
    EXPECT_EQ(rs->value(u"TaxCode"_s).toInt32(), 1);
    rs->close();
    // The charge's tax changes later; the saved line keeps what it was saved with.
    ExecuteCompanySql(u"UPDATE Rates SET TaxCode = 0"_s);
    c.setReservationNumber(5);
    EXPECT_EQ(c.Item(0).TaxCode(), 1);
    // The exclusive amount is worked out again from the stored inclusive one, 11.51 / 1.15 =
    // 10.0087, and not taken from the stored 10.00.
    EXPECT_EQ(c.Item(0).Excl(), cur(10.0087));
}

TEST_F(CostTablesTest, RefundableChargesKeepTheirObjectsAndTakeTheirIds)
{
    collResRefundCharges c;
    c.LoadFromReservationID(5);
    c.AddAddCost(0, u"R1"_s, Qty{1}, cur(115), QString());
    // Holding the pointer shows that Save writes the new id into this same object. The second save
    // needs that id to update the row; otherwise there would be two rows, and not one with 230.
    const AddCostPtr line = c.AddCost(0);
    c.Save(5);
    EXPECT_EQ(c.AddCost(0), line);
    EXPECT_NE(line->Id(), 0);
    EXPECT_EQ(line->TaxCode(), 1);
    EXPECT_EQ(line->Excl(), cur(100));
    line->setAmount(cur(230));
    c.Save(5);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ReservationRefundableCharges"_s), 1);
    EXPECT_EQ(count(u"SELECT SUM(Amount) FROM ReservationRefundableCharges"_s), 230);

    // The contract group's charges leave the tax code alone.
    collGroupRefundCharges g;
    g.LoadFromGroupID(6);
    g.AddAddCost(0, u"R1"_s, Qty{1}, cur(10), QString());
    g.Save(-1);
    // Read back through the booking's collection, since that one takes the tax code from the row
    // and so shows that the group's save left it at 0.
    collResRefundCharges asBooking;
    asBooking.LoadFromReservationID(6);
    EXPECT_EQ(asBooking.Item(0).TaxCode(), 0);
}

TEST_F(CostTablesTest, WholeQuantitiesRoundHalfToEvenAndRefuseOverflow)
{
    collContractAddCosts c;
    ICollAddCosts& costs = c;
    // Contract lines hold whole quantities, and a half goes to the even neighbour: 2.5 becomes 2
    // and 3.5 becomes 4.
    costs.Add(u"R1"_s, cur(2.5), cur(1), QString());
    costs.Add(u"R1"_s, cur(3.5), cur(1), QString());
    EXPECT_EQ(c.Item(0).Qty(), Currency::fromInt(2));
    EXPECT_EQ(c.Item(1).Qty(), Currency::fromInt(4));
    // 40000 does not fit a 16-bit integer, whose limit is 32767. The error must come before the
    // line is added, so the count stays 2.
    EXPECT_THROW(costs.Add(u"R1"_s, Currency::fromInt(40000), cur(1), QString()), Error);
    EXPECT_EQ(c.Count(), 2);
    // A booking's collection takes the quantity as it is.
    collReservationAddCosts r;
    static_cast<ICollAddCosts&>(r).Add(u"R1"_s, cur(2.5), cur(1), QString());
    EXPECT_EQ(r.Item(0).Qty(), cur(2.5));
}

TEST_F(CostTablesTest, SubhireAndContractTablesKeepWhatTheyStore)
{
    collSubhireAddCosts s;
    // An in-house line keeps both amounts as its caller set them. It has no charge here, so its
    // tax percentage is 0 although the amounts differ by 15.
    auto inHouse = std::make_shared<clsAddCost>();
    inHouse->setAddCostType(InHouseChargeLine);
    inHouse->setExcl(cur(100));
    inHouse->setAmount(cur(115));
    s.Add(inHouse);
    s.Save(3);
    EXPECT_EQ(s.Item(0).Excl(), cur(100));
    EXPECT_EQ(s.Item(0).Amount(), cur(115));
    EXPECT_EQ(s.Item(0).TaxPerc(), Currency());

    collContractAddCosts c;
    c.LoadFromContractID(4);
    c.AddAddCost(0, u"R1"_s, Qty{3}, cur(450), u"O'Neill's"_s);
    c.Save(-1);
    // These columns are written behind the collection's back. The second save has to update the
    // row and leave them alone; deleting and inserting it again would lose the 3.
    ExecuteCompanySql(u"UPDATE ContractAdditionalCosts SET EscPercentage = 7.5, EscMonth = 3"_s);
    c.Item(0).setAmount(cur(500));
    c.Save(-1);
    c.LoadFromContractID(4);
    EXPECT_EQ(c.Count(), 1);
    EXPECT_EQ(c.Item(0).Remarks(), u"O'Neill's"_s);
    EXPECT_EQ(c.Item(0).TaxCode(), 1);
    EXPECT_EQ(count(u"SELECT EscMonth FROM ContractAdditionalCosts"_s), 3);
}

// Tables that keep no tax code tax a loaded line as its charge does, not by tax code 0.
TEST_F(CostTablesTest, LinesOfTablesWithoutTaxTakeTheirChargesTax)
{
    // Code 0 gets a rate of its own, so a line wrongly taxed by it would show: 115 / 1.10 is
    // 104.5455, not 100.
    TaxTypes()[0].TaxPercentage = QStringLiteral("10");
    collSubhireAddCosts s;
    s.AddAddCost(0, u"R1"_s, Qty{1}, cur(115), QString());
    s.Save(3);
    collSubhireAddCosts back;
    back.setSubhireNumber(3);
    ASSERT_EQ(back.Count(), 1);
    clsAddCost& line = back.Item(0);
    EXPECT_EQ(line.TaxCode(), 1);
    EXPECT_EQ(line.TaxPerc(), cur(15));
    EXPECT_EQ(line.Excl(), cur(100));
    EXPECT_EQ(back.TotalTax(), cur(15));
    // A new exclusive amount moves the inclusive one at the charge's 15 %: 200 becomes 230.
    line.setExcl(cur(200));
    EXPECT_EQ(line.Amount(), cur(230));

    // A stored tax code still governs; only the missing percentage follows it.
    collResRefundCharges r;
    r.LoadFromReservationID(8);
    r.AddAddCost(0, u"R1"_s, Qty{1}, cur(115), QString());
    r.Save(8);
    // The charge now points to code 0, which is 10 % in this test. A percentage of 15 can
    // therefore only come from the code stored with the line.
    ExecuteCompanySql(u"UPDATE Rates SET TaxCode = 0"_s);
    collResRefundCharges refunds;
    refunds.LoadFromReservationID(8);
    EXPECT_EQ(refunds.Item(0).TaxCode(), 1);
    EXPECT_EQ(refunds.Item(0).TaxPerc(), cur(15));
}

// A booking's and a contract's totals over cost rows whose columns are empty, Null or blank text
// as older programs and imports left them: such a row counts as a type 0 line of nothing.
TEST_F(CostTablesTest, RowsWithEmptyColumnsAddNothingToTheTotals)
{
    for (const char* empty : {"NULL", "''", "' '"}) {
        SCOPED_TRACE(empty);
        const QString e = QString::fromLatin1(empty);
        ExecuteCompanySql(u"DELETE FROM ReservationAdditionalCosts"_s);
        ExecuteCompanySql(u"DELETE FROM GroupAdditionalCosts"_s);
        // The first row is empty in every column but its owner, which it needs to be found at all.
        // The second is an ordinary line, and the totals must equal it alone.
        ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, ExclCharge, "
                          u"InclCharge, Remarks, TaxPerc, ServiceChargeIncl, TaxCode) VALUES (5, %1, %1, %1, %1, %1, "
                          u"%1, %1, %1, %1), (5, 0, 'R1', 1, 100, 115, '', 15, 0, 1)"_s.arg(e));
        ExecuteCompanySql(u"INSERT INTO GroupAdditionalCosts (GroupNum, Type, Rate, Qty, Amount, Remarks) VALUES "
                          u"(6, %1, %1, %1, %1, %1), (6, 0, 'R1', 1, 115, '')"_s.arg(e));
        collReservationAddCosts booking;
        booking.setReservationNumber(5);
        // The empty row has to be loaded as a line, not skipped, hence two.
        ASSERT_EQ(booking.Count(), 2);
        EXPECT_EQ(booking.Item(0).AddCostType(), 0);
        EXPECT_EQ(booking.TotalInc(), cur(115));
        EXPECT_EQ(booking.TotalExcl(), cur(100));
        collGroupAddCosts contract;
        contract.setGroupNumber(6);
        ASSERT_EQ(contract.Count(), 2);
        EXPECT_EQ(contract.TotalInc(), cur(115));
    }
}

} // namespace
} // namespace qb

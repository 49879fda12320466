/*
 * Checks the transaction record, its lines and the table order that holds it: defaults, change
 * marking, ranges, totals and ownership. Setters store a value and may move State from 1, saved,
 * to 2, changed. Totals run from the record into its line collection and on into the sub-lines,
 * using the charge and the tax table to split off the tax. A few tests need the company database
 * for lookups; the display names at the end are plain mappings from codes.
 */
#include "transactions/clsTableTransaction.h"
#include "transactions/clsTransaction.h"
#include "transactions/modPOS.h"

#include "TransactionsFixture.h"

#include "core/modDataAccess.h"
#include "core/modStartUp.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "support/TestEnvironment.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::TransactionsTest;

TEST_F(TransactionsTest, ANewRecordHasItsDefaults)
{
    clsTransaction t;
    // -1 stands for no payment type, as PaymentTypeName(-1) gives None; 0 is a real type.
    EXPECT_EQ(t.PaymentType(), -1);
    EXPECT_TRUE(t.Status());
    EXPECT_EQ(t.TransactionType(), 0);
    EXPECT_EQ(t.Id(), 0);
    EXPECT_EQ(t.State(), 0);
    EXPECT_EQ(t.PaymentDate(), DateTime::fromDate(clock::today()));
    EXPECT_EQ(t.CreationTimeStamp(), DateTime::fromDate(clock::today()));
    EXPECT_FALSE(t.PaymentDate().hasTime());
    EXPECT_EQ(t.RemovedLines().Count(), 0);
    // The lines are null until a collection is set, while the collection of removed lines exists
    // from the start.
    EXPECT_EQ(t.Lines(), nullptr);
}

TEST_F(TransactionsTest, ASavedRecordIsMarkedChangedOnlyByADifferentValue)
{
    clsTransaction t;
    t.setCustCode(u"C1"_s);
    t.setState(1);
    t.setCustCode(u"C1"_s);
    EXPECT_EQ(t.State(), 1);
    // These two setters store their value without marking the record. On a saved record, changing
    // nothing else leaves State at 1.
    t.setBankAccountNumber(u"123"_s);
    t.setNegRcptOriginalTranID(5);
    EXPECT_EQ(t.State(), 1);
    EXPECT_EQ(t.BankAccountNumber(), u"123"_s);
    t.setCustCode(u"C2"_s);
    EXPECT_EQ(t.State(), 2);

    // A new record stays new whatever is set.
    clsTransaction fresh;
    fresh.setPrice1(Currency::fromInt(5));
    EXPECT_EQ(fresh.State(), 0);
}

TEST_F(TransactionsTest, TheTransactionTypeOverflowsOutside16Bits)
{
    clsTransaction t;
    t.setTransactionType(27);
    // The type is held in 16 bits, from -32768 to 32767. A value outside is refused before
    // anything is stored, so the earlier 27 remains.
    EXPECT_THROW(t.setTransactionType(40000), Error);
    EXPECT_EQ(t.TransactionType(), 27);
    t.setTransactionType(-32768);
    EXPECT_EQ(t.TransactionType(), -32768);
}

TEST_F(TransactionsTest, FinancialTypes)
{
    clsTransaction t;
    // Runs one past the low end and well past the high end, so the gaps at 4 to 6, 9 and 10 and
    // the values from 20 on are covered as well.
    for (int type = -1; type <= 30; ++type) {
        t.setTransactionType(type);
        const bool financial = (type >= 0 && type <= 3) || type == 7 || type == 8 || (type >= 11 && type <= 19);
        EXPECT_EQ(t.IsFinancial(), financial) << type;
    }
}

TEST_F(TransactionsTest, AVoidIsSeenOnTheNextRead)
{
    clsTransaction t;
    t.setId(12);
    EXPECT_FALSE(t.IsVoid());
    // The void mark is a row in another table and is looked up at each call. The same object
    // therefore changes its answer without being loaded again.
    ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (TransId, UserId) VALUES (12, 1)"_s);
    EXPECT_TRUE(t.IsVoid());
}

TEST_F(TransactionsTest, TheServiceChargeRateIsLookedUpWhileNoneIsHeld)
{
    clsTransaction t;
    ServiceChargeCode() = QString();
    EXPECT_EQ(t.ServiceChargeRate(), nullptr);
    // The code is matched without regard to case: fee finds the charge FEE. With an empty code
    // there is no charge to find and the result is null.
    ServiceChargeCode() = u"fee"_s;
    ASSERT_NE(t.ServiceChargeRate(), nullptr);
    EXPECT_EQ(t.ServiceChargeRate()->Code(), u"FEE"_s);
    auto own = std::make_shared<test::FixedRate>(u"SC"_s, false);
    // A rate set on the record wins over the one looked up from the global code.
    t.setServiceChargeRate(own);
    EXPECT_EQ(t.ServiceChargeRate(), own);
}

TEST_F(TransactionsTest, LineAndDocumentTotals)
{
    // Amount 115.00: 100.00 without tax at 15 %, 100.88 at 14 %, unchanged without tax.
    const struct {
        // Tax is taken off only when the charge allows it and the code has a rate. 115.00 / 1.14
        // is 100.877, rounded to 100.88; code 0 takes nothing off.
        std::int16_t taxCode;
        bool allowTax;
        const char* excl;
    } cases[] = {{1, true, "100.00"}, {2, true, "100.88"}, {1, false, "115.00"}, {0, true, "115.00"}};
    for (const auto& c : cases) {
        const TransactionLinePtr l = line(u"BEER"_s, "115.00", c.allowTax);
        l->setTaxCode(c.taxCode);
        l->setTaxPerc(money("99"));   // the table's rate is used, not the line's
        EXPECT_EQ(l->ExclAmount(), money(c.excl)) << c.taxCode << c.allowTax;
    }

    clsTransaction t;
    t.setLines(std::make_shared<collTransactionLines>());
    t.Lines()->AddLine(line(u"BEER"_s, "115.00"));
    // The tax is the difference between the amounts with and without tax: 115.00 less 100.00.
    EXPECT_EQ(t.GetTaxTotalAmount(), money("15.00"));
    t.setLines(std::make_shared<collTransactionLines>());
    t.Lines()->AddLine(line(u"FEE"_s, "115.00", false));
    EXPECT_EQ(t.GetTaxTotalAmount(), Currency());

    // Sub-lines add into their item, at any depth.
    const TransactionLinePtr menu = line(u"FEE"_s, "50.00", false);
    menu->setDiscount(money("2.00"));
    menu->Lines().AddLine(line(u"FEE"_s, "5.00", false))->setDiscount(money("0.50"));
    const TransactionLinePtr sub = menu->Lines().AddLine(line(u"FEE"_s, "7.50", false));
    sub->Lines().AddLine(line(u"FEE"_s, "1.00", false))->setServiceChargeIncl(money("0.25"));
    // 50.00 + 5.00 + 7.50 + 1.00, the last from two levels down. The discount adds 2.00 and 0.50,
    // and the service charge comes from the deepest line alone.
    EXPECT_EQ(menu->GetInclTotal(), money("63.50"));
    EXPECT_EQ(menu->GetDiscountTotal(), money("2.50"));
    EXPECT_EQ(menu->GetServiceChargeTotal(), money("0.25"));

    auto lines = std::make_shared<collTransactionLines>();
    for (const char* a : {"10", "20", "30", "0", "-5"})
        lines->AddLine(line(u"FEE"_s, a, false));
    t.setLines(lines);
    // Zero and negative lines count too: 10 + 20 + 30 + 0 - 5 is 55.
    EXPECT_EQ(t.GetInclTotal(), money("55"));
    EXPECT_EQ(t.GetDiscountTotal(), Currency());

    // Without lines, and with a line that has no charge, the totals fail.
    clsTransaction none;
    // A record without a collection is an error, unlike an empty collection, whose totals are
    // zero.
    EXPECT_THROW(none.GetInclTotal(), Error);
    auto bare = std::make_shared<clsTransactionLine>();
    EXPECT_THROW(bare->ExclAmount(), Error);
    bare->setRate(std::make_shared<test::FixedRate>(u"X"_s, true));
    // The charge allows tax but code 100 is not in the tax table, so the amount fails instead of
    // passing as untaxed.
    bare->setTaxCode(100);
    EXPECT_THROW(bare->ExclAmount(), Error);
}

TEST_F(TransactionsTest, ALineRecomputesItsAmountOnlyWhenChargeOrQuantityChange)
{
    auto l = std::make_shared<clsTransactionLine>();
    EXPECT_EQ(l->Qty(), Currency::fromInt(1));
    EXPECT_EQ(l->InclAmount(), Currency());
    const auto rate = std::make_shared<test::FixedRate>(u"X"_s, true);
    rate->setRateIncl(money("25.00"));
    l->setRate(rate);
    EXPECT_EQ(l->InclAmount(), money("25.00"));
    // A new quantity multiplies the charge's rate: 3 x 25.00 is 75.00.
    l->setQty(Currency::fromInt(3));
    EXPECT_EQ(l->InclAmount(), money("75.00"));
    // A hand-set amount stands until the charge or the quantity really changes. Setting both again
    // to the same values must not bring back 75.00.
    l->setInclAmount(money("70.00"));
    EXPECT_EQ(l->InclAmount(), money("70.00"));
    l->setQty(Currency::fromInt(3));   // the same quantity leaves the amount alone
    l->setRate(rate);                  // and so does the same charge
    EXPECT_EQ(l->InclAmount(), money("70.00"));

    l->setState(1);
    // These four setters leave a saved line at State 1. The remark is one that marks it.
    l->setTaxCode(2);
    l->setTaxPerc(money("14"));
    l->setDiscount(money("1"));
    l->setServiceChargeIncl(money("1"));
    EXPECT_EQ(l->State(), 1);
    l->setRemark(u"no ice"_s);
    EXPECT_EQ(l->State(), 2);
}

TEST(TableTransaction, SettingTheDocumentPointsItBackAndOwnsIt)
{
    auto table = std::make_shared<clsTableTransaction>();
    auto t = std::make_shared<clsTransaction>();
    table->setState(1);
    // One call sets both directions of the link and marks the saved table order as changed.
    // Setting the same document again does neither.
    table->setTransaction(t);
    EXPECT_EQ(t->TableTransaction(), table);
    EXPECT_EQ(table->State(), 2);
    table->setState(1);
    table->setTransaction(t);
    EXPECT_EQ(table->State(), 1);
    // The document only points back: the table order goes when its last holder lets go.
    std::weak_ptr<clsTableTransaction> gone = table;
    // Drops the last owner. Were the document's link back an owning one, the two would keep each
    // other alive and the weak pointer would not expire.
    table.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(t->TableTransaction(), nullptr);
}

TEST(TypeNames, TheDisplayTextsOfTheCodes)
{
    EXPECT_EQ(OrderTypeName(0), u"POS"_s);
    // -1 shares the text of 0, while codes without a name give an empty text and no error.
    EXPECT_EQ(OrderTypeName(-1), u"POS"_s);
    EXPECT_EQ(OrderTypeName(3), QString());
    EXPECT_EQ(OrderTypeName(-2), QString());
    EXPECT_EQ(TransactionTypeName(0), u"Sales"_s);
    EXPECT_EQ(TransactionTypeName(21), u"Internal Maintenance"_s);
    EXPECT_EQ(TransactionTypeName(23), u"Settlement Discount"_s);
    for (int type : {22, 24, 27, -1})
        EXPECT_EQ(TransactionTypeName(type), QString()) << type;
    EXPECT_EQ(PaymentTypeName(-1), u"None"_s);
    EXPECT_EQ(PaymentTypeName(7), u"Internal Payment"_s);
    for (int type : {6, 8, -2})
        EXPECT_EQ(PaymentTypeName(type), QString()) << type;
    EXPECT_EQ(ScreenLayoutType(800, 600), 0);
    EXPECT_EQ(ScreenLayoutType(1024, 768), 1);
    // The small layout needs a screen of 800 by 600; a single row more already selects the other
    // one.
    EXPECT_EQ(ScreenLayoutType(800, 601), 1);
}

} // namespace
} // namespace qb

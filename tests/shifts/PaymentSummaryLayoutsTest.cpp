#include "shifts/crShiftPaymentSummary.h"
#include "shifts/crUserPaymentSummary.h"

#include "ShiftsFixture.h"

#include "platform/db/Recordset.h"
#include "support/ScriptedPromptsFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class PaymentSummaryLayoutsTest : public test::ShiftsFixture {
protected:
    // A document of a shift: payment type, Price1, Price2 (gratuity), cash and card.
    static std::int32_t doc(const QString& shift, int payment, const char* price, const char* gratuity,
                            const char* cash, const char* card, const char* day = "#2026-03-02#")
    {
        return document(shift, 0, payment, price, "0", u", Price2, CashAmount, CreditCardAmount, PaymentDate"_s,
                        u", "_s + QString::fromLatin1(gratuity) + u", "_s + QString::fromLatin1(cash) + u", "_s +
                            QString::fromLatin1(card) + u", "_s + QString::fromLatin1(day));
    }
    static void voidOf(std::int32_t id)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (TransId, ShiftNum, Amount) VALUES (?, 'X', 1)"_s,
                          {Variant(id)});
    }
};

TEST_F(PaymentSummaryLayoutsTest, TheShiftSummaryCountsEachKindOfPayment)
{
    ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (8, 'Ben')"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status, SupervisorShiftNumber) VALUES "
                      u"('SFT00001', 7, False, 'SUP00001'), ('SFT00002', 8, True, 'SUP00001'), "
                      u"('SFT00003', 7, False, 'SUP00001'), ('SFT00004', 7, False, 'SUP00002')"_s);
    doc(u"SFT00001"_s, 0, "80", "5", "50", "30");
    doc(u"SFT00001"_s, 1, "100", "1", "20", "0");    // on account, 20.00 of it in cash
    doc(u"SFT00001"_s, 3, "60", "2", "0", "0");      // in-house group
    doc(u"SFT00001"_s, 4, "70", "0", "70", "0");     // a reservation: counted nowhere
    voidOf(doc(u"SFT00001"_s, 0, "40", "0", "40", "0"));
    const ShiftPaymentTotals t = crShiftPaymentSummary::PaymentSummary(u"SFT00001"_s);
    using T = ShiftPaymentTotals;
    EXPECT_EQ(t.amounts[T::Cash], test::money("50"));
    EXPECT_EQ(t.amounts[T::CreditCard], test::money("30"));
    EXPECT_EQ(t.amounts[T::CashGratuity], test::money("5"));
    EXPECT_EQ(t.amounts[T::OnAccount], test::money("80"));
    EXPECT_EQ(t.amounts[T::OnAccountGratuity], test::money("1"));
    EXPECT_EQ(t.amounts[T::InHouse], test::money("60"));
    EXPECT_EQ(t.amounts[T::InHouseGratuity], test::money("2"));

    crShiftPaymentSummary closed;
    closed.Load(u"SUP00001"_s, false);
    QStringList shifts;
    for (closed.data()->moveFirst(); !closed.data()->eof(); closed.data()->moveNext())
        shifts << closed.data()->value(u"Username"_s).toString() + u' ' + closed.data()->value(u"ShiftNumber"_s).toString();
    shifts.sort();
    EXPECT_EQ(shifts, (QStringList{u"Ann SFT00001"_s, u"Ann SFT00003"_s}));
    crShiftPaymentSummary open;
    open.Load(u"SUP00001"_s, true);
    EXPECT_EQ(open.data()->recordCount(), 1);
}

TEST_F(PaymentSummaryLayoutsTest, TakingsPerUserOverWholeDays)
{
    ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (8, 'Ben')"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00001', 7, False), "
                      u"('SFT00002', 8, False)"_s);
    doc(u"SFT00001"_s, 0, "10", "1", "10", "0", "#2026-03-01 09:00:00#");
    doc(u"SFT00001"_s, 0, "20", "0", "20", "0", "#2026-03-02 14:00:00#");   // the last day, in the afternoon
    doc(u"SFT00002"_s, 0, "30", "0", "0", "30", "#2026-03-02#");
    doc(u"SFT00002"_s, 1, "40", "0", "40", "0", "#2026-03-02#");            // on account: no row
    voidOf(doc(u"SFT00001"_s, 0, "50", "0", "50", "0", "#2026-03-02#"));
    doc(u"SFT00001"_s, 0, "60", "0", "60", "0", "#2026-03-03#");            // after the range

    crUserPaymentSummary all;
    all.dateFrom = DateTime::fromDate(QDate(2026, 3, 1));
    all.dateTo = DateTime::fromDate(QDate(2026, 3, 2));
    all.GenerateReport();
    ASSERT_TRUE(all.DisplayReport());
    EXPECT_EQ(all.data()->recordCount(), 3);

    crUserPaymentSummary ben;
    ben.dateFrom = all.dateFrom;
    ben.dateTo = all.dateTo;
    ben.UserId = 8;
    ben.GenerateReport();
    ASSERT_EQ(ben.data()->recordCount(), 1);
    ben.data()->moveFirst();
    EXPECT_EQ(ben.data()->value(u"Username"_s).toString(), u"Ben"_s);
    EXPECT_EQ(ben.data()->value(u"CreditCardAmount"_s).toCurrency(), test::money("30"));

    crUserPaymentSummary none;
    none.dateFrom = DateTime::fromDate(QDate(2026, 4, 1));
    none.dateTo = none.dateFrom;
    test::prompts().expectMsgBox(u"No results found"_s).withTitle(u"No Results"_s);
    none.GenerateReport();
    EXPECT_FALSE(none.DisplayReport());
}

} // namespace
} // namespace qb

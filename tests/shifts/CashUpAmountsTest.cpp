/*
 * Checks the sums drawn from a shift's documents and voids against a table of small shifts, then
 * the list of shifts not yet cashed up. The first test writes each case under its own shift number
 * and reads it back through the cash-up totals, the supervisor's open-shift total and the
 * money-count amounts, which differ in what they count. The second sets up five shifts in
 * different states and checks the listed rows and their grand total. CashUpAmounts is handed no
 * documents, so the rows must be written before it is called.
 */
#include "shifts/CashUpAmounts.h"

#include "ShiftsFixture.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::money;

class CashUpAmountsTest : public test::ShiftsFixture {};

struct Doc {
    int type;
    int payment;
    const char* price;
    const char* account = "0";
};

TEST_F(CashUpAmountsTest, TheCashUpAndTheSupervisorCountEachDocumentAsTheyShould)
{
    const struct {
        const char* what;
        std::vector<Doc> docs;
        std::vector<const char*> voids;
        // Voids come off only where there are documents: 60 + 40 - 10 - 20 gives 70, but a lone
        // void of 30 leaves 0, not -30.
        const char* total;
        const char* cash;
        // Counted by payment type 1, not by the account column alone: the document with payment -1
        // and 25.00 in that column adds nothing here.
        const char* account;
        const char* invCN;
        const char* group;
        // The amounts overlap, so they need not add up to the total: the type 22 document of 8.00
        // is in both cash and internal.
        const char* internal;
        // Account sales, deposits and payment types 2 and 3 stay out of this figure, while the
        // supplier debit note of 9.00 is in this one alone.
        const char* supervisor;   // the live total of an open shift, before its voids
    } cases[] = {
        {"no documents, a void", {}, {"30.00"}, "0", "0", "0", "0", "0", "0", "0"},
        {"cash less voids", {{0, 0, "60.00"}, {1, 0, "40.00"}}, {"10.00", "20.00"}, "70", "70", "0", "0", "0", "0", "100"},
        {"account sale", {{0, 1, "50.00", "50.00"}}, {}, "50", "0", "50", "0", "0", "0", "0"},
        {"account and cash sale", {{0, 1, "80.00", "80.00"}, {0, 0, "20.00"}}, {}, "100", "20", "80", "0", "0", "0", "20"},
        {"deposits raised, applied, refunded", {{4, 0, "40.00"}, {5, 0, "30.00"}, {6, 0, "20.00"}}, {}, "20", "20", "0",
         "0", "0", "0", "0"},
        {"refund by bank", {{19, 6, "60.00"}}, {}, "60", "0", "0", "60", "0", "0", "60"},
        {"invoice documents", {{12, 0, "11.00"}, {17, 0, "4.00"}}, {}, "15", "11", "0", "15", "0", "0", "15"},
        {"no payment type, no amount", {{0, -1, "25.00", "25.00"}, {0, 0, "0", "5.00"}}, {}, "25", "0", "0", "0", "0",
         "0", "25"},
        {"payouts by bank and cash", {{7, 6, "15.00"}, {7, 0, "-10.00"}}, {}, "5", "-10", "0", "15", "0", "0", "5"},
        {"in-house sale and payout", {{0, 2, "30.00"}, {7, 3, "12.00"}}, {}, "42", "0", "0", "0", "0", "0", "0"},
        {"maintenance", {{21, 7, "12.00"}, {22, 0, "8.00"}}, {}, "20", "8", "0", "0", "12", "8", "20"},
        {"supplier debit note", {{0, 8, "9.00"}}, {}, "0", "0", "0", "0", "0", "0", "9"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // All cases share one database, so a reused number would add one case's documents to
        // another's. The first is SFT00001.
        const QString shiftNumber = u"SFT%1"_s.arg(++n, 5, 10, QLatin1Char('0'));
        for (const Doc& d : c.docs)
            document(shiftNumber, d.type, d.payment, d.price, d.account);
        for (const char* v : c.voids)
            voided(shiftNumber, v);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CashUpAmounts::GetShiftTotal(shiftNumber), money(c.total));
        EXPECT_EQ(CashUpAmounts::GetShiftCashTotal(shiftNumber), money(c.cash));
        EXPECT_EQ(CashUpAmounts::GetOpenShiftTotal(shiftNumber), money(c.supervisor));
        const MoneyCountAmounts amounts = CashUpAmounts::CalculateMoneyCountAmounts(shiftNumber, u"12.345"_s);
        EXPECT_EQ(amounts.AccountAmount, money(c.account));
        EXPECT_EQ(amounts.InvCNAmount, money(c.invCN));
        EXPECT_EQ(amounts.GroupAmount, money(c.group));
        EXPECT_EQ(amounts.InternalPayment, money(c.internal));
        EXPECT_EQ(amounts.ShiftTotalCash, money(c.cash));
        // Taken from the text passed in, not from the documents, hence the same for every case.
        // The half cent goes up; rounding half to even would give 12.34.
        EXPECT_EQ(amounts.ShiftTotal, money("12.35"));   // the figure shown, to the cent
    }

    // A number is a key: a wildcard in it matches no other shift, and no shift sums nothing.
    EXPECT_EQ(CashUpAmounts::GetShiftTotal(u"SFT0000_"_s), Currency());
    EXPECT_EQ(CashUpAmounts::GetOpenShiftTotal(u"SFT0000_"_s), Currency());
    EXPECT_EQ(CashUpAmounts::GetShiftTotal(QString()), Currency());
    EXPECT_EQ(CashUpAmounts::CalculateMoneyCountAmounts(u"SFT0000_"_s, u"0"_s).InvCNAmount, Currency());
}

TEST_F(CashUpAmountsTest, TheReadingListsEveryShiftNotCashedUpLessItsVoids)
{
    ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (8, 'Ben')"_s);
    shift(u"SFT00001"_s, 7, true);
    document(u"SFT00001"_s, 0, 1, "80.00", "80.00");
    document(u"SFT00001"_s, 0, 0, "20.00");
    shift(u"SFT00002"_s, 8, false, "150.004");   // closed by Ben, awaiting the cash-up
    document(u"SFT00002"_s, 0, 0, "999.00");      // the stored total counts, not the documents
    voided(u"SFT00002"_s, "30.00");
    shift(u"SFT00003"_s, 7, true);
    voided(u"SFT00003"_s, "20.00");
    shift(u"SFT00004"_s, 8, false, "75.00", true);   // cashed up
    shift(u"SFT00005"_s, 99, true);                  // no such user
    document(u"SFT00005"_s, 0, 0, "5.00");

    const OpenShiftReading reading = CashUpAmounts::FillOpenShifts();
    // With three rows here and each expected number found below, the cashed-up shift and the one
    // without a user must be absent.
    ASSERT_EQ(reading.Rows.size(), 3u);
    const struct {
        const char* number;
        const char* user;
        const char* total;
        bool active;
    } expected[] = {{"SFT00001", "Ann", "20", true}, {"SFT00002", "Ben", "120", false}, {"SFT00003", "Ann", "-20", true}};
    for (const auto& e : expected) {
        // Looked up by number, so the test doesn't depend on the order of the rows.
        const auto row = std::find_if(reading.Rows.begin(), reading.Rows.end(),
                                      [&](const OpenShiftRow& r) { return r.ShiftNumber == QString::fromUtf8(e.number); });
        ASSERT_NE(row, reading.Rows.end()) << e.number;
        EXPECT_EQ(row->UserName, QString::fromUtf8(e.user));
        // SFT00001 leaves out its 80 on account; SFT00002 is 150.004 - 30, to the cent; SFT00003
        // goes negative on its void alone.
        EXPECT_EQ(row->Total, money(e.total)) << e.number;
        EXPECT_EQ(row->Active, e.active) << e.number;
    }
    // 20 + 120 - 20; the 5.00 of SFT00005 would make it 125.
    EXPECT_EQ(reading.GrandTotal, money("120"));

    ExecuteCompanySql(u"UPDATE TransactionShift SET CashUpStatus = True"_s);
    EXPECT_TRUE(CashUpAmounts::FillOpenShifts().Rows.empty());
}

} // namespace
} // namespace qb

/*
 * Checks how the tariff and costs boxes of a hire line react to a click and to each other. Window
 * stands in for the screen: it supplies the facts and records the calls the handlings make, so a
 * test sets a box and compares take() with the expected sequence. The order in that text matters,
 * because setting one box can run a second handling inside the first. The last two tests call the
 * calculation of the quick totals and the gathering of the facts directly, without a Window.
 */
#include "contracts/HireLineCharges.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/CompanyConnection.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

// A window stand-in: the facts it shows, and every call of the handlings in order.
struct Window {
    // Read afresh whenever the handlings ask for facts, so a test may change a value between two
    // clicks.
    HireLineChargeFacts facts;
    QStringList log;
    HireLineQuickTotals lastQuick;

    // Declared after the members its callbacks use, so those exist before it is built. The
    // callbacks hold the address of this Window, so a copied or moved one would still report to
    // the original.
    HireLineCharges charges{HireLineChargesHost{
        .facts = [this] { return facts; },
        .showTariffBox = [this](bool on) { log << u"tariff="_s + QString::number(on); },
        .showCostsBox = [this](bool on) { log << u"costs="_s + QString::number(on); },
        .warn = [this](const HireLineChargeWarning& w) { log << u"warn:"_s + w.title; },
        .enableAddCosts = [this](bool on) { log << u"enable="_s + QString::number(on); },
        .showQuickTotals =
            [this](const HireLineQuickTotals& t) {
                lastQuick = t;
                log << u"quick"_s;
            },
        .serviceChargeRefresh = [this] { log << u"refresh"_s; },
        .showTotals = [this] { log << u"totals"_s; },
    }};

    explicit Window(HireLineChargeFacts f) : facts(f) {}
    // The log since the last call, emptied.
    QString take()
    {
        // Entries are joined with single spaces, in call order; an empty string means that nothing
        // was called.
        const QString all = log.join(u' ');
        log.clear();
        return all;
    }
};

// Without arguments this is a contract line with no deposit, no cost lines and no service charge,
// so a test passes just the facts that its rule depends on.
HireLineChargeFacts contractLine(double deposit = 0, int costs = 0, double serviceCharge = 0, bool applied = false)
{
    HireLineChargeFacts f;
    f.inContract = true;
    f.netDeposit = cur(deposit);
    f.costCount = costs;
    f.serviceChargePercentage = cur(serviceCharge);
    f.serviceChargeApplied = applied;
    return f;
}

TEST(HireLineChargesTest, ALineOutsideAContractKeepsTheUsersChoiceAndOnlyRefreshesItsTotals)
{
    // Deposit, cost lines and an applied service charge are all present, yet none of them may
    // force or protect a box while inContract is false.
    HireLineChargeFacts f = contractLine(50, 2, 10, true);
    f.inContract = false;
    Window w(f);
    w.charges.setCostToReservation(true);
    EXPECT_EQ(w.take(), u"refresh totals"_s);   // no enabling, no quick totals
    // Clearing is accepted here despite the two cost lines, which inside a contract could refuse
    // it.
    w.charges.setCostToReservation(false);
    EXPECT_FALSE(w.charges.CostToReservation());
    EXPECT_EQ(w.take(), u"refresh totals"_s);
    w.charges.setTariffToReservation(true);
    EXPECT_TRUE(w.charges.TariffToReservation());
    EXPECT_EQ(w.take(), u"refresh totals"_s);
    // Setting a box to the state it has runs nothing.
    w.charges.setTariffToReservation(true);
    EXPECT_EQ(w.take(), QString());
}

TEST(HireLineChargesTest, ALineOfTheContractsOwnCustomerCannotHaveEitherBoxChecked)
{
    HireLineChargeFacts f = contractLine(100, 3);
    f.ownCustomer = true;
    Window w(f);
    w.charges.setCostToReservation(true);
    EXPECT_FALSE(w.charges.CostToReservation());
    // Cleared at once; that change runs the handling again for the cleared box.
    EXPECT_EQ(w.take(), u"costs=0 enable=0 quick totals enable=0 quick totals"_s);
    // The net deposit of 100 would otherwise check the costs box on a tariff click. For the
    // contract's own customer it does not: the tariff box is cleared, the inner handling shows its
    // totals, then the outer one does.
    w.charges.setTariffToReservation(true);
    EXPECT_FALSE(w.charges.TariffToReservation());
    EXPECT_FALSE(w.charges.CostToReservation());
    EXPECT_EQ(w.take(), u"tariff=0 quick totals quick totals"_s);
}

TEST(HireLineChargesTest, MoneyHeldOnTheLineKeepsTheCostsBoxChecked)
{
    // One cent is the smallest amount that shows the rule is "above zero" and not some larger
    // threshold.
    Window w(contractLine(0.01));
    // The tariff click checks the costs box, whose handling runs (and enables the editor) before
    // the tariff handling shows its totals.
    w.charges.setTariffToReservation(true);
    EXPECT_TRUE(w.charges.TariffToReservation());
    EXPECT_TRUE(w.charges.CostToReservation());
    EXPECT_EQ(w.take(), u"costs=1 enable=1 quick totals quick totals"_s);
    // The costs box is already checked, so this click shows the totals once and sets nothing else.
    w.charges.setTariffToReservation(false);
    EXPECT_EQ(w.take(), u"quick totals"_s);
    // Clearing the costs box while the tariff box is clear checks it again, without a message.
    w.charges.setCostToReservation(false);
    EXPECT_TRUE(w.charges.CostToReservation());
    // The inner handling for the restored box comes first. The outer one then also enables the
    // editor, because it goes by the state the box has now and not by the click.
    EXPECT_EQ(w.take(), u"costs=1 enable=1 quick totals enable=1 quick totals"_s);

    // A net deposit of exactly 0 forces nothing.
    Window none(contractLine(0));
    none.charges.setTariffToReservation(true);
    none.charges.setTariffToReservation(false);
    EXPECT_FALSE(none.charges.CostToReservation());
    EXPECT_FALSE(none.charges.TariffToReservation());
}

TEST(HireLineChargesTest, CostLinesProtectTheCostsBox)
{
    // A row describes the line at the moment the costs box is cleared, with the title of the
    // expected refusal. The title follows the percentage: "Cost to Contract" at zero, "Cost to
    // Hire Item" above it.
    struct Case {
        const char* what;
        double serviceCharge;
        bool applied;
        bool tariff;
        int costs;
        const char* refusedTitle;   // nullptr: clearing is allowed
    };
    // With 10 % applied and the tariff checked, one cost line is let through, as that is the
    // service charge's own line, and a second one is refused. With the tariff clear a single line
    // is enough to refuse. Not applied and with the tariff checked, even two lines do not refuse.
    const Case cases[] = {
        {"no service charge, one line", 0, false, false, 1, "Cost to Contract"},
        {"no service charge, one line, tariff checked", 0, false, true, 1, "Cost to Contract"},
        {"no service charge, no line", 0, false, false, 0, nullptr},
        {"10 %, applied, tariff checked, the service-charge line alone", 10, true, true, 1, nullptr},
        {"10 %, applied, tariff checked, two lines", 10, true, true, 2, "Cost to Hire Item"},
        {"10 %, tariff clear, one line", 10, false, false, 1, "Cost to Hire Item"},
        {"10 %, not applied, tariff checked, two lines", 10, false, true, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The deposit is zero, so the rule for money held on the line cannot check the box again
        // and hide the result.
        Window w(contractLine(0, 0, c.serviceCharge, c.applied));
        w.charges.setTariffToReservation(c.tariff);
        w.charges.setCostToReservation(true);
        // The cost lines appear after both boxes are set, and the log is then emptied, so what
        // follows belongs to the clearing alone.
        w.facts.costCount = c.costs;
        w.take();
        w.charges.setCostToReservation(false);
        const QString log = w.take();
        if (c.refusedTitle) {
            EXPECT_TRUE(w.charges.CostToReservation());
            EXPECT_EQ(log.count(u"warn:"_s), 1) << log.toStdString();   // once, not again for the checked box
            // The message has to come before the box is checked again.
            EXPECT_TRUE(log.startsWith(u"warn:"_s + QString::fromLatin1(c.refusedTitle) + u" costs=1"_s))
                << log.toStdString();
        } else {
            EXPECT_FALSE(w.charges.CostToReservation());
            EXPECT_FALSE(log.contains(u"warn"_s)) << log.toStdString();
            EXPECT_TRUE(log.startsWith(u"enable=0"_s)) << log.toStdString();
        }
    }
    // The currency is zero here, so this is the text for a line without a service charge.
    const HireLineChargeWarning warning = CostLineProtectionWarning(Currency());
    EXPECT_EQ(warning.text, u"First remove Additional Cost or re-allocate Additional Cost to Contract\r\r"_s
                            u"before un-checking Cost To Hire Item."_s);
}

TEST(HireLineChargesTest, TheTariffHandlingRefreshesTheServiceChargeBeforeItsTotals)
{
    Window w(contractLine(0, 0, 10));
    w.charges.setTariffToReservation(true);
    // With a percentage above zero the refresh runs twice, before the quick totals and again
    // before the full totals. The contract tests with a zero percentage expect no refresh at all.
    EXPECT_EQ(w.take(), u"refresh quick refresh totals"_s);
}

TEST(HireLineChargesTest, QuickTotalsFollowTheTwoBoxes)
{
    HireLineChargeFacts f;
    f.priceIncl = cur(1000);
    f.costsTotalInc = cur(150.255);
    f.receiptTotal = cur(400);
    f.forfeitTotal = cur(25);
    f.refundTotal = cur(10);
    struct Case {
        bool tariff, costs;
        const char *invoice, *due, *refund, *forfeit;
    };
    // A checked tariff box brings in price and costs whatever the costs box says: 1000 + 150.255
    // shows as 1150.26. Costs alone give 150.26 - 400 + 25 + 10 = -214.74. Refund and forfeit are
    // shown as negative amounts, and with both boxes clear they are zero.
    const Case cases[] = {
        // The due is worked from the invoice total as shown: 1150.26 - 400 + 25 + 10.
        {true, true, "1150.26", "785.26", "-10.00", "-25.00"},
        {true, false, "1150.26", "785.26", "-10.00", "-25.00"},
        {false, true, "150.26", "-214.74", "-10.00", "-25.00"},
        {false, false, "0.00", "0.00", "0.00", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(u"%1 %2"_s).arg(c.tariff).arg(c.costs).toStdString());
        const HireLineQuickTotals t = HireLineQuickTotalsOf(c.tariff, c.costs, f);
        EXPECT_EQ(t.invoiceTotal, QString::fromLatin1(c.invoice));
        EXPECT_EQ(t.currentDue, QString::fromLatin1(c.due));
        EXPECT_EQ(t.amountRefund, QString::fromLatin1(c.refund));
        EXPECT_EQ(t.depForfeit, QString::fromLatin1(c.forfeit));
        // The receipts are shown in full even when both boxes are clear.
        EXPECT_EQ(t.receiptTotal, u"400.00"_s);
    }
    // A price box that holds no number counts as no price.
    f.priceIncl.reset();
    EXPECT_EQ(HireLineQuickTotalsOf(true, false, f).invoiceTotal, u"150.26"_s);
}

TEST(HireLineChargesTest, TheFactsComeFromTheBookingTheContractAndTheBoxes)
{
    CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    clsReservation booking;
    booking.setGroupNumber(7);
    booking.setDepositPaid(cur(100));
    booking.setRefundTotal(cur(60));
    booking.setForfeitTotal(cur(40));
    clsGroupReservation contract;
    contract.setClientCode(u"ACME"_s);
    // Receipts and percentage are neighbouring arguments of one type. They get different values,
    // 30 and 10, so swapping them would fail the checks below.
    HireLineChargeFacts f =
        HireLineChargeFactsOf(booking, contract, u"ACME"_s, true, u"120.50"_s, cur(30), cur(10));
    EXPECT_TRUE(f.inContract);
    EXPECT_TRUE(f.ownCustomer);
    EXPECT_EQ(f.netDeposit, Currency());   // 100 paid, 60 refunded, 40 forfeited
    EXPECT_EQ(f.priceIncl, cur(120.5));
    EXPECT_EQ(f.receiptTotal, cur(30));
    EXPECT_EQ(f.refundTotal, cur(60));
    EXPECT_TRUE(f.serviceChargeApplied);
    EXPECT_EQ(f.serviceChargePercentage, cur(10));
    // The customer codes must match exactly: case and spaces count.
    for (const QString& other : {u"acme"_s, u"ACME "_s, u""_s}) {
        // The price text "x" is not a number and must leave the price without a value, which is
        // not the same as a price of zero.
        f = HireLineChargeFactsOf(booking, contract, other, false, u"x"_s, Currency(), Currency());
        EXPECT_FALSE(f.ownCustomer) << other.toStdString();
        EXPECT_FALSE(f.priceIncl.has_value());
    }
    // Group number 0 means no contract. The customer codes still match here, but ownCustomer has
    // to be false as well.
    booking.setGroupNumber(0);
    f = HireLineChargeFactsOf(booking, contract, u"ACME"_s, false, u""_s, Currency(), Currency());
    EXPECT_FALSE(f.inContract);
    EXPECT_FALSE(f.ownCustomer);
}

} // namespace
} // namespace qb

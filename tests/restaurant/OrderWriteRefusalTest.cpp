// Two waiters holding one order: the second writer is refused instead of settling the bill again or
// writing over the other's lines; and nothing lands in a shift that has been closed.

#include "BillFixture.h"
#include "TableSittingsFixture.h"

#include "restaurant/OrderSettlement.h"
#include "restaurant/OrderWriteChecks.h"
#include "restaurant/SaveOrder.h"
#include "restaurant/dlTableSittings.h"

#include "core/modGeneral/TaxArithmetic.h"
#include "platform/types/Error.h"
#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"
#include "transactions/clsTableTransaction.h"
#include "transactions/dlTransactions.h"

#include <QProcessEnvironment>

#include <functional>
#include <iostream>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// Each process has its own CurrentUser(), so the helper processes call this as well as the
// fixture. With the tax percentage at 0 the expected totals are plain sums: a burger of 100.00 and
// a cola of 10.00 make 110.00.
void signIn()
{
    CurrentUser() = std::make_shared<clsUser>();
    auto shift = std::make_shared<clsTransactionShift>();
    shift->setShiftNumber(u"SFT00007"_s);
    shift->setSuperVisorShiftNumber(u"SUP00001"_s);
    CurrentUser()->setActiveShift(shift);
    TaxTypes()[0].TaxPercentage = u"0"_s;
}

// Changes only the order in memory, and 1000 stands for 10.00. Nothing reaches the database until
// the caller saves or settles the order.
void addCola(clsTransaction& order) { order.Lines()->AddLine(billLine(menuCharge(u"COKE"_s), 1000)); }

// The sittings read, kept as a workstation keeps them: an order only points back to its sitting.
std::vector<TableSittingPtr>& heldSittings()
{
    // Static, so a sitting outlives the call that read it and the order's TableTransaction() still
    // resolves. The list only grows until TearDown() or the end of waiter() clears it.
    static std::vector<TableSittingPtr> held;
    return held;
}

// Table `table`'s first order as a workstation reads it: the open sittings, then the order's lines.
TransactionPtr readOrder(std::int16_t table)
{
    // Every call reads the database anew, so two calls for one table give two independent copies,
    // as two workstations would have. Null means that no open sitting has this table number.
    const auto sittings = dlTableSittings().FindActiveTableSittings();
    for (const TableSittingPtr& sitting : *sittings) {
        if (sitting->TableNumber() != table)
            continue;
        // The sitting must be stored before returning: `sittings` is local, and the returned order
        // does not keep its sitting alive.
        heldSittings().push_back(sitting);
        const TransactionPtr order = sitting->TableTransactions().Item(1)->Transaction();
        // Sorting by Id keeps the lines in the order they were stored, so Item(1) is the burger
        // and Item(2) the cola in the tests below.
        dlTransactions().FindTransactionLines(*order, u"Id"_s);
        return order;
    }
    return nullptr;
}

// The sittings fixture on a database whose path the helpers are given.
class OrderWriteTest : public TableSittingsTest {
protected:
    void SetUp() override
    {
        // The database is created here and not by the base SetUp(), because its path has to be
        // kept for helperEnvironment(). The connection must be open before the INSERT below can
        // run.
        path = freshCompanyDatabase();
        CompanyConnection() = db::openFileDatabase(path, companyDatabasePassword());
        signIn();
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, TaxCode, AllowTax, POSCategory, Blocked, "
                          "MenuItem) VALUES ('BURG', 'Burger', 100, 0, False, 'MAIN', False, True), "
                          "('COKE', 'Cola', 10, 0, False, 'MAIN', False, True)"_s);
    }
    void TearDown() override
    {
        // The held sittings are static and would otherwise be carried into the next test. They go
        // first, while the base fixture's state is still there.
        heldSittings().clear();
        // Takes back the 0 that signIn() wrote into the process-wide tax table.
        TaxTypes()[0].TaxPercentage.clear();
        TableSittingsTest::TearDown();
    }

    // A stored open order at the table, in its sitting, with a burger of 100.00 and a cola of 10.00.
    static void storeOrder(std::int16_t table)
    {
        // The order is added to its sitting before it is saved, so that it is stored as a table's
        // order and readOrder() can find it through the open sittings. Its lines come to 110.00.
        auto sitting = std::make_shared<clsTableSitting>();
        sitting->setTableNumber(table);
        sitting->setNumberOfPersons(2);
        auto order = newOrder(table);
        order->setLines(std::make_shared<collTransactionLines>());
        order->Lines()->AddLine(billLine(menuCharge(u"BURG"_s), 10000));
        order->Lines()->AddLine(billLine(menuCharge(u"COKE"_s), 1000));
        sitting->TableTransactions().Add(u"#1 "_s, order);
        SaveOrder(*order);
    }

    // The amount the statement gives as Amount; 0 without a row.
    static Currency amount(const QString& sql)
    {
        // Both checks are needed: a plain SELECT without a match gives no row, while SUM over no
        // lines gives one row holding NULL.
        const auto rs = OpenCompanyRecordset(sql, db::CursorType::Static, db::LockType::ReadOnly);
        return rs->eof() || rs->value(u"Amount"_s).isNull() ? Currency() : rs->value(u"Amount"_s).toCurrency();
    }
    static Currency storedLines(std::int32_t order)
    {
        return amount(u"SELECT SUM(InclAmount) AS Amount FROM TransactionLines WHERE TransId = "_s + SqlNumber(order));
    }
    static Currency balance(const QString& customer)
    {
        return amount(u"SELECT Balance AS Amount FROM CustomerAccount WHERE Code = '"_s + customer + u"'"_s);
    }
    // `open` goes into Status and `cashedUp` into CashUpStatus. The caller decides when the row
    // appears, which matters because orders can be stored while their shift has no row at all.
    static void storeShift(const QString& number, bool open, bool cashedUp)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status, CashUpStatus) VALUES ('"_s +
                          number + u"', 1, "_s + SqlBoolean(open) + u", "_s + SqlBoolean(cashedUp) + u")"_s);
    }
    // These are the names waiter() reads back. The barrier folder and the number of parties go to
    // meetAt(), so `parties` must equal the number of helpers started, or they would wait for one
    // that never comes.
    QProcessEnvironment helperEnvironment(int parties) const
    {
        QProcessEnvironment env;
        env.insert(u"QB_TEST_DATABASE"_s, path);
        env.insert(u"QB_TEST_PASSWORD"_s, companyDatabasePassword());
        env.insert(u"QB_TEST_BARRIER"_s, scratchFolder());
        env.insert(u"QB_TEST_PARTIES"_s, QString::number(parties));
        return env;
    }
    // What the helpers printed: "done ..." lines and "refused ..." lines.
    static std::pair<QStringList, QStringList> outcomes(HelperProcesses& helpers)
    {
        QStringList done;
        QStringList refused;
        // Lines with another start are passed over, such as what the test framework prints in the
        // helper. A helper that fails before its write therefore shows up in neither list, and the
        // callers' size checks catch it.
        for (const QStringList& lines : helpers.finish()) {
            for (const QString& line : lines) {
                if (line.startsWith(u"done"_s))
                    done << line;
                else if (line.startsWith(u"refused "_s))
                    refused << line.mid(8);
            }
        }
        return {done, refused};
    }

    // Set in SetUp() and handed to the helpers, which open the same database through their own
    // connections.
    QString path;
};

// A waiter at another workstation: reads table 5's order, waits for the other, then does `write`
// and prints "done" or "refused" with the message.
void waiter(const std::function<void(clsTransaction&)>& prepare, const std::function<void(clsTransaction&)>& write)
{
    // A helper starts without the fixture, so it opens the connection and signs in by itself.
    CompanyConnection() = db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"),
                                               qEnvironmentVariable("QB_TEST_PASSWORD"));
    signIn();
    const TransactionPtr order = readOrder(5);
    ASSERT_TRUE(order && order->TableTransaction());
    // The change is made to this waiter's private copy before the meeting, leaving only the write
    // itself to compete.
    prepare(*order);
    // Both waiters have read the order by the time either goes on. Without this meeting a slow one
    // could read what the other had already written, and there would be no outdated copy to
    // refuse.
    ASSERT_TRUE(meetAt(qEnvironmentVariable("QB_TEST_BARRIER"), u"write"_s, qEnvironmentVariableIntValue("QB_TEST_PARTIES")));
    // Only a refusal becomes a "refused" line. Another exception leaves the function and prints
    // neither word, so it cannot pass for the expected outcome.
    try {
        write(*order);
        std::cout << "done " << order->DocumentNum().toStdString() << std::endl;
    } catch (const OrderRefusedError& e) {
        std::cout << "refused " << e.description().toStdString() << std::endl;
    }
    // No TearDown() does this for a helper. The sittings and the user are let go before the
    // connection.
    heldSittings().clear();
    CurrentUser().reset();
    CompanyConnection().reset();
}

// One of the two competing processes, started through the filter "SettlingWaiter.*". In an
// ordinary run helperIndex() is negative and the test skips itself.
TEST(SettlingWaiter, SettlesTableFiveOnAccount)
{
    if (helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the bill settled at two workstations";
    waiter(
        [](clsTransaction& order) {
            // Payment type 1 puts the bill on the account of ACC1, and Price1 is this copy's own
            // total of 110.00.
            order.setPaymentType(1);
            order.setCustCode(u"ACC1"_s);
            order.setPrice1(order.GetInclTotal());
        },
        [](clsTransaction& order) { OrderSettlement::SettleOrder(order, nullptr, Currency(), {}); });
}

TEST_F(OrderWriteTest, ABillSettledAtTwoWorkstationsAtOnceIsChargedOnce)
{
    storeOrder(5);
    HelperProcesses waiters(2, u"SettlingWaiter.*"_s, helperEnvironment(2));
    const auto [done, refused] = outcomes(waiters);
    // Which waiter wins is left to chance, so the test asks only for one of each.
    ASSERT_EQ(done.size(), 1);
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused.front(), OrderWriteChecks::SettledText());
    // Charged once, 100 + 10 = 110; a second settlement would have made it 220.
    EXPECT_EQ(balance(u"ACC1"_s), Currency::fromInt(110));
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader WHERE Status = False AND DocumentNum <> ''"_s), 1);
    EXPECT_EQ(count(u"SELECT * FROM TransactionLines"_s), 2);
}

// The counterpart of SettlingWaiter for saving: each process adds its own cola and writes a total
// worked out from its own copy, 110 + 10 = 120.
TEST(LineWaiter, AddsAColaToTableFive)
{
    if (helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the order changed at two workstations";
    waiter(
        [](clsTransaction& order) {
            addCola(order);
            order.setPrice1(order.GetInclTotal());
        },
        [](clsTransaction& order) { SaveOrder(order); });
}

TEST_F(OrderWriteTest, TwoWaitersAddingToOneOrderNeverKeepBothLinesWithOneTotal)
{
    storeOrder(5);
    // The id is taken before the helpers start, to look up this order's header and lines
    // afterwards.
    const std::int32_t id = readOrder(5)->Id();
    HelperProcesses waiters(2, u"LineWaiter.*"_s, helperEnvironment(2));
    const auto [done, refused] = outcomes(waiters);
    ASSERT_EQ(done.size(), 1);
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused.front(), OrderWriteChecks::ChangedText());
    // Lines and header must agree on 120. If both colas were kept the lines would come to 130,
    // while each waiter wrote a Price1 of 120.
    EXPECT_EQ(storedLines(id), Currency::fromInt(120));
    EXPECT_EQ(amount(u"SELECT Price1 AS Amount FROM TransactionHeader WHERE Id = "_s + SqlNumber(id)), Currency::fromInt(120));
}

TEST_F(OrderWriteTest, ACopyChangedElsewhereIsRefusedWithNothingWrittenUntilReadAgain)
{
    // `elsewhere` is what the other workstation does to its copy before saving; an empty `refusal`
    // means that the outdated copy may still be saved. The stored lines then come to 120, 100,
    // 100, 110 and 110 in the order of the cases.
    const struct {
        const char* name;
        std::function<void(clsTransaction&)> elsewhere;
        QString refusal;
    } cases[] = {
        {"a line added", [](clsTransaction& o) { addCola(o); }, OrderWriteChecks::ChangedText()},
        {"a line removed",
         [](clsTransaction& o) {
             // The line is put among the removed ones first, since after Remove(2) this order of
             // two lines has no Item(2) left to hand over.
             o.RemovedLines().AddLine(o.Lines()->Item(2));
             o.Lines()->Remove(2);
         },
         OrderWriteChecks::ChangedText()},
        {"a line made free", [](clsTransaction& o) { o.Lines()->Item(2)->setInclAmount(Currency()); },
         OrderWriteChecks::ChangedText()},
        {"the bill settled", [](clsTransaction& o) { o.setStatus(false); }, OrderWriteChecks::SettledText()},
        {"nothing", [](clsTransaction&) {}, QString()},
    };
    // Each case has a table of its own, so readOrder() cannot pick up the order an earlier case
    // left open.
    std::int16_t table = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeOrder(table);
        // Both copies are read before either is changed, so `mine` is out of date as soon as
        // `other` is saved.
        const TransactionPtr mine = readOrder(table);
        const TransactionPtr other = readOrder(table);
        ASSERT_TRUE(mine->TableTransaction() && other->TableTransaction());
        c.elsewhere(*other);
        SaveOrder(*other);
        // Taken after the other's save: a refusal has to leave that result standing, not the
        // amount from before it.
        const Currency before = storedLines(mine->Id());

        addCola(*mine);
        // A save that changed nothing does not make the other copy outdated, so here the cola is
        // accepted. This branch has to step the table itself because `continue` skips the step at
        // the end.
        if (c.refusal.isEmpty()) {
            EXPECT_NO_THROW(SaveOrder(*mine));
            ++table;
            continue;
        }
        try {
            SaveOrder(*mine);
            ADD_FAILURE() << "saved over the other workstation's change";
        } catch (const OrderRefusedError& e) {
            EXPECT_EQ(e.description(), c.refusal);
        }
        EXPECT_EQ(storedLines(mine->Id()), before);
        // Item(3) is the cola just added after the two stored lines. A refused save must not mark
        // it as stored, or a later save would pass it over.
        EXPECT_EQ(mine->Lines()->Item(3)->State(), 0) << "the refused line is still the waiter's to save";

        // Read again, the order is the stored one and takes the waiter's line.
        EXPECT_NE(OrderWriteChecks::Compare(*mine), OrderWriteChecks::Stored::AsHeld);
        // Reload() brings the header up to date, and the lines are then read separately. Only the
        // settled case comes back with Status false, and nothing more is added to that bill.
        OrderWriteChecks::Reload(*mine);
        EXPECT_EQ(mine->Status(), c.refusal != OrderWriteChecks::SettledText());
        if (mine->Status()) {
            dlTransactions().FindTransactionLines(*mine, u"Id"_s);
            addCola(*mine);
            EXPECT_NO_THROW(SaveOrder(*mine));
            // For the first case this is 120 + 10 = 130. Had the refused cola survived the
            // reading, it would be stored beside the new one and give 140.
            EXPECT_EQ(storedLines(mine->Id()), before + Currency::fromInt(10));
        }
        ++table;
    }
}

TEST_F(OrderWriteTest, ATableWithASettledBillStillMovesToAnotherShift)
{
    storeOrder(6);
    const TransactionPtr first = readOrder(6);
    auto second = newOrder(6);
    // The second order joins the same sitting and stays open, so the table is still active after
    // the first bill is settled.
    first->TableTransaction()->TableSitting()->TableTransactions().Add(u"#2 "_s, second);
    SaveOrder(*second);
    OrderSettlement::SettleOrder(*first, nullptr, Currency(), {});

    // Read again after the settlement, so the copies agree with the database. The settled bill is
    // then held as settled and is no reason to refuse the move.
    const auto sittings = dlTableSittings().FindActiveTableSittings();
    ASSERT_EQ(sittings->Count(), 1);
    clsTableSitting& sitting = *sittings->Item(1);
    for (const TableTransactionPtr& bill : sitting.TableTransactions())
        bill->Transaction()->setShiftNumber(u"SFT00009"_s);
    EXPECT_NO_THROW(dlTableSittings().SaveTableSitting(sitting));
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader WHERE ShiftNumber = 'SFT00009'"_s), 2);
}

TEST_F(OrderWriteTest, NothingIsSavedOrSettledIntoAClosedOrCashedUpShift)
{
    // `open` and `cashedUp` describe SFT00007, the signed-in waiter's shift, in every case. In the
    // last one the order belongs to SFT00003, which is open, yet the refusal must name SFT00007.
    const struct {
        const char* name;
        QString orderShift;
        bool open, cashedUp;
        const char* refusal;
    } cases[] = {
        {"the order's shift closed", u"SFT00007"_s, false, false, "has already been closed"},
        {"the order's shift cashed up", u"SFT00007"_s, false, true, "has already been cashed up"},
        {"the waiter's own shift closed", u"SFT00003"_s, false, false, "SFT00007 has already been closed"},
    };
    std::int16_t table = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the shifts of the previous case. The order is stored while SFT00007 has no row,
        // since with the closed row in place its own setup would be refused.
        ExecuteCompanySql(u"DELETE FROM TransactionShift"_s);
        storeOrder(table);
        const TransactionPtr order = readOrder(table);
        if (c.orderShift != u"SFT00007"_s) {
            order->setShiftNumber(c.orderShift);
            SaveOrder(*order);
            storeShift(c.orderShift, true, false);
        }
        storeShift(u"SFT00007"_s, c.open, c.cashedUp);

        // Saving is tried only where the order's own shift is over. The third case goes straight
        // to settling, where the waiter's shift counts too.
        if (c.orderShift == u"SFT00007"_s) {
            addCola(*order);
            try {
                SaveOrder(*order);
                ADD_FAILURE() << "an order saved into a shift that is over";
            } catch (const OrderRefusedError& e) {
                EXPECT_TRUE(e.description().contains(QString::fromLatin1(c.refusal))) << e.description().toStdString();
            }
            // Still the burger and the first cola; the added one was not stored.
            EXPECT_EQ(storedLines(order->Id()), Currency::fromInt(110));
        }
        order->setPaymentType(1);
        order->setCustCode(u"ACC1"_s);
        order->setPrice1(order->GetInclTotal());
        try {
            OrderSettlement::SettleOrder(*order, nullptr, Currency(), {});
            ADD_FAILURE() << "a bill settled into a shift that is over";
        } catch (const OrderRefusedError& e) {
            EXPECT_TRUE(e.description().contains(QString::fromLatin1(c.refusal))) << e.description().toStdString();
        }
        // The refusal must leave the order open in memory as well as in the database, with nothing
        // charged to the account.
        EXPECT_TRUE(order->Status());
        EXPECT_EQ(balance(u"ACC1"_s), Currency());
        EXPECT_EQ(count(u"SELECT * FROM TransactionHeader WHERE Status = False"_s), 0);
        ++table;
    }
}

} // namespace
} // namespace qb::test

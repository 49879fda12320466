// The rules of the table sitting window: persons, new bills, renaming, moving and bill buttons.

#include "restaurant/TableSittingRules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// One bill per flag, true for open and false for settled, named "#1 ", "#2 " and so on with the
// space at the end. State 1 makes the orders count as already saved, which DropUnsavedBill depends
// on.
TableSittingPtr sittingWithBills(std::int16_t table, std::initializer_list<bool> bills)
{
    auto sitting = std::make_shared<clsTableSitting>();
    sitting->setTableNumber(table);
    int n = 1;
    for (bool open : bills) {
        auto order = std::make_shared<clsTransaction>();
        order->setTableNum(table);
        order->setStatus(open);
        order->setState(1);
        sitting->TableTransactions().Add(u"#"_s + QString::number(n++) + u" "_s, order);
    }
    return sitting;
}

// A new sitting starts at one person, so the first step down is refused and changes nothing. A
// step up from 99 is refused the same way.
TEST(TableSittingRules, PersonsStayBetweenOneAnd99)
{
    auto sitting = std::make_shared<clsTableSitting>();
    EXPECT_FALSE(TableSittingRules::PersonsDown(*sitting));
    EXPECT_EQ(sitting->NumberOfPersons(), 1);
    sitting->setNumberOfPersons(99);
    EXPECT_FALSE(TableSittingRules::PersonsUp(*sitting));
    EXPECT_EQ(sitting->NumberOfPersons(), 99);
    EXPECT_TRUE(TableSittingRules::PersonsDown(*sitting));
    EXPECT_EQ(sitting->NumberOfPersons(), 98);
}

// Settled bills count towards the limit: two open bills and a settled one leave room for just one
// more. The preset number is the bill count plus one, here 4.
TEST(TableSittingRules, NewBillsUpToFour)
{
    const TableSittingPtr three = sittingWithBills(5, {true, true, false});
    EXPECT_TRUE(TableSittingRules::CanAddBill(*three));
    EXPECT_EQ(TableSittingRules::NewBillPreset(*three), u"#4 "_s);

    // The answer has 23 characters and the cut leaves 20, so the final "ira" goes. NewBillOrder is
    // given the uncut answer and has to arrive at the same name.
    const QString answer = u"#4  Marguerite Ferreira"_s;
    const QString description = TableSittingRules::CutDescription(answer);
    EXPECT_EQ(description, u"#4  Marguerite Ferre"_s);
    const TransactionPtr order = TableSittingRules::NewBillOrder(*three, u"SFT9"_s, u"CASH"_s, answer);
    EXPECT_EQ(order->TableNum(), 5);
    EXPECT_EQ(order->OrderType(), 0);
    EXPECT_EQ(order->PaymentType(), 0);
    EXPECT_EQ(order->ShiftNumber(), u"SFT9"_s);
    EXPECT_EQ(order->CustCode(), u"CASH"_s);
    EXPECT_EQ(order->TransactionName(), u"#4  Marguerite Ferre"_s);

    three->TableTransactions().Add(description, order);
    EXPECT_FALSE(TableSittingRules::CanAddBill(*three));
    // The added order was never saved, so its bill is dropped. The second call meets only orders
    // in state 1 and removes nothing.
    TableSittingRules::DropUnsavedBill(*three);
    EXPECT_EQ(three->TableTransactions().Count(), 3) << "the order window was left unsaved";
    TableSittingRules::DropUnsavedBill(*three);
    EXPECT_EQ(three->TableTransactions().Count(), 3) << "saved bills stay";
}

// An empty answer leaves the description as it was. Any other goes into the description unchanged
// but into the order's name trimmed, so "#2 Lee " and "#2 Lee" differ on purpose.
TEST(TableSittingRules, RenameKeepsTheBillNumber)
{
    const TableSittingPtr sitting = sittingWithBills(5, {true, true});
    clsTableTransaction& bill = *sitting->TableTransactions().Item(2);
    EXPECT_EQ(TableSittingRules::RenamePreset(bill), u"#2 "_s);
    TableSittingRules::Rename(bill, QString());
    EXPECT_EQ(bill.Description(), u"#2 "_s);
    TableSittingRules::Rename(bill, u"#2 Lee "_s);
    EXPECT_EQ(bill.Description(), u"#2 Lee "_s);
    EXPECT_EQ(bill.Transaction()->TransactionName(), u"#2 Lee"_s);
}

TEST(TableSittingRules, MovesOnlyToAFreeTableOnThePlan)
{
    using A = TableSittingRules::MoveAnswer;
    auto active = std::make_shared<collTableSittings>();
    active->AddLine(sittingWithBills(7, {true}));
    int loads = 0;
    // Move receives the open tables as a callback, so it can refuse an answer before reading them;
    // loads counts the reads.
    const auto load = [&] {
        ++loads;
        return active;
    };
    struct Case {
        const char* answer;
        A expected;
    };
    // The plan has 10 tables. Empty text, letters, 0 and 2.5 give no table number, so the sitting
    // stays. 11 and -3 are whole numbers off the plan. 5 is the sitting's own table and 7 is held
    // by another sitting, and both get the same refusal.
    const Case cases[] = {
        {"", A::Stay},          {"abc", A::Stay},        {"0", A::Stay},   {"2.5", A::Stay},
        {"11", A::NotAvailable}, {"-3", A::NotAvailable}, {"5", A::NotOpen}, {"7", A::NotOpen},
    };
    for (const Case& c : cases) {
        const TableSittingPtr sitting = sittingWithBills(5, {true});
        // A refused move must leave this state alone as well as the table number.
        sitting->setState(1);
        EXPECT_EQ(TableSittingRules::Move(*sitting, QString::fromLatin1(c.answer), 10, load), c.expected) << c.answer;
        EXPECT_EQ(sitting->TableNumber(), 5) << c.answer;
        EXPECT_EQ(sitting->State(), 1) << c.answer;
    }

    // Only the answer 7 needs the list. The sitting's own table 5 is refused without it, and the
    // other answers fail earlier on form or range.
    EXPECT_EQ(loads, 1) << "the open tables are read only for a number on the plan";

    // The table number is kept in the sitting and again in its orders, so a move has to change
    // both. Bills 1 and 3 are open and follow to table 3.
    const TableSittingPtr sitting = sittingWithBills(5, {true, false, true});
    EXPECT_EQ(TableSittingRules::Move(*sitting, u"3"_s, 10, load), A::Moved);
    EXPECT_EQ(sitting->TableNumber(), 3);
    const auto table = [&](int i) { return sitting->TableTransactions().Item(i)->Transaction()->TableNum(); };
    EXPECT_EQ(table(1), 3);
    EXPECT_EQ(table(2), 5) << "a settled bill keeps its table";
    EXPECT_EQ(table(3), 3);
}

// The two bills are built alike apart from their number and the order's status, so the status
// decides colour and whether the button can be pressed.
TEST(TableSittingRules, SettledBillsAreLightGreenAndDisabled)
{
    const TableSittingPtr sitting = sittingWithBills(5, {true, false});
    const touch::ButtonLook open = TableSittingRules::BillLook(*sitting->TableTransactions().Item(1));
    EXPECT_EQ(open.backColor, touch::Grey);
    EXPECT_TRUE(open.enabled);
    EXPECT_EQ(open.fontSize, 10);
    const touch::ButtonLook settled = TableSittingRules::BillLook(*sitting->TableTransactions().Item(2));
    EXPECT_EQ(settled.backColor, touch::LightGreen);
    EXPECT_FALSE(settled.enabled);
}

} // namespace
} // namespace qb

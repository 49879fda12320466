/*
 * Runs voids of single sale lines against the test company's database and checks what they leave
 * in the line, the sale's header, the shift and the delete log. SetUp stores one sale; a test
 * reads it into a grid with shown(), finds a row by its code and hands both to
 * LineVoid::VoidSelectedLine. Prompts are scripted before the call that raises them. The grid is a
 * snapshot, so a test can change the database behind it and void from the older view.
 */
#include "shifts/LineVoid.h"
#include "shifts/TransactionDetailRows.h"

#include "ShiftWindowFixture.h"

#include "support/ScriptedPromptsFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class LineVoidTest : public test::ShiftWindowFixture {
protected:
    void SetUp() override
    {
        ShiftWindowFixture::SetUp();
        // WATER gets a rate but no line in the sale; RefusalsChangeNothing needs it as an item
        // that only the delete log knows.
        for (const char* code : {"COKE", "TEA", "WATER"})
            ExecuteCompanySql(u"INSERT INTO Rates (Code, Description) VALUES ("_s + SqlString(QString::fromUtf8(code)) +
                              u", 'x')"_s);
        userShift("SFT00001", 20, "SUP00001", false, "100");
        doc = sale("SFT00001", "33");
        // Three COKE for 30 and one TEA for 3 make up the header's 33, so a single COKE is worth
        // 10. The totals expected after a void rest on these numbers.
        line("COKE", "3", "30");
        line("TEA", "1", "3");
    }
    void line(const char* rate, const char* qty, const char* amount) const
    {
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransId, Rate, Qty, InclAmount, Prepared) VALUES ("_s +
                          QString::number(doc) + u", "_s + SqlString(QString::fromUtf8(rate)) + u", "_s +
                          QString::fromUtf8(qty) + u", "_s + QString::fromUtf8(amount) + u", '')"_s);
    }
    TransactionDetailRows shown() const
    {
        TransactionDetailRows details(shiftlocation::Shop);
        details.FillTransactionDetails(doc);
        return details;
    }
    static std::size_t rowOf(const TransactionDetailRows& details, const char* code)
    {
        // Row 0 is skipped and never matched, which leaves 0 free to mean that the code was not
        // found.
        for (std::size_t r = 1; r < details.Rows().size(); ++r)
            if (details.Rows()[r].text(0) == QString::fromUtf8(code))
                return r;
        return 0;
    }
    static void reason(const char* text)
    {
        test::prompts().expectInputBox(u"Please provide a reason for this void."_s).answer(text);
    }
    std::int32_t doc = 0;
};

TEST_F(LineVoidTest, VoidLogsOneUnitAndLowersTheTotals)
{
    // The apostrophe is deliberate: the reason must come back from the log unchanged, so it has to
    // be quoted properly on its way into the SQL.
    reason("didn't want it");
    test::prompts().expectMsgBox(u"Void Successful"_s);
    const TransactionDetailRows before = shown();
    // One unit of three goes: 30 / 3 = 10 is logged, the line keeps 2 for 20, the header falls
    // from 33 to 23 and the shift from 100 to 90.
    const LineVoidResult done = LineVoid::VoidSelectedLine(before, rowOf(before, "COKE"), doc, u"SFT00001"_s);
    EXPECT_EQ(done.Outcome, LineVoidOutcome::Voided);
    EXPECT_EQ(text(u"SELECT InclAmount FROM TransactionDeleteLog WHERE ItemDeleted = 'COKE'"_s), u"10"_s);
    EXPECT_EQ(text(u"SELECT Reason FROM TransactionDeleteLog"_s), u"didn't want it"_s);
    EXPECT_EQ(text(u"SELECT ShiftNum FROM TransactionDeleteLog"_s), u"SFT00001"_s);
    EXPECT_EQ(text(u"SELECT Qty FROM TransactionLines WHERE Rate = 'COKE'"_s), u"2"_s);
    EXPECT_EQ(text(u"SELECT InclAmount FROM TransactionLines WHERE Rate = 'COKE'"_s), u"20"_s);
    EXPECT_EQ(text(u"SELECT Price1 FROM TransactionHeader WHERE ID = "_s + QString::number(doc)), u"23"_s);
    EXPECT_EQ(text(u"SELECT ShiftTotal FROM TransactionShift WHERE ShiftNumber = 'SFT00001'"_s), u"90"_s);
    // Shown again: the line with its removal row below it.
    const TransactionDetailRows after = shown();
    // The stored line now holds 2, but the grid adds the logged unit back and shows 3 as sold,
    // with -1 on the row below.
    const std::size_t r = rowOf(after, "COKE");
    EXPECT_EQ(after.Rows()[r].text(2), u"3"_s);
    EXPECT_EQ(after.Rows()[r + 1].text(2), u"-1"_s);
    // Two units are left, so the line can be voided again. The removal row itself never can be.
    EXPECT_FALSE(LineVoid::IsLineReversed(after, r));
    EXPECT_FALSE(LineVoid::OffersVoid(after, r + 1));
    EXPECT_TRUE(LineVoid::OffersVoid(after, r));
}

TEST_F(LineVoidTest, RefusalsChangeNothing)
{
    // A removed-only pair reverses itself.
    ExecuteCompanySql(u"INSERT INTO TransactionDeleteLog (TransID, ItemDeleted, InclAmount) VALUES ("_s +
                      QString::number(doc) + u", 'WATER', 2)"_s);
    const TransactionDetailRows details = shown();
    EXPECT_TRUE(LineVoid::IsLineReversed(details, rowOf(details, "WATER")));
    EXPECT_TRUE(LineVoid::IsLineReversed(details, rowOf(details, "WATER") + 1));
    EXPECT_FALSE(LineVoid::OffersVoid(details, details.Rows().size() - 1));

    // No reason.
    reason("");
    EXPECT_EQ(LineVoid::VoidSelectedLine(details, rowOf(details, "TEA"), doc, u"SFT00001"_s).Outcome,
              LineVoidOutcome::Cancelled);

    // Cashed up while the reason was typed.
    reason("late");
    // The grid in `details` was read before this update and still shows the sale as open, so the
    // refusal must come from a fresh look at the header after the reason is given.
    ExecuteCompanySql(u"UPDATE TransactionHeader SET DocumentNum = 'INV0042' WHERE ID = "_s + QString::number(doc));
    test::prompts().expectMsgBox(u"Transaction already Cashed up \u2013 Document INV0042."_s);
    EXPECT_EQ(LineVoid::VoidSelectedLine(details, rowOf(details, "TEA"), doc, u"SFT00001"_s).Outcome,
              LineVoidOutcome::CashedUp);
    // Shown cashed up: refused before the reason.
    test::prompts().expectMsgBox(u"Transaction already Cashed up \u2013 Document INV0042."_s);
    const TransactionDetailRows cashed = shown();
    EXPECT_EQ(LineVoid::VoidSelectedLine(cashed, rowOf(cashed, "TEA"), doc, u"SFT00001"_s).Outcome,
              LineVoidOutcome::CashedUp);
    // The one log row is the WATER row this test inserted itself; none of the three refused voids
    // added another.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionDeleteLog"_s), 1);
    EXPECT_EQ(text(u"SELECT Price1 FROM TransactionHeader WHERE ID = "_s + QString::number(doc)), u"33"_s);
}

TEST_F(LineVoidTest, FailureAfterTheLogRowLeavesNothing)
{
    // Without this table the void fails on the shift's total. The checks below then prove that the
    // log row, the line and the header are changed together or not at all.
    ExecuteCompanySql(u"DROP TABLE TransactionShift"_s);
    reason("x");
    const TransactionDetailRows details = shown();
    EXPECT_ANY_THROW(LineVoid::VoidSelectedLine(details, rowOf(details, "COKE"), doc, u"SFT00001"_s));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionDeleteLog"_s), 0);
    EXPECT_EQ(text(u"SELECT Qty FROM TransactionLines WHERE Rate = 'COKE'"_s), u"3"_s);
    EXPECT_EQ(text(u"SELECT Price1 FROM TransactionHeader WHERE ID = "_s + QString::number(doc)), u"33"_s);
}

} // namespace
} // namespace qb

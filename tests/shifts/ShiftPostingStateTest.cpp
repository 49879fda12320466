/*
 * Exercises ShiftPostingState directly: how its list of import results grows and what the start of
 * a new shift resets. A result takes its shift number and user from the state's posting fields at
 * the moment it is added, so those fields have to be set before AddImportResult.
 */
#include "shifts/ShiftPostingState.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// The parsed value is dereferenced unchecked, so the text must be a valid amount.
Currency money(const char* text) { return *Currency::parse(QString::fromUtf8(text)); }

TEST(ShiftPostingStateTest, ImportResultsFillTheBlankRecordThenGrowWithTheShiftInHand)
{
    ShiftPostingState state;
    // A fresh state already holds one blank record. The first result is written into it, so two
    // results give a size of two and not three.
    ASSERT_EQ(state.ImportResults().Items().size(), 1u);
    // A shift without a number still keeps its record: the next one must not overwrite it.
    state.PostingShiftUserName = u"ann"_s;
    state.AddImportResult(u"Invoice"_s, u"INV1"_s, 2, money("10"));
    state.PostingShiftNumber = u"SFT00002"_s;
    state.PostingShiftUserName = u"sam"_s;
    state.AddImportResult(u"Cash Sale Invoice: "_s, u"INV2"_s, 5, money("7.5"));

    const auto& results = state.ImportResults().Items();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].DocNumber, u"INV1"_s);
    EXPECT_EQ(results[0].User, u"ann"_s);
    EXPECT_EQ(results[1].ShiftNumber, u"SFT00002"_s);
    EXPECT_EQ(results[1].User, u"sam"_s);
    EXPECT_EQ(results[1].Transactions, 5);
    EXPECT_EQ(results[1].DocValue, money("7.5"));

    state.ClearImportResults();
    state.AddImportResult(u"Invoice"_s, u"INV3"_s, 1, Currency());
    ASSERT_EQ(state.ImportResults().Items().size(), 1u);
    EXPECT_EQ(state.ImportResults().Items()[0].DocNumber, u"INV3"_s);
}

TEST(ShiftPostingStateTest, StartingAShiftForgetsTheLastShiftsFaultsBatchesAndCashSales)
{
    ShiftPostingState state;
    state.DocumentError = u"Customer on hold"_s;
    state.JournalError = QString();   // an empty text is a fault too
    state.CashSalesBalance = money("12");
    state.ShiftReceiptsBalance = money("40");
    EXPECT_FALSE(state.Clean());

    state.StartShift(9);
    EXPECT_TRUE(state.Clean());
    EXPECT_EQ(state.ShiftUserId, 9);
    EXPECT_EQ(state.CashSalesBalance, Currency());
    EXPECT_EQ(state.ShiftReceiptsBalance, money("40"));   // the caller's
    // The count covers references in use while the list keeps one blank slot, so a list size of
    // one does not mean that a batch was posted.
    EXPECT_EQ(state.JournalBatchReferenceCount(), 0);
    ASSERT_EQ(state.JournalBatchReferences().size(), 1u);
    EXPECT_TRUE(state.JournalBatchReferences()[0].Reference.isEmpty());

    state.UnlinkedChargeCode = u"BAR01"_s;
    EXPECT_FALSE(state.Clean());
}

} // namespace
} // namespace qb::test

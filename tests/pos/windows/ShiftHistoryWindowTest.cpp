/*
 * Exercises the shift history window: searching, expanding a shift, the reprint menu, the two
 * reports and the layout of the search panel. A search fills the shift grid and expands its first
 * row, and the expanded shift decides what the document grid and both reports show. At most one
 * shift is open at a time. Mouse actions are imitated by passing grid coordinates to the handlers,
 * and reports are caught by replaceable callbacks.
 */
#include "pos/windows/frmShiftHistory.h"

#include "controls/ModalHook.h"
#include "controls/ctlFlexGrid.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "pos/PosFixture.h"
#include "pos/ShiftReportSeams.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Two cashed-up shifts of today: SFT00001 with a sale, a contract payment whose payment was
// removed, and SFT00002 without documents.
class ShiftHistoryWindowTest : public test::PosFixture {
protected:
    void SetUp() override
    {
        PosFixture::SetUp();
        // One hour after the seeded shifts ended and on the same day, so that a search for today
        // finds both.
        clock::pin(DateTime::fromDate(QDate(2026, 3, 2), QTime(18, 0)));
        // Both shifts get a stored total of 100, so a different figure in the grid must come from
        // the removed payment.
        for (const char* shift : {"SFT00001", "SFT00002"})
            ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, ShiftStart, ShiftEnd, ShiftTotal, "_s
                              u"CashUpStatus) VALUES (?, 7, ?, ?, 100, True)"_s,
                              {Variant(QString::fromUtf8(shift)), Variant(DateTime::fromDate(QDate(2026, 3, 2), QTime(8, 0))),
                               Variant(DateTime::fromDate(QDate(2026, 3, 2), QTime(17, 0)))});
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, ShiftNumber, TransactionType, PaymentType, Price1, "_s
                          u"CreationTimeStamp) VALUES (1, 'SFT00001', 0, 0, 25, ?), (2, 'SFT00001', 1, 0, 100, ?)"_s,
                          {Variant(clock::now()), Variant(clock::now())});
        // TransId 2 ties the removed 15.50 to the contract payment and not to the sale.
        ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (TransId, ShiftNum, Amount, CreationDate) "_s
                          u"VALUES (2, 'SFT00001', 15.5, ?)"_s,
                          {Variant(clock::now())});
        // Headless: the reprint menu is not opened, the test reads whether it would be.
        modalHook<frmShiftHistory>() = [](frmShiftHistory&) {};
        window = std::make_unique<frmShiftHistory>();
        window->resize(1200, 700);
        window->Form_Load();
        window->show();
    }
    void TearDown() override
    {
        // The window goes first, while its hook and the pinned clock are still in place.
        window.reset();
        modalHook<frmShiftHistory>() = nullptr;
        clock::unpin();
    }

    // Sends a left click 15 units inside the first cell of the row, where the plus or minus sign
    // is. Clicking a closed shift opens it and closes the other; clicking the open one closes it.
    void clickExpander(std::int32_t row)
    {
        ctlFlexGrid& g = *window->ShiftFlex();
        window->ShiftFlex_MouseDown(1, 0, static_cast<float>(g.ColPos(0) + 15), static_cast<float>(g.RowPos(row) + 15));
    }
    // Sends the release of the right button over the row. Only the vertical position is worked out
    // from the row; the horizontal one is fixed.
    void rightClick(std::int32_t row)
    {
        ctlFlexGrid& g = *window->TransactionFlex();
        window->TransactionFlex_MouseUp(2, 0, 100.0f, static_cast<float>(g.RowPos(row) + 15));
    }

    std::unique_ptr<frmShiftHistory> window;
};

TEST_F(ShiftHistoryWindowTest, TodaysSearchExpandsTheFirstShiftWithItsVoidRow)
{
    window->chkDate()->setChecked(true);
    window->btnSearch_Click();
    ctlFlexGrid& shifts = *window->ShiftFlex();
    ASSERT_EQ(shifts.Rows(), 3);
    // The higher shift number is listed first, so SFT00001, which has the documents, is in row 2.
    EXPECT_EQ(shifts.TextMatrix(1, 1), u"SFT00002"_s);
    // The stored total of 100 less the removed payment of 15.50.
    EXPECT_EQ(shifts.TextMatrix(2, 3), u"84.50"_s);
    EXPECT_EQ(window->ExpandedShiftRow(), 1);
    EXPECT_EQ(window->lblShiftNumber()->text(), u"SFT00002"_s);
    EXPECT_EQ(window->TransactionFlex()->Rows(), 2) << "an empty shift shows one empty row";

    clickExpander(2);
    EXPECT_EQ(shifts.TextMatrix(1, 0), u"+"_s);
    EXPECT_EQ(shifts.TextMatrix(2, 0), u"-"_s);
    ctlFlexGrid& docs = *window->TransactionFlex();
    ASSERT_EQ(docs.Rows(), 5);
    EXPECT_EQ(docs.TextMatrix(1, 3), u"RES PAYMENTS"_s);
    // The removed payment gets its own row directly below the contract payment it belonged to.
    EXPECT_EQ(docs.TextMatrix(2, 1), u"VOID"_s);
    EXPECT_EQ(docs.TextMatrix(3, 3), u"SALES"_s);

    rightClick(2);
    EXPECT_FALSE(window->MenuOffered()) << "a void row";
    rightClick(3);
    EXPECT_TRUE(window->MenuOffered());

    clickExpander(2);
    // Row 0 holds the headings and can't be a shift, so 0 stands for none expanded.
    EXPECT_EQ(window->ExpandedShiftRow(), 0);
    EXPECT_FALSE(window->FrameShiftReport()->isVisibleTo(window.get()));
}

TEST_F(ShiftHistoryWindowTest, InvalidRangeAndEmptyResultAreReported)
{
    // The range is asked for while both of its boxes are still empty, which is refused before any
    // grid is shown.
    window->chkShifts()->setChecked(true);
    test::prompts().expectMsgBox(u"Invalid shift selection."_s);
    window->btnSearch_Click();
    EXPECT_FALSE(window->ShiftFlex()->isVisibleTo(window.get()));

    // A valid range, but above both seeded shifts, so the search runs and finds nothing.
    window->txtStartShift()->setText(u"SFT00010"_s);
    window->txtEndShift()->setText(u"SFT00020"_s);
    window->btnSearch_Click();
    EXPECT_EQ(window->lblSearchResult()->text(), u"The search returned 0 results."_s);
}

TEST_F(ShiftHistoryWindowTest, DailyTakingsAndTheDetailedReportOfTheExpandedShift)
{
    QStringList shown;
    // The callback refers to a local list, so it has to be removed before the test returns. The
    // same goes for the callback of the detailed report.
    setDocumentOpener([&shown](const QString& path) { shown << path; });
    window->btnSearch_Click();
    // The search has opened the first row, SFT00002. Opening row 2 makes SFT00001 the shift that
    // the reports must take.
    clickExpander(2);
    window->btnDailyTakings_Click();
    EXPECT_EQ(shown, QStringList{TempReportPath()});

    QString detailed;
    setPrintDetailedShiftSummary([&detailed](const QString& shift) { detailed = shift; });
    window->cmdDetailedShift_Click();
    setPrintDetailedShiftSummary({});
    setDocumentOpener(nullptr);
    EXPECT_EQ(detailed, u"SFT00001"_s);
}

TEST_F(ShiftHistoryWindowTest, TickedCriteriaShowTheirBoxesAndTheSortOptionsFollowTheLast)
{
    QWidget* dates = window->FrameSublingOption(0);
    QWidget* shifts = window->FrameSublingOption(1);
    QWidget* sortBy = window->frameSortBy();
    EXPECT_FALSE(dates->isVisibleTo(window.get()));
    EXPECT_FALSE(shifts->isVisibleTo(window.get()));
    // The height of the sort options with both boxes hidden, from which the later positions are
    // measured.
    const int closedTop = sortBy->y();

    window->chkShifts()->setChecked(true);
    EXPECT_TRUE(shifts->isVisibleTo(window.get()));
    EXPECT_EQ(sortBy->y(), closedTop + shifts->height());

    window->chkDate()->setChecked(true);
    EXPECT_TRUE(dates->isVisibleTo(window.get()));
    EXPECT_GE(shifts->y(), dates->y() + dates->height()) << "the shift boxes go under the dates";
    // The sort options move down by the height of each box shown, whatever the order of ticking,
    // and the dates stay on top although they were ticked second.
    EXPECT_EQ(sortBy->y(), closedTop + dates->height() + shifts->height());
    EXPECT_GE(sortBy->parentWidget()->height(), sortBy->y() + sortBy->height()) << "the search panel holds its options";

    window->chkShifts()->setChecked(false);
    EXPECT_FALSE(shifts->isVisibleTo(window.get()));
    EXPECT_EQ(sortBy->y(), closedTop + dates->height());
}

} // namespace

} // namespace qb

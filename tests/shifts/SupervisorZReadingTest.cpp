/*
 * Loads the supervisor's reading window over prepared shifts without showing it, then checks its
 * labels and its grid. Row 0 of the grid holds the captions and each listed shift takes a row
 * below it. Loading must leave the shift table as it was, even for a reader without a till shift.
 * A window shows the state at its Form_Load, so a later shift needs a new window.
 */
#include "shifts/windows/frmPOSSupervisor.h"

#include "ShiftsFixture.h"

#include "controls/ctlFlexGrid.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class SupervisorZReadingTest : public test::ShiftsFixture {};

TEST_F(SupervisorZReadingTest, TheReadingShowsTheShiftsAndOpensNone)
{
    ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (8, 'Ben')"_s);
    shift(u"SFT00001"_s, 8, true);
    // The documents of 45.50 less the voided 5.50 give the 40.00 expected for SFT00001. With the
    // 12.00 of SFT00002 the total is 52.00.
    document(u"SFT00001"_s, 0, 0, "45.50");
    voided(u"SFT00001"_s, "5.50");
    shift(u"SFT00002"_s, 8, false, "12.00");
    // Ann is among the users of an open supervisor shift but has no till shift of her own.
    ExecuteCompanySql(u"INSERT INTO TransactionSupervisorShift ([Number], UserID, Status) VALUES ('SUP00001', 9, False)"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionSupervisorChild (SupervisorId, UserId) VALUES (9, 7)"_s);

    frmPOSSupervisor window;
    window.Form_Load();
    EXPECT_EQ(window.windowTitle(), u"Supervisor Z Reading"_s);
    EXPECT_EQ(window.lblUserName()->text(), u"Ann"_s);
    EXPECT_TRUE(window.lblShiftNum()->text().isEmpty());
    // User 7 is Ann, the reader. Loading the window must not have opened a till shift for her.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionShift WHERE UserId = 7"_s), 0);

    const ctlFlexGrid& grid = *window.FgSuperZ();
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 0), u"Shift Number"_s);
    EXPECT_EQ(grid.TextMatrix(0, 3), u"Active"_s);
    QStringList rows;
    for (int r = 1; r < grid.Rows(); ++r)
        rows << grid.TextMatrix(r, 0) + u' ' + grid.TextMatrix(r, 1) + u' ' + grid.TextMatrix(r, 2) + u' ' +
                    grid.TextMatrix(r, 3);
    // Sorted because the order of the shifts in the grid is not part of what is tested.
    rows.sort();
    EXPECT_EQ(rows, (QStringList{u"SFT00001 Ben 40.00 Yes"_s, u"SFT00002 Ben 12.00 No"_s}));
    EXPECT_EQ(window.lblTotal()->text(), u"52.00"_s);
    // The columns share the grid's own width, which it has before the window is first shown.
    EXPECT_GT(grid.ColWidth(2), 0);
    // The tolerance of 30 leaves room for rounding and for width that the columns do not take.
    EXPECT_NEAR(grid.ColWidth(0) + grid.ColWidth(1) + grid.ColWidth(2) + grid.ColWidth(3), grid.Width(), 30);

    // The reader's own open shift is shown.
    shift(u"SFT00003"_s, 7, true);
    frmPOSSupervisor again;
    again.Form_Load();
    EXPECT_EQ(again.lblShiftNum()->text(), u"SFT00003"_s);
    // The captions and three shifts, now that SFT00003 exists.
    EXPECT_EQ(again.FgSuperZ()->Rows(), 4);
}

TEST_F(SupervisorZReadingTest, WithNothingAwaitingTheCashUpOnlyTheHeaderShows)
{
    frmPOSSupervisor window;
    window.Form_Load();
    EXPECT_EQ(window.FgSuperZ()->Rows(), 1);
    EXPECT_EQ(window.lblTotal()->text(), u"0.00"_s);
}

} // namespace
} // namespace qb

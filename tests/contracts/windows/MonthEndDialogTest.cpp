/*
 * Checks the month-end options dialog by calling its methods directly, with no modal loop. A
 * ShowDialogFor... method first picks, places and presets the frames for one kind of run. Proceed
 * then takes over the box states as the values that PrintDetailedPreImportList,
 * ContinueReservations and PrintUpdatedInvoices report. Leaving by Escape or the close box sets
 * Cancel and keeps the values of the last Proceed.
 */
#include "contracts/windows/frmMonthEndDialog.h"

#include "bookings/BookingFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class MonthEndDialogTest : public test::BookingFixture {};

// Which frames a run offers, where they stand and how their boxes start.
TEST_F(MonthEndDialogTest, EachKindOfRunOffersItsOwnFrames)
{
    struct Case {
        const char* kind;
        void (frmMonthEndDialog::*prepare)();
        bool detailedShown, continueShown, invoicesShown;
        int detailedTop, continueTop, invoicesTop;
        bool detailed, carryOn, invoices;   // what Proceed then reports
    };
    const Case cases[] = {
        {"monthly", &frmMonthEndDialog::ShowDialogForMonthlyContracts, true, true, true, 315, 1215, 2115, false, true,
         false},
        {"fixed", &frmMonthEndDialog::ShowDialogForFixedContracts, true, false, false, 720, 1215, 1710, false, true,
         false},
        {"split", &frmMonthEndDialog::ShowDialogForSplitPeriodContracts, false, false, true, 315, 720, 1710, false,
         false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        // Each case gets a fresh dialog, so frames hidden or moved by one prepare method cannot
        // carry over into the next.
        frmMonthEndDialog d;
        (d.*k.prepare)();
        EXPECT_EQ(!d.framePrintDetailedPreImportList->isHidden(), k.detailedShown);
        EXPECT_EQ(!d.frameContinueReservations->isHidden(), k.continueShown);
        EXPECT_EQ(!d.framePrintUpdatedInvoices->isHidden(), k.invoicesShown);
        EXPECT_TRUE(d.framePrintPlantHourReadings->isHidden());
        EXPECT_EQ(d.FrameTop(d.framePrintDetailedPreImportList), k.detailedTop);
        EXPECT_EQ(d.FrameTop(d.frameContinueReservations), k.continueTop);
        EXPECT_EQ(d.FrameTop(d.framePrintUpdatedInvoices), k.invoicesTop);
        d.btnProceed_Click();
        EXPECT_FALSE(d.Cancel());
        EXPECT_EQ(d.PrintDetailedPreImportList(), k.detailed);
        EXPECT_EQ(d.ContinueReservations(), k.carryOn);
        EXPECT_EQ(d.PrintUpdatedInvoices(), k.invoices);
    }
    frmMonthEndDialog d;
    EXPECT_EQ(d.chkContinueReservations->text(), u"Continue "_s + Captions()->ReservationCaption());
    d.ShowDialogForSplitPeriodContracts();
    EXPECT_FALSE(d.chkContinueReservations->isEnabled());
}

TEST_F(MonthEndDialogTest, CancelEscapeAndTheCloseBoxCancelAndKeepTheOptionsOfTheLastProceed)
{
    frmMonthEndDialog d;
    d.ShowDialogForMonthlyContracts();
    d.chkPrintUpdatedInvoicesMonthly->setChecked(true);
    d.btnProceed_Click();
    ASSERT_TRUE(d.PrintUpdatedInvoices());

    d.show();
    // The box is changed before Escape, so the true value read afterwards can only come from the
    // earlier Proceed.
    d.chkPrintUpdatedInvoicesMonthly->setChecked(false);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.Cancel());
    EXPECT_TRUE(d.PrintUpdatedInvoices());
    EXPECT_FALSE(d.isVisible());

    d.show();
    // Proceed has to clear Cancel first, or the check after the close event would pass on the
    // value Escape left.
    d.btnProceed_Click();
    ASSERT_FALSE(d.Cancel());
    d.show();
    QCloseEvent close;
    // A QCloseEvent starts out accepted, so finding it not accepted shows that the dialog itself
    // refused it.
    QCoreApplication::sendEvent(&d, &close);
    EXPECT_TRUE(d.Cancel());
    EXPECT_FALSE(close.isAccepted());
}

TEST_F(MonthEndDialogTest, TheWindowShowsEveryOfferedFrameWhole)
{
    frmMonthEndDialog monthly;
    monthly.ShowDialogForMonthlyContracts();
    test::checkFirstSize(monthly, u"frmMonthEndDialog-monthly"_s, QSize(6210, 4335));

    frmMonthEndDialog fixed;
    fixed.ShowDialogForFixedContracts();
    // This frame stays hidden in a fixed run; it is shown here so that the measured window has to
    // hold it as well.
    fixed.framePrintPlantHourReadings->setVisible(true);
    test::checkFirstSize(fixed, u"frmMonthEndDialog-fixed"_s, QSize(6210, 4335));
}

} // namespace
} // namespace qb

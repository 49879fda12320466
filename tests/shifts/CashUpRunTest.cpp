/*
 * Checks which steps a cash-up run takes, in what order, and which message boxes it shows, without
 * a database or a package. A recording implementation of the step interface logs each call by name
 * and finds the faults a test has listed, while scripted prompts supply the user's answers and
 * must be queued before the run that meets them. The link settings select the checks, and the
 * shift choice decides between one shift and a batch. The window state belongs to the caller and
 * carries passed checks from one run to the next.
 */
#include "shifts/CashUpRun.h"
#include "shifts/ShiftWindowState.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// Records every step the run takes; the named checks find a fault.
class RecordedSteps : public CashUpRunSteps {
public:
    // Grows over several runs, so a test that compares a later run clears it first.
    QStringList calls;
    // Holds the names exactly as they are logged. For a check made per shift that includes the
    // number, as in "HasNegativeStockPastel S2", which lets one shift fail alone.
    QSet<QString> faults;
    // True makes the run end early with the outcome WindowClosed.
    bool emptySupervisorShift = false;
    bool postingSucceeds = true;

    // True means that a fault was found, so an empty fault set lets every check pass.
    bool check(const QString& name)
    {
        calls << name;
        return faults.contains(name);
    }
    void done(const QString& name) { calls << name; }

    bool HasPaymentDatesWithoutExchangeRate() override { return check(u"HasPaymentDatesWithoutExchangeRate"_s); }
    void ReportPaymentDatesWithoutExchangeRate() override { done(u"ReportPaymentDatesWithoutExchangeRate"_s); }
    bool HasInvalidChargeCodes() override { return check(u"HasInvalidChargeCodes"_s); }
    void ReportInvalidChargeCodes() override { done(u"ReportInvalidChargeCodes"_s); }
    bool HasBlockedCustomers() override { return check(u"HasBlockedCustomers"_s); }
    void ReportBlockedCustomers() override { done(u"ReportBlockedCustomers"_s); }
    bool HasBlockedChargeItems() override { return check(u"HasBlockedChargeItems"_s); }
    void ReportBlockedChargeItems() override { done(u"ReportBlockedChargeItems"_s); }
    bool HasItemTypeMismatch() override { return check(u"HasItemTypeMismatch"_s); }
    void ReportItemTypeMismatch() override { done(u"ReportItemTypeMismatch"_s); }
    bool HasNegativeStockPastel(const QString& s) override { return check(u"HasNegativeStockPastel "_s + s); }
    bool HasNegativeStockEvoShift(const QString& s) override { return check(u"HasNegativeStockEvoShift "_s + s); }
    bool HasNegativeStockEvoClosedShifts() override { return check(u"HasNegativeStockEvoClosedShifts"_s); }
    void ReportNegativeStockPastel(const QString& s) override { done(u"ReportNegativeStockPastel "_s + s); }
    void ReportNegativeStockEvoShift(const QString& s, const QString& u) override
    {
        done(u"ReportNegativeStockEvoShift "_s + s + u" "_s + u);
    }
    void ReportNegativeStockEvoClosedShifts() override { done(u"ReportNegativeStockEvoClosedShifts"_s); }
    void RefreshCostCodes() override { done(u"RefreshCostCodes"_s); }
    bool HasMissingCostCodes() override { return check(u"HasMissingCostCodes"_s); }
    void ReportMissingCostCodes() override { done(u"ReportMissingCostCodes"_s); }
    bool HasShiftEndInBlockedEvoPeriod() override { return check(u"HasShiftEndInBlockedEvoPeriod"_s); }
    bool HasShiftEndOutsidePastelPeriods() override { return check(u"HasShiftEndOutsidePastelPeriods"_s); }
    bool HasPaymentDatesInBlockedEvoPeriods() override { return check(u"HasPaymentDatesInBlockedEvoPeriods"_s); }
    bool HasPaymentDatesOutOfPeriod() override { return check(u"HasPaymentDatesOutOfPeriod"_s); }
    void ReportPaymentDatesOutOfPeriod() override { done(u"ReportPaymentDatesOutOfPeriod"_s); }
    void MovePaymentDatesIntoPeriod() override { done(u"MovePaymentDatesIntoPeriod"_s); }
    void CheckInternalMaintenanceAccounts() override { done(u"CheckInternalMaintenanceAccounts"_s); }
    bool CancelEmptySupervisorShift() override
    {
        done(u"CancelEmptySupervisorShift"_s);
        return emptySupervisorShift;
    }
    void SetImportProgressMax(const QString& s) override { done(u"SetImportProgressMax "_s + s); }
    void BeginPosting() override { done(u"BeginPosting"_s); }
    // Logged before the result is given, so a failed posting appears in calls like a successful
    // one.
    bool PostShiftsToPackage() override
    {
        done(u"PostShiftsToPackage"_s);
        return postingSucceeds;
    }
    void CashUpShiftsWithoutPackage() override { done(u"CashUpShiftsWithoutPackage"_s); }
    void CloseSupervisorShiftIfCashedUp() override { done(u"CloseSupervisorShiftIfCashedUp"_s); }
    void EndPosting() override { done(u"EndPosting"_s); }
};

// The starting point that tests alter field by field. The fields not set here keep defaults that
// let the run through; the cases for a missing package user or engine have to change them.
CashUpLink pastel()
{
    CashUpLink l;
    l.AccountingLinked = true;
    l.CompanyInterface = 1;
    l.UsePastel = true;
    return l;
}

// Selects S1 alone, although S2 is in the list and closed. The parameter affects S1 only, so
// single(false) leaves nothing to cash up.
CashUpShiftChoice single(bool closed = true)
{
    CashUpShiftChoice c;
    c.Rows = {{u"S1"_s, u"Ann"_s, closed}, {u"S2"_s, u"Bob"_s, true}};
    c.Batch = false;
    c.Selected = 0;
    return c;
}

// The steps between the checks and the posting for a single shift. The supervisor shift is looked
// at before BeginPosting, so a run that ends there has not started to post.
const QStringList kPosting = {u"CheckInternalMaintenanceAccounts"_s, u"CancelEmptySupervisorShift"_s,
                              u"SetImportProgressMax S1"_s, u"BeginPosting"_s};
// The full order for Pastel with stock validation off; a test that switches it on sees the stock
// checks after the first three entries.
const QStringList kPastelChecks = {u"HasInvalidChargeCodes"_s, u"HasBlockedCustomers"_s, u"HasBlockedChargeItems"_s,
                                   u"RefreshCostCodes"_s, u"HasMissingCostCodes"_s,
                                   u"HasShiftEndOutsidePastelPeriods"_s, u"HasPaymentDatesOutOfPeriod"_s};

// Fetches the wording by message number, so that the tests need not repeat it.
QString messageText(int message) { return CashUpMessages::M(message).text(); }

TEST(CashUpRunTest, RunOrderByLink)
{
    struct Case {
        const char* name;
        CashUpLink link;
        QStringList steps;
        int message;   // the message that stops the run, 0 for none
    };
    // The company is on interface 2 while the workstation is still linked to Pastel, which must
    // stop the run before its first step.
    CashUpLink evoOnPastel = pastel();
    evoOnPastel.CompanyInterface = 2;
    // Also has -1 as package user, yet is expected to run through: without an accounting link that
    // user is not needed. The same value stops the Pastel link with message 4.
    CashUpLink ownLedger;
    ownLedger.PackageUserId = -1;
    CashUpLink xero;
    // UsePastel is on here too, but Xero takes precedence: of the checks, just the one for charge
    // codes is expected.
    xero.AccountingLinked = xero.Xero = xero.UsePastel = true;
    xero.CompanyInterface = 3;
    xero.PackageUserId = -1;
    CashUpLink noUser = pastel();
    noUser.PackageUserId = -1;
    CashUpLink noEngine = pastel();
    noEngine.PastelEngineAvailable = false;
    // Built on the Pastel link, so UsePastel stays on. Together with Evolution, interface 2 is
    // accepted, unlike in evoOnPastel.
    CashUpLink evolution = pastel();
    evolution.Evolution = true;
    evolution.CompanyInterface = 2;
    evolution.UseLocalFC = evolution.CashupStockValidation = evolution.StockValidationPerShift = true;

    // The cases with a message expect no steps at all, since a wrong link is noticed before any
    // check is made.
    const Case cases[] = {
        {"company on Evolution, workstation on Pastel", evoOnPastel, {}, 2},
        {"Pastel without a package user", noUser, {}, 4},
        {"engine not running", noEngine, {}, 7},
        {"own ledger goes straight to posting", ownLedger,
         kPosting + QStringList{u"CashUpShiftsWithoutPackage"_s, u"CloseSupervisorShiftIfCashedUp"_s, u"EndPosting"_s},
         0},
        {"Xero runs only the charge links", xero,
         QStringList{u"HasInvalidChargeCodes"_s} + kPosting +
             QStringList{u"PostShiftsToPackage"_s, u"CloseSupervisorShiftIfCashedUp"_s, u"EndPosting"_s},
         0},
        {"Pastel", pastel(),
         kPastelChecks + kPosting +
             QStringList{u"PostShiftsToPackage"_s, u"CloseSupervisorShiftIfCashedUp"_s, u"EndPosting"_s},
         0},
        {"Evolution with every setting", evolution,
         QStringList{u"HasPaymentDatesWithoutExchangeRate"_s, u"HasInvalidChargeCodes"_s, u"HasBlockedCustomers"_s,
                     u"HasBlockedChargeItems"_s, u"HasItemTypeMismatch"_s, u"HasNegativeStockEvoShift S1"_s,
                     u"RefreshCostCodes"_s, u"HasMissingCostCodes"_s, u"HasShiftEndInBlockedEvoPeriod"_s,
                     u"HasPaymentDatesInBlockedEvoPeriods"_s} +
             kPosting + QStringList{u"PostShiftsToPackage"_s, u"CloseSupervisorShiftIfCashedUp"_s, u"EndPosting"_s},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // State and steps are new for each case; a state carried over would let later cases skip
        // checks that earlier ones had passed.
        ShiftWindowState state;
        RecordedSteps steps;
        if (c.message)
            prompts().expectMsgBox(messageText(c.message));
        else
            prompts().expectMsgBox(u"Continue Cashup?"_s).answer(ui::vbYes);
        CashUpRun(c.link, state, steps).Run(single());
        EXPECT_EQ(steps.calls, c.steps);
    }
}

// Presses the button three times with one shared window state, each time with a new run object, so
// what is remembered can come from the state alone.
TEST(CashUpRunTest, PassedChecksAreRememberedAndFailedOnesRepeated)
{
    CashUpLink link = pastel();
    link.CashupStockValidation = true;
    ShiftWindowState state;
    RecordedSteps steps;
    steps.faults = {u"HasMissingCostCodes"_s};
    // No stock question is queued for the first press, although stock validation is on. It is
    // queued for the two later ones, which follow a press that found no stock fault.
    prompts().expectMsgBox(messageText(12));
    EXPECT_EQ(CashUpRun(link, state, steps).Run(single()), CashUpRun::Outcome::Stopped);
    EXPECT_EQ(steps.calls.last(), u"ReportMissingCostCodes"_s);
    // The run stopped at the cost codes, yet the charge check that passed before them stays
    // remembered. The failed check keeps its flag false and is made again.
    EXPECT_TRUE(state.ChargesLinkChecked);
    EXPECT_FALSE(state.CostCodesChecked);

    // The second press skips the passed charge check, asks about the stock and repeats the
    // cost codes; No to moving the dates stops and leaves the period check to be repeated.
    steps.calls.clear();
    steps.faults = {u"HasPaymentDatesOutOfPeriod"_s};
    prompts().expectMsgBox(u"Skip Negative Stock Check?"_s).answer(ui::vbYes);
    prompts().expectMsgBox(messageText(15));
    prompts().expectMsgBox(u"Change Dates?"_s).answer(ui::vbNo);
    EXPECT_EQ(CashUpRun(link, state, steps).Run(single()), CashUpRun::Outcome::Stopped);
    // HasInvalidChargeCodes is gone because it is remembered, and the stock check because of the
    // Yes. Blocked customers and items are checked again although they passed the first time.
    EXPECT_EQ(steps.calls, (QStringList{u"HasBlockedCustomers"_s, u"HasBlockedChargeItems"_s, u"RefreshCostCodes"_s,
                                        u"HasMissingCostCodes"_s, u"HasShiftEndOutsidePastelPeriods"_s,
                                        u"HasPaymentDatesOutOfPeriod"_s, u"ReportPaymentDatesOutOfPeriod"_s}));
    EXPECT_FALSE(state.PeriodDatesChecked);

    // The period fault is still listed for this third press, so the flag set below comes from
    // agreeing to move the dates, not from a check that found nothing.
    steps.calls.clear();
    prompts().expectMsgBox(u"Skip Negative Stock Check?"_s).answer(ui::vbNo);
    prompts().expectMsgBox(messageText(15));
    prompts().expectMsgBox(u"Change Dates?"_s).answer(ui::vbYes);
    // Refusing the last question keeps the run from posting, but the checks passed on the way stay
    // remembered.
    prompts().expectMsgBox(u"Continue Cashup?"_s).answer(ui::vbNo);
    CashUpRun(link, state, steps).Run(single());
    EXPECT_TRUE(steps.calls.contains(u"HasNegativeStockPastel S1"_s));
    EXPECT_TRUE(steps.calls.contains(u"MovePaymentDatesIntoPeriod"_s));
    EXPECT_TRUE(state.PeriodDatesChecked);
    EXPECT_FALSE(steps.calls.contains(u"BeginPosting"_s));
}

// Two batch runs on the same state: the first stops at a stock fault, the second gets past the
// checks but fails in the posting.
TEST(CashUpRunTest, BatchStockFaultShowsEveryShiftsPageAndFailedPostingKeepsTheSupervisorShift)
{
    CashUpLink link = pastel();
    link.CashupStockValidation = true;
    // Batch overrides the selection, so both S1 and S2 are covered.
    CashUpShiftChoice batch = single();
    batch.Batch = true;
    ShiftWindowState state;
    RecordedSteps steps;
    // Just S2 is short of stock, but a page is expected for S1 as well.
    steps.faults = {u"HasNegativeStockPastel S2"_s};
    prompts().expectMsgBox(u"Batch Shift selected.Continue Cashup?"_s).answer(ui::vbYes);
    CashUpRun(link, state, steps).Run(batch);
    // Skips the three checks on charge codes, customers and items that come first. Both shifts are
    // checked before the first page is shown, and nothing follows the last page, so the run has
    // stopped.
    EXPECT_EQ(steps.calls.mid(3), (QStringList{u"HasNegativeStockPastel S1"_s, u"HasNegativeStockPastel S2"_s,
                                               u"ReportNegativeStockPastel S1"_s, u"ReportNegativeStockPastel S2"_s}));

    steps.calls.clear();
    steps.faults.clear();
    // The posting is reached this time but reports failure.
    steps.postingSucceeds = false;
    prompts().expectMsgBox(u"Batch Shift selected.Continue Cashup?"_s).answer(ui::vbYes);
    prompts().expectMsgBox(u"Continue Cashup?"_s).answer(ui::vbYes);
    // Posted says that the posting stage was reached, not that it succeeded. The supervisor shift
    // must stay open after a failure, as shifts may still be waiting to be cashed up.
    EXPECT_EQ(CashUpRun(link, state, steps).Run(batch), CashUpRun::Outcome::Posted);
    EXPECT_FALSE(steps.calls.contains(u"CloseSupervisorShiftIfCashedUp"_s));
    // The progress maximum is not set for S1 in a batch, in contrast to the single run.
    EXPECT_FALSE(steps.calls.contains(u"SetImportProgressMax S1"_s));
}

// Covers the two ways a run on the own ledger ends before anything is posted.
TEST(CashUpRunTest, NothingToCashUpOrAnEmptySupervisorShift)
{
    CashUpLink ownLedger;
    ShiftWindowState state;
    RecordedSteps steps;
    prompts().expectMsgBox(u"Nothing to Cash up."_s);
    EXPECT_EQ(CashUpRun(ownLedger, state, steps).Run(single(false)), CashUpRun::Outcome::Stopped);

    // No prompt is queued for this run: the empty supervisor shift ends it before the question
    // whether to continue.
    steps.emptySupervisorShift = true;
    EXPECT_EQ(CashUpRun(ownLedger, state, steps).Run(single()), CashUpRun::Outcome::WindowClosed);
}

} // namespace
} // namespace qb::test

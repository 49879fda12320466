/*
 * Decides whether a supervisor's cash-up may go ahead and, if so, drives its steps in order. Run
 * compares the company's interface setting with the workstation's link, sends a linked run through
 * checksPass, prepares the shifts and then posts them. The work itself is done through the steps
 * object, while the shared ShiftWindowState remembers passed checks, so that a later run with the
 * same state can leave some of them out. Refusals that need a message go through stop, which looks
 * the text up by number in CashUpMessages.
 */
#include "shifts/CashUpRun.h"

#include "platform/ui/Prompts.h"
#include "shifts/ShiftWindowState.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {
constexpr int kInformation = ui::vbInformation;
constexpr int kWarning = ui::vbExclamation;

// Anything but a Yes answer counts as a refusal, so callers only have to test for consent.
bool yes(const QString& question)
{
    return ui::prompts().msgBox(question, ui::vbYesNo | ui::vbQuestion) == ui::vbYes;
}
} // namespace

// Numbers 1 to 3 match the CompanyInterface values, which lets Run pass that setting straight in
// as the message number. The link only alters message 9; the other wordings ignore it.
CashUpMessage CashUpMessages::M(int number, CashUpInterface link)
{
    switch (number) {
    case 1:
        return {u"Interface"_s, kInformation,
                {u"Interface Not Set to Pastel (Default At Setup Company)."_s,
                 u"Change the Default or Set Interface to Pastel"_s}};
    case 2:
        return {u"Interface"_s, kInformation,
                {u"Interface Not Set to Evolution (Default At Setup Company)."_s,
                 u"Change the Default or Set Interface to Evolution."_s}};
    case 3:
        return {u"Interface"_s, kInformation,
                {u"Interface Not Set to Xero (Default At Setup Company)."_s,
                 u"Change the Default or Set Interface to Xero."_s}};
    case 4:
        return {u"Invalid Pastel User"_s, kInformation, {u"Please Update or Refresh the Pastel User At Setup Users."_s}};
    case 5:
        return {u"Invalid Evolution User"_s, kInformation,
                {u"Please Update or Refresh the Evolution User At Setup Users."_s}};
    case 6:
        return {QString(), kWarning,
                {u"Exchange Rate Not Available For Transaction date. "_s, QString(),
                 u"Click on OK to produce a list displaying dates with Exchange Rate not added."_s}};
    case 7:
        return {QString(), kWarning,
                {u"In order to pass data correctly to Pastel during the Supervisor Cash-Up: "_s, QString(),
                 u"The Supervisor must be setup to link to the Pervasive database"_s,
                 u"Pervasive must be installed on the Workstation"_s,
                 u"The Pervasive database engine must be running"_s}};
    case 8:
        return {QString(), kWarning,
                {u"Quellbay can not function correctly interfaced with Pastel "_s,
                 u"if all Charges are not correctly linked with a Pastel Inventory Item."_s, QString(),
                 u"In order to pass data correctly to Pastel during the Supervisor Cash-Up click on OK "_s,
                 u"to produce a list with invalid linked Charges. Once fixed return to complete the cash-up."_s}};
    case 9: {
        // Whatever is not Evolution reads as Pastel here. A Xero run does not get this far, since
        // checksPass returns before its blocked-customer check.
        const QString name = link == CashUpInterface::Evolution ? u"Evolution"_s : u"Pastel"_s;
        return {QString(), kWarning,
                {u"Quellbay can not function correctly interfaced "_s,
                 u" with Pastel/Evolution if Customers in the Shift are blocked in "_s + name + u"."_s, QString(),
                 u"In order to pass data correctly to "_s + name + u" during the "_s,
                 u" Supervisor Cash-Up click on OK to produce a list with blocked "_s + name + u" Customers."_s,
                 QString(), u"Unblock the Customers in order to complete the Cash-Up."_s}};
    }
    case 10:
        return {QString(), kWarning,
                {u"Quellbay can not function correctly interfaced with Pastel/Evolution "_s,
                 u"if Charges are used with blocked Inventory Items."_s, QString(),
                 u"In order to pass data correctly to Pastel/Evolution during the Supervisor Cash-Up "_s,
                 u"click on OK to produce a list with blocked Pastel/Evolution Inventory Items."_s, QString(),
                 u"Unblock the Inventory codes in order to complete the Cash-Up "_s,
                 u"Create a Credit Note if necessary. Do Cash-up and block Inventory Item "_s,
                 u"in Pastel/Evolution and the related Charge in Kestra."_s}};
    case 11:
        return {QString(), kWarning,
                {u"Roomstack can not function correctly interfaced with Pastel/Evolution "_s, QString(),
                 u"if a Charges is set as a service item and the Inventory Item linked to is a Physical Item."_s,
                 QString(), u"In order to pass data correctly to Pastel/Evolution during the Supervisor Cash-Up "_s,
                 QString(),
                 u"click on OK to produce a list with Item Type Mismatches. Once fixed return to complete the cash-up."_s}};
    case 12:
        return {QString(), kWarning,
                {u"Quellbay can not function correctly interfaced with Pastel "_s,
                 u"if all Cost Codes are not present in Pastel."_s, QString(),
                 u"In order to pass data correctly to Pastel during the Supervisor Cash-Up"_s,
                 u"click on OK to produce a list with Cost Codes not present in Pastel. Once fixed return to complete "
                 u"the cash-up."_s}};
    case 13:
        return {u"Quellbay"_s, kWarning,
                {u"Shift End Date not in current Pastel period range. "_s,
                 u"Please change shift end date to fall within the correct "_s, u"Pastel current periods."_s}};
    case 14:
        return {QString(), kWarning,
                {u"Transaction or Payment date not in current period range or period is blocked. "_s, QString(),
                 u"Click on OK to produce a list displaying out of period dates."_s,
                 u"Dates can be automatically moved to the current open period range."_s,
                 u"or if necessary the process can be stopped to unblock or to open a thirteenth period."_s}};
    case 15:
        return {QString(), kWarning,
                {u"Transaction or Payment date not in current Pastel period range. "_s, QString(),
                 u"Click on OK to produce a list with out of period dates."_s,
                 u"Dates can be automatically moved to the current period range."_s,
                 u"or if necessary the process can be stopped to open a thirteenth period."_s}};
    default:
        break;
    }
    // Run asks for this one as number 16, which has no case of its own; any other unlisted number
    // ends here too.
    return {u"Nothing to Cash up"_s, kWarning, {u"Nothing to Cash up."_s}};
}

CashUpInterface CashUpLink::package() const
{
    // Evolution wins if both flags are set, and Pastel is the answer when neither is, even on a
    // workstation with no link at all. The result therefore can't be used to tell whether a
    // package is linked.
    return Evolution ? CashUpInterface::Evolution : Xero ? CashUpInterface::Xero : CashUpInterface::Pastel;
}

CashUpRun::CashUpRun(const CashUpLink& link, ShiftWindowState& state, CashUpRunSteps& steps)
    : m_link(link), m_state(state), m_steps(steps)
{
}

// The result is false in every case, so a check can show its message and fail in one statement, as
// in return stop(7).
bool CashUpRun::stop(int message)
{
    const CashUpMessage m = CashUpMessages::M(message, m_link.package());
    ui::prompts().msgBox(m.text(), m.Icon, m.Title);
    return false;
}

// Posted means the posting step was reached and ended, not that each shift succeeded: a fault only
// keeps the supervisor shift from being closed. Stopped covers each refusal, by a check or by the
// user.
CashUpRun::Outcome CashUpRun::Run(const CashUpShiftChoice& shifts)
{
    // A batch is confirmed twice, here before any check runs and again just before posting.
    if (shifts.Batch && !yes(u"Batch Shift selected.Continue Cashup?"_s))
        return Outcome::Stopped;

    const bool linked = m_link.AccountingLinked;
    // Setting 0 never counts as a mismatch, whatever the link. With setting 2 on a workstation
    // linked to Xero, Evolution is false, so mismatch is true and message 2 is shown.
    const bool mismatch = (m_link.CompanyInterface == 1 && !m_link.pastelPartner()) ||
                          (m_link.CompanyInterface == 2 && (!linked || !m_link.Evolution)) ||
                          (m_link.CompanyInterface == 3 && (!linked || !m_link.Xero));
    if (mismatch) {
        stop(m_link.CompanyInterface);
        return Outcome::Stopped;
    }
    // A package user is required for Pastel and Evolution but not for Xero. This comes after the
    // interface test, so a wrong link is reported before a missing user.
    if (linked && m_link.PackageUserId == -1 && !m_link.Xero) {
        stop(m_link.Evolution ? 5 : 4);
        return Outcome::Stopped;
    }
    // Without a link none of the package checks apply, and the run goes straight to the
    // preparation.
    if (linked && !checksPass(shifts))
        return Outcome::Stopped;

    // Preparation, with every link.
    m_steps.CheckInternalMaintenanceAccounts();
    // Must come before the shifts are read: once the supervisor shift has been cancelled there is
    // nothing left to post, and the caller has to treat its window as closing.
    if (m_steps.CancelEmptySupervisorShift())
        return Outcome::WindowClosed;
    // An empty choice is only noticed here, after the checks and the preparation, so the
    // maintenance accounts have been gone through even when the run stops with nothing to cash up.
    const std::vector<CashUpShiftChoice::Row> chosen = shifts.Checked();
    if (chosen.empty()) {
        stop(16);
        return Outcome::Stopped;
    }
    // Taking the first row is valid because an empty choice has already returned. For a batch no
    // maximum is set here.
    if (!shifts.Batch)
        m_steps.SetImportProgressMax(chosen.front().ShiftNumber);
    if (!yes(u"Continue Cashup?"_s))
        return Outcome::Stopped;

    // No return may be added between here and EndPosting, or the window would stay in its posting
    // state with the supervisor's commands disabled.
    m_steps.BeginPosting();
    // Starts as true because posting without a package reports no result; on that path the closing
    // of the supervisor shift is always attempted.
    bool succeeded = true;
    if (linked) {
        succeeded = m_steps.PostShiftsToPackage();
    } else {
        m_steps.CashUpShiftsWithoutPackage();
    }
    if (succeeded)
        m_steps.CloseSupervisorShiftIfCashedUp();
    m_steps.EndPosting();
    return Outcome::Posted;
}

// Returns true when a linked run may post. The first failing check ends the run, but flags set by
// earlier checks stay set: if cost codes fail after the charges passed, the next run skips the
// charges and repeats the blocked-customer and blocked-item checks.
bool CashUpRun::checksPass(const CashUpShiftChoice& shifts)
{
    const bool evolution = m_link.Evolution;
    const bool xero = m_link.Xero;
    if (evolution && m_link.UseLocalFC && m_steps.HasPaymentDatesWithoutExchangeRate()) {
        stop(6);
        m_steps.ReportPaymentDatesWithoutExchangeRate();
        return false;
    }
    if (!m_link.UsePastel || !m_link.PastelEngineAvailable)
        return stop(7);

    // Only a pass is remembered. After a failure the charges are queried again on the next run, so
    // corrected links are picked up.
    if (!m_state.ChargesLinkChecked) {
        if (m_steps.HasInvalidChargeCodes()) {
            stop(8);
            m_steps.ReportInvalidChargeCodes();
            m_state.ChargesLinkChecked = false;
            return false;
        }
        m_state.ChargesLinkChecked = true;
    }
    // Xero needs no more than the engine and charge link checks; all that follows concerns Pastel
    // and Evolution.
    if (xero)
        return true;

    // No flag covers the blocked customers, the blocked items or the item types, so these are
    // queried afresh on each run that reaches them.
    if (m_steps.HasBlockedCustomers()) {
        stop(9);
        m_steps.ReportBlockedCustomers();
        return false;
    }
    if (m_steps.HasBlockedChargeItems()) {
        stop(10);
        m_steps.ReportBlockedChargeItems();
        return false;
    }
    if (evolution && m_link.CashupStockValidation && m_steps.HasItemTypeMismatch()) {
        stop(11);
        m_steps.ReportItemTypeMismatch();
        return false;
    }
    // No message is shown here, because negativeStockPasses has already produced the report for
    // the shifts concerned.
    if (m_link.CashupStockValidation && !negativeStockPasses(shifts))
        return false;
    // Read by negativeStockPasses on a later run, where it allows the user to be offered a skip.
    m_state.NegativeStockChecked = true;

    if (!m_state.CostCodesChecked) {
        // The refresh has to precede the test, which would otherwise judge the cost codes as they
        // stood before it.
        m_steps.RefreshCostCodes();
        if (m_steps.HasMissingCostCodes()) {
            stop(12);
            m_steps.ReportMissingCostCodes();
            m_state.CostCodesChecked = false;
            return false;
        }
        m_state.CostCodesChecked = true;
    }

    // The Evolution step shows its own message, so it fails without calling stop; a second box
    // would appear otherwise. The Pastel step is silent and gets message 13.
    if (evolution ? m_steps.HasShiftEndInBlockedEvoPeriod() : m_steps.HasShiftEndOutsidePastelPeriods())
        return evolution ? false : stop(13);

    if (!m_state.PeriodDatesChecked) {
        if (evolution ? m_steps.HasPaymentDatesInBlockedEvoPeriods() : m_steps.HasPaymentDatesOutOfPeriod()) {
            stop(evolution ? 14 : 15);
            m_steps.ReportPaymentDatesOutOfPeriod();
            // Refusing the change stops the run and leaves the check to be repeated next time.
            // Accepting it moves the dates and counts as a pass, without querying them again.
            if (!yes(u"Change Dates?"_s)) {
                m_state.PeriodDatesChecked = false;
                return false;
            }
            m_steps.MovePaymentDatesIntoPeriod();
        }
        m_state.PeriodDatesChecked = true;
    }
    return true;
}

// Returns true when the chosen shifts may be posted as far as stock goes. On a fault it produces
// the matching report itself before returning false.
bool CashUpRun::negativeStockPasses(const CashUpShiftChoice& shifts)
{
    // The question is only put when an earlier run got past this check; on a first run the flag is
    // false and the stock is always examined.
    if (m_state.NegativeStockChecked && yes(u"Skip Negative Stock Check?"_s))
        return true;
    const bool evolution = m_link.Evolution;
    const std::vector<CashUpShiftChoice::Row> chosen = shifts.Checked();
    // Evolution answers for the closed shifts in one query, whereas Pastel is asked shift by shift
    // until one fails. The assignment inside the condition is intended: it keeps the result for
    // the test after the loop.
    if (shifts.Batch) {
        bool fault = false;
        if (evolution)
            fault = !chosen.empty() && m_steps.HasNegativeStockEvoClosedShifts();
        else
            for (const auto& row : chosen)
                if ((fault = m_steps.HasNegativeStockPastel(row.ShiftNumber)))
                    break;
        if (!fault)
            return true;
        // The Pastel reports cover each chosen shift, not just the failing one: with three chosen
        // and a fault in the second, three reports are requested.
        if (evolution)
            m_steps.ReportNegativeStockEvoClosedShifts();
        else
            for (const auto& row : chosen)
                m_steps.ReportNegativeStockPastel(row.ShiftNumber);
        return false;
    }
    // Nothing chosen passes here, and Run then stops with its own message about having nothing to
    // cash up.
    if (chosen.empty())
        return true;
    const CashUpShiftChoice::Row& row = chosen.front();
    // The per-shift setting only counts with Evolution. Outside a batch only the first chosen row
    // is examined, and the report below follows the same three-way choice as the check.
    const bool perShift = evolution && m_link.StockValidationPerShift;
    const bool fault = perShift    ? m_steps.HasNegativeStockEvoShift(row.ShiftNumber)
                       : evolution ? m_steps.HasNegativeStockEvoClosedShifts()
                                   : m_steps.HasNegativeStockPastel(row.ShiftNumber);
    if (!fault)
        return true;
    if (perShift)
        m_steps.ReportNegativeStockEvoShift(row.ShiftNumber, row.UserName);
    else if (evolution)
        m_steps.ReportNegativeStockEvoClosedShifts();
    else
        m_steps.ReportNegativeStockPastel(row.ShiftNumber);
    return false;
}

} // namespace qb

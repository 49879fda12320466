#pragma once
// The month end's billing runs over the window's lists: the monthly contracts (invoiced, then
// continued into the next month or their bulk lines closed), the returned split-period contracts
// (invoiced with a supplier document per supplier of their sub-hires) and the recovery contracts
// (continued, and invoiced in their last month).
//
// Each contract is one write transaction, in which the contract is read again: one no longer
// running in the month, or invoiced meanwhile on another workstation, is skipped and listed. A
// raised error rolls that contract back (its drawn numbers and marks too) and lists it. Invoices
// print after the commit.

#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace qb {

class MonthEndState;
class clsGroupReservation;

inline const QString NoLongerRunningText = QStringLiteral("No longer running in the month: left as it is.");
inline const QString InvoicedMeanwhileText = QStringLiteral("Invoiced meanwhile on another workstation: left as it is.");

struct MonthEndRunHooks {
    // (contracts taken so far, contracts to take), at every fifth.
    std::function<void(int, int)> progress;
    // An invoice to print, after its contract's commit; only when PrintUpdatedInvoices is set.
    std::function<void(clsGroupReservation&)> printInvoice;
};

// The checked container lines of MonthlyListBookings. The invoice update's error text (a total
// of zero or less) is listed and the contract still continued or closed.
void RunMonthlyContracts(MonthEndState& state, const MonthEndRunHooks& hooks = {});

// The shift the split-period invoices go into, or the refusal ("Invoice User Shift not open",
// "Multiple Invoice User Shifts open", "Cashier Shift not open", "Multiple Cashier Shifts open").
struct RunShift {
    QString Shift;
    QString Refusal;
};
RunShift ChooseSplitPeriodShift();

// The checked container lines of SplitPeriodListBookings, into the chosen shift: the invoice
// and the supplier documents of the contract's sub-hires (those not yet invoiced).
void RunSplitPeriodContracts(MonthEndState& state, const QString& shift, const MonthEndRunHooks& hooks = {});

// The checked container lines of RecoveryListBookings: continued while months are left, else
// invoiced; the month counted with it. The run stops at a failing contract, which is left as it
// was, and raises that error.
void RunRecoveryContracts(MonthEndState& state, const QSet<std::int32_t>& checkedBookings);

// Both failure lists by number, ascending; entries of one number keep their order.
void SortFailureLists(MonthEndState& state);
// The highest Subhires number, 0 for an empty table.
std::int32_t LastSubhireNumber();

// The contract invoice through the designer the workstation's layout setting chooses. False,
// with the designer's name, when that designer is not installed.
bool PrintMonthEndInvoice(clsGroupReservation& contract, const QString& printer, QString& missingDesigner);

} // namespace qb

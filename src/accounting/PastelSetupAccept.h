#pragma once
// Accept of the Pastel Partner set-up windows: the checks, which write nothing, and the writes.
// The company parameters, the posting parameters, the DepositParameter row and the point-of-sale
// parameters are written in one transaction, so a failure leaves all four as they were; only
// after the commit come the registry, the running program's interface values, the shared
// deposit parameters' refresh and the sign-out with the reload. Failures are raised for the
// window to show; it stays open with what the user entered.

#include "accounting/PastelSetupValues.h"

#include <QString>

#include <optional>

namespace qb {

class clsPastelParameter;

// The first check that refuses Accept: its message and the object name of the box it names.
struct SetupRefusal {
    QString message;
    QString box;
};

// The window's state that Accept reads besides its boxes.
struct SetupAcceptState {
    SetupWindowKind window = SetupWindowKind::Pastel;
    bool openedWithPastel = false;
    // Tab 1 is enabled: the choice is the one the window opened with.
    bool customerTabEnabled = false;
    // frameCustomerET is visible.
    bool customerEntryTypesShown = false;
    bool depositsTabLoaded = false;
    bool posTabLoaded = false;
};

// With Yes selected and the registry on "Pastel" now: the cash sales, daily takings control and
// discount accounts must be filled, in that order.
std::optional<SetupRefusal> CheckPastelSetup(const PastelSetupValues& values);
// The Pastel window's deposit defaults: an empty due account takes the daily takings control
// account, empty received and refund entry types the customer receipts journal's.
void ApplyDepositDefaults(PastelSetupValues& values, SetupWindowKind window);

// The guarded writes of the stored values, in order; nothing else.
void WritePastelSetupValues(const PastelSetupValues& values, const SetupAcceptState& state,
                            clsPastelParameter& posting);
// Accept after the checks: the deposit defaults, the guarded writes, the restart message when the
// choice changed, the registry and interface values, then the user signed out and the company
// database reloaded. The folder boxes of values are emptied for No.
void AcceptPastelSetup(PastelSetupValues& values, const SetupAcceptState& state, clsPastelParameter& posting);

} // namespace qb

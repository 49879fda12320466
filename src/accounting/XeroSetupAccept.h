#pragma once
// The Xero set-up window without its widgets: its opening (the registry choice, the Xero settings,
// its own parameter objects forced to Xero), the organisations the cache database offers for the
// client id, and Accept. Every check runs first; the Xero settings and the company, posting,
// deposit and point-of-sale parameters are then written in one transaction, and the registry,
// the restart message and the reload follow the commit.

#include "accounting/PastelSetupAccept.h"
#include "core/AccountingLink.h"
#include "core/clsDepositParameter.h"
#include "core/clsPastelParameter.h"
#include "core/clsXeroSettings.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace qb {

// What the window's boxes and lists hold besides the five General fields, which live in the
// settings object as they are typed.
struct XeroSetupValues {
    bool interfaceEnabled = false;     // chkInterfaceEnabled
    int organisationIndex = -1;        // cboTenants' selection; -1 none
    QStringList invoiceDates;          // cboCustInvDate
    int custInvDateIndex = -1;
    QStringList orderNumChoices;       // cboCustInvOrderNum
    int orderNumIndex = -1;
    QString depControlAcc, depBankAccount, depRefundAcc, depForfeitPerc = QStringLiteral("0");
    QString posCashCust;               // txtPOSCashCust
    QString recBankAccount;            // txtRecBankAccount
};

// The organisations the cache database offers for the settings' client id, in its order, and the
// position of the one whose id is the stored tenant id (case and surrounding blanks ignored), else
// the first; none while a connection field is empty or the cache cannot be reached.
struct XeroOrganisationChoice {
    std::vector<ledgerlink::XeroOrganisation> organisations;
    int selected = -1;
};
XeroOrganisationChoice LoadXeroOrganisations(const clsXeroSettings& settings);

class XeroSetupState {
public:
    // The registry choice, the parameter objects loaded for Xero, the settings and the
    // organisations; with the window opened on Xero, the other tabs' values.
    void Open();

    bool interfaceWasEnabled = false;   // "Third Party Interface" was "Xero" at opening
    bool saveFailed = false;
    clsXeroSettings settings;
    std::vector<ledgerlink::XeroOrganisation> organisations;
    clsPastelParameter posting;
    clsDepositParameter deposit;
    XeroSetupValues values;

    // The organisations listed again from the settings; values.organisationIndex follows.
    void ReloadOrganisations();
};

// The checks, in tab order; the first that fails wins. The other tabs only when the window
// opened on Xero.
std::optional<SetupRefusal> CheckXeroSetup(const XeroSetupValues& values, const XeroSetupState& state);
// The writes of a checked Accept in one transaction.
void WriteXeroSetup(const XeroSetupValues& values, XeroSetupState& state);
// Accept: with the box ticked the checks (a refusal is given back with nothing written) and the
// writes; then the interface choice and the restart message. The caller unloads the window and
// then calls SignOutAndReload (EvolutionSetupAccept.h).
std::optional<SetupRefusal> AcceptXeroSetup(XeroSetupValues& values, XeroSetupState& state);

// The General tab's refusal.
QString XeroGeneralMessage();

} // namespace qb

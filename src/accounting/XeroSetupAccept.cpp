/*
 * Carries the Xero set-up from opening to Accept around one XeroSetupState. Open fills the state
 * from the registry, the stored settings and the parameter objects, and lists the organisations.
 * On Accept the values pass the checks, are written in one transaction, and only then does the
 * program-wide interface choice change. The flag interfaceWasEnabled, fixed at opening, decides
 * throughout whether the tabs beyond General are filled, checked and written, so these three steps
 * must keep the same condition.
 */
#include "accounting/XeroSetupAccept.h"

#include "accounting/EvolutionSetupAccept.h"
#include "accounting/PastelSetupValues.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/modGeneral/AccountingInterface.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/db/Connection.h"
#include "platform/system/RegistryStore.h"
#include "platform/ui/Prompts.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The interface number forced on the posting and deposit parameter objects before they load.
constexpr std::int32_t kXero = 2;

QString reservationWord() { return Captions() ? Captions()->ReservationCaption() : QString(); }

// Turns a stored number into a list position, or -1 for no selection when the list has no such
// entry. With three entries a stored 2 stays 2, while 3 or -5 gives -1.
int within(std::int32_t stored, const QStringList& entries)
{
    return stored >= 0 && stored < entries.size() ? static_cast<int>(stored) : -1;
}

SetupRefusal refuse(const QString& message, const char* box) { return {message, QString::fromLatin1(box)}; }

// The tenant is not asked for here, because the organisations can only be listed once these five
// fields are filled.
bool connectionGiven(const clsXeroSettings& s)
{
    return !s.Server.isEmpty() && !s.UserId.isEmpty() && !s.Password.isEmpty() && !s.DatabaseName.isEmpty() &&
           !s.XeroAPIClientID.isEmpty();
}

} // namespace

QString XeroGeneralMessage()
{
    return u"Xero Interface could not be enabled. Please ensure that all fields on the General tab are populated and "
           u"that a Xero Organization has been selected. "_s;
}

XeroOrganisationChoice LoadXeroOrganisations(const clsXeroSettings& settings)
{
    XeroOrganisationChoice choice;
    if (!connectionGiven(settings))
        return choice;
    const ledgerlink::XeroCacheSettingsPtr cache = NewXeroCacheSettings(settings);
    // An unreachable cache shows no message: the list stays empty and the General check says so.
    try {
        const auto checker = ledgerlink::NewXeroCacheChecker();
        checker->SetCacheSettings(cache);
        // Asked before the lookup connects, so a missing server or database ends here with an
        // empty list and selected still at -1.
        if (!checker->CanConnect() || !checker->DatabaseExists())
            return choice;
        const auto lookup = ledgerlink::NewXeroOrganisationCache();
        lookup->Connect(cache);
        choice.organisations = lookup->ListOrganisations(settings.XeroAPIClientID);
    } catch (const std::exception&) {
        // A failure partway must not leave organisations in a list that has no selection.
        choice.organisations.clear();
        return choice;
    }
    // Both sides are trimmed and lowered, so a stored " AB-1 " finds "ab-1". An empty stored id
    // skips the search and falls through to the first organisation.
    const QString stored = settings.XeroTenantID.trimmed().toLower();
    for (std::size_t i = 0; i < choice.organisations.size() && choice.selected < 0 && !stored.isEmpty(); ++i)
        if (choice.organisations[i].Id.trimmed().toLower() == stored)
            choice.selected = static_cast<int>(i);
    if (choice.selected < 0 && !choice.organisations.empty())
        choice.selected = 0;
    return choice;
}

// List and index are replaced together, because the index has a meaning only for the list it was
// found in; WriteXeroSetup later uses it to pick the tenant.
void XeroSetupState::ReloadOrganisations()
{
    XeroOrganisationChoice choice = LoadXeroOrganisations(settings);
    organisations = std::move(choice.organisations);
    values.organisationIndex = choice.selected;
}

void XeroSetupState::Open()
{
    // Cleared first because the early return below leaves the other tabs' values at these
    // defaults.
    values = XeroSetupValues{};
    organisations.clear();
    const QString choice =
        GetRegistryValue(HKEY_CURRENT_USER, u"Software\\Quellbay"_s, u"Third Party Interface"_s).toString();
    interfaceWasEnabled = choice == u"Xero"_s;
    values.interfaceEnabled = interfaceWasEnabled;

    // The forcing has to precede Load on both objects, so that they load for Xero even while
    // another interface is the active one.
    posting.setForceTPInterface(true);
    posting.setTPInterfaceToForce(kXero);
    posting.Load();
    deposit.setForceTPInterface(true);
    deposit.setTPInterfaceToForce(kXero);
    deposit.Load();

    settings = clsXeroSettings();
    settings.LoadSettings();
    // Needs the settings just loaded: the connection fields reach the cache and the stored tenant
    // id picks the selection.
    ReloadOrganisations();

    if (!interfaceWasEnabled)
        return;
    values.invoiceDates = DateMethods(reservationWord());
    // Without a parameters object the -1 passes through within and leaves the list unselected.
    values.custInvDateIndex = within(Parameters() ? Parameters()->CustInvDate() : -1, values.invoiceDates);
    values.orderNumChoices = OrderNumberChoices(reservationWord());
    values.orderNumIndex = within(posting.CustInvOrderNumField(), values.orderNumChoices);
    values.depControlAcc = deposit.ControlAcc();
    values.depBankAccount = deposit.XeroBankAccount();
    values.depRefundAcc = deposit.DueAcc();
    values.depForfeitPerc = QString::number(deposit.DepositDefaultPerc());
    values.posCashCust = posting.CashSalesAcc();
    values.recBankAccount = posting.CashOnHandAcc();
}

// Gives back the first failing check with the name of the control it concerns, or nullopt when all
// pass. It changes nothing, so it can be run again after each correction.
std::optional<SetupRefusal> CheckXeroSetup(const XeroSetupValues& v, const XeroSetupState& s)
{
    // An index of -1, or one past the end of the list, counts as no organisation chosen.
    const bool chosen = v.organisationIndex >= 0 && v.organisationIndex < static_cast<int>(s.organisations.size());
    if (!connectionGiven(s.settings) || !chosen)
        return SetupRefusal{XeroGeneralMessage(), u"cboTenants"_s};
    // When the window opened on another interface, the remaining tabs were never filled by Open,
    // so checking them would refuse every first switch to Xero.
    if (!s.interfaceWasEnabled)
        return std::nullopt;
    const QString depositsFill = u" Please ensure that all fields on the Deposits tab are populated. "_s;
    if (v.depControlAcc.isEmpty())
        return refuse(u"You have not selected a Deposit Control account."_s + depositsFill, "txtDepControlAcc");
    if (v.depBankAccount.isEmpty())
        return refuse(u"You have not selected a Bank account to use with Deposits."_s + depositsFill,
                      "txtDepBankAccount");
    if (v.depRefundAcc.isEmpty())
        return refuse(u"You have not selected a Deposit Refund Due Account. Please ensure that all fields on the "
                      u"Deposits tab are populated."_s,
                      "txtDepRefundAcc");
    if (!ForfeitPercentage(v.depForfeitPerc))
        return refuse(ForfeitPercentageMessage(), "txtDepForfeitPerc");
    if (v.posCashCust.isEmpty())
        return refuse(u"You have not selected a customer account to use for cash sales. Please ensure that all "
                      u"fields on the POS tab are populated."_s,
                      "txtPOSCashCust");
    if (v.recBankAccount.isEmpty())
        return refuse(u"You have not selected a Bank account to use with Receipts. Please ensure that all fields on "
                      u"the Receipts tab are populated. "_s,
                      "txtRecBankAccount");
    return std::nullopt;
}

// Expects values that CheckXeroSetup has passed: the organisation index must be valid, since at()
// throws for one outside the list.
void WriteXeroSetup(const XeroSetupValues& v, XeroSetupState& s)
{
    db::TransactionGuard guard(CompanyConnection());
    // The organisation at the selected position: two of one name are told apart by it.
    const ledgerlink::XeroOrganisation& chosen = s.organisations.at(static_cast<std::size_t>(v.organisationIndex));
    // The changes go into a copy that replaces s.settings only after the commit, so a write that
    // throws leaves the state's settings as they were.
    clsXeroSettings settings = s.settings;
    settings.XeroTenantID = chosen.Id;
    settings.XeroTenantName = chosen.Name;
    settings.Save();
    if (s.interfaceWasEnabled) {
        clsParameters& p = *Parameters();
        // Refreshed before the setters, so the changes are laid over newly read values and then
        // saved with them.
        p.Refresh();
        p.setCustInvDate(v.custInvDateIndex);
        p.setUseSeparateBusinessCompany(false);
        p.Save();
        s.posting.setCustInvOrderNumField(v.orderNumIndex);
        s.posting.setCashSalesAcc(v.posCashCust.trimmed());
        s.posting.setCashOnHandAcc(v.recBankAccount.trimmed());
        s.posting.SaveOrRaise();
        s.deposit.setControlAcc(v.depControlAcc.trimmed());
        s.deposit.setXeroBankAccount(v.depBankAccount.trimmed());
        s.deposit.setDueAcc(v.depRefundAcc.trimmed());
        // The check has already refused text that gives no percentage, so the 0 is only a fallback
        // for a call without it.
        s.deposit.setDepositDefaultPerc(ForfeitPercentage(v.depForfeitPerc).value_or(0));
        s.deposit.Save();
        clsPOSParameter& pos = *POSParameter();
        pos.RefreshProps();
        pos.SaveProps();
    }
    guard.commit();
    s.settings = settings;
}

// A returned refusal means the window should stay open; nullopt means Accept went through. If a
// write throws, the exception leaves before the interface choice is touched.
std::optional<SetupRefusal> AcceptXeroSetup(XeroSetupValues& v, XeroSetupState& s)
{
    s.saveFailed = false;
    if (v.interfaceEnabled) {
        if (auto refusal = CheckXeroSetup(v, s)) {
            s.saveFailed = true;
            return refusal;
        }
        WriteXeroSetup(v, s);
    }
    // Unticking the box skips both checks and writes, so the stored Xero settings remain for a
    // later return to Xero.
    if (!v.interfaceEnabled) {
        TPInterfaceType() = 0;
        EvolutionInterface() = false;
        XeroInterface() = false;
        // Takes no arguments, so the three values above must be assigned before it is called.
        SaveInterfaceChoice();
    } else if (!s.interfaceWasEnabled) {
        TPInterfaceType() = 1;
        EvolutionInterface() = false;
        XeroInterface() = true;
        SaveInterfaceChoice();
    }
    // Reached on every path without a refusal, including when Xero was already the interface and
    // only its settings were written.
    ui::prompts().msgBox(u"The program has to be restarted before the changes will take effect."_s,
                         ui::vbOKOnly | ui::vbInformation, u"Quellbay"_s);
    return std::nullopt;
}

} // namespace qb

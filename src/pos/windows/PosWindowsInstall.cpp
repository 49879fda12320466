#include "pos/windows/PosWindowsInstall.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/windows/frmGroups.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/ReportedLoad.h"
#include "core/clsUser.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/SignIn.h"
#include "core/windows/frmAuth.h"
#include "core/windows/MainWindowTargets.h"
#include "customers/windows/frmCustomerBrowser.h"
#include "platform/system/Globals.h"
#include "pos/ShiftReportSeams.h"
#include "pos/windows/frmPOSCreditNote.h"
#include "pos/windows/frmPOSCreditNotePayOut.h"
#include "pos/windows/frmPOSDepartures.h"
#include "pos/windows/frmPOSAccomPayments.h"
#include "pos/windows/frmPOSArrears.h"
#include "pos/windows/frmPOSDepositRefund.h"
#include "pos/windows/frmPOSDeposits.h"
#include "pos/windows/frmPOSNegativeReceipts.h"
#include "pos/windows/frmPOSOverpayment.h"
#include "pos/windows/frmPOSPayouts.h"
#include "pos/windows/frmPOSSales.h"
#include "pos/windows/frmPOSSplitPayments.h"
#include "pos/windows/frmPaymentReversal.h"
#include "pos/windows/frmProcessBankStatements.h"
#include "pos/windows/frmReportClearCustHistory.h"
#include "pos/windows/frmSelectCashbook.h"
#include "pos/windows/frmSetupCompanyPOS.h"
#include "pos/windows/frmShiftHistory.h"

namespace qb {

namespace {
const globals::ResetRegistrar reset([] {
    modalHook<frmPOSSales>() = nullptr;
    modalHook<frmShiftHistory>() = nullptr;
    modalHook<frmPOSSplitPayments>() = nullptr;
    modalHook<frmSetupCompanyPOS>() = nullptr;
    modalHook<frmPOSCreditNote>() = nullptr;
    modalHook<frmPOSDeposits>() = nullptr;
    modalHook<frmPOSDepositRefund>() = nullptr;
    modalHook<frmPOSArrears>() = nullptr;
    modalHook<frmPOSDepartures>() = nullptr;
    modalHook<frmSelectCashbook>() = nullptr;
    modalHook<frmPOSNegativeReceipts>() = nullptr;
    modalHook<frmPOSOverpayment>() = nullptr;
    modalHook<frmPOSPayouts>() = nullptr;
});

// A load that fails (a charge whose tax code the tax table lacks, a database error) is reported
// and the window is not shown.
void showSale(frmPOSSales& window)
{
    if (!ReportedLoad([&window] { window.Form_Load(); }))
        return;
    showModal(window);
    // A sale rung up for a contract hides the window; unloading it signs out as closing does.
    window.Form_Unload();
}

// One receipt window per customer chosen in the browser's payment mode; the browser stays open.
void showAccountReceipt(const QString& code, const QString& name)
{
    frmPOSSplitPayments window(ProgramMainWindow());
    window.ClientCode = code;
    window.ClientDescription = name;
    if (ReportedLoad([&window] { window.Form_Load(); }))
        showModal(window);
}
// A till window shown when its load went through; a window that closed itself for want of a
// shift is not shown again.
template <class Window>
void showTill(Window& window)
{
    if (ReportedLoad([&window] { window.Form_Load(); }))
        showModal(window);
}
} // namespace

void InstallPosWindows()
{
    frmCustomerBrowser::AccountReceiptOpener() = showAccountReceipt;
    chartWindows().setupCompanyPOS = [] { ShowSetupCompanyPOS(ProgramMainWindow()); };
    chartWindows().clearCustomerReceipts = [] { ShowReportClearCustHistory(2); };
    chartWindows().processBankStatements = ShowProcessBankStatements;
    chartWindows().PaymentReversal = ShowPaymentReversal;
    chartWindows().reportWindows[QStringLiteral("frmReportClearCustHistory")] = [](std::int32_t operation,
                                                                                const QString&) {
        ShowReportClearCustHistory(operation);
    };
    ShiftHistoryOpener() = [] {
        frmShiftHistory window(ProgramMainWindow());
        window.Form_Load();
        showModal(window);
    };
    // The shift history shows every till's money: only a holder of the cash-up right opens it, or a
    // supervisor who signs in for the user.
    mainWindowTargets().posHistory = [] {
        const std::shared_ptr<clsUser> user = CurrentUser();
        if ((user && user->CheckPermission(PermissionTable()[SupervisorCashupRight].Bit)) ||
            clsUser::AuthoriseSupervisor(&RunSignInDialog))
            ShiftHistoryOpener()();
    };
    // The toolbar's "POS Credit Note from Invoice" and the sale window's "ACC Credit Note".
    mainWindowTargets().posCreditNote = [] {
        frmPOSCreditNote window(ProgramMainWindow());
        showTill(window);
    };
    // The toolbar's "Payouts Supplier / Credit Notes", the sale window's "Payout" and the shift
    // window's "Credit Note": loaded afresh each time, unloaded when it closes.
    mainWindowTargets().posPayouts = [] {
        frmPOSPayouts window(ProgramMainWindow());
        if (ReportedLoad([&window] { window.Form_Load(); }))
            showModal(window);
        window.Form_Unload();
    };
    // The toolbar's "POS Credit Note Payout/Link".
    mainWindowTargets().posCreditNotePayOut = [] {
        frmPOSCreditNotePayOut window(ProgramMainWindow());
        showTill(window);
    };
    signInWindows().posSales = [] {
        frmPOSSales window(ProgramMainWindow());
        showSale(window);
    };
    mainWindowTargets().posDeposits = [] {
        frmPOSDeposits window(ProgramMainWindow());
        showTill(window);
    };
    mainWindowTargets().posArrears = [] {
        frmPOSArrears window(ProgramMainWindow());
        showTill(window);
    };
    mainWindowTargets().posAccomPayments = [] {
        frmPOSAccomPayments window(ProgramMainWindow());
        showTill(window);
    };
    mainWindowTargets().posDepositRefund = [] {
        frmPOSDepositRefund window(ProgramMainWindow());
        showTill(window);
    };
    mainWindowTargets().posNegativeReceipts = [] {
        frmPOSNegativeReceipts window(ProgramMainWindow());
        showTill(window);
    };
    mainWindowTargets().posDepartures = [] {
        frmPOSDepartures window(ProgramMainWindow());
        showTill(window);
    };
    contractMoneyWindows().PayDeposit = [](frmGroups& contract) {
        frmPOSDeposits window(&contract);
        const clsGroupReservation& group = contract.CurrentGroup();
        window.CustomerCode = group.ClientCode();
        window.DepositFromContract = true;
        window.Status = group.Status();
        window.BookingNum = group.BookingContainer();
        window.GroupNumber = group.Number();
        showTill(window);
        return window.Status;
    };
    contractMoneyWindows().ContractPayment = [](frmGroups& contract) {
        frmPOSDepartures window(&contract);
        const clsGroupReservation& group = contract.CurrentGroup();
        window.CustomerCode = group.ClientCode();
        window.PaymentFromContract = true;
        window.BookingNum = group.BookingContainer();
        window.GroupNumber = group.Number();
        showTill(window);
    };
    contractMoneyWindows().Tender = [](std::int16_t entryType, std::int32_t tender, const QString& total) {
        return std::optional<TenderDialogResult>(AskRefundTender(ProgramMainWindow(), entryType, tender, total));
    };
    contractMoneyWindows().IssueConsumables = [](frmGroups& contract) {
        frmPOSSales window(&contract);
        const clsGroupReservation& group = contract.CurrentGroup();
        window.CustomerCode = group.ClientCode();
        window.POSFromContract = true;
        window.BookingNum = group.BookingContainer();
        window.GroupNumber = group.Number();
        showSale(window);
    };
    // The contract's "Return Consumables": the pay-out window fixed on the contract's in-house group.
    contractMoneyWindows().ReturnConsumables = [](frmGroups& contract) {
        frmPOSPayouts window(&contract);
        const clsGroupReservation& group = contract.CurrentGroup();
        window.CustomerCode = group.ClientCode();
        window.POSReturnFromContract = true;
        window.BookingNum = group.BookingContainer();
        window.GroupNumber = group.Number();
        if (ReportedLoad([&window] { window.Form_Load(); }))
            showModal(window);
        window.Form_Unload();
    };
}

} // namespace qb

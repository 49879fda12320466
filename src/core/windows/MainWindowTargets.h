#pragma once
// The working windows that the main window's commands open, built with their own subsystems and
// installed by the program. An empty opener is a window that does not exist yet: its command
// does nothing and its button or entry is not offered. Each opener loads its window, sets the
// properties it is given, shows it modally over the main window and, where the command unloads
// it afterwards, unloads it.

#include <QString>

#include <cstdint>
#include <functional>

namespace qb {

class frmCustomersKestra;
class frmSuppliersKestra;

// The sale window frmPOSSales is the one the sign-in routes to as well: signInWindows().posSales.
struct MainWindowTargets {
    // Shown with no property set and left loaded.
    std::function<void()> posDepartures;         // frmPOSDepartures
    std::function<void()> posDeposits;           // frmPOSDeposits
    std::function<void()> posArrears;            // frmPOSArrears
    std::function<void()> posAccomPayments;      // frmPOSAccomPayments
    std::function<void()> posDepositRefund;      // frmPOSDepositRefund
    std::function<void()> posPayouts;            // frmPOSPayouts
    std::function<void()> posNegativeReceipts;   // frmPOSNegativeReceipts
    std::function<void()> posCashUp;             // frmPOSCashUp
    std::function<void()> posSupervisor;         // frmPOSSupervisor
    std::function<void()> posHistory;            // frmShiftHistory, shown modally
    std::function<void()> waitingListSearch;     // frmWaitingListSearch
    // Shown with no property set, then unloaded.
    std::function<void()> posCreditNote;         // frmPOSCreditNote
    std::function<void()> posCreditNotePayOut;   // frmPOSCreditNotePayOut
    std::function<void()> posDebitNote;          // frmPOSDebitNote
    // frmItemSetup: shown, then unloaded; gives its RefreshItems flag as it closed.
    std::function<bool()> itemSetup;
    // The booking chart, when it is loaded: start at today (JumpToDate), reload its item rows
    // (LoadItems with True).
    std::function<void()> chartJumpToToday;
    std::function<void()> chartReloadItems;
    // frmSetupDatabaseSet with SetupSelect; shown and left loaded.
    std::function<void(bool setupSelect)> databaseSet;
    // frmUserCorrespondence with that caption; shown, then unloaded.
    std::function<void(const QString& caption)> userList;
    // frmGroups with NewContract and SearchContract; shown, then unloaded.
    std::function<void(bool newContract, bool searchContract)> contract;
    // frmSelectContractAll with FromWo; shown, then unloaded.
    std::function<void(bool fromWo)> contractsAllBranches;
    // frmHireQuotation with QuoteMode (0 daily, 1 weekly, 2 monthly); shown, then unloaded.
    std::function<void(std::int32_t quoteMode)> hireQuotation;
    // frmSettlementDiscountScale with FormType ("Company" or "Customer"); shown, then unloaded.
    std::function<void(const QString& formType)> settlementDiscountScale;

    // frmSetupRates in pick mode (SelectOnDoubleClick, AdjustForExternalUse), shown, then
    // unloaded; gives its SelectedCharge, the empty text when nothing was chosen.
    std::function<QString()> selectCharge;

    // How the customer browser and the supplier list are shown modally, once their windows are
    // built; until then their commands are not offered. Tests stand in for the user here.
    std::function<void(frmCustomersKestra&)> showCustomerBrowser;
    std::function<void(frmSuppliersKestra&)> showSupplierList;
};

// Reset between tests to the defaults: no opener.
MainWindowTargets& mainWindowTargets();

// The Tallyway starter class, created by its class identifier; its method 1 starts Tallyway.
inline const QString TallywayStarterClassId = QStringLiteral("{B9CF56B2-9F46-3C47-9082-8A270F6856FB}");

} // namespace qb

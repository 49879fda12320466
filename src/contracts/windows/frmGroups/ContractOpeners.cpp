// Where the hire contract window is opened from: the toolbar, the booking chart and the customer
// window. Each opening takes a window object of its own.
#include "contracts/windows/frmGroups.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "contracts/windows/WindowParts.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "core/windows/MainWindowTargets.h"
#include "customers/windows/frmAddCustomer.h"
#include "platform/system/Globals.h"

namespace qb {

namespace {

// Drops the modal hook for this window on a globals reset, so a hook set earlier does not outlive
// the reset.
const globals::ResetRegistrar reset([] { modalHook<frmGroups>() = nullptr; });

// The caller's fields are set before Form_Load runs, so that loading can already see which
// contract is asked for. The window is a local object and is gone once this returns.
template <class SetUp> void openContractWindow(SetUp setUp)
{
    frmGroups window(ProgramMainWindow());
    setUp(window);
    try {
        window.Form_Load();
    } catch (const Error& e) {
        // A contract that fails to load is reported and its window is never shown.
        ShowErrorMessage(e);
        return;
    }
    showModal(window);
}

} // namespace

// Fills the opener slots that the other windows call. A second call only replaces them.
void InstallContractWindow()
{
    mainWindowTargets().contract = [](bool newContract, bool searchContract) {
        // Capturing by reference holds here because setUp is called before openContractWindow
        // returns.
        openContractWindow([&](frmGroups& w) {
            w.NewContract = newContract;
            w.SearchContract = searchContract;
        });
    };
    chartWindows().ContractDetails = [](std::int32_t groupNumber) {
        // Only the number is set; the other request fields keep the values a new window starts
        // with.
        openContractWindow([&](frmGroups& w) { w.GroupNumber = groupNumber; });
    };
    chartWindows().NewContract = [](std::int32_t bookingNumber, std::int32_t branchId, const QString& clientCode) {
        openContractWindow([&](frmGroups& w) {
            w.BookingNumber = bookingNumber;
            w.BranchID = branchId;
            w.ClientCode = clientCode;
        });
    };
    frmAddCustomer::ContractWindowOpener() = [](const frmAddCustomer::ContractWindowRequest& r) {
        openContractWindow([&](frmGroups& w) {
            w.CashAccount = r.CashAccount;
            w.DepositRequired = r.DepositRequired;
            w.OrderNoRequired = r.OrderNoRequired;
            w.CustDelivCode = r.CustDelivCode;
            w.ClientCode = r.ClientCode;
            w.NewContract = r.NewContract;
            w.SearchContract = r.SearchContract;
            w.CreateContract = r.CreateContract;
            w.EditContract = r.EditContract;
            w.GroupNumber = r.GroupNumber;
        });
    };
}

} // namespace qb

/*
 * Fills the booking chart's table of openers, so that the chart reaches the contract and item
 * windows through callbacks. InstallChartContractWindows takes the table by reference from
 * chartWindows() and assigns its entries; the other install calls it makes set up openers kept
 * elsewhere. The callbacks assigned here do their work only when called: several build their
 * window as a local object, run it modally and read any result before it is destroyed. Values the
 * chart needs back, such as a dirty flag or an invoice error, are the callbacks' return values.
 */
#include "contracts/windows/ChartContractWindows.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsGroupUpdate.h"
#include "contracts/windows/frmHireQuotation/frmHireQuotation.h"
#include "bookings/windows/frmBulkChargeUpdate.h"
#include "contracts/windows/ContractDocumentWindows.h"
#include "contracts/windows/DepositReports.h"
#include "contracts/windows/frmChangeOver.h"
#include "contracts/windows/frmPlantHourReading.h"
#include "contracts/windows/frmReportAgencyStatus.h"
#include "contracts/windows/frmGroupArrivalsList.h"
#include "contracts/windows/frmResRefundableCharges.h"
#include "contracts/windows/creditnote/frmGroupRefundableCharges.h"
#include "contracts/windows/frmContractManager.h"
#include "contracts/windows/frmCrossHireMatrices.h"
#include "contracts/windows/frmDepositInterestManager.h"
#include "contracts/windows/frmSellingPricesUpdate.h"
#include "contracts/windows/frmMonthEnd/frmMonthEnd.h"
#include "contracts/windows/frmSetupDepInterestRates.h"
#include "contracts/windows/frmSetupOHDStatus.h"
#include "contracts/windows/frmGroups.h"
#include "contracts/windows/frmSetupEvents.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "items/windows/frmItemCreate.h"
#include "items/windows/frmRenumberItem.h"
#include "items/windows/frmSetupItemCategory.h"
#include "items/windows/frmSetupRates.h"
#include "items/windows/frmSetupRentalDayLimits.h"
#include "items/windows/frmSetupSeason.h"
#include "items/windows/frmUpdateItemTariff.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The contract window's "Event Details" / "Hygiene Details" button.
void InstallContractEventDetails()
{
    // The request is copied into the window before it is shown, with the dates passed as text into
    // its two boxes. The window is local, so it is gone once showModal returns, and nothing is
    // handed back to the caller.
    frmGroups::SetupEventsOpener() = [](QWidget* owner, const frmGroups::SetupEventsRequest& r) {
        frmSetupEvents w(owner);
        w.GroupNumber = r.GroupNumber;
        w.ContractID = r.ContractID;
        w.frmType = r.frmType;
        w.ClientCode = r.ClientCode;
        w.ClientDesc = r.ClientDesc;
        w.txtDateStart->setText(r.DateStart);
        w.txtDateEnd->setText(r.DateEnd);
        showModal(w);
    };
}

} // namespace

void InstallChartContractWindows()
{
    InstallHireQuotationWindow();
    ChartWindows& w = chartWindows();
    InstallContractDocumentOpener();
    // The bar menu's contract windows.
    w.RefundableCharges = OpenRefundableCharges;
    // A contract's departure settles its refundable charges in the contract's own window.
    contractMoneyWindows().RefundableCharges = [](frmGroups& window) {
        // CurrentGroup is read when the callback runs, not at installation, so the charges are
        // those of the contract the window holds at that moment.
        OpenGroupRefundableCharges(window.CurrentGroup(), &window);
    };
    // The chart knows the booking only: the dialog takes the line's own contract and end.
    w.ChangeOver = [](std::int32_t bookingNumber) {
        return ShowChangeOver(nullptr, DateTime(), DateTime(), bookingNumber).replaced;
    };
    // The chart's contract object outlives the modal window that borrows it.
    w.GroupArrivals = [](clsGroupReservation& contract) {
        // The empty deleter stops the shared_ptr from destroying a contract it does not own. A
        // copy of the pointer kept after the modal run would not keep the contract alive.
        ShowGroupArrivals(std::shared_ptr<clsGroupReservation>(&contract, [](clsGroupReservation*) {}));
    };
    // Terming a contract that is invoiced on departure invoices it.
    w.GroupUpdate = [](clsGroupReservation& contract) {
        // The pass flag and the error text are read after Update has run and go back together by
        // value, because the update object ends with this call.
        clsGroupUpdate update;
        update.Update(contract);
        return GroupUpdateOutcome{update.Passed(), update.GroupInvoiceErrorMessage()};
    };
    // The item administration windows.
    w.setupRates = [] { OpenChargesList(nullptr); };
    w.setupItemCategory = [] { OpenItemCategorySetup(nullptr); };
    w.setupSeasons = [] { OpenSeasonSetup(nullptr); };
    w.setupRentalDayLimits = [] { OpenRentalDayLimits(nullptr); };
    w.renumberItem = [] { OpenRenumberItem(nullptr); };
    w.updateItemTariff = [] { OpenUpdateItemTariff(nullptr); };
    w.itemCreate = [] { OpenItemCopies(nullptr); };
    w.bulkChargeUpdate = [] { OpenBulkChargeUpdate(nullptr); };
    // The contract reports and hour readings.
    w.outOfDateContractDeposits = [] { OpenOutOfDateContractDeposits(); };
    // Report windows are entered under their name; the number and text this signature receives are
    // not used for this report.
    w.reportWindows[u"frmReportAgencyStatus"_s] = [](std::int32_t, const QString&) { OpenAgencyStatusReport(nullptr); };
    w.plantHourReading = [](bool supplierSide) {
        // Only the supplier side is set; the other header fields keep their defaults.
        HourReadingHeader header;
        header.SupplierSide = supplierSide;
        OpenPlantHourReadings(nullptr, header);
    };
    // IsDirty is read after the modal run and before the window is destroyed, so the answer covers
    // what was done in it.
    w.contractManager = [] {
        frmContractManager window;
        showModal(window);
        return window.IsDirty();
    };
    w.crossHireMatrices = [] {
        frmCrossHireMatrices window;
        // This window is loaded explicitly before it is shown, unlike the other windows built in
        // this function.
        window.Form_Load();
        showModal(window);
    };
    w.setupDepositInterestRates = [] {
        frmSetupDepInterestRates window;
        showModal(window);
    };
    w.depositInterestRoll = [](QString& reason) {
        frmDepositInterestManager window;
        // The check comes before the window is shown. On refusal the caller gets false, and
        // whatever text the check put in reason, which is passed by reference. True means that the
        // window was shown, not that a roll was carried out.
        if (!window.IsRollPossible(reason))
            return false;
        showModal(window);
        return true;
    };
    w.sellingPricesUpdate = [] {
        frmSellingPricesUpdate window;
        showModal(window);
    };
    // Process menu: "Recurring Billing".
    InstallMonthEndWindow();
    InstallOHDStatusWindows();
    InstallContractEventDetails();
}

} // namespace qb

/*
 * Fills the hooks through which other parts of the program open windows and reports, so that those
 * parts need not know the window classes. InstallSupplierWindows only stores functions here; a
 * window or document is built when its function is called. The windows built in these functions
 * are locals, get their values before showModal and are destroyed on return.
 */
#include "statements/windows/SupplierWindowsInstall.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "contracts/ContractDocumentFactory.h"
#include "contracts/windows/SupplierPaymentOpener.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmSuppliersKestra.h"
#include "statements/crDepartGrStatementDisc.h"
#include "statements/crDepartGroupStatement.h"
#include "statements/crDepartStatement.h"
#include "bookings/clsReservation.h"
#include "platform/report/Output.h"
#include "statements/windows/AccountSettingsWindows.h"
#include "statements/windows/SupplierCodeWindows.h"
#include "customers/windows/frmAddCustomer.h"
#include "statements/windows/frmCustomerAccountReports.h"
#include "statements/windows/frmCustomerStatement.h"
#include "statements/windows/frmReportsConsolidatedInvoice.h"
#include "statements/windows/SupplierReports.h"
#include "statements/windows/frmSuppliers.h"
#include "statements/windows/frmSupplierPayment.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace qb {

void InstallSupplierWindows()
{
    // The caller object works both ways: its Search goes into the list, and the chosen Number and
    // Description come back in it.
    mainWindowTargets().showSupplierList = [](frmSuppliersKestra& caller) {
        frmSuppliers list(ProgramMainWindow());
        list.Search = caller.Search;
        list.Form_Load();
        showModal(list);
        // Read after showModal has returned and before Form_Unload, however the list was closed.
        caller.Number = list.Number;
        caller.Description = list.Description;
        list.Form_Unload();
    };
    ChartWindows& chart = chartWindows();
    // ProgramMainWindow is asked at each opening and not at installation, so the parent is the
    // main window of that moment. The null box selects set-up mode.
    chart.supplierCategories = [] { OpenSupplierCategories(ProgramMainWindow(), nullptr); };
    chart.supplierServices = [] { OpenSupplierServices(ProgramMainWindow(), nullptr, QString(), false); };
    chart.supplierListing = [] { ShowSupplierListing(ProgramMainWindow()); };
    // Entries are found by window name and share one signature; those that need no report type
    // ignore the argument.
    chart.reportWindows[QStringLiteral("frmSupplierReports")] = [](std::int32_t reportType, const QString&) {
        OpenSupplierReports(ProgramMainWindow(), reportType);
    };
    chart.reportWindows[QStringLiteral("frmCustomerCreditLimit")] = [](std::int32_t, const QString&) {
        frmCustomerCreditLimit window(ProgramMainWindow());
        showModal(window);
    };
    chart.reportWindows[QStringLiteral("frmCustomerOnRentDue")] = [](std::int32_t, const QString&) {
        frmCustomerOnRentDue window(ProgramMainWindow());
        showModal(window);
    };
    chart.departureStatement = [](std::int32_t bookingNumber) {
        clsReservation booking;
        booking.setBookingNumber(bookingNumber);
        // showPreview gets the address of this local, which is valid only until the function
        // returns.
        crDepartStatement statement;
        statement.GenerateReport(booking);
        // A provisional statement is captioned the same way.
        report::showPreview({&statement, u"Departure Statement"_s, false});
    };
    ContractDocumentFactory::Register(u"crDepartGroupStatement"_s, [] {
        return std::unique_ptr<IContractDocument>(std::make_unique<crDepartGroupStatement>());
    });
    ContractDocumentFactory::Register(u"crDepartGrStatementDisc"_s, [] {
        return std::unique_ptr<IContractDocument>(std::make_unique<crDepartGrStatementDisc>());
    });
    InstallAccountSettingsWindows();
    SupplierPaymentOpener() = [](std::int32_t subhireNumber, QWidget* parent) {
        // A caller with no window of its own passes null and gets the main window as parent.
        frmSupplierPayment window(parent ? parent : ProgramMainWindow());
        window.setSubhireNum(subhireNumber);
        showModal(window);
    };
    chart.reportWindows[QStringLiteral("frmReportsConsolidatedInvoice")] = [](std::int32_t reportType, const QString&) {
        frmReportsConsolidatedInvoice window(ProgramMainWindow());
        window.setReportType(reportType);
        showModal(window);
    };
    // The empty braces preset nothing, unlike the statement run below, which passes a customer
    // range and an interval.
    chart.reportWindows[QStringLiteral("frmCustomerStatement")] = [](std::int32_t, const QString&) {
        OpenCustomerStatement(ProgramMainWindow(), {});
    };
    frmAddCustomer::StatementRunOpener() = [](const frmAddCustomer::StatementRun& run) {
        // A code the 16-bit preset cannot hold names no interval of the list.
        const bool fits = run.BillingInterval >= INT16_MIN && run.BillingInterval <= INT16_MAX;
        // An interval of 40000 lies above the 16-bit limit of 32767, so NoBillingInterval is
        // passed rather than a wrapped number.
        OpenCustomerStatement(QApplication::activeWindow(),
                              {run.CustomerFrom, run.CustomerTo,
                               fits ? static_cast<std::int16_t>(run.BillingInterval) : NoBillingInterval,
                               run.CustomerDescription});
    };
}

} // namespace qb

/*
 * Runs a customer account report from a small modal dialog: the base class builds the controls and
 * handles the busy state, and each derived window supplies the rows. Accept makes the window busy
 * and calls the virtual BuildReport; the derived class works its rows out and hands them with its
 * report object to reportRows, which outputs them or says there are none. The wait cursor, tracked
 * by m_busy, covers only the working out of the rows, while both buttons stay disabled until the
 * run is over.
 */
#include "statements/windows/frmCustomerAccountReports.h"

#include "controls/NamedControls.h"
#include "contracts/ContractPrintChoices.h"
#include "controls/ControlHelpers.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/Workstation.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "statements/CustomerAccountReports.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::named;

} // namespace

CustomerAccountReportWindow::CustomerAccountReportWindow(QWidget* parent, const QString& name, const QString& caption)
    : QDialog(parent)
{
    setObjectName(name);
    setModal(true);
    setWindowTitle(caption);
    setWindowIcon(MainWindowIcon());
    auto* layout = new QVBoxLayout(this);

    frameAccountCust = named(new QGroupBox(this), u"frameAccountCust"_s);
    auto* account = new QHBoxLayout(frameAccountCust);
    lblBillingInterval = named(new QLabel(u"Billing Interval"_s, frameAccountCust), u"lblBillingInterval"_s);
    cboBillingInteval = named(new QComboBox(frameAccountCust), u"cboBillingInteval"_s);
    cboBillingInteval->setMinimumWidth(180);
    account->addWidget(lblBillingInterval);
    account->addWidget(cboBillingInteval, 1);
    layout->addWidget(frameAccountCust);

    frameReportPrint = named(new QGroupBox(this), u"frameReportPrint"_s);
    auto* print = new QHBoxLayout(frameReportPrint);
    lblReportPrint = named(new QLabel(u"Reports to :"_s, frameReportPrint), u"lblReportPrint"_s);
    cboReportPrinter = named(new QComboBox(frameReportPrint), u"cboReportPrinter"_s);
    cboReportPrinter->setMinimumWidth(180);
    print->addWidget(lblReportPrint);
    print->addWidget(cboReportPrinter, 1);
    layout->addWidget(frameReportPrint);

    lblProcessing = named(new QLabel(this), u"lblProcessing"_s);
    lblProcessing->setStyleSheet(u"color: red;"_s);
    layout->addWidget(lblProcessing);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnAccept = named(new QPushButton(u"Accept"_s, this), u"btnAccept"_s);
    btnClose = named(new QPushButton(u"Close"_s, this), u"btnClose"_s);
    for (QPushButton* b : {btnAccept, btnClose}) {
        // Push buttons in a QDialog are auto-default, so without this Enter in one of the boxes
        // could press a button.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });

    FillPrinterList();
    FillBillingIntervals();
    lblProcessing->hide();
}

void CustomerAccountReportWindow::FillPrinterList()
{
    const PrinterChoices choices = ReportPrinterChoices(WorkstationPrinters());
    // Clearing first keeps a second call from doubling the list, and the selected index is applied
    // last because it counts within the entries just added.
    cboReportPrinter->clear();
    cboReportPrinter->addItems(choices.Entries);
    cboReportPrinter->setCurrentIndex(choices.Selected);
}

void CustomerAccountReportWindow::FillBillingIntervals()
{
    cboBillingInteval->clear();
    cboBillingInteval->addItems(BillingIntervals());
    // Adding entries to an empty combo box selects the first one, so the selection is taken off
    // again; currentText stays empty until an interval is picked.
    cboBillingInteval->setCurrentIndex(-1);
}

void CustomerAccountReportWindow::GenerateAcceptClick() { btnAccept_Click(); }

void CustomerAccountReportWindow::btnAccept_Click()
{
    lblProcessing->setText(u"Processing Request...."_s);
    lblProcessing->show();
    btnAccept->setEnabled(false);
    btnClose->setEnabled(false);
    // BuildReport holds up the event loop, so the label and the disabled buttons are painted now
    // rather than after the run.
    repaint();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_busy = true;
    try {
        BuildReport();
    } catch (const Error& e) {
        // The wait cursor goes before the message waits for the user; the call after the catch
        // then finds m_busy false and does nothing.
        endBusy();
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical,
                             u"Quellbay"_s);
    }
    // A failed run leaves the window as ready as a good one.
    endBusy();
    btnAccept->setEnabled(true);
    btnClose->setEnabled(true);
    lblProcessing->setText(u"Process Completed...."_s);
    repaint();
}

// Qt stacks override cursors, so a restore without its own set could take off one that belongs to
// other code. m_busy limits a run to one restore, although both reportRows and btnAccept_Click
// call this.
void CustomerAccountReportWindow::endBusy()
{
    if (m_busy)
        QApplication::restoreOverrideCursor();
    m_busy = false;
}

void CustomerAccountReportWindow::btnClose_Click() { close(); }

void CustomerAccountReportWindow::reportRows(crCustomerAccountReport& report,
                                             const std::vector<CustomerAccountRow>& rows, bool withItem)
{
    // The rows are worked out; what follows waits on the user or the printer.
    endBusy();
    if (rows.empty()) {
        ui::prompts().msgBox(u"No results found."_s, ui::vbInformation, u"No Results"_s);
        return;
    }
    db::RecordsetPtr data = CustomerAccountReportData(rows, withItem);
    // The window offers no period to choose, so both ends of the report's period are today's date.
    report.dateFrom = DateTime::fromDate(clock::today());
    report.dateTo = report.dateFrom;
    report.BillingInterval = cboBillingInteval->currentText();
    report.GenerateReport(data);
    std::int16_t copies = 1;
    PrintOutOnPrinter(report, cboReportPrinter->currentText(), copies);
}

frmCustomerCreditLimit::frmCustomerCreditLimit(QWidget* parent)
    : CustomerAccountReportWindow(parent, u"frmCustomerCreditLimit"_s, u"Report Credit Limits"_s)
{
}

void frmCustomerCreditLimit::BuildCreditLimitReport()
{
    crCustomerCreditLimit report;
    // The rows are worked out as an argument, before reportRows starts, so that work is still
    // under the wait cursor and an Error from it reaches the catch in btnAccept_Click.
    reportRows(report, CreditLimitRows(cboBillingInteval->currentText()), false);
}

frmCustomerOnRentDue::frmCustomerOnRentDue(QWidget* parent)
    : CustomerAccountReportWindow(parent, u"frmCustomerOnRentDue"_s, u"Report Cash Customers On Rent Due"_s)
{
    // No billing interval here: the report always covers every interval.
    frameAccountCust->hide();
}

void frmCustomerOnRentDue::BuildOnRentDueReport()
{
    crCustomerOnRentDue report;
    // The interval box is hidden with nothing selected, so reportRows hands this report an empty
    // BillingInterval.
    reportRows(report, OnRentDueRows(), true);
}

} // namespace qb

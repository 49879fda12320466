/*
 * Holds the runs behind the report selection window. Each one reads its options from the window's
 * controls, builds a request or a report object, and shows the result. InstallReportSelectionRuns
 * enters them by name in the ReportHistoryRuns map. Failures are not handled here: a run puts back
 * the cursor, buttons or progress bar it changed and lets the exception go on to the caller.
 */
#include "reports/windows/ReportSelectionRuns.h"

#include "controls/TextBox.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/Calendar.h"
#include "customers/collCustomers.h"
#include "platform/report/Output.h"
#include "platform/ui/Prompts.h"
#include "reports/CustomerRangeSelection.h"
#include "reports/crCustomerRecon.h"
#include "reports/crOccupantListing.h"
#include "platform/system/Regional.h"
#include "reports/ContractEscalationsReport.h"
#include "reports/ContractListReport.h"
#include "reports/ContractReconciliationReport.h"
#include "reports/InvoiceListReport.h"
#include "reports/ItemRangeReports.h"
#include "reports/JournalProcessingStatement.h"
#include "reports/MaintenanceDueReport.h"
#include "reports/ReceiptHistoryReport.h"
#include "reports/windows/frmReportHistory.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Gives the buttons back and the label its closing caption however the run ends, so a failed
// report does not leave the window locked.
class ProcessingGuard {
public:
    explicit ProcessingGuard(frmReportHistory& w) : m_w(w)
    {
        m_w.lblProcessing->setText(u"Processing Request...."_s);
        m_w.lblProcessing->show();
        m_w.btnAccept->setEnabled(false);
        m_w.btnClose->setEnabled(false);
        // Painted at once, because the report runs in this same call and the event loop would not
        // get to draw the label before it ends.
        m_w.repaint();
    }
    ~ProcessingGuard()
    {
        m_w.btnAccept->setEnabled(true);
        m_w.btnClose->setEnabled(true);
        // Without done() the run ended by an exception, and the label is emptied instead of
        // reporting completion.
        m_w.lblProcessing->setText(m_done ? u"Process Completed...."_s : QString());
        m_w.repaint();
    }
    void done() { m_done = true; }
    ProcessingGuard(const ProcessingGuard&) = delete;
    ProcessingGuard& operator=(const ProcessingGuard&) = delete;

private:
    frmReportHistory& m_w;
    bool m_done = false;
};

} // namespace

void WriteContractReconciliationReport(frmReportHistory& w)
{
    // Declared outside the block so that the page outlives the guard, which gives the buttons back
    // before the page is shown.
    ReportPage page;
    {
        ProcessingGuard guard(w);
        page = ContractReconciliationReport({w.txtPerson->text(), clock::now()});
        guard.done();
    }
    page.show();
}

// The only run here that closes the window. It picks the customers, works out one month's
// statement with the progress bar showing, reports incomplete figures and then opens the preview.
void RunReconciliationStatement(frmReportHistory& w)
{
    const QString customer = CaptionWord(&clsCaptions::CustomerCaption, u"Customer"_s);
    collCustomers all;
    all.LoadAllCustomers();
    // The report keeps a pointer to this collection, so it is declared before the report and is
    // destroyed after it.
    collCustomers selection;
    const AgingSelection s = SelectAgingCustomers(
        all, selection, w.txtFrom->text(), w.txtTo->text(), w.cboSort[0]->currentIndex() != 0, customer,
        CaptionWord(&clsCaptions::CustomerCaptionPlural, u"Customers"_s),
        CaptionWord(&clsCaptions::CategoryCaptionPlural, u"Categories"_s));
    // A refused selection ends the run with its message; the window stays open for another try.
    if (s.Refusal) {
        ui::prompts().msgBox(*s.Refusal, ui::vbInformation, u"Required Field"_s);
        return;
    }
    crCustomerRecon report;
    report.Customers = &selection;
    report.SearchCondition = s.SearchCondition;
    // The list counts from 0 and months from 1, so index 2 is March. The period starts and ends in
    // this one month; the To lists are not read.
    const auto month = static_cast<std::int16_t>(w.cboMonthFrom->currentIndex() + 1);
    report.dateFrom = MonthStartDate(month, Variant(w.cboYearFrom->currentText()).toInt16());
    report.dateTo = MonthEndDate(month, Variant(w.cboYearFrom->currentText()).toInt32());
    report.Progress = [&w](int value, int maximum) {
        w.statusBar->setMaximum(maximum);
        w.statusBar->setValue(value);
    };
    w.statusBar->setMinimum(0);
    w.statusBar->setVisible(true);
    w.statusBar->setEnabled(true);
    // Lets the bar be drawn before the long run starts.
    QApplication::processEvents();
    try {
        report.GenerateReport();
    } catch (...) {
        w.statusBar->setVisible(false);
        w.statusBar->setEnabled(false);
        throw;
    }
    w.statusBar->setVisible(false);
    w.statusBar->setEnabled(false);
    // The user is told before the preview opens that some figures shown as 0.00 are not real
    // zeros.
    if (report.IncompleteCustomers() > 0)
        ui::prompts().msgBox(QString::number(report.IncompleteCustomers()) + u" "_s + customer +
                                 u"(s) could not be worked out in full: their marked figures show 0.00. The error log "
                                 u"has the cause."_s,
                             ui::vbExclamation, u"Incomplete Figures"_s);
    report::showPreview({&report, u"Unpaid "_s + customer + u" Reconciliation Statement"_s, false});
    // The dialog is ended and hidden here but not unloaded, since this code still runs inside its
    // accept handler.
    w.done(QDialog::Rejected);
    w.hide();
    // Unloaded once the accept handler has returned.
    QMetaObject::invokeMethod(qApp, [] { UnloadReportHistory(); }, Qt::QueuedConnection);
}

// Takes whole days from the date pickers and the sort as a list position. The customer and item
// words are read at each run, so the report follows the captions in force.
void WriteReceiptHistoryReport(frmReportHistory& w)
{
    ReceiptHistoryRequest r;
    r.From = DateTime::fromDate(w.dtpFrom->date());
    r.To = DateTime::fromDate(w.dtpTo->date());
    r.Customer = w.txtPerson->text();
    r.SortIndex = w.cboSort[0]->currentIndex();
    r.CustomerWord = CaptionWord(&clsCaptions::CustomerCaption, u"Customer"_s);
    r.ItemWord = CaptionWord(&clsCaptions::ItemCaption, u"Item"_s);
    r.PrintedAt = clock::now();
    ReceiptHistoryReport(r).show();
}

void WriteInvoiceListReport(frmReportHistory& w)
{
    InvoiceListRequest r;
    // Whole months: March in the first list and May in the second, at index 2 and 4, give the
    // start of month 3 to the end of month 5.
    r.From = MonthStartDate(static_cast<std::int16_t>(w.cboMonthFrom->currentIndex() + 1),
                            Variant(w.cboYearFrom->currentText()).toInt16());
    r.To = MonthEndDate(static_cast<std::int16_t>(w.cboMonthTo->currentIndex() + 1),
                        Variant(w.cboYearTo->currentText()).toInt32());
    // The window's shared controls have another meaning for this report: the person box holds the
    // category and the code label the branch.
    r.Category = w.txtPerson->text();
    r.Branch = w.lblCode->text();
    r.SortIndex = w.cboSort[0]->currentIndex();
    r.BusinessType = BusinessType();
    r.CustomerWord = CaptionWord(&clsCaptions::CustomerCaption, u"Customer"_s);
    r.ItemWord = CaptionWord(&clsCaptions::ItemCaption, u"Item"_s);
    r.PrintedAt = clock::now();
    InvoiceListReport(r).show();
}

void WriteContractEscalationsReport(frmReportHistory& w)
{
    ContractEscalationsRequest r;
    r.From = DateTime::fromDate(w.dtpFrom->date());
    r.To = DateTime::fromDate(w.dtpTo->date());
    r.RateWord = CaptionWord(&clsCaptions::RateCaption, u"Rate"_s);
    r.ReservationWord = CaptionWord(&clsCaptions::ReservationCaption, u"Reservation"_s);
    r.PrintedAt = clock::now();
    // The cursor is set for the whole application, so both ways out have to restore it: the catch
    // block on failure and the line before show() on success.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ReportPage page;
    try {
        page = ContractEscalationsReport(r);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    page.show();
}

void WriteContractListReport(frmReportHistory& w)
{
    ContractListRequest r;
    r.From = DateTime::fromDate(w.dtpFrom->date());
    r.To = DateTime::fromDate(w.dtpTo->date());
    // Filter and sort are passed as list positions, so rearranging the entries in the window
    // changes what ContractListReport is asked for.
    r.Filter = w.cboFilter->currentIndex();
    r.Sort = w.cboSort[0]->currentIndex();
    r.CustomerWord = CaptionWord(&clsCaptions::CustomerCaption, u"Customer"_s);
    r.ItemWord = CaptionWord(&clsCaptions::ItemCaption, u"Item"_s);
    r.PrintedAt = clock::now();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ReportPage page;
    try {
        page = ContractListReport(r);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    // Restored before the page is shown, so the wait cursor does not stay over the finished
    // report.
    QApplication::restoreOverrideCursor();
    page.show();
}

// Needs nothing from the window. Branch and database setting come from the signed-in user and the
// parameters, each 0 when its object is not there.
void GenerateMaintenanceDueReport(frmReportHistory&)
{
    MaintenanceDueRequest r;
    r.BranchId = CurrentUser() ? CurrentUser()->BranchID() : 0;
    r.DatabaseManages = Parameters() ? Parameters()->ThisDatabaseManages() : 0;
    r.PrintedAt = clock::now();
    MaintenanceDueReport(r).show();
}

// Serves two reports that share the choice of an item range: type 12 gives the subhire supplier
// report, any other type the occupant listing. An empty range stops both before a report is begun.
void GenerateItemRangeReport(frmReportHistory& w)
{
    const QStringList codes = ItemRangeCodes(w.txtFrom->text(), w.txtTo->text());
    if (codes.isEmpty()) {
        ui::prompts().msgBox(u"No results found."_s, ui::vbInformation, u"No Results"_s);
        return;
    }
    if (w.ReportType() == 12) {
        SubhireSupplierRequest r;
        // This report takes exact days from the date pickers, while the occupant listing below
        // takes whole months from the lists.
        r.From = DateTime::fromDate(w.dtpFrom->date());
        r.To = DateTime::fromDate(w.dtpTo->date());
        r.SortIndex = w.cboSort[0]->currentIndex();
        r.SubhireWord = CaptionWord(&clsCaptions::SubhireCaption, u"Subhire"_s);
        r.SupplierWord = CaptionWord(&clsCaptions::SupplierCaption, u"Supplier"_s);
        r.CustomerWord = CaptionWord(&clsCaptions::CustomerCaption, u"Customer"_s);
        r.ItemWord = CaptionWord(&clsCaptions::ItemCaption, u"Item"_s);
        r.PrintedAt = clock::now();
        WriteSubhireSupplierReport(r, codes).show();
        return;
    }
    crOccupantListing listing;
    listing.dateFrom = MonthStartDate(static_cast<std::int16_t>(w.cboMonthFrom->currentIndex() + 1),
                                      Variant(w.cboYearFrom->currentText()).toInt16());
    listing.dateTo = MonthEndDate(static_cast<std::int16_t>(w.cboMonthTo->currentIndex() + 1),
                                  Variant(w.cboYearTo->currentText()).toInt32());
    // Only the first entry gives 0; any other position gives 1, and so does -1 when nothing is
    // selected.
    listing.SortId = static_cast<std::int16_t>(w.cboSort[0]->currentIndex() == 0 ? 0 : 1);
    listing.Items = codes;
    listing.HeadingText = u"OCCUPANT TAGS IN USE"_s;
    listing.GenerateReport();
    // Without rows the listing has told the user itself.
    if (listing.DisplayReport())
        report::showPreview({&listing, u"Occupant Listing"_s, false});
}

void WriteJournalProcessingStatement(frmReportHistory& w)
{
    JournalStatementRequest r;
    r.JournalId = w.JournalId();
    // A journal id other than 0 names one journal, so the period and sort are left unset. With 0
    // the statement covers the chosen months.
    if (r.JournalId == 0) {
        r.From = MonthStartDate(static_cast<std::int16_t>(w.cboMonthFrom->currentIndex() + 1),
                                Variant(w.cboYearFrom->currentText()).toInt16());
        r.To = MonthEndDate(static_cast<std::int16_t>(w.cboMonthTo->currentIndex() + 1),
                            Variant(w.cboYearTo->currentText()).toInt32());
        // Unlike the other runs, this one passes the sort as the entry's text, so rewording the
        // list changes the request.
        r.SortText = w.cboSort[0]->currentText();
    }
    r.ItemWord = CaptionWord(&clsCaptions::ItemCaption, u"Item"_s);
    r.PrintedAt = clock::now();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ReportPage page;
    try {
        page = JournalProcessingStatement(r);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    page.show();
}

void InstallReportSelectionRuns()
{
    // A run put in before (a test's stand-in) is kept.
    auto& runs = ReportHistoryRuns();
    // try_emplace adds a run only where the name is still free, so calling this twice changes
    // nothing. The names are plain text that the compiler does not check against the functions.
    runs.try_emplace(u"WriteJournalProcessingStatement"_s, &WriteJournalProcessingStatement);
    runs.try_emplace(u"GenerateItemRangeReport"_s, &GenerateItemRangeReport);
    runs.try_emplace(u"GenerateMaintenanceDueReport"_s, &GenerateMaintenanceDueReport);
    runs.try_emplace(u"WriteContractListReport"_s, &WriteContractListReport);
    runs.try_emplace(u"WriteContractEscalationsReport"_s, &WriteContractEscalationsReport);
    runs.try_emplace(u"WriteInvoiceListReport"_s, &WriteInvoiceListReport);
    runs.try_emplace(u"WriteReceiptHistoryReport"_s, &WriteReceiptHistoryReport);
    runs.try_emplace(u"RunReconciliationStatement"_s, &RunReconciliationStatement);
    runs.try_emplace(u"WriteContractReconciliationReport"_s, &WriteContractReconciliationReport);
}

} // namespace qb

#pragma once
// The report selection window's runs for the receipt, invoice, contract, reconciliation,
// maintenance, item-range and journal reports.

namespace qb {

class frmReportHistory;

void InstallReportSelectionRuns();

// Report 25, for the customer in txtPerson.
void WriteContractReconciliationReport(frmReportHistory& window);

// Report 13: the month's customer reconciliation statement for the customers of the range.
void RunReconciliationStatement(frmReportHistory& window);

// Report 0, for the period and customer of the window, in its order.
void WriteReceiptHistoryReport(frmReportHistory& window);

// Report 7, for the window's months, category, branch and order.
void WriteInvoiceListReport(frmReportHistory& window);

// Report 11, for the window's two dates.
void WriteContractEscalationsReport(frmReportHistory& window);

// Report 10, for the window's dates, filter and order.
void WriteContractListReport(frmReportHistory& window);

// Report 24, from nothing of the window: the signed-in user's branch.
void GenerateMaintenanceDueReport(frmReportHistory& window);

// Reports 12 and 15, over the window's range of item codes.
void GenerateItemRangeReport(frmReportHistory& window);

// Report 5: the window's journal, or its months in its order.
void WriteJournalProcessingStatement(frmReportHistory& window);

} // namespace qb

#pragma once
// The job card's two invoicing buttons, "Update Invoice" (run by Accept) and "Update Multiple Job
// Card": the window's totals read from its boxes, the invoicing run, its messages shown, and the
// window hidden when the action ran to its end. The window passes the data it keeps; its
// ShiftNumber takes an invoice user's shift once one is found, and invoiceNumber the document's.

#include <QString>

namespace qb {

class JobCardLines;
class JobCardSave;
class clsWorkOrder;
class frmJobCard;

// True when the window was hidden (the work order is then for the caller to save).
bool JobCardUpdateInvoice(frmJobCard& window, clsWorkOrder& workOrder, JobCardLines& lines, JobCardSave& save,
                          QString& invoiceNumber);
bool JobCardUpdateMultipleJobCard(frmJobCard& window, clsWorkOrder& workOrder, JobCardLines& lines,
                                  JobCardSave& save, QString& invoiceNumber);

} // namespace qb

#pragma once
// The A4 documents of a work order as the work-order window prints them: each builds a new
// document for one printout, fills it, and prints one copy on the chosen printer or shows it on
// screen. The Make functions give the filled document instead, to export or look at. Failures
// reach the caller.

#include "workorders/crWOQuotation.h"
#include "workorders/crWorksOrder.h"
#include "workorders/crWorksOrderBlank.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

class clsWorkOrder;

// "Quotation (A4)": the job shown as current; the work order's number as the invoice number.
std::unique_ptr<crWOQuotation> MakeWOQuotation(const clsWorkOrder& workOrder, std::int32_t jobNumber);
void PrintWOQuotation(const clsWorkOrder& workOrder, std::int32_t jobNumber, const QString& printerName);

// crWorksOrder for one job (0: the whole work order) with the invoice number to print.
std::unique_ptr<crWorksOrder> MakeWorksOrder(const clsWorkOrder& workOrder, std::int32_t jobNumber,
                                             const QString& invoiceNum, const WorkOrderSupplierTexts& supplier);
// "Work Order (A4)": every line, the work order's own invoice number.
void PrintWorkOrderA4(const clsWorkOrder& workOrder, const WorkOrderSupplierTexts& supplier,
                      const QString& printerName);
// "Open Job Card (A4)": the last job card's lines, "OPEN JOB" as the invoice number.
void PrintOpenJobCardA4(const clsWorkOrder& workOrder, const WorkOrderSupplierTexts& supplier,
                        const QString& printerName);
// "Job Card (A4)": the selected job card with its invoice number, trimmed.
void PrintJobCardA4(const clsWorkOrder& workOrder, std::int32_t jobNumber, const QString& invoiceNum,
                    const WorkOrderSupplierTexts& supplier, const QString& printerName);

// The blank job card of the layout setting: 1 gives crWorksOrderBlankL1, any other value
// crWorksOrderBlank.
std::unique_ptr<crWorksOrderBlank> MakeWorksOrderBlank(const clsWorkOrder& workOrder, std::int32_t jobNumber,
                                                       std::int32_t workOrderLayout);
// "New Job Card (A4)": the job shown as current, on the company's work-order layout.
void PrintNewJobCardA4(const clsWorkOrder& workOrder, std::int32_t jobNumber, const QString& printerName);

} // namespace qb

#pragma once
// The A4 documents of a work order as the work-order window's commands print them. Each Make
// function builds a new document for one printout and fills it; the Print function of the same
// command prints one copy on the chosen printer, or shows it on screen, and releases it.
// Failures reach the caller.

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

// "Work Order (A4)": every line, the work order's own invoice number.
std::unique_ptr<crWorksOrder> MakeWorkOrderA4(const clsWorkOrder& workOrder, const WorkOrderSupplierTexts& supplier);
void PrintWorkOrderA4(const clsWorkOrder& workOrder, const WorkOrderSupplierTexts& supplier,
                      const QString& printerName);

// "Open Job Card (A4)": the last job card's lines, "OPEN JOB" as the invoice number.
std::unique_ptr<crWorksOrder> MakeOpenJobCardA4(const clsWorkOrder& workOrder, const WorkOrderSupplierTexts& supplier);
void PrintOpenJobCardA4(const clsWorkOrder& workOrder, const WorkOrderSupplierTexts& supplier,
                        const QString& printerName);

// "Job Card (A4)": the selected job card with its invoice number, trimmed.
std::unique_ptr<crWorksOrder> MakeJobCardA4(const clsWorkOrder& workOrder, std::int32_t jobNumber,
                                            const QString& invoiceNum, const WorkOrderSupplierTexts& supplier);
void PrintJobCardA4(const clsWorkOrder& workOrder, std::int32_t jobNumber, const QString& invoiceNum,
                    const WorkOrderSupplierTexts& supplier, const QString& printerName);

// "New Job Card (A4)": the job shown as current on the blank card of the work-order layout
// setting: 1 gives crWorksOrderBlankL1, any other value crWorksOrderBlank.
std::unique_ptr<crWorksOrderBlank> MakeNewJobCardA4(const clsWorkOrder& workOrder, std::int32_t jobNumber,
                                                    std::int32_t workOrderLayout);
// On the company's work-order layout.
void PrintNewJobCardA4(const clsWorkOrder& workOrder, std::int32_t jobNumber, const QString& printerName);

} // namespace qb

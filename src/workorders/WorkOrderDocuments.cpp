/*
 * Builds the A4 documents of a work order and prints one copy of each on a named printer. Each
 * Make function sets the work order, job number and invoice text on a new document before
 * GenerateReport, and hands ownership to its caller. The matching Print function passes that
 * result straight to printOne, so the document lives until printing returns and is then destroyed.
 */
#include "workorders/WorkOrderDocuments.h"

#include "core/clsPOSParameter.h"
#include "core/modGeneral/Printing.h"
#include "workorders/clsWorkOrder.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

void printOne(report::CrystalReport& document, const QString& printerName)
{
    std::int16_t copies = 1;
    PrintOutOnPrinter(document, printerName, copies);
}

// Shared by the three work-order and job-card variants, which differ just in the job number and
// invoice text they pass. The setters come before GenerateReport because it builds the report from
// what they stored.
std::unique_ptr<crWorksOrder> makeWorksOrder(const clsWorkOrder& workOrder, std::int32_t jobNumber,
                                             const QString& invoiceNum, const WorkOrderSupplierTexts& supplier)
{
    auto document = std::make_unique<crWorksOrder>();
    document->setWorkOrder(workOrder);
    document->setJobNumber(jobNumber);
    document->setInvoiceNum(invoiceNum);
    document->setSupplier(supplier);
    document->GenerateReport();
    return document;
}

} // namespace

std::unique_ptr<crWOQuotation> MakeWOQuotation(const clsWorkOrder& workOrder, std::int32_t jobNumber)
{
    auto document = std::make_unique<crWOQuotation>();
    document->setWorkOrder(workOrder);
    document->setJobNumber(jobNumber);
    // A quotation has no invoice yet, so the work order's number fills that place as text.
    document->setInvoiceNum(QString::number(workOrder.WONumber()));
    document->GenerateReport();
    return document;
}

void PrintWOQuotation(const clsWorkOrder& workOrder, std::int32_t jobNumber, const QString& printerName)
{
    printOne(*MakeWOQuotation(workOrder, jobNumber), printerName);
}

std::unique_ptr<crWorksOrder> MakeWorkOrderA4(const clsWorkOrder& workOrder, const WorkOrderSupplierTexts& supplier)
{
    // Job number 0 with an empty invoice text selects the whole work order, not a single job card.
    return makeWorksOrder(workOrder, 0, QString(), supplier);
}

void PrintWorkOrderA4(const clsWorkOrder& workOrder, const WorkOrderSupplierTexts& supplier, const QString& printerName)
{
    printOne(*MakeWorkOrderA4(workOrder, supplier), printerName);
}

std::unique_ptr<crWorksOrder> MakeOpenJobCardA4(const clsWorkOrder& workOrder, const WorkOrderSupplierTexts& supplier)
{
    return makeWorksOrder(workOrder, workOrder.LastJobNumber(), u"OPEN JOB"_s, supplier);
}

void PrintOpenJobCardA4(const clsWorkOrder& workOrder, const WorkOrderSupplierTexts& supplier,
                        const QString& printerName)
{
    printOne(*MakeOpenJobCardA4(workOrder, supplier), printerName);
}

std::unique_ptr<crWorksOrder> MakeJobCardA4(const clsWorkOrder& workOrder, std::int32_t jobNumber,
                                            const QString& invoiceNum, const WorkOrderSupplierTexts& supplier)
{
    // Trimming here keeps padding around the caller's invoice number out of the document.
    return makeWorksOrder(workOrder, jobNumber, invoiceNum.trimmed(), supplier);
}

void PrintJobCardA4(const clsWorkOrder& workOrder, std::int32_t jobNumber, const QString& invoiceNum,
                    const WorkOrderSupplierTexts& supplier, const QString& printerName)
{
    printOne(*MakeJobCardA4(workOrder, jobNumber, invoiceNum, supplier), printerName);
}

std::unique_ptr<crWorksOrderBlank> MakeNewJobCardA4(const clsWorkOrder& workOrder, std::int32_t jobNumber,
                                                    std::int32_t workOrderLayout)
{
    std::unique_ptr<crWorksOrderBlank> document;
    // The pointer has the base type, so both cards share the setup below; a layout number other
    // than 1, including 0 or a negative one, falls to the plain blank card.
    if (workOrderLayout == 1)
        document = std::make_unique<crWorksOrderBlankL1>();
    else
        document = std::make_unique<crWorksOrderBlank>();
    document->setWorkOrder(workOrder);
    document->setJobNumber(jobNumber);
    document->setInvoiceNum(QString());
    document->GenerateReport();
    return document;
}

void PrintNewJobCardA4(const clsWorkOrder& workOrder, std::int32_t jobNumber, const QString& printerName)
{
    // Without loaded POS parameters the layout is 0, which gives crWorksOrderBlank.
    const std::int32_t layout = POSParameter() ? POSParameter()->WorkOrderLayout() : 0;
    printOne(*MakeNewJobCardA4(workOrder, jobNumber, layout), printerName);
}

} // namespace qb

#pragma once
// The customer statement designer as the statement runs drive it. Its layout belongs to the
// report folder above this one, which installs the maker at start; until then there is none.

#include "platform/types/DateTime.h"

#include <QString>

#include <functional>
#include <memory>

namespace qb {

class clsCustomer;

class CustomerStatementReport {
public:
    virtual ~CustomerStatementReport() = default;

    bool ZeroBalance = false;
    bool DisplayDetail = false;
    DateTime dateFrom;
    DateTime dateTo;
    bool DisplayOrderNumber = false;

    virtual void GenerateReport(clsCustomer& customer) = 0;
    // True when the generated statement has something to show.
    virtual bool DisplayReport() const = 0;
    // One copy on the named report printer, or on screen for "Screen Print".
    virtual void PrintOut(const QString& printerName) = 0;
    // The statement as a PDF file at that path; raises on failure.
    virtual void ExportPdf(const QString& path) = 0;
    // Forgets the generated data and the export settings, so that the next customer starts clean.
    virtual void DiscardSavedData() = 0;
};

using CustomerStatementMaker = std::function<std::unique_ptr<CustomerStatementReport>()>;
CustomerStatementMaker& CustomerStatementReports();

// Shown when no maker is installed.
QString StatementReportMissingText();

} // namespace qb

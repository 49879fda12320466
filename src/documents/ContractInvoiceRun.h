#pragma once
// The runs of the bulk document windows: every selected document laid out in turn and printed
// (or shown, with the question whether to stop) or written as a PDF file into one folder. What
// could not be printed or written is listed, with why, for the window to show at the end.

#include "documents/BulkDocumentSelection.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace qb {

namespace report {
class CrystalReport;
}

// Where a run's documents go.
struct BulkRunTarget {
    BulkOutput Output = BulkOutput::Print;
    QString ReportPrinter;   // the A4 documents' printer, or "Screen Print"
    QString POSPrinter;      // the till slips' printer, or "Screen Print"
    QString Folder;          // the export folder, ending in its separator
};

struct BulkRunResult {
    int Produced = 0;        // documents printed, shown or written
    bool Stopped = false;    // the user answered Yes to "Stop process?"
    QStringList Failures;    // one line per document that was not produced: which, and why
};

// How a run prints a designer document and asks whether to stop; the defaults print with
// PrintOutOnPrinter (one copy) and ask "Stop process?". Tests install their own.
std::function<void(report::CrystalReport&, const QString& printer)>& BulkDocumentPrinter();
std::function<bool()>& BulkStopQuestion();
// How a run writes a designer document to its file; the default is ExportDesignerToPdf. The
// benchmark installs one that renders nothing.
std::function<void(report::CrystalReport&, const QString& path)>& BulkDocumentWriter();

// Prints the document on the printer through the installed printer; true when the user chose to
// stop after it (asked only when the printer of the question is the screen and the run has a
// customer range).
bool PrintBulkDocument(report::CrystalReport& report, const QString& printer, const BulkDocumentChoices& choices,
                       const QString& printerOfQuestion);
// "Stop process?" when AsksToStop holds; true for Yes.
bool AskToStop(const BulkDocumentChoices& choices, const QString& printerOfQuestion);
// Writes the document into the folder under the name; a failure is added to the result, never
// raised.
void ExportBulkDocument(report::CrystalReport& report, const QString& folder, const QString& fileName,
                        BulkRunResult& result);

// The contract invoices or credit notes of the choices. Errors other than a file that cannot be
// written end the run and reach the caller.
BulkRunResult RunContractInvoices(const BulkDocumentChoices& choices, const BulkRunTarget& target);
inline BulkRunResult ExportContractInvoices(const BulkDocumentChoices& choices, const QString& folder)
{
    return RunContractInvoices(choices, {BulkOutput::Export, {}, {}, folder});
}

// "Process Completed...." followed, when some documents were not produced, by their list.
QString BulkRunSummary(const BulkRunResult& result);

} // namespace qb

#pragma once
// The data-report face: sections and controls by name without regard to case, PrintReport,
// AsyncCount and a modal Show.

#include "platform/report/Report.h"

#include <cstdint>

namespace qb::report {

constexpr int rptRangeAllPages = 0;
constexpr int rptRangeFromTo = 1;
constexpr int vbModal = 1;

class DataReport : public Report {
public:
    explicit DataReport(Layout layout) : Report(std::move(layout)) {}

    Section& Sections(const QString& name) { return section(name); }
    Section& Sections(int index) { return section(index); }

    // The window caption of the report when shown.
    QString Caption;

    // Prints on printerName() (the default printer when empty) with no dialog: a dialog is never
    // shown here. Pages from..to with rptRangeFromTo. Returns the job's number; raises 482
    // ("Printer error") when the printer cannot print.
    std::int32_t PrintReport(bool showDialog = false, int range = rptRangeAllPages, int pageFrom = 0, int pageTo = 0);
    // Print jobs still being prepared: printing finishes before PrintReport returns, so always 0.
    std::int32_t AsyncCount() const { return 0; }
    // Writes every page to a PDF file at path, with no dialog and no prompt; raises 75 when the
    // file cannot be written.
    void ExportReport(const QString& path);
    // Shows the report in the preview (always modal here).
    void Show(int modal = vbModal);
    void Unload() { unload(); }

private:
    std::int32_t m_jobs = 0;
};

} // namespace qb::report

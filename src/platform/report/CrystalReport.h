#pragma once
// The report-designer face: sections and report objects, subreports, database tables as data
// sources, PrintOut and export to a PDF file.

#include "platform/report/Report.h"

#include <cstdint>
#include <vector>

namespace qb::report {

constexpr int crEFTPortableDocFormat = 31;
constexpr int crEDTDiskFile = 1;
constexpr int crPortrait = 1;
constexpr int crLandscape = 2;

struct ExportOptionsData {
    int FormatType = 0;
    int DestinationType = 0;
    QString DiskFileName;
    bool PDFExportAllPages = true;
};

class CrystalReport;

// A table of the report's database: its data source is the report's rows (the first table) or
// kept for the layout's code (the others).
class DatabaseTable {
public:
    void SetDataSource(db::RecordsetPtr recordset);
    db::RecordsetPtr dataSource() const { return m_recordset; }

private:
    friend class CrystalDatabase;
    CrystalReport* m_report = nullptr;
    int m_index = 0;
    db::RecordsetPtr m_recordset;
};

class CrystalDatabase {
public:
    // 1-based, made on first use.
    DatabaseTable& Tables(int index);
    void SetDataSource(db::RecordsetPtr recordset) { Tables(1).SetDataSource(std::move(recordset)); }

private:
    friend class CrystalReport;
    CrystalReport* m_report = nullptr;
    std::vector<std::unique_ptr<DatabaseTable>> m_tables;
};

class CrystalReport : public Report {
public:
    explicit CrystalReport(Layout layout);

    Section& Sections(const QString& name) { return section(name); }
    Section& Sections(int index) { return section(index); }
    CrystalReport& OpenSubreport(const QString& name);
    CrystalDatabase& Database() { return m_database; }

    QString ReportTitle;
    // Nothing shows progress here; kept for the callers that switch it off.
    bool DisplayProgressDialog = true;
    int PaperOrientation() const { return layout().landscape ? crLandscape : crPortrait; }
    void setPaperOrientation(int orientation) { layout().landscape = orientation == crLandscape; }

    ExportOptionsData& ExportOptions() { return m_export; }
    // Writes the report as its export options say: a PDF file on disk, without a prompt. Other
    // formats or destinations raise 5 (invalid procedure call); an unwritable file 75.
    void Export(bool promptUser = false);
    // Prints the copies on printerName() (the default printer when empty), never with a prompt.
    // Raises 482 ("Printer error") when the printer cannot print.
    void PrintOut(bool promptUser = false, std::int16_t copies = 1);

protected:
    std::unique_ptr<Report> makeSubreport(Layout layout) override;

private:
    CrystalDatabase m_database;
    ExportOptionsData m_export;
};

} // namespace qb::report

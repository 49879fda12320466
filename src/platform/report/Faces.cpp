/*
 * Carries out the calls of the two report faces with the shared report engine. Printing and
 * exporting first settle the title, then lay out the pages and hand them to printDocument or
 * exportPdf, while Show passes the report itself to the preview. Recordsets go from
 * CrystalDatabase through a DatabaseTable, and just the first table feeds the report.
 */
#include "platform/report/CrystalReport.h"
#include "platform/report/DataReport.h"
#include "platform/report/Output.h"

#include "platform/types/Error.h"

namespace qb::report {

using namespace Qt::StringLiterals;

namespace {

Error printerError() { return Error(482, u"Printer error"_s); }

} // namespace

std::int32_t DataReport::PrintReport(bool /*showDialog*/, int range, int pageFrom, int pageTo)
{
    // Settled before layoutPages() runs; a title already set wins over Caption.
    if (title.isEmpty())
        title = Caption;
    const Document document = layoutPages();
    const bool fromTo = range == rptRangeFromTo;
    if (!printDocument(document, printerName(), 1, fromTo ? pageFrom : 0, fromTo ? pageTo : 0))
        throw printerError();
    return ++m_jobs;
}

void DataReport::ExportReport(const QString& path)
{
    if (title.isEmpty())
        title = Caption;
    exportPdf(layoutPages(), path);
}

void DataReport::Show(int /*modal*/)
{
    showPreview(PreviewRequest{this, Caption, false});
}

void DatabaseTable::SetDataSource(db::RecordsetPtr recordset)
{
    // Kept at every index for dataSource(), so the recordset is copied here and moved only
    // afterwards.
    m_recordset = recordset;
    if (m_index == 1 && m_report)
        m_report->setDataSource(std::move(recordset));
}

DatabaseTable& CrystalDatabase::Tables(int index)
{
    if (index < 1)
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s);
    // Tables(3) on an empty database makes tables 1, 2 and 3. Holding them by pointer keeps
    // references handed out earlier valid when the vector grows.
    while (static_cast<int>(m_tables.size()) < index) {
        auto table = std::make_unique<DatabaseTable>();
        table->m_report = m_report;
        table->m_index = static_cast<int>(m_tables.size()) + 1;
        m_tables.push_back(std::move(table));
    }
    return *m_tables[static_cast<std::size_t>(index - 1)];
}

CrystalReport::CrystalReport(Layout layout) : Report(std::move(layout)) { m_database.m_report = this; }

CrystalReport& CrystalReport::OpenSubreport(const QString& name)
{
    // The cast relies on makeSubreport below, which builds a nested report as a CrystalReport.
    return static_cast<CrystalReport&>(subreport(name));
}

std::unique_ptr<Report> CrystalReport::makeSubreport(Layout layout)
{
    return std::make_unique<CrystalReport>(std::move(layout));
}

void CrystalReport::Export(bool /*promptUser*/)
{
    // The options start as 0 and an empty file name, so a caller must set all three before
    // exporting.
    if (m_export.FormatType != crEFTPortableDocFormat || m_export.DestinationType != crEDTDiskFile
        || m_export.DiskFileName.isEmpty())
        throw Error::invalidProcedureCall(u"Export"_s);
    if (title.isEmpty())
        title = ReportTitle;
    exportPdf(layoutPages(), m_export.DiskFileName);
}

void CrystalReport::PrintOut(bool /*promptUser*/, std::int16_t copies)
{
    if (title.isEmpty())
        title = ReportTitle;
    // Zero or negative copies print one.
    if (!printDocument(layoutPages(), printerName(), std::max<int>(1, copies)))
        throw printerError();
}

} // namespace qb::report

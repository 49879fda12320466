/*
 * Collects a check's results as an HTML table, opens it as a temporary report, and picks the
 * shifts a check covers. Rows pile up as ready-made lines, and the whole page is put together only
 * when lines() is called, so rows may be added until then.
 */
#include "shifts/CheckReportPage.h"

#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

const QString CheckReportPage::TableNarrow = u"<table border='1' width='580' cellpadding='2' cellspacing='0'>"_s;
const QString CheckReportPage::TableFull = u"<table border='1' width = 100% cellpadding='2' cellspacing='0'>"_s;
const QString CheckReportPage::TableWide = u"<table border='1' width='850' cellpadding='2' cellspacing='0'>"_s;
const QString CheckReportPage::TableImport = u"<table border='0' width='580' cellpadding='2' cellspacing='0'>"_s;

CheckReportPage::CheckReportPage(const QString& title, const QStringList& columns, const QString& table,
                                 const QString& heading)
    : m_title(title), m_heading(heading.isEmpty() ? title : heading), m_table(table)
{
    for (const QString& c : columns)
        m_headerCells << u"<td><font color='darkblue'><u><b>"_s + c.toHtmlEscaped() + u"</b></u></font></td>"_s;
}

QString CheckReportPage::cell(const QString& value)
{
    return u"<td>"_s + value.toHtmlEscaped() + u"</td>"_s;
}

// Escapes each value, so plain text belongs here; addCells takes finished cells, markup included.
void CheckReportPage::addRow(const QStringList& values)
{
    QStringList cells;
    for (const QString& v : values)
        cells << cell(v);
    addCells(cells);
}

void CheckReportPage::addCells(const QStringList& cells)
{
    m_rows << u"<tr>"_s << cells << u"</tr>"_s;
    // Counted apart because each row adds several entries to m_rows: four cells make six entries
    // but one row.
    ++m_rowCount;
}

// The printed time is taken on each call, not when the page was created.
QStringList CheckReportPage::lines() const
{
    QStringList out;
    out << u"<html>"_s << u"<head><title>"_s + m_title.toHtmlEscaped() + u"</title></head>"_s << u"<body>"_s
        << u"<center>"_s
        << u"<font size='5' color='darkblue'><b>"_s + m_heading.toHtmlEscaped() + u"</b></font><br>"_s
        << u"<font color='darkblue'><b>Time and date report was printed: "_s + Variant(clock::now()).toString() +
               u"</b></font></br>"_s;
    out << m_extra << m_table;
    out << u"<tr>"_s << u"<td>&nbsp;</td>"_s << u"<td>&nbsp;</td>"_s << u"</tr>"_s;
    out << u"<tr>"_s << m_headerCells << u"</tr>"_s;
    out << m_rows;
    out << u"</body>"_s << u"</html>"_s;
    return out;
}

void CheckReportPage::show() const
{
    OpenDocument(WriteTempReport(lines()));
}

std::vector<CashUpShiftChoice::Row> CashUpShiftChoice::AllClosed() const
{
    std::vector<Row> out;
    for (const Row& r : Rows)
        if (r.Closed)
            out.push_back(r);
    return out;
}

std::vector<CashUpShiftChoice::Row> CashUpShiftChoice::Checked() const
{
    // A batch ignores the selection and covers every closed shift.
    if (Batch)
        return AllClosed();
    // The range is tested before the row is read. With three rows, a selection of -1 or 3 gives an
    // empty list, as does a shift still open, and a walk over it finds nothing.
    if (Selected < 0 || Selected >= static_cast<int>(Rows.size()) || !Rows[static_cast<std::size_t>(Selected)].Closed)
        return {};
    return {Rows[static_cast<std::size_t>(Selected)]};
}

} // namespace qb

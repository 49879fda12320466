#pragma once
// A page of the monthly customer reports kept as a plain table: each cell holds the HTML the page
// is written with and the value, weight and span the workbook takes, so one page gives both the
// report file and the saved workbook.

#include "core/modGeneral/CustomerRange.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace qb {

struct ReportCell {
    QString html;                  // the cell's markup on the page
    QString text;                  // what the workbook shows
    std::optional<double> number;  // a number cell in the workbook
    bool bold = false;
    int columnSpan = 1;
    int rowSpan = 1;
};

struct ReportRow {
    QString open = QStringLiteral("<tr height = 20>");
    std::vector<ReportCell> cells;
    // Cells written without a row element of their own (headings after a title row); the
    // workbook still gives them a row.
    bool element = true;
};

struct ReportPage {
    QStringList head;   // the lines before the rows
    std::vector<ReportRow> rows;
    QStringList tail;   // the lines after the rows

    // The page as its HTML file: one fragment a line.
    QString html() const;
    // Writes the page to the file; false with the reason when it cannot be written.
    bool writeHtml(const QString& path, QString* error) const;
    // Saves the table as a workbook of one sheet; false with the reason, and no file left.
    bool saveWorkbook(const QString& path, QString* error) const;
};

// The calendar month of a report: its first and last day.
struct ReportMonth {
    std::int16_t month = 1;
    std::int32_t year = 2024;
    DateTime first() const;
    DateTime last() const;
    // "March".
    QString monthName() const;
};

// The workbook of a page: folder (ending in a separator), name part, "_", month, "_", year,
// ".xlsx": "C1001_March_2024.xlsx".
QString ReportWorkbookName(const QString& folder, const QString& namePart, const ReportMonth& month);

// What the consolidated invoices of the customers from..to read for a month, once for them all:
// the customers, their invoiced hire lines and contract costs, their contracts' discount figures
// and default persons; a charge is looked up once per code.
class ConsolidatedInvoiceReads {
public:
    ConsolidatedInvoiceReads(const QString& from, const QString& to, const ReportMonth& month);
    ~ConsolidatedInvoiceReads();
    ConsolidatedInvoiceReads(const ConsolidatedInvoiceReads&) = delete;
    ConsolidatedInvoiceReads& operator=(const ConsolidatedInvoiceReads&) = delete;

    // The monthly consolidated tax invoice of one customer of the range: its invoiced hire lines
    // departing in the month by item and price, its contracts' costs, the totals, the discount
    // figure and the company's note lines; nothing when it has neither lines nor costs.
    std::optional<ReportPage> page(const QString& customerCode);

private:
    struct Data;
    std::unique_ptr<Data> m_data;
};

// The consolidated invoice of one customer, read for that customer alone.
std::optional<ReportPage> WriteConsolidatedInvoice(const QString& customerCode, const ReportMonth& month);

// The monthly usage by category of the customers from..to (text comparison): a row per customer
// name, a column per category that has lines, the booked quantity (qtyTotal) or the units
// charged; nothing when no category has lines.
std::optional<ReportPage> WriteUsageByCategory(const QString& from, const QString& to, const ReportMonth& month,
                                               bool qtyTotal);

} // namespace qb

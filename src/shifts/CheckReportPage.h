#pragma once
// The page every pre-cash-up check writes: a title, a heading, the time it was printed, a table
// with a spacer row and a header row, then the data rows. Values are escaped; the few cells with
// markup of their own are passed as whole cells.

#include <QString>
#include <QStringList>

namespace qb {

class CheckReportPage {
public:
    static const QString TableNarrow;   // 580 wide, the usual one
    static const QString TableFull;     // the whole window wide
    static const QString TableWide;     // 850 wide, the stock pages
    static const QString TableImport;   // 580 wide without borders

    // The heading is the title again when empty.
    CheckReportPage(const QString& title, const QStringList& columns, const QString& table = TableNarrow,
                    const QString& heading = {});

    // A line written between the printed-time line and the table.
    void addLine(const QString& line) { m_extra << line; }
    // A header cell with markup of its own, after the named columns.
    void addHeaderCell(const QString& cell) { m_headerCells << cell; }
    // Plain values, each escaped into its own cell.
    void addRow(const QStringList& values);
    // Whole cells ("<td>...</td>"), for the cells that carry markup.
    void addCells(const QStringList& cells);
    static QString cell(const QString& value);

    int rowCount() const { return m_rowCount; }
    QStringList lines() const;
    // Writes TempReport.html and shows it.
    void show() const;

private:
    QString m_title;
    QString m_heading;
    QString m_table;
    QStringList m_extra;
    QStringList m_headerCells;
    QStringList m_rows;
    int m_rowCount = 0;
};

} // namespace qb

#include "platform/types/Currency.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qb {

// The window's progress bar as the checks step it: a count of 1 or more sets the maximum, 0 takes
// one step (and lets the window's events run).
using CheckProgress = std::function<void(std::int16_t)>;
// A number of elements as the bar takes it (at most 32,767).
inline std::int16_t ProgressCount(std::int64_t n)
{
    return static_cast<std::int16_t>(n < 0 ? 0 : n > 32767 ? 32767 : n);
}

} // namespace qb

namespace qb {

// The shifts of the window's grid a check looks at: with the batch option every closed row, else
// the selected row when it is closed.
struct CashUpShiftChoice {
    struct Row {
        QString ShiftNumber;
        QString UserName;
        bool Closed = false;
        Currency Total;
        // The end-date cell: an empty one stands for the shift's stored end.
        std::optional<QString> EndDateCell = QString();
    };
    std::vector<Row> Rows;
    bool Batch = true;
    int Selected = -1;   // the index into Rows; -1 when none

    std::vector<Row> Checked() const;
    std::vector<Row> AllClosed() const;   // whatever the option says
};

} // namespace qb

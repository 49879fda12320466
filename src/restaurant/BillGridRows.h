#pragma once
// The rows of the grouped bill list, without widgets: what each kind of row shows, and the
// look-ups the list makes over its rows (the group of a row, the row of a group, the line of a
// row, the rows a selection paints). Rows are numbered as in the grid: row 0 is the header.
// The kind of a row is read from the row itself: a group row has a mark, a line row is bold,
// preparation and component rows are neither.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

class clsPreparation;
class collTransactionLines;

enum class BillRowKind { Header, Group, Line, Detail };

// The texts and look of one row; columns 0 to 3.
struct BillRow {
    BillRowKind kind = BillRowKind::Detail;
    QString mark;
    QString description;
    QString qty;
    QString price;
    bool bold = false;
    int height = 0;              // twips; 0 keeps the grid's own height
    QString markFont;            // font of the mark
    float markSize = 0;
};

class BillGridRows {
public:
    static constexpr int DetailRowHeight = 270;
    static QString ClosedMark() { return QStringLiteral("+"); }
    static QString OpenMark() { return QStringLiteral("-"); }
    // The glass that marks a group of bar items, which never opens.
    static QString BarMark();

    // The closed row of a group: "+" (or the glass for a bar charge), the first line's charge, the
    // number of lines and the group's total including tax. A group without lines or whose first
    // line has no charge is an error.
    static BillRow GroupRow(const collTransactionLines& group);
    // The rows under an open group: each line, then its preparations, then its components.
    static std::vector<BillRow> OpenRows(const collTransactionLines& group);
    // "[+ 2 Extra cheese]": the sign from Operator, the quantity without sign rounded to a whole
    // number, halves to even.
    static QString PreparationText(const clsPreparation& preparation);
    static QString QuantityText(Currency qty);
    static QString AmountText(Currency amount);

    // Look-ups over the kinds of the rows, header included.
    using Kinds = std::vector<BillRowKind>;
    // The number of group rows among rows 1 to r; 0 when r < 1.
    static int GroupOfRow(const Kinds& rows, int r);
    // The g-th group row; 0 when there is none.
    static int RowOfGroup(const Kinds& rows, int g);
    // r itself when it is a group row, else the nearest group row above; 0 when none.
    static int GroupRowAbove(const Kinds& rows, int r);
    // The number of line rows among rows groupRow + 1 to r.
    static int LineOfRow(const Kinds& rows, int groupRow, int r);
    // The row after the rows that stand under a group row: the next group row or the row count.
    static int EndOfGroup(const Kinds& rows, int groupRow);
    // The rows a selection paints: the group row alone without a line; else the line's row with
    // its preparation and component rows.
    static std::vector<int> SelectionRows(const Kinds& rows, int groupRow, int line);
};

} // namespace qb

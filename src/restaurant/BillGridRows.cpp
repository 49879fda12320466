/*
 * Turns a group of transaction lines into display rows, and answers position questions about a
 * list of row kinds. The two halves meet only in the kinds: the row builders give each row its
 * kind, and the look-ups take a vector of those kinds in grid order. Nothing is stored between
 * calls, so the kinds passed in must match the rows on screen. Index 0 is the header, which is why
 * every scan starts at 1 or later and 0 can mean "none".
 */
#include "restaurant/BillGridRows.h"

#include "core/clsRate.h"
#include "restaurant/collGroupTrnLines.h"
#include "transactions/CollectionIndex.h"
#include "transactions/clsPreparation.h"

#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/SymbolGlyphs.h"

#include <cmath>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A missing charge becomes an error here instead of a null dereference, so one line without a
// charge stops the building of the whole row or row list.
const clsRate& chargeOf(const std::shared_ptr<clsRate>& rate)
{
    if (!rate)
        throw objectVariableNotSet();
    return *rate;
}

} // namespace

QString BillGridRows::BarMark() { return symbolGlyph(u"Webdings"_s, QChar(0x00E5)); }

QString BillGridRows::QuantityText(Currency qty) { return vbFormat(Variant(qty), QString()); }

QString BillGridRows::AmountText(Currency amount) { return vbFormat(Variant(amount), u"0.00"_s); }

QString BillGridRows::PreparationText(const clsPreparation& p)
{
    // The sign is dropped because Operator supplies it: quantity -1 with a non-zero Operator reads
    // "- 1", not "- -1". A quantity of 2.5 shows as 2 and 3.5 as 4.
    const double whole = std::nearbyint(std::abs(p.Qty().toDouble()));
    return u"["_s + (p.Operator() != 0 ? u"-"_s : u"+"_s) + u" "_s + QString::number(static_cast<long long>(whole)) +
           u" "_s + chargeOf(p.Rate()).Description() + u"]"_s;
}

BillRow BillGridRows::GroupRow(const collTransactionLines& group)
{
    const clsTransactionLine& first = *group.Item(1);
    const clsRate& charge = chargeOf(first.Rate());
    BillRow row;
    row.kind = BillRowKind::Group;
    if (charge.BarItem()) {
        row.mark = BarMark();
        row.markFont = u"Webdings"_s;
        row.markSize = 24;
    } else {
        row.mark = ClosedMark();
        row.markFont = u"Arial"_s;
        row.markSize = 8;
    }
    row.description = charge.Description();
    // This counts lines, not units: two lines of quantity 3 show 2.
    row.qty = QString::number(group.Count());
    row.price = AmountText(group.GetInclTotal());
    return row;
}

std::vector<BillRow> BillGridRows::OpenRows(const collTransactionLines& group)
{
    std::vector<BillRow> rows;
    for (const TransactionLinePtr& line : group) {
        BillRow l;
        l.kind = BillRowKind::Line;
        l.description = chargeOf(line->Rate()).Description();
        l.qty = QuantityText(line->Qty());
        l.price = AmountText(line->InclAmount());
        l.bold = true;
        rows.push_back(l);
        for (const PreparationPtr& p : line->Preparations()) {
            // The kind stays at its default, Detail, which LineOfRow relies on to skip this row.
            // The quantity is part of the text, so the quantity and price columns stay empty.
            BillRow r;
            r.description = PreparationText(*p);
            r.height = DetailRowHeight;
            rows.push_back(r);
        }
        // Only one level is listed; lines or preparations below a component get no row.
        for (const TransactionLinePtr& component : line->Lines()) {
            BillRow c;
            c.description = chargeOf(component->Rate()).Description();
            c.qty = QuantityText(component->Qty());
            c.price = AmountText(component->InclAmount());
            c.height = DetailRowHeight;
            rows.push_back(c);
        }
    }
    return rows;
}

// For Header, Group, Line, Detail, Group, row 3 gives 1 and row 4 gives 2. A row past the end
// counts all groups.
int BillGridRows::GroupOfRow(const Kinds& rows, int r)
{
    int groups = 0;
    for (int i = 1; i <= r && i < static_cast<int>(rows.size()); ++i)
        if (rows[static_cast<std::size_t>(i)] == BillRowKind::Group)
            ++groups;
    return groups;
}

int BillGridRows::RowOfGroup(const Kinds& rows, int g)
{
    if (g < 1)
        return 0;
    int groups = 0;
    for (int i = 1; i < static_cast<int>(rows.size()); ++i)
        if (rows[static_cast<std::size_t>(i)] == BillRowKind::Group && ++groups == g)
            return i;
    return 0;
}

int BillGridRows::GroupRowAbove(const Kinds& rows, int r)
{
    // Starting at the last row at most keeps a too large r in range; an empty list starts at -1
    // and falls through to 0.
    for (int i = std::min(r, static_cast<int>(rows.size()) - 1); i >= 1; --i)
        if (rows[static_cast<std::size_t>(i)] == BillRowKind::Group)
            return i;
    return 0;
}

// A detail row gives the number of the line it belongs to, and the group row itself gives 0. The
// scan does not stop at the next group, so r must lie within this one.
int BillGridRows::LineOfRow(const Kinds& rows, int groupRow, int r)
{
    int lines = 0;
    for (int i = groupRow + 1; i <= r && i < static_cast<int>(rows.size()); ++i)
        if (rows[static_cast<std::size_t>(i)] == BillRowKind::Line)
            ++lines;
    return lines;
}

int BillGridRows::EndOfGroup(const Kinds& rows, int groupRow)
{
    int i = groupRow + 1;
    while (i < static_cast<int>(rows.size()) && rows[static_cast<std::size_t>(i)] != BillRowKind::Group)
        ++i;
    return i;
}

std::vector<int> BillGridRows::SelectionRows(const Kinds& rows, int groupRow, int line)
{
    std::vector<int> painted;
    if (groupRow < 1 || groupRow >= static_cast<int>(rows.size()))
        return painted;
    if (line == 0) {
        painted.push_back(groupRow);
        return painted;
    }
    int count = 0;
    for (int i = groupRow + 1; i < static_cast<int>(rows.size()); ++i) {
        const BillRowKind kind = rows[static_cast<std::size_t>(i)];
        if (kind == BillRowKind::Group)
            break;
        if (kind == BillRowKind::Line && ++count > line)
            break;
        if (count == line)
            painted.push_back(i);
    }
    return painted;
}

} // namespace qb

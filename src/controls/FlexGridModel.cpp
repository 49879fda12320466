#include "controls/FlexGridModel.h"

#include "platform/ui/widgets/VbColour.h"
#include "platform/types/Variant.h"

#include <algorithm>

namespace qb {

namespace {
constexpr std::int16_t GeneralAlignment = 9;
} // namespace

Qt::Alignment flexAlignment(std::int16_t code, const QString& text)
{
    switch (code) {
    case 0: return Qt::AlignLeft | Qt::AlignTop;
    case 1: return Qt::AlignLeft | Qt::AlignVCenter;
    case 2: return Qt::AlignLeft | Qt::AlignBottom;
    case 3: return Qt::AlignHCenter | Qt::AlignTop;
    case 4: return Qt::AlignHCenter | Qt::AlignVCenter;
    case 5: return Qt::AlignHCenter | Qt::AlignBottom;
    case 6: return Qt::AlignRight | Qt::AlignTop;
    case 7: return Qt::AlignRight | Qt::AlignVCenter;
    case 8: return Qt::AlignRight | Qt::AlignBottom;
    default:
        return (Variant(text).isNumeric() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
}

int FlexGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max(0, rows() - m_fixedRows);
}

int FlexGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_cols; }

std::int32_t FlexGridModel::cellBack(std::int32_t row, std::int32_t col) const
{
    const FlexCell& c = cell(row, col);
    if (c.back)
        return *c.back;
    return (row < m_fixedRows || col < m_fixedCols) ? backColorFixed : backColor;
}

std::int32_t FlexGridModel::cellFore(std::int32_t row, std::int32_t col) const
{
    const FlexCell& c = cell(row, col);
    if (c.fore)
        return *c.fore;
    return (row < m_fixedRows || col < m_fixedCols) ? foreColorFixed : foreColor;
}

QFont FlexGridModel::cellFont(std::int32_t row, std::int32_t col) const
{
    const FlexCell& c = cell(row, col);
    QFont font = baseFont;
    if (!c.fontName.isEmpty())
        font.setFamily(c.fontName);
    if (c.fontSize > 0)
        font.setPointSizeF(c.fontSize);
    if (c.bold)
        font.setBold(*c.bold);
    if (c.italic)
        font.setItalic(*c.italic);
    return font;
}

QVariant FlexGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const std::int32_t row = index.row() + m_fixedRows;
    const std::int32_t col = index.column();
    if (row >= rows() || col >= m_cols)
        return {};
    const FlexCell& c = cell(row, col);
    switch (role) {
    case Qt::DisplayRole: return c.text;
    case Qt::BackgroundRole: return vbColourToQColor(cellBack(row, col));
    case Qt::ForegroundRole: return vbColourToQColor(cellFore(row, col));
    case Qt::FontRole: return cellFont(row, col);
    case Qt::TextAlignmentRole: return static_cast<int>(flexAlignment(c.alignment.value_or(alignment(col)), c.text));
    case Qt::DecorationRole: return c.picture.isNull() ? QVariant() : QVariant(c.picture);
    default: return {};
    }
}

QVariant FlexGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_cols || m_fixedRows == 0)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole: {
        QStringList lines;
        for (std::int32_t r = 0; r < m_fixedRows; ++r)
            lines << cell(r, section).text;
        return lines.join(QLatin1Char('\n'));
    }
    case Qt::FontRole: return cellFont(0, section);
    case Qt::ForegroundRole: return vbColourToQColor(cellFore(0, section));
    case Qt::BackgroundRole: return vbColourToQColor(cellBack(0, section));
    case Qt::TextAlignmentRole: {
        const FlexCell& c = cell(0, section);
        return static_cast<int>(flexAlignment(c.alignment.value_or(alignment(section)), c.text));
    }
    default: return {};
    }
}

void FlexGridModel::cellChanged(std::int32_t row, std::int32_t col)
{
    if (row < m_fixedRows) {
        Q_EMIT headerDataChanged(Qt::Horizontal, col, col);
        return;
    }
    const QModelIndex at = index(row - m_fixedRows, col);
    Q_EMIT dataChanged(at, at);
}

void FlexGridModel::rowChanged(std::int32_t row)
{
    if (m_cols == 0)
        return;
    if (row < m_fixedRows) {
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
        return;
    }
    Q_EMIT dataChanged(index(row - m_fixedRows, 0), index(row - m_fixedRows, m_cols - 1));
}

void FlexGridModel::allChanged()
{
    if (m_cols > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
    if (rowCount() > 0 && m_cols > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, m_cols - 1));
}

void FlexGridModel::setRows(std::int32_t n)
{
    n = std::max(0, n);
    const std::int32_t fixedAfter = std::min(m_fixedRows, n);
    if (fixedAfter != m_fixedRows) {
        beginResetModel();
        m_cells.resize(static_cast<std::size_t>(n), std::vector<FlexCell>(static_cast<std::size_t>(m_cols)));
        m_mergeRows.resize(static_cast<std::size_t>(n), false);
        m_fixedRows = fixedAfter;
        endResetModel();
        return;
    }
    const std::int32_t old = rows();
    if (n > old) {
        beginInsertRows(QModelIndex(), old - m_fixedRows, n - m_fixedRows - 1);
        m_cells.resize(static_cast<std::size_t>(n), std::vector<FlexCell>(static_cast<std::size_t>(m_cols)));
        m_mergeRows.resize(static_cast<std::size_t>(n), false);
        endInsertRows();
    } else if (n < old) {
        beginRemoveRows(QModelIndex(), n - m_fixedRows, old - m_fixedRows - 1);
        m_cells.resize(static_cast<std::size_t>(n));
        m_mergeRows.resize(static_cast<std::size_t>(n));
        endRemoveRows();
    }
}

void FlexGridModel::setCols(std::int32_t n)
{
    n = std::max(0, n);
    beginResetModel();
    for (auto& row : m_cells)
        row.resize(static_cast<std::size_t>(n));
    m_alignments.resize(static_cast<std::size_t>(n), GeneralAlignment);
    m_widths.resize(static_cast<std::size_t>(n), -1);
    m_cols = n;
    m_fixedCols = std::min(m_fixedCols, n);
    endResetModel();
}

void FlexGridModel::setFixedRows(std::int32_t n)
{
    beginResetModel();
    m_fixedRows = n;
    endResetModel();
}

void FlexGridModel::setFixedCols(std::int32_t n)
{
    m_fixedCols = n;
    allChanged();
}

void FlexGridModel::insertRow(std::int32_t position, const QStringList& texts)
{
    std::vector<FlexCell> row(static_cast<std::size_t>(m_cols));
    for (std::int32_t c = 0; c < m_cols && c < texts.size(); ++c)
        row[static_cast<std::size_t>(c)].text = texts.at(c);
    if (position < m_fixedRows) {
        beginResetModel();
        m_cells.insert(m_cells.begin() + position, std::move(row));
        m_mergeRows.insert(m_mergeRows.begin() + position, false);
        endResetModel();
        return;
    }
    beginInsertRows(QModelIndex(), position - m_fixedRows, position - m_fixedRows);
    m_cells.insert(m_cells.begin() + position, std::move(row));
    m_mergeRows.insert(m_mergeRows.begin() + position, false);
    endInsertRows();
}

void FlexGridModel::removeRow(std::int32_t row)
{
    if (row < m_fixedRows) {
        beginResetModel();
        m_cells.erase(m_cells.begin() + row);
        m_mergeRows.erase(m_mergeRows.begin() + row);
        m_fixedRows = std::min(m_fixedRows, rows());
        endResetModel();
        return;
    }
    beginRemoveRows(QModelIndex(), row - m_fixedRows, row - m_fixedRows);
    m_cells.erase(m_cells.begin() + row);
    m_mergeRows.erase(m_mergeRows.begin() + row);
    endRemoveRows();
}

void FlexGridModel::moveRow(std::int32_t from, std::int32_t to)
{
    if (from == to)
        return;
    beginResetModel();
    auto row = std::move(m_cells[static_cast<std::size_t>(from)]);
    const bool merge = m_mergeRows[static_cast<std::size_t>(from)];
    m_cells.erase(m_cells.begin() + from);
    m_mergeRows.erase(m_mergeRows.begin() + from);
    m_cells.insert(m_cells.begin() + to, std::move(row));
    m_mergeRows.insert(m_mergeRows.begin() + to, merge);
    endResetModel();
}

void FlexGridModel::moveCol(std::int32_t from, std::int32_t to)
{
    if (from == to)
        return;
    beginResetModel();
    const auto move = [from, to](auto& list) {
        auto value = std::move(list[static_cast<std::size_t>(from)]);
        list.erase(list.begin() + from);
        list.insert(list.begin() + to, std::move(value));
    };
    for (auto& row : m_cells)
        move(row);
    move(m_alignments);
    move(m_widths);
    endResetModel();
}

void FlexGridModel::reorderRows(const std::vector<std::int32_t>& order)
{
    beginResetModel();
    std::vector<std::vector<FlexCell>> cells;
    std::vector<bool> merges;
    cells.reserve(order.size());
    for (std::int32_t old : order) {
        cells.push_back(std::move(m_cells[static_cast<std::size_t>(old)]));
        merges.push_back(m_mergeRows[static_cast<std::size_t>(old)]);
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        m_cells[static_cast<std::size_t>(m_fixedRows) + i] = std::move(cells[i]);
        m_mergeRows[static_cast<std::size_t>(m_fixedRows) + i] = merges[i];
    }
    endResetModel();
}

void FlexGridModel::clearCells()
{
    for (auto& row : m_cells)
        for (auto& c : row)
            c = FlexCell();
    allChanged();
}

void FlexGridModel::setAlignment(std::int32_t col, std::int16_t alignment)
{
    m_alignments[static_cast<std::size_t>(col)] = alignment;
    allChanged();
}

} // namespace qb

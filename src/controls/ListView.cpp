#include "controls/ListView.h"

#include "platform/ui/widgets/VbColour.h"

#include <algorithm>

#include <QHeaderView>

namespace qb {

namespace {
constexpr float TwipsPerPixel = 15.0f;
}

ListItem::ListItem(const QString& text) { QTreeWidgetItem::setText(0, text); }

void ListItem::setForeColor(std::int32_t colour) { setForeground(0, vbColourToQColor(colour)); }

void ListItem::setSubItemForeColor(int k, std::int32_t colour) { setForeground(k, vbColourToQColor(colour)); }

int ListItem::Index() const
{
    QTreeWidget* list = treeWidget();
    return list ? list->indexOfTopLevelItem(const_cast<ListItem*>(this)) + 1 : 0;
}

void ListItem::EnsureVisible()
{
    if (QTreeWidget* list = treeWidget())
        list->scrollToItem(this);
}

void ListItem::setChecked(bool checked)
{
    m_settingCheck = true;
    setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    m_settingCheck = false;
}

void ListItem::setData(int column, int role, const QVariant& value)
{
    const bool tickChanged = column == 0 && role == Qt::CheckStateRole && data(column, role) != value;
    QTreeWidgetItem::setData(column, role, value);
    // A tick given by code is no user's check.
    if (tickChanged && !m_settingCheck)
        if (auto* list = dynamic_cast<ListView*>(treeWidget()))
            Q_EMIT list->ItemCheck(this);
}

QVariant ListItem::data(int column, int role) const
{
    const QVariant own = QTreeWidgetItem::data(column, role);
    if (role != Qt::TextAlignmentRole || own.isValid())
        return own;
    const QTreeWidget* list = treeWidget();
    return list ? list->headerItem()->data(column, role) : own;
}

bool ListItem::operator<(const QTreeWidgetItem& other) const
{
    const QTreeWidget* list = treeWidget();
    const int column = list ? list->sortColumn() : 0;
    return text(column).compare(other.text(column), Qt::CaseInsensitive) < 0;
}

ListView::ListView(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setColumnCount(0);
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(false);
}

// Room beside a heading's text: its margins and the sort indicator.
constexpr int HeadingPadding = 16;

int ListView::AddColumnHeader(const QString& caption, float widthTwips, int alignment)
{
    ++m_columns;
    setColumnCount(m_columns);
    QTreeWidgetItem* head = headerItem();
    head->setText(m_columns - 1, caption);
    const Qt::Alignment align = alignment == ColumnRight ? Qt::AlignRight : (alignment == ColumnCenter ? Qt::AlignHCenter : Qt::AlignLeft);
    head->setTextAlignment(m_columns - 1, align | Qt::AlignVCenter);
    // A column given some width is never narrower than its heading.
    int pixels = static_cast<int>(widthTwips / TwipsPerPixel);
    if (pixels > 0 && !caption.isEmpty())
        pixels = std::max(pixels, header()->fontMetrics().horizontalAdvance(caption) + HeadingPadding);
    setColumnWidth(m_columns - 1, pixels);
    return m_columns;
}

void ListView::SetColumnHeaderText(int number, const QString& caption)
{
    if (number < 1 || number > m_columns)
        return;
    headerItem()->setText(number - 1, caption);
    const int need = header()->fontMetrics().horizontalAdvance(caption) + HeadingPadding;
    if (columnWidth(number - 1) > 0 && columnWidth(number - 1) < need)
        setColumnWidth(number - 1, need);
}

void ListView::RemoveColumnHeader(int number)
{
    if (number < 1 || number > m_columns)
        return;
    QTreeWidgetItem* head = headerItem();
    for (int c = number - 1; c + 1 < m_columns; ++c) {
        head->setText(c, head->text(c + 1));
        setColumnWidth(c, columnWidth(c + 1));
    }
    --m_columns;
    setColumnCount(m_columns);
}

QString ListView::ColumnHeaderText(int number) const { return headerItem()->text(number - 1); }

float ListView::ColumnHeaderWidth(int number) const { return static_cast<float>(columnWidth(number - 1)) * TwipsPerPixel; }

void ListView::giveCheckBox(ListItem* item) const
{
    if (m_checkBoxes) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        if (!item->data(0, Qt::CheckStateRole).isValid())
            item->setChecked(false);
    } else {
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    }
}

void ListView::setCheckBoxes(bool checkBoxes)
{
    m_checkBoxes = checkBoxes;
    for (int i = 1; i <= ListItemCount(); ++i)
        giveCheckBox(ListItems(i));
}

ListItem* ListView::AddListItem(const QString& text)
{
    auto* item = new ListItem(text);
    giveCheckBox(item);
    if (!m_sorted) {
        addTopLevelItem(item);
        return item;
    }
    // Placed by the sort: after every row that does not sort after it.
    int low = 0;
    int high = topLevelItemCount();
    const bool descending = m_sortOrder == SortDescending;
    while (low < high) {
        const int mid = (low + high) / 2;
        const QTreeWidgetItem* at = topLevelItem(mid);
        const int byKey = item->text(m_sortKey).compare(at->text(m_sortKey), Qt::CaseInsensitive);
        const bool after = descending ? byKey > 0 : byKey < 0;
        if (after)
            high = mid;
        else
            low = mid + 1;
    }
    insertTopLevelItem(low, item);
    return item;
}

void ListView::ClearListItems() { clear(); }

ListItem* ListView::ListItems(int index) const { return dynamic_cast<ListItem*>(topLevelItem(index - 1)); }

ListItem* ListView::SelectedItem() const { return dynamic_cast<ListItem*>(currentItem()); }

void ListView::setSelectedItem(ListItem* item)
{
    if (!item) {
        setCurrentItem(nullptr);
        return;
    }
    setCurrentItem(item, 0, m_multiSelect ? QItemSelectionModel::Select | QItemSelectionModel::Rows
                                          : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ListView::setMultiSelect(bool multiSelect)
{
    m_multiSelect = multiSelect;
    setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void ListView::setGridLines(bool gridLines)
{
    m_gridLines = gridLines;
    // Styling the items takes over their painting, selected ones too: they keep the selection colours.
    setStyleSheet(gridLines ? QStringLiteral("QTreeView::item { border-right: 1px solid palette(mid); "
                                             "border-bottom: 1px solid palette(mid); } "
                                             "QTreeView::item:selected { background: palette(highlight); "
                                             "color: palette(highlighted-text); }")
                            : QString());
}

void ListView::setSorted(bool sorted)
{
    m_sorted = sorted;
    if (sorted)
        SortNow();
}

void ListView::setSortKey(int key)
{
    m_sortKey = key;
    if (m_sorted)
        SortNow();
}

void ListView::setSortOrder(int order)
{
    m_sortOrder = order;
    if (m_sorted)
        SortNow();
}

void ListView::SortNow()
{
    const Qt::SortOrder order = m_sortOrder == SortDescending ? Qt::DescendingOrder : Qt::AscendingOrder;
    header()->setSortIndicator(m_sortKey, order);
    sortItems(m_sortKey, order);
}

QRect ListView::CellRect(int row, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(row - 1);
    if (!item || column < 1 || column > m_columns)
        return {};
    return visualRect(indexFromItem(item, column - 1)).translated(viewport()->pos());
}

std::vector<int> SelectedPositions(const ListView& list)
{
    std::vector<int> positions;
    for (int r = 1; r <= list.ListItemCount(); ++r) {
        if (list.ListItems(r)->Selected())
            positions.push_back(r - 1);
    }
    return positions;
}

void SelectOnly(ListView& list, int row)
{
    list.clearSelection();
    ListItem* item = list.ListItems(row);
    item->setSelected(true);
    list.setSelectedItem(item);
    item->EnsureVisible();
}

} // namespace qb

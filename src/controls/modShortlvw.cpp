#include "controls/modShortlvw.h"

#include "controls/ListView.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

namespace qb {

namespace {

// The list's own sort: the key, the direction, sorting on.
void setSort(QTreeWidget& list, int key, std::int32_t direction)
{
    if (auto* view = dynamic_cast<ListView*>(&list)) {
        if (direction == 0 || direction == 1)
            view->setSortOrder(direction);
        view->setSortKey(key);
        view->setSorted(true);
        view->SortNow();
        return;
    }
    // A plain tree sorts once here: Qt's dynamic sorting would re-sort by text later.
    list.setSortingEnabled(false);
    Qt::SortOrder order = list.header()->sortIndicatorOrder();
    if (direction == 0)
        order = Qt::AscendingOrder;
    else if (direction == 1)
        order = Qt::DescendingOrder;
    list.header()->setSortIndicator(key, order);
    list.sortItems(key, order);
}

// What a row sorts by: numbers and dates by value, a date column's cells that are no dates after
// every date, by their text.
struct SortKey {
    bool text = false;
    double value = 0;
    QString cell;
};

bool before(const SortKey& a, const SortKey& b)
{
    if (a.text != b.text)
        return !a.text;
    if (a.text)
        return a.cell.compare(b.cell, Qt::CaseInsensitive) < 0;
    return a.value < b.value;
}

SortKey numberKey(const QString& cell)
{
    // An empty cell sorts as zero; a cell that is not a number raises the type mismatch.
    return {.value = cell.isEmpty() ? 0.0 : Variant(cell).toDouble()};
}

SortKey dateKey(const QString& cell)
{
    DateTime date;
    try {
        date = Variant(cell).toDate();
    } catch (const Error&) {
        return {.text = true, .cell = cell};
    }
    // By calendar day and time of day: an OLE number before 1900 does not order its time.
    return {.value = static_cast<double>(date.date().toJulianDay()) * 86400.0
                     + date.time().msecsSinceStartOfDay() / 1000.0};
}

// Puts the rows in the order of their keys (equal keys keep their order) after the list's own
// sort has set its key and direction; no cell's text is touched, the selection stays.
void sortByKeys(QTreeWidget& list, int key, std::int32_t direction, SortKey (*keyOf)(const QString&))
{
    std::vector<std::pair<SortKey, QTreeWidgetItem*>> rows;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list.topLevelItem(i);
        rows.emplace_back(keyOf(item->text(key)), item);
    }

    list.setUpdatesEnabled(false);
    setSort(list, key, direction);
    const bool descending = list.header()->sortIndicatorOrder() == Qt::DescendingOrder;
    std::stable_sort(rows.begin(), rows.end(), [descending](const auto& a, const auto& b) {
        return descending ? before(b.first, a.first) : before(a.first, b.first);
    });

    const QSignalBlocker blocker(&list);
    QTreeWidgetItem* current = list.currentItem();
    const QList<QTreeWidgetItem*> selected = list.selectedItems();
    list.invisibleRootItem()->takeChildren();
    for (const auto& row : rows)
        list.addTopLevelItem(row.second);
    if (current)
        list.setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    list.clearSelection();
    for (QTreeWidgetItem* item : selected)
        item->setSelected(true);
    list.setUpdatesEnabled(true);
}

} // namespace

bool SortListViewColumn(QTreeWidget& list, std::int16_t column, std::int32_t direction, std::int32_t kind)
{
    const int key = column - 1;
    try {
        switch (kind) {
        case sortkind::Text: setSort(list, key, direction); break;
        case sortkind::Number: sortByKeys(list, key, direction, numberKey); break;
        case sortkind::DateTime: sortByKeys(list, key, direction, dateKey); break;
        default: break;
        }
        return true;
    } catch (const Error& e) {
        list.setUpdatesEnabled(true);
        ui::prompts().msgBox(QStringLiteral("ERROR IN SORT ROUTINE:") + QStringLiteral("\r\n") + QString::number(e.number())
                                 + QLatin1Char('\t') + e.description(),
                             ui::vbOKOnly);
        return false;
    }
}

} // namespace qb

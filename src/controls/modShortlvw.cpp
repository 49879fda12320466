#include "controls/modShortlvw.h"

#include "controls/ListView.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <cmath>
#include <unordered_map>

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
    // A plain tree sorts once here: Qt's dynamic sorting would re-sort by text as the cells are
    // written back after a number or date sort.
    list.setSortingEnabled(false);
    Qt::SortOrder order = list.header()->sortIndicatorOrder();
    if (direction == 0)
        order = Qt::AscendingOrder;
    else if (direction == 1)
        order = Qt::DescendingOrder;
    list.header()->setSortIndicator(key, order);
    list.sortItems(key, order);
}

class Hidden {
public:
    explicit Hidden(QTreeWidget& list) : m_list(list) { m_list.setUpdatesEnabled(false); }
    ~Hidden() { m_list.setUpdatesEnabled(true); }
    Hidden(const Hidden&) = delete;
    Hidden& operator=(const Hidden&) = delete;

private:
    QTreeWidget& m_list;
};

void sortNumbers(QTreeWidget& list, int key, std::int32_t direction)
{
    const int count = list.topLevelItemCount();
    std::unordered_map<QTreeWidgetItem*, double> values;
    std::unordered_map<QTreeWidgetItem*, int> integerLengths;
    int longest = 0;
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* item = list.topLevelItem(i);
        const QString cell = item->text(key);
        if (cell.isEmpty())
            continue;
        const double value = Variant(cell).toDouble();
        values[item] = value;
        const int length = static_cast<int>(Variant(std::floor(value)).toString().size());
        integerLengths[item] = length;
        if (length > longest)
            longest = length;
    }
    Hidden hidden(list);
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* item = list.topLevelItem(i);
        const QString cell = item->text(key);
        if (cell.isEmpty()) {
            item->setText(key, QStringLiteral("0"));
            values[item] = 0;
        } else if (integerLengths[item] < longest) {
            item->setText(key, QString(longest - integerLengths[item], QLatin1Char('0')) + cell);
        }
    }
    setSort(list, key, direction);
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* item = list.topLevelItem(i);
        const double value = values[item];
        item->setText(key, value == 0 ? QString() : Variant(value).toString());
    }
}

void sortDates(QTreeWidget& list, int key, std::int32_t direction)
{
    const int count = list.topLevelItemCount();
    const QString keyFormat = key == 0 ? QStringLiteral("YYYY MM DD hh:mm:ss") : QStringLiteral("yyyy/mm/dd hh:mm:ss");
    std::unordered_map<QTreeWidgetItem*, DateTime> dates;
    Hidden hidden(list);
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* item = list.topLevelItem(i);
        DateTime date;
        try {
            date = Variant(item->text(key)).toDate();
        } catch (const Error&) {
            continue;   // not a date: the cell stays as it is
        }
        dates[item] = date;
        item->setText(key, vbFormat(Variant(date), keyFormat));
    }
    setSort(list, key, direction);
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* item = list.topLevelItem(i);
        const auto found = dates.find(item);
        if (found != dates.end())
            item->setText(key, vbFormat(Variant(found->second), QStringLiteral("yyyy/mm/dd")));
    }
}

} // namespace

bool SortListViewColumn(QTreeWidget& list, std::int16_t column, std::int32_t direction, std::int32_t kind)
{
    const int key = column - 1;
    try {
        switch (kind) {
        case sortkind::Text: setSort(list, key, direction); break;
        case sortkind::Number: sortNumbers(list, key, direction); break;
        case sortkind::DateTime: sortDates(list, key, direction); break;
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

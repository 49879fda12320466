#pragma once
// What the restaurant's main window shows, without its widgets: the four views, the table list
// built from the table count and the open sittings, the order lists of the user's shift, the look
// and caption of every grid button, transfer mode and the waiter view.

#include "restaurant/TouchColours.h"

#include "transactions/collTableSittings.h"

#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace qb {

class collActiveUsers;

class TableSummary {
public:
    enum View : std::int32_t { NoView = 0, Tables = 1, TakeAways = 2, Deliveries = 3, BarSales = 4 };

    // Which bottom buttons a view shows.
    struct BottomButtons {
        bool newTakeaway, newDelivery, newBarSale, tableTransfer, viewToggle;
    };
    static BottomButtons ButtonsOfView(std::int32_t view);
    // The picture key of a view button, with "Selected" while its view is shown.
    static QString ViewPicture(std::int32_t view, bool selected);
    // The order type of views 2 to 4: -1 take-away, 1 delivery, 2 bar sale.
    static std::int32_t OrderTypeOfView(std::int32_t view);
    // Grid buttons in twips for GetScreenLayoutType's answer.
    static QSize GridItemSize(std::int32_t layoutType);

    // The user's own shift, to tell own tables from others'.
    QString OwnShiftNumber;
    std::shared_ptr<collTableSittings> ActiveSittings = std::make_shared<collTableSittings>();
    std::int32_t CurrentView = NoView;
    bool TransferMode = false;
    bool WaiterView = false;

    // Table numbers 1 to the count (none below 1).
    void LoadTableNumbers(std::int16_t tableCount);
    const std::vector<std::int16_t>& TableNumbers() const { return m_tableNumbers; }
    // One entry per table in table order: its first active sitting, or none when free.
    void BuildTableList();
    const std::vector<TableSittingPtr>& TableList() const { return m_tableList; }
    TableSittingPtr FindActiveSittingByTable(std::int16_t table) const;
    // Drops the first active sitting of that table, if any.
    void RemoveActiveSitting(std::int16_t table);

    // "Table : n", the open bills in brackets and "Persons : n", one a line.
    static QString GetSittingCaption(const clsTableSitting& sitting);
    // The shift of the sitting's first bill; empty without one.
    static QString GetSittingShiftNumber(const clsTableSitting* sitting);
    bool IsOwnSitting(const clsTableSitting* sitting) const;

    static touch::ButtonLook FreeTableLook(std::int16_t table);
    static touch::ButtonLook OwnTableLook(const clsTableSitting& sitting);
    // With the waiter view on, the waiter who holds the table when activeUsers (asked only then)
    // knows the shift; the table details otherwise.
    touch::ButtonLook OtherTableLook(const clsTableSitting& sitting,
                                     const std::function<const collActiveUsers&()>& activeUsers) const;
    // The look of grid position i of view 1.
    touch::ButtonLook TableLook(std::size_t position,
                                const std::function<const collActiveUsers&()>& activeUsers) const;
    // Whether grid position i of view 1 is another shift's table.
    bool IsOtherTable(std::size_t position) const;
    static touch::ButtonLook OrderLook(const clsTransaction& order);

    // Switches to view k; false (nothing to do) when it is already shown.
    bool ShowView(std::int32_t view);
    // The order list of views 2 to 4; none until loaded.
    std::shared_ptr<collTransactions>& OrderList(std::int32_t view);
    // Flips transfer mode and gives the enabling that free tables take now.
    bool ToggleTransferMode();

    // A new order or a touched one is listed while it has lines and is open.
    static bool KeepsOrderListed(const clsTransaction& order);
    // A typed order name: its first 20 characters without outer blanks.
    static QString OrderName(const QString& answer);

private:
    std::vector<std::int16_t> m_tableNumbers;
    std::vector<TableSittingPtr> m_tableList;
    std::array<std::shared_ptr<collTransactions>, 3> m_orderLists;
};

} // namespace qb

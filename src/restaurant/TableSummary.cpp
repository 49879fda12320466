/*
 * Keeps the state behind the restaurant window's grids and derives captions, colours and enabling
 * from it. The table grid is built in steps: LoadTableNumbers sets the numbers, BuildTableList
 * pairs each with its active sitting, and TableLook reads both lists by the same position.
 * BuildTableList must therefore run again after the numbers or the active sittings change.
 * Ownership of a table is decided by comparing shift numbers, and that choice selects the look.
 */
#include "restaurant/TableSummary.h"

#include "restaurant/collActiveUsers.h"

using namespace Qt::StringLiterals;

namespace qb {

TableSummary::BottomButtons TableSummary::ButtonsOfView(std::int32_t view)
{
    // The values follow the field order of BottomButtons, so the last two, table transfer and view
    // toggle, belong to the table view.
    return {view == TakeAways, view == Deliveries, view == BarSales, view == Tables, view == Tables};
}

QString TableSummary::ViewPicture(std::int32_t view, bool selected)
{
    static const QString keys[] = {u"TableSittings"_s, u"TakeAways"_s, u"Deliveries"_s, u"BarNonSeated"_s};
    // Guards the array index below, as NoView would give -1. View 2 while selected gives
    // "TakeAwaysSelected".
    if (view < Tables || view > BarSales)
        return QString();
    return keys[view - 1] + (selected ? u"Selected"_s : QString());
}

std::int32_t TableSummary::OrderTypeOfView(std::int32_t view)
{
    // The table view and unknown views fall to 0, the order type that NewBillOrder sets for a
    // table's bill.
    switch (view) {
    case TakeAways: return -1;
    case Deliveries: return 1;
    case BarSales: return 2;
    default: return 0;
    }
}

QSize TableSummary::GridItemSize(std::int32_t layoutType)
{
    return layoutType == 0 ? QSize(1910, 1350) : QSize(2800, 1980);
}

void TableSummary::LoadTableNumbers(std::int16_t tableCount)
{
    m_tableNumbers.clear();
    for (std::int16_t n = 1; n <= tableCount; ++n)
        m_tableNumbers.push_back(n);
}

void TableSummary::BuildTableList()
{
    m_tableList.clear();
    // A free table adds a null entry rather than being skipped, which keeps positions in step with
    // m_tableNumbers.
    for (std::int16_t table : m_tableNumbers)
        m_tableList.push_back(FindActiveSittingByTable(table));
}

TableSittingPtr TableSummary::FindActiveSittingByTable(std::int16_t table) const
{
    for (const TableSittingPtr& sitting : *ActiveSittings) {
        if (sitting->TableNumber() == table)
            return sitting;
    }
    return nullptr;
}

void TableSummary::RemoveActiveSitting(std::int16_t table)
{
    // Counts by position because Remove takes one, starting at 1. Returning straight after the
    // removal means the shifted positions are never read. An already built table list still holds
    // the sitting.
    for (int i = 1; i <= ActiveSittings->Count(); ++i) {
        if (ActiveSittings->Item(i)->TableNumber() == table) {
            ActiveSittings->Remove(i);
            return;
        }
    }
}

QString TableSummary::GetSittingCaption(const clsTableSitting& sitting)
{
    QString caption = u"Table : "_s + QString::number(sitting.TableNumber()) + u"\r\n\r\n"_s;
    for (const TableTransactionPtr& bill : sitting.TableTransactions()) {
        // Settled bills are left out, so the caption shrinks as bills are paid while the table and
        // persons lines remain.
        if (bill->Transaction() && bill->Transaction()->Status())
            caption += u"["_s + bill->Description() + u"]\r\n"_s;
    }
    return caption + u"\r\nPersons : "_s + QString::number(sitting.NumberOfPersons());
}

QString TableSummary::GetSittingShiftNumber(const clsTableSitting* sitting)
{
    if (!sitting || sitting->TableTransactions().Count() == 0)
        return QString();
    // The first bill speaks for the whole sitting; the shifts of later bills are not looked at.
    const TransactionPtr& order = sitting->TableTransactions().Item(1)->Transaction();
    return order ? order->ShiftNumber() : QString();
}

bool TableSummary::IsOwnSitting(const clsTableSitting* sitting) const
{
    return GetSittingShiftNumber(sitting) == OwnShiftNumber;
}

touch::ButtonLook TableSummary::FreeTableLook(std::int16_t table)
{
    touch::ButtonLook look;
    look.caption = QString::number(table);
    return look;
}

touch::ButtonLook TableSummary::OwnTableLook(const clsTableSitting& sitting)
{
    touch::ButtonLook look;
    look.caption = GetSittingCaption(sitting);
    look.bold = true;
    look.backColor = touch::LightGreen;
    return look;
}

touch::ButtonLook TableSummary::OtherTableLook(const clsTableSitting& sitting,
                                               const std::function<const collActiveUsers&()>& activeUsers) const
{
    touch::ButtonLook look;
    look.bold = true;
    look.backColor = touch::PaleGrey;
    look.enabled = false;
    ActiveUserPtr waiter;
    // The callback is called only in the waiter view. If it is unset or finds no user for the
    // shift, the caption falls back to the sitting's details.
    if (WaiterView && activeUsers)
        waiter = activeUsers().Find(GetSittingShiftNumber(&sitting));
    look.caption = waiter ? waiter->UserName + u"\r\n\r\n"_s + waiter->LastName + u", "_s + waiter->FirstName
                          : GetSittingCaption(sitting);
    return look;
}

bool TableSummary::IsOtherTable(std::size_t position) const
{
    // A free table is neither own nor another's, so a null entry gives false. A position beyond
    // the list makes at() throw.
    const TableSittingPtr& sitting = m_tableList.at(position);
    return sitting && !IsOwnSitting(sitting.get());
}

touch::ButtonLook TableSummary::TableLook(std::size_t position,
                                          const std::function<const collActiveUsers&()>& activeUsers) const
{
    const TableSittingPtr& sitting = m_tableList.at(position);
    touch::ButtonLook look;
    if (!sitting)
        look = FreeTableLook(m_tableNumbers.at(position));
    else if (IsOwnSitting(sitting.get()))
        look = OwnTableLook(*sitting);
    else
        look = OtherTableLook(*sitting, activeUsers);
    // In transfer mode only the user's own tables can be pressed.
    if (!sitting && TransferMode)
        look.enabled = false;
    // Transfer mode has to disable only the free tables here, because OtherTableLook already
    // disables the tables of other shifts.
    return look;
}

touch::ButtonLook TableSummary::OrderLook(const clsTransaction& order)
{
    // The take-away number is the default for every order type other than 1 and 2. A delivery
    // numbered 12 and named Smith reads "12 -Smith".
    std::int32_t number = order.TakeAwayNum();
    if (order.OrderType() == 1)
        number = order.DeliveryNumber();
    else if (order.OrderType() == 2)
        number = order.BarSaleNumber();
    touch::ButtonLook look;
    look.caption = QString::number(number) + u" -"_s + order.TransactionName();
    look.bold = true;
    return look;
}

bool TableSummary::ShowView(std::int32_t view)
{
    if (view == CurrentView)
        return false;
    CurrentView = view;
    return true;
}

std::shared_ptr<collTransactions>& TableSummary::OrderList(std::int32_t view)
{
    // Views 2 to 4 map to slots 0 to 2. The table view would give -1, which turns into a huge
    // index and makes at() throw. The slot is returned by reference, so a caller can store a
    // loaded list in it.
    return m_orderLists.at(static_cast<std::size_t>(view - TakeAways));
}

bool TableSummary::ToggleTransferMode()
{
    // Read before the flip: leaving transfer mode returns true and free tables are enabled again,
    // entering it returns false.
    const bool enableFree = TransferMode;
    TransferMode = !TransferMode;
    return enableFree;
}

bool TableSummary::KeepsOrderListed(const clsTransaction& order)
{
    // The null test comes first, so an order without a line collection is simply not listed.
    return order.Lines() && order.Lines()->Count() > 0 && order.Status();
}

// Cuts before trimming, so leading blanks use up the limit: three of them leave at most 17
// characters of the name.
QString TableSummary::OrderName(const QString& answer) { return answer.left(20).trimmed(); }

} // namespace qb

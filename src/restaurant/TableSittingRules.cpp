/*
 * Applies the decisions of the table sitting window directly to the sitting, bill and order
 * objects in memory; nothing here writes to the database. Methods that can refuse test their
 * limits before the first setter, so a refusal leaves the sitting as it was, and the return value
 * tells the caller which case occurred. Order names come from TableSummary, so bills and other
 * orders are named by the same rule.
 */
#include "restaurant/TableSittingRules.h"

#include "restaurant/TableSummary.h"

using namespace Qt::StringLiterals;

namespace qb {

bool TableSittingRules::PersonsUp(clsTableSitting& sitting)
{
    if (sitting.NumberOfPersons() >= MaxPersons)
        return false;
    sitting.setNumberOfPersons(static_cast<std::int16_t>(sitting.NumberOfPersons() + 1));
    return true;
}

bool TableSittingRules::PersonsDown(clsTableSitting& sitting)
{
    // A sitting keeps at least one guest: 2 goes down to 1, and 1 is refused.
    if (sitting.NumberOfPersons() <= 1)
        return false;
    sitting.setNumberOfPersons(static_cast<std::int16_t>(sitting.NumberOfPersons() - 1));
    return true;
}

bool TableSittingRules::CanAddBill(const clsTableSitting& sitting)
{
    // Tested before the new bill is added: with 3 bills a fourth is allowed, with 4 the answer is
    // false.
    return sitting.TableTransactions().Count() < MaxBills;
}

QString TableSittingRules::NewBillPreset(const clsTableSitting& sitting)
{
    // With two bills the preset is "#3 ". RenamePreset later takes the first two characters of the
    // description, which works because MaxBills keeps the number to one digit.
    return u"#"_s + QString::number(sitting.TableTransactions().Count() + 1) + u" "_s;
}

TransactionPtr TableSittingRules::NewBillOrder(const clsTableSitting& sitting, const QString& shiftNumber,
                                               const QString& cashSalesAccount, const QString& description)
{
    // Only builds the order; the sitting is read for its table number and does not receive the
    // bill here.
    auto order = std::make_shared<clsTransaction>();
    order->setOrderType(0);
    order->setTableNum(sitting.TableNumber());
    order->setShiftNumber(shiftNumber);
    order->setPaymentType(0);
    order->setCustCode(cashSalesAccount);
    order->setTransactionName(TableSummary::OrderName(description));
    return order;
}

void TableSittingRules::DropUnsavedBill(clsTableSitting& sitting)
{
    // Positions start at 1, so the count is also the position of the last bill. State 0 marks an
    // order not yet saved; a last bill that has another state or no order stays.
    collTableTransactions& bills = sitting.TableTransactions();
    if (bills.Count() > 0 && bills.Item(bills.Count())->Transaction() &&
        bills.Item(bills.Count())->Transaction()->State() == 0)
        bills.Remove(bills.Count());
}

void TableSittingRules::Rename(clsTableTransaction& bill, const QString& answer)
{
    if (answer.isEmpty())
        return;
    // The description keeps outer blanks while the order name loses them: "#2 Smith " gives that
    // description but the name "#2 Smith".
    bill.setDescription(CutDescription(answer));
    if (bill.Transaction())
        bill.Transaction()->setTransactionName(TableSummary::OrderName(answer));
}

TableSittingRules::MoveAnswer TableSittingRules::Move(clsTableSitting& sitting, const QString& answer,
                                                      std::int16_t tableCount,
                                                      const std::function<std::shared_ptr<collTableSittings>()>& activeSittings)
{
    bool whole = false;
    // Empty text or "4a" fails the conversion and stays, as does "0". "-3" converts, so it falls
    // through to the range check and is not available.
    const int table = answer.trimmed().toInt(&whole);
    if (!whole || table == 0)
        return MoveAnswer::Stay;
    if (table < 1 || table > tableCount)
        return MoveAnswer::NotAvailable;
    if (table == sitting.TableNumber())
        return MoveAnswer::NotOpen;
    // Fetched only once the number has passed the checks that need no list. The result is
    // dereferenced at once, so the callback must return a list, even if it is empty.
    const std::shared_ptr<collTableSittings> active = activeSittings();
    for (const TableSittingPtr& other : *active) {
        if (other->TableNumber() == table)
            return MoveAnswer::NotOpen;
    }
    // The cast cannot lose digits, since the number is no larger than the 16-bit table count.
    sitting.setTableNumber(static_cast<std::int16_t>(table));
    // Settled bills keep the table they were printed with.
    for (const TableTransactionPtr& bill : sitting.TableTransactions()) {
        if (bill->Transaction() && bill->Transaction()->Status())
            bill->Transaction()->setTableNum(table);
    }
    return MoveAnswer::Moved;
}

touch::ButtonLook TableSittingRules::BillLook(const clsTableTransaction& bill)
{
    touch::ButtonLook look;
    look.caption = bill.Description();
    look.bold = true;
    look.fontSize = 10;
    // A true status means the order is still open. A bill without an order is treated like a
    // settled one: light green and disabled.
    const bool open = bill.Transaction() && bill.Transaction()->Status();
    look.backColor = open ? touch::Grey : touch::LightGreen;
    look.enabled = open;
    return look;
}

} // namespace qb

#pragma once
// The rules of the table sitting window without its widgets: persons, a new bill, renaming a bill
// and moving the sitting to another table, and the look of a bill's button.

#include "restaurant/TouchColours.h"

#include "transactions/collTableSittings.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace qb {

class TableSittingRules {
public:
    static constexpr int MaxBills = 4;
    static constexpr std::int16_t MaxPersons = 99;

    // One more or one fewer guest, within 1 to 99; false when nothing changed.
    static bool PersonsUp(clsTableSitting& sitting);
    static bool PersonsDown(clsTableSitting& sitting);

    static bool CanAddBill(const clsTableSitting& sitting);
    // "#n " for the next bill.
    static QString NewBillPreset(const clsTableSitting& sitting);
    // A bill's description: the first 20 characters typed.
    static QString CutDescription(const QString& answer) { return answer.left(20); }
    // The order of a new bill at the sitting's table, on the shift, for the cash-sales account.
    static TransactionPtr NewBillOrder(const clsTableSitting& sitting, const QString& shiftNumber,
                                       const QString& cashSalesAccount, const QString& description);
    // Removes the last bill again when its order window was left without a save.
    static void DropUnsavedBill(clsTableSitting& sitting);

    // The bill number of the description and a blank.
    static QString RenamePreset(const clsTableTransaction& bill) { return bill.Description().left(2) + u' '; }
    // Sets the description and the order's name; an empty answer changes nothing.
    static void Rename(clsTableTransaction& bill, const QString& answer);

    enum class MoveAnswer { Stay, NotAvailable, NotOpen, Moved };
    // A typed table number: not a whole number or 0 stays; outside 1 to the count is not
    // available; the sitting's own table or one that an open sitting holds (asked only for a
    // number on the plan) is not open. Otherwise the sitting and each open bill take the table.
    static MoveAnswer Move(clsTableSitting& sitting, const QString& answer, std::int16_t tableCount,
                           const std::function<std::shared_ptr<collTableSittings>()>& activeSittings);

    static touch::ButtonLook BillLook(const clsTableTransaction& bill);
};

} // namespace qb

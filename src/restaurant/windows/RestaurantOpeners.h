#pragma once
// The restaurant windows that later units bring (the order window and the shift cash-up), behind
// seams that those units fill when the program starts; empty, the step is skipped. And the one
// way the restaurant's touch windows report a failed command.

#include "transactions/clsTransaction.h"

#include <QString>
#include <functional>

namespace qb {

struct RestaurantOpeners {
    // frmRestTrn on that order: set its Transaction, load, show modally, unload.
    std::function<void(const TransactionPtr& order)> showOrder;
    // frmRestShiftCashUp: cash up (true) or the shift report only (false).
    std::function<void(bool cashUp)> showShiftCashUp;
};
RestaurantOpeners& restaurantOpeners();

// Runs a command of a touch window; an error it raises is shown in one touch message naming the
// action, and the window goes on. False when it failed.
bool RunRestaurantCommand(const QString& action, const std::function<void()>& command);

} // namespace qb

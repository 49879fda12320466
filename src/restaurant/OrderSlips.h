#pragma once
// The restaurant order window's print operations, free of widgets: the kitchen and bar slips of
// the order's line groups, the cash drawer, the front-desk receipt, the bill-and-receipt slip read
// back from the database, and the goods issue note of an order signed to a room or a contract.
// Where a new order must be saved before its slip carries a number, the window passes its save
// step (which saves and refreshes the order header).

#include "restaurant/collGroupTrnLines.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace qb {

class clsTransaction;

namespace OrderSlips {

using SaveStep = std::function<void()>;

// The groups of bar charges (bar true) or kitchen charges, each reduced to its lines not yet sent;
// groups left empty are dropped. The first line's charge decides a group.
collGroupTrnLines GetUnprintedGroups(const collGroupTrnLines& groups, bool bar);

// The slips; a failure reaches the caller.
void PrintKitchenSlip(const std::shared_ptr<clsTransaction>& order, const collGroupTrnLines& groups);
void PrintBarSlip(const std::shared_ptr<clsTransaction>& order, const collGroupTrnLines& groups);

// The Print Kitchen and Print Bar buttons: the unsent lines of that side on its slip, a new order
// saved first. Returns the groups printed for the window to mark as sent: empty when there was
// nothing to send, and when the save or the print failed (the failure told as one message naming
// the slip).
collGroupTrnLines SendUnprintedGroups(const std::shared_ptr<clsTransaction>& order, const collGroupTrnLines& groups,
                                      bool bar, const SaveStep& save);

// The Print Group button: the whole selected group (sent lines too) on the slip of its charge,
// a new order saved first; nothing without a selection. Marks nothing. False when it failed (told).
bool PrintSelectedGroup(const std::shared_ptr<clsTransaction>& order, const TransactionLinesPtr& selected,
                        const SaveStep& save);

// Kicks the signed-in user's cash drawer when the user has one.
void OpenCashDrawer();

// The front-desk receipt of the order; amountDue is the window's total as it shows it.
void PrintFrontDeskReceipt(const clsTransaction& order, const QString& amountDue);

// The bill-and-receipt slip of the saved order of that id; the tender of an on-account order is
// taken from the window's order.
void PrintBillAndReceipt(const std::int32_t& transactionId, const clsTransaction& order);

// The goods issue note of an order charged to a room booking or a contract.
void PrintGoodsIssueNote(const clsTransaction& order, const collGroupTrnLines& groups);

// Runs a print and tells a failure as one message naming the slip; false when it failed.
bool Guarded(const QString& slip, const std::function<void()>& print);

} // namespace OrderSlips

} // namespace qb

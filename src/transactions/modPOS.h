#pragma once
// Shared point-of-sale procedures over the money documents: the one road by which every document
// is saved, the display names of the type codes and the start of a cashier's restaurant shift.

#include <QString>
#include <cstdint>
#include <memory>

namespace qb {

class clsItemMatricesMaster;
class clsPriceMatricesMaster;
class clsTransaction;
namespace report {
class DataReport;
}

// Saves the document through the data layer; errors reach the caller.
void SavePOSTransaction(clsTransaction& transaction);
// Rewrites the stored header alone and leaves the lines as they are.
void SavePOSZeroTransaction(clsTransaction& transaction);

// The display texts of the type codes; the empty text for a code without one.
QString OrderTypeName(std::int32_t orderType);
QString TransactionTypeName(std::int32_t transactionType);
QString PaymentTypeName(std::int32_t paymentType);

// The supervisor the user is attached to (TransactionSupervisorChild); 0 when none.
std::int16_t GetUserSupervisorId(std::int16_t userId);
// Whether the user has a closed shift, not cashed up, under a supervisor shift still open.
bool HasClosedShiftUnderOpenSupervisorShift(std::int16_t userId);
// Prints a restaurant slip on the printer of its role (0 to 5), or shows it; the report is
// unloaded afterwards.
void PrintToRolePrinter(report::DataReport& report, std::int32_t role);

// The restaurant's button layout for a screen of that size in pixels: 0 for exactly 800 by 600,
// 1 for any other.
std::int32_t ScreenLayoutType(std::int32_t widthPixels, std::int32_t heightPixels);

// The global price-matrix sets: filled afresh by the loaders, released by their users.
std::shared_ptr<clsPriceMatricesMaster>& PriceMatrices();
std::shared_ptr<clsItemMatricesMaster>& ItemMatrices();
void LoadPriceMatrices();
void LoadItemMatrices();

// Opens (or takes up) the signed-in user's till shift and makes it the user's active shift.
void OpenUserShift();

} // namespace qb

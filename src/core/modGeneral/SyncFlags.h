#pragma once
// Changes recorded for other parts of the system (the central synchronisation's flags, the
// booking chart's update log), the in-memory list of a booking's additional costs, and small
// questions about document numbers and bulk movements.

#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace qb {

// Marks a kind of master data as changed (0 Branch, 1 RentItem, 2 ItemCat, 3 ItemSubCat, 4 Rates,
// 5 Customer, 6 Supplier, 7 ItemRenumber, 8 Specials, 9 SpesialSI, 10 SpecialRP, 11 CustomerRP,
// 12 CustomerCRP, 13 Users, 14 BranchTransfer, 15 WOUpdate): sets that column in the SyncManage
// row of every branch that has one, the "All Branches" id included; nothing for a user who works
// at all branches. A kind outside 0 to 15 changes no column; flags are never cleared here. A
// database error stops at that branch and reaches the caller; the branches before keep theirs.
void FlagSyncChange(std::int16_t kind);

// Appends the booking to UpdateLog; with booking number 0, every booking line of the contract.
void LogBookingUpdate(std::int32_t bookingNumber, std::int32_t contractNumber);

// The additional-cost recordset: in memory, with the text fields Code (15), Description (50),
// Qty (5), Tax, ExclAmount and InclAmount (30 each), open and empty.
db::RecordsetPtr NewAddCostsRecordset();
// One record of it: a remark line (type 1) fills Description only; any other line the charge
// code, the description, the quantity as text and the three amounts formatted with "0.00".
void AppendAddCost(db::Recordset& costs, std::int32_t addCostType, const QString& rateCode,
                   const QString& description, Currency qty, Currency tax, Currency excl, Currency amount);

// The booking's additional costs, in collection order, as a variant holding the open in-memory
// recordset (a db::RecordsetPtr). The booking gives AddCosts(), a sequence of cost lines with
// AddCostType, Rate (the charge, whose Code is read for a charge line), Description, Qty, Tax,
// Excl and Amount; a charge line without a charge is an error that reaches the caller.
template <class Booking>
Variant AddCostsRecordset(Booking& booking)
{
    const db::RecordsetPtr costs = NewAddCostsRecordset();
    for (const auto& line : booking.AddCosts()) {
        const auto& cost = *line;
        if (cost.AddCostType() == 1) {
            AppendAddCost(*costs, 1, QString(), cost.Description(), {}, {}, {}, {});
        } else {
            if (!cost.Rate()) {
                throw Error(err::ObjectRequired, QStringLiteral("Object required"));
            }
            AppendAddCost(*costs, cost.AddCostType(), cost.Rate()->Code(), cost.Description(), cost.Qty(),
                          cost.Tax(), cost.Excl(), cost.Amount());
        }
    }
    return Variant(std::static_pointer_cast<void>(costs));
}

// Whether a History row's Inv_Id matches the number (compared with LIKE: its wildcards act).
bool InvoiceExistsInHistory(const QString& documentNumber);
bool HistoryInvoiceExists(const QString& documentNumber);
// Whether a TransactionHeader row's InvoiceNum matches the number (LIKE); False for "".
bool InvoiceNumberExists(const QString& documentNumber);

// The sum of TotalAmount of the booking's bulk-quantity movements, rounded to two decimals.
Currency GetLCHVBookingTotal(std::int32_t bookingNumber);

} // namespace qb

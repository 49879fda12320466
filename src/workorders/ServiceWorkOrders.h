#pragma once
// What the window that raises a supplier work order for one item reads and writes, without its
// widgets: the item's open damages, the item's work orders with their counts and total, the
// next service number, and the recording of a repair or service work order.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QDate>
#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

// A damage of the item's bookings not yet repaired; the codes as stored (Null where none).
struct OpenDamage {
    std::int32_t DamageID = 0;
    Variant PartDamaged;
    Variant TypeOfDamage;
    Variant Category;
    Variant Importance;
};

std::vector<OpenDamage> LoadOpenDamages(const QString& itemCode);

struct ItemWorkOrder {
    Variant Date;                // Null when never set
    std::int32_t Number = 0;
    QString SupplierID;
    Currency Cost;               // the sum of its lines
    QString Source;
    QString InvNum;              // "None" shown empty
    QString PNNum;
    QString Remarks;
    bool Comeback = false;
};

struct ItemWorkOrders {
    std::vector<ItemWorkOrder> rows;   // newest first
    int all = 0;
    int active = 0;                    // PNNum empty: no money document raised yet
    int historic = 0;
    Currency total;                    // come-backs left out
};

ItemWorkOrders LoadItemWorkOrders(const QString& itemCode);

// The highest service number among the item's services, plus one; 1 for the first.
std::int32_t NextServiceNumber(const QString& itemCode);

struct WorkOrderRecording {
    QString itemCode;
    QString supplierID;
    QDate dueDate;
    Currency amount;
    // Service mode: one line of the amount and one Services row for the charge.
    bool service = false;
    QString rateCode;
    // Damage mode: the damages chosen, by DamageID, and the work order's Source.
    QList<std::int32_t> damageIds;
    QString source;
};

struct RecordedWorkOrder {
    std::int32_t number = 0;
    int lines = 0;
    std::int32_t serviceNumber = 0;   // service mode only
};

// Writes the header, its lines and the damages' Repaired flag (or the Services row) and, for a
// vehicle-hire service under recurring maintenance, moves the item's next service reading on,
// all in one transaction. Damages repaired meanwhile get no line and take no share of the amount.
RecordedWorkOrder RecordWorkOrder(const WorkOrderRecording& recording);

// The amount shared equally over so many lines, to the cent; the whole amount for none.
Currency ShareOfAmount(Currency amount, int lines);

} // namespace qb

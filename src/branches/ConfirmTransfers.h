#pragma once
// Confirming the chosen items of a new transfer: the maintenance work order a row needs, and
// each row's transfer record written with the item's transfer mark in one transaction.

#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace qb {

inline const QString PermanentTransfer = QStringLiteral("Permanent Transfer");
inline const QString TemporaryTransfer = QStringLiteral("Temporary Transfer");
inline const QString MaintenanceTransfer = QStringLiteral("Maintenance Transfer");

// One line of the chosen-items list.
struct ChosenTransfer {
    QString itemCode;
    QString qty;                // as entered
    QString transferType;
    DateTime returnDate;        // used for a temporary transfer only
    QString branchToCode;       // the destination code; may be empty
};

struct ConfirmScope {
    std::int32_t branchFrom = 0;
    std::int32_t branchTo = 0;
    bool syncSlave = false;        // the database is a sync slave
    bool syncTransferFlag = false; // the window's flag for the receiving branch
    std::int32_t userId = 0;
    std::int32_t userBranch = 0;
    bool syncTransfer() const { return syncSlave && syncTransferFlag; }
};

// What the work-order dialog of a maintenance row is opened with.
struct MaintenanceWorkOrderRequest {
    QString suppCode;      // the external supplier; empty unless the branch has all maintenance done outside
    QString custCode;      // the branch's internal maintenance supplier
    std::int32_t branchId = 0;
    QString itemId;
    QString qty;
    QString itemCodeTo;
};

// The request, or the message that refuses the row when the branches' maintenance suppliers are
// not set up.
struct MaintenanceWorkOrderSetup {
    QString refusal;
    MaintenanceWorkOrderRequest request;
};
MaintenanceWorkOrderSetup PrepareMaintenanceWorkOrder(const ChosenTransfer& row, const ConfirmScope& scope);

// True when the item is on its way elsewhere since it was chosen (a "Non-Serial" line never is).
bool ItemPutOnTransferElsewhere(const QString& itemCode);

// The message of an item refused for that reason.
QString TransferTakenElsewhereMessage(const QString& itemCode);

// Writes the row's TransferHistory record and the item's TransferBranch in one transaction, after
// checking there that no other workstation put the item on transfer. False (nothing written) when
// one did. Database errors reach the caller with nothing written.
bool WriteConfirmedTransfer(const ChosenTransfer& row, const ConfirmScope& scope, std::int32_t woNumber);

} // namespace qb

#pragma once
// The states of a row of the service history (HygieneServiceHistory), told from its columns, and
// the SQL conditions that pick the rows of each list. Every hygiene window and report takes its
// conditions from here, so that a row never shows on two lists at once.

#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QString>

#include <cstdint>

namespace qb {

namespace db {
class Recordset;
}

// A visit not yet serviced holds the zero date in ServiceDate, written literally in statements.
inline constexpr DateTime EmptyServiceDate = DateTime::fromOle(0.0);
QString EmptyServiceDateLiteral();

enum class HygieneServiceState {
    NextService,  // the line's forward-scheduled visit
    Due,          // waiting to be issued
    OnService,    // issued to an agent, slip not captured
    Captured,     // slip captured, not completed
    Completed,    // charged to the contract
    Cancelled,
    Delivered,    // the service done when the item was delivered
    Other,        // a combination no operation writes
};

// The columns a row's state follows from.
struct HygieneServiceRow {
    DateTime ServiceDate = EmptyServiceDate;
    bool IsNextService = false;
    bool OnService = false;
    Variant CapturedUserID;  // Null until captured
    Variant UpdatedUserID;   // Null or 0 until completed
    QString CancelReason;
    QString ServiceType;
};

HygieneServiceState ServiceStateOf(const HygieneServiceRow& row);
// The row the recordset stands on (which is not moved); Nulls read as the empty values.
HygieneServiceRow ReadServiceRow(const db::Recordset& rs);

// Conditions for a WHERE clause, in the Jet dialect, each in brackets.
QString DueServiceCondition();
QString NextServiceCondition();
// Every issued row not completed; with notCaptured only those whose slip is not captured yet.
QString OnServiceCondition(bool notCaptured = false);
// On service and captured: the same test as the on-service list's "not captured", turned round.
QString AwaitingCompletionCondition();
// The rows of one branch.
QString ServiceBranchCondition(std::int32_t branchId);

// "SI" followed by digits only: a service-instruction number, never the re-dating tag.
bool IsServiceInstructionNumber(const QString& text);

} // namespace qb

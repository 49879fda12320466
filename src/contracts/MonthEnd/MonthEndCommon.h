#pragma once
// What the month-end procedures share: the ErrorLog row of a failed step, the error that carries
// it, the one transaction per contract that holds everything a continuation writes, and small
// rules (container lines, cents, free record numbers).

#include "contracts/MonthEnd/MonthEndState.h"
#include "core/modGeneral/ErrorLog.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Error.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace qb {

class clsReservation;

// A step's failure with the ErrorLog row that step records for it (the bulk records 70, the
// deposit documents 57). The contract's run rolls back first, then writes the row.
class MonthEndStepError : public Error {
public:
    MonthEndStepError(const Error& cause, ErrorLogEntry entry);
    const ErrorLogEntry& log() const { return m_log; }

private:
    ErrorLogEntry m_log;
};

// A line of the deposit container: item code beginning with "ZGR".
bool IsContainerLine(const clsReservation& line);
// Rounded to cents, halves away from zero.
Currency Cents(Currency value);
// "dd/MM/yyyy" as the workstation writes a short date.
QString ShortDate(const DateTime& date);

// Draws numbers until one that the test says is free; the 101st draw is an error, so that a run
// never writes under a number that is taken.
std::int32_t DrawFreeNumber(const std::function<std::int32_t()>& draw, const std::function<bool(std::int32_t)>& taken,
                            const QString& what);

// How a contract's continuation that failed is recorded once its writes are rolled back.
struct ContractFailureReport {
    MonthEndState* state = nullptr;
    std::int32_t contractNumber = 0;
    // The ErrorLog row of an error that no step named; nothing when the procedure logs none.
    std::optional<ErrorLogEntry> generalLog;
};

// Runs the body inside one transaction. On an error everything it wrote is rolled back; then the
// failure entry (the contract and the error's description), the step's or the general ErrorLog
// row and the message "Error n - description" follow, and false is returned. No error leaves,
// unless the caller holds a transaction of its own: the error then goes to the caller.
bool RunContractGuarded(const ContractFailureReport& report, const std::function<void()>& body);

} // namespace qb

#pragma once
// The rules of the contract window's item actions that need no window: the refusals, the rain and
// off-hire day rows of a line, the deposit checks of on rent, the provisional statuses and the
// dates of a line moved to a new contract start.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace qb {

class clsGroupReservation;
class clsReservation;

// The header's billing boxes.
struct ContractBillingBoxes {
    bool monthlyContainer = false;
    bool monthlyBilled = false;
    bool monthlyRecovery = false;
    bool fixedTerm = false;
    int fixedTermUnit = 0;   // 0 none, 1 per week, 2 per month
};
// Why the contract takes no rain or off-hire days; empty when it does.
QString RainDayRefusal(const ContractBillingBoxes& boxes);

// What the rain-day dialog gave for one line.
struct RainDayChoice {
    DateTime firstDay;
    DateTime lastDay;
    bool adding = true;
    Currency quantity;
    QString remark;
    std::int16_t ohdStatus = 1;
    DateTime ohdDate;
};
struct RainDayRow {
    DateTime day;
    Currency quantity;   // negative for a removal
    QString notes;
    std::int16_t status = 1;
};
// The rows a line's days write and what the line then holds.
struct RainDayPlan {
    std::vector<RainDayRow> rows;
    QString arrivalNotes;
    bool rainDay = false;
    DateTime rainDayDate;
};
RainDayPlan PlanRainDays(const clsReservation& line, const clsGroupReservation& contract, const RainDayChoice& choice,
                         bool useSupplierPricing);
// The statement that writes one row.
QString RainDayRowSql(const clsReservation& line, const RainDayRow& row);

// The deposit checks of on rent, before anything changes.
struct OnRentDepositFacts {
    bool depositRequired = false;
    bool depositRaised = false;
    bool openCheque = false;
    bool forceSuggestedDeposit = false;
    Currency depositAmount;
    Currency suggestedDeposit;
    QString bankName;
    QString accountNumber;
    QString chequeNumber;
};
QString OnRentDepositRefusal(const OnRentDepositFacts& facts);

// The status-override code matches only when it is set and typed exactly.
bool StatusOverrideMatches(const QString& typed, const QString& code);
// The installation's status-override code (empty when not set).
QString StatusOverrideCode();
// Why the provisional action passes the line by; empty when it takes it.
QString ProvisionalLineRefusal(const QString& status, bool overridden);
// "D" once the contract deposit has been paid, else "P".
QString ProvisionalStatus(Currency depositPaid);

// A line's dates at the new contract start: its length in whole days kept.
struct MovedLineDates {
    DateTime arrival;
    DateTime departure;
    DateTime increment;
};
MovedLineDates MoveLineDates(const DateTime& arrival, const DateTime& departure, const DateTime& newStart);

// Why the hire details of the line cannot be opened; empty when they can. The last refusal
// ("Only for Serial Items") ends the walk too.
QString HireChangeRefusal(const QString& itemCode, const QString& status, const QString& invoiceNum,
                          const QString& itemType);

bool IsContainerLineCode(const QString& itemCode);

// The page of the lines the new-start-date action refused, by booking number (equal numbers in
// their order), each row headed by the word for a booking line.
struct IncrementFailureEntry {
    std::int32_t bookingNumber = 0;
    QString message;
};
QStringList IncrementFailurePage(std::vector<IncrementFailureEntry> entries, const QString& lineWord,
                                 const DateTime& printed);

} // namespace qb

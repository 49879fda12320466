#pragma once
// The queries over one user shift that the shift window, its checks and the posting share.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

class collTransactions;

class ShiftQueries {
public:
    // The shift's documents without an agent code, leaving out those the supervisor deleted.
    static std::shared_ptr<collTransactions> GetShiftTransactions(const QString& shiftNumber);
    // The shift's documents not yet cashed up nor deleted by the supervisor, by customer and id;
    // newest first when the cash-up validates stock against Evolution.
    static std::shared_ptr<collTransactions> GetShiftTransactionsToCashUp(const QString& shiftNumber);
    // 0 when there is no such shift.
    static std::int16_t GetShiftUserId(const QString& shiftNumber);
    // The end day without its time; today while the shift has none; the zero date when there is
    // no such shift.
    static DateTime GetShiftEndDate(const QString& shiftNumber);
    // 0 when there is no such shift or it was never closed.
    static Currency GetShiftShortOver(const QString& shiftNumber);
};

} // namespace qb

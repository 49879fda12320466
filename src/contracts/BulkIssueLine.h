#pragma once
// Pricing the contract line of a bulk issue from the database: by the item tariff of the line's
// category, or by the prices of the master item behind the line's link item. Each sets the line's
// unit prices and returns its total; a tariff or item not on file prices the line at 0.

#include "platform/types/Currency.h"
#include "platform/types/Error.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

class clsGroupReservation;
class clsLCHV;
class clsReservation;

Currency BulkTariffLinePrice(clsReservation& line);
Currency ItemLinePrice(clsReservation& line, const clsGroupReservation& contract);

// What the bulk window hands over for the contract line of an issue.
struct BulkIssueBooking {
    QString masterCode;
    Currency issued;
    bool subhireItem = false;
    std::int32_t groupNum = 0;
    std::int32_t contractId = 0;
};

// The master has no link item and none could be made: the issue stops, and the caller reports
// it (ReportLCHVItemFailure) once its transaction is rolled back.
class NoLinkItemCode : public Error {
public:
    explicit NoLinkItemCode(const QString& masterCode);
    QString masterCode;
};

// Builds, prices and saves the line of an issue on the master's link item (made when the master
// has none), links it to the bulk row and adds it to the contract's lines. Run inside the
// caller's transaction.
std::shared_ptr<clsReservation> CreateIssueBooking(clsLCHV& row, clsGroupReservation& contract,
                                                   const BulkIssueBooking& issue);

} // namespace qb

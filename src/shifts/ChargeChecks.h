#pragma once
// The charge checks before a cash-up: every charge must be linked to an item the package holds,
// and no line of the checked shifts may carry a charge whose package item is blocked.

#include "shifts/CashUpPackage.h"
#include "shifts/CheckReportPage.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qb {

class ChargeChecks {
public:
    // Both the ErrorLog row and the message of a failed warehouse link carry this number, as the
    // window that sends charges to the package records it.
    static constexpr std::int32_t WarehouseFaultNumber = 67;

    ChargeChecks(CashUpPackage& package, CashUpInterface link, CheckProgress progress = {});

    // Answers at the first charge (deposit containers aside) without a link or an item.
    bool HasInvalidChargeCodes();
    // Repairs the links, marks the charges to be sent to the package and lists them.
    CheckReportPage InvalidChargeCodesPage();
    bool WarehouseFaultRecorded() const { return m_warehouseFault; }
    // The page shown, after the message of a warehouse fault.
    void ReportInvalidChargeCodes();

    // Writes the ErrorLog row (error 72) of the first blocked line, or of a line that could not
    // be checked, and then answers True.
    bool HasBlockedChargeItems(const CashUpShiftChoice& shifts);
    // Every blocked line of every closed shift; nothing when a line could not be checked.
    std::optional<CheckReportPage> BlockedChargeItemsPage(const CashUpShiftChoice& shifts);
    void ReportBlockedChargeItems(const CashUpShiftChoice& shifts);

private:
    struct Line {
        std::int32_t Id = 0;
        std::int32_t TransId = 0;
        QString Rate;
        QString PastelCode;
        QString Description;
    };
    // Walks the blocked lines still to be cashed up of the shifts; `visit` answers whether to go
    // on. False when a line could not be checked (its row is written and the user told).
    bool walkBlockedLines(const std::vector<CashUpShiftChoice::Row>& shifts,
                          const std::function<bool(const Line&)>& visit);
    bool blocked(const QString& itemCode);
    void step(std::int16_t count) const;

    CashUpPackage& m_package;
    CashUpInterface m_link;
    CheckProgress m_progress;
    bool m_warehouseFault = false;
};

} // namespace qb

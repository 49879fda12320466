#pragma once
// The customer and cost-code checks before a cash-up: no document of the checked shifts may
// belong to a customer the package holds blocked (or not at all), and every cost code on a line
// of the closed shifts must be in the company's copy of the package's cost codes.

#include "shifts/CashUpPackage.h"
#include "shifts/CheckReportPage.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

struct CostCodeFault {
    QString CostCode;
    QString ItemCode;
    std::int32_t TransactionId = 0;
    QString Description;
};

class CustomerAndCostCodeChecks {
public:
    CustomerAndCostCodeChecks(CashUpPackage& package, CashUpInterface link, CheckProgress progress = {});

    bool HasBlockedCustomers(const CashUpShiftChoice& shifts);
    // Every closed shift of the grid, whatever the option; a customer once per document.
    CheckReportPage BlockedCustomersPage(const CashUpShiftChoice& shifts);
    void ReportBlockedCustomers(const CashUpShiftChoice& shifts) { BlockedCustomersPage(shifts).show(); }

    // Fills the fault list over every closed shift of the grid; nothing with Xero.
    bool HasMissingCostCodes(const CashUpShiftChoice& shifts);
    CheckReportPage MissingCostCodesPage() const;
    // Nothing is written or shown with Xero.
    void ReportMissingCostCodes() const;
    void ClearCostCodeFaults() { m_costCodeFaults.clear(); }
    void AddCostCodeFault(const QString& costCode, const QString& itemCode, std::int32_t transactionId,
                          const QString& description);
    const std::vector<CostCodeFault>& CostCodeFaults() const { return m_costCodeFaults; }

    // The database's own text equality decides, as the lookup of one code.
    static bool CostCodeExists(const QString& code);

private:
    bool blocked(const QString& customerCode);
    void step(std::int16_t count) const;

    CashUpPackage& m_package;
    CashUpInterface m_link;
    CheckProgress m_progress;
    std::vector<CostCodeFault> m_costCodeFaults;
    QHash<QString, bool> m_blocked;   // each customer asked once per run
};

} // namespace qb

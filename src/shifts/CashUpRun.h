#pragma once
// The supervisor's cash-up run: the link agreement, the pre-cash-up checks in their fixed order
// (each stopping the run with its message and page), then the posting of the closed shifts and
// the closing of the supervisor shift. The window supplies the steps; the run decides their order.

#include "shifts/CashUpPackage.h"
#include "shifts/CheckReportPage.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace qb {

struct ShiftWindowState;

struct CashUpMessage {
    QString Title;   // empty: the program's title
    int Icon = 0;
    QStringList Lines;

    QString text() const { return Lines.join(QStringLiteral("\r\n")); }
};

// The run's messages; M9 has a wording per package.
namespace CashUpMessages {
CashUpMessage M(int number, CashUpInterface link = CashUpInterface::Pastel);
} // namespace CashUpMessages

// How the workstation is linked and what the company and the supervisor have set.
struct CashUpLink {
    bool AccountingLinked = false;   // Pastel Partner, Evolution or Xero
    bool Evolution = false;
    bool Xero = false;
    bool PastelEngineAvailable = true;
    std::int16_t CompanyInterface = 0;   // 0 own tables, 1 Pastel Partner, 2 Evolution, 3 Xero
    bool UseLocalFC = false;
    bool CashupStockValidation = false;
    bool StockValidationPerShift = false;
    bool UsePastel = false;          // the supervisor posts to the package
    std::int32_t PackageUserId = 0;  // -1: none

    CashUpInterface package() const;
    bool pastelPartner() const { return AccountingLinked && !Evolution && !Xero; }
};

// What the run asks of the window, its checks and its posting.
class CashUpRunSteps {
public:
    virtual ~CashUpRunSteps() = default;

    virtual bool HasPaymentDatesWithoutExchangeRate() = 0;
    virtual void ReportPaymentDatesWithoutExchangeRate() = 0;
    virtual bool HasInvalidChargeCodes() = 0;
    virtual void ReportInvalidChargeCodes() = 0;
    virtual bool HasBlockedCustomers() = 0;
    virtual void ReportBlockedCustomers() = 0;
    virtual bool HasBlockedChargeItems() = 0;
    virtual void ReportBlockedChargeItems() = 0;
    virtual bool HasItemTypeMismatch() = 0;
    virtual void ReportItemTypeMismatch() = 0;
    virtual bool HasNegativeStockPastel(const QString& shiftNumber) = 0;
    virtual bool HasNegativeStockEvoShift(const QString& shiftNumber) = 0;
    virtual bool HasNegativeStockEvoClosedShifts() = 0;
    virtual void ReportNegativeStockPastel(const QString& shiftNumber) = 0;
    virtual void ReportNegativeStockEvoShift(const QString& shiftNumber, const QString& userName) = 0;
    virtual void ReportNegativeStockEvoClosedShifts() = 0;
    virtual void RefreshCostCodes() = 0;
    virtual bool HasMissingCostCodes() = 0;
    virtual void ReportMissingCostCodes() = 0;
    virtual bool HasShiftEndInBlockedEvoPeriod() = 0;   // shows its own message
    virtual bool HasShiftEndOutsidePastelPeriods() = 0;
    virtual bool HasPaymentDatesInBlockedEvoPeriods() = 0;
    virtual bool HasPaymentDatesOutOfPeriod() = 0;
    virtual void ReportPaymentDatesOutOfPeriod() = 0;
    virtual void MovePaymentDatesIntoPeriod() = 0;

    virtual void CheckInternalMaintenanceAccounts() = 0;
    // True when the supervisor shift held no user shift and was cancelled: the window closes.
    virtual bool CancelEmptySupervisorShift() = 0;
    virtual void SetImportProgressMax(const QString& shiftNumber) = 0;
    // The hourglass, the supervisor's commands disabled, the import status list shown.
    virtual void BeginPosting() = 0;
    // True when no shift left a fault.
    virtual bool PostShiftsToPackage() = 0;
    virtual void CashUpShiftsWithoutPackage() = 0;
    virtual void CloseSupervisorShiftIfCashedUp() = 0;
    // The normal pointer; the import frame's report command offered.
    virtual void EndPosting() = 0;
};

class CashUpRun {
public:
    enum class Outcome { Stopped, WindowClosed, Posted };

    CashUpRun(const CashUpLink& link, ShiftWindowState& state, CashUpRunSteps& steps);

    Outcome Run(const CashUpShiftChoice& shifts);

private:
    bool checksPass(const CashUpShiftChoice& shifts);
    bool negativeStockPasses(const CashUpShiftChoice& shifts);
    bool stop(int message);

    CashUpLink m_link;
    ShiftWindowState& m_state;
    CashUpRunSteps& m_steps;
};

} // namespace qb

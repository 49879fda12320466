#pragma once
// The stock checks before a cash-up: the package's stock must cover what the shifts not yet
// cashed up sold (Pastel Partner per item, Evolution per item and warehouse), and Evolution's
// items must agree with the charges on being stock or service items. Each check answers at the
// first failing charge; its page lists every one.

#include "platform/types/Currency.h"
#include "shifts/CheckReportPage.h"

#include <QString>

namespace qb {

class CashUpPackage;

class StockChecks {
public:
    explicit StockChecks(CashUpPackage& package, CheckProgress progress = {});

    bool HasNegativeStockPastel(const QString& shiftNumber);
    bool HasNegativeStockEvoShift(const QString& shiftNumber);
    bool HasNegativeStockEvoClosedShifts();
    bool HasItemTypeMismatch();

    CheckReportPage NegativeStockPastelPage(const QString& shiftNumber);
    CheckReportPage NegativeStockEvoShiftPage(const QString& shiftNumber, const QString& userName);
    CheckReportPage NegativeStockEvoClosedShiftsPage();
    CheckReportPage ShiftSoldVersusEvoOnHandPage(const QString& shiftNumber, const QString& userName);
    CheckReportPage ItemTypeMismatchPage();

    // The pages written to TempReport.html and shown.
    void ReportNegativeStockPastel(const QString& shiftNumber) { NegativeStockPastelPage(shiftNumber).show(); }
    void ReportNegativeStockEvoShift(const QString& shiftNumber, const QString& userName)
    {
        NegativeStockEvoShiftPage(shiftNumber, userName).show();
    }
    void ReportNegativeStockEvoClosedShifts() { NegativeStockEvoClosedShiftsPage().show(); }
    void ReportShiftSoldVersusEvoOnHand(const QString& shiftNumber, const QString& userName)
    {
        ShiftSoldVersusEvoOnHandPage(shiftNumber, userName).show();
    }
    void ReportItemTypeMismatch() { ItemTypeMismatchPage().show(); }

    // Line quantity times the charge's physical quantity, over lines whose charge is linked to
    // the item, in documents the supervisor has not cashed up.
    static Currency QtySoldNotCashedUp(const QString& itemCode);   // closed shifts not cashed up
    static Currency QtySoldInShiftStore(const QString& itemCode, const QString& storeCode, const QString& shiftNumber);
    static Currency QtySoldNotCashedUpInStore(const QString& itemCode, const QString& storeCode);

private:
    void step(std::int16_t count) const;

    CashUpPackage& m_package;
    CheckProgress m_progress;
};

} // namespace qb

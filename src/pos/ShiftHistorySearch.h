#pragma once
// The shift history search without its widgets: the criteria, the query over the cashed-up
// shifts and the shift rows as the shift grid shows them (totals less deleted payments).

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QDate>
#include <QList>
#include <QString>

#include <vector>

namespace qb {

// The sort options of the search; always descending.
enum class ShiftSort { None, Location, Invoice, Waitron, Supervisor };

struct ShiftSearchCriteria {
    // Whole days: a shift starting on or after the start day and ending by the end of the end day.
    bool byDate = false;
    QDate startDate;
    QDate endDate;
    // Shift numbers compared as text, both inclusive; the dates are those of the shifts last
    // picked (zero until a pick).
    bool byShifts = false;
    QString startShift;
    QString endShift;
    DateTime startShiftDate;
    DateTime endShiftDate;
    ShiftSort sort = ShiftSort::None;
};

// One row of the shift grid, columns 1 to 8.
struct ShiftGridRow {
    QString ShiftNumber;
    QString UserName;
    QString ShiftTotal; // "#0.00", less the shift's deleted payments
    QString InvoiceNum;
    QString ShiftStart;
    QString ShiftEnd;
    QString Location;   // never filled
    QString Supervisor;
};

class ShiftHistorySearch {
public:
    static QString InvalidShiftSelectionText();

    // Both boxes hold text and the start shift's date is not later than the end shift's.
    static bool ShiftRangeIsValid(const ShiftSearchCriteria& criteria);
    // The query's text; its values are appended to params in their order.
    static QString BuildShiftSearchSql(const ShiftSearchCriteria& criteria, QList<Variant>& params);
    // The sum of the shift's deleted payments; zero when none.
    static Currency DeletedPaymentsTotal(const QString& shiftNumber);
    // Runs the search; database errors reach the caller.
    static std::vector<ShiftGridRow> FillShiftGrid(const ShiftSearchCriteria& criteria);
};

} // namespace qb

#pragma once
// The supervisor's void of one line of a document shown in the details grid: the removal is
// logged, the line loses one unit (or goes), and the document and shift totals fall, all in one
// write transaction.

#include "platform/types/Currency.h"
#include "shifts/ShiftSupport.h"

#include <QString>

#include <cstdint>

namespace qb {

class TransactionDetailRows;

enum class LineVoidOutcome { Voided, CashedUp, Reversed, Cancelled, Gone };

struct LineVoidResult {
    LineVoidOutcome Outcome = LineVoidOutcome::Cancelled;
    DetailLineVoid Totals;
};

class LineVoid {
public:
    // Another row shows the line's charge (and preparation) with its quantity negated.
    static bool IsLineReversed(const TransactionDetailRows& details, std::size_t row);
    // The menu is offered for a line with a charge code and a quantity above 0.
    static bool OffersVoid(const TransactionDetailRows& details, std::size_t row);

    // Asks for the reason and shows the refusals; the details are filled again afterwards by
    // the caller.
    static LineVoidResult VoidSelectedLine(const TransactionDetailRows& details, std::size_t row,
                                           std::int32_t documentId, const QString& shiftNumber);

    // One log row of the removed unit: the line's amount over its quantity (till layout).
    static void LogDeletedItem(std::int32_t documentId, const QString& shiftNumber, const QString& itemCode,
                               Currency amount, const QString& reason, const QString& preparation,
                               bool sixColumns);
};

} // namespace qb

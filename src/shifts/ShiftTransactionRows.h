#pragma once
// The money documents of one user shift as the shift window lists them, in id order, each
// voided payment followed by its "TRANSACTION VOID" row; and the count of an item's lines
// deleted from a document.

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace qb {

struct ShiftTransactionRow {
    // Columns: 0 id, 1 customer, 2 table or take-away (restaurant layout), 3 type, 4 total.
    static constexpr int ColumnCount = 7;
    std::array<QString, ColumnCount> cells;
    bool CashedUp = false;   // the supervisor's cash-up took the document (green id cell)
    bool IsVoid = false;

    const QString& text(int column) const { return cells.at(static_cast<std::size_t>(column)); }
};

class ShiftTransactionRows {
public:
    // Voided and cashed-up documents included; database errors reach the caller.
    static std::vector<ShiftTransactionRow> FillShiftTransactions(const QString& shiftNumber);
    static std::int16_t CountDeletedItems(std::int32_t documentId, const QString& itemCode);
};

} // namespace qb

#pragma once
// A shift's money documents as the transaction grid lists them, newest first, each payment
// document followed by a "VOID" row when a payment was removed from it, and the reprint each
// row's type text chooses.

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace qb {

// One row of the transaction grid, columns 0 to 5; the last row of a list is empty.
struct ShiftDocumentRow {
    enum Column { Id = 0, PaymentType, TotalPrice, TransactionType, DocumentNumber, Created };
    static constexpr int ColumnCount = 6;
    std::array<QString, ColumnCount> cells;
    bool isVoid = false;

    const QString& text(int column) const { return cells.at(static_cast<std::size_t>(column)); }
    bool isEmpty() const;
};

// How a row's document is reprinted.
enum class ReprintChoice { None, SaleDocument, PaymentReceipt };

class ShiftDocumentRows {
public:
    // The window's own type texts; empty for a type without one.
    static QString TransactionTypeText(std::int32_t transactionType);
    // "RES PAYMENTS" and "SALES" as sale documents, "DEPOSITS PAID" as a payment receipt.
    static ReprintChoice ReprintChoiceFor(const QString& typeText);
    // Whether a right click on a row with this type text opens the reprint menu.
    static bool OffersReprint(const QString& typeText) { return ReprintChoiceFor(typeText) != ReprintChoice::None; }

    // The shift's documents with their void rows and the closing empty row; database errors
    // reach the caller.
    static std::vector<ShiftDocumentRow> FillTransactionGrid(const QString& shiftNumber);
};

} // namespace qb

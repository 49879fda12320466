#pragma once
// The rules of the till cash-up of the signed-in user's own shift: which shift it shows, the
// shift's documents of one kind with their voids, how a shortage or surplus looks, and closing
// the shift.

#include "platform/types/Currency.h"
#include "platform/types/Variant.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

struct CashUpShift {
    QString ShiftNumber;   // empty when the user never had a shift
    bool Open = false;
    Variant ShiftStart;
    Variant ShiftEnd;
    Variant ShiftTotal;    // as stored; null while the shift is open
};

struct CashUpGridRow {
    QString Type;
    QString TimeStamp;
    QString DocumentNum;
    QString Amount;
    bool Void = false;

    QString Line() const;   // the four cells joined by tabs, as the grid adds a row
};

struct ShortageLook {
    QString Caption;       // "Shortage Amount :" or "Surplus Amount :"
    QColor Colour;         // red for a shortage, blue otherwise
};

// The shift's documents and voided payments as they stood when read. Money counted against the
// shift's figures holds only while the mark is unchanged.
struct ShiftDocumentsMark {
    std::int32_t Documents = 0;
    std::int32_t LastId = 0;
    Currency Sum;
    std::int32_t Voids = 0;
    std::int32_t LastVoidId = 0;

    bool operator==(const ShiftDocumentsMark&) const = default;
};

// The money the user counted: the shortage or surplus it gave, and the mark of the documents
// whose figures the count was compared with.
struct CashUpCount {
    Currency ShortOver;
    ShiftDocumentsMark CountedAgainst;
};

enum class CashUpOutcome {
    Closed,
    ClosedElsewhere,     // the shift was no longer open; nothing written
    CountedBeforeNew,    // documents came after the count; nothing written
};

struct CashUpResult {
    CashUpOutcome Outcome = CashUpOutcome::ClosedElsewhere;
    Currency ShiftTotal;   // as stored, when closed
    Currency ShortOver;
};

class CashUpState {
public:
    static constexpr int VoidedPosition = 9;
    static constexpr int AllPosition = 20;

    // The 21 entries of the kinds list; an entry's position is the document type it lists.
    static const QStringList& TransactionKinds();
    // The kinds-list text of a document type; empty outside the list.
    static QString KindText(std::int32_t transactionType);

    // The user's open shift with the highest number, else the user's latest shift.
    static CashUpShift LoadUserShift(std::int32_t userId);
    // The rows the grid lists for one position of the kinds list.
    static std::vector<CashUpGridRow> FillTransactionGrid(const QString& shiftNumber, int position);
    static ShortageLook ShortageDisplay(Currency amount);
    // Before anything is counted the whole cash the till should hold counts as short.
    static Currency InitialShortage(const QString& shiftNumber);

    static ShiftDocumentsMark MarkDocuments(const QString& shiftNumber);

    // Closes the shift while it is still open. The total is that of the shift's documents read in
    // the closing write, so that a sale saved on another workstation after the window opened is
    // in it; without a count the whole expected cash counts as short, read there too. A count
    // compared with figures that later documents have changed is refused: the drawer no longer
    // holds what was counted.
    static CashUpResult CashUp(const QString& shiftNumber, const std::optional<CashUpCount>& count);
};

inline constexpr const char* ShiftClosedElsewhereMessage =
    "This shift was closed on another workstation meanwhile; its figures were not changed.";
inline constexpr const char* NewSalesSinceCountMessage =
    "New sales were made since; count again. Documents were saved in this shift after the money was "
    "counted, so the count no longer matches the till; the shift stays open with its new figures shown.";

} // namespace qb

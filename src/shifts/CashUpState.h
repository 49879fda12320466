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

    // Closes the shift with its total and shortage, only while it is still open; false when it
    // was closed elsewhere meanwhile, and then nothing is written.
    static bool CashUp(const QString& shiftNumber, Currency shiftTotal, Currency shortOver);
};

inline constexpr const char* ShiftClosedElsewhereMessage =
    "This shift was closed on another workstation meanwhile; its figures were not changed.";

} // namespace qb

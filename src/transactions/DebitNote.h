#pragma once
// The supplier debit note without its window: the charges that can be sent back, the lines with
// their quantities and prices, the totals and the save of the document with its number.

#include "transactions/clsTransactionLine.h"

#include "platform/types/Currency.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

class clsRate;

// One charge of the item list.
struct DebitNoteItem {
    QString code;
    QString description;
    QString costPriceIncl;   // the cost price with tax, "0.00"
    QString barcode;
    QStringList userDefined;  // UserDefined1 to UserDefined5
    std::int16_t taxCode = 0;
};

// The charges of a list kind: 0 payout items, 1 point-of-sale items, 2 bar items, 3 shop items,
// 5 every charge that is not a payout item; blocked charges and hire items left out.
std::vector<DebitNoteItem> LoadDebitNoteItems(std::int16_t kind);

// The row whose text agrees longest with the search text from its first character on (trimmed,
// case ignored); the earlier row on equal counts, the first row when none agrees at all; -1 for
// no rows.
int BestSearchMatch(const QStringList& texts, const QString& searchFor);

// The message for a sign-in without an open shift.
QString NoShiftOpenedMessage(const QString& userName);
// The message for a next supplier invoice number that is not eight long with a digit third;
// empty when it is fine.
QString SupplierNumberFormatMessage(const QString& nextSuppInvNum);
// What stops the window from working, checked each time it becomes active; empty when nothing.
// userName is for the missing shift's message.
QString DebitNoteActivationProblem(const QString& currentShiftNumber, const QString& userName,
                                   const QString& nextSuppInvNum);

// The largest quantity a line takes.
constexpr int MaxDebitNoteQuantity = 32767;

class DebitNote {
public:
    struct Line {
        std::shared_ptr<clsRate> rate;
        QString code;
        QString description;
        std::int32_t qty = 0;
        std::int16_t taxCode = 0;
        QString multiStore;
        QString priceIncl;      // the whole line with tax, "0.00"
        QString pricePerItem;   // one unit with tax
    };

    const std::vector<Line>& Lines() const { return m_lines; }
    int Count() const { return static_cast<int>(m_lines.size()); }

    // Adds the quantity to the last line of the item's charge, or appends a line. A quantity
    // outside 1 to MaxDebitNoteQuantity, or a total past it, is refused (false, nothing changed).
    bool Add(const DebitNoteItem& item, int qty, const QString& multiStore);
    // Lowers the lines at those positions (from 0) by the quantity, removing those that do not
    // keep more; false for a quantity outside 1 to MaxDebitNoteQuantity.
    bool Remove(std::vector<int> positions, int qty);
    // An overtyped price of the whole line, already formatted "0.00": the price per item follows.
    void SetLinePrice(int position, const QString& priceIncl);
    // The price alone, as leaving the price box without Enter leaves it.
    void SetLinePriceOnly(int position, const QString& priceIncl) { m_lines.at(static_cast<std::size_t>(position)).priceIncl = priceIncl; }
    void Clear() { m_lines.clear(); }

    // The sum of the lines' prices.
    Currency Total() const;
    // The tax of the note, negative: each price rounded to cents without its tax, less the price.
    Currency DebitNoteTaxAmount() const;
    // One document line per line: charge, quantity, price, tax code and store code.
    std::shared_ptr<collTransactionLines> BuildDebitNoteLines() const;

private:
    std::vector<Line> m_lines;
};

// Whether the shown total agrees with the lines (to within 0.05).
bool DebitNoteTotalAgrees(const DebitNote& note, const QString& shownTotal);

// Saves the note as one document of type 27 charged to the supplier, in one write transaction:
// the company's next debit-note number taken and advanced by one UPDATE of that column, the DNS
// document number, the header and its lines. Returns the debit-note number; on failure nothing
// is stored or advanced.
QString SaveDebitNote(const DebitNote& note, const QString& supplierCode, Currency shownTotal,
                      const QString& shiftNumber);

} // namespace qb

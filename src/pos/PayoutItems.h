#pragma once
// The item half of the till pay-out window without its widgets: the charges it offers (pay-out
// charges, or what the user's till role sells), the search over them, and the pay-out lines
// moved in with a quantity, taken out by a count and overtyped, with the amount paid out.
//
// Item rows and pay-out lines are numbered from 0.

#include "bookings/AddCostCollections.h"
#include "pos/ChargeList.h"

#include "platform/types/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace qb {

namespace db {
class Recordset;
}

// One charge of the item list; columns numbered 1 to 11.
struct PayoutItemRow {
    enum Column { Code = 1, Description, RateIncl, Barcode, UserDefined1, UserDefined5 = 9, TaxCode, ServiceChargeItem };
    static constexpr int ColumnCount = 11;
    std::array<QString, ColumnCount> cells;

    const QString& text(int column) const { return cells.at(static_cast<std::size_t>(column - 1)); }
    QString& text(int column) { return cells.at(static_cast<std::size_t>(column - 1)); }
};

// One row of the pay-out line list, as shown.
struct PayoutLineRow {
    QString Qty, Code, Description, PriceIncl, TaxCode, ServiceCharge, ServiceChargeItem, MultiStore;
};

class PayoutItems {
public:
    // "Payout Items", then the role's own list.
    static QStringList FilterEntries(TillRole role);
    // The fixed statement of a list: the pay-out charges, or the role's charges.
    static QString ItemStatement(bool payoutItems, TillRole role);
    // The visible column headers: "Code", "Description", "Rate Incl", "Barcode" (not when hidden)
    // and the five captions.
    static QStringList SearchByEntries(const QStringList& userDefinedCaptions, bool barcodeHidden);
    // The column (from 1) a search-by position stands for; 0 when none.
    static int SearchColumn(int position, bool barcodeHidden);
    static PayoutItemRow RowFromRecord(db::Recordset& record);
    // The "X " text of a quantity in its shortest form.
    static QString QtyText(Currency qty);
    // The prompt's answer as a whole count, halves to the even number.
    static std::int32_t RemovalCount(Currency answer);

    // Database errors reach the caller.
    void LoadItemList(bool payoutItems, TillRole role);
    void setItems(QList<PayoutItemRow> rows);
    const QList<PayoutItemRow>& Items() const { return m_items; }
    // Re-sorts the item list as text on the column.
    void SetSortColumn(int column);
    int SortColumn() const { return m_sortColumn; }
    // The row whose column text agrees longest with the search text from the start; -1 when the
    // text is blank or the list empty.
    int SearchItems(const QString& text, int column) const;

    // Empties the pay-out lines.
    void NewPayout();
    int FindPayoutLine(const QString& code) const;
    // Each item row in list order: onto its line (the amount back to quantity x price), or a new line
    // with the store code.
    void AddSelectedItems(std::vector<int> itemRows, Currency qty, const QString& store);
    // Last to first: a line with more than the count loses the count, any other is removed.
    void RemoveSelectedLines(std::vector<int> lines, std::int32_t count);
    // A confirmed overtype: the cell and the first line of the row's code take the amount.
    void ApplyOverTypedAmount(int line, const QString& amountText);
    // An overtype left without Enter: only the cell shows it.
    void SetPriceCell(int line, const QString& amountText) { m_shown.at(static_cast<std::size_t>(line)).PriceIncl = amountText; }

    collReservationAddCosts& Lines() { return m_lines; }
    const std::vector<PayoutLineRow>& Shown() const { return m_shown; }
    int LineCount() const { return static_cast<int>(m_shown.size()); }
    // The lines' total: the amount the document stores (pay-out lines carry no service charge).
    Currency PayoutAmount() const { return m_lines.TotalInc(); }
    QString PayoutAmountText() const { return PayoutAmount().toFixed(2); }
    Currency TotalOfPriceInclCells() const;

private:
    void showLine(int line);

    QList<PayoutItemRow> m_items;
    int m_sortColumn = PayoutItemRow::Code;
    collReservationAddCosts m_lines;
    std::vector<PayoutLineRow> m_shown;
};

} // namespace qb

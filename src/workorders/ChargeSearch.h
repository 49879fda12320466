#pragma once
// The maintenance charges a job card can take, without their widgets: the charges list loaded
// from Rates, the three search modes with their sort, the longest-prefix search by code or
// description, and the barcode search, exact or by price barcode (a charge code followed by an
// amount that gives the quantity).
//
// Rows are numbered from 0 in the list's current order; -1 stands for no row. The current row is
// always selected as well.

#include "workorders/JobCardLines.h"

#include "platform/types/Currency.h"
#include "platform/types/Variant.h"

#include <QList>
#include <QString>

#include <optional>

namespace qb {

enum class ChargeSearchMode { Code = 0, Description = 1, Barcode = 2 };

class ChargeSearch {
public:
    static constexpr int BarcodeTextLimit = 15;

    // The entries of the search-mode choice, in the order of ChargeSearchMode.
    static QStringList SearchModeEntries();
    // The caption of the price columns.
    static QString PriceCaption(bool internalWorkOrder);
    // The charges offered: maintenance charges that are neither blocked nor hire items.
    static QString ChargeQuery();
    // The unit price text of a charge: its stored price, or for an internal work order the
    // stored price less the tax of its tax code (whether or not the charge carries tax).
    static QString UnitPriceText(const Variant& rate, const Variant& taxCode, bool internalWorkOrder);

    // Fills the list in code order; creates the tax table first when there is none yet.
    // Database errors reach the caller. The mode goes back to Code and no row is current.
    void LoadMaintenanceCharges(bool internalWorkOrder);

    QList<JobCardCharge>& charges() { return m_charges; }
    const QList<JobCardCharge>& charges() const { return m_charges; }
    int count() const { return static_cast<int>(m_charges.size()); }

    // Choosing a mode sorts the list again: by description in Description mode, else by code.
    void SetSearchMode(ChargeSearchMode mode);
    ChargeSearchMode searchMode() const { return m_mode; }
    // The longest search text the mode allows; 0 for no limit.
    int searchTextLimit() const { return m_mode == ChargeSearchMode::Barcode ? BarcodeTextLimit : 0; }

    int currentRow() const { return m_current; }
    // Makes the row current and selected; -1 clears the current row.
    void SetCurrentRow(int row);
    void ClearChargeSelection();
    bool ListHasSelection() const;

    // One cell, columns numbered 1 to 8 as the list shows them; empty outside the list.
    QString ChargeCellText(int column, int row) const;
    // The row's text in the column the mode searches.
    QString SearchCellText(int row) const;
    // The first row sharing the longest leading part with the text, letter case ignored; the
    // first row when nothing matches, -1 for an empty text or list.
    int FindClosestCharge(const QString& text) const;
    // The last row whose cell equals the text exactly; -1 when none.
    int FindChargeExact(const QString& text, int column) const;

    // The charge code of a price barcode: its first 6 characters when it is longer, else empty.
    static QString PriceBarcodeCode(const QString& scanned);
    // Characters 7 to 11 over 100 when the text has 12 or more and those are digits, else 0.
    static Currency PriceBarcodeAmount(const QString& scanned);

    struct Found {
        int row = -1;
        bool offer = false;          // put the charge on the job card with the quantity
        Currency quantity = Currency::fromInt(1);
        bool clearText = false;      // the search box is emptied
    };
    // Enter in the search box: makes the found row current. Nothing, and nothing changed, when
    // the text finds no charge (a price barcode on a charge without a price among them).
    std::optional<Found> Search(const QString& text);

private:
    void sortBy(int column);

    QList<JobCardCharge> m_charges;
    ChargeSearchMode m_mode = ChargeSearchMode::Code;
    int m_current = -1;
};

} // namespace qb

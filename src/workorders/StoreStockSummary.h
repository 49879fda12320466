#pragma once
// The stock of the charge picked on a job card: what the accounting package holds of it per
// store, what is on order, and the balance once the quantities that the company's own records
// have taken but the package does not know yet are set aside (sales in shifts not cashed up,
// costs of open contracts, lines of work orders in the workshop). Without widgets: the job card
// shows the texts and the grid cells this class fills, and asks it where its two panels go.

#include "platform/types/Currency.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

class StoreStockSummary {
public:
    static constexpr int GridColumns = 5;
    static constexpr int FirstColumnWidth = 2500;   // twips

    // The four figures, shown only while the option is on and the signed-in user posts to a
    // linked package, other than Xero, whose data can be reached.
    static bool ShowsChargeStock();
    // The same without the option: the summary reads the package only then.
    static bool ReadsPackage();

    // The charge selected in the list of available charges; its inventory code is the one the
    // package knows it by.
    void SelectCharge(const QString& code, const QString& description, const QString& inventoryCode);

    // Fills the four figures for the user's store; "-" in each without an inventory code or
    // without the package's row of the charge in that store.
    void ShowChargeStock();

    // Sales-order plus purchase-order quantity of the charge in the store (empty: the user's),
    // rounded to a whole number; also fills the two order texts ("-" each without a row).
    std::int32_t ReadOrderQuantities(const QString& storeCode);

    // The reserved quantity, built in this order; an empty store code counts every store.
    // The first starts StoreQtyTotal again from 0, the other two add to it.
    void AddUncashedSalesQty(const QString& storeCode);
    void AddContractCostQty(const QString& storeCode);
    void AddWorkshopQty(const QString& storeCode);
    Currency StoreQtyTotal() const { return m_storeQtyTotal; }

    // One row per store that carries the charge, then the totals; the grid keeps as many rows as
    // the package has stores plus three. Nothing changes without an inventory code.
    void LoadStoreSummary();
    // The headings of row 0.
    void FormatStoreSummary();

    // The summary button: hides an open summary; otherwise reloads it where the package can be
    // read, formats it and shows it.
    void ToggleStoreSummary();
    // The orders button: shows or hides the orders panel.
    void ToggleOrdersPanel() { m_ordersPanelVisible = !m_ordersPanelVisible; }
    bool StorePanelVisible() const { return m_storePanelVisible; }
    bool OrdersPanelVisible() const { return m_ordersPanelVisible; }

    // Where the panels go, in twips, from the places of the controls they open beside.
    struct Place {
        int left = 0;
        int top = 0;
    };
    static Place StorePanelPlace(int frameSearchLeft, int inventoryFrameTop, int summaryButtonTop);
    static Place OrdersPanelPlace(int ordersButtonLeft, int frameSearchLeft, int frameSearchTop,
                                  int frameSearchHeight, int ordersPanelWidth);

    // The figure texts.
    const QString& OnHand() const { return m_onHand; }
    const QString& OnOrder() const { return m_onOrder; }
    const QString& Sold() const { return m_sold; }
    const QString& Balance() const { return m_balance; }
    const QString& OnSalesOrder() const { return m_onSalesOrder; }
    const QString& OnPurchaseOrder() const { return m_onPurchaseOrder; }
    // "Item: " with the charge's code and description, once a summary has been loaded.
    const QString& ItemCaption() const { return m_itemCaption; }

    int GridRows() const { return static_cast<int>(m_grid.size()); }
    QString GridText(int row, int column) const;

    // How a grid cell is drawn: the headings and the totals row bold, the totals row centred
    // throughout, elsewhere the store column bold on the left and the figures centred.
    struct CellStyle {
        bool bold = false;
        bool centred = false;
    };
    CellStyle GridCellStyle(int row, int column) const;

private:
    struct PackageStock {
        Currency onHand;
        Currency soldThisYear;
    };
    std::optional<PackageStock> readPackageStock(const QString& storeCode) const;
    void buildReservedQty(const QString& storeCode);
    QString userStore() const;
    void setCell(int row, int column, const QString& text);

    QString m_code;
    QString m_description;
    QString m_inventoryCode;
    Currency m_storeQtyTotal;

    QString m_onHand = QStringLiteral("-");
    QString m_onOrder = QStringLiteral("-");
    QString m_sold = QStringLiteral("-");
    QString m_balance = QStringLiteral("-");
    QString m_onSalesOrder;
    QString m_onPurchaseOrder;
    QString m_itemCaption;

    // Row 0 holds the headings.
    std::vector<std::array<QString, GridColumns>> m_grid = std::vector<std::array<QString, GridColumns>>(1);
    bool m_storePanelVisible = false;
    bool m_ordersPanelVisible = false;
};

} // namespace qb

#pragma once
// The stock panel of the shop sale window, without its widgets: the accounting package's
// figures of the selected charge (on hand, on order, sold and the balance after what this
// system has used but not posted), the store summary, and the last price at which the sale's
// account customer bought the charge. Nothing here writes.

#include "workorders/StoreStockSummary.h"

#include <QString>

#include <cstdint>

namespace qb {

class InventoryDetails {
public:
    // The panel is shown only with the option on and the package link live.
    static bool ShowsInventoryDetails() { return StoreStockSummary::ShowsChargeStock(); }

    void SelectCharge(const QString& code, const QString& description, const QString& pastelCode)
    {
        m_code = code;
        m_description = description;
        m_stock.SelectCharge(code, description, pastelCode);
    }
    // The four panel figures; "-" in each without a package code or store record.
    void ShowInventoryDetails()
    {
        m_cleared = false;
        m_stock.ShowChargeStock();
    }
    // The arrow keys moved the selection: the figures show "-" until the next click.
    void ClearFigures();
    void btnSummary_Click() { m_stock.ToggleStoreSummary(); }
    void ToggleOrdersFrame() { m_stock.ToggleOrdersPanel(); }
    const StoreStockSummary& Stock() const { return m_stock; }

    const QString& OnHand() const { return m_cleared ? m_dash : m_stock.OnHand(); }
    const QString& OnOrder() const { return m_cleared ? m_dash : m_stock.OnOrder(); }
    const QString& Sold() const { return m_cleared ? m_dash : m_stock.Sold(); }
    const QString& Balance() const { return m_cleared ? m_dash : m_stock.Balance(); }

    struct LastPrice {
        QString price;        // two decimals, or "N/A"
        QString description;
        QString date;         // empty without a sale
    };
    // The newest line of the customer's documents for the charge, in the signed-in user's store
    // unless all stores are asked for. Customer and charge codes are compared as keys.
    LastPrice ShowLastPrice(const QString& customerCode, bool allStores) const;
    // The date of the document, "d MMMM yyyy"; empty when no such document.
    static QString ShowLastPriceDate(std::int32_t transactionId);

private:
    StoreStockSummary m_stock;
    QString m_code;
    QString m_description;
    bool m_cleared = false;
    QString m_dash = QStringLiteral("-");
};

} // namespace qb

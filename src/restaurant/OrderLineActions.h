#pragma once
// What the order window does to an order's lines: adding lines and their components, removing,
// no charge and repricing. The order's Lines (what is saved), the line groups (what the grid
// shows) and the grid rows are kept in step; saved lines and preparations taken off are collected
// for the store to delete when the order is saved.

#include "restaurant/OrderLinePricing.h"

#include "transactions/clsTransactionLine.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

class clsRate;
class clsTransaction;
class collGroupTrnLines;

// The group grid and the order's total as the line actions see them; group numbers count from 1.
class BillGridSink {
public:
    virtual ~BillGridSink() = default;
    virtual void AddGroup(int group) = 0;
    virtual void RefreshGroup(int group) = 0;
    virtual void RemoveGroup(int group) = 0;
    virtual void RemoveTransactionLine(int group) = 0;
    // The total shown, which the receipt prints as the amount due.
    virtual void RefreshOrderTotal() = 0;
};

// The 1-based position of the first sub-line of the line with that charge code; 0 when none.
int FindSubLineIndex(const QString& rateCode, const clsTransactionLine& line);
// The 1-based position of the first preparation with that charge code; 0 when none.
int FindPreparationIndex(const QString& rateCode, const collPreparations& preparations);

class OrderLineActions {
public:
    using RatePtr = std::shared_ptr<clsRate>;

    OrderLineActions(clsTransaction& order, collGroupTrnLines& groups, BillGridSink& grid,
                     const clsCustomer* customer = nullptr);

    // 0 adds a component, 1 takes it away.
    std::int32_t ComponentOperator() const { return m_componentOperator; }
    void setComponentOperator(std::int32_t op) { m_componentOperator = op; }
    const OrderLinePricing& Pricing() const { return m_pricing; }

    TransactionLinePtr AddOrderLine(const RatePtr& rate, Currency unitPrice);
    void AddComponentToLine(clsTransactionLine& line, const RatePtr& rate);
    void AddComponentLine(clsTransactionLine& line, const RatePtr& rate);
    // The signed-in user's gratuity charge at the order's Price2, then the total refreshed.
    void AddGratuityLine();
    // The order's service-charge charge at its ServiceChargeAmount, then the total refreshed.
    void AddServiceChargeLine();

    void DetachOrderLine(const clsTransactionLine& line);
    void RemoveItemGroup(int group);
    void RemoveGroupLine(int group, int lineNumber);
    static void ZeroLineCharge(clsTransactionLine& line);
    void NoChargeItemGroup(int group);
    void NoChargeGroupLine(int group, int lineNumber);
    void RepriceItemGroup(int group);
    void RepriceLine(clsTransactionLine& line) const { m_pricing.RepriceLine(line); }
    void RemoveComponentUnit(clsTransactionLine& line, const QString& rateCode);
    // Takes the preparation and every unit of its linked item that it counted off the selected
    // line; gives back the preparation row to select afterwards. No line: nothing happens.
    int RemovePreparation(clsTransactionLine* selectedLine, int preparation, int selectedPreparation);

private:
    void RefreshParameters() const;

    clsTransaction& m_order;
    collGroupTrnLines& m_groups;
    BillGridSink& m_grid;
    OrderLinePricing m_pricing;
    std::int32_t m_componentOperator = 0;
};

} // namespace qb

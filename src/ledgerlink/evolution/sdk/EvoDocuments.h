#pragma once
// The package's sales and purchase documents: a header with its account, addresses, dates and
// representative, and order lines on items or ledger accounts with their notes. A document is
// written with all its lines in one transaction; processing posts it under its reference, which
// the package gives when none was set. A second document of a kind under a reference it holds
// already is refused.

#include "ledgerlink/evolution/sdk/EvoObjects.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace qb::ledgerlink::lib::evo {

class OrderDetail {
public:
    InventoryItemPtr InventoryItem;
    GLAccountPtr GLAccount;
    WarehousePtr Warehouse;
    // 0 exclusive, 1 inclusive.
    std::int32_t TaxMode = 0;
    QString Description;
    double Quantity = 0;
    double ToProcess = 0;
    SalesRepresentativePtr Representative;
    TaxRatePtr TaxType;
    double DiscountPercent = 0;
    ProjectPtr Project;
    double UnitCostPrice = 0;
    double UnitSellingPrice = 0;
    double UnitSellingPriceForeign = 0;
    double TotalTax = 0;
    double TotalToProcessTax = 0;
    QString Note;
};
using OrderDetailPtr = std::shared_ptr<OrderDetail>;

// The lines of a document in the order added.
class OrderDetails {
public:
    void Add(const OrderDetailPtr& line) { m_lines.push_back(line); }
    const std::vector<OrderDetailPtr>& lines() const { return m_lines; }
    std::size_t Count() const { return m_lines.size(); }

private:
    std::vector<OrderDetailPtr> m_lines;
};

// What the four documents share. The document kinds are the package's numbers, kept in the
// header table: 1 a sales order (processed, an invoice), 2 a credit note, 3 a purchase order
// (processed, goods received), 4 a return to supplier.
class OrderDocument : public EvoDocument {
public:
    // The customer of a sales document, the supplier of a purchase document.
    std::shared_ptr<evo::Account> Account;
    QString MessageLine1;
    QString MessageLine2;
    QString MessageLine3;
    evo::Address InvoiceTo;
    evo::Address DeliverTo;
    DateTime InvoiceDate;
    DateTime OrderDate;
    DateTime DueDate;
    DateTime DeliveryDate;
    std::int32_t TaxMode = 0;
    double DiscountPercent = 0;
    SalesRepresentativePtr Representative;
    SettlementTermPtr SettlementTerms;
    ProjectPtr Project;
    OrderDetails Detail;
    QString ExternalOrderNo;
    QString InvoiceNumber;
    QString Description;

    std::int32_t ID() const { return m_id; }
    // Writes the document unprocessed, with its lines; errors reach the caller and leave nothing.
    void Save() override;
    // Posts the document (saving it first when it is not saved yet).
    void Process() override;

protected:
    explicit OrderDocument(std::int32_t kind) : m_kind(kind) {}
    // A refusal of the kind's own before the document is written; empty when it passes.
    virtual QString refusal() const { return QString(); }
    virtual QString supplierInvoiceNo() const { return QString(); }
    virtual bool invGrvSplit() const { return false; }

private:
    void write(std::int32_t state);

    std::int32_t m_kind;
    std::int32_t m_id = 0;
    std::int32_t m_state = 0;
};

class SalesOrder : public OrderDocument {
public:
    SalesOrder() : OrderDocument(1) {}
};

class CreditNote : public OrderDocument {
public:
    CreditNote() : OrderDocument(2) {}
};

// Reads the company's invoice/goods-received split setting of the branch context when made:
// with it on, a line that returns goods (a negative quantity) cannot be processed.
class PurchaseOrder : public OrderDocument {
public:
    PurchaseOrder();
    QString SupplierInvoiceNo;
    bool InvGrvSplit() const { return m_split; }

protected:
    QString refusal() const override;
    QString supplierInvoiceNo() const override { return SupplierInvoiceNo; }
    bool invGrvSplit() const override { return m_split; }

private:
    bool m_split = false;
};

class ReturnToSupplier : public OrderDocument {
public:
    ReturnToSupplier() : OrderDocument(4) {}
};

} // namespace qb::ledgerlink::lib::evo

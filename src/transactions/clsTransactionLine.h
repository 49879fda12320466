#pragma once
// One line of a money document: one row of TransactionLines. A line names a charge, a quantity
// and the amount including tax; a menu item carries its components as sub-lines.

#include "transactions/clsPreparation.h"

#include "platform/types/Currency.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

class clsRate;
class collTransactionLines;

class clsTransactionLine {
public:
    clsTransactionLine();

    // Totals of the line with its sub-lines.
    Currency GetExclTotal() const;
    Currency GetInclTotal() const;
    Currency GetDiscountTotal() const;
    Currency GetServiceChargeTotal() const;

    std::int32_t Id() const { return m_id; }
    void setId(std::int32_t v);
    // InclAmount without the tax of tax-table entry TaxCode, rounded to two decimals; InclAmount
    // itself when the charge carries no tax. Fails without a charge, with TaxCode outside 0 to 99
    // or when the entry holds no rate.
    Currency ExclAmount() const;
    collPreparations& Preparations() const { return *m_preparations; }
    std::int32_t TransID() const { return m_transId; }
    void setTransID(std::int32_t v);
    const std::shared_ptr<clsRate>& Rate() const { return m_rate; }
    // A different charge sets InclAmount to its RateIncl times Qty.
    void setRate(std::shared_ptr<clsRate> rate);
    bool ReprintKitchen() const { return m_reprintKitchen; }
    void setReprintKitchen(bool v);
    Currency InclAmount() const { return m_inclAmount; }
    void setInclAmount(Currency v);
    Currency Qty() const { return m_qty; }
    // A different quantity sets InclAmount to the charge's RateIncl times it.
    void setQty(Currency v);
    QString LineCostCode() const { return m_lineCostCode; }
    void setLineCostCode(const QString& v);
    QString MultiStoreCode() const { return m_multiStoreCode; }
    void setMultiStoreCode(const QString& v);
    std::int32_t ParentItem() const { return m_parentItem; }
    void setParentItem(std::int32_t v);
    collTransactionLines& Lines() const { return *m_lines; }
    collTransactionLines& RemovedLines() const { return *m_removedLines; }
    collPreparations& RemovedPreparations() const { return *m_removedPreparations; }
    std::int32_t State() const { return m_state; }
    void setState(std::int32_t v) { m_state = v; }
    // The next four store without marking the line changed.
    Currency TaxPerc() const { return m_taxPerc; }
    void setTaxPerc(Currency v) { m_taxPerc = v; }
    Currency ServiceChargeIncl() const { return m_serviceChargeIncl; }
    void setServiceChargeIncl(Currency v) { m_serviceChargeIncl = v; }
    std::int16_t TaxCode() const { return m_taxCode; }
    void setTaxCode(std::int16_t v) { m_taxCode = v; }
    Currency Discount() const { return m_discount; }
    void setDiscount(Currency v) { m_discount = v; }
    QString Remark() const { return m_remark; }
    void setRemark(const QString& v);
    Currency CNQty() const { return m_cnQty; }
    void setCNQty(Currency v);

    // The charge's code; empty without a charge.
    QString RateCode() const;

private:
    void markChanged();

    std::int32_t m_id = 0;
    std::int32_t m_transId = 0;
    std::shared_ptr<clsRate> m_rate;
    Currency m_qty = Currency::fromInt(1);
    Currency m_inclAmount;
    std::int16_t m_taxCode = 0;
    Currency m_taxPerc;
    Currency m_discount;
    Currency m_serviceChargeIncl;
    QString m_lineCostCode;
    QString m_multiStoreCode;
    QString m_remark;
    Currency m_cnQty;
    std::int32_t m_parentItem = 0;
    bool m_reprintKitchen = false;
    std::int32_t m_state = 0;
    std::unique_ptr<collPreparations> m_preparations;
    std::unique_ptr<collPreparations> m_removedPreparations;
    std::unique_ptr<collTransactionLines> m_lines;
    std::unique_ptr<collTransactionLines> m_removedLines;

public:
    ~clsTransactionLine();
};

using TransactionLinePtr = std::shared_ptr<clsTransactionLine>;

// The lines of a document (or the sub-lines of a line), in the order added; positions count
// from 1.
class collTransactionLines {
public:
    // A new line of that charge and quantity that ends with exactly the amount given.
    void Add(std::shared_ptr<clsRate> pobjRate, std::int16_t pcurQty, Currency pcurInclAmount);
    TransactionLinePtr AddLine(TransactionLinePtr line);
    void Clear() { m_items.clear(); }
    void Remove(int position);
    int Count() const { return static_cast<int>(m_items.size()); }
    // Subscript out of range outside 1 to Count.
    const TransactionLinePtr& Item(int position) const;
    // The first line with that Id, or nothing.
    TransactionLinePtr FindId(std::int32_t id) const;

    // Sums over the lines in order; a line's failure reaches the caller.
    Currency GetInclTotal() const;
    Currency GetExclTotal() const;
    Currency GetDiscountTotal() const;
    Currency GetServiceChargeTotal() const;
    // GetInclTotal less GetExclTotal.
    Currency GetTaxTotalAmount() const;
    Currency GetTaxTotal() const { return GetTaxTotalAmount(); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<TransactionLinePtr> m_items;
};

} // namespace qb

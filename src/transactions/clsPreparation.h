#pragma once
// A kitchen or bar preparation of a restaurant line: one row of TransactionLinePreparations.

#include "platform/types/Currency.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

class clsRate;

class clsPreparation {
public:
    const std::shared_ptr<clsRate>& Rate() const { return m_rate; }
    void setRate(std::shared_ptr<clsRate> rate);
    std::int32_t TransactionLineId() const { return m_transactionLineId; }
    void setTransactionLineId(std::int32_t v);
    Currency Qty() const { return m_qty; }
    void setQty(Currency v);
    // 0 added, 1 left out.
    std::int32_t Operator() const { return m_operator; }
    void setOperator(std::int32_t v);
    // 0 new, 1 saved, 2 changed since.
    std::int32_t State() const { return m_state; }
    void setState(std::int32_t v) { m_state = v; }

    // The charge's code; empty without a charge.
    QString RateCode() const;

private:
    void markChanged();

    std::shared_ptr<clsRate> m_rate;
    std::int32_t m_transactionLineId = 0;
    Currency m_qty = Currency::fromInt(1);
    std::int32_t m_operator = 0;
    std::int32_t m_state = 0;
};

using PreparationPtr = std::shared_ptr<clsPreparation>;

// The preparations of one line, in the order added; positions count from 1.
class collPreparations {
public:
    // A new preparation of that charge, operator flag and quantity, appended.
    PreparationPtr Add(std::shared_ptr<clsRate> rate, std::int32_t op, Currency qty);
    PreparationPtr AddLine(PreparationPtr preparation);
    // Removes every preparation, the last first.
    void Clear();
    // The first preparation whose charge has that code, or nothing. Codes are keys, compared as
    // the database compares them: without regard to case. A preparation without a charge on the
    // way is an error.
    PreparationPtr FindRateCode(const QString& code) const;
    void Remove(int position);
    int Count() const { return static_cast<int>(m_items.size()); }
    // Subscript out of range outside 1 to Count.
    const PreparationPtr& Item(int position) const;

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<PreparationPtr> m_items;
};

} // namespace qb

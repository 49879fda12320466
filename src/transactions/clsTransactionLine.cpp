/*
 * Prices one document line and totals a tree of them. Each line owns a collection of sub-lines, so
 * line totals and collection totals call each other until they reach lines without sub-lines. A
 * new charge or quantity recalculates the amount, so an amount that must differ from the charge's
 * price has to be set after both. Setters that mark the line do so only when the value differs.
 */
#include "transactions/clsTransactionLine.h"

#include "core/clsRate.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "transactions/CollectionIndex.h"

#include <cmath>

namespace qb {

// Every line creates its own four collections, and these start empty, so the nesting stops at one
// level until sub-lines are added.
clsTransactionLine::clsTransactionLine()
    : m_preparations(std::make_unique<collPreparations>()),
      m_removedPreparations(std::make_unique<collPreparations>()),
      m_lines(std::make_unique<collTransactionLines>()),
      m_removedLines(std::make_unique<collTransactionLines>())
{
}

// Defined here because the header only forward-declares collTransactionLines at the class, and
// unique_ptr needs the complete type to delete it.
clsTransactionLine::~clsTransactionLine() = default;

// Only state 1 moves to 2. A line in state 0 stays there however often it is edited.
void clsTransactionLine::markChanged()
{
    if (m_state == 1)
        m_state = 2;
}

namespace {

template <typename T>
bool changeField(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

void clsTransactionLine::setId(std::int32_t v)
{
    if (changeField(m_id, v))
        markChanged();
}

void clsTransactionLine::setTransID(std::int32_t v)
{
    if (changeField(m_transId, v))
        markChanged();
}

void clsTransactionLine::setRate(std::shared_ptr<clsRate> rate)
{
    if (rate == m_rate)
        return;
    m_rate = std::move(rate);
    // With RateIncl 12.50 and quantity 3 the amount becomes 37.50. Taking the charge away leaves
    // the last amount standing.
    if (m_rate)
        setInclAmount(m_rate->RateIncl() * m_qty);
    markChanged();
}

void clsTransactionLine::setReprintKitchen(bool v)
{
    if (changeField(m_reprintKitchen, v))
        markChanged();
}

void clsTransactionLine::setInclAmount(Currency v)
{
    if (changeField(m_inclAmount, v))
        markChanged();
}

void clsTransactionLine::setQty(Currency v)
{
    if (!changeField(m_qty, v))
        return;
    // Overwrites an amount set by hand: at 12.50 each, going from 2 to 3 gives 37.50 whatever
    // stood there before. Without a charge the amount stays.
    if (m_rate)
        setInclAmount(m_rate->RateIncl() * m_qty);
    markChanged();
}

void clsTransactionLine::setLineCostCode(const QString& v)
{
    if (changeField(m_lineCostCode, v))
        markChanged();
}

void clsTransactionLine::setMultiStoreCode(const QString& v)
{
    if (changeField(m_multiStoreCode, v))
        markChanged();
}

void clsTransactionLine::setParentItem(std::int32_t v)
{
    if (changeField(m_parentItem, v))
        markChanged();
}

void clsTransactionLine::setRemark(const QString& v)
{
    if (changeField(m_remark, v))
        markChanged();
}

void clsTransactionLine::setCNQty(Currency v)
{
    if (changeField(m_cnQty, v))
        markChanged();
}

QString clsTransactionLine::RateCode() const { return m_rate ? m_rate->Code() : QString(); }

Currency clsTransactionLine::ExclAmount() const
{
    if (!m_rate)
        throw Error(err::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
    if (!m_rate->AllowTax())
        return m_inclAmount;
    // The rate comes from the tax table through the tax code; the stored TaxPerc plays no part. At
    // 15 percent an amount of 100.00 gives 86.9565, which is rounded to 86.96.
    const double rate = TaxRate(m_taxCode);
    const double excl = m_inclAmount.toDouble() * 100.0 / (rate + 100.0);
    // Two decimals, halves away from zero, as "0.00" formats them.
    return Currency::fromDouble(std::round(excl * 100.0) / 100.0);
}

// A line of 50.00 with sub-lines of 5.00 and 3.00 totals 58.00.
Currency clsTransactionLine::GetInclTotal() const { return m_inclAmount + m_lines->GetInclTotal(); }
// A sub-line without a charge makes the whole total fail, because its ExclAmount throws.
Currency clsTransactionLine::GetExclTotal() const { return ExclAmount() + m_lines->GetExclTotal(); }
Currency clsTransactionLine::GetDiscountTotal() const { return m_discount + m_lines->GetDiscountTotal(); }
Currency clsTransactionLine::GetServiceChargeTotal() const
{
    return m_serviceChargeIncl + m_lines->GetServiceChargeTotal();
}

void collTransactionLines::Add(std::shared_ptr<clsRate> rate, std::int16_t qty, Currency inclAmount)
{
    // The charge and the quantity each re-price the line, so the amount is set last.
    auto line = std::make_shared<clsTransactionLine>();
    line->setRate(std::move(rate));
    line->setQty(Currency::fromInt(qty));
    line->setInclAmount(inclAmount);
    AddLine(std::move(line));
}

// The line must not be null, since the totals and FindId dereference each item. The same pointer
// comes back so that the caller can go on filling the line.
TransactionLinePtr collTransactionLines::AddLine(TransactionLinePtr line)
{
    m_items.push_back(line);
    return line;
}

void collTransactionLines::Remove(int position) { m_items.erase(m_items.begin() + collectionIndex(position, Count())); }

const TransactionLinePtr& collTransactionLines::Item(int position) const
{
    return m_items[static_cast<std::size_t>(collectionIndex(position, Count()))];
}

// New lines start with Id 0, so searching for 0 gives the first of those not yet numbered.
TransactionLinePtr collTransactionLines::FindId(std::int32_t id) const
{
    for (const TransactionLinePtr& line : m_items) {
        if (line->Id() == id)
            return line;
    }
    return nullptr;
}

namespace {

// Takes the total as a member pointer so that the four sums share one loop. No lines give zero.
template <typename F>
Currency sumOver(const std::vector<TransactionLinePtr>& lines, F total)
{
    Currency sum;
    for (const TransactionLinePtr& line : lines)
        sum += ((*line).*total)();
    return sum;
}

} // namespace

Currency collTransactionLines::GetInclTotal() const { return sumOver(m_items, &clsTransactionLine::GetInclTotal); }
Currency collTransactionLines::GetExclTotal() const { return sumOver(m_items, &clsTransactionLine::GetExclTotal); }
Currency collTransactionLines::GetDiscountTotal() const
{
    return sumOver(m_items, &clsTransactionLine::GetDiscountTotal);
}
Currency collTransactionLines::GetServiceChargeTotal() const
{
    return sumOver(m_items, &clsTransactionLine::GetServiceChargeTotal);
}
// Tax is the difference of sums already rounded per line. Two lines of 100.00 at 15 percent give
// 200.00 less 173.92, so 26.08, where rounding once on the total would give 26.09.
Currency collTransactionLines::GetTaxTotalAmount() const { return GetInclTotal() - GetExclTotal(); }

} // namespace qb

#pragma once
// One price of a charge or hire item in a price matrix: the code with its unit price excluding
// and including tax, each stored exactly as set.

#include "platform/types/Currency.h"

#include <QString>

namespace qb {

class clsRatePrice {
public:
    const QString& RateCode() const { return m_rateCode; }
    void setRateCode(const QString& v) { m_rateCode = v; }
    Currency ExclUnitPrice() const { return m_exclUnitPrice; }
    void setExclUnitPrice(Currency v) { m_exclUnitPrice = v; }
    Currency TaxUnitPrice() const { return m_inclUnitPrice - m_exclUnitPrice; }
    Currency InclUnitPrice() const { return m_inclUnitPrice; }
    void setInclUnitPrice(Currency v) { m_inclUnitPrice = v; }

private:
    QString m_rateCode;
    Currency m_exclUnitPrice;
    Currency m_inclUnitPrice;
};

} // namespace qb

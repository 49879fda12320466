#pragma once
// The customer and supplier defaults, which Xero does not have: fixed values. Index 1 is the
// customers', 2 the suppliers'; the terms run from 1 to 32. Any other index is error 9.

#include <QString>

#include <cstdint>

namespace qb::ledgerlink::lib {

class clsCustSuppParamXero {
public:
    void Load() { m_loaded = true; }
    void SetDataPath(const QString& path) { m_dataPath = path; }

    std::uint8_t MonthOrDay(std::int16_t index) const { return pair(index, 0); }
    std::int16_t DefaultPayTerms(std::int16_t index) const { return pair(index, 0); }
    std::int16_t DefaultPriceRegime() const { return 0; }
    std::int16_t DefaultInterestAfter() const { return 0; }
    std::int16_t DefaultDiscount() const { return 0; }
    std::int32_t DefaultCreditLimit() const { return 0; }
    std::int16_t DefaultTerms(std::int16_t index) const { return pair(index, 0); }
    std::int16_t DefaultDocPrintOrEmail(std::int16_t index) const { return pair(index, 0); }
    std::int16_t DefaultStatementPrintOrEmail(std::int16_t index) const { return pair(index, 0); }
    std::int16_t DefaultAgedMessages(std::int16_t index) const { return pair(index, 0); }
    std::uint8_t DefaultOpenItem(std::int16_t index) const { return pair(index, m_loaded ? 1 : 0); }
    std::uint8_t DefaultIncExc(std::int16_t index) const { return pair(index, 0); }
    // No category is stored, and an empty one reads as 0.
    QString DefaultCategory() const { return QStringLiteral("0"); }
    QString DefaultSupplierCategory() const { return QString(); }
    QString Freight(std::int16_t index) const;
    QString Ship(std::int16_t index) const;
    std::int16_t TermDays(std::int16_t index) const;
    std::int32_t TermPercent(std::int16_t index) const;
    std::uint8_t UseGRN() const { return 0; }

private:
    // The value of a customer and supplier pair after checking the index.
    static std::uint8_t pair(std::int16_t index, std::uint8_t value);

    bool m_loaded = false;
    QString m_dataPath;
};

} // namespace qb::ledgerlink::lib

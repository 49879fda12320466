#pragma once
// The lines of a shop sale, without their widgets: each line held as the texts of its list
// columns, the adding of a charge (customer price, line discount, merging into the charge's
// last line), the service charge each line carries, the line amount changed in place, removal,
// and the sale's service charge after the overall discount.

#include "pos/ChargeList.h"

#include "platform/types/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace qb {

struct SaleLine {
    QString qty;                // "X " and the quantity
    QString code;
    QString description;
    QString priceIncl;          // the line total, two decimals
    QString allowTax;
    QString taxCode;
    QString serviceCharge;
    QString serviceChargeItem;
    QString remark;             // remark, or the serial number of a serial charge
    QString forceSerialNumber;
    QString costCode;           // a column only with cost codes per line
    QString excl;               // the charge's unit price without tax, as listed

    bool forcesSerialNumber() const { return forceSerialNumber == QStringLiteral("True"); }

    // The list's columns: 11, or 12 with the cost-code column (before Excl).
    static QStringList Headers(bool costCodePerLine);
    QStringList cells(bool costCodePerLine) const;
    static SaleLine fromCells(const QStringList& cells, bool costCodePerLine);
};

// A percentage of an amount: multiplied in double precision, back to four decimals.
Currency PercentOf(Currency amount, Currency percentage);
// An amount as the lines and boxes write it: two decimals, halves away from zero.
QString CentsText(Currency amount);
// The whole and fraction boxes of a discount read as one number ("10" and "05" give 10.05);
// nothing when they do not make one.
std::optional<Currency> DiscountPercentage(const QString& whole, const QString& fraction);

class SaleLines {
public:
    struct ServiceChargeRule {
        Currency percentage;            // the company's; 0 means no service charge
        bool taxOnServiceCharge = false;
        std::int16_t serviceChargeTaxCode = 0;
    };
    // The best matrix price of a charge for the sale's customer; -1 when none applies.
    using BestPrice = std::function<Currency(const QString& code)>;

    void setServiceChargeRule(ServiceChargeRule rule) { m_rule = rule; }
    const ServiceChargeRule& serviceChargeRule() const { return m_rule; }
    void setBestPrice(BestPrice bestPrice) { m_bestPrice = std::move(bestPrice); }

    QList<SaleLine>& lines() { return m_lines; }
    const QList<SaleLine>& lines() const { return m_lines; }
    int count() const { return static_cast<int>(m_lines.size()); }
    void clear() { m_lines.clear(); }

    // Adds the charge: into the charge's last line unless it forces serial numbers, else as a
    // new line. The tax table must hold the line's tax code when a service charge applies.
    void AddSaleLine(const ChargeRow& charge, Currency quantity, Currency discountPerc);
    // The number of the last line of the code, letter case ignored; 0 when none.
    int FindSaleLine(const QString& code) const;
    // The quantity of a line (numbered from 1): its text after "X ".
    Currency GetLineQuantity(int line) const;
    Currency GetCustomerChargePrice(const QString& code, Currency listed) const;
    // The service charge of a line amount: two decimals, or "0" when none applies.
    QString ServiceChargeFor(Currency priceIncl, const QString& taxCode, const QString& serviceChargeItem) const;
    // A line amount typed over: the amount and its service charge; nothing else changes.
    void SetLineAmount(int line, Currency amount);
    void RemoveLine(int line);
    // The sum of the lines' service charges less the overall discount.
    Currency CalculateServiceChargeDue(Currency overallPerc) const;

private:
    QList<SaleLine> m_lines;
    ServiceChargeRule m_rule;
    BestPrice m_bestPrice;
};

} // namespace qb

#pragma once
// Charges and bill lines as the restaurant tests want them, without Rates rows behind them.

#include "core/clsRate.h"
#include "transactions/clsTransactionLine.h"

#include <QString>
#include <memory>

namespace qb::test {

class MenuCharge : public clsRate {
public:
    MenuCharge(QString code, const QString& description, bool bar = false) : m_fixedCode(std::move(code))
    {
        setDescription(description);
        setBarItem(bar);
    }
    QString Code() const override { return m_fixedCode; }

private:
    QString m_fixedCode;
};

inline std::shared_ptr<clsRate> menuCharge(const QString& code, const QString& description = QString(), bool bar = false)
{
    return std::make_shared<MenuCharge>(code, description.isEmpty() ? code : description, bar);
}

// A line of one of that charge at that amount (in cents), sent to the kitchen or not.
inline TransactionLinePtr billLine(const std::shared_ptr<clsRate>& charge, int cents, bool sent = false)
{
    auto line = std::make_shared<clsTransactionLine>();
    line->setRate(charge);
    line->setInclAmount(Currency::fromScaled(cents * 100));
    line->setReprintKitchen(sent);
    return line;
}

} // namespace qb::test

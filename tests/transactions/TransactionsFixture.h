#pragma once
// A fresh company database on the company connection, a tax table with entries 0 (0 %),
// 1 (15 %) and 2 (14 %), two charges (taxable BEER on entry 1, untaxed FEE) and a signed-in user
// with an open shift.

#include "transactions/clsTransaction.h"

#include "core/clsRate.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

namespace qb::test {

// A charge as the tests want it, without a Rates row behind it.
class FixedRate : public clsRate {
public:
    FixedRate(QString code, bool allowTax) : m_fixedCode(std::move(code)), m_fixedAllowTax(allowTax) {}
    QString Code() const override { return m_fixedCode; }
    bool AllowTax() const override { return m_fixedAllowTax; }

private:
    QString m_fixedCode;
    bool m_fixedAllowTax;
};

// Fills the tax table: entry 0 at 0 %, 1 at 15 %, 2 at 14 %.
void fillTaxTable();

class TransactionsTest : public ::testing::Test {
protected:
    void SetUp() override;

    static Currency money(const char* text);
    // A line of that charge code and amount.
    static TransactionLinePtr line(const QString& code, const char* amount, bool allowTax = true);
    // The number of rows a query counts.
    static int count(const QString& sql);

    QString path;
};

} // namespace qb::test

#pragma once
// "Kestra Aging": what each customer owes in the own ledger, aged over the report month and the
// three months before it, with pre-payments, the package's balance and the deposits held.

#include "platform/report/CrystalReport.h"
#include "platform/types/DateTime.h"

#include <QStringList>

#include <cstdint>
#include <functional>

namespace qb {

class collCustomers;

class crCustomerAging : public report::CrystalReport {
public:
    crCustomerAging();

    // Builds the rows and the header texts. A failing statement ends the run with its error: a
    // partial figure would understate a debt without a word.
    void GenerateReport();

    const collCustomers* Customers = nullptr;
    DateTime dateFrom;
    DateTime dateTo;
    QString SearchCondition;
    // 0 by customer, 1 by item, 2 by own-ledger due; another keeps the order of the customers.
    std::int16_t SortId = 0;
    // Told once per customer, with the number of customers.
    std::function<void(int value, int maximum)> Progress;
    bool DisplayReport() const { return false; }

    const db::RecordsetPtr& data() const { return m_data; }
    static QStringList FieldNames();

private:
    db::RecordsetPtr m_data;
};

} // namespace qb

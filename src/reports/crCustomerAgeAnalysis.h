#pragma once
// "Customer Outstanding Balances": per customer of a code range on one billing interval, the
// balance of the money documents over all branches and within the user's store; customers with
// either balance at nothing are left out.

#include "platform/report/CrystalReport.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QStringList>

#include <cstdint>

namespace qb {

class crCustomerAgeAnalysis : public report::CrystalReport {
public:
    crCustomerAgeAnalysis();

    // The header texts, then the rows; every error reaches the caller.
    void GenerateReport();

    DateTime dateFrom;
    DateTime dateTo;   // the heading's month
    QString SearchCondition;
    Currency TotalOS;
    QString CustomerFrom;
    QString CustomerTo;
    // 0, 25, 28, -1 or 100: the customers' stored interval must equal it.
    std::int16_t BillingInterval = 0;
    bool PrintZeroBalances = false;
    QString MultiStoreCode;
    QString email;
    bool DisplayReport() const { return false; }

    const db::RecordsetPtr& data() const { return m_data; }
    static QStringList FieldNames();

private:
    db::RecordsetPtr m_data;
};

} // namespace qb

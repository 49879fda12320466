#pragma once
// "Takings Per User": one row per cash document of a range of payment dates, for one user or all,
// grouped by user with each user's totals and the report's.

#include "platform/report/CrystalReport.h"
#include "platform/types/DateTime.h"

#include "platform/types/Currency.h"

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>

namespace qb {

class crUserPaymentSummary : public report::CrystalReport {
public:
    crUserPaymentSummary();

    // Sets the texts and binds the rows, or says "No results found".
    void GenerateReport();
    DateTime dateFrom;
    DateTime dateTo;           // the whole day counts
    std::int16_t UserId = 0;   // 0 for all users
    bool DisplayReport() const { return m_display; }
    const db::RecordsetPtr& data() const { return m_data; }

private:
    bool m_display = false;
    db::RecordsetPtr m_data;
    // The cash, card, cheque, transfer, voucher and gratuity totals of each user (by lower-case name).
    QHash<QString, std::array<Currency, 6>> m_userTotals;
    QString m_group;   // the user whose receipts are being laid out
};

} // namespace qb

#pragma once
// The customers' item history: every booking of the chosen customers that is not cancelled, one
// row per booking, grouped by customer in the order given.

#include "platform/report/CrystalReport.h"
#include "platform/types/DateTime.h"

#include <QStringList>

#include <cstdint>

namespace qb {

class collCustomers;

class crCustItemHist : public report::CrystalReport {
public:
    crCustItemHist();

    // Builds the rows and the texts and binds the rows, or says "No results found".
    void GenerateReport();

    const collCustomers* Customers = nullptr;
    // Shown in the header only.
    DateTime dateFrom;
    DateTime dateTo;
    // A customer's rows: 0 by item, 1 by arrival, 2 by departure; another by arrival.
    std::int16_t SortId = 0;
    bool DisplayReport() const { return m_display; }

    const db::RecordsetPtr& data() const { return m_data; }
    static QStringList FieldNames();

private:
    bool m_display = false;
    db::RecordsetPtr m_data;
};

} // namespace qb

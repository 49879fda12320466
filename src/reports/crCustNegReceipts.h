#pragma once
// "Negative Receipts": the negative receipt documents that the listed customers received in a
// period, one row per document, in the order the user chose.

#include "platform/report/CrystalReport.h"
#include "platform/types/DateTime.h"

#include <QStringList>

#include <cstdint>

namespace qb {

class crCustNegReceipts : public report::CrystalReport {
public:
    crCustNegReceipts();

    // Builds the rows and the texts and binds the rows, or says "No results found".
    void GenerateReport();
    DateTime dateFrom;
    DateTime dateTo;
    // Rows with a Number column; read from the current row to the end, never closed here.
    db::RecordsetPtr Customers;
    // 0 document id, 1 booking, 2 contract, 3 customer, 4 payment date (in date order),
    // 5 document number, 6 shift, 7 amount.
    std::int16_t SortId = 0;
    bool DisplayReport() const { return m_display; }

    const db::RecordsetPtr& data() const { return m_data; }
    static QStringList FieldNames();

private:
    bool m_display = false;
    db::RecordsetPtr m_data;
};

} // namespace qb

#pragma once
// The A4 quotation of a work order: the shared header block, the remarks and the description of
// the work, one row per quotation line of the work order with its amount including tax, and a
// discount row when the work order's quotation carries a percentage. A new object serves each
// printout.

#include "platform/db/Recordset.h"
#include "workorders/WorkOrderA4Document.h"

namespace qb {

class crWOQuotation : public WorkOrderA4Document {
public:
    crWOQuotation();

    // Failures reach the caller; nothing is bound then.
    void GenerateReport();

    // The rows handed to the report by the last generation; null before.
    const db::RecordsetPtr& Rows() const { return m_rows; }
    static QStringList FieldNames();
    QStringList ObjectNames() const override;

private:
    db::RecordsetPtr CreateQuotationRowSet() const;
    void SetColumnCaptions() { SetCaptions(); }

    db::RecordsetPtr m_rows;
};

} // namespace qb

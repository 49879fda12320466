#pragma once
// The printed work order, or one of its job cards: the shared header block with the supplier's
// block, one row per charge line (every line for job 0, else that job card's), a discount row when
// the work order carries a percentage, and the remarks, the customer's instruction and the
// technician below. The supplier's texts come in as values; a work order without a supplier code
// prints the block empty whatever they hold.

#include "platform/db/Recordset.h"
#include "workorders/WorkOrderA4Document.h"

#include <array>

namespace qb {

struct WorkOrderSupplierTexts {
    QString Description;
    QString Telephone;
    QString CellPhone;
    QString Fax;
    std::array<QString, 5> Address;
};

class crWorksOrder : public WorkOrderA4Document {
public:
    crWorksOrder();

    void setSupplier(const WorkOrderSupplierTexts& supplier) { m_supplier = supplier; }
    // Failures reach the caller; nothing is bound then.
    void GenerateReport();

    // The rows handed to the report by the last generation; null before.
    const db::RecordsetPtr& Rows() const { return m_rows; }
    static QStringList FieldNames();
    QStringList ObjectNames() const override;

private:
    db::RecordsetPtr CreateLinesRecordset() const;

    WorkOrderSupplierTexts m_supplier;
    db::RecordsetPtr m_rows;
};

} // namespace qb

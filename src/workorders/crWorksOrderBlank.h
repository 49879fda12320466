#pragma once
// The blank job card, filled in by hand in the workshop: the shared header block with the
// remarks and the description of the work, the service agent and the company's note below, and
// 20 empty rows whatever lines the work order has. crWorksOrderBlankL1 is the same card on the
// second page design; the company's work-order layout setting chooses between them.

#include "platform/db/Recordset.h"
#include "workorders/WorkOrderA4Document.h"

namespace qb {

class crWorksOrderBlank : public WorkOrderA4Document {
public:
    crWorksOrderBlank();

    // Failures reach the caller; nothing is bound then.
    void GenerateReport();

    // The rows handed to the report by the last generation; null before.
    const db::RecordsetPtr& Rows() const { return m_rows; }
    static QStringList FieldNames();
    QStringList ObjectNames() const override;

    static constexpr int BlankRows = 20;

protected:
    explicit crWorksOrderBlank(const QString& layoutResource);

private:
    db::RecordsetPtr CreateLinesRecordset() const;

    db::RecordsetPtr m_rows;
};

class crWorksOrderBlankL1 : public crWorksOrderBlank {
public:
    crWorksOrderBlankL1();
};

} // namespace qb

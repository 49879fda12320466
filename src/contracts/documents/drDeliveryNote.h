#pragma once
// The printed delivery note: company block, one row per delivered line (code, description,
// quantity, weight) and the customer, site, total weight and contract number below.

#include "platform/db/Recordset.h"
#include "platform/report/DataReport.h"

#include <QStringList>

namespace qb {

class clsGroupReservation;

class drDeliveryNote : public report::DataReport {
public:
    drDeliveryNote();

    // Fills the note with the contract's lines to be delivered (not the deposit container) and
    // its site; gives the number of rows. The rows become the data source when there are any.
    int FillNote(clsGroupReservation& group);
    const db::RecordsetPtr& Rows() const { return m_rows; }

    QStringList SectionNames() const;
    QStringList ObjectNames() const;

private:
    db::RecordsetPtr m_rows;
};

} // namespace qb

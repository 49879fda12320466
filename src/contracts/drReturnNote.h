#pragma once
// The printed return note: company block, one row per returned item (code, description,
// quantity) and the customer, site, contract and note number below.

#include "contracts/ReturnNote.h"
#include "platform/db/Recordset.h"
#include "platform/report/DataReport.h"

#include <QStringList>

namespace qb {

class clsGroupReservation;

class drReturnNote : public report::DataReport {
public:
    drReturnNote();

    // Binds the three detail fields to a one-field empty list and makes it the data source.
    void SetEmptyDatasource();
    // Fills the note for the contract; the site address is read from the contract's site row.
    void FillNote(clsGroupReservation& group, const ReturnNoteContent& note);
    const db::RecordsetPtr& Rows() const { return m_rows; }

    QStringList SectionNames() const;
    QStringList ObjectNames() const;

private:
    void bindDetail();

    db::RecordsetPtr m_rows;
};

} // namespace qb

#pragma once
// The occupancy report: for a period and a list of items, the nights each was booked against the
// nights it could have been, per bed (Bed) or per unit, with the money of those bookings. Only
// bookings whose status is in StatusFilter (quoted one-letter codes joined by ", ") count; an
// empty filter reads no booking and the report tells "No results found". Database errors reach
// the caller.

#include "items/collItems.h"
#include "platform/db/Recordset.h"
#include "platform/report/CrystalReport.h"
#include "platform/types/DateTime.h"

#include <QStringList>

namespace qb {

class crBednights : public report::CrystalReport {
public:
    crBednights();

    void GenerateReport();
    DateTime dateFrom;
    DateTime dateTo;
    collItems* Items = nullptr;
    QString StatusFilter;
    bool Bed = false;

    bool DisplayReport() const { return m_display; }
    // The rows the layout shows; null before a run that found rows.
    db::RecordsetPtr rows() { return Database().Tables(1).dataSource(); }
    static QStringList FieldNames();

private:
    bool m_display = false;
};

} // namespace qb

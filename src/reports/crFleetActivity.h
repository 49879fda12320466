#pragma once
// The fleet activity report: for a period and a list of items, the days each was on rent, its
// odometer at the start and end of its rentals, the kilometres driven on and between rentals and
// the income of its bookings. Every item gets a row, zeros without bookings; an empty status list
// counts no booking. Database errors reach the caller.

#include "items/collItems.h"
#include "platform/db/Recordset.h"
#include "platform/report/CrystalReport.h"
#include "platform/types/DateTime.h"

#include <QStringList>

namespace qb {

class crFleetActivity : public report::CrystalReport {
public:
    crFleetActivity();

    void GenerateReport();
    DateTime dateFrom;
    DateTime dateTo;
    collItems* Items = nullptr;
    QString StatusFilter;

    db::RecordsetPtr rows() { return Database().Tables(1).dataSource(); }
    static QStringList FieldNames();
};

} // namespace qb

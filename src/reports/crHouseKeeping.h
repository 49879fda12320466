#pragma once
// The housekeeping list of one day: every booking line in the house that day, marked "Arrive",
// "Depart" or "In-House" with its time, the customer's other bookings, the length of stay, the
// remarks and notes and the numbers of adults and children. Cancelled lines and contract
// containers are left out. SortId: 0 item code, 1 customer code, 2 date, 3 status.

#include "platform/db/Recordset.h"
#include "platform/report/CrystalReport.h"
#include "platform/types/DateTime.h"

#include <QStringList>

#include <cstdint>
#include <memory>

namespace qb {

class crHouseKeeping : public report::CrystalReport {
public:
    crHouseKeeping();

    // Tells "No results found" itself when nobody is in the house.
    void GenerateReport();
    DateTime dateFrom;
    bool DisplayReport() const { return m_display; }
    std::int16_t SortId = 0;

    db::RecordsetPtr rows() { return Database().Tables(1).dataSource(); }
    static QStringList FieldNames();

private:
    bool m_display = false;
};

class ReportDesigner;
// The list as the report selection window runs it (report type 20).
std::unique_ptr<ReportDesigner> MakeHouseKeepingDesigner();

} // namespace qb

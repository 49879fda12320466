#pragma once
// The maintenance listings: the invoiced work orders of a period, one row per money document of a
// work order (or per job of an internal work order without documents), listed in passes by hire
// item and, on request, a pass for the work orders that name no transfer item. Both designers run
// the same code; crMaintenanceListingItem has its own layout and headings ending " BY ITEM".
// A new object serves each run; failures of the reads reach the caller.

#include "items/collItems.h"
#include "platform/db/Recordset.h"
#include "platform/report/CrystalReport.h"
#include "platform/types/DateTime.h"

#include <QStringList>

#include <cstdint>
#include <memory>

namespace qb {

class crMaintenanceListing : public report::CrystalReport {
public:
    crMaintenanceListing();

    void GenerateReport();

    DateTime dateFrom;
    DateTime dateTo;
    // 0 all, 1 internal, 2 external, 3 supplier work orders.
    std::int32_t ReportType = 0;
    // The items whose passes run, in order; none: no item pass.
    std::shared_ptr<const collItems> Items;
    bool ExternalItems = false;
    bool DisplayReport() const { return m_display; }

    // The rows of the last GenerateReport, in the order added; empty before.
    const db::RecordsetPtr& data() const { return m_data; }
    static QStringList FieldNames();
    // The heading of the type; empty outside 0 to 3.
    QString Heading(std::int32_t reportType) const;

protected:
    crMaintenanceListing(const QString& layoutPath, bool byItem);

private:
    void CreateListingRows();
    void SetListingHeadings();
    void InstallTotals();

    bool m_byItem = false;
    bool m_display = false;
    db::RecordsetPtr m_data;
    Currency m_groupTotal;
    Currency m_reportTotal;
};

class crMaintenanceListingItem : public crMaintenanceListing {
public:
    crMaintenanceListingItem();
};

} // namespace qb

#include "workorders/clsInspectionScheduled.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"

using namespace Qt::StringLiterals;

namespace qb {

void clsInspectionScheduled::Save()
{
    const auto rs = OpenCompanyRecordset(u"SELECT * FROM InspectionsScheduled WHERE Id = "_s + SqlNumber(m_id),
                                         db::CursorType::Static, db::LockType::Optimistic);
    if (m_id == 0 || rs->eof())
        rs->addNew();
    rs->setValue(u"ItemCode"_s, m_itemCode);
    rs->setValue(u"ScheduledDate"_s, m_scheduledDate);
    rs->setValue(u"InspectionId"_s, m_inspectionId);
    rs->update();
    m_id = rs->value(u"Id"_s).toInt32();
    rs->close();
}

} // namespace qb

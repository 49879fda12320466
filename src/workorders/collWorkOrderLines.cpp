/*
 * Loads the lines of a work order into a list and hands them out by position. The loop in
 * GetWorkOrderLines stops at eof, so each new clsWorkOrderLines is given the current row it relies
 * on.
 */
#include "workorders/collWorkOrderLines.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

collWorkOrderLines::LinePtr collWorkOrderLines::AddNew()
{
    return nullptr;
}

void collWorkOrderLines::GetWorkOrderLines(std::int32_t plngWorkOrderCode, std::int32_t plngJobNumber)
{
    QString sql = u"SELECT * FROM WorkOrderLines WHERE WorkOrderCode = "_s + SqlNumber(plngWorkOrderCode);
    // With work order 12 and job 3 both conditions apply; with job 0 only WorkOrderCode = 12
    // remains.
    if (plngJobNumber != 0)
        sql += u" AND JobNumber = "_s + SqlNumber(plngJobNumber);
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        auto line = std::make_shared<clsWorkOrderLines>();
        line->GetWorkOrderLines(*rs);
        m_items.push_back(std::move(line));
    }
    rs->close();
}

void collWorkOrderLines::Save(clsWorkOrderLines& pobjWorkOrderLines)
{
    pobjWorkOrderLines.Save();
}

std::int32_t collWorkOrderLines::Count() const
{
    return static_cast<std::int32_t>(m_items.size());
}

const collWorkOrderLines::LinePtr& collWorkOrderLines::Item(std::int32_t index) const
{
    // The check comes before the cast, as index 0 would turn into a huge offset.
    if (index < 1 || index > Count())
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s);
    return m_items[static_cast<std::size_t>(index - 1)];
}

} // namespace qb

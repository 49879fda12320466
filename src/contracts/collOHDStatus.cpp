/*
 * Keeps the off-hire day statuses as a list of shared objects that load, save and delete
 * themselves. The list adds the order, the 1-based positions and the removal of deleted members.
 * Item and Remove both go through index, so they refuse the same positions with the same error.
 */
#include "contracts/collOHDStatus.h"

#include "core/modDataAccess.h"
#include "platform/types/Error.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
const QString Source = u"collOHDStatus"_s;
}

collOHDStatus::Member collOHDStatus::AddNew()
{
    auto status = std::make_shared<clsOHDStatus>();
    status->CreateOffHireDayStatus();
    // The list and the caller share one object, so what the caller fills in later shows in the
    // list too.
    m_members.push_back(status);
    return status;
}

void collOHDStatus::GetOHDStatus()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM OffHireDayStatus ORDER BY OHDSId"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    while (!rs->eof()) {
        auto status = std::make_shared<clsOHDStatus>();
        status->GetOffHireDayStatus(*rs);
        m_members.push_back(std::move(status));
        rs->moveNext();
    }
    rs->close();
}

std::size_t collOHDStatus::index(std::int32_t position) const
{
    // The test for values below 1 must come first: cast to an unsigned type, a negative position
    // would turn into a very large one.
    if (position < 1 || static_cast<std::size_t>(position) > m_members.size())
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, Source);
    return static_cast<std::size_t>(position - 1);
}

bool collOHDStatus::Remove(std::int32_t position)
{
    const std::size_t at = index(position);
    // The status is deleted before the list is touched, so a refusal leaves both in step. After a
    // removal the later members move down one: with four members, removing 2 makes the old 3 the
    // new 2.
    if (!m_members[at]->Delete())
        return false;
    m_members.erase(m_members.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
}

void collOHDStatus::Save(clsOHDStatus& status) { status.Save(); }

std::int16_t collOHDStatus::Count() const
{
    // The count is returned in 16 bits, so more than 32767 members raise an overflow instead of
    // wrapping to a negative number.
    if (m_members.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        throw Error::overflow(Source);
    return static_cast<std::int16_t>(m_members.size());
}

collOHDStatus::Member collOHDStatus::Item(std::int32_t position) const { return m_members[index(position)]; }

} // namespace qb

#include "core/collPublicHoliday.h"

#include "core/modDataAccess.h"
#include "platform/types/Error.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
const QString Source = u"collPublicHoliday"_s;
}

void collPublicHoliday::GetPublicHolidays()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM PublicHolidays ORDER BY HolidayDate"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    while (!rs->eof()) {
        auto holiday = std::make_shared<clsPublicHoliday>();
        holiday->GetPublicHolidays(*rs);
        m_members.push_back(std::move(holiday));
        rs->moveNext();
    }
    rs->close();
}

collPublicHoliday::Member collPublicHoliday::AddNew()
{
    auto holiday = std::make_shared<clsPublicHoliday>();
    holiday->CreatePublicHolidays();
    m_members.push_back(holiday);
    return holiday;
}

std::size_t collPublicHoliday::index(std::int32_t position) const
{
    if (position < 1 || static_cast<std::size_t>(position) > m_members.size())
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, Source);
    return static_cast<std::size_t>(position - 1);
}

void collPublicHoliday::Remove(std::int32_t position)
{
    const std::size_t at = index(position);
    m_members[at]->Delete();
    m_members.erase(m_members.begin() + static_cast<std::ptrdiff_t>(at));
}

void collPublicHoliday::Save(clsPublicHoliday& holiday) { holiday.Save(); }

std::int16_t collPublicHoliday::Count() const
{
    if (m_members.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        throw Error::overflow(Source);
    return static_cast<std::int16_t>(m_members.size());
}

collPublicHoliday::Member collPublicHoliday::Item(std::int32_t position) const { return m_members[index(position)]; }

} // namespace qb

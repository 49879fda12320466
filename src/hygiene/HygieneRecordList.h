#pragma once
// What the consumable and agent lists share: an ordered sequence of records addressed by
// position from 1 to Count, without keys. Remove deletes the record's row first and takes it
// out of the list only when that succeeded.

#include "platform/types/Error.h"

#include <QString>

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace qb {

template <class Record> class HygieneRecordList {
public:
    using Member = std::shared_ptr<Record>;

    void Remove(std::int32_t position)
    {
        const std::size_t at = index(position);
        m_members[at]->Delete();
        m_members.erase(m_members.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // The record need not belong to the list.
    void Save(Record& record) { record.Save(); }

    std::int16_t Count() const
    {
        if (m_members.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
            throw Error::overflow(source());
        return static_cast<std::int16_t>(m_members.size());
    }
    Member Item(std::int32_t position) const { return m_members[index(position)]; }

    auto begin() const { return m_members.cbegin(); }
    auto end() const { return m_members.cend(); }

protected:
    Member append(Member record)
    {
        m_members.push_back(record);
        return record;
    }
    explicit HygieneRecordList(QString source) : m_source(std::move(source)) {}
    const QString& source() const { return m_source; }

private:
    std::size_t index(std::int32_t position) const
    {
        if (position < 1 || static_cast<std::size_t>(position) > m_members.size())
            throw Error(err::SubscriptOutOfRange, QStringLiteral("Subscript out of range"), source());
        return static_cast<std::size_t>(position - 1);
    }

    QString m_source;
    std::vector<Member> m_members;
};

} // namespace qb

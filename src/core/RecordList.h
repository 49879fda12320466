#pragma once
// The shape the record lists share: an unkeyed ordered list of shared records, counted from 1.

#include "core/modDataAccess.h"
#include "platform/types/Error.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace qb {

template <class Record> class RecordList {
public:
    using Member = std::shared_ptr<Record>;

    std::int16_t Count() const
    {
        if (m_members.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
            throw Error::overflow();
        return static_cast<std::int16_t>(m_members.size());
    }
    // The record at a position from 1; another position is the subscript error.
    Member Item(std::int32_t position) const { return m_members[index(position)]; }

    auto begin() const { return m_members.cbegin(); }
    auto end() const { return m_members.cend(); }

protected:
    std::size_t index(std::int32_t position) const
    {
        if (position < 1 || static_cast<std::size_t>(position) > m_members.size())
            throw Error(err::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        return static_cast<std::size_t>(position - 1);
    }
    // Appends a record per row of the query, each filled by its loader from the current row.
    void appendRows(const QString& sql, void (Record::*load)(db::Recordset&))
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            auto record = std::make_shared<Record>();
            ((*record).*load)(*rs);
            m_members.push_back(std::move(record));
        }
        rs->close();
    }
    // Appends a new record, made ready by its reset, and returns it; nothing is written.
    Member appendNew(void (Record::*reset)())
    {
        auto record = std::make_shared<Record>();
        ((*record).*reset)();
        m_members.push_back(record);
        return record;
    }
    // Deletes the record's row and drops it from the list, unless it is in use: then nothing
    // happens at all.
    void removeUnlessInUse(std::int32_t position, bool (Record::*inUse)() const, void (Record::*erase)())
    {
        const Member record = Item(position);
        if (((*record).*inUse)())
            return;
        ((*record).*erase)();
        removeAt(position);
    }
    void removeAt(std::int32_t position)
    {
        m_members.erase(m_members.begin() + static_cast<std::ptrdiff_t>(index(position)));
    }

    std::vector<Member> m_members;
};

} // namespace qb

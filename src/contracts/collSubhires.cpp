/*
 * Holds sub-hires in order, with a parallel list of keys, and fills itself from the Subhires
 * table. Members and keys share their index, so each change to one vector must be made to the
 * other. Find builds the query and passes the rows to FillFromRS, which appends them without a
 * key. Lookups by position or key raise the same error when they fail, while FindId returns null.
 */
#include "contracts/collSubhires.h"

#include "contracts/clsSubhire.h"
#include "core/modDataAccess.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {
// Marked noreturn because positionOf ends in this call and has no value to return after it.
[[noreturn]] void invalidArgument()
{
    throw Error(err::InvalidProcedureCall, u"Invalid procedure call or argument"_s);
}
} // namespace

void collSubhires::Add(const SubhirePtr& subhire, const QString& key)
{
    m_items.push_back(subhire);
    m_keys.push_back(key);
}

void collSubhires::Clear()
{
    // Members are let go from the last to the first, each together with its key, so the two
    // vectors stay equally long.
    while (!m_items.empty()) {
        m_items.pop_back();
        m_keys.pop_back();
    }
}

void collSubhires::FillFromRS(const db::RecordsetPtr& rs)
{
    for (; !rs->eof(); rs->moveNext()) {
        auto subhire = std::make_shared<clsSubhire>();
        subhire->LoadFromRS(rs);
        Add(subhire);
    }
}

// Both texts go into the statement as they are, so the caller must quote the values in them. With
// both empty the whole table is read.
void collSubhires::Find(const QString& filter, const QString& order)
{
    QString sql = u"SELECT * FROM Subhires"_s;
    if (!filter.isEmpty())
        sql += u" WHERE "_s + filter;
    if (!order.isEmpty())
        sql += u" ORDER BY "_s + order;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Closes the recordset when the method ends, also when loading a row throws. It is declared
    // after rs, so it is destroyed first and its reference is still valid.
    const struct Close {
        const db::RecordsetPtr& rs;
        ~Close() { rs->close(); }
    } close{rs};
    FillFromRS(rs);
}

collSubhires::SubhirePtr collSubhires::FindId(std::int32_t number) const
{
    for (const SubhirePtr& s : m_items)
        if (s->Number() == number)
            return s;
    return nullptr;
}

const collSubhires::SubhirePtr& collSubhires::Item(std::int16_t index) const
{
    if (index < 1 || static_cast<std::size_t>(index) > m_items.size())
        invalidArgument();
    return m_items[static_cast<std::size_t>(index - 1)];
}

std::size_t collSubhires::positionOf(const QString& key) const
{
    // An empty key matches nothing, because members added without a key hold an empty one and
    // would otherwise be found by it. Among equal keys the first wins.
    for (std::size_t i = 0; i < m_keys.size(); ++i)
        if (!key.isEmpty() && m_keys[i] == key)
            return i;
    invalidArgument();
}

const collSubhires::SubhirePtr& collSubhires::Item(const QString& key) const { return m_items[positionOf(key)]; }

void collSubhires::Remove(std::int16_t index)
{
    // Called for its range check alone: it throws before erase could be given an iterator outside
    // the vector.
    Item(index);
    m_items.erase(m_items.begin() + (index - 1));
    m_keys.erase(m_keys.begin() + (index - 1));
}

void collSubhires::Remove(const QString& key)
{
    const std::size_t i = positionOf(key);
    m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(i));
    m_keys.erase(m_keys.begin() + static_cast<std::ptrdiff_t>(i));
}

void collSubhires::Save()
{
    for (const SubhirePtr& s : m_items)
        s->Save(0);
}

// Returns a copy of the vector, so adding or removing members during a walk over it does not
// disturb the walk. The sub-hires themselves are shared.
std::vector<collSubhires::SubhirePtr> collSubhires::NewEnum() const { return m_items; }

} // namespace qb

/*
 * Loads charges from Rates and keeps them beside a parallel vector of optional keys. The Find
 * methods differ only in their base statement and joining word, and share Load, which opens the
 * recordset, fills the list and closes it. The two index overloads turn a position or a key into
 * an offset from 0 or throw, so Item and Remove do no checking of their own.
 */
#include "items/collRates.h"

#include "core/modDataAccess.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

void collRates::Add(Member rate, const std::optional<QString>& key)
{
    // A present but empty key still counts as a key, so a second empty one is refused; entries
    // with no key at all may repeat freely.
    if (key) {
        for (const auto& held : m_keys)
            if (held && held->compare(*key, Qt::CaseInsensitive) == 0)
                throw Error(457, u"This key is already associated with an element of this collection"_s);
    }
    m_members.push_back(std::move(rate));
    m_keys.push_back(key);
}

void collRates::Clear()
{
    m_members.clear();
    m_keys.clear();
}

void collRates::FillFromRS(db::Recordset& rs)
{
    while (!rs.eof()) {
        auto rate = std::make_shared<clsRate>();
        rate->LoadFromRS(rs);
        // Loaded charges get no key, so they are reached by position, by walking the list or
        // through GetRate.
        Add(std::move(rate));
        rs.moveNext();
    }
}

void collRates::Load(const QString& base, const QString& joinWhere, const QString& where, const QString& orderBy)
{
    QString sql = base;
    // Find's base already has a WHERE and joins with AND, while FindAll's has none and joins with
    // WHERE. The condition "Code = 'A'" thus ends Find's statement as "WHERE Item = False AND Code
    // = 'A'".
    if (!where.isEmpty())
        sql += joinWhere + where;
    if (!orderBy.isEmpty())
        sql += u" ORDER BY "_s + orderBy;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    FillFromRS(*rs);
    rs->close();
}

void collRates::Find(const QString& where, const QString& orderBy)
{
    Load(u"SELECT * FROM Rates WHERE Item = False"_s, u" AND "_s, where, orderBy);
}

void collRates::FindAll(const QString& where, const QString& orderBy)
{
    Load(u"SELECT * FROM Rates"_s, u" WHERE "_s, where, orderBy);
}

void collRates::FindItemIncl(const QString& where, const QString& orderBy) { FindAll(where, orderBy); }

collRates::Member collRates::GetRate(const QString& code) const
{
    for (const Member& rate : m_members)
        if (rate->Code() == code)
            return rate;
    return nullptr;
}

void collRates::Remove(std::int32_t position)
{
    const auto at = static_cast<std::ptrdiff_t>(index(position));
    m_members.erase(m_members.begin() + at);
    m_keys.erase(m_keys.begin() + at);
}

// The key's offset counts from 0 and Remove's position from 1: the entry at offset 2 is removed as
// position 3.
void collRates::Remove(const QString& key) { Remove(static_cast<std::int32_t>(index(key)) + 1); }

void collRates::Save()
{
    for (const Member& rate : m_members)
        rate->Save(QString());
}

collRates::Member collRates::Item(std::int32_t position) const { return m_members[index(position)]; }

collRates::Member collRates::Item(const QString& key) const { return m_members[index(key)]; }

std::size_t collRates::index(std::int32_t position) const
{
    // The test below 1 comes first, as a negative position would turn into a huge number in the
    // cast.
    if (position < 1 || static_cast<std::size_t>(position) > m_members.size())
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s);
    return static_cast<std::size_t>(position - 1);
}

std::size_t collRates::index(const QString& key) const
{
    for (std::size_t i = 0; i < m_keys.size(); ++i)
        if (m_keys[i] && m_keys[i]->compare(key, Qt::CaseInsensitive) == 0)
            return i;
    throw Error::invalidProcedureCall();
}

} // namespace qb

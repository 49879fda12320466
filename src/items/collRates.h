#pragma once
// A list of charges in the order added, positions from 1, each optionally under a key (keys
// ignore case). Charges handed out are the list's own objects. Nothing is trapped.

#include "core/clsRate.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace qb {

class collRates {
public:
    using Member = std::shared_ptr<clsRate>;

    // A key already in the list is error 457.
    void Add(Member rate, const std::optional<QString>& key = std::nullopt);
    void Clear();
    // Appends one charge per row from the current row to the end; the set is left at its end.
    void FillFromRS(db::Recordset& rs);
    // Append the charges meeting the condition (SQL on Rates, values quoted by the caller) in the
    // order given; either may be empty. Find leaves out hire items' charges, FindAll and
    // FindItemIncl take every charge. The list is not emptied first.
    void Find(const QString& where, const QString& orderBy);
    void FindAll(const QString& where, const QString& orderBy);
    void FindItemIncl(const QString& where, const QString& orderBy);
    // The first charge whose code equals the code exactly (case counts), or none.
    Member GetRate(const QString& code) const;
    // A position outside 1 to Count is error 9, an unknown key error 5.
    void Remove(std::int32_t position);
    void Remove(const QString& key);
    // Saves every charge under its own code (a charge without a code is inserted).
    void Save();

    std::int32_t Count() const { return static_cast<std::int32_t>(m_members.size()); }
    Member Item(std::int32_t position) const;
    Member Item(const QString& key) const;

    auto begin() const { return m_members.cbegin(); }
    auto end() const { return m_members.cend(); }

private:
    void Load(const QString& base, const QString& joinWhere, const QString& where, const QString& orderBy);
    std::size_t index(std::int32_t position) const;
    std::size_t index(const QString& key) const;

    std::vector<Member> m_members;
    std::vector<std::optional<QString>> m_keys;
};

} // namespace qb

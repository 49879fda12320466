#pragma once
// The items of a long-term contract, in the order of their rows.

#include "contracts/KeyedRefList.h"
#include "contracts/clsContractItem.h"

namespace qb {

namespace db {
class Recordset;
}

class collContractItems {
public:
    void Add(const ContractItemPtr& item, const QString& key = QString()) { m_list.append(item, key); }
    void Clear() { m_list.clear(); }
    // One item per row from the current one to the end, each loading its hire item by code; the
    // recordset is left at its end. A failing row stops the fill, the items before it staying.
    void FillFromRS(db::Recordset& rs);
    void Remove(int position) { m_list.remove(position); }
    void Remove(const QString& key) { m_list.remove(key); }
    int Count() const { return m_list.count(); }
    const ContractItemPtr& Item(int position) const { return m_list.at(position); }
    const ContractItemPtr& Item(const QString& key) const { return m_list.at(key); }
    auto begin() const { return m_list.begin(); }
    auto end() const { return m_list.end(); }

private:
    KeyedRefList<clsContractItem> m_list;
};

} // namespace qb

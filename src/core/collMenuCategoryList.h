#pragma once
// The restaurant menu's categories as the lists offer them: the plain ones or the extras, by code.

#include <QString>

#include <vector>

namespace qb {

struct clsMenuCategoryInfo {
    QString Code;
    QString Description;
};

class collMenuCategoryList {
public:
    // Each adds the categories that are not extras (or that are), ascending by code. A database
    // failure reaches the caller.
    void GetMenuCategoryList();
    void GetExtraMenuCategoryList();

    int Count() const { return static_cast<int>(m_items.size()); }
    // Counted from 1; a position outside the entries is the subscript-out-of-range error.
    const clsMenuCategoryInfo& Item(int position) const;

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    void read(bool extras);
    std::vector<clsMenuCategoryInfo> m_items;
};

} // namespace qb

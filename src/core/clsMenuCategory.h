#pragma once
// A category of the restaurant menu: one row of MenuCategories. Setting a field to another value
// marks the record changed; Save writes only a changed record.

#include <QString>

namespace qb {

class clsMenuCategory {
public:
    // A new record: empty code and description, not an extra.
    clsMenuCategory() = default;

    const QString& Code() const { return m_code; }
    void setCode(const QString& value);
    const QString& Description() const { return m_description; }
    void setDescription(const QString& value);
    bool IsExtra() const { return m_extra; }
    void setIsExtra(bool value);

    // True until the record is loaded or saved.
    bool IsNew() const { return m_new; }
    bool IsChanged() const { return m_changed; }
    void BeginEdit();
    void CancelEdit();

    // Loads the agent with this code; false, the record unchanged, when there is none.
    bool LoadFromId(const QString& code);
    static bool MenuCategoryExits(const QString& code);
    // The description of the category with this code; empty when there is none.
    static QString GetMenuCategoryDescription(const QString& code);
    // A database failure reaches the caller.
    void Save();

private:
    struct Fields {
        QString code;
        QString description;
        bool extra = false;
        bool isNew = true;
        bool changed = false;
    };
    QString m_code;
    QString m_description;
    bool m_extra = false;
    bool m_new = true;
    bool m_changed = false;
    Fields m_kept;
};

} // namespace qb

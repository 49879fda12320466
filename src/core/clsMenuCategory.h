#pragma once
// A category of the restaurant menu: one row of MenuCategories. Setting a field to another value
// marks the record changed; Save writes only a changed record.

#include <QString>

namespace qb {

namespace db {
class Recordset;
} // namespace db

class clsMenuCategory {
public:
    // A new record: empty code and description, not an extra; new and changed until it is
    // loaded or saved.
    clsMenuCategory() = default;

    const QString& Code() const { return m_code; }
    void setCode(const QString& value);
    const QString& Description() const { return m_description; }
    void setDescription(const QString& value);
    bool IsExtra() const { return m_extra; }
    void setIsExtra(bool value);

    // True until the record is loaded or saved.
    bool IsNew() const { return m_new; }
    bool IsDirty() const { return m_changed; }
    void BeginEdit();
    void CancelEdit();
    // Empties the fields; the new and changed marks stay.
    void CreateMenuCategory();
    // Deletes the stored row; a new record has none.
    void Delete();
    // Takes the fields of the recordset's current row, which it leaves where it stands.
    void GetMenuCategory(db::Recordset& prsMenuCategories);
    // True when a charge names this stored category; a new one asks nothing.
    bool MenuCategoryLinkedToRate() const;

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
        bool changed = true;
    };
    QString m_code;
    QString m_description;
    bool m_extra = false;
    bool m_new = true;
    bool m_changed = true;
    Fields m_kept;
};

} // namespace qb

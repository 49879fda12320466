#pragma once
// A hygiene consumable: one row of HygieneConsumables, its code being the code of one of the
// company's charges. Setting a field to another value marks the record changed; Save writes only
// a changed record.

#include <QString>

namespace qb {

class clsHygieneConsumables {
public:
    // A new record: all three texts empty.
    clsHygieneConsumables() = default;

    const QString& Code() const { return m_code; }
    void setCode(const QString& value);
    const QString& Description() const { return m_description; }
    void setDescription(const QString& value);
    const QString& Abbreviation() const { return m_abbreviation; }
    void setAbbreviation(const QString& value);

    // True until the record is loaded or saved.
    bool IsNew() const { return m_new; }
    bool IsChanged() const { return m_changed; }
    void BeginEdit();
    void CancelEdit();

    // Loads the agent with this code; false, the record unchanged, when there is none.
    bool LoadFromId(const QString& code);
    static bool CodeExists(const QString& code);
    // A database failure reaches the caller.
    void Save();

private:
    struct Fields {
        QString code;
        QString description;
        QString abbreviation;
        bool isNew = true;
        bool changed = false;
    };
    QString m_code;
    QString m_description;
    QString m_abbreviation;
    bool m_new = true;
    bool m_changed = false;
    Fields m_kept;
};

} // namespace qb

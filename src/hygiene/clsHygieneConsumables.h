#pragma once
// A hygiene consumable: one row of HygieneConsumables, its code being the code of one of the
// company's charges. Setting a field to another value (case counts) marks the record dirty; a
// record not yet stored starts dirty, so Save inserts it even when nothing was set. Codes are
// matched as values, never as patterns.

#include "platform/db/Recordset.h"

#include <QString>

namespace qb {

class clsHygieneConsumables {
public:
    // A new record: all three texts empty, new and dirty.
    clsHygieneConsumables() = default;

    void BeginEdit();
    // Puts back what BeginEdit took; the snapshot stays, so a second call restores it again.
    void CancelEdit();
    // Empties the texts; the flags stay.
    void CreateConsumable();
    // Removes the rows of this code; a record never stored writes nothing. The flags stay.
    void Delete();
    // Loads the row the recordset stands on (which is not moved): stored and clean.
    void GetHygieneConsumables(const db::Recordset& prsHygieneConsumables);
    // The description of the first row with this code; empty when there is none.
    static QString GetDescription(const QString& pstrCode);
    static bool CodeExists(const QString& pstrCode);
    // Writes a dirty record: one INSERT when new, one UPDATE otherwise. A database failure reaches
    // the caller and leaves the flags as they were.
    void Save();

    const QString& Code() const { return m_code; }
    void setCode(const QString& pstrValue);
    const QString& Description() const { return m_description; }
    void setDescription(const QString& pstrValue);
    const QString& Abbreviation() const { return m_abbreviation; }
    void setAbbreviation(const QString& pstrValue);

    bool IsNew() const { return m_new; }
    bool IsDirty() const { return m_dirty; }

private:
    struct Fields {
        QString code;
        QString description;
        QString abbreviation;
        bool isNew = true;
        bool dirty = true;
    };
    QString m_code;
    QString m_description;
    QString m_abbreviation;
    bool m_new = true;
    bool m_dirty = true;
    Fields m_kept;
};

} // namespace qb

#pragma once
// A service agent of the hygiene servicing: one row of ServiceAgent. Setting a field to another
// value (case counts) marks the record dirty; a record not yet stored starts dirty, so Save
// inserts it even when nothing was set. Codes are matched as values, never as patterns.

#include "platform/db/Recordset.h"

#include <QString>

namespace qb {

class clsServiceAgent {
public:
    // A new record: empty code and name, not active; new and dirty.
    clsServiceAgent() = default;

    void BeginEdit();
    // Puts back what BeginEdit took; the snapshot stays, so a second call restores it again.
    void CancelEdit();
    // Empties the texts and clears the active flag; the state flags stay.
    void CreateServiceAgent();
    // Removes the rows of this code; a record never stored writes nothing. The flags stay.
    void Delete();
    // Loads the row the recordset stands on (which is not moved): stored and clean.
    void GetServiceAgent(const db::Recordset& prsServiceAgent);
    static bool AgentCodeExists(const QString& pstrAgentCode);
    // Writes a dirty record: one INSERT when new, one UPDATE otherwise. A database failure reaches
    // the caller and leaves the flags as they were.
    void Save();

    const QString& AgentCode() const { return m_code; }
    void setAgentCode(const QString& pstrValue);
    const QString& AgentName() const { return m_name; }
    void setAgentName(const QString& pstrValue);
    bool IsActive() const { return m_active; }
    void setIsActive(bool pboolValue);

    bool IsNew() const { return m_new; }
    bool IsDirty() const { return m_dirty; }

private:
    struct Fields {
        QString code;
        QString name;
        bool active = false;
        bool isNew = true;
        bool dirty = true;
    };
    QString m_code;
    QString m_name;
    bool m_active = false;
    bool m_new = true;
    bool m_dirty = true;
    Fields m_kept;
};

} // namespace qb

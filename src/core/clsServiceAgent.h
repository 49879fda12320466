#pragma once
// A service agent of the hygiene servicing: one row of ServiceAgent. Setting a field to another
// value marks the record changed; Save writes only a changed record.

#include <QString>

namespace qb {

class clsServiceAgent {
public:
    // A new record: empty code and name, not active.
    clsServiceAgent() = default;

    const QString& AgentCode() const { return m_code; }
    void setAgentCode(const QString& value);
    const QString& AgentName() const { return m_name; }
    void setAgentName(const QString& value);
    bool IsActive() const { return m_active; }
    void setIsActive(bool value);

    // True until the record is loaded or saved.
    bool IsNew() const { return m_new; }
    bool IsChanged() const { return m_changed; }
    void BeginEdit();
    void CancelEdit();

    // Loads the agent with this code; false, the record unchanged, when there is none.
    bool LoadFromId(const QString& code);
    static bool AgentCodeExists(const QString& code);
    // A database failure reaches the caller.
    void Save();

private:
    struct Fields {
        QString code;
        QString name;
        bool active = false;
        bool isNew = true;
        bool changed = false;
    };
    QString m_code;
    QString m_name;
    bool m_active = false;
    bool m_new = true;
    bool m_changed = false;
    Fields m_kept;
};

} // namespace qb

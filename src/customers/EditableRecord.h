#pragma once
// The edit state that the customer's sites, persons and notes keep: new and dirty from
// construction, a change of value marks the record dirty, loading and saving clear both, and a
// copy of the values and flags that BeginEdit takes and CancelEdit puts back.

#include <optional>

namespace qb {

template <class Values>
class EditableRecord {
public:
    bool IsNew() const { return m_isNew; }
    bool IsDirty() const { return m_isDirty; }
    void BeginEdit() { m_copy = Copy{m_values, m_isNew, m_isDirty}; }
    // Without a BeginEdit first nothing changes.
    void CancelEdit()
    {
        if (!m_copy)
            return;
        m_values = m_copy->values;
        m_isNew = m_copy->isNew;
        m_isDirty = m_copy->isDirty;
    }

protected:
    // Stores the value and marks the record dirty only when it differs from the one held.
    template <class T, class U>
    void assign(T& field, const U& value)
    {
        if (field == value)
            return;
        field = value;
        m_isDirty = true;
    }
    void markClean()
    {
        m_isNew = false;
        m_isDirty = false;
    }

    Values m_values{};

private:
    struct Copy {
        Values values;
        bool isNew;
        bool isDirty;
    };
    bool m_isNew = true;
    bool m_isDirty = true;
    std::optional<Copy> m_copy;
};

} // namespace qb

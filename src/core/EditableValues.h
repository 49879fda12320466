#pragma once
// The values of a record that knows whether it is new (not stored) and dirty (changed since it
// was loaded or saved), with one edit snapshot to return to.

#include "platform/types/Error.h"

#include <optional>

namespace qb {

template <class Values> class EditableValues {
public:
    const Values& values() const { return m_current.values; }
    // For loads and saves, which set the flags themselves.
    Values& values() { return m_current.values; }

    bool isNew() const { return m_current.isNew; }
    bool isDirty() const { return m_current.isDirty; }
    void markClean() { m_current.isNew = m_current.isDirty = false; }

    // A value the record does not hold is stored and makes it dirty; the one it holds changes nothing.
    template <class T> void change(T Values::*member, const T& value)
    {
        T& held = m_current.values.*member;
        if (!(held == value)) {
            held = value;
            m_current.isDirty = true;
        }
    }

    // Takes the snapshot of the values and both flags, replacing an earlier one.
    void beginEdit() { m_snapshot = m_current; }
    // Back to the snapshot (again on every call); without one, an error and nothing changes.
    void cancelEdit()
    {
        if (!m_snapshot)
            throw Error(91, QStringLiteral("Object variable or With block variable not set"));
        m_current = *m_snapshot;
    }

private:
    struct State {
        Values values{};
        bool isNew = true;
        bool isDirty = true;
    };
    State m_current;
    std::optional<State> m_snapshot;
};

} // namespace qb

#pragma once
// The save state a stored record carries: 0 new, 1 saved and unchanged, 2 changed since. A real
// change turns a saved record into a changed one; a new one stays new.

#include <cstdint>

namespace qb {

class SaveState {
public:
    std::int32_t State() const { return m_state; }
    void setState(std::int32_t v) { m_state = v; }

protected:
    void markChanged()
    {
        if (m_state == 1)
            m_state = 2;
    }

private:
    std::int32_t m_state = 0;
};

} // namespace qb

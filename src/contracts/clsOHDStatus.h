#pragma once
// An off-hire day status: one row of OffHireDayStatus. Status 1 is the built-in "Auto Off-Hire
// Not Used", whose days count as rain days; it is always stored with both flags clear.

#include "platform/db/Recordset.h"

#include <QString>

#include <cstdint>

namespace qb {

class clsOHDStatus {
public:
    std::int32_t OHDSId() const { return m_id; }
    void setOHDSId(std::int32_t value);
    const QString& OHDStatus() const { return m_text; }
    void setOHDStatus(const QString& value);
    bool AutoAddOHD() const { return m_autoAdd; }
    void setAutoAddOHD(bool value);
    bool Block() const { return m_block; }
    void setBlock(bool value);

    bool IsNew() const { return m_new; }
    bool IsDirty() const { return m_dirty; }

    // Loads the status with this id; false, the object unchanged, when there is none.
    bool LoadFromId(std::int32_t id);
    void BeginEdit();
    void CancelEdit();
    // Empties the four fields; the flags stay as they are.
    void CreateOffHireDayStatus();
    // Takes the current row of the recordset: stored and clean.
    void GetOffHireDayStatus(db::Recordset& rs);
    // A new status is inserted and takes the id the database gave it; a stored one is updated.
    // A clean status writes nothing. A database failure reaches the caller.
    void Save();
    // Deletes a stored status unless it is status 1 or a booking or a recorded day holds it;
    // false, nothing deleted, when refused. A new status: nothing, true.
    bool Delete();
    // Whether any booking or recorded rain or off-hire day carries this status id.
    static bool IsStatusUsed(std::int32_t id);

private:
    struct Kept {
        std::int32_t id = 0;
        QString text;
        bool autoAdd = false;
        bool block = false;
        bool isNew = true;
        bool dirty = true;
    };
    std::int32_t m_id = 0;
    QString m_text;
    bool m_autoAdd = false;
    bool m_block = false;
    bool m_new = true;
    bool m_dirty = true;
    Kept m_kept;
};

} // namespace qb

#pragma once
// A cashier's till shift: one row of TransactionShift, numbered "SFT" and five digits. Only what
// the money documents need of it so far.

#include <QString>
#include <cstdint>

namespace qb {

class clsTransactionShift {
public:
    QString ShiftNumber() const { return m_shiftNumber; }
    void setShiftNumber(const QString& v) { m_shiftNumber = v; }
    std::int16_t UserId() const { return m_userId; }
    // True while the shift is open.
    bool Status() const { return m_status; }
    QString SuperVisorShiftNumber() const { return m_superVisorShiftNumber; }

    // Makes this the signed-in user's open shift: loads it, or starts one under the open
    // supervisor shift the user is attached to. The number is taken and the row written in one
    // write transaction, so two workstations never start the same number.
    void OpenShift();

private:
    QString m_shiftNumber;
    std::int16_t m_userId = 0;
    bool m_status = false;
    QString m_superVisorShiftNumber;
};

} // namespace qb

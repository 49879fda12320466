#pragma once
// A cashier's till shift: one row of TransactionShift, numbered "SFT" and five digits, running
// under a supervisor shift ("SUP" and five digits).

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <cstdint>

namespace qb {

// The error a money document meets when its shift is no longer open.
inline constexpr std::int32_t ShiftNotOpenError = static_cast<std::int32_t>(0x80040201u);

namespace db {
class Recordset;
}

class clsTransactionShift {
public:
    // Reads the current row; at the end of the set nothing changes. The set is neither moved
    // nor closed.
    void LoadFromRS(db::Recordset& prsTransactionShift);
    // Loads the shift of that number; a number not stored leaves the object as it was.
    void LoadFromId(const QString& pintShiftNumber);
    // Updates the row of this number, or inserts one; never writes the posting flags.
    void SaveShift();
    // Makes this the signed-in user's open shift: loads it, or starts one under the open
    // supervisor shift the user is attached to. The number is taken and the row written in one
    // write transaction, so two workstations never start the same number.
    void OpenShift();
    // The number of the user's open shift; empty when none. The object is not touched.
    static QString GetUserShiftNumber(std::int16_t pintUserId);

    // Why no new money document may be stored in the shift now: it was closed or cashed up. Empty
    // while it is open, for an empty number, a shift this database does not hold, and a shift the
    // running cash-up allows (ClosedShiftWrites). Read under the caller's write transaction, so
    // that a close cannot slip in between the check and the write.
    static QString NotOpenReason(const QString& shiftNumber);
    // Raises ShiftNotOpenError with that reason; nothing while the shift takes documents.
    static void RequireOpen(const QString& shiftNumber);

    bool CashupStatus() const { return m_cashupStatus; }
    void setCashupStatus(bool v) { m_cashupStatus = v; }
    QString InvoiceNum() const { return m_invoiceNum; }
    void setInvoiceNum(const QString& v) { m_invoiceNum = v; }
    QString InvoiceNum1() const { return m_invoiceNum1; }
    void setInvoiceNum1(const QString& v) { m_invoiceNum1 = v; }
    std::int16_t Location() const { return m_location; }
    void setLocation(std::int16_t v) { m_location = v; }
    DateTime ShiftEnd() const { return m_shiftEnd; }
    void setShiftEnd(const DateTime& v) { m_shiftEnd = v; }
    QString ShiftNumber() const { return m_shiftNumber; }
    void setShiftNumber(const QString& v) { m_shiftNumber = v; }
    DateTime ShiftStart() const { return m_shiftStart; }
    void setShiftStart(const DateTime& v) { m_shiftStart = v; }
    Currency ShiftTotal() const { return m_shiftTotal; }
    void setShiftTotal(Currency v) { m_shiftTotal = v; }
    Currency ShortOver() const { return m_shortOver; }
    void setShortOver(Currency v) { m_shortOver = v; }
    // True while the shift is open.
    bool Status() const { return m_status; }
    void setStatus(bool v) { m_status = v; }
    QString SuperVisorShiftNumber() const { return m_superVisorShiftNumber; }
    void setSuperVisorShiftNumber(const QString& v) { m_superVisorShiftNumber = v; }
    std::int16_t UserId() const { return m_userId; }
    void setUserId(std::int16_t v) { m_userId = v; }

private:
    void ClearShift();
    static QString GetOpenSupervisorShiftNumber(std::int16_t userId);

    bool m_cashupStatus = false;
    QString m_invoiceNum;
    QString m_invoiceNum1;
    std::int16_t m_location = 0;
    DateTime m_shiftEnd;
    QString m_shiftNumber;
    DateTime m_shiftStart;
    Currency m_shiftTotal;
    Currency m_shortOver;
    bool m_status = false;
    QString m_superVisorShiftNumber;
    std::int16_t m_userId = 0;
};

// While alive, the cash-up's own writes may store documents in the shift it is closing or cashing
// up, although that shift no longer takes sales. Only the named shift, only in this process.
class ClosedShiftWrites {
public:
    explicit ClosedShiftWrites(const QString& shiftNumber);
    ~ClosedShiftWrites();
    ClosedShiftWrites(const ClosedShiftWrites&) = delete;
    ClosedShiftWrites& operator=(const ClosedShiftWrites&) = delete;

    static bool Allowed(const QString& shiftNumber);

private:
    QString m_shiftNumber;
};

} // namespace qb

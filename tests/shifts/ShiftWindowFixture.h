#pragma once
// Users with till rights and user shifts under supervisor shifts, for the supervisor's shift
// window and its logic.

#include "ShiftsFixture.h"

#include "core/modGeneral/SqlText.h"

#include <initializer_list>

namespace qb::test {

// The rights' indexes in a user's permission text.
namespace right {
constexpr int ItemGrid = 9;
constexpr int ProfileR = 10;
constexpr int ProfileB = 11;
constexpr int SupervisorCashup = 12;
constexpr int Shop = 13;
} // namespace right

class ShiftWindowFixture : public ShiftsFixture {
protected:
    // The permission text holding these rights (the right with index i is the i-th character
    // from the right).
    static QString permission(std::initializer_list<int> rights)
    {
        QString bits(19, u'0');
        for (int r : rights)
            bits[18 - r] = u'1';
        return bits;
    }
    static void user(int id, const char* name, std::initializer_list<int> rights, bool inactive = false)
    {
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName, Permission, Inactive) VALUES ("_s + QString::number(id) +
                          u", "_s + SqlString(QString::fromUtf8(name)) + u", "_s + SqlString(permission(rights)) +
                          u", "_s + SqlBoolean(inactive) + u")"_s);
    }
    // A user shift under a supervisor shift; a closed one ended on 20 March 2026.
    static void userShift(const char* number, int userId, const char* superShift, bool open, const char* total = "0",
                          bool cashedUp = false)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status, ShiftTotal, CashUpStatus, "_s
                          u"SupervisorShiftNumber, ShiftEnd) VALUES ("_s +
                          SqlString(QString::fromUtf8(number)) + u", "_s + QString::number(userId) + u", "_s +
                          SqlBoolean(open) + u", "_s + QString::fromUtf8(total) + u", "_s + SqlBoolean(cashedUp) +
                          u", "_s + SqlString(QString::fromUtf8(superShift)) + u", "_s +
                          (open ? u"NULL"_s : u"#20 March 2026 18:00:00#"_s) + u")"_s);
    }
    static void supervisorShift(const char* number, int supervisorId, bool open)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionSupervisorShift ([Number], UserID, Status) VALUES ("_s +
                          SqlString(QString::fromUtf8(number)) + u", "_s + QString::number(supervisorId) + u", "_s +
                          SqlBoolean(!open) + u")"_s);
    }
    static void attach(int supervisorId, int userId)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionSupervisorChild (SupervisorId, UserId) VALUES ("_s +
                          QString::number(supervisorId) + u", "_s + QString::number(userId) + u")"_s);
    }
    // A document of the shift, settled unless said.
    static std::int32_t sale(const char* shift, const char* price, int type = 0, bool open = false)
    {
        return document(QString::fromUtf8(shift), type, 0, price, "0", u", Status"_s, u", "_s + SqlBoolean(open));
    }
};

} // namespace qb::test

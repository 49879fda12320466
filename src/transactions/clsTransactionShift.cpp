/*
 * Keeps a shift object in step with its TransactionShift row and decides whether a shift may still
 * take documents. OpenShift resumes the current user's open row or inserts a new one, while
 * LoadFromId and SaveShift copy the fields by shift number. RequireOpen turns the text from
 * NotOpenReason into an error, unless a living ClosedShiftWrites object exempts that shift. Those
 * exemptions sit in one list shared by the whole process.
 */
#include "transactions/clsTransactionShift.h"

#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A shift number is a key: compared with '=' so that "SFT0_001" finds only its own row.
QString byNumber(const QString& number)
{
    return u"SELECT * FROM TransactionShift WHERE ShiftNumber = "_s + SqlString(number);
}

QStringList& allowedClosedShifts()
{
    // Created on first use and kept until the program ends, so an exemption reaches every caller,
    // not just the code holding the object.
    static QStringList shifts;
    return shifts;
}

} // namespace

ClosedShiftWrites::ClosedShiftWrites(const QString& shiftNumber) : m_shiftNumber(shiftNumber)
{
    allowedClosedShifts().append(shiftNumber);
}

// Takes off one entry only. When two objects name the same shift, it stays exempt until the second
// one is destroyed as well.
ClosedShiftWrites::~ClosedShiftWrites() { allowedClosedShifts().removeOne(m_shiftNumber); }

// Ignores case, so an exemption for "SFT0001" also covers "sft0001".
bool ClosedShiftWrites::Allowed(const QString& shiftNumber)
{
    return allowedClosedShifts().contains(shiftNumber, Qt::CaseInsensitive);
}

// An empty result means no objection. That covers a blank number, an exempt shift and a number
// without a row, as well as a shift that is really open.
QString clsTransactionShift::NotOpenReason(const QString& shiftNumber)
{
    if (shiftNumber.trimmed().isEmpty() || ClosedShiftWrites::Allowed(shiftNumber))
        return QString();
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Status, CashUpStatus FROM TransactionShift WHERE ShiftNumber = ?"_s,
                             {Variant(shiftNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QString reason;
    if (!rs->eof()) {
        const QString shift = u"Shift "_s + shiftNumber.trimmed();
        const QString refused = u", so it takes no more documents and nothing was saved. "_s;
        // Tested before Status because the advice differs: a shift that is both cashed up and
        // closed gets the message that offers only a new shift, not re-opening.
        if (fields::readBool(rs->value(u"CashUpStatus"_s)))
            reason = shift + u" has been cashed up by the supervisor"_s + refused +
                     u"Sign in again to start a new shift, then save this again."_s;
        else if (!fields::readBool(rs->value(u"Status"_s)))
            reason = shift + u" has been closed"_s + refused +
                     u"Ask the supervisor to re-open it, or sign in again to start a new shift, then save this "_s
                     u"again."_s;
    }
    rs->close();
    return reason;
}

// Call this before writing anything, since the message tells the user that nothing was saved.
void clsTransactionShift::RequireOpen(const QString& shiftNumber)
{
    const QString reason = NotOpenReason(shiftNumber);
    if (!reason.isEmpty())
        throw Error(ShiftNotOpenError, reason, u"clsTransactionShift"_s);
}

void clsTransactionShift::LoadFromRS(db::Recordset& rs)
{
    // Without a row the fields keep their old values and the caller gets no sign of it. OpenShift
    // therefore clears the object first.
    if (rs.eof())
        return;
    m_shiftNumber = fields::readText(rs.value(u"ShiftNumber"_s));
    m_cashupStatus = fields::readBool(rs.value(u"CashUpStatus"_s));
    m_invoiceNum = fields::readText(rs.value(u"InvoiceNum"_s));
    m_invoiceNum1 = fields::readText(rs.value(u"InvoiceNum1"_s));
    m_location = fields::readInt16(rs.value(u"Location"_s));
    m_shiftEnd = fields::readDate(rs.value(u"ShiftEnd"_s));
    m_shiftStart = fields::readDate(rs.value(u"ShiftStart"_s));
    m_shiftTotal = fields::readMoney(rs.value(u"ShiftTotal"_s));
    m_shortOver = fields::readMoney(rs.value(u"ShortOver"_s));
    m_status = fields::readBool(rs.value(u"Status"_s));
    m_superVisorShiftNumber = fields::readText(rs.value(u"SuperVisorShiftNumber"_s));
    m_userId = fields::readInt16(rs.value(u"UserID"_s));
}

// An unknown number leaves the object as it was, so compare the shift number afterwards if the row
// may be missing.
void clsTransactionShift::LoadFromId(const QString& shiftNumber)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(byNumber(shiftNumber), db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    LoadFromRS(*rs);
    rs->close();
}

void clsTransactionShift::SaveShift()
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(byNumber(m_shiftNumber), db::CursorType::ForwardOnly, db::LockType::Optimistic);
    // The key is written only to a new row; an existing row was found by that same number. All
    // other fields are written in both cases, so values not loaded beforehand replace what the row
    // held.
    if (rs->eof()) {
        rs->addNew();
        rs->setValue(u"ShiftNumber"_s, Variant(m_shiftNumber));
    }
    rs->setValue(u"CashUpStatus"_s, Variant(m_cashupStatus));
    rs->setValue(u"InvoiceNum"_s, Variant(m_invoiceNum));
    rs->setValue(u"InvoiceNum1"_s, Variant(m_invoiceNum1));
    rs->setValue(u"Location"_s, Variant(m_location));
    rs->setValue(u"ShiftEnd"_s, Variant(m_shiftEnd));
    rs->setValue(u"ShiftStart"_s, Variant(m_shiftStart));
    rs->setValue(u"ShiftTotal"_s, Variant(m_shiftTotal));
    rs->setValue(u"ShortOver"_s, Variant(m_shortOver));
    rs->setValue(u"Status"_s, Variant(m_status));
    rs->setValue(u"SuperVisorShiftNumber"_s, Variant(m_superVisorShiftNumber));
    rs->setValue(u"UserID"_s, Variant(std::int32_t{m_userId}));
    rs->update();
    rs->close();
}

// Both dates fall back to today instead of an empty date, and the status to closed. The row in the
// database is not touched.
void clsTransactionShift::ClearShift()
{
    m_shiftNumber.clear();
    m_invoiceNum.clear();
    m_invoiceNum1.clear();
    m_superVisorShiftNumber.clear();
    m_cashupStatus = false;
    m_status = false;
    m_location = 0;
    m_userId = 0;
    m_shiftTotal = Currency();
    m_shortOver = Currency();
    m_shiftEnd = fields::today();
    m_shiftStart = fields::today();
}

QString clsTransactionShift::GetOpenSupervisorShiftNumber(std::int16_t userId)
{
    return SupervisorShiftOfUser(userId).trimmed();
}

QString clsTransactionShift::GetUserShiftNumber(std::int16_t userId) { return OpenShiftNumberOfUser(userId); }

void clsTransactionShift::OpenShift()
{
    const std::shared_ptr<clsUser>& user = CurrentUser();
    // This check and the connection check run before ClearShift, so a failure here leaves the
    // object's fields untouched.
    if (!user)
        throw Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s);
    if (!CompanyConnection())
        throw db::objectClosed();
    const std::int16_t userId = user->Id();
    // Finding no open shift, working out the next number and inserting the row belong to one
    // transaction. An exception on the way leaves the guard uncommitted.
    db::TransactionGuard guard(CompanyConnection());
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM TransactionShift WHERE UserID = "_s + SqlNumber(std::int32_t{userId}) +
                                 u" AND Status = True"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    ClearShift();
    // The query sets no order, so if the user has several open rows, the first one returned is
    // taken.
    if (!rs->eof()) {
        LoadFromRS(*rs);
        rs->close();
        guard.commit();   // only read: ending it uncommitted would spoil an outer guard
        return;
    }
    rs->close();

    // The new number follows the last one used, so it must be read inside the same transaction as
    // the insert.
    const QString number = NextAlphaNumericCode(LastShiftNumber());
    const QString supervisor = GetOpenSupervisorShiftNumber(userId);
    InsertInvoiceUserShift(userId, number, supervisor);
    guard.commit();
    // Filled in only after the commit, so the object does not name a shift whose insert failed; it
    // stays cleared in that case. The other fields keep the defaults from ClearShift.
    m_shiftNumber = number;
    m_shiftStart = clock::now();
    m_superVisorShiftNumber = supervisor;
    m_userId = userId;
    m_status = true;
}

} // namespace qb

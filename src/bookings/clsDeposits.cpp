#include "bookings/clsDeposits.h"

#include "core/CompanyConnection.h"
#include "core/clsUser.h"
#include "platform/db/Connection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

clsDeposits::clsDeposits() { reset(); }

void clsDeposits::reset()
{
    m_amount = Currency();
    m_raised = m_applied = m_refunded = m_refundAndCancel = false;
    m_forfeitAmount = m_forfeitPerc = m_refundAmount = m_amountPaid = Currency();
    m_dateRaised = m_dateCompleted = m_dateDue = DateTime();
    m_invNum.clear();
    m_shiftNumber = CurrentShiftNumber();
    m_rowExists = false;
}

void clsDeposits::setResNum(std::int32_t value)
{
    m_resNum = value;
    if (value != 0)
        load();
    else
        reset();
}

void clsDeposits::load()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Deposits WHERE ResNum = "_s + SqlNumber(m_resNum),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        reset();
    } else {
        const auto read = [&rs](const char16_t* column, const QString& type) {
            return NzTyped(rs->value(QString::fromUtf16(column)), type);
        };
        m_amount = read(u"Amount", u"CURRENCY"_s).toCurrency();
        m_raised = read(u"Raised", u"BOOLEAN"_s).toBool();
        m_applied = read(u"Applied", u"BOOLEAN"_s).toBool();
        m_refunded = read(u"Refunded", u"BOOLEAN"_s).toBool();
        m_refundAndCancel = read(u"RefundAndCancel", u"BOOLEAN"_s).toBool();
        m_forfeitAmount = read(u"ForfeitAmount", u"CURRENCY"_s).toCurrency();
        m_refundAmount = read(u"RefundAmount", u"CURRENCY"_s).toCurrency();
        m_forfeitPerc = read(u"ForfeitPerc", u"CURRENCY"_s).toCurrency();
        m_dateRaised = read(u"DateRaised", u"DATE"_s).toDate();
        m_dateCompleted = read(u"DateCompleted", u"DATE"_s).toDate();
        m_invNum = read(u"InvNum", u"STRING"_s).toString();
        m_amountPaid = read(u"AmountPaid", u"CURRENCY"_s).toCurrency();
        m_dateDue = read(u"DateDue", u"DATE"_s).toDate();
        m_rowExists = true;
    }
    rs->close();
}

bool clsDeposits::Raise(Currency depositAmount, const DateTime& raiseDate)
{
    m_amount = depositAmount;
    m_raised = depositAmount > Currency();
    m_dateRaised = m_raised ? raiseDate : DateTime();
    m_dateDue = m_dateRaised;
    return false;
}

bool clsDeposits::Apply(const DateTime& applyDate, const QString& shiftNumber)
{
    if (!m_raised)
        return true;
    m_applied = true;
    m_dateCompleted = applyDate;
    if (!shiftNumber.isEmpty())
        m_shiftNumber = shiftNumber;
    return false;
}

bool clsDeposits::Refund(Currency refundAmount, const DateTime& refundDate, bool refundAndCancel, bool partialRefund)
{
    if (!m_raised)
        return true;
    if (partialRefund) {
        m_forfeitAmount = Currency();
        m_forfeitPerc = Currency();
    } else {
        m_forfeitAmount = m_amountPaid - refundAmount;
        // Nothing paid, nothing forfeited in proportion.
        const double paid = m_amountPaid.toDouble();
        m_forfeitPerc = paid == 0.0 ? Currency()
                                    : Currency::fromDouble(std::nearbyint(m_forfeitAmount.toDouble() / paid * 10000.0) / 100.0);
    }
    m_refunded = true;
    m_refundAmount = refundAmount;
    m_refundAndCancel = refundAndCancel;
    m_dateCompleted = refundDate;
    return false;
}

void clsDeposits::SaveRow(std::int32_t resNum)
{
    if (resNum != -1)
        m_resNum = resNum;
    // By ResNum whatever was read: a booking saved as a copy takes its deposit to the new number.
    const std::int32_t updated = ExecuteCompanySql(u"UPDATE Deposits SET Amount = "_s + SqlNumber(m_amount) + u", Raised = "_s +
                          SqlBoolean(m_raised) + u", Applied = "_s + SqlBoolean(m_applied) + u", RefundAmount = "_s +
                          SqlNumber(m_refundAmount) + u", Refunded = "_s + SqlBoolean(m_refunded) +
                          u", ForfeitAmount = "_s + SqlNumber(m_forfeitAmount) + u", ForfeitPerc = "_s +
                          SqlNumber(m_forfeitPerc) + u", DateRaised = "_s + SqlDate(m_dateRaised) +
                          u", DateCompleted = "_s + SqlDate(m_dateCompleted) + u", InvNum = "_s + SqlString(m_invNum) +
                          u", AmountPaid = "_s + SqlNumber(m_amountPaid) + u", RefundAndCancel = "_s +
                          SqlBoolean(m_refundAndCancel) + u", DateDue = "_s + SqlDate(m_dateDue) +
                          u" WHERE ResNum = "_s + SqlNumber(m_resNum));
    if (updated == 0) {
        ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Amount, Raised, Applied, Refunded, ForfeitAmount, "
                          u"ForfeitPerc, DateRaised, DateCompleted, InvNum, AmountPaid, DateDue, RefundAndCancel, "
                          u"RefundAmount) VALUES ("_s +
                          SqlNumber(m_resNum) + u", "_s + SqlNumber(m_amount) + u", "_s + SqlBoolean(m_raised) +
                          u", "_s + SqlBoolean(m_applied) + u", "_s + SqlBoolean(m_refunded) + u", "_s +
                          SqlNumber(m_forfeitAmount) + u", "_s + SqlNumber(m_forfeitPerc) + u", "_s +
                          SqlDate(m_dateRaised) + u", "_s + SqlDate(m_dateCompleted) + u", "_s + SqlString(m_invNum) +
                          u", "_s + SqlNumber(m_amountPaid) + u", "_s + SqlDate(m_dateDue) + u", "_s +
                          SqlBoolean(m_refundAndCancel) + u", "_s + SqlNumber(m_refundAmount) + u")"_s);
    }
    m_rowExists = true;
}

void clsDeposits::Save(std::int32_t resNum)
{
    try {
        SaveRow(resNum);
    } catch (const Error& e) {
        RaiseDepositSaveError(e);
    }
}

void RaiseDepositSaveError(const Error& error)
{
    if (CompanyConnection() && CompanyConnection()->transactionDepth() > 0)
        throw DepositSaveError(error);
    ui::prompts().msgBox(u"The following error occurred while saving to the Deposit table :\n"_s +
                             QString::number(error.number()) + u"  -  "_s + error.description(),
                         ui::vbCritical, u"Quellbay"_s);
    throw Error(error.number(), error.description(), error.source());
}

} // namespace qb

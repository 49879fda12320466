#include "shifts/CashUpPosting.h"

#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "shifts/ShiftQueries.h"
#include "shifts/ShiftSupport.h"
#include "transactions/clsTransaction.h"
#include "transactions/modPOS.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

std::shared_ptr<ShiftPosting>& installedPosting()
{
    static std::shared_ptr<ShiftPosting> posting;
    return posting;
}

// Why the shift can no longer be cashed up; empty while it is closed and not cashed up.
QString passedOverReason(const QString& shiftNumber)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Status, CashUpStatus FROM TransactionShift WHERE ShiftNumber = ?"_s, {Variant(shiftNumber)},
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QString reason;
    if (rs->eof())
        reason = u"The shift no longer exists."_s;
    else if (fields::readBool(rs->field(u"CashUpStatus"_s).value()))
        reason = u"The shift was cashed up meanwhile."_s;
    else if (fields::readBool(rs->field(u"Status"_s).value()))
        reason = u"The shift was re-opened meanwhile."_s;
    rs->close();
    return reason;
}

} // namespace

ShiftPosting* InstalledShiftPosting() { return installedPosting().get(); }

void InstallShiftPosting(std::shared_ptr<ShiftPosting> posting) { installedPosting() = std::move(posting); }

CashUpPosting::CashUpPosting(bool pastelPartner, ResultShown shown, BeforeShift before)
    : m_pastelPartner(pastelPartner), m_shown(std::move(shown)), m_before(std::move(before))
{
}

void CashUpPosting::MarkShiftTransactionsCashedUp(const QString& shiftNumber)
{
    static const std::int32_t settled[] = {0, 1, 2, 3, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 21, 22, 27};
    const auto documents = ShiftQueries::GetShiftTransactionsToCashUp(shiftNumber);
    for (const auto& document : *documents) {
        if (document->SupervisorCashupStatus() ||
            std::find(std::begin(settled), std::end(settled), document->TransactionType()) == std::end(settled))
            continue;
        document->setSupervisorCashupStatus(true);
        SavePOSTransaction(*document);
    }
}

void CashUpPosting::MarkShiftCashedUp(const CashUpShiftChoice::Row& row, const QString& lastDocumentNumber)
{
    ExecuteCompanySql(u"UPDATE TransactionShift SET CashupStatus = True WHERE ShiftNumber = ?"_s,
                      {Variant(row.ShiftNumber)});
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Users.UserName, Users.UserID FROM TransactionShift INNER JOIN Users ON Users.UserId = "
        u"TransactionShift.UserID WHERE TransactionShift.ShiftNumber = ?"_s,
        {Variant(row.ShiftNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    CashUpAuditRecord record;
    record.ShiftNumber = row.ShiftNumber;
    record.ShiftTotal = row.Total;
    record.InvNum = lastDocumentNumber.trimmed();
    if (!rs->eof()) {
        record.UserName = fields::readText(rs->field(u"UserName"_s).value());
        record.Location = ShiftSupport::UserLocationCode(fields::readInt16(rs->field(u"UserID"_s).value()), QString());
    }
    rs->close();
    m_audit.push_back(record);
}

bool CashUpPosting::cashUpOne(const CashUpShiftChoice::Row& row, ShiftPosting* posting)
{
    if (m_before)
        m_before(row.ShiftNumber);
    CashUpShiftResult result{row.ShiftNumber, row.UserName, false, QString()};
    // The shift's row is read again under the write lock, so two supervisors cannot cash up one
    // shift twice; a run killed midway leaves each shift either wholly cashed up or untouched.
    db::TransactionGuard guard(CompanyConnection());
    result.Reason = passedOverReason(row.ShiftNumber);
    if (!result.Reason.isEmpty()) {
        guard.commit();
        if (m_shown)
            m_shown(result);
        return true;
    }
    ShiftPostingOutcome outcome;
    if (posting)
        outcome = posting->ImportShift(row.ShiftNumber, row.UserName);
    else
        MarkShiftTransactionsCashedUp(row.ShiftNumber);
    if (posting && m_pastelPartner)
        ExecuteCompanySql(u"UPDATE OpenItemHelper SET CashupStatus = True WHERE ShiftNumber = ?"_s,
                          {Variant(row.ShiftNumber)});
    result.Succeeded = outcome.succeeded();
    if (!outcome.UnlinkedItemCode.isEmpty())
        result.Error = u"Item ("_s + outcome.UnlinkedItemCode + u") has not been linked to Pastel."_s;
    else if (outcome.DocumentImportResult != u"0"_s)
        result.Error = outcome.DocumentImportResult;
    else if (outcome.JournalImportResult != u"0"_s)
        result.Error = outcome.JournalImportResult;
    if (result.Succeeded)
        MarkShiftCashedUp(row, outcome.LastDocumentNumber);
    guard.commit();
    if (m_shown)
        m_shown(result);
    return result.Succeeded;
}

bool CashUpPosting::PostShiftsToPackage(const CashUpShiftChoice& shifts, ShiftPosting& posting)
{
    m_audit.clear();
    bool succeeded = true;
    for (const CashUpShiftChoice::Row& row : shifts.Checked())
        succeeded = cashUpOne(row, &posting) && succeeded;
    return succeeded;
}

void CashUpPosting::CashUpShiftsWithoutPackage(const CashUpShiftChoice& shifts)
{
    m_audit.clear();
    for (const CashUpShiftChoice::Row& row : shifts.Checked())
        cashUpOne(row, nullptr);
}

} // namespace qb

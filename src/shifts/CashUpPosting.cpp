#include "shifts/CashUpPosting.h"

#include "accounting/PackagePostingLog.h"
#include "accounting/clsOpenItemHelper.h"

#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompts.h"
#include "shifts/ShiftSupport.h"
#include "transactions/clsTransactionShift.h"

#include <QHash>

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
    // One statement over the documents the shift's cash-up read would load: only their mark
    // changes, where saving each loaded document would write every column back.
    ExecuteCompanySql(u"UPDATE TransactionHeader SET SupervisorCashupStatus = True WHERE ShiftNumber = ? AND "
                      u"SupervisorDelete = False AND SupervisorCashupStatus = False AND TransactionType IN "
                      u"(0, 1, 2, 3, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 21, 22, 27)"_s,
                      {Variant(shiftNumber)});
}

void CashUpPosting::CheckInternalMaintenanceAccounts()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ID, CustCode, SuppCode, BranchId FROM TransactionHeader WHERE SupervisorCashupStatus = False AND "
        u"PaymentType = 8 AND TransactionType = 21"_s,
        db::CursorType::Static, db::LockType::ReadOnly);
    std::vector<std::pair<std::int32_t, std::int32_t>> unnamed;   // document, branch
    for (; !rs->eof(); rs->moveNext())
        if (fields::readText(rs->field(u"CustCode"_s).value()).isEmpty() &&
            fields::readText(rs->field(u"SuppCode"_s).value()).isEmpty())
            unnamed.emplace_back(fields::readInt32(rs->field(u"ID"_s).value()),
                                 fields::readInt32(rs->field(u"BranchId"_s).value()));
    rs->close();
    QHash<std::int32_t, QString> branchCodes;
    for (const auto& [id, branch] : unnamed) {
        auto code = branchCodes.find(branch);
        if (code == branchCodes.end())
            code = branchCodes.insert(branch, GetBranchCustCode(branch));
        ExecuteCompanySql(u"UPDATE TransactionHeader SET SuppCode = ? WHERE ID = ?"_s, {Variant(*code), Variant(id)});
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
    const auto shown = [&] {
        if (m_shown)
            m_shown(result);
    };
    if (m_cancelled && m_cancelled()) {
        result.Reason = u"The cash-up was cancelled before this shift."_s;
        shown();
        return false;
    }
    // The package keeps what it took whatever happens here afterwards: each document is marked
    // on its own as the package answers, so no guard may span the posting. One cash-up at a time
    // holds the shift instead, with a package or without.
    if (!PackagePostingLog::ClaimShift(row.ShiftNumber)) {
        result.Reason = u"The shift is being cashed up at another workstation."_s;
        shown();
        return false;
    }
    struct Release {
        const QString& shiftNumber;
        ~Release() { PackagePostingLog::ReleaseShift(shiftNumber); }
    } release{row.ShiftNumber};
    if (!posting) {
        // The shift's row is read again under the write lock, so two supervisors cannot cash up
        // one shift twice; a run killed midway leaves each shift wholly cashed up or untouched.
        db::TransactionGuard guard(CompanyConnection());
        result.Reason = passedOverReason(row.ShiftNumber);
        if (result.Reason.isEmpty() && PackagePostingLog::ShiftPostingUnfinished(row.ShiftNumber)) {
            // The package holds part of the shift, or may: marked here, the rest would never reach
            // it, and nothing would be left to find what went in.
            result.Error = QString::fromLatin1(PostingCutShortLine);
        } else if (result.Reason.isEmpty()) {
            MarkShiftTransactionsCashedUp(row.ShiftNumber);
            result.Succeeded = true;
            MarkShiftCashedUp(row, QString());
            // What the documents it leaves open owe a package (a reversal's journal) stays for the
            // cash-up that posts them.
        }
        guard.commit();
        shown();
        return result.Error.isEmpty();
    }
    {
        db::TransactionGuard guard(CompanyConnection());
        result.Reason = passedOverReason(row.ShiftNumber);
        guard.commit();
    }
    if (!result.Reason.isEmpty()) {
        shown();
        return true;
    }
    ShiftPostingOutcome outcome;
    {
        // The posting's own documents belong to the shift it is cashing up, closed as it is.
        const ClosedShiftWrites postingWrites(row.ShiftNumber);
        posting->SetShiftListValues(row.Total, row.EndDateCell);
        try {
            outcome = posting->ImportShift(row.ShiftNumber, row.UserName);
        } catch (const std::exception& e) {
            // A fault of the package's library fails this shift, never the cash-up: the shift stays
            // open with the fault shown, and what the package took is asked for next time.
            outcome = ShiftPostingOutcome{};
            outcome.DocumentImportResult =
                PackageFaultText(e, u"The accounting package failed while the shift was posted."_s);
        }
    }
    result.Succeeded = outcome.succeeded();
    if (!outcome.UnlinkedItemCode.isEmpty())
        result.Error = u"Item ("_s + outcome.UnlinkedItemCode + u") has not been linked to Pastel."_s;
    else if (outcome.DocumentImportResult != u"0"_s)
        result.Error = outcome.DocumentImportResult;
    else if (outcome.JournalImportResult != u"0"_s)
        result.Error = outcome.JournalImportResult;
    {
        db::TransactionGuard guard(CompanyConnection());
        if (m_pastelPartner)
            ExecuteCompanySql(u"UPDATE OpenItemHelper SET CashupStatus = True WHERE ShiftNumber = ?"_s,
                              {Variant(row.ShiftNumber)});
        if (result.Succeeded) {
            MarkShiftCashedUp(row, outcome.LastDocumentNumber);
            PackagePostingLog::FinishShift(row.ShiftNumber);
        }
        guard.commit();
    }
    shown();
    return result.Succeeded;
}

bool CashUpPosting::PostShiftsToPackage(const CashUpShiftChoice& shifts, ShiftPosting& posting)
{
    m_audit.clear();
    posting.StartCashUp();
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

namespace {

Variant firstValue(const QString& sql, const QString& ref)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(sql, {Variant(ref)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const Variant value = rs->eof() ? Variant::null() : rs->field(0).value();
    rs->close();
    return value;
}

} // namespace

Currency CashUpPosting::GetOpenItemReceiptAmount(const QString& ref)
{
    return fields::readMoney(
        firstValue(u"SELECT Amount FROM OpenItemHelper WHERE Ref = ? AND OIType = 1 ORDER BY OIId"_s, ref));
}

std::int32_t CashUpPosting::CountOpenItemAllocations(const QString& ref)
{
    return fields::readInt32(firstValue(
        u"SELECT COUNT(*) FROM OpenItemHelper WHERE Ref = ? AND PAction = 2 AND OIType IN (2, 3)"_s, ref));
}

Currency CashUpPosting::GetOpenItemBalanceAmount(const QString& ref)
{
    return fields::readMoney(firstValue(
        u"SELECT Amount FROM OpenItemHelper WHERE Ref = ? AND PAction = 2 AND OIType = 6 ORDER BY OIId"_s, ref));
}

Currency CashUpPosting::SumOpenItemAllocations(const QString& ref)
{
    return fields::readMoney(firstValue(
        u"SELECT SUM(Amount) FROM OpenItemHelper WHERE Ref = ? AND PAction = 2 AND OIType IN (2, 3, 4, 5)"_s, ref));
}

std::int32_t CashUpPosting::GetOpenItemBalanceId(const QString& ref)
{
    return fields::readInt32(firstValue(
        u"SELECT OIId FROM OpenItemHelper WHERE Ref = ? AND PAction = 2 AND OIType = 6 ORDER BY OIId"_s, ref));
}

void CashUpPosting::ClassifyOpenItemAllocations()
{
    using namespace openitem;
    db::TransactionGuard guard(CompanyConnection());
    collOpenItemHelper rows;
    rows.GetOpenItemByNotUpdated(Waiting, true);

    // The balance row is written with its new amount, also where the walk holds it further on.
    const auto setBalance = [&rows](std::int32_t id, Currency amount) {
        clsOpenItemHelper balance;
        if (!balance.LoadFromId(id))
            return;
        balance.Amount = balance.NewAmount = amount;
        balance.Updated = false;
        balance.Save();
        for (const auto& row : rows)
            if (row->OIId == id)
                *row = balance;
    };
    const auto becomes = [](clsOpenItemHelper& row, std::int16_t type) {
        if (row.OIType == type)
            return;
        row.OIType = type;
        row.Save();
    };

    QString current;
    Currency received;
    Currency allocated;
    for (const auto& item : rows) {
        clsOpenItemHelper& row = *item;
        if (row.Ref != current) {
            current = row.Ref;
            received = GetOpenItemReceiptAmount(current);
            const std::int32_t count = CountOpenItemAllocations(current);
            const Currency balance = GetOpenItemBalanceAmount(current);
            allocated = SumOpenItemAllocations(current);
            const std::int32_t balanceId = GetOpenItemBalanceId(current);
            if (count == 1) {
                if (row.OIType != AllocationOtherPath) {
                    row.OIType = row.Amount < received ? NotUsedUp : UsedUp;
                    row.Save();
                } else if (balanceId != 0 && balance > row.Amount) {
                    setBalance(balanceId, balance - row.Amount);
                    row.OIType = NotUsedUp;
                    row.Save();
                }
                continue;
            }
            if (received > allocated + balance) {
                // What the allocations leave; a receipt without a balance row gets a new one, so
                // that the row in hand keeps its own allocation.
                const Currency left = received - allocated;
                if (balanceId != 0) {
                    setBalance(balanceId, left);
                } else {
                    clsOpenItemHelper created = row;
                    created.OIId = 0;
                    created.MatchRef.clear();
                    created.Amount = created.NewAmount = left;
                    created.PAction = Waiting;
                    created.OIType = Balance;
                    created.Updated = false;
                    created.Save();
                }
            }
            if (row.OIType == AllocationOtherPath)
                ui::prompts().msgBox(u"OIType = 3 intAllocatedCount > 1"_s, ui::vbOKOnly);
            else if (received == allocated)
                becomes(row, UsedUp);
            else if (received > allocated)
                becomes(row, NotUsedUp);
            continue;
        }
        if (row.OIType == AllocationOtherPath ? received >= allocated : received == allocated)
            becomes(row, NotUsedUp);
    }
    guard.commit();
}

} // namespace qb

/*
 * Holds the choices and small updates around invoicing a contract. ChooseInvoiceShift gives either
 * a shift or the reason there is none, asking for open shifts only where the branch needs them.
 * The credit note functions join numbers and carry a refund to the container line in memory. The
 * last two work on the database: one finds the newest closed volume of a long-term contract, the
 * other closes the newest one on rent together with its lines and items.
 */
#include "contracts/ContractInvoiceRules.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/CompanyConnection.h"
#include "core/RowStamps.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "items/ItemReadScope.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr int CreditNoteNumbersWidth = 100;

// A look-up that was not supplied counts as no open shift.
QString ask(const std::function<QString()>& lookUp) { return lookUp ? lookUp() : QString(); }

} // namespace

InvoiceShiftChoice ChooseInvoiceShift(const InvoiceShiftFacts& f)
{
    // Tested before the cashier rule, so at a branch of both kinds an account customer goes by the
    // invoice users' shift and a cash account by the cashier's.
    if (f.InvoiceUserBranch && !f.CashAccount) {
        const QString shift = ask(f.OpenInvoiceUserShift);
        if (shift.isEmpty())
            return {QString(), u"Invoice User Shift not open"_s};
        // This text marks several open shifts and is not a shift to book on.
        if (shift == u"InvoiceUsers"_s)
            return {QString(), u"Multiple Invoice User Shifts open"_s};
        return {shift, QString()};
    }
    if (f.CashierBranch && !f.UserIsCashier) {
        const QString shift = ask(f.OpenCashierShift);
        if (shift.isEmpty())
            return {QString(), u"Cashier Shift not open"_s};
        if (shift == u"Cashiers"_s)
            return {QString(), u"Multiple Cashier Shifts open"_s};
        return {shift, QString()};
    }
    return {f.UserShift, QString()};
}

QString JoinCreditNoteNumbers(const QString& existing, const QString& added)
{
    const QString joined = existing.isEmpty() ? added : existing + u", "_s + added;
    // Only the first 100 characters are kept, so the newest number is the one cut: after 98
    // existing characters and the separator nothing of it remains. The shown text below has no
    // such limit.
    return joined.left(CreditNoteNumbersWidth);
}

QString JoinShownCreditNoteNumbers(const QString& shown, const QString& added)
{
    return shown.isEmpty() ? added : shown + u", "_s + added;
}

bool CarryCreditNoteRefund(clsGroupReservation& contract, bool refundDue, Currency refundAmount)
{
    if (refundDue || refundAmount == Currency())
        return false;
    for (const collReservations::ReservationPtr& line : contract.Reservations()) {
        if (!line->ItemCode().startsWith(u"ZGR"_s))
            continue;
        // The refund moves from receipts to credit note refunds: with 0 refunded and 500 received,
        // 120 gives 120 and 380. Only the first container line takes it, and without one the
        // result is false and nothing changes.
        line->setCNRefundAmount(line->CNRefundAmount() + refundAmount);
        line->setReceiptTotal(line->ReceiptTotal() - refundAmount);
        return true;
    }
    return false;
}

std::int32_t LastClosedVolume(std::int32_t contractId)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TOP 1 Number FROM Groups WHERE ContractID = "_s + SqlNumber(contractId) +
            u" AND Status IN ('R', 'A') ORDER BY Number DESC"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // 0 stands for no closed volume and also for a null number.
    const std::int32_t number = rs->eof() ? 0 : NzTyped(rs->field(0).value(), u"LONG"_s).toInt32();
    rs->close();
    return number;
}

void CloseNewestOnRentVolume(std::int32_t contractId)
{
    // Opened before the volume is read, so that the volume, its items and its booking lines are
    // closed together or not at all.
    db::TransactionGuard guard(CompanyConnection());
    const db::RecordsetPtr volume = OpenCompanyRecordset(
        u"SELECT TOP 1 Number FROM Groups WHERE ContractID = "_s + SqlNumber(contractId) +
            u" AND Status = 'L' ORDER BY Number DESC"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const std::int32_t number = volume->eof() ? 0 : NzTyped(volume->field(0).value(), u"LONG"_s).toInt32();
    volume->close();
    // Without a volume on rent nothing is written and the empty transaction is simply committed.
    if (number != 0) {
        UpdateStampedRows(u"Groups"_s, u"Status = 'C'"_s, u"Number = "_s + SqlNumber(number));
        const db::RecordsetPtr lines = OpenCompanyRecordset(
            u"SELECT ItemCode FROM Bookings WHERE GroupNumber = "_s + SqlNumber(number),
            db::CursorType::Static, db::LockType::ReadOnly);
        for (; !lines->eof(); lines->moveNext()) {
            const QString code = NzTyped(lines->field(0).value(), u"STRING"_s).toString();
            // Container lines and lines without a code have no item to put back in stock.
            if (!code.isEmpty() && !code.startsWith(u"ZGR"_s)) {
                ForgetHeldItem(code);
                ExecuteCompanySql(u"UPDATE Item SET InStock = 1, OnRent = 0, Available = 1 WHERE Code = "_s +
                                  SqlString(code));
            }
        }
        lines->close();
        // Covers all lines of the volume, including the container line that the item loop passes
        // over.
        UpdateStampedRows(u"Bookings"_s, u"Status = 'C'"_s, u"GroupNumber = "_s + SqlNumber(number));
    }
    guard.commit();
}

} // namespace qb

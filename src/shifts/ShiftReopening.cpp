/*
 * Puts a cashed-up shift back in the open state after the user has confirmed twice and typed its
 * number. ReopenUpdatedShift first asks ReopenTargetSupervisorShift where the shift may go, which
 * in turn uses NewestOpenSupervisorShift when the shift's own supervisor shift is closed. It then
 * refuses a shift whose package posting is unfinished, and otherwise resets the cash-up marks on
 * the shift and its documents inside one transaction. The prompts before and after lie outside
 * that transaction, so it is not held while the user decides.
 */
#include "shifts/ShiftReopening.h"

#include "accounting/PackagePostingLog.h"
#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompts.h"
#include "shifts/CashUpPosting.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

db::RecordsetPtr read(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

} // namespace

// Sorts by number downwards and reads only the first row, so with several open supervisor shifts
// the highest number wins. Empty when the user has none open.
QString ShiftReopening::NewestOpenSupervisorShift(std::int32_t userId)
{
    const db::RecordsetPtr rs = read(u"SELECT [Number] FROM TransactionSupervisorShift WHERE UserId = "_s +
                                     SqlNumber(userId) + u" AND Status = False ORDER BY [Number] DESC"_s);
    const QString number = rs->eof() ? QString() : fields::readText(rs->value(u"Number"_s));
    rs->close();
    return number;
}

// Has three kinds of answer: "OPEN" when the shift can stay where it is, a supervisor shift number
// when it must move, and empty when there is nowhere to put it. Callers must test for "OPEN"
// before using the text as a number.
QString ShiftReopening::ReopenTargetSupervisorShift(const QString& shiftNumber)
{
    QString superShift;
    {
        const db::RecordsetPtr rs = read(u"SELECT SuperVisorShiftNumber FROM TransactionShift WHERE ShiftNumber = "_s +
                                         SqlString(shiftNumber));
        if (rs->eof()) {
            rs->close();
            return QString();
        }
        superShift = fields::readText(rs->value(u"SuperVisorShiftNumber"_s));
        rs->close();
    }
    const db::RecordsetPtr rs = read(u"SELECT UserID, Status FROM TransactionSupervisorShift WHERE [Number] = "_s +
                                     SqlString(superShift));
    // A shift whose supervisor shift is gone has no supervisor to move it to.
    if (rs->eof()) {
        rs->close();
        return QString();
    }
    const bool closed = fields::readBool(rs->value(u"Status"_s));
    const std::int32_t userId = fields::readInt32(rs->value(u"UserID"_s));
    rs->close();
    // Looks for another shift of the same supervisor only, so a closed one whose user has no open
    // shift gives empty.
    return closed ? NewestOpenSupervisorShift(userId) : u"OPEN"_s;
}

// True means the dialog ran to its end, not that the shift was re-opened: a refusal is told to the
// user and still returns true. False means the user declined or entered no number.
bool ShiftReopening::ReopenUpdatedShift()
{
    const QString crlf = u"\r\n"_s;
    if (ui::prompts().msgBox(u"Please note - "_s + crlf + crlf + u"This option re-opens a previously updated shift "_s +
                                 crlf + u"and will create duplicate entries in Pastel if "_s + crlf +
                                 u"the related batches were not deleted in Pastel. "_s + crlf +
                                 u"Would you like to proceed? "_s,
                             ui::vbYesNo | ui::vbQuestion, u"Quellbay"_s) != ui::vbYes)
        return false;
    const QString number = ui::prompts().inputBox(u"Please enter the Shift Number ex SFT00089 :"_s);
    if (number.isEmpty()) {
        ui::prompts().msgBox(u"Please enter a Shift Number."_s, ui::vbExclamation, u"Quellbay"_s);
        return false;
    }
    if (ui::prompts().msgBox(u"Would you like to proceed?"_s, ui::vbYesNo | ui::vbQuestion, u"Quellbay"_s) !=
        ui::vbYes)
        return false;
    QString told;
    {
        // Covers the checks and both updates, so the shift and its documents change together. Only
        // the branch that writes commits.
        db::TransactionGuard guard(CompanyConnection());
        const QString target = ReopenTargetSupervisorShift(number);
        const QString shift = u" WHERE ShiftNumber = "_s + SqlString(number);
        if (target.isEmpty()) {
            told = u"Unable to re-open the shift. The relevant User must first be selected at Supervisor Edit Shift "_s;
        } else if (PackagePostingLog::ShiftPostingUnfinished(number)) {
            // Its marks cleared, the documents the package took would be posted again and the
            // balances kept for the rest would be taken off twice.
            told = QString::fromLatin1(PostingUnfinishedMessage);
        } else {
            // With "OPEN" the statement leaves the supervisor shift alone and sets just the status
            // and invoice number; with any other target it also assigns that number.
            const bool moved = target != u"OPEN"_s;
            ExecuteCompanySql(u"UPDATE TransactionShift SET "_s +
                              (moved ? u"SuperVisorShiftNumber = "_s + SqlString(target) + u", "_s : QString()) +
                              u"CashUpStatus = False, InvoiceNum = ''"_s + shift);
            // The documents need their own reset, because GetShiftTransactionsToCashUp picks up
            // only those with this mark off.
            ExecuteCompanySql(u"UPDATE TransactionHeader SET SupervisorCashupStatus = False"_s + shift);
            guard.commit();
            told = moved ? u"Shift re-opened and moved."_s : u"Shift re-opened."_s;
        }
    }
    ui::prompts().msgBox(told, ui::vbExclamation, u"Quellbay"_s);
    return true;
}

} // namespace qb

/*
 * Applies item code changes recorded centrally to the company database. SyncItemRenumbering walks
 * the central ItemRenumberHistory rows and hands each pair of codes to ApplyItemRenumber, which
 * reads the new item's central values through LoadRenumberTarget and rewrites the tables in one
 * company transaction. The picture folder follows after the commit, because a file system change
 * cannot be rolled back with the database. The pair is then copied into the branch's own history
 * in a second transaction; a pair that was not applied is left out of it.
 */
#include "branches/SyncItemRenumbering.h"

#include "branches/RowCopy.h"
#include "core/CompanyConnection.h"
#include "core/WorkstationSettings.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/ErrorLog.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "items/ItemReadScope.h"
#include "items/ItemRenumbering.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString now() { return SqlDateTime(clock::now()); }

// Starts with a space and the equals sign, so it is appended straight to a column name; SqlString
// does the quoting of the code.
QString is(const QString& code) { return u" = "_s + SqlString(code); }

// Table and column go into the statement as they are, so they must be fixed names from the code
// and not data. A table without the old code is left unchanged, as the update matches no row.
void rename(const QString& table, const QString& column, const QString& newCode, const QString& oldCode)
{
    ExecuteCompanySql(u"UPDATE "_s + table + u" SET "_s + column + u" = "_s + SqlString(newCode) + u" WHERE "_s + column +
                      is(oldCode));
}

bool itemExists(const QString& code)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Code FROM Item WHERE Code"_s + is(code),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

// The number is 0 for a renumbering that was refused and the error's own number for one that
// failed.
void logRenumber(std::int32_t number, const QString& description, const QString& oldCode, const QString& newCode,
                 const QString& detail)
{
    ErrorLogEntry entry;
    entry.ErrorNumber = number;
    entry.ReferenceNumber = u"Database Sync"_s;
    entry.ReferenceType = u"frmUpdatingSync"_s;
    entry.Description = description;
    entry.InternalError = oldCode + u" to "_s + newCode;
    entry.ErrorDescription = detail;
    WriteErrorLog(entry);
}

QString itemWord() { return Captions() ? Captions()->ItemCaption() : u"Item"_s; }

} // namespace

RenumberTarget LoadRenumberTarget(const QString& newCode)
{
    // The defaults stand when there is no central row, and a null column is read as empty text or
    // 0.
    RenumberTarget t;
    const db::RecordsetPtr rs = OpenSyncRecordset(
        u"SELECT Description, PastelCode, ItemCategoryCode, ItemSubCategoryCode, LinkCode FROM Item WHERE Code"_s + is(newCode),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!rs->eof()) {
        const auto text = [&](const QString& c) { return NzTyped(rs->value(c), NzType::String).toString(); };
        const auto number = [&](const QString& c) { return NzTyped(rs->value(c), NzType::Integer).toInt32(); };
        t.Description = text(u"Description"_s);
        t.PastelCode = text(u"PastelCode"_s);
        t.ItemCategoryCode = number(u"ItemCategoryCode"_s);
        t.ItemSubCategoryCode = number(u"ItemSubCategoryCode"_s);
        t.LinkCode = text(u"LinkCode"_s);
    }
    rs->close();
    return t;
}

// A refusal needs both codes to exist locally. When the old one is already gone, as after a run
// ended between this commit and the history row, the pair passes the test and its history can
// still be written. A change of case alone, such as ab1 to AB1, is let through because both
// lookups can find the same row.
bool ApplyItemRenumber(const QString& oldCode, const QString& newCode)
{
    // Codes change: nothing held by code stays true.
    ForgetHeldItems();
    try {
        db::TransactionGuard guard(CompanyConnection());
        // Renamed onto another item, the old item's bookings, lines and history would become its.
        if (itemExists(oldCode) && itemExists(newCode) &&
            oldCode.compare(newCode, Qt::CaseInsensitive) != 0) {
            logRenumber(0, u"Item Renumber Not Applied"_s, oldCode, newCode,
                        u"The new code "_s + newCode + u" is already the code of another item; "_s + oldCode +
                            u" keeps its code."_s);
            // Nothing has been renamed yet, so this commit can save no more than the log entry.
            guard.commit();
            return false;
        }
        // Read before the update below, since the item can no longer be found by its old code
        // afterwards.
        const QString oldLink = GetItemLinkCode(oldCode);
        const RenumberTarget t = LoadRenumberTarget(newCode);
        const QString described = u", Description = "_s + SqlString(t.Description) + u", ItemCategoryCode = "_s +
                                  SqlNumber(t.ItemCategoryCode) + u", ItemSubCategoryCode = "_s +
                                  SqlNumber(t.ItemSubCategoryCode) + u", PastelCode = "_s + SqlString(t.PastelCode);
        ExecuteCompanySql(u"UPDATE Item SET Code = "_s + SqlString(newCode) + described + u", ChangeTimeStamp = "_s + now() +
                          u" WHERE Code"_s + is(oldCode));
        ExecuteCompanySql(u"UPDATE Rates SET Code = "_s + SqlString(newCode) + u", Description = "_s +
                          SqlString(t.Description) + u", PastelCode = "_s + SqlString(t.PastelCode) +
                          u", ChangeTimeStamp = "_s + now() + u" WHERE Code"_s + is(oldCode));
        rename(u"Item"_s, u"KitItemMaster"_s, newCode, oldCode);
        // The lambda captures by reference, so it must run before this function returns. Example:
        // A1 with link A1L becomes B1, whose central link is B1L. Row A1L becomes B1L with
        // LinkCode B1, row B1 gets LinkCode B1L, and bookings on A1L move to B1L.
        RenameItemReferences(oldCode, newCode, t.Description, [&] {
            if (oldLink.isEmpty() || t.LinkCode.isEmpty())
                return;
            ExecuteCompanySql(u"UPDATE Item SET Code = "_s + SqlString(t.LinkCode) + described + u", LinkCode = "_s +
                              SqlString(newCode) + u", ChangeTimeStamp = "_s + now() + u" WHERE Code"_s + is(oldLink));
            ExecuteCompanySql(u"UPDATE Item SET LinkCode = "_s + SqlString(t.LinkCode) + u", ChangeTimeStamp = "_s + now() +
                              u" WHERE Code"_s + is(newCode));
            rename(u"Bookings"_s, u"ItemCode"_s, t.LinkCode, oldLink);
            rename(u"LCHVMain"_s, u"ItemCode"_s, newCode, oldCode);
            rename(u"LCHVMain"_s, u"LinkCode"_s, t.LinkCode, oldLink);
            rename(u"LCHVTransactions"_s, u"ItemCode"_s, newCode, oldCode);
        });
        guard.commit();
    } catch (const Error& e) {
        // The guard is destroyed before this handler runs, so the entry is written after the
        // rollback and is not undone with it.
        logRenumber(e.number(), u"Item Renumber Failed"_s, oldCode, newCode, e.description());
        return false;
    }
    RenameItemImageFolder(oldCode, newCode);
    return true;
}

void RenameItemImageFolder(const QString& oldCode, const QString& newCode)
{
    try {
        RenameImageFolder(ReadImagesPath(), oldCode, newCode);
    } catch (const Error& e) {
        const QString word = itemWord();
        ui::prompts().msgBox(u"Error encountered while attempting to rename the Image folder for this "_s + word.toLower() +
                                 u" :\nError "_s + QString::number(e.number()) + u" - "_s + e.description(),
                             ui::vbCritical, word + u" Image Folder Rename Operation Failed"_s);
    }
}

void SyncItemRenumbering(SyncRunState& state)
{
    if (!state.FirstSync) {
        // The comparison includes the stamp itself, so a renumbering recorded at that very second
        // may be read twice; the second pass refreshes its history row instead of adding another.
        const db::RecordsetPtr source = OpenSideRecordset(
            SyncSide::Sync, u"SELECT * FROM ItemRenumberHistory WHERE TimeStmp >= #"_s +
                                DateToText(state.LastSyncStamp, false) + u" "_s + TimeText(state.LastSyncStamp) + u"#"_s);
        const int columns = source->fieldCount();
        for (; !source->eof(); source->moveNext()) {
            const QString oldCode = NzTyped(source->value(u"ExistingCode"_s), NzType::String).toString();
            const QString newCode = NzTyped(source->value(u"NewCode"_s), NzType::String).toString();
            if (!ApplyItemRenumber(oldCode, newCode))
                continue;
            db::TransactionGuard guard(CompanyConnection());
            const db::RecordsetPtr row = OpenSideRecordset(
                SyncSide::Company, u"SELECT * FROM ItemRenumberHistory WHERE ExistingCode"_s + is(oldCode) +
                                       u" AND NewCode"_s + is(newCode));
            if (row->eof())
                row->addNew();
            // The first column is each database's own number.
            for (int i = 1; i < columns; ++i)
                row->field(i).setValue(source->field(i).value());
            row->update();
            row->close();
            guard.commit();
        }
        source->close();
    }
    // Set on a first synchronisation too, so later branches of the same run do not repeat the
    // step.
    state.RenumberDone = true;
}

} // namespace qb

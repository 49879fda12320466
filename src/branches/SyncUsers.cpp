#include "branches/SyncUsers.h"

#include "branches/RowCopy.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

bool isSignedIn(std::int32_t userId) { return CurrentUser() && CurrentUser()->Id() == userId; }

} // namespace

void SyncUsersIn(const SyncRunState& state)
{
    const db::RecordsetPtr source = OpenSideRecordset(
        SyncSide::Sync, u"SELECT * FROM Users"_s + SinceLastSync(state.FirstSync, state.LastSyncStamp) + u" ORDER BY UserID"_s);
    const int columns = source->fieldCount();
    const int password = ColumnOrdinal(*source, u"Password"_s);
    const int userId = ColumnOrdinal(*source, u"UserID"_s);
    const int link = ColumnOrdinal(*source, u"LinkToSync"_s);
    const int mark = ColumnOrdinal(*source, u"ToSyncMaster"_s);
    const int stamp = ColumnOrdinal(*source, u"ChangeTimeStamp"_s);
    // The date of the password's change goes with the password; the signed-in mark is this
    // database's own (head office's would let a second workstation here sign in as the user
    // unwarned, or warn of a session that is not here).
    const int passwordDate = ColumnOrdinal(*source, u"PasswordDateChange"_s);
    const int signedIn = ColumnOrdinal(*source, u"Active"_s);
    db::Connection& company = SideConnection(SyncSide::Company);
    for (; !source->eof(); source->moveNext()) {
        const std::int32_t id = NzTyped(source->field(userId).value(), NzType::Integer).toInt32();
        {
            // The test of the mark and the write it allows are one transaction.
            db::TransactionGuard guard(company);
            const db::RecordsetPtr row =
                OpenSideRecordset(SyncSide::Company, u"SELECT * FROM Users WHERE UserID = "_s + SqlNumber(id));
            const bool added = row->eof();
            if (added)
                row->addNew();
            // A password changed here and not yet sent stays; it leaves with the push.
            const Variant localMark = added ? Variant() : row->field(mark).value();
            const bool keepPassword = !added && (localMark.isNull() || localMark.toBool());
            for (int i = 0; i < columns; ++i) {
                if (i == password || i == passwordDate) {
                    if (!keepPassword)
                        row->field(i).setValue(source->field(i).value());
                } else if (i == signedIn) {
                    if (added)
                        row->field(i).setValue(false);
                } else if (i == userId) {
                    // Head office's number, so that the next pull finds the user again.
                    if (added)
                        row->field(i).setValue(source->field(i).value());
                } else if (i == link) {
                    if (added)
                        row->field(i).setValue(source->field(i).value());
                } else if (i == mark) {
                    if (added)
                        row->field(i).setValue(false);
                } else if (i == stamp) {
                    if (added)
                        row->field(i).setValue(clock::now());
                } else {
                    row->field(i).setValue(source->field(i).value());
                }
            }
            row->update();
            row->close();
            guard.commit();
        }
        if (isSignedIn(id))
            CurrentUser()->LoadFromId(id);
    }
    source->close();
}

void SyncUsersOut(SyncRunState& state)
{
    state.UsersSent = false;
    // A snapshot: the marks are cleared in the same table as the rows are read.
    const db::RecordsetPtr source = OpenCompanyRecordset(u"SELECT * FROM Users WHERE ToSyncMaster = True"_s,
                                                         db::CursorType::Static, db::LockType::ReadOnly, adCmdText);
    db::Connection& central = SideConnection(SyncSide::Sync);
    for (; !source->eof(); source->moveNext()) {
        const Variant id = source->value(u"UserID"_s);
        const Variant password = source->value(u"Password"_s);
        const Variant passwordDate = source->value(u"PasswordDateChange"_s);
        {
            db::TransactionGuard guard(central);
            const db::RecordsetPtr row = OpenSideRecordset(SyncSide::Sync, u"SELECT * FROM Users WHERE UserID = "_s + SqlNumber(id));
            if (row->eof()) {
                row->addNew();
                row->setValue(u"UserID"_s, id);
            }
            // The stored form as it is: encoding it again would lock the user out.
            row->setValue(u"Password"_s, password);
            // Without its date the password would count as old at head office and the branches.
            row->setValue(u"PasswordDateChange"_s, passwordDate);
            row->setValue(u"ToSyncMaster"_s, false);
            row->setValue(u"ChangeTimeStamp"_s, clock::now());
            row->update();
            row->close();
            guard.commit();
        }
        const std::int32_t userId = NzTyped(id, NzType::Integer).toInt32();
        if (isSignedIn(userId))
            CurrentUser()->setToSyncMaster(false);
        // A password changed again since it was read stays marked for the next run.
        if (password.isNull())
            ExecuteCompanySql(u"UPDATE Users SET ToSyncMaster = False WHERE UserID = ? AND Password IS NULL"_s, {id});
        else
            ExecuteCompanySql(u"UPDATE Users SET ToSyncMaster = False WHERE UserID = ? AND Password = ?"_s, {id, password});
        state.UsersSent = true;
    }
    source->close();
}

} // namespace qb

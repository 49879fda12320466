/*
 * Reads, writes and deletes notes one row at a time, and keeps a list of one customer's notes in
 * step with the table. A note's new and dirty flags steer Save and Delete: new means insert, or
 * nothing to delete; clean means nothing to write. The list changes the database first and its own
 * members afterwards, so a failed statement leaves the list as it was.
 */
#include "customers/clsCustomerNote.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/RecordFields.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The customer's row with that ID; the customer is a key, matched as itself only.
QString whereNote(const QString& clientCode, std::int32_t id)
{
    return u" WHERE ClientCode LIKE '"_s + SqlLikeKey(clientCode) + u"' AND ID = "_s + SqlNumber(id);
}

} // namespace

// Assigns through values() and not through change(), so filling in the defaults does not count as
// an edit.
void clsCustomerNote::CreateCustomerNote()
{
    m_state.values() = CustomerNoteValues{};
    m_state.values().NoteDate = fields::today();
}

void clsCustomerNote::GetCustomerNote(db::Recordset& rs)
{
    CustomerNoteValues& v = m_state.values();
    v.Id = rs.value(u"ID"_s).toInt32();
    v.ClientCode = rs.value(u"ClientCode"_s).toString();
    v.UserId = rs.value(u"UserID"_s).toInt32();
    v.CustomerNote = rs.value(u"CustomerNote"_s).toString();
    v.NoteDate = DateTime::fromDate(rs.value(u"NoteDate"_s).toDate().date());
    // Comes after all the reads, so a column that fails to read leaves the flags as they were.
    m_state.markClean();
}

QString clsCustomerNote::GetSpecificCustomerNote(const QString& clientCode, std::int32_t id)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT CustomerNote FROM CustomerNotes"_s + whereNote(clientCode, id),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString note = rs->eof() ? QString() : fields::readText(rs->value(u"CustomerNote"_s));
    rs->close();
    return note;
}

void clsCustomerNote::Save()
{
    if (!IsDirty())
        return;
    CustomerNoteValues& v = m_state.values();
    if (IsNew()) {
        // The condition is never true: the set opens without rows and serves only to add one.
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM CustomerNotes WHERE True = False"_s,
                                                         db::CursorType::Static, db::LockType::Optimistic);
        rs->addNew();
        rs->setValue(u"ClientCode"_s, v.ClientCode);
        rs->setValue(u"UserID"_s, v.UserId);
        rs->setValue(u"CustomerNote"_s, v.CustomerNote);
        rs->setValue(u"NoteDate"_s, DateTime::fromDate(v.NoteDate.date()));
        rs->update();
        // The row's number, so that an edit or delete before the next load finds the row.
        v.Id = rs->value(u"ID"_s).toInt32();
        rs->close();
    } else {
        ExecuteCompanySql(u"UPDATE CustomerNotes SET CustomerNote = "_s + fields::sqlText(v.CustomerNote) +
                          u", NoteDate = "_s + fields::sqlDay(v.NoteDate) + whereNote(v.ClientCode, v.Id));
    }
    // Reached only when the write succeeded; after an error the note is still dirty and the next
    // Save tries again.
    m_state.markClean();
}

void clsCustomerNote::Delete()
{
    if (IsNew())
        return;
    ExecuteCompanySql(u"DELETE FROM CustomerNotes"_s + whereNote(m_state.values().ClientCode, m_state.values().Id));
}

// The list is not emptied first, so a second call adds the notes again. Notes of the same day come
// in no fixed order, as the date is the only sort key.
void collCustomerNote::GetCustomerNote(const QString& clientCode)
{
    appendRows(u"SELECT * FROM CustomerNotes WHERE ClientCode LIKE '"_s + SqlLikeKey(clientCode) +
                   u"' ORDER BY NoteDate DESC"_s,
               &clsCustomerNote::GetCustomerNote);
}

void collCustomerNote::Remove(std::int32_t position)
{
    // For a note never saved this does nothing, and only the list entry goes.
    Item(position)->Delete();
    removeAt(position);
}

bool collCustomerNote::RemoveIfWrittenBy(std::int32_t position, std::int32_t userId)
{
    const Member note = Item(position);
    // Both sides are narrowed alike, keeping the low 16 bits: 70000 compares as 4464.
    const auto author = [](std::int32_t id) { return static_cast<std::int16_t>(id); };
    if (author(note->UserId()) != author(userId))
        return false;
    // The stored author is read again in the delete's transaction.
    db::TransactionGuard guard(CompanyConnection());
    if (!note->IsNew()) {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT UserID FROM CustomerNotes"_s + whereNote(note->ClientCode(), note->Id()),
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // A row that is already gone does not count as another user's: the delete then finds
        // nothing and the note still leaves the list.
        const bool other = !rs->eof() && author(rs->value(u"UserID"_s).toInt32()) != author(userId);
        rs->close();
        if (other)
            return false;
    }
    note->Delete();
    guard.commit();
    // After the commit, so that a failed commit keeps the note in the list.
    removeAt(position);
    return true;
}

} // namespace qb

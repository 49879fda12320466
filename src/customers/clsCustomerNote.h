#pragma once
// A dated note on a customer, one row of CustomerNotes, and collCustomerNote, the notes of one
// customer newest first. A note learns the ID the database gave its row when it is inserted, so
// that it can be edited or deleted before the list is loaded again.

#include "core/RecordList.h"
#include "core/EditableValues.h"
#include "platform/db/Recordset.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>

namespace qb {

struct CustomerNoteValues {
    std::int32_t Id = 0;
    QString ClientCode;
    std::int32_t UserId = 0;
    QString CustomerNote;
    DateTime NoteDate;
};

class clsCustomerNote {
public:
    bool IsNew() const { return m_state.isNew(); }
    bool IsDirty() const { return m_state.isDirty(); }
    // A copy of the values and flags that CancelEdit puts back.
    void BeginEdit() { m_state.beginEdit(); }
    void CancelEdit() { m_state.cancelEdit(); }

    // Id 0, no customer, user 0, no text and today's date; the flags stay as they are.
    void CreateCustomerNote();
    // Deletes the note's row, unless the note is new.
    void Delete();
    // Loads the current row of an open recordset of CustomerNotes (the date without its time);
    // the set is not moved.
    void GetCustomerNote(db::Recordset& rs);
    // The text of the customer's note with that ID; empty when there is none.
    static QString GetSpecificCustomerNote(const QString& clientCode, std::int32_t id);
    // Inserts a new note (taking the ID its row was given) or writes the text and date of the
    // row, when the note has unsaved changes. The customer and user of a saved row never change.
    void Save();

    std::int32_t Id() const { return m_state.values().Id; }
    void setId(std::int32_t value) { m_state.change(&CustomerNoteValues::Id, value); }
    const QString& ClientCode() const { return m_state.values().ClientCode; }
    void setClientCode(const QString& value) { m_state.change(&CustomerNoteValues::ClientCode, value); }
    std::int32_t UserId() const { return m_state.values().UserId; }
    void setUserId(std::int32_t value) { m_state.change(&CustomerNoteValues::UserId, value); }
    const QString& CustomerNote() const { return m_state.values().CustomerNote; }
    void setCustomerNote(const QString& value) { m_state.change(&CustomerNoteValues::CustomerNote, value); }
    const DateTime& NoteDate() const { return m_state.values().NoteDate; }
    void setNoteDate(const DateTime& value) { m_state.change(&CustomerNoteValues::NoteDate, value); }

private:
    EditableValues<CustomerNoteValues> m_state;
};

class collCustomerNote : public RecordList<clsCustomerNote> {
public:
    // A new note appended at the end; nothing is written.
    Member AddNew() { return appendNew(&clsCustomerNote::CreateCustomerNote); }
    // Appends the customer's notes, newest date first.
    void GetCustomerNote(const QString& clientCode);
    // Deletes the note's row, then takes it out of the list.
    void Remove(std::int32_t position);
    // As Remove, but only when the stored note was written by the user (the ids compared as
    // 16-bit numbers); the check and the delete run in one write transaction. False, with nothing
    // changed, for another user's note.
    bool RemoveIfWrittenBy(std::int32_t position, std::int32_t userId);
    void Save(clsCustomerNote& note) { note.Save(); }
};

} // namespace qb

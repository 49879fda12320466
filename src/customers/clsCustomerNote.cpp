#include "customers/clsCustomerNote.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The customer's row with that ID; the customer is a key, matched as itself only.
QString whereNote(const QString& clientCode, std::int32_t id)
{
    return u" WHERE ClientCode LIKE '"_s + SqlLikeKey(clientCode) + u"' AND ID = "_s + SqlNumber(id);
}

} // namespace

void clsCustomerNote::CreateCustomerNote()
{
    m_values = CustomerNoteValues{};
    m_values.NoteDate = DateTime::fromDate(clock::today());
}

void clsCustomerNote::GetCustomerNote(db::Recordset& rs)
{
    m_values.Id = rs.value(u"ID"_s).toInt32();
    m_values.ClientCode = rs.value(u"ClientCode"_s).toString();
    m_values.UserId = rs.value(u"UserID"_s).toInt32();
    m_values.CustomerNote = rs.value(u"CustomerNote"_s).toString();
    m_values.NoteDate = DateTime::fromDate(rs.value(u"NoteDate"_s).toDate().date());
    markClean();
}

QString clsCustomerNote::GetSpecificCustomerNote(const QString& clientCode, std::int32_t id)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT CustomerNote FROM CustomerNotes"_s + whereNote(clientCode, id),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString note = rs->eof() ? QString() : NzTyped(rs->value(u"CustomerNote"_s), u"STRING"_s).toString();
    rs->close();
    return note;
}

void clsCustomerNote::Save()
{
    if (!IsDirty())
        return;
    if (IsNew()) {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM CustomerNotes WHERE True = False"_s,
                                                         db::CursorType::Static, db::LockType::Optimistic);
        rs->addNew();
        rs->setValue(u"ClientCode"_s, m_values.ClientCode);
        rs->setValue(u"UserID"_s, m_values.UserId);
        rs->setValue(u"CustomerNote"_s, m_values.CustomerNote);
        rs->setValue(u"NoteDate"_s, DateTime::fromDate(m_values.NoteDate.date()));
        rs->update();
        m_values.Id = rs->value(u"ID"_s).toInt32();
        rs->close();
    } else {
        ExecuteCompanySql(u"UPDATE CustomerNotes SET CustomerNote = "_s + SqlString(m_values.CustomerNote) +
                          u", NoteDate = "_s + SqlDate(m_values.NoteDate) + whereNote(m_values.ClientCode, m_values.Id));
    }
    markClean();
}

void clsCustomerNote::Delete()
{
    if (IsNew())
        return;
    ExecuteCompanySql(u"DELETE FROM CustomerNotes"_s + whereNote(m_values.ClientCode, m_values.Id));
}

collCustomerNote::Ptr collCustomerNote::AddNew()
{
    auto note = std::make_shared<clsCustomerNote>();
    note->CreateCustomerNote();
    append(note);
    return note;
}

void collCustomerNote::GetCustomerNote(const QString& clientCode)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM CustomerNotes WHERE ClientCode LIKE '"_s +
                                                         SqlLikeKey(clientCode) + u"' ORDER BY NoteDate DESC"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        auto note = std::make_shared<clsCustomerNote>();
        note->GetCustomerNote(*rs);
        append(note);
    }
    rs->close();
}

void collCustomerNote::Remove(int position)
{
    Item(position)->Delete();
    removeAt(position);
}

} // namespace qb

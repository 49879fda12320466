/*
 * Loads and stores dependants, singly by Id or as the list of one person. Id 0 stands for a
 * dependant without a row and decides between insert and update. The list holds changes in memory,
 * removals included, until its Save writes them in one transaction.
 */
#include "customers/clsDependant.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/RecordFields.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace qb {

// Assigning a fresh object resets every member, so a member added later is covered too.
void clsDependant::clear() { *this = clsDependant(); }

void clsDependant::PopulateDependantDetails(db::Recordset& rs)
{
    m_id = rs.value(u"Id"_s).toInt32();
    m_personId = rs.value(u"PersonId"_s).toString();
    m_firstName = fields::readText(rs.value(u"FirstName"_s));
    m_lastName = fields::readText(rs.value(u"LastName"_s));
    m_relationship = fields::readText(rs.value(u"Relationship"_s));
    m_age = fields::readInt16(rs.value(u"Age"_s));
    m_idNumber = fields::readText(rs.value(u"IdNumber"_s));
}

// Writing an Id loads that dependant. Zero, or an Id without a row, ends in clear(), which leaves
// Id 0, so a Save after that inserts.
void clsDependant::setId(std::int32_t value)
{
    m_id = value;
    if (value == 0) {
        clear();
        return;
    }
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Dependants WHERE Id = "_s + SqlNumber(value),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof())
        clear();
    else
        PopulateDependantDetails(*rs);
    rs->close();
}

void clsDependant::Save()
{
    if (m_id != 0) {
        // PersonId is not among the columns written, so a stored dependant stays with its person.
        ExecuteCompanySql(u"UPDATE Dependants SET FirstName = "_s + SqlString(m_firstName) + u", LastName = "_s +
                          SqlString(m_lastName) + u", Relationship = "_s + SqlString(m_relationship) + u", Age = "_s +
                          SqlNumber(std::int32_t(m_age)) + u", IdNumber = "_s + SqlString(m_idNumber) +
                          u" WHERE Id = "_s + SqlNumber(m_id));
        return;
    }
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Dependants WHERE True = False"_s,
                                                     db::CursorType::Static, db::LockType::Optimistic);
    rs->addNew();
    rs->setValue(u"PersonId"_s, m_personId);
    rs->setValue(u"FirstName"_s, m_firstName);
    rs->setValue(u"LastName"_s, m_lastName);
    rs->setValue(u"Relationship"_s, m_relationship);
    rs->setValue(u"Age"_s, m_age);
    rs->setValue(u"IdNumber"_s, m_idNumber);
    rs->update();
    // The row's number, so that a second save updates it instead of adding another.
    m_id = rs->value(u"Id"_s).toInt32();
    rs->close();
}

void collDependants::setPersonId(const QString& value)
{
    // Emptied before the test for an empty value, so writing an empty person leaves an empty list.
    // Removals not yet saved are forgotten here, and their rows stay.
    m_personId.clear();
    m_members.clear();
    m_removedIds.clear();
    if (value.isEmpty())
        return;
    m_personId = value;
    appendRows(u"SELECT * FROM Dependants WHERE PersonId LIKE '"_s + SqlLikeKey(value) + u"' ORDER BY Id"_s,
               &clsDependant::PopulateDependantDetails);
}

void collDependants::Remove(std::int32_t position)
{
    // The Id is read before removeAt takes the member out. Unlike collCustomerNote::Remove,
    // nothing is deleted yet; Save does that. Id 0 is not noted, as there is no row to delete.
    const std::int32_t id = Item(position)->Id();
    if (id != 0)
        m_removedIds.push_back(id);
    removeAt(position);
}

void collDependants::Save(const QString& personId)
{
    // An empty argument keeps the person set earlier; a given one lets dependants entered before
    // the person had a code be stored under it.
    if (!personId.isEmpty())
        m_personId = personId;
    db::TransactionGuard guard(CompanyConnection());
    for (const Member& dependant : *this) {
        // Must come before the member's Save, because an insert takes PersonId from the member.
        dependant->setPersonId(m_personId);
        dependant->Save();
    }
    for (const std::int32_t id : m_removedIds)
        ExecuteCompanySql(u"DELETE FROM Dependants WHERE Id = "_s + SqlNumber(id));
    guard.commit();
}

} // namespace qb

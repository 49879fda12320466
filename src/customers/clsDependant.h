#pragma once
// A person's dependant, one row of Dependants, and collDependants, the dependants of one person
// (by the person's ID). A dependant without a row has Id 0; saving it inserts the row and takes
// the Id the database gave it.

#include "core/RecordList.h"
#include "platform/db/Recordset.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

class clsDependant {
public:
    // Loads the current row of an open recordset of Dependants; the set is not moved. A row
    // without Id or PersonId is an error.
    void PopulateDependantDetails(db::Recordset& rs);
    // Updates the row of Id (its PersonId stays), or inserts a row when Id is 0.
    void Save();

    std::int32_t Id() const { return m_id; }
    // Loads the dependant with that Id; 0, or an Id without a row, clears it.
    void setId(std::int32_t value);
    const QString& PersonId() const { return m_personId; }
    void setPersonId(const QString& value) { m_personId = value; }
    const QString& FirstName() const { return m_firstName; }
    void setFirstName(const QString& value) { m_firstName = value; }
    const QString& LastName() const { return m_lastName; }
    void setLastName(const QString& value) { m_lastName = value; }
    const QString& Relationship() const { return m_relationship; }
    void setRelationship(const QString& value) { m_relationship = value; }
    std::int16_t Age() const { return m_age; }
    void setAge(std::int16_t value) { m_age = value; }
    const QString& IdNumber() const { return m_idNumber; }
    void setIdNumber(const QString& value) { m_idNumber = value; }

private:
    void clear();

    std::int32_t m_id = 0;
    QString m_personId;
    QString m_firstName;
    QString m_lastName;
    QString m_relationship;
    std::int16_t m_age = 0;
    QString m_idNumber;
};

class collDependants : public RecordList<clsDependant> {
public:
    // Appends the very dependant given; nothing is written.
    void Add(Member dependant) { m_members.push_back(std::move(dependant)); }
    // Takes the dependant out of the list; a saved one's row goes at the next Save.
    void Remove(std::int32_t position);
    // Under the person (the one given, when not empty): saves every dependant and deletes the
    // rows of those removed, in one transaction.
    void Save(const QString& personId);

    const QString& PersonId() const { return m_personId; }
    // Empties the collection and, for a person's ID, loads that person's dependants.
    void setPersonId(const QString& value);
    Member Dependant(std::int32_t position) const { return Item(position); }
    void setDependant(std::int32_t position, Member dependant) { m_members[index(position)] = std::move(dependant); }

private:
    QString m_personId;
    std::vector<std::int32_t> m_removedIds;
};

} // namespace qb

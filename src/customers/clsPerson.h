#pragma once
// A customer's person, one row of Persons: identity, marital and spouse details, employment,
// three references, a photo and the mark of the customer's default person. Its ID is the
// customer code, "/" and the three-digit person code. collPersons holds the persons of one
// customer in identity-number order.

#include "core/RecordList.h"
#include "core/EditableValues.h"
#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <array>
#include <cstdint>

namespace qb {

#define QB_PERSON_TYPE_Text QString
#define QB_PERSON_TYPE_Date DateTime
#define QB_PERSON_TYPE_Long std::int32_t
#define QB_PERSON_TYPE_Money Currency
#define QB_PERSON_TYPE_Bool bool

// kind, property (and Persons column of the same name)
#define QB_PERSON_FIELDS(X)        \
    X(Text, Id)                    \
    X(Text, IdNumber)              \
    X(Text, Title)                 \
    X(Text, Initials)              \
    X(Text, LastName)              \
    X(Text, FirstName)             \
    X(Date, DateOfBirth)           \
    X(Text, Gender)                \
    X(Text, MaidenName)            \
    X(Long, MaritalStatus)         \
    X(Date, DateMarried)           \
    X(Text, EmployerName)          \
    X(Text, EmployerTel)           \
    X(Text, EmploymentType)        \
    X(Money, Salary)               \
    X(Text, PrevEmployerName)      \
    X(Text, PrevEmployerTel)       \
    X(Text, SpouseLastName)        \
    X(Text, SpouseFirstName)       \
    X(Text, SpouseInitials)        \
    X(Text, SpouseIdNumber)        \
    X(Text, SpouseEmploymentType)  \
    X(Date, SpouseDateOfBirth)     \
    X(Text, CustCode)              \
    X(Text, PhotoPath)             \
    X(Text, PersonCode)            \
    X(Bool, IsDefaultPerson)       \
    X(Text, IDOrigin)

struct PersonValues {
#define QB_PERSON_VALUE(kind, name) QB_PERSON_TYPE_##kind name{};
    QB_PERSON_FIELDS(QB_PERSON_VALUE)
#undef QB_PERSON_VALUE
    std::array<QString, 3> RefName, RefAddress, RefTel;
};

class clsPerson {
public:
    bool IsNew() const { return m_state.isNew(); }
    bool IsDirty() const { return m_state.isDirty(); }
    // A copy of the values and flags that CancelEdit puts back.
    void BeginEdit() { m_state.beginEdit(); }
    void CancelEdit() { m_state.cancelEdit(); }

    // Empty texts, 0, False and today for the three dates; the flags stay as they are.
    void CreatePersons();
    // Deletes the person's row, unless the person is new; values and flags stay.
    void Delete();
    // Loads the current row of an open recordset of Persons; the set is not moved.
    void GetPersons(db::Recordset& rs);
    // Whether a row has the ID.
    static bool PersonsExits(const QString& id);
    // Inserts a new person, or writes the row of Id (adding it again when it is gone), when the
    // person has unsaved changes. The three dates are stored without their time of day.
    void Save();
    // Whether any person, of any customer, has the identity number.
    static bool IdNumberExists(const QString& idNumber);

#define QB_PERSON_ACCESSORS(kind, name)                                               \
    const QB_PERSON_TYPE_##kind& name() const { return m_state.values().name; }       \
    void set##name(const QB_PERSON_TYPE_##kind& value) { m_state.change(&PersonValues::name, value); }
    QB_PERSON_FIELDS(QB_PERSON_ACCESSORS)
#undef QB_PERSON_ACCESSORS

    // The three references, positions 0 to 2 (columns numbered 1 to 3); any other position is
    // the subscript-out-of-range error.
    const QString& RefName(std::int16_t position) const;
    void setRefName(std::int16_t position, const QString& value);
    const QString& RefAddress(std::int16_t position) const;
    void setRefAddress(std::int16_t position, const QString& value);
    const QString& RefTel(std::int16_t position) const;
    void setRefTel(std::int16_t position, const QString& value);

private:
    EditableValues<PersonValues> m_state;
};

class collPersons : public RecordList<clsPerson> {
public:
    // A new person appended at the end; nothing is written.
    Member AddNew() { return appendNew(&clsPerson::CreatePersons); }
    // Appends the customer's persons, in identity-number order.
    void GetPersons(const QString& clientCode);
    // Deletes the person's row, then takes it out of the list.
    void Remove(std::int32_t position);
    void Save(clsPerson& person) { person.Save(); }
};

} // namespace qb

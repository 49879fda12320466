#pragma once
// The number and code of a customer's new person: the number after the customer's highest
// person number (1 when that is not a number), formatted "000", and the code the customer code,
// "/" and that number; a code already taken moves on to the next number, up to 999 times.
// The caller runs the drawing and the save in one write transaction, so that the free code is
// still free when the person is written.

#include <QString>

#include <functional>
#include <optional>

namespace qb {

struct DrawnCode {
    QString Id;      // customer code "/" number
    QString Number;  // the number, at least three digits
};

// The first free code after the highest stored number, asking `taken` of each candidate;
// nullopt when the first candidate and the 999 after it are all taken.
std::optional<DrawnCode> NextFreeCode(const QString& customerCode, const QString& highestNumber,
                                      const std::function<bool(const QString& id)>& taken);

// The first value of a statement that lists a customer's codes highest first, the customer code
// (trimmed) its one parameter; "0" when it lists none.
QString HighestStoredNumber(const QString& statement, const QString& customerCode);
// The highest PersonCode of the customer's persons (the customer code trimmed); "0" when none.
QString HighestPersonNumber(const QString& customerCode);
// The free code for a new person of the customer, looked up in Persons.
std::optional<DrawnCode> NextFreePersonCode(const QString& customerCode);

// The ErrorLog row (error 88) of a numbering that found no free code; `description` and `form`
// name what could not be numbered and where.
void LogNoFreeCode(const QString& customerCode, const QString& description, const QString& form);
void LogNoFreePersonCode(const QString& customerCode);

} // namespace qb

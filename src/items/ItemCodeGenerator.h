#pragma once
// New item codes by the item code rule: the next free code of a category and sub-category, free
// in both Item and Rates. Making a code only reads; a caller runs it and the insert of the new
// item in one transaction, so that two workstations cannot take one code. A failure is reported
// (its ErrorLog row and the user's message) by ReportItemCodeFailure, after that transaction has
// ended, so that the row stays and no prompt waits while the database is locked.

#include <QString>

#include <cstdint>

namespace qb {

struct NewItemCode {
    // The code; empty when none could be made.
    QString code;
    // On failure, what its ErrorLog row records.
    QString referenceNumber;
    QString description;
    QString internalError;
    QString errorDescription;

    bool made() const { return !code.isEmpty(); }
};

// The next free code of the category and sub-category. An error of the item check, or of the
// charge check (after its message), reaches the caller.
NewItemCode MakeItemCode(std::int32_t category, std::int32_t subCategory);
// The code of the linked bulk item of a non-serial item, from the main item's new code: its
// first five characters are the prefix and name the category and sub-category.
NewItemCode MakeLinkItemCode(const QString& mainItemNewCode);

// Writes the ErrorLog row (number 88) of a failed generation and tells the user where to look.
void ReportItemCodeFailure(const NewItemCode& failure);

} // namespace qb

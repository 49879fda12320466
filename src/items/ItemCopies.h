#pragma once
// Copies of one hire item under new codes of its category and sub-category, numbered on from the
// highest code there: each copy is an Item row carrying the source's values, its vehicle details
// and a charge row priced 0. Each copy's code is made and taken in one transaction.

#include "items/ItemCodeGenerator.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace qb {

struct ItemCopyRun {
    std::int32_t Created = 0;
    // The code that could not be made; the run stopped there.
    std::optional<NewItemCode> Failure;
};

// Makes the copies (none for a count of 0 or less). The failure is left for the caller to report
// (ReportItemCodeFailure), once no transaction is open.
ItemCopyRun MakeItemCopies(const QString& sourceCode, std::int32_t copies);

} // namespace qb

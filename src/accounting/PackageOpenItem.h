#pragma once
// One open item of a Pastel Partner customer as the journal posting makes it, kept whole so that
// a posting cut short between a journal line and its open item can make the open item later,
// and can tell whether the package's open-item file holds it already.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>

namespace qb {

struct PackageOpenItem {
    QString dataPath;
    QString account;
    std::int32_t batchId = 0;
    DateTime date;
    std::int16_t entryType = 0;
    QString matchReference;
    QString reference;
    Currency amount;
    std::int16_t taxType = 0;
    QString description;

    // Written to the company's open-item file; raises when nothing was written.
    void Save() const;
    // The records of the open-item file alike in all the record keeps of this one (0 without
    // the file); raised when the file is there but cannot be read.
    std::int32_t CountInPackage() const;

    bool operator==(const PackageOpenItem&) const = default;
};

} // namespace qb

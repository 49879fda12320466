#pragma once
// Reads a list of the linked package row by row through a query text that names the package's
// tables by their Pastel Partner names (PastelRecordset). A source that cannot be opened gives no
// rows, and a column it lacks reads as empty text. Tests install a reader of their own.

#include "platform/types/Variant.h"

#include <QString>

#include <functional>

namespace qb {

class PackageRowView {
public:
    virtual ~PackageRowView() = default;
    // The named column of the row; empty text when the source has none.
    virtual Variant field(const QString& name) const = 0;
};

// Calls each for every row, in the source's order, until it answers false.
using PackageRowVisitor = std::function<bool(const PackageRowView& row)>;
using PackageListReader = std::function<void(const QString& text, const PackageRowVisitor& each)>;

// An empty reader returns to the package.
void setPackageListReader(PackageListReader reader);
void ReadPackageList(const QString& text, const PackageRowVisitor& each);

} // namespace qb

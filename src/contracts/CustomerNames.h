#pragma once
// A customer's name by code, from the linked accounting package or the company's own customers:
// the windows give the reports a finder over the package's customer list. No name means the
// code is not there.

#include <QString>

#include <functional>
#include <optional>

namespace qb {

using CustomerNameFinder = std::function<std::optional<QString>(const QString& customerCode)>;

} // namespace qb

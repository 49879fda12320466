#pragma once
// The customer browser as the statement windows' search buttons use it.

#include <QString>

#include <optional>
#include <utility>

class QWidget;

namespace qb {

// The picked customer's code and name; nothing when none was picked or no browser is installed.
std::optional<std::pair<QString, QString>> PickCustomer(QWidget* parent);

} // namespace qb

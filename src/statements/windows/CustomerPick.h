#pragma once
// The customer browser as the statement windows' search buttons use it.

#include <QString>

#include <optional>
#include <utility>

class QLabel;
class QLineEdit;
class QWidget;

namespace qb {

// The picked customer's code and name; nothing when none was picked or no browser is installed.
std::optional<std::pair<QString, QString>> PickCustomer(QWidget* parent);
// A picked customer's code into the box and its name, as it is, into the label beside it.
void PickCustomerInto(QWidget* parent, QLineEdit& code, QLabel& name);

} // namespace qb

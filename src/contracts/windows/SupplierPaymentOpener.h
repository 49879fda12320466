#pragma once
// The supplier payment window of a sub-hire, which the statements windows install. The booking
// windows offer their payment button only once it is installed.

#include <QWidget>

#include <cstdint>
#include <functional>

namespace qb {

// Shows the window modally for the sub-hire number; empty until installed.
std::function<void(std::int32_t subhireNumber, QWidget* parent)>& SupplierPaymentOpener();

} // namespace qb

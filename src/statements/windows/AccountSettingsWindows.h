#pragma once
// Puts the customer-account settings behind the booking chart's Edit menu and the company window's
// settlement-discount button: foreign currencies, payment terms and the settlement-discount scales.

namespace qb {

void InstallAccountSettingsWindows();

} // namespace qb

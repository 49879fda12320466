#pragma once
// The two sub-hire reports of the rental statistics window, over its period: the bookings of
// sub-hire items not yet placed with a supplier, and the sub-hires of returned or fully paid
// contracts with their supplier invoices.

#include "platform/types/DateTime.h"

#include <QStringList>

#include <optional>

namespace qb {

// Nothing when no booking qualifies.
std::optional<QStringList> SubhiresVsSuppliersPage(const DateTime& start, const DateTime& end);
// One line per contract and supplier; nothing when no sub-hire qualifies. caption is the window's.
std::optional<QStringList> SupplierGeneratedInvoicesPage(const DateTime& start, const DateTime& end,
                                                         const QString& caption, const DateTime& printed);

} // namespace qb

#pragma once
// A direct update of booking or contract rows (Bookings, Groups) that also advances each row's
// LastModified, the stamp the records' saves compare: a window that loaded a row before the
// update is then refused at its save, rather than writing its older copy over the update.

#include "platform/types/Variant.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace qb {

// UPDATE table SET set, LastModified = <a stamp later than any of the rows'> WHERE where.
// setParams fill the placeholders of `set`, whereParams those of `where`. Runs inside the
// caller's transaction, or in one of its own; the rows changed.
std::int32_t UpdateStampedRows(const QString& table, const QString& set, const QString& where,
                               const QList<Variant>& setParams = {}, const QList<Variant>& whereParams = {});

} // namespace qb

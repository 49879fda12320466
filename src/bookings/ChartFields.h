#pragma once
// The chart's loads read many thousand rows: fields by position, typed straight from the row, with
// NzTyped's meaning (text trimmed and empty when Null, 0 and False for Null), no Variant per value.

#include "core/modGeneral/Validation.h"
#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>

namespace qb::chartfields {

inline QString str(db::Recordset& rs, int col) { return TrimBlanks(rs.field(col).text()); }
inline std::int32_t num(db::Recordset& rs, int col) { return static_cast<std::int32_t>(rs.field(col).integer()); }
inline bool flag(db::Recordset& rs, int col) { return rs.field(col).integer() != 0; }
inline Currency amount(db::Recordset& rs, int col) { return Currency::fromDouble(rs.field(col).real()); }

} // namespace qb::chartfields

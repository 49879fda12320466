/*
 * Loads the lines of one kit through appendRows, with the header code turned into SQL text by
 * fields::sqlText.
 */
#include "items/collKitItemLines.h"

#include "core/RecordFields.h"

using namespace Qt::StringLiterals;

namespace qb {

void collKitItemLines::GetKitItemLines(const QString& pstrHeaderCode)
{
    appendRows(u"SELECT * FROM KitItemLines WHERE HeaderCode = "_s + fields::sqlText(pstrHeaderCode) +
                   u" ORDER BY ItemCode"_s,
               &clsKitItemLines::GetKitItemLines);
}

} // namespace qb

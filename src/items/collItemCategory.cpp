/*
 * Hands appendRows the sorted query and the clsItemCategory method that fills an entry from a row.
 */
#include "items/collItemCategory.h"

using namespace Qt::StringLiterals;

namespace qb {

void collItemCategory::GetItemCategory()
{
    appendRows(u"SELECT * FROM ItemCategory ORDER BY Description"_s, &clsItemCategory::GetItemCategory);
}

} // namespace qb

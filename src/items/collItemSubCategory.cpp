/*
 * Gives appendRows one of two queries, with or without a category filter, and the same row-loading
 * method for both.
 */
#include "items/collItemSubCategory.h"

#include "core/modGeneral/SqlText.h"

using namespace Qt::StringLiterals;

namespace qb {

void collItemSubCategory::GetItemSubCategory()
{
    appendRows(u"SELECT * FROM ItemSubCategory ORDER BY Description"_s, &clsItemSubCategory::GetItemSubCategory);
}

void collItemSubCategory::GetItemSubCategoryOneItemCategory(std::int32_t pItemCategoryCode)
{
    // SqlNumber puts the code into the statement as a number, so no quotes surround it.
    appendRows(u"SELECT * FROM ItemSubCategory WHERE ItemCategoryCode = "_s + SqlNumber(pItemCategoryCode) +
                   u" ORDER BY Description"_s,
               &clsItemSubCategory::GetItemSubCategory);
}

} // namespace qb

#pragma once
// The items of one type per home branch, with a total per sub-category (the first five characters
// of the code), and the items of one item sub-category at every branch.

#include "core/modGeneral/BranchTable.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace qb {

struct HomeBranchChoices {
    QString itemType = QStringLiteral("Serial");
    std::int32_t branchId = AllBranchesId;
    QString branchText;
    DateTime printed;
};

struct SubCategoryChoices {
    QString categoryCode;
    QString subCategoryCode;
    QString subCategoryCaption;
    DateTime printed;
};

QStringList ItemsPerHomeBranchPage(const HomeBranchChoices& choices);
// Nothing when either code is not a number.
std::optional<QStringList> ItemsPerSubCategoryPage(const SubCategoryChoices& choices);

} // namespace qb

#pragma once
// One customer category as the lists offer it.

#include <QString>

#include <cstdint>

namespace qb {

struct clsCustomerCategoryInfo {
    QString Code;
    QString Description;
    std::int32_t CatIndex = 0;
};

} // namespace qb

#pragma once
// The list of item tariffs, laid out for the company's business type.

#include "platform/types/DateTime.h"

#include <QStringList>

namespace qb {

QStringList ItemTariffListPage(const DateTime& printed);

} // namespace qb

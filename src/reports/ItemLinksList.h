#pragma once
// The items with the inventory item of the accounting package each is linked to (under property
// management, the trust's and the business's).

#include "platform/types/DateTime.h"

#include <QStringList>

namespace qb {

QStringList ItemLinksPage(const DateTime& printed);

} // namespace qb

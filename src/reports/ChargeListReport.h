#pragma once
// The charge list: every charge that is not a hire item, with its cost, markup, selling price
// without and with tax, the tax and the gross profit.

#include "platform/types/DateTime.h"

#include <QStringList>

namespace qb {

struct ChargeListChoices {
    // Every charge; otherwise only the ticked codes.
    bool all = true;
    QStringList tickedCodes;
    bool showUserFields = false;
    DateTime printed;
};

QStringList ChargeListPage(const ChargeListChoices& choices);

} // namespace qb

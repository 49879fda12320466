#pragma once
// The sheet a customer signs to confirm the hire items on rent at one of its sites, for one branch.

#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace qb {

struct HireItemsOnSiteChoice {
    std::int32_t BranchId = 0;
    QString BranchText;
    QString CustomerCode;
    QString CustomerName;
    QString SiteText;   // "id - name"; the id is the text before the first " - "
};

// The site id of a site list entry.
QString SiteIdOf(const QString& siteText);

QStringList WriteSiteConfirmation(const HireItemsOnSiteChoice& choice, const DateTime& printed);

} // namespace qb

#pragma once
// The small read-only questions the service workbench asks about a site, an area, a user and a
// consumable. Keys compare with "=", never as patterns, so a site id or area code holding "%" or
// "_" answers only for itself.

#include <QString>

#include <cstdint>

namespace qb {

std::int16_t GetSiteSequence(const QString& siteId);  // 0 when no site row or a null sequence
QString GetSiteName(const QString& siteId);
QString GetSiteAreaCode(const QString& siteId);
// GPS1, " , ", GPS2; empty text when the site has no row.
QString GetSiteGPS(const QString& siteId);
bool IsSiteInArea(const QString& areaCode, const QString& siteId);
QString GetAreaDescription(const QString& areaCode);
QString GetConsumableAbbreviation(const QString& code);
// The name of any user, read without touching the signed-in user; empty for 0 or an unknown id.
QString GetUserName(std::int32_t userId);

// The site's address lines joined by ", "; empty text when the site has no row.
QString SiteAddressText(const QString& siteId);
// The site's customer code, " - " and the customer's description; empty text when no row.
QString SiteClientText(const QString& siteId);

} // namespace qb

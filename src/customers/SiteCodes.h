#pragma once
// The number and code of a customer's new site, drawn as a person's are (PersonCodes.h), and the
// rules of a site's GPS boxes: a sign, three digits, a point and six digits.

#include "customers/PersonCodes.h"

#include <QString>

#include <optional>

namespace qb {

// The highest CustDelivCode of the customer's sites (the customer code trimmed); "0" when none.
QString HighestSiteNumber(const QString& customerCode);
// The free code for a new site of the customer, looked up in CustDeliveryAddresses.
std::optional<DrawnCode> NextFreeSiteCode(const QString& customerCode);
void LogNoFreeSiteCode(const QString& customerCode);

// The input mask of a GPS box ("@" a sign, "0" a digit).
inline const QString GpsMask = QStringLiteral("@000.000000");
// What a GPS box shows for a stored value: the value, or "-000.000000" when it is empty.
QString GpsShown(const QString& stored);
// Whether Accept takes the text of a GPS box: exactly as long as the mask.
bool GpsLengthOk(const QString& text);

} // namespace qb

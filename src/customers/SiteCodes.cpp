/*
 * Supplies the site table's query, ID lookup and log wording to the numbering shared with persons,
 * and holds the display and length rules of a GPS box.
 */
#include "customers/SiteCodes.h"

#include "core/modDataAccess.h"
#include "customers/clsCustDelivAddress.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

QString HighestSiteNumber(const QString& customerCode)
{
    return HighestStoredNumber(
        u"SELECT TOP 1 CustDelivCode FROM CustDeliveryAddresses WHERE ClientCode = ? ORDER BY CustDelivCode DESC"_s,
        customerCode);
}

std::optional<DrawnCode> NextFreeSiteCode(const QString& customerCode)
{
    // The lookup matches the ID column, so the whole "customer/number" is tested, not the number
    // alone.
    return NextFreeCode(customerCode, HighestSiteNumber(customerCode), &clsCustDelivAddress::CustDelivAddressExits);
}

void LogNoFreeSiteCode(const QString& customerCode)
{
    LogNoFreeCode(customerCode, u"Unable to create Unique CustDeliveryCode"_s, u"frmAddCustDelivAddress"_s);
}

QString GpsShown(const QString& stored) { return stored.isEmpty() ? u"-000.000000"_s : stored; }

// Only the length counts: "-000.000000" has 11 characters, as the mask has, so the text shown for
// an empty value passes too.
bool GpsLengthOk(const QString& text) { return text.size() == GpsMask.size(); }

} // namespace qb

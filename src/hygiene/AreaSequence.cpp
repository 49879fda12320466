/*
 * Reads an area's sites in their stored order and writes a new order back as consecutive numbers,
 * matched by site ID; a site left out of the saved list keeps its old number.
 */
#include "hygiene/AreaSequence.h"

#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace qb {

std::vector<AreaSiteRow> LoadAreaSites(const QString& areaCode)
{
    std::vector<AreaSiteRow> out;
    // A site with three matching groups gives three joined rows, which GROUP BY folds into one.
    const auto rs = OpenCompanyRecordset(
        u"SELECT CustDeliveryAddresses.DeliverySequence, CustDeliveryAddresses.ID, CustDeliveryAddresses.Site, "
        u"CustDeliveryAddresses.DelAddress2 FROM Groups INNER JOIN CustDeliveryAddresses ON Groups.SiteNumber = "
        u"CustDeliveryAddresses.ID WHERE CustDeliveryAddresses.AreaCode = ? AND Groups.Status = 'L' GROUP BY "
        u"Groups.SiteNumber, CustDeliveryAddresses.DeliverySequence, CustDeliveryAddresses.ID, "
        u"CustDeliveryAddresses.Site, CustDeliveryAddresses.DelAddress2 ORDER BY "
        u"CustDeliveryAddresses.DeliverySequence"_s,
        {Variant(areaCode)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Fields are read by position, so the SELECT list and AreaSiteRow's members must stay in the
    // same order.
    for (; !rs->eof(); rs->moveNext())
        out.push_back({fields::readText(rs->field(0).value()), fields::readText(rs->field(1).value()),
                       fields::readText(rs->field(2).value()), fields::readText(rs->field(3).value())});
    return out;
}

void SaveAreaSequence(const QStringList& siteIds)
{
    // Leaving before commit, as when an UPDATE throws, abandons the numbers already written.
    db::TransactionGuard guard(CompanyConnection());
    std::int32_t sequence = 0;
    for (const QString& id : siteIds)
        ExecuteCompanySql(u"UPDATE CustDeliveryAddresses SET DeliverySequence = ? WHERE ID = ?"_s,
                          {Variant(++sequence), Variant(id)});
    guard.commit();
}

} // namespace qb

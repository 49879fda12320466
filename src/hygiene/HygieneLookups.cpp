/*
 * Answers single questions about sites, areas, consumables and users with small read-only queries.
 * Most go through firstRow, which binds one key, lets a callback read the first row and falls back
 * to a given value when there is none. IsSiteInArea needs two keys and runs its own statement, and
 * GetUserName passes the question on. No state is kept between calls, so asking again reads the
 * database again.
 */
#include "hygiene/HygieneLookups.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "platform/db/Recordset.h"

#include <QStringList>

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The first row of a statement with one bound key; the set is closed before returning.
template <typename Read>
auto firstRow(const QString& sql, const Variant& key, Read read, decltype(read(std::declval<const db::Recordset&>())) noRow)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(sql, QList<Variant>{key}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // The fallback has the type that read returns, so both outcomes share one result.
    auto result = noRow;
    if (!rs->eof())
        result = read(*rs);
    // The set closes before the result is returned, so read must give back a value of its own and
    // nothing that points into the set.
    rs->close();
    return result;
}

QString textOf(const Variant& value) { return NzTyped(value, u"STRING"_s).toString(); }

// A column name cannot be bound as a parameter, so it is joined into the statement. Pass fixed
// names here, as the two callers do, and never typed text.
QString siteText(const QString& column, const QString& siteId)
{
    return firstRow(u"SELECT "_s + column + u" FROM CustDeliveryAddresses WHERE ID = ?"_s, Variant(siteId),
                    [&](const db::Recordset& rs) { return textOf(rs.value(column)); }, QString());
}

} // namespace

std::int16_t GetSiteSequence(const QString& siteId)
{
    return firstRow(u"SELECT DeliverySequence FROM CustDeliveryAddresses WHERE ID = ?"_s, Variant(siteId),
                    [](const db::Recordset& rs) {
                        return NzTyped(rs.value(u"DeliverySequence"_s), u"INTEGER"_s).toInt16();
                    },
                    std::int16_t{0});
}

QString GetSiteName(const QString& siteId) { return siteText(u"Site"_s, siteId); }

QString GetSiteAreaCode(const QString& siteId) { return siteText(u"AreaCode"_s, siteId); }

QString GetSiteGPS(const QString& siteId)
{
    return firstRow(u"SELECT GPS1, GPS2 FROM CustDeliveryAddresses WHERE ID = ?"_s, Variant(siteId),
                    [](const db::Recordset& rs) {
                        // A row with both values empty still gives " , ", so empty text from this
                        // function means the site has no row.
                        return textOf(rs.value(u"GPS1"_s)) + u" , "_s + textOf(rs.value(u"GPS2"_s));
                    },
                    QString());
}

// False covers both an unknown site and a site that lies in another area.
bool IsSiteInArea(const QString& areaCode, const QString& siteId)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT ID FROM CustDeliveryAddresses WHERE ID = ? AND AreaCode = ?"_s,
                                                     QList<Variant>{Variant(siteId), Variant(areaCode)},
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

QString GetAreaDescription(const QString& areaCode)
{
    return firstRow(u"SELECT Description FROM Areas WHERE Code = ?"_s, Variant(areaCode),
                    [](const db::Recordset& rs) {
                        const Variant v = rs.value(u"Description"_s);
                        return v.isNull() ? QString() : v.toString();
                    },
                    QString());
}

QString GetConsumableAbbreviation(const QString& code)
{
    return firstRow(u"SELECT Abbreviation FROM HygieneConsumables WHERE Code = ?"_s, Variant(code),
                    [](const db::Recordset& rs) { return textOf(rs.value(u"Abbreviation"_s)); }, QString());
}

QString GetUserName(std::int32_t userId)
{
    // Ids below 1 are answered without a query.
    if (userId < 1)
        return QString();
    return GetUserNameById(userId);
}

QString SiteAddressText(const QString& siteId)
{
    return firstRow(u"SELECT DelAddress1, DelAddress2, DelAddress3, DelAddress4, DelAddress5 FROM "
                    "CustDeliveryAddresses WHERE ID = ?"_s,
                    Variant(siteId),
                    [](const db::Recordset& rs) {
                        QString out = textOf(rs.value(u"DelAddress1"_s));
                        for (int i = 2; i <= 5; ++i) {
                            const QString line = textOf(rs.value(u"DelAddress"_s + QString::number(i)));
                            // The separator goes in only between texts that are not empty. With
                            // lines "1 High St", "", "Leeds" the result is "1 High St, Leeds", and
                            // an empty first line leaves no comma in front.
                            if (!line.isEmpty())
                                out += (out.isEmpty() ? QString() : u", "_s) + line;
                        }
                        return out;
                    },
                    QString());
}

QString SiteClientText(const QString& siteId)
{
    // The optional tells a missing site from a site with an empty customer code: the first gives
    // empty text, the second still gets the " - " and the description lookup. The site's set is
    // already closed when the customer is read.
    const std::optional<QString> code =
        firstRow(u"SELECT ClientCode FROM CustDeliveryAddresses WHERE ID = ?"_s, Variant(siteId),
                 [](const db::Recordset& rs) { return std::optional<QString>(textOf(rs.value(u"ClientCode"_s))); },
                 std::optional<QString>());
    if (!code)
        return QString();
    return *code + u" - "_s + GetCustomerDescription(*code);
}

} // namespace qb

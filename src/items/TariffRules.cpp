/*
 * Builds tariff codes and descriptions from the chosen categories and guards the deletion of a
 * tariff. The composing functions are pure text work; DeleteTariff relies on TariffInUse and
 * touches the database only when that finds no use.
 */
#include "items/TariffRules.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "items/clsCategory.h"
#include "items/collCategories.h"
#include "platform/db/Connection.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

// Existing zeros are dropped before padding, so "007" at width 2 gives "07". A part that is not a
// number comes back trimmed but unpadded.
QString PadTariffPart(const QString& code, int width)
{
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty() || !Variant(trimmed).isNumeric())
        return trimmed;
    return QString::number(Variant(trimmed).toInt64()).rightJustified(width, u'0');
}

// Parts "1", "4" and "12" give "0104012", or "00104012" with Evolution.
QString ComposeTariffCode(const QString& customerCategory, const QString& itemCategory, const QString& subCategory,
                          bool evolution)
{
    return PadTariffPart(customerCategory, evolution ? 3 : 2) + PadTariffPart(itemCategory, 2) +
           PadTariffPart(subCategory, 3);
}

QString ComposeTariffDescription(const QString& customerEntry, const QString& itemCategoryDescription,
                                 const QString& subCategoryDescription, bool evolution)
{
    // Skips the code in front of the name, one character longer with Evolution: "01 - Trade" and
    // "001 - Trade" both give "Trade". At most 30 characters are taken.
    const QString name = customerEntry.mid(evolution ? 6 : 5, 30).trimmed();
    return name + u", "_s + itemCategoryDescription + u", "_s + subCategoryDescription;
}

// Deleted as the answer here only means that nothing stands in the way of a deletion.
TariffDeletion TariffInUse(const QString& code)
{
    clsCategory tariff;
    tariff.setCategoryName(code);
    const collCategories tariffs;
    if (tariffs.IsCategoryLinkedToItem(tariff))
        return TariffDeletion::LinkedToItem;
    if (tariffs.IsCategoryUsedInReservations(tariff))
        return TariffDeletion::UsedInReservations;
    return TariffDeletion::Deleted;
}

TariffDeletion DeleteTariff(const QString& code)
{
    // Opened before the check so that check and deletes share one transaction. The early return
    // leaves without a commit, having written nothing.
    db::TransactionGuard guard(CompanyConnection());
    if (const TariffDeletion use = TariffInUse(code); use != TariffDeletion::Deleted)
        return use;
    ExecuteCompanySql(u"DELETE FROM Categories WHERE CategoryName = "_s + SqlString(code));
    // Compared as a key: a code's own "_" or "%" matches only itself.
    ExecuteCompanySql(u"DELETE * FROM SeasonalPrices WHERE Category LIKE '"_s + SqlLikeKey(code) + u"'"_s);
    guard.commit();
    return TariffDeletion::Deleted;
}

} // namespace qb

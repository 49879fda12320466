#pragma once
// The rules of the item tariff windows without their widgets: the tariff code and description
// composed from the three category choices, and the deletion of a tariff with its seasonal prices.

#include <QString>

namespace qb {

// A numeric code padded with leading zeros to the width (more digits stay); empty stays empty.
QString PadTariffPart(const QString& code, int width);
// Customer category "00" ("000" with Evolution), item category "00", sub-category "000", run together.
QString ComposeTariffCode(const QString& customerCategory, const QString& itemCategory, const QString& subCategory,
                          bool evolution);
// The customer category's name cut from its list entry, then the two category descriptions.
QString ComposeTariffDescription(const QString& customerEntry, const QString& itemCategoryDescription,
                                 const QString& subCategoryDescription, bool evolution);

enum class TariffDeletion { Deleted, LinkedToItem, UsedInReservations };
// Whether an item or booking names the tariff (items first), without changing anything.
TariffDeletion TariffInUse(const QString& code);
// Deletes the tariff and its seasonal prices in one write transaction, after checking again in
// it that no item or booking names the tariff; nothing is deleted when one does.
TariffDeletion DeleteTariff(const QString& code);

} // namespace qb

/*
 * Moves one tariff between the Categories table and memory. Loading goes through LoadFromId to
 * LoadFromRS, which copies the columns into the members; the setters then change memory only,
 * apart from the key's setter, which loads. Save writes the full set of columns back and chooses
 * between insert and update by whether a key is held.
 */
#include "items/clsCategory.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/types/Error.h"

#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString text(db::Recordset& rs, const QString& column) { return NzTyped(rs.value(column), u"STRING"_s).toString(); }
Currency money(db::Recordset& rs, const QString& column)
{
    return NzTyped(rs.value(column), u"CURRENCY"_s).toCurrency();
}

// std::array does not check its index, so this must run before each access by a caller's index: 3
// passes, while 4 and -1 raise the error.
std::size_t priceIndex(int index)
{
    if (index < 0 || index > 3)
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s);
    return static_cast<std::size_t>(index);
}

} // namespace

// Loads into a temporary object, which is why this record stays as it is.
bool clsCategory::CategoryExist(const QString& code) const { return clsCategory().LoadFromId(code); }

// If several rows match, the first is taken. LoadFromRS may be called without a test because it
// leaves the record alone at the end of the set.
bool clsCategory::LoadFromId(const QString& code)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM Categories WHERE CategoryName LIKE '"_s + SqlLikeKey(code) + u"'"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    LoadFromRS(*rs);
    rs->close();
    return found;
}

void clsCategory::LoadFromRS(db::Recordset& rs)
{
    if (rs.eof())
        return;
    m_categoryName = rs.value(u"CategoryName"_s).toString();
    m_description = text(rs, u"Description"_s);
    m_detailedNotes = text(rs, u"DetailedNotes"_s);
    // The members count from 0 and the columns from 1: element 0 is read from BuyingPrice1,
    // element 3 from BuyingPrice4.
    for (std::size_t i = 0; i < m_buyingPrice.size(); ++i)
        m_buyingPrice[i] = money(rs, u"BuyingPrice"_s + QString::number(i + 1));
    m_rateSelected = NzTyped(rs.value(u"RateSelected"_s), u"INTEGER"_s).toInt16();
    m_rateUDFDesc = text(rs, u"RateUDFDesc"_s);
    // Read as an amount and rounded to a whole number.
    m_activePrice = Variant(money(rs, u"ActivePrice"_s)).toInt16();
    m_rentalPrice = money(rs, u"RentalPrice"_s);
    m_insurancePrice = money(rs, u"InsurancePrice"_s);
    m_contractPrice = money(rs, u"ContractPrice"_s);
    m_freeKM = NzTyped(rs.value(u"FreeKM"_s), u"INTEGER"_s).toInt16();
    m_insStandardAmount = money(rs, u"InsStandardAmount"_s);
    m_insStandardPremium = money(rs, u"InsStandardPremium"_s);
    m_insSuperPremium = money(rs, u"InsSuperPremium"_s);
    m_hygieneFee = money(rs, u"HygieneFee"_s);
    m_subhireCategory = NzTyped(rs.value(u"SubhireCategory"_s), u"BOOLEAN"_s).toBool();
    m_supplierRentalPrice = money(rs, u"SupplierRentalPrice"_s);
    m_customerCategory = text(rs, u"CustomerCategory"_s);
    m_itemCategory = NzTyped(rs.value(u"ItemCategory"_s), u"LONG"_s).toInt32();
    m_itemSubCategory = NzTyped(rs.value(u"ItemSubCategory"_s), u"LONG"_s).toInt32();
}

// The result of the load is not passed on: with an unknown code the former key and values stay, so
// compare CategoryName() afterwards or call LoadFromId where it matters.
void clsCategory::setCategoryName(const QString& code)
{
    if (code.isEmpty())
        *this = clsCategory{};
    else
        LoadFromId(code);
}

Currency clsCategory::BuyingPrice(int index) const { return m_buyingPrice[priceIndex(index)]; }

void clsCategory::setBuyingPrice(int index, Currency value) { m_buyingPrice[priceIndex(index)] = value; }

void clsCategory::Save(const QString& newCategoryCode)
{
    // Must be settled before the key is assigned below, since afterwards a new tariff would look
    // like an existing one.
    const bool insert = m_categoryName.isEmpty();
    // A record holding "T1" that is saved with "T2" writes its values over the row of "T2"; the
    // row of "T1" is not touched. With an empty argument the held key is kept.
    if (insert || !newCategoryCode.isEmpty())
        m_categoryName = newCategoryCode;
    const QString key = SqlString(m_categoryName);
    // One list serves both statements, so a new column is added here once and read in LoadFromRS.
    // The values are already SQL text, and text must go through SqlString to be quoted.
    const QList<std::pair<QString, QString>> values{
        {u"CategoryName"_s, key},
        {u"Description"_s, SqlString(m_description)},
        {u"ActivePrice"_s, SqlNumber(std::int32_t{m_activePrice})},
        {u"BuyingPrice1"_s, SqlNumber(m_buyingPrice[0])},
        {u"BuyingPrice2"_s, SqlNumber(m_buyingPrice[1])},
        {u"BuyingPrice3"_s, SqlNumber(m_buyingPrice[2])},
        {u"BuyingPrice4"_s, SqlNumber(m_buyingPrice[3])},
        {u"ContractPrice"_s, SqlNumber(m_contractPrice)},
        {u"DetailedNotes"_s, SqlString(m_detailedNotes)},
        {u"FreeKM"_s, SqlNumber(std::int32_t{m_freeKM})},
        {u"InsStandardAmount"_s, SqlNumber(m_insStandardAmount)},
        {u"InsStandardPremium"_s, SqlNumber(m_insStandardPremium)},
        {u"HygieneFee"_s, SqlNumber(m_hygieneFee)},
        {u"InsSuperPremium"_s, SqlNumber(m_insSuperPremium)},
        {u"InsurancePrice"_s, SqlNumber(m_insurancePrice)},
        {u"RateSelected"_s, SqlNumber(std::int32_t{m_rateSelected})},
        {u"RateUDFDesc"_s, SqlString(m_rateUDFDesc)},
        {u"RentalPrice"_s, SqlNumber(m_rentalPrice)},
        {u"SubhireCategory"_s, SqlBoolean(m_subhireCategory)},
        {u"Code"_s, key},
        {u"SupplierRentalPrice"_s, SqlNumber(m_supplierRentalPrice)},
        {u"CustomerCategory"_s, SqlString(m_customerCategory)},
        {u"ItemCategory"_s, SqlNumber(m_itemCategory)},
        {u"ItemSubCategory"_s, SqlNumber(m_itemSubCategory)},
    };
    QStringList columns;
    QStringList texts;
    for (const auto& [column, value] : values) {
        // For an insert the names and values go into separate lists in the same order; for an
        // update each entry becomes an assignment such as "FreeKM = 100", and the second list is
        // not used.
        columns.append(insert ? column : column + u" = "_s + value);
        texts.append(value);
    }
    if (insert) {
        ExecuteCompanySql(u"INSERT INTO Categories ("_s + columns.join(u", "_s) + u") VALUES ("_s +
                          texts.join(u", "_s) + u")"_s);
        return;
    }
    // The key is written to itself as well, so the WHERE clause still fits the row after the
    // update.
    const std::int32_t affected = ExecuteCompanySql(u"UPDATE Categories SET "_s + columns.join(u", "_s) +
                                                    u" WHERE CategoryName = "_s + key);
    // Save never renames: a new code with no row of its own is refused, not taken as saved.
    if (affected == 0)
        throw Error(err::AdoFail, u"No tariff has the code \""_s + m_categoryName + u"\"; nothing was saved."_s,
                    u"clsCategory"_s);
}

} // namespace qb

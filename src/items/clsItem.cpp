/*
 * Loads, holds and saves one hire item together with its charge row and, if they were opened, its
 * vehicle details. The column list QB_ITEM_COLUMNS is expanded with a different macro for copying,
 * reading, clearing and writing, so these four stay in step. LoadFromId first asks the read scope
 * for a held copy and goes to the database otherwise. Save drops held copies, then writes item,
 * charge and details in one transaction, in that order, because the later two use the code the
 * first one settles.
 */
#include "items/clsItem.h"

#include "core/clsRate.h"

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SyncFlags.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/RecordFields.h"
#include "items/ItemReadScope.h"
#include "items/clsItemDetailsVehicle.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using namespace fields;

// The kind of master data that FlagSyncChange marks for charges.
constexpr std::int16_t SyncKindRates = 4;

// Turns missing settings into an error instead of following a null pointer. The reference lasts
// only as long as Parameters() keeps the same object.
const clsParameters& settings()
{
    const std::shared_ptr<clsParameters>& p = Parameters();
    if (!p)
        throw Error(91, u"Object variable or With block variable not set"_s);
    return *p;
}

// Outside property management the stored value is ignored and the company setting is used instead.
// The write side has no such switch, so saving a loaded item puts the setting into the column.
bool readTaxFlag(const Variant& v)
{
    return BusinessType() == business::PropertyManagement ? fields::readBool(v) : settings().TaxAllow();
}
QString sqlTaxFlag(bool v) { return fields::sqlBool(v); }

Error subscriptOutOfRange() { return Error(err::SubscriptOutOfRange, u"Subscript out of range"_s); }

// The negative test comes before the cast to an unsigned type. Returning a reference lets getters
// and setters share the check.
template <class Array> auto& at(Array& values, std::int16_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= values.size())
        throw subscriptOutOfRange();
    return values[static_cast<std::size_t>(index)];
}

} // namespace

clsItem::clsItem() { ClearItem(); }
clsItem::~clsItem() = default;

// The code is assigned first because ReloadItem loads whatever m_code names. Setting a code
// therefore discards unsaved changes.
void clsItem::setCode(const QString& value)
{
    m_code = value;
    if (m_code.isEmpty())
        ClearItem();
    else
        ReloadItem();
}

void clsItem::ReloadItem() { LoadFromId(m_code); }

// Fills this object from the held copy or the table; when no item has the code, the columns are
// cleared rather than left as they were.
void clsItem::LoadFromId(const QString& pstrCode)
{
    bool held = false;
    // The flag and the pointer say different things: held with a null pointer means the code was
    // already looked up and has no item, so the query is spared.
    if (const std::shared_ptr<const clsItem> record = item_scope::heldItem(pstrCode, held); held) {
        if (record)
            copyRecord(*record);
        else
            ClearItem();
        return;
    }
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Item"_s + whereCode(pstrCode),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    if (found)
        LoadFromRS(*rs);
    else
        ClearItem();
    rs->close();
    // Keeps a separate copy, so later changes to this object do not reach the held one. A missing
    // item is kept as null.
    if (ItemReadScope::held()) {
        std::shared_ptr<clsItem> kept;
        if (found) {
            kept = std::make_shared<clsItem>();
            kept->copyRecord(*this);
        }
        item_scope::keepItem(pstrCode, std::move(kept));
    }
}

// Details are not copied, so an item filled from a held copy loads its own when asked.
void clsItem::copyRecord(const clsItem& from)
{
    m_code = from.m_code;
#define QB_ITEM_COPY(kind, name, column, reset) m_##name = from.m_##name;
#define QB_ITEM_COPY_ARRAY(name) m_##name = from.m_##name;
    QB_ITEM_COLUMNS(QB_ITEM_COPY, QB_ITEM_COPY_ARRAY)
#undef QB_ITEM_COPY
#undef QB_ITEM_COPY_ARRAY
    m_quoteImageFileName = from.m_quoteImageFileName;
    m_quoteImageDataExists = from.m_quoteImageDataExists;
}

void clsItem::LoadFromRS(db::Recordset& prsItem)
{
    if (prsItem.eof())
        return;
    // Column by column, so that a failure part-way leaves the earlier columns read.
    m_code = readPlain(prsItem.value(u"Code"_s));
// The kind in the column list picks the reader by name: a column of kind Money would call
// readMoney. Array elements count from 0 and their columns from 1, so m_Price[0] comes from
// Price1.
#define QB_ITEM_READ(kind, name, column, reset) m_##name = read##kind(prsItem.value(QStringLiteral(column)));
#define QB_ITEM_READ_ARRAY(name)                                                                                     \
    for (std::size_t n = 0; n < m_##name.size(); ++n)                                                                \
        m_##name[n] = read##name##Column(prsItem.value(QStringLiteral(#name) + QString::number(n + 1)));
    // The array macro builds the names readPriceColumn and readUserDefinedColumn. A further array
    // in the column list needs its own reader here and its own writer in write.
    const auto readPriceColumn = readMoney;
    const auto readUserDefinedColumn = readText;
    QB_ITEM_COLUMNS(QB_ITEM_READ, QB_ITEM_READ_ARRAY)
#undef QB_ITEM_READ
#undef QB_ITEM_READ_ARRAY

    if (SqlServerMode() != 0) {
        // Read only when SqlServerMode() is not 0. Of the image data just its presence is kept,
        // not the bytes.
        m_quoteImageFileName = readText(prsItem.value(u"QuoteImageFileName"_s));
        m_quoteImageDataExists = !prsItem.value(u"QuoteImageData"_s).isNull();
    } else {
        m_quoteImageFileName.clear();
        m_quoteImageDataExists = false;
    }
}

// Each column returns to the reset value in the column list. The code is handled apart from that
// list and keeps its value here.
void clsItem::ClearItem()
{
#define QB_ITEM_RESET(kind, name, column, reset) m_##name = reset;
#define QB_ITEM_RESET_ARRAY(name) m_##name.fill({});
    QB_ITEM_COLUMNS(QB_ITEM_RESET, QB_ITEM_RESET_ARRAY)
#undef QB_ITEM_RESET
#undef QB_ITEM_RESET_ARRAY
    m_quoteImageFileName.clear();
    m_quoteImageDataExists = false;
}

bool clsItem::ItemExist(const QString& pstrCode)
{
    return hasRow(u"SELECT Code FROM Item"_s + whereCode(pstrCode));
}

bool clsItem::RateExist(const QString& pstrRateCode)
{
    return clsRate().RateExist(pstrRateCode);
}

// Held copies of both the old and the new code are dropped first, so that a later read in the same
// scope does not return values from before the save.
void clsItem::Save(const QString& pstrNewCode)
{
    const QString before = m_code;
    ForgetHeldItem(before);
    ForgetHeldItem(pstrNewCode);
    try {
        db::TransactionGuard guard(CompanyConnection());
        write(pstrNewCode);
        SaveRate();
        // Details exist only if Details() or setDetails was called; otherwise their row is left
        // alone.
        if (m_details)
            m_details->Save(m_code);
        guard.commit();
    } catch (...) {
        // write may already have changed the code; without this a failed save under a new code
        // would leave the object naming a row that was rolled back.
        m_code = before;
        throw;
    }
}

// Updates just these two columns, so other unsaved changes stay in memory and neither charge nor
// details are written.
void clsItem::SaveSyncMarks()
{
    ForgetHeldItem(m_code);
    if (ExecuteCompanySql(u"UPDATE Item SET ToSyncMaster = "_s + sqlBool(m_ToSyncMaster) + u", ChangeTimeStamp = "_s +
                          sqlStamp(m_ChangeTimeStamp) + whereCode(m_code)) == 0)
        throw db::rowCannotBeLocated();
}

// Builds column names and SQL values as two parallel lists. Saving item "A1" with new code "B2"
// clears the held code and inserts "B2", leaving the row of "A1" in place; an empty or equal code
// updates the existing row.
void clsItem::write(const QString& newCode)
{
    QStringList names;
    QStringList values;
#define QB_ITEM_WRITE(kind, name, column, reset)                                                                     \
    names.append(u"[" column "]"_s);                                                                                 \
    values.append(sql##kind(m_##name));
#define QB_ITEM_WRITE_ARRAY(name)                                                                                    \
    for (std::size_t n = 0; n < m_##name.size(); ++n) {                                                              \
        names.append(QStringLiteral(#name) + QString::number(n + 1));                                                \
        values.append(sql##name##Column(m_##name[n]));                                                               \
    }
    const auto sqlPriceColumn = sqlMoney;
    const auto sqlUserDefinedColumn = sqlText;
    QB_ITEM_COLUMNS(QB_ITEM_WRITE, QB_ITEM_WRITE_ARRAY)
#undef QB_ITEM_WRITE
#undef QB_ITEM_WRITE_ARRAY

    // Another code than the item's makes a new row under it.
    if (!m_code.isEmpty() && !newCode.isEmpty() && newCode != m_code)
        m_code.clear();

    if (!m_code.isEmpty()) {
        if (!newCode.isEmpty())
            m_code = newCode;
        // No affected row means the item has gone from the table; the error makes Save roll back.
        if (ExecuteCompanySql(u"UPDATE Item SET "_s + assignments(names, values) + whereCode(m_code)) == 0)
            throw db::rowCannotBeLocated();
    } else {
        m_code = newCode;
        ExecuteCompanySql(insertInto(u"Item"_s, QStringList{u"Code"_s} + names, QStringList{sqlText(m_code)} + values));
    }
}

// Relies on write having settled m_code. The row is found by the item's code, so each item has a
// charge of the same code.
void clsItem::SaveRate()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Rates"_s + whereCode(m_code),
                                                     db::CursorType::ForwardOnly, db::LockType::Optimistic);
    if (rs->eof()) {
        // Cost price, markup and store code get values only in a new row; an existing row keeps
        // its own, while the fields below are overwritten at each save.
        rs->addNew();
        rs->setValue(u"CostPrice"_s, Currency());
        rs->setValue(u"Markup"_s, Currency());
        rs->setValue(u"MultiStoreCode"_s, QString());
    }
    rs->setValue(u"Item"_s, true);
    rs->setValue(u"Code"_s, m_code);
    rs->setValue(u"Description"_s, m_Description);
    rs->setValue(u"PastelCode"_s, m_PastelCode);
    rs->setValue(u"Rate"_s, Currency());
    rs->setValue(u"AllowTax"_s, true);
    rs->setValue(u"TaxCode"_s, m_TaxCode);
    rs->setValue(u"PhysicalQty"_s, std::int16_t(1));
    rs->setValue(u"ChangeTimeStamp"_s, now());
    rs->update();
    rs->close();
    if (settings().SyncMaster())
        FlagSyncChange(SyncKindRates);
}

Currency clsItem::Price(std::int16_t pintIndex) const { return at(m_Price, pintIndex); }
void clsItem::setPrice(std::int16_t pintIndex, Currency value) { at(m_Price, pintIndex) = value; }
const QString& clsItem::UserDefined(std::int16_t pintIndex) const { return at(m_UserDefined, pintIndex); }
void clsItem::setUserDefined(std::int16_t pintIndex, const QString& value) { at(m_UserDefined, pintIndex) = value; }

// Only the price with tax is stored. This one is derived with the current tax code, so changing
// the tax code changes the result while Price stays the same.
Currency clsItem::PriceExcl(std::int16_t pintIndex) const
{
    return Variant(RemoveTax(Price(pintIndex), m_TaxCode)).toCurrency();
}

void clsItem::setPriceExcl(std::int16_t pintIndex, Currency value)
{
    // The index is checked here before any tax is worked out, so a bad index changes nothing.
    Currency& price = at(m_Price, pintIndex);
    price = Variant(AddTax(value, m_TaxCode)).toCurrency();
}

// Created on first use, so items whose details nobody asks for cost no extra load. Without a code
// new details are started, otherwise those of the code are loaded. The member is assigned last, so
// a failed load leaves it empty and the next call tries again.
clsItemDetailsVehicle& clsItem::Details()
{
    if (!m_details) {
        auto details = std::make_shared<clsItemDetailsVehicle>();
        if (m_code.isEmpty())
            details->NewDetails();
        else
            details->setCode(m_code);
        m_details = std::move(details);
    }
    return *m_details;
}

void clsItem::setDetails(std::shared_ptr<clsItemDetailsVehicle> details) { m_details = std::move(details); }

} // namespace qb

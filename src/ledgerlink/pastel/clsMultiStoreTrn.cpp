/*
 * Keeps an item's stock record in one store, the link that pairs the store with the item, and the
 * company's store file. The store record classes share one implementation: a layout maps each
 * Member to its first field, and prices and period quantities are reached by an index checked from
 * there. A load copies a found record into the fields, the setters change them in memory, and Save
 * writes the whole row back under the codes the fields hold at that moment. Saving a store record
 * that does not exist yet also creates and saves its link, inside the same transaction.
 */
#include "ledgerlink/pastel/clsMultiStoreTrn.h"

#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/pastel/records/RecordManager.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

// Tags for the first entry of each field the class uses. A repeated field has one tag, and its
// other entries are found by counting on from it; None marks entries that are there for their
// bytes alone.
enum Member {
    None,
    StoreCodeField,
    GroupField,
    ItemCodeField,
    BinField,
    LastPurchField,
    ReorderField,
    MaximumField,
    SellExclField,
    SellIncField,
    OpeningField,
    BuyThisField,
    AdjustThisField,
    SellThisField,
    BuyLastField,
    SellLastField,
    AdjustLastField
};

// The store file's fields, in the order of its layout.
enum StoreFileField : std::size_t { CodeF, DescriptionF, BlockedF };

// These widths build the search keys and the link's table, so they must agree with the widths of
// StoreCodeField and ItemCodeField in the layouts, or lookups would miss the records.
constexpr int StoreWidth = 3;
constexpr int ItemWidth = 15;

// Both versions share these 84 bytes, so everything before the prices has the same offset in each,
// such as the opening quantity at byte 60.
#define QB_STORE_HEAD(X)                                                                                               \
    X(0, 3, 1, StoreCodeField) X(0, 3, 1, GroupField) X(0, 15, 1, ItemCodeField) X(0, 15, 1, BinField)                 \
    X(21, 1, 4, None) X(21, 1, 4, None) X(2, 8, 1, LastPurchField) X(1, 4, 1, ReorderField)                            \
    X(1, 4, 1, MaximumField) X(2, 8, 1, OpeningField) X(2, 8, 2, None)

// The periods' quantities of this year, two blocks of 13 the library does not read, and last
// year's totals.
#define QB_STORE_TAIL(X)                                                                                               \
    X(2, 8, 13, BuyThisField) X(2, 8, 13, AdjustThisField) X(2, 8, 13, SellThisField) X(2, 8, 13, None)                \
    X(2, 8, 13, None) X(2, 8, 1, BuyLastField) X(2, 8, 1, SellLastField) X(2, 8, 1, AdjustLastField) X(2, 8, 2, None)

// With four lists the exclusive prices start at byte 84 and the inclusive ones at 116; the tail
// starts at 204.
#define QB_STORE_VER06(X)                                                                                              \
    QB_STORE_HEAD(X) X(2, 8, 4, SellExclField) X(2, 8, 4, SellIncField) X(21, 1, 4, None) X(21, 1, 4, None)           \
    X(2, 8, 3, None) X(2, 8, 3, None) QB_STORE_TAIL(X)

// With ten lists the inclusive prices start at byte 164 and the tail at 428, so a row of one
// version cannot be read with the other's table.
#define QB_STORE_VER07(X)                                                                                              \
    QB_STORE_HEAD(X) X(2, 8, 10, SellExclField) X(2, 8, 10, SellIncField) X(2, 8, 2, None) X(21, 1, 4, None)          \
    X(21, 1, 4, None) X(2, 8, 10, None) X(2, 8, 10, None) QB_STORE_TAIL(X)

QB_RECORD_LAYOUT(layoutVer06, QB_STORE_VER06)
QB_RECORD_LAYOUT(layoutVer07, QB_STORE_VER07)

// The store file: the code, the name, the blocked flag and a block the library does not read.
#define QB_STORE_FILE(X) X(0, 3, 1, 0) X(0, 40, 1, 0) X(21, 1, 1, 0) X(0, 414, 1, 0)

QB_RECORD_LAYOUT(storeFileLayout, QB_STORE_FILE)


FieldTable linkTable()
{
    // Two entries set directly, not through the descriptor list.
    FieldTable table(2);
    // Store first, then item: the same 18 bytes in the same order as the key of the store record.
    // The accessors below rely on these positions, 0 and 1.
    RecordAlignment::SetField(table[0], 0, StoreWidth);
    RecordAlignment::SetField(table[1], 0, ItemWidth);
    return table;
}

} // namespace

FieldTable DefineMultiStoreFields()
{
    return layoutVer07().table;
}

clsInventoryLink::clsInventoryLink() : PastelRecord(u"accstklk.dat"_s, 0, 0)
{
    setTable(linkTable());
}

void clsInventoryLink::Save()
{
    const QString path = dataFilePath();
    clsBtrvAPI client;
    client.OpenConnection(path, QString());
    if (!client.Status())
        throw NotSavedError(path, client.LastStatus());
    // The row starts as zeros at the full record length, and the fields are then converted into
    // it.
    ByteArray row = ByteArray::zeros(1, static_cast<std::size_t>(RecordLength()));
    std::int32_t failure = RecordAlignment::StructToRow(row, table(), m_fields.all());
    if (failure == RecordAlignment::Converted) {
        client.Insert(row);
        // A duplicate means the pair is linked already, which is the state wanted, so it counts as
        // success. Any other status is raised below, once the connection is closed.
        failure = client.LastStatus() == btr::DuplicateKey ? btr::Success : client.LastStatus();
    }
    client.CloseConnection();
    if (failure != btr::Success)
        throw NotSavedError(path, failure);
}

QString clsInventoryLink::ProductCode() const { return text(1); }
void clsInventoryLink::setProductCode(const QString& v) { setText(1, v); }
QString clsInventoryLink::Store() const { return text(0); }
void clsInventoryLink::setStore(const QString& v) { setText(0, v); }

StoreRecord::StoreRecord(const RecordLayout& layout, std::int16_t priceLists)
    : PastelRecord(u"accstkst.dat"_s, 0, 0), m_layout(layout), m_priceLists(priceLists)
{
    setTable(layout.table);
}

QString StoreRecord::Key(const QString& storeCode, const QString& itemCode)
{
    // Pads with blanks and cuts what is too long, so the key has 18 characters for any input:
    // store "1" and item "AB12" give "1", two blanks, "AB12" and eleven blanks.
    return storeCode.leftJustified(StoreWidth, u' ', true) + itemCode.leftJustified(ItemWidth, u' ', true);
}

std::size_t StoreRecord::price(int member, std::int16_t index) const
{
    // Lists count from 0, so list 2 is the third price: byte 100 for the exclusive price in either
    // layout, while the inclusive one is at 132 in version 6 and 180 from version 7.
    return element(first(member), m_priceLists, index, 0);
}

void StoreRecord::CalculateSellInc(std::int16_t pintIndex, Currency pcurPercentage)
{
    // The index is checked here, before anything is changed. The exclusive price must be set
    // beforehand, as it is read from the record: 80 at 25 percent gives a factor of 1.25 and a
    // price of 100.
    const std::size_t inc = price(SellIncField, pintIndex);
    const double factor = (Currency::fromInt(100) + pcurPercentage).toDouble() / 100.0;
    setValue(inc, factor * SellExcl(pintIndex));
}

void StoreRecord::LoadFromCode(const QString& pstrStoreCode, const QString& pstrItemCode)
{
    // The codes asked for go into the key, not into the fields. After a miss the record still
    // holds its former codes, and a Save would write under those.
    loadByKey(Key(pstrStoreCode, pstrItemCode));
}

void StoreRecord::Save()
{
    const QString path = dataFilePath();
    clsBtrvAPI client;
    client.OpenConnection(path, QString());
    if (!client.Status())
        throw NotSavedError(path, client.LastStatus());
    ByteArray row = ByteArray::zeros(1, static_cast<std::size_t>(RecordLength()));
    std::int32_t failure = RecordAlignment::StructToRow(row, table(), m_fields.all());
    if (failure == RecordAlignment::Converted) {
        // The record and, for a new one, its link go in together or not at all.
        RecordTransaction transaction;
        if (!transaction.usable()) {
            failure = transaction.status();
        } else {
            const QString store = fullText(first(StoreCodeField));
            const QString item = fullText(first(ItemCodeField));
            // The key comes from the fields as they stand, so changing a code after a load makes
            // Save address another record. The search also sets the position that Update works on
            // and must come directly before it.
            const bool found = client.GetEqual(Key(store, item), 0);
            // Only a plain "not found" may lead to an insert; after any other error it is unknown
            // whether the record exists.
            if (!found && client.LastStatus() != btr::KeyNotFound) {
                failure = client.LastStatus();
            } else {
                if (found)
                    client.Update(row);
                else
                    client.Insert(row);
                failure = client.LastStatus();
                // An existing record gets no link here; only an insert that succeeded does.
                if (failure == btr::Success && !found) {
                    try {
                        clsInventoryLink link;
                        // The link has to go to the same company folder as the record.
                        link.SetDataPath(DataPath());
                        link.setStore(store);
                        link.setProductCode(item);
                        link.Save();
                    } catch (const Error&) {
                        // The link's Save raises its own error, which would leave this function
                        // past the close below, so the connection is closed here first.
                        client.CloseConnection();
                        throw;
                    }
                }
                // Reached with success only when the record and any link have been written, so
                // nothing is committed after a refusal; a failed commit is reported like a failed
                // write.
                if (failure == btr::Success)
                    failure = transaction.commit();
            }
        }
    }
    client.CloseConnection();
    if (failure != btr::Success)
        throw NotSavedError(path, failure);
}

QString StoreRecord::Bin() const { return text(first(BinField)); }
void StoreRecord::setBin(const QString& v) { setText(first(BinField), v); }
double StoreRecord::LastPurchAmount() const { return value<double>(first(LastPurchField)); }
void StoreRecord::setLastPurchAmount(double v) { setValue(first(LastPurchField), v); }
std::int32_t StoreRecord::MaximumLevel() const { return value<std::int32_t>(first(MaximumField)); }
void StoreRecord::setMaximumLevel(std::int32_t v) { setValue(first(MaximumField), v); }
std::int32_t StoreRecord::ReorderLevel() const { return value<std::int32_t>(first(ReorderField)); }
void StoreRecord::setReorderLevel(std::int32_t v) { setValue(first(ReorderField), v); }
double StoreRecord::SellExcl(std::int16_t pintIndex) const { return value<double>(price(SellExclField, pintIndex)); }
void StoreRecord::setSellExcl(std::int16_t pintIndex, double v) { setValue(price(SellExclField, pintIndex), v); }
QString StoreRecord::StoreCode() const { return text(first(StoreCodeField)); }
void StoreRecord::setStoreCode(const QString& v) { setText(first(StoreCodeField), v); }
QString StoreRecord::itemCode() const { return text(first(ItemCodeField)); }
void StoreRecord::setItemCode(const QString& v) { setText(first(ItemCodeField), v); }
QString StoreRecord::group() const { return text(first(GroupField)); }
void StoreRecord::setGroup(const QString& v) { setText(first(GroupField), v); }

std::size_t StoreRecord::quantityField(Quantity kind, std::int16_t period) const
{
    // Periods count from 1, so period 3 of BuyThis is its third entry, at byte 220 in version 6
    // and 444 from version 7. The kinds without periods ignore the argument, even one out of
    // range.
    switch (kind) {
    case Quantity::Opening:
        return first(OpeningField);
    case Quantity::BuyThis:
        return element(first(BuyThisField), Periods, period);
    case Quantity::AdjustThis:
        return element(first(AdjustThisField), Periods, period);
    case Quantity::SellThis:
        return element(first(SellThisField), Periods, period);
    case Quantity::BuyLast:
        return first(BuyLastField);
    case Quantity::SellLast:
        return first(SellLastField);
    case Quantity::AdjustLast:
        return first(AdjustLastField);
    }
    // Reached only when kind holds a value that is none of the enumerators.
    return first(OpeningField);
}

double StoreRecord::quantity(Quantity kind, std::int16_t period) const { return value<double>(quantityField(kind, period)); }
void StoreRecord::setQuantity(Quantity kind, double v, std::int16_t period) { setValue(quantityField(kind, period), v); }

// The list count must match the repeat count of both price fields in the layout, because it is the
// bound for every price index.
clsMultiStoreTrnVer06::clsMultiStoreTrnVer06() : StoreRecord(layoutVer06(), 4) {}
clsMultiStoreTrnVer07::clsMultiStoreTrnVer07() : StoreRecord(layoutVer07(), 10) {}
StoreRecordInvGroup::StoreRecordInvGroup() : StoreRecord(layoutVer07(), 10) {}

clsStoreFile::clsStoreFile() : PastelRecord(u"accstore.dat"_s, 0, 0)
{
    setTable(storeFileLayout());
}

// Padded and cut to three characters as the file's key is, so "1" is looked up as "1" and two
// blanks.
void clsStoreFile::LoadFromCode(const QString& pstrCode) { loadByKey(pstrCode.leftJustified(StoreWidth, u' ', true)); }

QString clsStoreFile::Code() const { return text(CodeF); }
void clsStoreFile::setCode(const QString& v) { setText(CodeF, v); }
QString clsStoreFile::Description() const { return text(DescriptionF); }
void clsStoreFile::setDescription(const QString& v) { setText(DescriptionF, v); }
// Any byte other than 1 reads as not blocked.
bool clsStoreFile::Blocked() const { return value<std::uint8_t>(BlockedF) == 1; }
void clsStoreFile::setBlocked(bool v) { setValue(BlockedF, static_cast<std::uint8_t>(v ? 1 : 0)); }

} // namespace qb::ledgerlink::lib

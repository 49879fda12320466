/*
 * Holds an inventory item as two records: the item itself in "accprd.dat" and a store record with
 * the bin, group, levels and prices. The differences between program versions sit in ItemVersion
 * tables, which choose the layout, the store class, the source of the defaults and several rules
 * of behaviour. Accessors go through field(), which refuses a member that the layout lacks, or
 * forward to the store record. Changes to the code, store, group or tax type also reload or
 * recalculate store values in memory, and Save writes both records in one transaction. The data
 * path must be set before anything that reads tax parameters, groups or defaults.
 */
#include "ledgerlink/pastel/clsInventory.h"

#include "ledgerlink/clsTaxParameters.h"
#include "ledgerlink/pastel/GUIDGenerator.h"
#include "ledgerlink/pastel/InventoryGroup.h"
#include "ledgerlink/pastel/clsInventoryParameters.h"

#include "platform/types/Error.h"

#include <QDateTime>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

// These values are positions in a layout's table of first fields, not positions in the record; the
// order of fields in the record comes from the lists below.
enum Member {
    None,
    CategoryF,
    CodeF,
    DescF,
    BarcodeF,
    DiscountF,
    BlockedF,
    FixedF,
    ShowQtyF,
    PhysicalF,
    UnitF,
    SalesTaxF,
    PurchTaxF,
    LastSupplierF,
    AllowTaxF,
    CommissionF,
    SerialF,
    PictureF,
    SupplierRefF,
    UserTextF,
    UserNumF,
    SavedAtF,
    GuidF
};

constexpr int CodeWidth = 15;
constexpr std::int32_t UserFields = 3;

#define QB_ITEM_HEAD(X)                                                                                                \
    X(0, 3, 1, CategoryF) X(0, 15, 1, CodeF) X(0, 40, 1, DescF) X(0, 15, 1, BarcodeF) X(1, 2, 1, DiscountF)          \
    X(7, 1, 1, BlockedF) X(7, 1, 1, FixedF) X(7, 1, 1, ShowQtyF) X(7, 1, 1, PhysicalF) X(0, 4, 1, UnitF)              \
    X(1, 2, 1, SalesTaxF) X(1, 2, 1, PurchTaxF)

// Only this layout has the supplier and supplier reference fields. Its widths add up to 236 bytes.
#define QB_ITEM_VER06(X)                                                                                               \
    QB_ITEM_HEAD(X) X(0, 6, 1, LastSupplierF) X(0, 7, 1, None) X(7, 1, 1, AllowTaxF) X(0, 1, 1, None)                 \
    X(7, 1, 1, CommissionF) X(7, 1, 1, SerialF) X(0, 6, 1, None) X(0, 15, 1, PictureF) X(0, 15, 1, SupplierRefF)      \
    X(0, 24, 3, UserTextF) X(2, 8, 3, UserNumF)

#define QB_ITEM_MIDDLE(X)                                                                                              \
    QB_ITEM_HEAD(X) X(0, 7, 1, None) X(7, 1, 1, AllowTaxF) X(0, 1, 1, None) X(7, 1, 1, CommissionF)                   \
    X(7, 1, 1, SerialF) X(0, 15, 1, PictureF) X(0, 24, 3, UserTextF) X(2, 8, 3, UserNumF)

// The unnamed 27 bytes bring this layout to 236, the same length as QB_ITEM_VER06 although the
// fields after the head lie elsewhere.
#define QB_ITEM_VER07(X) QB_ITEM_MIDDLE(X) X(0, 27, 1, None)
#define QB_ITEM_VER08(X) QB_ITEM_MIDDLE(X) X(0, 8, 1, None) X(2, 8, 1, None) X(0, 19, 1, SavedAtF)
// The fields of QB_ITEM_VER08, 244 bytes, followed by 32 for the GUID, so the offsets of the
// earlier fields are the same in both.
#define QB_ITEM_VER1216(X) QB_ITEM_MIDDLE(X) X(0, 8, 1, None) X(2, 8, 1, None) X(0, 19, 1, SavedAtF) X(0, 32, 1, GuidF)

// Every layout numbers all members, so that a member the layout lacks is told by its index 0.
#define QB_ITEM_ALL(X)

QB_RECORD_LAYOUT(layoutVer06, QB_ITEM_VER06)
QB_RECORD_LAYOUT(layoutVer07, QB_ITEM_VER07)
QB_RECORD_LAYOUT(DefineInventoryFields, QB_ITEM_VER08)
QB_RECORD_LAYOUT(layoutVer1216, QB_ITEM_VER1216)

template <class Parameters>
ItemDefaults readDefaults(const QString& folder)
{
    // The parameters are read from the given folder, so the path has to be set before Load.
    Parameters p;
    p.SetDataPath(folder);
    p.Load();
    ItemDefaults d;
    d.discountType = p.DefaultDiscountTyp();
    d.fixed = p.DefaultFixed();
    d.physical = p.DefaultPhysical();
    d.showQty = p.DefaultShowQty();
    d.unit = p.DefaultUnit();
    // Checked at compile time: a parameters class without DefaultSerialItem still works here, and
    // serialItem then keeps the initial value that ItemDefaults gives it.
    if constexpr (requires { p.DefaultSerialItem(); })
        d.serialItem = p.DefaultSerialItem();
    return d;
}

template <class Store>
std::unique_ptr<StoreRecord> makeStore()
{
    return std::make_unique<Store>();
}

using V = ItemVersion;

// The number is how many price lists are recalculated when the sales tax type changes: 3 here and
// in ver07, 10 in the later ones. The supplier mode must agree with the layout, since
// SupplierStored leads to fields that only layoutVer06 has.
const ItemVersion ver06{layoutVer06, makeStore<clsMultiStoreTrnVer06>, readDefaults<clsInventoryParametersVer06>,
                        false, false, 3, V::SupplierStored, false, false, false};
const ItemVersion ver07{layoutVer07, makeStore<clsMultiStoreTrnVer07>, readDefaults<clsInventoryParametersVer07>,
                        true, false, 3, V::SupplierAbsent, false, false, false};
const ItemVersion ver08{DefineInventoryFields, makeStore<clsMultiStoreTrnVer08>,
                        readDefaults<clsInventoryParametersVer08>, true, true, 10, V::SupplierIgnored, true, true, false};
const ItemVersion ver09{DefineInventoryFields, makeStore<clsMultiStoreTrnVer09>,
                        readDefaults<clsInventoryParametersVer09>, true, true, 10, V::SupplierIgnored, true, true, false};
const ItemVersion ver10{DefineInventoryFields, makeStore<clsMultiStoreTrnVer10>,
                        readDefaults<clsInventoryParametersVer10>, true, false, 10, V::SupplierIgnored, true, true, false};
// Shares the store and parameters classes of ver10 but has its own layout, the one with the GUID
// field.
const ItemVersion ver1216{layoutVer1216, makeStore<clsMultiStoreTrnVer10>, readDefaults<clsInventoryParametersVer10>,
                          true, false, 10, V::SupplierIgnored, true, true, true};

// Builds the error without throwing it, so that callers write the throw themselves and the
// compiler sees that the path ends there.
Error notSupported()
{
    return Error(err::MemberNotSupported, u"Object doesn't support this property or method"_s, u"Ledgerlink"_s);
}

} // namespace

ItemRecord::ItemRecord(const ItemVersion& version)
    : PastelRecord(u"accprd.dat"_s, 0, 1), m_version(version), m_store(version.makeStore())
{
    setZeroedTable(version.layout());
}

// Turns a member into its field index. A member past the end of the table or with index 0 is
// refused, so GuidF on a layout without a GUID throws instead of touching the first field.
// Category is exempt because it really is the first field.
std::size_t ItemRecord::field(int member) const
{
    const std::vector<std::size_t>& f = m_version.layout().first;
    const auto m = static_cast<std::size_t>(member);
    // Code is field 1 everywhere; any other member at 0 is one the layout lacks.
    if (m >= f.size() || (f[m] == 0 && member != CategoryF))
        throw notSupported();
    return f[m];
}

// The store record has a path of its own and must follow the item's. The result is 0 whatever the
// base call returns.
std::int16_t ItemRecord::SetDataPath(const QString& pstrPath)
{
    PastelRecord::SetDataPath(pstrPath);
    m_store->SetDataPath(pstrPath);
    return 0;
}

// Drops the current store record with its unsaved values. The replacement starts without a path,
// so it is given the item's.
void ItemRecord::newStore()
{
    m_store = m_version.makeStore();
    m_store->SetDataPath(DataPath());
}

void ItemRecord::LoadFromCode(const QString& pstrCode)
{
    // Padded or cut to the 15 characters of the code field. Only the item is looked up here;
    // setStoreCode brings in the store record that goes with it.
    loadByKey(pstrCode.leftJustified(CodeWidth, u' ', true));
}

void ItemRecord::NewInventory()
{
    // The save stamp is carried across clearFields. The version test is also what keeps field()
    // from throwing on layouts that have no stamp.
    FieldValue savedAt;
    if (m_version.stampsSave)
        savedAt = m_fields.at(field(SavedAtF));
    clearFields();
    if (m_version.stampsSave)
        m_fields.at(field(SavedAtF)) = savedAt;
    setText(field(CategoryF), u"000"_s);
    setFlag(field(AllowTaxF), true);
    setFlag(field(CommissionF), m_version.newCommission);
    if (m_version.guid)
        setText(field(GuidF), GUIDGenerator().GetNewGUID());
    // The new item must not inherit the store code, prices or levels of the one held before.
    newStore();

    const ItemDefaults d = m_version.defaults(DataPath());
    setValue(field(DiscountF), d.discountType);
    setFlag(field(FixedF), d.fixed);
    setFlag(field(PhysicalF), d.physical);
    setFlag(field(ShowQtyF), d.showQty);
    setFlag(field(SerialF), d.serialItem);
    setText(field(UnitF), d.unit);
}

void ItemRecord::Save()
{
    // Stamped before writing so that the stamp is part of the saved record; it stays in memory
    // even if the save then fails.
    if (m_version.stampsSave)
        setText(field(SavedAtF), RecordStamp(QDateTime::currentDateTime()));
    RecordTransaction transaction;
    if (!transaction.usable())
        throw NotSavedError(dataFilePath(), transaction.status());
    PastelRecord::Save();
    // Without a store code there is no store record to write. Otherwise it takes the item's
    // current code first, so that both records carry the same one.
    if (!m_store->StoreCode().isEmpty()) {
        m_store->setItemCode(fullText(field(CodeF)));
        m_store->Save();
    }
    // A failure can still appear at commit, so its status is checked and reported like a failure
    // to start.
    const std::int16_t status = transaction.commit();
    if (status != 0)
        throw NotSavedError(dataFilePath(), status);
}

Currency ItemRecord::taxRate(std::int16_t taxType) const
{
    // Multiplying by 100 goes from two decimals to the four of a Currency: 1500 becomes 150000,
    // which is 15.0000. The cast comes first so that the product is computed in 64 bits.
    const std::int32_t hundredths = LoadTaxParameters(DataPath())->TaxPercentage(taxType);
    return Currency::fromScaled(static_cast<std::int64_t>(hundredths) * 100);
}

void ItemRecord::setFlagValue(int member, VbBoolean v)
{
    // Versions differ on values other than -1 and 0: a 1 counts as false where only the exact true
    // value is accepted, and as true elsewhere.
    setFlag(field(member), m_version.onlyExactTrue ? v.value == -1 : v.value != 0);
}

#define QB_ITEM_TEXT(Name, Member)                                                                                     \
    QString ItemRecord::Name() const { return text(field(Member)); }                                                   \
    void ItemRecord::set##Name(const QString& v) { setText(field(Member), v); }
#define QB_ITEM_FLAG(Name, Member)                                                                                     \
    bool ItemRecord::Name() const { return flag(field(Member)); }                                                      \
    void ItemRecord::set##Name(VbBoolean v) { setFlagValue(Member, v); }

QB_ITEM_TEXT(Barcode, BarcodeF)
QB_ITEM_TEXT(Category, CategoryF)
QB_ITEM_TEXT(Desc, DescF)
QB_ITEM_TEXT(Picture, PictureF)
QB_ITEM_TEXT(UnitSize, UnitF)
QB_ITEM_FLAG(AllowTax, AllowTaxF)
QB_ITEM_FLAG(Blocked, BlockedF)
QB_ITEM_FLAG(Fixed, FixedF)
QB_ITEM_FLAG(Physical, PhysicalF)
QB_ITEM_FLAG(SalesCommision, CommissionF)
QB_ITEM_FLAG(ShowQty, ShowQtyF)

#undef QB_ITEM_TEXT
#undef QB_ITEM_FLAG

QString ItemRecord::Code() const
{
    return text(field(CodeF));
}

void ItemRecord::setCode(const QString& v)
{
    setText(field(CodeF), v);
    // The store record belongs to one item and store, so a new code loads the matching one,
    // replacing what was held. With no store code chosen yet, setStoreCode does this later.
    if (!m_store->StoreCode().isEmpty())
        m_store->LoadFromCode(m_store->StoreCode(), v);
}

std::int16_t ItemRecord::DiscountType() const { return value<std::int16_t>(field(DiscountF)); }
void ItemRecord::setDiscountType(std::int16_t v) { setValue(field(DiscountF), v); }
std::int16_t ItemRecord::PurchTaxType() const { return value<std::int16_t>(field(PurchTaxF)); }
void ItemRecord::setPurchTaxType(std::int16_t v) { setValue(field(PurchTaxF), v); }
std::int16_t ItemRecord::SalesTaxType() const { return value<std::int16_t>(field(SalesTaxF)); }

// Changing the tax type also recalculates the inclusive prices of the first lists, from 0 to
// listsOnTaxChange - 1, in the store record. They reach the file only with Save.
void ItemRecord::setSalesTaxType(std::int16_t v)
{
    setValue(field(SalesTaxF), v);
    const Currency rate = taxRate(v);
    for (std::int16_t i = 0; i < m_version.listsOnTaxChange; ++i)
        m_store->CalculateSellInc(i, rate);
}

// Three behaviours: a stored supplier is read, an ignored one reads as empty, and an absent one
// throws. The ignored case must not call field(), which would throw because those layouts lack the
// member. The setter and SupplierItemRef follow the same pattern.
QString ItemRecord::LastPurchSupplier() const
{
    if (m_version.supplier == ItemVersion::SupplierAbsent)
        throw notSupported();
    return m_version.supplier == ItemVersion::SupplierStored ? text(field(LastSupplierF)) : QString();
}

void ItemRecord::setLastPurchSupplier(const QString& v)
{
    if (m_version.supplier == ItemVersion::SupplierAbsent)
        throw notSupported();
    if (m_version.supplier == ItemVersion::SupplierStored)
        setText(field(LastSupplierF), v);
}

QString ItemRecord::SupplierItemRef() const
{
    if (m_version.supplier == ItemVersion::SupplierAbsent)
        throw notSupported();
    return m_version.supplier == ItemVersion::SupplierStored ? text(field(SupplierRefF)) : QString();
}

void ItemRecord::setSupplierItemRef(const QString& v)
{
    if (m_version.supplier == ItemVersion::SupplierAbsent)
        throw notSupported();
    if (m_version.supplier == ItemVersion::SupplierStored)
        setText(field(SupplierRefF), v);
}

Currency ItemRecord::UserDefNum(std::int16_t pintIndex) const
{
    // The final 0 makes the index start at 0, so valid indexes are 0 to 2. The file holds a
    // double, converted to and from Currency at this boundary.
    return Currency::fromDouble(value<double>(element(field(UserNumF), UserFields, pintIndex, 0)));
}

void ItemRecord::setUserDefNum(std::int16_t pintIndex, Currency v)
{
    setValue(element(field(UserNumF), UserFields, pintIndex, 0), v.toDouble());
}

QString ItemRecord::UserDefText(std::int16_t pintIndex) const
{
    return text(element(field(UserTextF), UserFields, pintIndex, 0));
}

void ItemRecord::setUserDefText(std::int16_t pintIndex, const QString& v)
{
    setText(element(field(UserTextF), UserFields, pintIndex, 0), v);
}

// Only the layout of ver1216 has this field; on the others both accessors throw the not supported
// error.
QString ItemRecord::GUID() const { return fullText(field(GuidF)); }
void ItemRecord::setGUID(const QString& v) { setText(field(GuidF), v); }

// The bin, group, levels and prices live in the store record, so Save writes them only when a
// store code is set.
QString ItemRecord::Bin() const { return m_store->Bin(); }
void ItemRecord::setBin(const QString& v) { m_store->setBin(v); }
QString ItemRecord::Group() const { return m_store->group(); }

// The group decides both tax types. They go through the setters, so the sales tax type also
// recalculates the inclusive prices, and any tax types set earlier are overwritten.
void ItemRecord::setGroup(const QString& v)
{
    m_store->setGroup(v);
    InventoryGroup group;
    group.SetDataPath(DataPath());
    group.LoadFromID(m_store->group());
    setSalesTaxType(group.SalesTaxType());
    setPurchTaxType(group.PurchTaxType());
}

double ItemRecord::LastPurchAmount() const { return m_store->LastPurchAmount(); }
void ItemRecord::setLastPurchAmount(double v) { m_store->setLastPurchAmount(v); }
std::int32_t ItemRecord::MaximumLevel() const { return m_store->MaximumLevel(); }
void ItemRecord::setMaximumLevel(std::int32_t v) { m_store->setMaximumLevel(v); }
std::int32_t ItemRecord::ReorderLevel() const { return m_store->ReorderLevel(); }
void ItemRecord::setReorderLevel(std::int32_t v) { m_store->setReorderLevel(v); }
double ItemRecord::SellExcl(std::int16_t pintIndex) const { return m_store->SellExcl(pintIndex); }

void ItemRecord::setSellExcl(std::int16_t pintIndex, double v)
{
    m_store->setSellExcl(pintIndex, v);
    // The inclusive price is derived from the exclusive one, so it is recalculated after the new
    // price is in place, at the rate of the item's current sales tax type.
    m_store->CalculateSellInc(pintIndex, taxRate(SalesTaxType()));
}

QString ItemRecord::StoreCode() const { return m_store->StoreCode(); }

void ItemRecord::setStoreCode(const QString& v)
{
    m_store->setStoreCode(v);
    const QString code = fullText(field(CodeF));
    // With a blank item code these versions only remember the store code. A later setCode finds it
    // set and loads the store record then, so the two may be set in either order.
    if (m_version.storeLoadNeedsCode && code.trimmed().isEmpty())
        return;
    m_store->LoadFromCode(v, code);
}

clsInventoryVer06::clsInventoryVer06() : ItemRecord(ver06) {}
clsInventoryVer07::clsInventoryVer07() : ItemRecord(ver07) {}
clsInventoryVer08::clsInventoryVer08() : ItemRecord(ver08) {}
clsInventoryVer09::clsInventoryVer09() : ItemRecord(ver09) {}
clsInventoryVer10::clsInventoryVer10() : ItemRecord(ver10) {}
clsInventoryVer1216::clsInventoryVer1216() : ItemRecord(ver1216) {}

} // namespace qb::ledgerlink::lib

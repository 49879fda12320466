/*
 * Reads the defaults for new items, the price-list names and the per-user numbering flag from a
 * company's inventory parameter record, whose layout differs between versions. Each layout is a
 * macro list of fields, some of them tagged with a Member, and the record class finds a tagged
 * field through the layout's list of first positions. The getters are therefore shared, and a
 * version class supplies just its layout and its number of price lists. Load has to come before
 * the getters, which otherwise give the zeroed start values.
 */
#include "ledgerlink/pastel/clsInventoryParameters.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

// None marks a field that is listed to take up its bytes, so that the fields behind it land at the
// right offset. A layout need not hold every tag: version 6 has neither IntegratedFlag nor
// SerialItem and version 7 has no SerialItem, so their classes offer no public getter for these.
enum Member { None, Regimes, IntegratedFlag, Group, PerUser, Fixed, ShowQty, Physical, Unit, DiscountTyp, SerialItem };

// Each X gives type, width in bytes, repeat count and tag. The fields lie packed in this order, so
// a changed width or count moves all that follow. Here the three names take bytes 1 to 36 and the
// group starts at byte 43.
#define QB_INVENTORY_VER06(X)                                                                                          \
    X(0, 1, 1, None) X(0, 12, 3, Regimes) X(7, 1, 1, None) X(1, 2, 1, None) X(7, 1, 3, None) X(0, 3, 1, Group)         \
    X(1, 2, 3, None) X(2, 8, 2, None) X(1, 4, 4, None) X(7, 1, 1, None) X(0, 10, 1, None) X(0, 1, 1, None)             \
    X(0, 16, 30, None) X(1, 2, 10, None) X(0, 12, 3, None) X(0, 7, 3, None) X(1, 2, 1, None) X(7, 1, 1, PerUser)       \
    X(0, 8, 1, None) X(7, 1, 1, Fixed) X(7, 1, 1, ShowQty) X(7, 1, 1, Physical) X(0, 4, 1, Unit)                       \
    X(1, 2, 1, DiscountTyp) X(7, 1, 4, None) X(0, 30, 6, None) X(1, 2, 3, None) X(0, 1, 1, None) X(7, 1, 1, None)      \
    X(0, 3, 1, None)

// Versions 7 and later, up to the eleven integers at 788.
#define QB_INVENTORY_VER07_HEAD(X)                                                                                     \
    X(0, 1, 1, None) X(0, 20, 10, Regimes) X(7, 1, 1, IntegratedFlag) X(1, 2, 1, None) X(7, 1, 3, None)                \
    X(0, 3, 1, Group) X(1, 2, 3, None) X(2, 8, 2, None) X(1, 4, 4, None) X(7, 1, 1, None) X(0, 10, 1, None)            \
    X(0, 1, 1, None) X(0, 16, 33, None) X(1, 2, 11, None)

// From the three texts of twelve to the byte before the text of forty.
#define QB_INVENTORY_VER07_MIDDLE(X)                                                                                   \
    X(0, 12, 3, None) X(0, 7, 3, None) X(1, 2, 1, None) X(7, 1, 1, PerUser) X(0, 8, 1, None) X(7, 1, 1, Fixed)         \
    X(7, 1, 1, ShowQty) X(7, 1, 1, Physical) X(0, 4, 1, Unit) X(1, 2, 1, DiscountTyp) X(7, 1, 4, None)                 \
    X(0, 30, 6, None) X(1, 2, 3, None) X(0, 1, 1, None) X(7, 1, 1, None)

// This layout lacks the 22 flags that the next two put between head and middle, so its middle
// fields sit 22 bytes lower: the per-user flag is at 869 here and at 891 there.
#define QB_INVENTORY_VER07(X)                                                                                          \
    QB_INVENTORY_VER07_HEAD(X) QB_INVENTORY_VER07_MIDDLE(X) X(0, 3, 1, None) X(0, 40, 1, None)
#define QB_INVENTORY_VER08(X)                                                                                          \
    QB_INVENTORY_VER07_HEAD(X) X(7, 1, 22, None) QB_INVENTORY_VER07_MIDDLE(X) X(0, 40, 1, None) X(7, 1, 1, None)       \
        X(7, 1, 1, SerialItem) X(7, 1, 11, None)
// Equal to version 8 up to SerialItem at byte 1142; the unread tail grows by one flag and two
// integers, from 1154 to 1159 bytes in all.
#define QB_INVENTORY_VER09(X)                                                                                          \
    QB_INVENTORY_VER07_HEAD(X) X(7, 1, 22, None) QB_INVENTORY_VER07_MIDDLE(X) X(0, 40, 1, None) X(7, 1, 1, None)       \
        X(7, 1, 1, SerialItem) X(7, 1, 12, None) X(1, 2, 2, None)

QB_RECORD_LAYOUT(layoutVer06, QB_INVENTORY_VER06)
QB_RECORD_LAYOUT(layoutVer07, QB_INVENTORY_VER07)
QB_RECORD_LAYOUT(layoutVer08, QB_INVENTORY_VER08)

} // namespace

QB_RECORD_LAYOUT(DefineInventoryParameterFieldsVer09, QB_INVENTORY_VER09)

InventoryParametersRecord::InventoryParametersRecord(const RecordLayout& layout, std::int32_t priceLists)
    : PastelRecord(u"accprmst.dat"_s, 0, 0), m_layout(layout), m_priceLists(priceLists)
{
    setZeroedTable(layout.table);
}

void InventoryParametersRecord::Load()
{
    loadFirst();
}

std::int16_t InventoryParametersRecord::DefaultDiscountTyp() const
{
    return value<std::int16_t>(first(DiscountTyp));
}

bool InventoryParametersRecord::DefaultFixed() const
{
    return flag(first(Fixed));
}

bool InventoryParametersRecord::DefaultPhysical() const
{
    return flag(first(Physical));
}

bool InventoryParametersRecord::DefaultShowQty() const
{
    return flag(first(ShowQty));
}

QString InventoryParametersRecord::DefaultUnit() const
{
    return text(first(Unit));
}

QString InventoryParametersRecord::DftGroup() const
{
    return text(first(Group));
}

bool InventoryParametersRecord::NumberPerUser() const
{
    return flag(first(PerUser));
}

QString InventoryParametersRecord::RegimeDescription(std::int16_t regime) const
{
    // Counts from 0: regime 2 is the third name, bytes 25 to 36 in version 6 and 41 to 60 in the
    // later layouts.
    return fullText(element(first(Regimes), m_priceLists, regime, 0));
}

bool InventoryParametersRecord::serialItem() const
{
    return flag(first(SerialItem));
}

bool InventoryParametersRecord::integrated() const
{
    return flag(first(IntegratedFlag));
}

// The number must equal the repeat count of Regimes in the layout, since it is the bound
// RegimeDescription checks; a larger one would let an index run into the fields behind the names.
clsInventoryParametersVer06::clsInventoryParametersVer06() : InventoryParametersRecord(layoutVer06(), 3) {}
clsInventoryParametersVer07::clsInventoryParametersVer07() : InventoryParametersRecord(layoutVer07(), 10) {}
clsInventoryParametersVer08::clsInventoryParametersVer08() : InventoryParametersRecord(layoutVer08(), 10) {}
clsInventoryParametersVer09::clsInventoryParametersVer09()
    : InventoryParametersRecord(DefineInventoryParameterFieldsVer09(), 10)
{
}
// The layout is that of version 9 unchanged; the class differs in giving access to the integrated
// flag.
clsInventoryParametersVer10::clsInventoryParametersVer10()
    : InventoryParametersRecord(DefineInventoryParameterFieldsVer09(), 10)
{
}

} // namespace qb::ledgerlink::lib

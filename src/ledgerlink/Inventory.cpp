/*
 * Puts one stock item interface over item classes that share no base. InventoryOf wraps a class
 * and passes each member on, or raises error 438 where the class has none. SetDataPath picks the
 * class from the link and, on Pastel, from the company version, and has to come before calls that
 * reach the class. The Inventory methods then either forward to it or, for members a link does not
 * serve, give a fixed value and ignore assignments without touching the class.
 */
#include "ledgerlink/Inventory.h"

#include "ledgerlink/clsCompany.h"
#include "ledgerlink/evolution/clsInventoryEvoVer6.h"
#include "ledgerlink/pastel/clsInventory.h"
#include "ledgerlink/xero/clsInventoryXero.h"

#include <QByteArray>

namespace qb::ledgerlink::lib {

namespace {

// One item class behind the common interface: each member goes to the class's member of that
// name, a function or a field; a member the class lacks raises error 438.
template <class T>
class InventoryOf final : public InventoryImplementation {
public:
// The getter's test covers only the call or the field, not the cast, so a type that cannot be cast
// stops the build. The setter's test includes the argument: if the class's setter or field cannot
// take v, the build still succeeds and the assignment raises error 438 at run time. Check the
// types on both sides when an item class changes.
#define QB_PROPERTY(Type, N)                                                                                           \
    Type N() const override                                                                                            \
    {                                                                                                                  \
        if constexpr (requires { m.N(); })                                                                             \
            return static_cast<Type>(m.N());                                                                           \
        else if constexpr (requires { m.N; })                                                                         \
            return static_cast<Type>(m.N);                                                                             \
        else                                                                                                           \
            MemberNotSupported(#N);                                                                                    \
    }                                                                                                                  \
    void set##N(LetOf<Type> v) override                                                                                \
    {                                                                                                                  \
        if constexpr (requires { m.set##N(v); })                                                                       \
            m.set##N(v);                                                                                               \
        else if constexpr (requires { m.N = v; })                                                                      \
            m.N = v;                                                                                                   \
        else                                                                                                           \
            MemberNotSupported(#N);                                                                                    \
    }
// Has no branch for a field, so a class that keeps these values in a plain array counts as lacking
// them. The index is passed on as given, with no range check here.
#define QB_INDEXED(Type, N)                                                                                            \
    Type N(std::int16_t pintIndex) const override                                                                      \
    {                                                                                                                  \
        if constexpr (requires { m.N(pintIndex); })                                                                    \
            return m.N(pintIndex);                                                                                     \
        else                                                                                                           \
            MemberNotSupported(#N);                                                                                    \
    }                                                                                                                  \
    void set##N(std::int16_t pintIndex, LetOf<Type> v) override                                                        \
    {                                                                                                                  \
        if constexpr (requires { m.set##N(pintIndex, v); })                                                            \
            m.set##N(pintIndex, v);                                                                                    \
        else                                                                                                           \
            MemberNotSupported(#N);                                                                                    \
    }
// Read only. The class's method must accept the rounding flag; one without a parameter does not
// pass the test.
#define QB_QUANTITY(N)                                                                                                 \
    double N(bool pblnRounded) const override                                                                          \
    {                                                                                                                  \
        if constexpr (requires { m.N(pblnRounded); })                                                                  \
            return m.N(pblnRounded);                                                                                   \
        else                                                                                                           \
            MemberNotSupported(#N);                                                                                    \
    }
// Read only, and methods only: a plain field of that name is not looked for. Also serves
// RecordLength below, which is in none of the lists.
#define QB_VALUE(Type, N)                                                                                              \
    Type N() const override                                                                                            \
    {                                                                                                                  \
        if constexpr (requires { m.N(); })                                                                             \
            return m.N();                                                                                              \
        else                                                                                                           \
            MemberNotSupported(#N);                                                                                    \
    }
#define QB_TEXT(N) QB_VALUE(QString, N)
#define QB_FLAG(N) QB_VALUE(bool, N)
    // The same lists declare the pure virtual members of InventoryImplementation, so a name added
    // to one is declared and forwarded together. A name added to the property list also needs a
    // definition for Inventory further down, because Inventory.h declares one from that list.
    QB_INVENTORY_PROPERTIES(QB_PROPERTY)
    QB_INVENTORY_INDEXED(QB_INDEXED)
    QB_INVENTORY_EVO_QUANTITIES(QB_QUANTITY)
    QB_INVENTORY_EVO_TEXTS(QB_TEXT)
    QB_INVENTORY_EVO_FLAGS(QB_FLAG)
    QB_VALUE(std::int16_t, RecordLength)
#undef QB_PROPERTY
#undef QB_INDEXED
#undef QB_QUANTITY
#undef QB_VALUE
#undef QB_TEXT
#undef QB_FLAG

    void SetDataPath(const QString& pstrPath) override { m.SetDataPath(pstrPath); }
    // Error 438 is not met through Inventory on the other links, since its own SetXeroInfo calls
    // this on Xero only.
    void SetXeroInfo(const std::shared_ptr<XeroInfo>& info) override
    {
        if constexpr (requires { m.SetXeroInfo(info); })
            m.SetXeroInfo(info);
        else
            MemberNotSupported("SetXeroInfo");
    }
    // Inventory calls this on Pastel only, so a class for another link can do without the method.
    void LoadFromByteArray(const ByteArray& bytes) override
    {
        if constexpr (requires { m.LoadFromByteArray(bytes); })
            m.LoadFromByteArray(bytes);
        else
            MemberNotSupported("LoadFromByteArray");
    }
    // Called without a test, like SetDataPath, NewInventory and Save: an item class lacking one of
    // these four does not compile, where other missing members wait until run time to raise their
    // error.
    void LoadFromCode(const QString& pstrCode) override { m.LoadFromCode(pstrCode); }
    void NewInventory() override { m.NewInventory(); }
    void Save() override { m.Save(); }
    // Like the other quantity conversion, the warehouse check and the branch setter below, this is
    // reached from Inventory on Evolution only. The test lets the remaining classes compile
    // without it.
    double ConvertQtyToSalesUOM(double pdblQty, bool pblnRounded) const override
    {
        if constexpr (requires { m.ConvertQtyToSalesUOM(pdblQty, pblnRounded); })
            return m.ConvertQtyToSalesUOM(pdblQty, pblnRounded);
        else
            MemberNotSupported("ConvertQtyToSalesUOM");
    }
    double ConvertQtyToPurchaseUOM(double pdblQty, bool pblnRounded) const override
    {
        if constexpr (requires { m.ConvertQtyToPurchaseUOM(pdblQty, pblnRounded); })
            return m.ConvertQtyToPurchaseUOM(pdblQty, pblnRounded);
        else
            MemberNotSupported("ConvertQtyToPurchaseUOM");
    }
    bool WarehouseContextExists(const QString& pstrStoreCode) const override
    {
        if constexpr (requires { m.WarehouseContextExists(pstrStoreCode); })
            return m.WarehouseContextExists(pstrStoreCode);
        else
            MemberNotSupported("WarehouseContextExists");
    }
    void SetEvoBranchContext(std::int32_t plngEvoBranchID) override
    {
        if constexpr (requires { m.SetEvoBranchContext(plngEvoBranchID); })
            m.SetEvoBranchContext(plngEvoBranchID);
        else
            MemberNotSupported("SetEvoBranchContext");
    }

private:
    // Mutable so that the const getters above can call methods the item class did not mark const.
    // Without it the requires tests would see a const object, fail for such methods and turn them
    // into error 438, with no complaint from the compiler.
    mutable T m;
};

// Returns the interface pointer rather than one to InventoryOf<T>, which lets the two arms of the
// conditional in PastelInventoryClass have the same type.
template <class T>
std::unique_ptr<InventoryImplementation> make()
{
    return std::make_unique<InventoryOf<T>>();
}

} // namespace

// The flag matters from version 10 up only: version 8 gives clsInventoryVer08 either way, while
// version 14 gives clsInventoryVer1216 with it and clsInventoryVer10 without. Numbers not listed,
// such as 12 or 16, give null, and the caller has to expect that.
std::unique_ptr<InventoryImplementation> PastelInventoryClass(std::int16_t version, bool past1215)
{
    switch (version) {
    case 6:
        return make<clsInventoryVer06>();
    case 7:
        return make<clsInventoryVer07>();
    case 8:
        return make<clsInventoryVer08>();
    case 9:
        return make<clsInventoryVer09>();
    case 10:
    case 11:
    case 14:
    case 17:
    case 18:
    case 19:
        return past1215 ? make<clsInventoryVer1216>() : make<clsInventoryVer10>();
    default:
        return nullptr;
    }
}

Inventory::Inventory() : LinkFacade(true, true) {}

// Makes a new item object whenever it chooses a class, so values, Xero details or a branch given
// to an earlier object are not carried over. Call it first, then SetXeroInfo or
// SetEvoBranchContext, then load. The path itself is used on Pastel only.
void Inventory::SetDataPath(const QString& pstrPath)
{
    if (evolution()) {
        // For an Evolution version that is not served no class is chosen and nothing is raised
        // here; the error comes with the first member that needs the class.
        if (m_flags.ServedEvolutionVersion())
            choose(make<clsInventoryEvoVer6>());
        return;
    }
    if (xero()) {
        choose(make<clsInventoryXero>());
        return;
    }
    const std::int16_t version = GetCompanyVersion(pstrPath);
    bool past1215 = false;
    // The company is opened only from version 10 up, as the classes for 6 to 9 do not depend on
    // the answer.
    if (version >= 10) {
        clsCompany company;
        company.SetPath(pstrPath);
        past1215 = company.Past1215();
    }
    // An unlisted version passes null here, so the next line is where a Pastel company without a
    // class raises its error, not a later load.
    choose(PastelInventoryClass(version, past1215));
    implementation().SetDataPath(pstrPath);
}

// Does nothing on Evolution and Xero, so a caller may pass a record buffer without asking which
// package is linked.
void Inventory::LoadFromByteArray(const ByteArray& pbytRecordBuffers)
{
    if (pastel())
        implementation().LoadFromByteArray(pbytRecordBuffers);
}

// Off Evolution the -1 comes back without reaching for the class, so this can be called even
// before SetDataPath. On Evolution it needs the class.
double Inventory::EvoQtyInSalesUOM(double pdblQty, bool pblnRounded) const
{
    return evolution() ? implementation().ConvertQtyToSalesUOM(pdblQty, pblnRounded) : -1;
}

double Inventory::EvoQtyInPurchaseUOM(double pdblQty, bool pblnRounded) const
{
    return evolution() ? implementation().ConvertQtyToPurchaseUOM(pdblQty, pblnRounded) : -1;
}

// The && stops at the link test, so off Evolution the class is neither needed nor asked.
bool Inventory::EvoWHContextExists(const QString& pstrStoreCode) const
{
    return evolution() && implementation().WarehouseContextExists(pstrStoreCode);
}

void Inventory::SetEvoBranchContext(std::int32_t plngEvoBranchID)
{
    if (evolution())
        implementation().SetEvoBranchContext(plngEvoBranchID);
}

// The details go straight to the current item object and are not kept here. On Xero, SetDataPath
// must therefore come first, and after another SetDataPath they have to be given again.
void Inventory::SetXeroInfo(const std::shared_ptr<XeroInfo>& pobjXeroInfo)
{
    if (xero())
        implementation().SetXeroInfo(pobjXeroInfo);
}

// Members every link answers.
#define QB_ALL(Type, N)                                                                                                \
    Type Inventory::N() const { return implementation().N(); }                                                         \
    void Inventory::set##N(LetOf<Type> v) { implementation().set##N(v); }
// Members of one link only, or of all but Xero: a fixed value elsewhere and a let that does
// nothing.
#define QB_ONLY(Type, N, served, fixed)                                                                                \
    Type Inventory::N() const { return served ? implementation().N() : fixed; }                                       \
    void Inventory::set##N(LetOf<Type> v)                                                                              \
    {                                                                                                                  \
        if (served)                                                                                                    \
            implementation().set##N(v);                                                                                \
    }
// Evolution and Pastel both reach the class. On Xero, Bin reads as empty and ReorderLevel as -1,
// and assigning either is dropped without an error.
#define QB_NOT_XERO(Type, N, fixed) QB_ONLY(Type, N, !xero(), fixed)
// On Pastel and Xero, EvoSalesTaxType reads as -1, whatever was assigned to it before.
#define QB_EVO(Type, N, fixed) QB_ONLY(Type, N, evolution(), fixed)
// Follows xero(), which is false when the Evolution flag is set as well, so Evolution wins if both
// are on. XeroAllowSales then reads as false.
#define QB_XERO(Type, N, fixed) QB_ONLY(Type, N, xero(), fixed)

// Each line defines the getter and setter that Inventory.h declares, so its type has to match the
// one in the property list: a different type does not compile, and a missing line leaves the
// member undefined for the linker. The macro chosen decides which links reach the class. With
// QB_ALL no link has a fixed value, so even reading needs a class; with the others a link that is
// not served can be read without one.
QB_ALL(bool, AllowTax)
QB_ALL(QString, Barcode)
QB_ALL(bool, Blocked)
QB_ALL(QString, Category)
QB_ALL(QString, Code)
QB_ALL(QString, Desc)
QB_ALL(std::int16_t, DiscountType)
QB_ALL(bool, Fixed)
QB_ALL(bool, Physical)
QB_ALL(QString, Picture)
QB_ALL(bool, SalesCommision)
QB_ALL(bool, ShowQty)
QB_ALL(QString, UnitSize)
QB_NOT_XERO(QString, LastPurchSupplier, QString())
QB_NOT_XERO(std::int32_t, PurchTaxType, -1)
QB_NOT_XERO(std::int32_t, SalesTaxType, -1)
QB_NOT_XERO(QString, SupplierItemRef, QString())
QB_NOT_XERO(QString, Bin, QString())
QB_NOT_XERO(QString, Group, QString())
QB_NOT_XERO(double, LastPurchAmount, -1)
QB_NOT_XERO(std::int32_t, MaximumLevel, -1)
QB_NOT_XERO(std::int32_t, ReorderLevel, -1)
QB_NOT_XERO(QString, StoreCode, QString())
QB_EVO(std::int32_t, EvoPurchTaxType, -1)
QB_EVO(std::int32_t, EvoSalesTaxType, -1)
QB_XERO(QString, XeroInventoryAssetAccount, QString())
QB_XERO(bool, XeroAllowPurchase, false)
QB_XERO(Currency, XeroCostPrice, Currency())
QB_XERO(QString, XeroCostOfGoodsSoldAccount, QString())
QB_XERO(QString, XeroPurchaseAccount, QString())
QB_XERO(QString, XeroPurchaseTaxCode, QString())
QB_XERO(QString, XeroPurchaseDesc, QString())
QB_XERO(bool, XeroAllowSales, false)
QB_XERO(Currency, XeroSalesPrice, Currency())
QB_XERO(QString, XeroSalesAccount, QString())
QB_XERO(QString, XeroSalesTaxCode, QString())
QB_XERO(QString, XeroSalesDesc, QString())

#undef QB_ALL
#undef QB_ONLY
#undef QB_NOT_XERO
#undef QB_EVO
#undef QB_XERO

Currency Inventory::UserDefNum(std::int16_t pintIndex) const { return implementation().UserDefNum(pintIndex); }
// Goes to the class on every link, Xero included, so a class without the method raises error 438
// here instead of dropping the value.
void Inventory::setUserDefNum(std::int16_t pintIndex, Currency v) { implementation().setUserDefNum(pintIndex, v); }
QString Inventory::UserDefText(std::int16_t pintIndex) const { return implementation().UserDefText(pintIndex); }
void Inventory::setUserDefText(std::int16_t pintIndex, const QString& v)
{
    implementation().setUserDefText(pintIndex, v);
}

// Written out because the conditional macros above take no index. On Xero every index gives -1,
// even one out of range.
double Inventory::SellExcl(std::int16_t pintIndex) const
{
    return xero() ? -1 : implementation().SellExcl(pintIndex);
}

// On Xero the price is dropped silently and SellExcl goes on giving -1.
void Inventory::setSellExcl(std::int16_t pintIndex, double v)
{
    if (!xero())
        implementation().setSellExcl(pintIndex, v);
}

// Puts Evo before the class's own name, so StockUnitQtyFree in the class becomes
// EvoStockUnitQtyFree here. Off Evolution the quantity is 0, not the -1 of the unit conversions,
// so it cannot be told from an item with no stock.
#define QB_EVO_QUANTITY(N)                                                                                             \
    double Inventory::Evo##N(bool pblnRounded) const { return evolution() ? implementation().N(pblnRounded) : 0; }
// Inventory.h declares these members by hand, not from the list, so a quantity added to the list
// needs its Evo declaration there too or this expansion does not compile.
QB_INVENTORY_EVO_QUANTITIES(QB_EVO_QUANTITY)
#undef QB_EVO_QUANTITY

QString Inventory::EvoStockUnitQtySource() const
{
    // The fixed value is the text -1, not an empty string as for the unit codes below, so a test
    // for empty does not detect a link other than Evolution.
    return evolution() ? implementation().StockUnitQtySource() : QStringLiteral("-1");
}

// False means either an item that is not tracked or a link other than Evolution; the caller has to
// know the link to tell them apart.
bool Inventory::EvoIsWarehouseTracked() const { return evolution() && implementation().IsWarehouseTracked(); }
bool Inventory::EvoIsUOMItem() const { return evolution() && implementation().IsUOMItem(); }
// Off Evolution this and the two unit codes after it are empty and need no class, so they can be
// read before SetDataPath.
QString Inventory::EvoStockUnitCode() const { return evolution() ? implementation().StockUnitCode() : QString(); }
QString Inventory::EvoSalesUOMCode() const { return evolution() ? implementation().SalesUOMCode() : QString(); }
QString Inventory::EvoPurchaseUOMCode() const
{
    return evolution() ? implementation().PurchaseUOMCode() : QString();
}

} // namespace qb::ledgerlink::lib

/*
 * Holds one stock item in memory between the package's item object, its warehouse record and the
 * caller. LoadFromCode or NewInventory supplies the item object that Save needs; the setters
 * change only the members and the record, and Save copies them back and writes item and record in
 * one transaction. Sales rates and selling prices are tied together: a new non-zero sales rate or
 * a new exclusive price recomputes inclusive prices in the record. The quantities come from the
 * item or from one warehouse, whichever was read last, and the source name tells which.
 */
#include "ledgerlink/evolution/clsInventoryEvoVer6.h"

#include "ledgerlink/clsTaxParameters.h"
#include "ledgerlink/evolution/EvoAccountMembers.h"
#include "ledgerlink/evolution/EvoLookupHelpers.h"
#include "ledgerlink/evolution/InventoryGroupEvo.h"
#include "ledgerlink/evolution/clsInventoryParametersEvoVer6.h"
#include "ledgerlink/modLedgerlink/EvolutionTaxes.h"
#include "ledgerlink/modLedgerlink/SharedRoutines.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

// The position in Quantities is the index that the StockUnitQty getters pass to quantity(), so the
// order here must match theirs.
const QString Source = u"clsInventoryEvoVer6"_s;
const QString Quantities[] = {u"QtyFree"_s,         u"QtyOnHand"_s,   u"QtyOnPurchaseOrder"_s,
                              u"QtyOnSalesOrder"_s, u"QtyReserved"_s, u"QtyWIP"_s};

[[noreturn]] void objectNotSet()
{
    throw Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s, Source);
}

// Currency keeps four decimals, so the round trip does the rounding: 1.23456 becomes 1.2346.
double round4(double v)
{
    return qb::Currency::fromDouble(v).toDouble();
}

// A missing unit gives an empty code, which LoadFromCode takes as a sign to keep the earlier unit
// code.
QString unitCode(const evo::InventoryItem& item, const QString& property)
{
    const evo::UnitPtr unit = item.unit(property);
    return unit ? unit->code() : QString();
}

} // namespace

clsInventoryEvoVer6::clsInventoryEvoVer6()
{
    m_extended.InstantiateCOMHelper().database(1);
    readBranchDefaults();
}

// Checks before the cast, because a negative index would turn into a huge one. The three slots
// match the arrays of user field values.
std::size_t clsInventoryEvoVer6::field(std::int16_t index)
{
    if (index < 0 || index > 2)
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, Source);
    return static_cast<std::size_t>(index);
}

void clsInventoryEvoVer6::SetEvoBranchContext(std::int32_t plngEvoBranchID)
{
    m_branchId = plngEvoBranchID;
    readBranchDefaults();
}

// Branch 0 stands for rows whose branch is either null or 0. Without a recordset or a row, both
// tax ids keep their earlier values. They are used only when NewInventory runs.
void clsInventoryEvoVer6::readBranchDefaults()
{
    const QString select = u"SELECT iINVTaxTypeID, iGRVTaxTypeID FROM StDfTbl WHERE "_s;
    const db::RecordsetPtr rs = m_dml.ExecuteQueryRS(
        m_branchId != 0 ? select + u"StDfTbl_iBranchID = "_s + QString::number(m_branchId)
                        : select + u"(StDfTbl_iBranchID IS NULL OR StDfTbl_IBranchID = 0)"_s,
        1);
    if (!rs)
        return;
    if (!rs->eof()) {
        m_branchInvoiceTax = DefaultForNull(rs->value(u"iINVTaxTypeID"_s), u"LONG"_s).toInt32();
        m_branchReceivedTax = DefaultForNull(rs->value(u"iGRVTaxTypeID"_s), u"LONG"_s).toInt32();
    }
    rs->close();
}

void clsInventoryEvoVer6::LoadFromCode(const QString& pstrCode)
{
    evo::InventoryItemPtr item;
    try {
        item = m_extended.GetInventoryItemByCode(pstrCode);
    } catch (const Error&) {
    }
    // Assigned even when null, so after an unknown code Save fails with error 91 instead of
    // writing the item loaded before.
    m_item = item;
    if (!item)
        return;
    const auto flag = [&](const QString& p) { return DefaultForNull(item->property(p), u"BOOLEAN"_s).toBool(); };
    // The item's branch becomes the current one, so a later NewInventory starts from that branch's
    // tax defaults.
    SetEvoBranchContext(DefaultForNull(item->property(u"BranchID"_s), u"LONG"_s).toInt32());
    m_allowTax = true;
    // Set directly and not through setCode, so the warehouse record is not loaded here;
    // setStoreCode does that.
    m_code = item->code();
    m_desc = item->Description();
    m_physical = !flag(u"IsServiceItem"_s);
    m_blocked = !flag(u"Active"_s);
    const evo::TaxRatePtr sales = item->taxRate(u"DefaultInvoicingTaxType"_s);
    const evo::TaxRatePtr purchases = item->taxRate(u"DefaultGoodsReceivedTaxType"_s);
    // A missing rate is passed as 0, which selects the zero rate. Any other id also recomputes the
    // inclusive prices of the record.
    setEvoSalesTaxType(sales ? sales->ID() : 0);
    setEvoPurchTaxType(purchases ? purchases->ID() : 0);
    m_salesCommision = flag(u"IsCommissionable"_s);
    m_serialTracked = flag(u"IsSerialTracked"_s);
    m_isUOMItem = flag(u"IsUnitsOfMeasure"_s);
    m_unitSize = unitCode(*item, u"StockingUnit"_s);
    m_unitSizeSell = unitCode(*item, u"DefaultSellingUnit"_s);
    m_unitSizePurch = unitCode(*item, u"DefaultPurchaseUnit"_s);
    m_isWarehouseTracked = flag(u"IsWarehouseTracked"_s);
    // Reads through m_item, so it must come after the assignment above.
    loadUserFields();
    if (m_isUOMItem) {
        // A unit the item lacks leaves its code as it was.
        if (!m_unitSize.isEmpty())
            m_stockUnitCode = m_unitSize;
        if (!m_unitSizeSell.isEmpty())
            m_salesUOMCode = m_unitSizeSell;
        if (!m_unitSizePurch.isEmpty())
            m_purchaseUOMCode = m_unitSizePurch;
    } else {
        m_stockUnitCode.clear();
        m_salesUOMCode.clear();
        m_purchaseUOMCode.clear();
    }
    readQuantities(item.get(), u"INVENTORY"_s);
}

void clsInventoryEvoVer6::NewInventory()
{
    m_item = std::make_shared<evo::InventoryItem>();
    // The record is replaced before the tax setters run, so that they work on the fresh record and
    // not on the prices of the item before.
    m_record = clsMultiStoreTrnEvoVer6();
    m_code.clear();
    m_desc.clear();
    m_barcode.clear();
    m_physical = true;
    setEvoSalesTaxType(m_branchInvoiceTax);
    setEvoPurchTaxType(m_branchReceivedTax);
    m_serialTracked = false;
    m_salesCommision = true;
    m_allowTax = true;
    m_textValues = {};
    m_numValues = {};
    m_quantities = {};
    // "NONE" with zero quantities marks a new item; a failed look-up shows as "NOT FOUND" with -1.
    m_qtySource = u"NONE"_s;
    m_isWarehouseTracked = m_isUOMItem = false;
    m_stockUnitCode.clear();
    m_salesUOMCode.clear();
    m_purchaseUOMCode.clear();
    m_category.clear();
    m_unitSize.clear();
    m_picture.clear();
    m_discountType = 0;
    m_blocked = m_fixed = m_showQty = false;

    // These defaults come last and override the values set above, such as physical, serial
    // tracking and unit size.
    clsInventoryParametersEvoVer6 defaults;
    defaults.Load();
    m_discountType = defaults.DefaultDiscountTyp();
    m_fixed = defaults.DefaultFixed();
    m_physical = defaults.DefaultPhysical();
    m_serialTracked = defaults.DefaultSerialItem();
    m_showQty = defaults.DefaultShowQty();
    m_unitSize = defaults.DefaultUnit();
}

void clsInventoryEvoVer6::Save()
{
    if (!m_item)
        objectNotSet();
    evo::InventoryItem& item = *m_item;
    item.setProperty(u"code"_s, m_code);
    item.setProperty(u"Description"_s, m_desc);
    item.setProperty(u"IsServiceItem"_s, !m_physical);
    item.setProperty(u"IsCommissionable"_s, m_salesCommision);
    item.setProperty(u"IsSerialTracked"_s, m_serialTracked);
    item.setProperty(u"Active"_s, !m_blocked);
    // The sales rate serves invoices and credit notes, the purchase rate goods received and
    // supplier returns. An Error skips the assignments still to come, and the save goes on.
    try {
        const evo::TaxRatePtr zero = GetZeroTaxRate();
        item.setTaxRate(u"DefaultInvoicingTaxType"_s, m_salesRate ? m_salesRate : zero);
        item.setTaxRate(u"DefaultCreditNoteTaxType"_s, m_salesRate ? m_salesRate : zero);
        item.setTaxRate(u"DefaultGoodsReceivedTaxType"_s, m_purchRate ? m_purchRate : zero);
        item.setTaxRate(u"DefaultReturnToSupplierTaxType"_s, m_purchRate ? m_purchRate : zero);
    } catch (const Error&) {
    }
    saveUserFields();
    if (!m_record.StoreCode().isEmpty()) {
        item.setProperty(u"IsWarehouseTracked"_s, true);
        m_isWarehouseTracked = true;
    }

    // The item, its warehouse link and its prices are written together or not at all.
    db::TransactionGuard guard(m_extended.InstantiateCOMHelper().database(1));
    // The ID is taken before the attempt because item.Save may change it. If it was 0, a failure
    // marks the item unsaved again, so that it does not pass for a stored one after the rollback.
    const std::int32_t before = item.ID();
    try {
        item.Save();
        m_record.setItemCode(m_code);
        m_record.Save();
        guard.commit();
    } catch (...) {
        if (before == 0)
            item.MarkUnsaved();
        throw;
    }
}

// Ordering by idUserDict ties each name to a fixed slot, so load and save agree on which value
// belongs to which field. The callers use type 0 for the text fields and 2 for the numeric ones.
void clsInventoryEvoVer6::readUserFieldNames(std::int32_t fieldType, std::array<QString, 3>& names)
{
    ReadUserFieldNames(m_dml,
                       u"SELECT TOP 3 cFieldName From _rtblUserDict WHERE cTableName = 'STKITEM' AND iFieldType = %1 "_s
                       u"ORDER BY idUserDict"_s.arg(fieldType),
                       names);
}

void clsInventoryEvoVer6::loadUserFields()
{
    readUserFieldNames(0, m_textNames);
    readUserFieldNames(2, m_numNames);
    for (std::size_t k = 0; k < 3; ++k) {
        m_textValues[k] = m_textNames[k].isEmpty()
                              ? QString()
                              : DefaultForNull(m_item->UserField(m_textNames[k]), u"STRING"_s).toString();
        m_numValues[k] = m_numNames[k].isEmpty()
                             ? qb::Currency()
                             : DefaultForNull(m_item->UserField(m_numNames[k]), u"LONG"_s).toCurrency();
    }
}

// The names are read again, so each value goes to the field that holds its slot at the time of
// saving. Slots without a name are skipped.
void clsInventoryEvoVer6::saveUserFields()
{
    readUserFieldNames(0, m_textNames);
    readUserFieldNames(2, m_numNames);
    for (std::size_t k = 0; k < 3; ++k) {
        if (!m_textNames[k].isEmpty())
            m_item->setUserField(m_textNames[k], m_textValues[k]);
        if (!m_numNames[k].isEmpty())
            m_item->setUserField(m_numNames[k], m_numValues[k]);
    }
}

void clsInventoryEvoVer6::readQuantities(const evo::EvoObject* source, const QString& sourceName)
{
    // The "not found" state is set first and the source name last, so an error during the reads
    // leaves "NOT FOUND" in place.
    m_quantities.fill(-1);
    m_qtySource = u"NOT FOUND"_s;
    if (!source)
        return;
    for (std::size_t k = 0; k < m_quantities.size(); ++k)
        m_quantities[k] = DefaultForNull(source->field(Quantities[k]), u"LONG"_s).toDouble();
    m_qtySource = sourceName;
}

double clsInventoryEvoVer6::quantity(std::size_t k, bool rounded) const
{
    return rounded ? round4(m_quantities[k]) : m_quantities[k];
}

double clsInventoryEvoVer6::convert(const QString& to, double qty, bool rounded) const
{
    if (!m_isUOMItem)
        return -1;
    // Equal units skip the helper: with rounding, 2.34567 comes back as 2.3457.
    if (m_stockUnitCode != to)
        return EvoUOMHelper().GetUOMQuantity(m_stockUnitCode, to, qty, rounded);
    return rounded ? round4(qty) : qty;
}

double clsInventoryEvoVer6::ConvertQtyToSalesUOM(double pdblQty, bool pblnRounded) const
{
    return convert(m_salesUOMCode, pdblQty, pblnRounded);
}

double clsInventoryEvoVer6::ConvertQtyToPurchaseUOM(double pdblQty, bool pblnRounded) const
{
    return convert(m_purchaseUOMCode, pdblQty, pblnRounded);
}

bool clsInventoryEvoVer6::WarehouseContextExists(const QString& pstrStoreCode) const
{
    // Asks the item itself and not m_isWarehouseTracked, which Save may already have set. A
    // failing look-up counts as no context.
    if (!m_item || !DefaultForNull(m_item->property(u"IsWarehouseTracked"_s), u"BOOLEAN"_s).toBool())
        return false;
    try {
        return m_item->WarehouseContexts(pstrStoreCode) != nullptr;
    } catch (const Error&) {
        return false;
    }
}

void clsInventoryEvoVer6::takeSalesRate(const evo::TaxRatePtr& rate)
{
    // Refused before the assignment, so the earlier rate and prices stay in place.
    if (!rate)
        objectNotSet();
    m_salesRate = rate;
    for (std::int16_t k = 0; k < static_cast<std::int16_t>(clsMultiStoreTrnEvoVer6::Slots); ++k)
        m_record.CalculateSellInc(k, qb::Currency::fromDouble(rate->Rate()));
}

void clsInventoryEvoVer6::setEvoSalesTaxType(std::int32_t v)
{
    if (v == 0)
        m_salesRate = GetZeroTaxRate();
    else
        takeSalesRate(m_extended.GetTaxTypeById(v));
}

// Takes the own tax type and translates it to the package's id first; setEvoSalesTaxType takes the
// package's id directly.
void clsInventoryEvoVer6::setSalesTaxType(std::int32_t v)
{
    if (v == 0)
        m_salesRate = GetZeroTaxRate();
    else
        takeSalesRate(m_extended.GetTaxTypeById(LoadTaxParameters(QString())->EvoTaxId(v)));
}

// Unlike the sales side, a null rate is accepted here, and the getters then return -1. No prices
// depend on it.
void clsInventoryEvoVer6::setEvoPurchTaxType(std::int32_t v)
{
    m_purchRate = v == 0 ? GetZeroTaxRate() : m_extended.GetTaxTypeById(v);
}

void clsInventoryEvoVer6::setPurchTaxType(std::int32_t v)
{
    m_purchRate = v == 0 ? GetZeroTaxRate() : m_extended.GetTaxTypeById(LoadTaxParameters(QString())->EvoTaxId(v));
}

std::int32_t clsInventoryEvoVer6::SalesTaxType() const
{
    return m_salesRate ? LoadTaxParameters(QString())->GetKestraTaxIDFromEVOTaxID(m_salesRate->ID()) : -1;
}

std::int32_t clsInventoryEvoVer6::PurchTaxType() const
{
    return m_purchRate ? LoadTaxParameters(QString())->GetKestraTaxIDFromEVOTaxID(m_purchRate->ID()) : -1;
}

void clsInventoryEvoVer6::setCode(const QString& v)
{
    m_code = v;
    if (!m_record.StoreCode().isEmpty())
        m_record.LoadFromCode(m_record.StoreCode(), v);
}

// Without an item code only the store code is kept, and setCode loads the record later. The
// warehouse quantities are read only here, so set the code first when they are needed.
void clsInventoryEvoVer6::setStoreCode(const QString& v)
{
    m_record.setStoreCode(v);
    if (m_code.trimmed().isEmpty())
        return;
    m_record.LoadFromCode(v, m_code);
    evo::WarehouseContextPtr context;
    if (m_item) {
        try {
            context = m_item->WarehouseContexts(v);
        } catch (const Error&) {
        }
    }
    readQuantities(context.get(), u"WAREHOUSE"_s);
}

// Replaces both tax rates, so rates meant to differ from the group's must be set after it.
void clsInventoryEvoVer6::setGroup(const QString& v)
{
    m_record.setInvGroup(v);
    InventoryGroupEvo group;
    group.LoadFromID(v);
    setEvoSalesTaxType(group.EvoSalesTaxType());
    setEvoPurchTaxType(group.EvoPurchTaxType());
}

void clsInventoryEvoVer6::setSellExcl(std::int16_t index, double price)
{
    // The exclusive price is stored first, because CalculateSellInc receives only the slot and the
    // rate. Without a rate the inclusive price is not recomputed.
    m_record.setSellExcl(index, price);
    if (m_salesRate)
        m_record.CalculateSellInc(index, qb::Currency::fromDouble(m_salesRate->Rate()));
}

} // namespace qb::ledgerlink::lib

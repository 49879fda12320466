/*
 * Works out the stock figures of one selected charge, either as four texts for the user's store or
 * as a grid with a row per store and totals. SelectCharge sets the inventory code that the reads
 * match on, so it has to come first. For each store the package's stock row is read, then
 * buildReservedQty recomputes m_storeQtyTotal from the company database, and the sold and balance
 * figures combine the two. That total is shared state holding one store's quantity at a time, so
 * it must be used before the next store is processed.
 */
#include "workorders/StoreStockSummary.h"

#include "accounting/PastelRecordset.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/clsPOSParameter.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "workorders/WorkOrderVocabulary.h"

#include <map>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Returns a copy, and a default-constructed set when no package fields are loaded, so callers need
// no null test.
clsPastelFields fieldNames() { return PastelFields() ? *PastelFields() : clsPastelFields(); }

// A package value that cannot be read as a number counts as nothing.
Currency quantity(const Variant& value)
{
    // Null and text that is no number end here as zero, so one bad field does not stop a sum over
    // many columns.
    if (!value.isNumeric())
        return {};
    // Passing the numeric test does not rule out a failing conversion; that error also becomes
    // zero instead of reaching the caller.
    try {
        return value.toCurrency();
    } catch (const Error&) {
        return {};
    }
}

QString quantityText(Currency value) { return Variant(value).toString(); }

// A package value shown as it is; nothing for Null.
QString asText(const Variant& value)
{
    if (value.isNull())
        return {};
    try {
        return value.toString();
    } catch (const Error&) {
        return {};
    }
}

// Builds 39 column names, three kinds for each of 13 periods, with two-digit period numbers:
// QtyBuyThis01 up to QtySellThis13. Each name is followed by a comma and a space, the last one
// too, so the caller must append at least one more column after it.
QString periodColumns()
{
    QString text;
    for (const char* kind : {"QtyBuyThis", "QtyAdjustThis", "QtySellThis"}) {
        for (int period = 1; period <= 13; ++period)
            text += QLatin1StringView(kind) + u"%1, "_s.arg(period, 2, 10, QLatin1Char('0'));
    }
    return text;
}

db::RecordsetPtr openCompany(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// The store of each branch, read once per pass.
class BranchStores {
public:
    // Looks the store up on first use and keeps it, an empty code included, so a branch costs one
    // lookup however many rows carry it. The returned reference points into the map and stays
    // valid while this object lives, because std::map does not move its entries.
    const QString& of(const Variant& branchId)
    {
        // A branch id that is Null or not a number is looked up as branch 0.
        const std::int32_t id = branchId.isNumeric() ? branchId.toInt32() : 0;
        auto it = m_stores.find(id);
        if (it == m_stores.end())
            it = m_stores.emplace(id, GetBranchMultiStoreCode(id)).first;
        return it->second;
    }

private:
    std::map<std::int32_t, QString> m_stores;
};

} // namespace

bool StoreStockSummary::ReadsPackage()
{
    const std::shared_ptr<clsUser>& user = CurrentUser();
    // The order of the tests matters: the user is checked for null before it is asked anything,
    // and the engine is queried only once the user and the interface setting both call for the
    // package.
    return user && user->UsePastel() && UsePastelInterface() && PervasiveEngineAvailable() && !XeroInterface();
}

bool StoreStockSummary::ShowsChargeStock()
{
    return POSParameter() && POSParameter()->PastelInvDetails() && ReadsPackage();
}

void StoreStockSummary::SelectCharge(const QString& code, const QString& description, const QString& inventoryCode)
{
    m_code = code;
    m_description = description;
    m_inventoryCode = inventoryCode;
}

QString StoreStockSummary::userStore() const
{
    return CurrentUser() ? CurrentUser()->MultiStoreCode() : QString();
}

// Adds up one store's figures from its period columns. An empty result means that there is no
// item-per-store table or no row for the item, which callers treat differently from a row whose
// figures are all zero.
std::optional<StoreStockSummary::PackageStock> StoreStockSummary::readPackageStock(const QString& storeCode) const
{
    const clsPastelFields names = fieldNames();
    // A package without an item-per-store table (Evolution) has no figures to give.
    if (names.MultiTrnCode().isEmpty())
        return std::nullopt;
    // The store-item table's own name of its item column: on versions 6 and 7 it is not the item
    // file's.
    const QString itemColumn = names.MultiTrnItemCode();
    PastelRecordset rs;
    rs.setPastelInterface(true);
    // The query narrows by store only; the item is picked in the loop below. The period columns
    // already end in a comma, so QtyBuyLast follows directly.
    rs.OpenRS(u"SELECT "_s + itemColumn + u", LastPurchAmt, OpeningQty, "_s + periodColumns() +
              u"QtyBuyLast , QtySellLast, QtyAdjustLast FROM MultiStoreTrn WHERE "_s + names.MultiTrnCode() +
              u" LIKE '"_s + SqlLikeKey(storeCode) + u"'"_s);
    std::optional<PackageStock> stock;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const Variant item = rs.GetFields(itemColumn);
        // The item must equal the inventory code exactly, and the first row that matches is used.
        if (item.isNull() || asText(item) != m_inventoryCode)
            continue;
        const auto field = [&rs](const QString& name) { return quantity(rs.GetFields(name)); };
        PackageStock s;
        s.onHand = field(u"OpeningQty"_s);
        // On hand is the opening quantity plus purchases and adjustments less sales over all 13
        // periods. With 10 at opening, 5 bought, 1 adjusted off and 3 sold it comes to 10 + 5 - 1
        // - 3 = 11, and the year's sales to 3.
        for (int period = 1; period <= 13; ++period) {
            const QString nn = u"%1"_s.arg(period, 2, 10, QLatin1Char('0'));
            const Currency sold = field(u"QtySellThis"_s + nn);
            s.onHand += field(u"QtyBuyThis"_s + nn) + field(u"QtyAdjustThis"_s + nn) - sold;
            s.soldThisYear += sold;
        }
        // The columns ending in Last change the quantity on hand too, but their sales stay out of
        // soldThisYear.
        s.onHand += field(u"QtyBuyLast"_s) - field(u"QtySellLast"_s) + field(u"QtyAdjustLast"_s);
        stock = s;
        break;
    }
    rs.CloseRS();
    return stock;
}

std::int32_t StoreStockSummary::ReadOrderQuantities(const QString& storeCode)
{
    // An empty store code stands for the user's store here, whereas in the three reserved-quantity
    // methods it lifts the store filter.
    const QString store = storeCode.isEmpty() ? userStore() : storeCode;
    PastelRecordset rs;
    rs.setPastelInterface(true);
    rs.OpenRS(u"SELECT SalesOrder, PurchOrder FROM Unposted WHERE ItemCode LIKE '"_s + SqlLikeKey(m_inventoryCode) +
              u"' AND StoreCode LIKE '"_s + SqlLikeKey(store) + u"'"_s);
    std::int32_t onOrder = 0;
    if (rs.Eof()) {
        m_onPurchaseOrder = u"-"_s;
        m_onSalesOrder = u"-"_s;
    } else {
        // Only the first row returned is used. The texts show the stored values as they are, blank
        // for Null, while the number returned counts an unreadable value as zero.
        const Variant sales = rs.GetFields(u"SalesOrder"_s);
        const Variant purchases = rs.GetFields(u"PurchOrder"_s);
        m_onPurchaseOrder = asText(purchases);
        m_onSalesOrder = asText(sales);
        // The two quantities are added before the conversion to a whole number, so fractions are
        // combined first: 1.5 and 1.5 give 3.
        onOrder = Variant(quantity(sales) + quantity(purchases)).toInt32();
    }
    rs.CloseRS();
    return onOrder;
}

void StoreStockSummary::AddUncashedSalesQty(const QString& storeCode)
{
    // The reset makes this the method that has to run first; called after the other two, it would
    // discard what they had added.
    m_storeQtyTotal = Currency();
    QString sql = u"SELECT TransactionLines.Qty, Rates.PhysicalQty "_s
                  u"FROM TransactionLines, TransactionHeader, TransactionShift, Rates "_s
                  u"WHERE TransactionShift.CashupStatus = False "_s
                  u"AND TransactionHeader.ShiftNumber = TransactionShift.ShiftNumber "_s
                  u"AND TransactionHeader.ID = TransactionLines.TransID "_s
                  u"AND Rates.Code = TransactionLines.Rate "_s
                  u"AND Rates.PastelCode LIKE '"_s +
                  SqlLikeKey(m_inventoryCode) + u"'"_s;
    // A sales line carries its own store code, so the filter can go into the query. The other two
    // sources know only a branch and are filtered row by row.
    if (!storeCode.isEmpty())
        sql += u" AND TransactionLines.MultiStoreCode = "_s + SqlString(storeCode);
    const db::RecordsetPtr rs = openCompany(sql);
    // Sales count in charge units, and the charge's physical quantity turns them into stock units:
    // 3 sold of a charge with a physical quantity of 6 reserve 18.
    for (; !rs->eof(); rs->moveNext())
        m_storeQtyTotal += quantity(rs->value(u"Qty"_s)) * quantity(rs->value(u"PhysicalQty"_s));
    rs->close();
}

// Adds the costs of contracts that have no invoice number yet, whether that is stored as Null or
// as an empty string, and whose status is one of the three listed.
void StoreStockSummary::AddContractCostQty(const QString& storeCode)
{
    // The cost's charge code is the inventory code itself: no charge lookup, no physical quantity.
    const db::RecordsetPtr rs = openCompany(
        u"SELECT GroupAdditionalCosts.Qty, Groups.BranchID FROM GroupAdditionalCosts, Groups "_s
        u"WHERE GroupAdditionalCosts.GroupNum = Groups.Number "_s
        u"AND (Groups.InvoiceNum IS NULL OR Groups.InvoiceNum = '') "_s
        u"AND Groups.Status IN ('L', 'A', 'R') "_s
        u"AND GroupAdditionalCosts.Rate LIKE '"_s +
        SqlLikeKey(m_inventoryCode) + u"'"_s);
    BranchStores stores;
    for (; !rs->eof(); rs->moveNext()) {
        // The store comes from the contract's branch through a lookup outside the query, so other
        // stores' rows are read and skipped here. The empty-code test comes first and avoids the
        // lookup when every store counts.
        if (!storeCode.isEmpty() && stores.of(rs->value(u"BranchID"_s)) != storeCode)
            continue;
        m_storeQtyTotal += quantity(rs->value(u"Qty"_s));
    }
    rs->close();
}

// Adds the lines of work orders in the workshop status, converted to stock units by the charge's
// physical quantity as for sales. The store is that of the order's branch, since the query takes
// no store from the line.
void StoreStockSummary::AddWorkshopQty(const QString& storeCode)
{
    const db::RecordsetPtr rs = openCompany(
        u"SELECT WorkOrderLines.QTY, Rates.PhysicalQty, WorkOrderHeader.BranchID "_s
        u"FROM WorkOrderLines, WorkOrderHeader, Rates "_s
        u"WHERE WorkOrderHeader.Number = WorkOrderLines.WorkOrderCode "_s
        u"AND WorkOrderHeader.Status = "_s +
        SqlString(WorkOrderStatus::Workshop) +
        u" AND Rates.Code = WorkOrderLines.RateCode "_s
        u"AND Rates.PastelCode LIKE '"_s +
        SqlLikeKey(m_inventoryCode) + u"'"_s);
    BranchStores stores;
    for (; !rs->eof(); rs->moveNext()) {
        if (!storeCode.isEmpty() && stores.of(rs->value(u"BranchID"_s)) != storeCode)
            continue;
        m_storeQtyTotal += quantity(rs->value(u"QTY"_s)) * quantity(rs->value(u"PhysicalQty"_s));
    }
    rs->close();
}

// Leaves the complete reserved quantity of one store in m_storeQtyTotal. The sales step must stay
// first because it clears the total.
void StoreStockSummary::buildReservedQty(const QString& storeCode)
{
    AddUncashedSalesQty(storeCode);
    AddContractCostQty(storeCode);
    AddWorkshopQty(storeCode);
}

void StoreStockSummary::ShowChargeStock()
{
    const auto none = [this] { m_onHand = m_onOrder = m_sold = m_balance = u"-"_s; };
    if (m_inventoryCode.isEmpty()) {
        none();
        return;
    }
    const QString store = userStore();
    const std::optional<PackageStock> stock = readPackageStock(store);
    if (!stock) {
        none();
        return;
    }
    // Must precede the sold and balance lines below, which read m_storeQtyTotal. With 20 on hand,
    // 100 sold this year and 4 reserved, sold shows 104 and the balance 16.
    buildReservedQty(store);
    m_onHand = quantityText(stock->onHand);
    m_onOrder = QString::number(ReadOrderQuantities(store));
    m_sold = quantityText(stock->soldThisYear + m_storeQtyTotal);
    m_balance = quantityText(stock->onHand - m_storeQtyTotal);
}

void StoreStockSummary::setCell(int row, int column, const QString& text)
{
    // There is no range check here, unlike in GridText, so the grid must already have the row.
    m_grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
}

QString StoreStockSummary::GridText(int row, int column) const
{
    if (row < 0 || row >= GridRows() || column < 0 || column >= GridColumns)
        return {};
    return m_grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void StoreStockSummary::LoadStoreSummary()
{
    if (m_inventoryCode.isEmpty())
        return;
    const clsPastelFields names = fieldNames();
    PastelRecordset stores;
    stores.setPastelInterface(true);
    // One read of the store list drives the grid; the stock, reserved and order figures are then
    // queried again for each store in it.
    stores.OpenRS(u"SELECT "_s + names.MultiStoreCode() + u","_s + names.MultiStoreDesc() + u" FROM MultiStore"_s);
    // Rows left below the totals from an earlier charge keep their text, as a resized grid does.
    m_grid.resize(static_cast<std::size_t>(stores.RecordCount()) + 3);

    Currency onHandTotal, soldTotal, reservedTotal;
    std::int64_t onOrderTotal = 0;
    // Row 0 is kept for the headings. The counter moves only when a store has been written, so
    // stores without the item leave no gap: with 4 stores of which 3 carry it, rows 1 to 3 are
    // filled and the totals go in row 4.
    int row = 1;
    for (stores.MoveFirst(); !stores.Eof(); stores.MoveNext()) {
        const QString code = asText(stores.GetFields(names.MultiStoreCode()));
        const std::optional<PackageStock> stock = readPackageStock(code);
        if (!stock)
            continue;
        // Replaces the reserved total of the previous store, so this store's figures and its share
        // of reservedTotal have to be taken before the loop goes round.
        buildReservedQty(code);
        const std::int32_t onOrder = ReadOrderQuantities(code);
        const Currency sold = stock->soldThisYear + m_storeQtyTotal;
        setCell(row, 0, code + u" - "_s + asText(stores.GetFields(names.MultiStoreDesc())));
        setCell(row, 1, quantityText(stock->onHand));
        setCell(row, 2, QString::number(onOrder));
        setCell(row, 3, quantityText(sold));
        setCell(row, 4, quantityText(stock->onHand - m_storeQtyTotal));
        onHandTotal += stock->onHand;
        onOrderTotal += onOrder;
        soldTotal += sold;
        reservedTotal += m_storeQtyTotal;
        ++row;
    }
    stores.CloseRS();

    setCell(row, 1, quantityText(onHandTotal));
    setCell(row, 2, QString::number(onOrderTotal));
    setCell(row, 3, quantityText(soldTotal));
    // Equals the sum of the balances above it, since each of those is on hand less reserved for
    // its store.
    setCell(row, 4, quantityText(onHandTotal - reservedTotal));
    m_itemCaption = u"Item: "_s + m_code + u" - "_s + m_description;
}

void StoreStockSummary::FormatStoreSummary()
{
    // Row 0 exists from construction on and after every load, so the headings can be set even when
    // no summary was ever loaded.
    setCell(0, 1, u"On Hand"_s);
    setCell(0, 2, u"On Order"_s);
    setCell(0, 3, u"Sold"_s);
    setCell(0, 4, u"Balance"_s);
}

StoreStockSummary::CellStyle StoreStockSummary::GridCellStyle(int row, int column) const
{
    if (row == GridRows() - 1)
        return {.bold = true, .centred = true};
    if (column == 0)
        return {.bold = true, .centred = false};
    // Reached only for columns 1 to 4: headings come out bold and figures in normal weight.
    return {.bold = row == 0, .centred = true};
}

// Hiding leaves the grid's contents alone. When the package cannot be read the panel still opens,
// with the headings and whatever the grid already held. The flag is set last, so an error while
// loading leaves the panel hidden.
void StoreStockSummary::ToggleStoreSummary()
{
    if (m_storePanelVisible) {
        m_storePanelVisible = false;
        return;
    }
    if (ReadsPackage())
        LoadStoreSummary();
    FormatStoreSummary();
    m_storePanelVisible = true;
}

StoreStockSummary::Place StoreStockSummary::StorePanelPlace(int frameSearchLeft, int inventoryFrameTop,
                                                            int summaryButtonTop)
{
    // The button's top is added to the frame's top to get the panel's position: a frame at 500
    // with the button at 300 puts the panel at 830.
    return {.left = frameSearchLeft + 20, .top = inventoryFrameTop + summaryButtonTop + 30};
}

StoreStockSummary::Place StoreStockSummary::OrdersPanelPlace(int ordersButtonLeft, int frameSearchLeft,
                                                             int frameSearchTop, int frameSearchHeight,
                                                             int ordersPanelWidth)
{
    // Subtracting the panel's width puts its right edge at the button's left edge: a button at
    // 6000 in a frame at 200 with a panel 4000 wide gives 2200. The panel starts 85 twips above
    // the frame's bottom.
    return {.left = ordersButtonLeft + frameSearchLeft - ordersPanelWidth,
            .top = frameSearchTop + frameSearchHeight - 85};
}

} // namespace qb

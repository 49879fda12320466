#include "shifts/PackageStockChecks.h"

#include "accounting/PastelRecordset.h"
#include "accounting/clsCustomerPastel.h"
#include "core/AccountingLink.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/LoadLedgerlink.h"
#include "core/clsPastelParameter.h"
#include "core/modDatabase.h"
#include "core/modGeneral/SqlText.h"
#include "platform/types/Error.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

std::unique_ptr<ledgerlink::Inventory> packageItem(const QString& itemCode)
{
    std::unique_ptr<ledgerlink::Inventory> item = ledgerlink::CreateLedgerlinkObject<ledgerlink::Inventory>();
    if (!item)
        throw Error(429, u"ActiveX component can't create object: Inventory"_s, u"PackageStockChecks"_s);
    item->SetDataPath(PastelPath());
    if (XeroInterface())
        item->SetXeroInfo(ActiveXeroInfo());
    // A code the package does not hold leaves the item as it was: an empty code tells it.
    item->setCode(QString());
    if (!itemCode.isEmpty())
        item->LoadFromCode(itemCode);
    return item;
}

// The package answers an unknown code with an empty record.
bool loaded(const QString& code) { return !code.trimmed().isEmpty(); }

QString defaultStore() { return PastelParameters() ? PastelParameters()->MultiStoreDefault() : QString(); }

// A package quantity that holds no number (Null, or a value no currency can hold) counts as 0.
Currency quantity(const Variant& value)
{
    if (!value.isNumeric())
        return {};
    try {
        return value.toCurrency();
    } catch (const Error&) {
        return {};
    }
}

QString text(const Variant& value)
{
    if (value.isNull())
        return {};
    try {
        return value.toString().trimmed();
    } catch (const Error&) {
        return {};
    }
}

QString periodColumns()
{
    QString columns;
    for (const char* kind : {"QtyBuyThis", "QtyAdjustThis", "QtySellThis"})
        for (int period = 1; period <= 13; ++period)
            columns += QLatin1StringView(kind) + u"%1, "_s.arg(period, 2, 10, QLatin1Char('0'));
    return columns;
}

// Pastel Partner's stock of the item over every store of the company: each store record's opening
// quantity with what this year's and last year's periods bought, adjusted and sold.
Currency PastelQtyOnHandAllStores(const QString& itemCode)
{
    if (XeroInterface())
        return {};
    const clsPastelFields names = PastelFields() ? *PastelFields() : clsPastelFields();
    QStringList stores;
    PastelRecordset list;
    list.setPastelInterface(UsePastelInterface());
    list.OpenRS(u"SELECT "_s + names.MultiStoreCode() + u", "_s + names.MultiStoreDesc() + u" FROM MultiStore"_s);
    for (; !list.Eof(); list.MoveNext())
        stores << text(list.GetFields(names.MultiStoreCode()));
    list.CloseRS();

    // The store record's own item column: on versions 6 and 7 it is not named as the item file's.
    const QString itemColumn = names.MultiTrnItemCode();
    const QString select = u"SELECT "_s + itemColumn + u", LastPurchAmt, OpeningQty, "_s + periodColumns() +
                           u"QtyBuyLast, QtySellLast, QtyAdjustLast FROM MultiStoreTrn WHERE "_s + itemColumn +
                           u" = "_s + SqlString(itemCode) + u" AND "_s + names.MultiTrnCode() + u" = "_s;
    Currency total;
    for (const QString& store : stores) {
        PastelRecordset rs;
        rs.setPastelInterface(true);
        rs.OpenRS(select + SqlString(store));
        // A record of another item (the file's filter is looser than the code) adds nothing.
        const QString item = rs.Eof() ? QString() : text(rs.GetFields(itemColumn));
        if (!item.isEmpty() && item == itemCode.trimmed()) {
            const auto field = [&rs](const QString& name) { return quantity(rs.GetFields(name)); };
            total += field(u"OpeningQty"_s);
            for (int period = 1; period <= 13; ++period) {
                const QString nn = u"%1"_s.arg(period, 2, 10, QLatin1Char('0'));
                total += field(u"QtyBuyThis"_s + nn) + field(u"QtyAdjustThis"_s + nn) - field(u"QtySellThis"_s + nn);
            }
            total += field(u"QtyBuyLast"_s) + field(u"QtyAdjustLast"_s) - field(u"QtySellLast"_s);
        }
        rs.CloseRS();
    }
    return total;
}

} // namespace

CashUpPackage::InventoryItem PackageStockChecks::FindInventoryItem(const QString& itemCode)
{
    InventoryItem answer;
    if (itemCode.trimmed().isEmpty())
        return answer;
    const std::unique_ptr<ledgerlink::Inventory> item = packageItem(itemCode);
    answer.Found = loaded(item->Code());
    if (answer.Found) {
        answer.Blocked = item->Blocked();
        // Evolution keeps an item's group per warehouse: the default one's. A warehouse that
        // cannot be chosen leaves it empty; SelectDefaultStore reports why.
        if (EvolutionInterface()) {
            try {
                item->setStoreCode(defaultStore());
            } catch (const std::exception&) {
            }
        }
        answer.Group = item->Group().trimmed();
    }
    return answer;
}

void PackageStockChecks::SelectDefaultStore(const QString& itemCode)
{
    // Only Evolution keeps items per warehouse; choosing one the item has no link or group in
    // raises the package's error.
    if (EvolutionInterface())
        packageItem(itemCode)->setStoreCode(defaultStore());
}

Currency PackageStockChecks::PackageQtyOnHandAllStores(const QString& itemCode)
{
    return PastelQtyOnHandAllStores(itemCode);
}

double PackageStockChecks::PackageQtyOnHand(const QString& itemCode, const QString& storeCode)
{
    if (itemCode.isEmpty())
        return 0;
    const std::unique_ptr<ledgerlink::Inventory> item = packageItem(itemCode);
    item->setStoreCode(storeCode);
    if (!item->EvoWHContextExists(storeCode))
        return NoWarehouseRecord;
    if (item->EvoIsUOMItem() && !item->EvoSalesUOMCode().isEmpty())
        return item->EvoQtyInSalesUOM(item->EvoStockUnitQtyOnHand(false), true);
    return item->EvoStockUnitQtyOnHand(true);
}

bool PackageStockChecks::IsPackageItemPhysical(const QString& itemCode)
{
    if (itemCode.isEmpty())
        return false;
    const std::unique_ptr<ledgerlink::Inventory> item = packageItem(itemCode);
    return loaded(item->Code()) && item->Physical();
}

namespace {

// The package's customer of the code; nothing when the package holds none.
std::unique_ptr<ledgerlink::Customer> packageCustomer(const QString& customerCode)
{
    // Pastel Partner keeps no customer code of 7 characters or more, and refuses to load one.
    if (customerCode.trimmed().isEmpty() || (!EvolutionInterface() && customerCode.size() >= 7))
        return nullptr;
    std::unique_ptr<ledgerlink::Customer> customer = ledgerlink::NewCustomer();
    customer->SetDataPath(PastelPath());
    // Pastel Partner leaves the record as it was for a code it does not hold.
    if (!EvolutionInterface())
        customer->setNumber(QString());
    customer->LoadFromID(customerCode);
    if (!loaded(customer->Number()))
        return nullptr;
    return customer;
}

} // namespace

bool PackageStockChecks::CustomerBlocked(const QString& customerCode)
{
    if (XeroInterface())
        return false;
    // Evolution knows a customer by its link code where it has one.
    if (EvolutionInterface())
        return clsCustomerPastel().CustomerBlocked(customerCode);
    const std::unique_ptr<ledgerlink::Customer> customer = packageCustomer(customerCode);
    return !customer || customer->Blocked();
}

bool PackageStockChecks::CustomerExists(const QString& customerCode)
{
    if (XeroInterface())
        return clsCustomerPastel().CustomerExistsXero(customerCode);
    return packageCustomer(customerCode) != nullptr;
}

bool PackageStockChecks::CustomerImportedXero(const QString& customerCode)
{
    // The checks take this answer as their fault flag: a contact Xero has imported is none.
    return XeroInterface() && !clsCustomerPastel().CustomerImportedXero(customerCode);
}

std::vector<CashUpPackage::CostCode> PackageStockChecks::PackageCostCodes()
{
    std::vector<CostCode> codes;
    if (XeroInterface())
        return codes;
    const clsPastelFields& f = *PastelFields();
    PastelRecordset rs;
    rs.setPastelInterface(true);
    rs.OpenRS(u"SELECT * FROM CostCodes"_s);
    for (; !rs.Eof(); rs.MoveNext())
        codes.push_back({rs.GetFields(f.CostCodeCode()).toString(), rs.GetFields(f.CostCodeDesc()).toString()});
    rs.CloseRS();
    std::sort(codes.begin(), codes.end(), [](const CostCode& a, const CostCode& b) { return a.Code < b.Code; });
    return codes;
}

} // namespace qb

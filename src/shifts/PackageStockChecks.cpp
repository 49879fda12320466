#include "shifts/PackageStockChecks.h"

#include "accounting/PastelRecordset.h"
#include "accounting/clsCustomerPastel.h"
#include "core/AccountingLink.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "platform/types/Error.h"
#include "core/LoadLedgerlink.h"
#include "core/modDatabase.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

[[noreturn]] void notAvailable(const QString& question)
{
    throw Error(5, question + u" cannot be asked of the accounting package on this workstation."_s,
                u"PackageStockChecks"_s);
}

std::unique_ptr<ledgerlink::Inventory> packageItem(const QString& itemCode)
{
    std::unique_ptr<ledgerlink::Inventory> item = ledgerlink::CreateLedgerlinkObject<ledgerlink::Inventory>();
    if (!item)
        throw Error(429, u"ActiveX component can't create object: Inventory"_s, u"PackageStockChecks"_s);
    item->SetDataPath(PastelPath());
    if (!itemCode.isEmpty())
        item->LoadFromCode(itemCode);
    return item;
}

// The package answers an unknown code with an empty record.
bool loaded(const QString& code) { return !code.trimmed().isEmpty(); }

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
        answer.Group = item->Group().trimmed();
    }
    return answer;
}

void PackageStockChecks::SelectDefaultStore(const QString& itemCode)
{
    // Only Evolution keeps items per warehouse.
    if (EvolutionInterface())
        notAvailable(u"The default store of item "_s + itemCode);
}

Currency PackageStockChecks::PackageQtyOnHandAllStores(const QString& itemCode)
{
    if (XeroInterface())
        return Currency();
    notAvailable(u"The quantity on hand of item "_s + itemCode);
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
    return clsCustomerPastel().CustomerImportedXero(customerCode);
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

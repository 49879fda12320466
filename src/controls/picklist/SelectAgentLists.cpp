// The kinds of the pick list and the dispatch to their loaders. Each loader sets the caption and
// width, adds the columns and one row per record. None traps an error: a failure reaches the code
// that chose the kind, with the rows read so far left in the list.

#include "controls/picklist/SelectAgentLists.h"

#include "controls/picklist/SelectAgentLoaders.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The kinds the dispatch knows, in its order. Kinds marked noXero load nothing under Xero.
struct KindRow {
    const char16_t* kind;
    bool noXero;
};

constexpr KindRow kKinds[] = {
    {u"Item", false}, {u"Rate", false}, {u"RateIncItem", false}, {u"RateNoTax", false}, {u"RateTax", false},
    {u"Users", false}, {u"PastelInventory", false}, {u"CostCode", true}, {u"Supplier", false},
    {u"Category", false}, {u"SeasonCategory", false}, {u"Agent", false}, {u"Available Item", false},
    {u"Pricelist", false}, {u"Accounts", false}, {u"EntryTypes", true}, {u"JournalEntryTypes", true},
    {u"CBEntryTypes", true}, {u"PaymentCashbookEntryTypes", true}, {u"ReceiptCashbookEntryTypes", true},
    {u"CJournalEntryTypes", true}, {u"Balance Sheet Accounts", false}, {u"Income Statement Accounts", false},
    {u"BOM", true}, {u"Contract", false}, {u"GroupInHouse", false}, {u"GroupBookings", false},
    {u"GroupBookingsResDepart", false}, {u"MenuItems", false}, {u"POS Accounts", false},
    {u"Departure Accounts", false}, {u"List Reservations", false}, {u"List Item Category", false},
    {u"List Item Category SubHire", false}, {u"List Item Sub Category", false},
    {u"Departure Group Accounts", false}, {u"Deposits", false}, {u"GroupDeposits", false},
    {u"ContractDeposits", false}, {u"CustomerCategories", true}, {u"KitItems", false}, {u"PaymentTerms", false},
    {u"Shifts", false}, {u"LinkedCustomers", false}, {u"LinkedSuppliers", false}, {u"PosMenuCategories", false},
    {u"PosExtraCategories", false}, {u"Areas", false}, {u"WaitingList", false}, {u"Properties", false},
    {u"UnpaidBookings", false}, {u"UnpaidContracts", false}, {u"UnpaidSubhires", false},
    {u"PastelInventoryBusiness", true}, {u"PastelCostCodesBusiness", true}, {u"ArrearsContracts", false},
    {u"MultiStore", true}, {u"DiscountAcc", false}, {u"Contracts", false}, {u"SalesMan", true},
    {u"Specials", false}, {u"ListItems", false}, {u"ListItemsSerial", false}, {u"ListBranches", false},
    {u"ServiceAgent", false}, {u"POSInvoice", false}, {u"POSInvoiceNotWO", false}, {u"POSWOInvoice", false},
    {u"POSCreditNotes", false}, {u"POSNotLinkedInvoices", false}, {u"ListReceipts", false},
    {u"ListGroupReceipts", false}, {u"EvoTranTypes", true}, {u"EvoGLAccounts", true},
    {u"ListSupplierPrices", false}, {u"Customers", false}, {u"RecoveryContract", false},
    {u"XeroGLAccounts", false}, {u"XeroGLInventoryAccounts", false},
};

const KindRow* findKind(const QString& kind)
{
    for (const KindRow& row : kKinds) {
        if (kind == QStringView(row.kind))
            return &row;
    }
    return nullptr;
}

using Loader = void (*)(const QString& kind, const SelectAgentFilters&, SelectAgentList&);

struct LoaderRow {
    const char16_t* kind;
    Loader load;
};

const LoaderRow kLoaders[] = {
    {u"Rate", &picklist::LoadRateList},
    {u"RateNoTax", &picklist::LoadRateList},
    {u"RateTax", &picklist::LoadRateList},
    {u"RateIncItem", &picklist::LoadRateList},
    {u"MenuItems", &picklist::LoadRateList},
    {u"Pricelist", &picklist::LoadPriceList},
    {u"Item", &picklist::LoadItems},
    {u"ListItems", &picklist::LoadItemList},
    {u"ListItemsSerial", &picklist::LoadSerialItemList},
    {u"Available Item", &picklist::LoadAvailableItems},
    {u"KitItems", &picklist::LoadKitItems},
    {u"Properties", &picklist::LoadProperties},
    {u"Category", &picklist::LoadCategories},
    {u"SeasonCategory", &picklist::LoadCategories},
    {u"List Item Category", &picklist::LoadItemCategories},
    {u"List Item Category SubHire", &picklist::LoadItemCategories},
    {u"List Item Sub Category", &picklist::LoadNothing},
    {u"Agent", &picklist::LoadCodeList},
    {u"CostCode", &picklist::LoadCodeList},
    {u"PastelCostCodesBusiness", &picklist::LoadCodeList},
    {u"PaymentTerms", &picklist::LoadCodeList},
    {u"Supplier", &picklist::LoadCodeList},
    {u"PosMenuCategories", &picklist::LoadCodeList},
    {u"PosExtraCategories", &picklist::LoadCodeList},
    {u"Areas", &picklist::LoadCodeList},
    {u"ListBranches", &picklist::LoadCodeList},
    {u"ServiceAgent", &picklist::LoadCodeList},
    {u"MultiStore", &picklist::LoadMultiStores},
    {u"POSInvoice", &picklist::LoadPOSDocuments},
    {u"POSInvoiceNotWO", &picklist::LoadPOSDocuments},
    {u"POSWOInvoice", &picklist::LoadPOSDocuments},
    {u"POSNotLinkedInvoices", &picklist::LoadPOSDocuments},
    {u"POSCreditNotes", &picklist::LoadPOSDocuments},
    {u"ListReceipts", &picklist::LoadReceipts},
    {u"ListGroupReceipts", &picklist::LoadReceipts},
    {u"Shifts", &picklist::LoadShifts},
    {u"Contract", &picklist::LoadContractGroups},
    {u"RecoveryContract", &picklist::LoadContractGroups},
    {u"GroupInHouse", &picklist::LoadContractGroups},
    {u"GroupDeposits", &picklist::LoadGroupDepositList},
    {u"Deposits", &picklist::LoadDepositList},
    {u"ContractDeposits", &picklist::LoadContractDepositList},
    {u"UnpaidBookings", &picklist::LoadUnpaidBookingList},
    {u"WaitingList", &picklist::LoadWaitingList},
    {u"Departure Accounts", &picklist::LoadDepartureAccountList},
    {u"Departure Group Accounts", &picklist::LoadDepartureGroupAccountList},
    {u"POS Accounts", &picklist::LoadPOSAccountList},
    {u"List Reservations", &picklist::LoadReservationList},
    {u"GroupBookings", &picklist::LoadGroupBookings},
    {u"GroupBookingsResDepart", &picklist::LoadGroupBookings},
    {u"UnpaidSubhires", &picklist::LoadUnpaidSubhires},
    {u"UnpaidContracts", &picklist::LoadUnpaidContracts},
    {u"ArrearsContracts", &picklist::LoadArrearsContracts},
    {u"Specials", &picklist::LoadSpecials},
    {u"Accounts", &picklist::LoadAccounts},
    {u"Balance Sheet Accounts", &picklist::LoadAccounts},
    {u"Income Statement Accounts", &picklist::LoadAccounts},
    {u"EntryTypes", &picklist::LoadEntryTypes},
    {u"JournalEntryTypes", &picklist::LoadEntryTypes},
    {u"CJournalEntryTypes", &picklist::LoadEntryTypes},
    {u"CBEntryTypes", &picklist::LoadCashbookEntryTypes},
    {u"PaymentCashbookEntryTypes", &picklist::LoadCashbookEntryTypes},
    {u"ReceiptCashbookEntryTypes", &picklist::LoadCashbookEntryTypes},
    {u"Contracts", &picklist::LoadContracts},
    {u"BOM", &picklist::LoadPackageLists},
    {u"CustomerCategories", &picklist::LoadPackageLists},
    {u"PastelInventory", &picklist::LoadPackageLists},
    {u"PastelInventoryBusiness", &picklist::LoadPackageLists},
    {u"LinkedCustomers", &picklist::LoadPackageLists},
    {u"LinkedSuppliers", &picklist::LoadPackageLists},
    {u"DiscountAcc", &picklist::LoadAccountCodes},
    {u"SalesMan", &picklist::LoadAccountCodes},
    {u"EvoTranTypes", &picklist::LoadAccountCodes},
    {u"EvoGLAccounts", &picklist::LoadAccountCodes},
    {u"XeroGLAccounts", &picklist::LoadAccountCodes},
    {u"XeroGLInventoryAccounts", &picklist::LoadAccountCodes},
    {u"Users", &picklist::LoadUsers},
    {u"Customers", &picklist::LoadCustomers},
    {u"ListSupplierPrices", &picklist::LoadSupplierPrices},
};

Loader findLoader(const QString& kind)
{
    for (const LoaderRow& row : kLoaders) {
        if (kind == QStringView(row.kind))
            return row.load;
    }
    return nullptr;
}

} // namespace

void SelectAgentList::setFormWidth(int width)
{
    formWidth = width;
    listWidth = width - 1650;
}

void SelectAgentList::percentColumn(const QString& caption, double percent, int alignment, int decimals, double less)
{
    const double exact = listWidth * percent / 100.0;
    // Whole twips round halves to the even neighbour; two decimals as the exact value has them.
    const double width = decimals == 0 ? std::nearbyint(exact) : std::round(exact * 100.0) / 100.0;
    columns.push_back({caption, width - less, alignment});
}

void SelectAgentList::fixedColumn(const QString& caption, double twips, int alignment)
{
    columns.push_back({caption, twips, alignment});
}

SelectAgentRow& SelectAgentList::addRow(const QString& text, const QStringList& subItems)
{
    rows.push_back({text, subItems, false, QString()});
    return rows.back();
}

bool IsSelectAgentKind(const QString& kind) { return findKind(kind) != nullptr; }

bool LoadSelectAgentList(const QString& kind, const SelectAgentFilters& filters, SelectAgentList& list)
{
    const KindRow* row = findKind(kind);
    if (!row || (row->noXero && XeroInterface()))
        return false;
    const Loader load = findLoader(kind);
    if (!load)
        return false;
    load(kind, filters, list);
    return true;
}

} // namespace qb

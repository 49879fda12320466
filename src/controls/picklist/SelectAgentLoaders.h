#pragma once
// The loaders behind the pick list's kinds, and what they share. Each takes the kind it serves
// (several kinds share a loader), the caller's filters and the list to fill.

#include "accounting/PastelRecordset.h"
#include "controls/picklist/SelectAgentLists.h"
#include "core/clsCaptions.h"
#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"

#include <QHash>
#include <QString>

#include <optional>

namespace qb::picklist {

// Shared readings of a record's fields.
QString stored(const db::RecordsetPtr& rs, const QString& field);   // as stored, Null as ""
QString trimmed(const db::RecordsetPtr& rs, const QString& field);  // NzTyped "STRING"
Currency amount(const db::RecordsetPtr& rs, const QString& field);  // NzTyped "CURRENCY"
QString money(Currency amount);                                      // "0.00"
db::RecordsetPtr readOnly(const QString& sql);
db::RecordsetPtr snapshot(const QString& sql);

// The accounting package's customer list, opened once and searched per row; a code is compared
// as a value, so one holding a wildcard names only its own customer.
class CustomerNames {
public:
    CustomerNames();
    ~CustomerNames();
    CustomerNames(const CustomerNames&) = delete;
    CustomerNames& operator=(const CustomerNames&) = delete;
    std::optional<QString> find(const QString& code);

private:
    PastelRecordset m_list;
};
// Each customer's payment reference by its case-folded code, the first row of a code winning.
QHash<QString, QString> PaymentReferences();

void LoadNothing(const QString&, const SelectAgentFilters&, SelectAgentList&);

// Charges and the price list.
void LoadRateList(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
void LoadPriceList(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
// Items, available items, kits; tariffs and item categories.
// Kind "Item": with branches and kits for business type 1, else the item list.
void LoadItems(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
void LoadItemList(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
void LoadSerialItemList(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
void LoadAvailableItems(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
void LoadKitItems(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
void LoadProperties(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
void LoadCategories(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
void LoadItemCategories(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
// Master-data code lists and the stores.
void LoadCodeList(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
void LoadMultiStores(const QString& kind, const SelectAgentFilters&, SelectAgentList&);

// Point-of-sale documents, receipts and shifts.
void LoadPOSDocuments(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
void LoadReceipts(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
void LoadShifts(const QString& kind, const SelectAgentFilters&, SelectAgentList&);

// Contract groups.
void LoadContractGroups(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
// Deposits raised and not paid in full.
void LoadGroupDepositList(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
void LoadDepositList(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
void LoadContractDepositList(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
// Bookings awaiting payment and the property waiting list.
void LoadUnpaidBookingList(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
void LoadWaitingList(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
// Accounts with money to settle, and bookings on rent.
void LoadDepartureAccountList(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
void LoadDepartureGroupAccountList(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
void LoadPOSAccountList(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
void LoadReservationList(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
// A contract's lines, unpaid sub-hires, invoiced long-term contract lines and contracts in arrears.
void LoadGroupBookings(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
void LoadUnpaidSubhires(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
void LoadUnpaidContracts(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
void LoadArrearsContracts(const QString& kind, const SelectAgentFilters&, SelectAgentList&);

// Specials, users, customers and supplier prices.
void LoadSpecials(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
void LoadUsers(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
void LoadCustomers(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
void LoadSupplierPrices(const QString& kind, const SelectAgentFilters&, SelectAgentList&);

// Lists of the accounting package.
void LoadAccounts(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
void LoadEntryTypes(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
void LoadCashbookEntryTypes(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
void LoadContracts(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
void LoadPackageLists(const QString& kind, const SelectAgentFilters&, SelectAgentList&);
void LoadAccountCodes(const QString& kind, const SelectAgentFilters&, SelectAgentList&);

} // namespace qb::picklist

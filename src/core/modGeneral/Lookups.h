#pragma once
// One value of one record of the company database, found by its key, with a fixed value when no
// row matches. Each call opens its own read-only recordset and closes it before it returns, so
// nothing is cached. A text key compared with LIKE matches itself only (its pattern characters
// are bracketed). Database errors reach the caller; a null field gives the null value of its kind.

#include "platform/types/Currency.h"
#include "platform/types/Variant.h"

#include <QString>
#include <cstdint>

namespace qb {

namespace db {
class Connection;
}

// Branches (by Branch.Colour) and workstations.
QString GetBranchName(std::int32_t branchId);                 // "City, Country", untrimmed
QString GetBranchCustCode(std::int32_t branchId);
QString GetBranchCustomerCode(std::int32_t branchId);
bool GetBranchLinkToSync(std::int32_t branchId);
QString GetBranchMultiStoreCode(std::int32_t branchId);
QString GetBranchMultiStoreCode2(std::int32_t branchId);
QString GetBranchMaintSupplierCode(std::int32_t branchId);
QString GetWorkstationLocation(const QString& computerName);

// Customers. The empty code gives the no-customer value without a query, except where noted.
QString GetCustomerDescription(const QString& customerCode);  // "Details not found" when none
bool GetCustomerOpenItem(const QString& customerCode);
bool GetCustomerDepositRequired(const QString& customerCode);
bool GetCustomerOrderNumberRequired(const QString& customerCode);
bool GetCustomerUseItemTariff(const QString& customerCode);
bool GetCustomerIsCorporate(const QString& customerCode);
QString GetCustomerCategory(const QString& customerCode);
// 0 for the empty code, -1 when no customer has the code.
std::int16_t GetCustomerBillingInterval(const QString& customerCode);
QString GetDeliveryAddressSite(const QString& deliveryAddressId);
std::int32_t GetCustomerCategoryIndex(const QString& categoryCode);
QString GetCustomerCategoryCode(std::int32_t categoryIndex);

// Items, item categories and sub-categories, charges and cost codes.
QString GetItemDescriptionByCode(const QString& itemCode);
QString GetItemType(const QString& itemCode);
QString GetItemLinkCode(const QString& itemCode);
QString GetItemPastelCostCode(const QString& itemCode);
// The highest item code of the sub-category, compared as text; both arguments must hold whole
// numbers (type mismatch otherwise, before any query).
QString GetLastItemCodeInSubCategory(const QString& categoryCode, const QString& subCategoryCode);
// The same on another connection (the update tool's).
QString GetLastItemCodeInSubCategory(db::Connection& connection, const QString& categoryCode,
                                     const QString& subCategoryCode);
QString GetItemCategoryDescription(std::int32_t categoryCode);
QString GetSubCategoryDescription(std::int32_t categoryCode, std::int32_t subCategoryCode);
Currency GetSubCategorySupplierPrice(std::int32_t categoryCode, std::int32_t subCategoryCode);
bool GetSubCategorySupplierTax(std::int32_t categoryCode, std::int32_t subCategoryCode);
QString GetSubCategoryInsuranceRateCode(std::int32_t categoryCode, std::int32_t subCategoryCode);
// The Rate of the sub-category's insurance charge; 0 without a charge code or a charge.
Currency GetSubCategoryInsuranceRate(std::int32_t categoryCode, std::int32_t subCategoryCode);
QString GetSubCategoryHygieneRateCode(std::int32_t categoryCode, std::int32_t subCategoryCode);
QString GetRateDescription(const QString& rateCode);
QString GetCostCodeDescription(const QString& costCode);

// Suppliers and service agents.
QString GetSupplierDescription(const QString& supplierCode);
bool SupplierExists(const QString& supplierCode);
QString GetServiceAgentName(const QString& agentCode);

// Accounts, money documents, users and other records.
// "Description~0000/000"; "Details not found ~ 0000/000" for an entry type no row has.
QString GetCashbookEntryTypeText(std::int16_t entryType);
bool GetDefaultOpenItem();
bool GetUpdateOpenItem();
QString GetPaymentTermsDescription(const QString& paymentTermsCode);
// The first non-empty MultiStoreCode of the sales, credit-note and contract documents with that
// number; negative receipts count too when asked.
QString GetInvoiceMultiStoreCode(const QString& documentNumber, bool includeNegativeReceipts);
QString GetTransactionCashierName(std::int32_t transactionId);
QString GetUserNameById(std::int32_t userId);
bool IsRecoveryContract(const Variant& contractNumber);
QString GetOffHireStatusText(std::int32_t statusId);
QString GetWorkOrderItemDescription(std::int32_t workOrderNumber);
QString GetWorkOrderOrderNum(std::int32_t workOrderNumber);
QString GetPartDescription(std::int32_t partCode);
QString GetDamageTypeDescription(std::int32_t damageTypeCode);

// Fixed code tables; any other code gives "".
QString MaintenanceCategoryText(std::int32_t code);
QString PriorityText(std::int32_t code);

} // namespace qb

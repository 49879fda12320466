#pragma once
// The rows of the Xero data store as the main program and the accounting-link library hand them
// to each other, and the store's codes. A field nobody sets keeps a new model's value.

#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>

namespace qb::ledgerlink {

enum EnumXeroTaskType : std::int32_t {
    EnumXeroTaskType_ImportContact = 0,
    EnumXeroTaskType_UpdateContact = 1,
    EnumXeroTaskType_ImportInventoryItem = 2,
    EnumXeroTaskType_UpdateInventoryItem = 3,
    EnumXeroTaskType_ImportCustomerInvoice = 4,
    EnumXeroTaskType_ImportSupplierInvoice = 5,
    EnumXeroTaskType_ImportCustomerCreditNote = 6,
    EnumXeroTaskType_ImportSupplierDebitNote = 7,
    EnumXeroTaskType_SyncContactsTable = 8,
    EnumXeroTaskType_SyncCurrencyTable = 9,
    EnumXeroTaskType_SyncGLAccountsTable = 10,
    EnumXeroTaskType_SyncInventoryItemsTable = 11,
    EnumXeroTaskType_SyncTaxRatesTable = 12,
    EnumXeroTaskType_SyncTenantsTable = 13,
    EnumXeroTaskType_ImportDepositPaid = 14,
    EnumXeroTaskType_ImportDepositApplied = 15,
    EnumXeroTaskType_ImportDepositFullRefund = 16,
    EnumXeroTaskType_ImportDepositFullForfeit = 17,
    EnumXeroTaskType_ImportDepositPartialRefund = 18,
    EnumXeroTaskType_ImportDepositInterest = 19,
    EnumXeroTaskType_ImportUnallocatedFundsReceived = 20,
    EnumXeroTaskType_ImportUnallocatedFundsUsed = 21,
    EnumXeroTaskType_ImportBookingPayment = 22,
    EnumXeroTaskType_ImportSupplierPayment = 23,
    EnumXeroTaskType_VoidSupplierPayment = 24,
    EnumXeroTaskType_ImportCommission = 25,
    EnumXeroTaskType_ReverseCommission = 26,
    EnumXeroTaskType_VoidUnallocatedFundsReceived = 27,
    EnumXeroTaskType_VoidUnallocatedFundsUsed = 28,
    EnumXeroTaskType_VoidBookingPayment = 29,
    EnumXeroTaskType_ImportCustomerPayout = 30,
    EnumXeroTaskType_ImportSupplierPayout = 31,
    EnumXeroTaskType_ImportCashSales = 32,
    EnumXeroTaskType_SyncTrackingCategoriesTable = 33,
};

enum EnumXeroCashupTransactionType : std::int32_t {
    EnumXeroCashupTransactionType_Unknown = 0,
    EnumXeroCashupTransactionType_DepositPaid = 1,
    EnumXeroCashupTransactionType_DepositApplied = 2,
    EnumXeroCashupTransactionType_DepositFullRefund = 3,
    EnumXeroCashupTransactionType_DepositFullForfeit = 4,
    EnumXeroCashupTransactionType_DepositPartialRefund = 5,
    EnumXeroCashupTransactionType_DepositInterest = 6,
    EnumXeroCashupTransactionType_UnallocatedFundsReceived = 7,
    EnumXeroCashupTransactionType_BookingAllocationReceipt = 8,
    EnumXeroCashupTransactionType_SupplierPaymentNoCashup = 9,
    EnumXeroCashupTransactionType_CommissionImportNoCashup = 10,
    EnumXeroCashupTransactionType_CommissionReverseNoCashup = 11,
    EnumXeroCashupTransactionType_NegativeReceipt = 12,
    EnumXeroCashupTransactionType_CashCustomerPayout = 13,
    EnumXeroCashupTransactionType_CashSupplierPayout = 14,
    EnumXeroCashupTransactionType_CashSales = 15,
};

enum EnumXeroTaskKestraSourceOperationType : std::int16_t {
    EnumXeroTaskKestraSourceOperationType_NotApplicable = 0,
    EnumXeroTaskKestraSourceOperationType_UpdateReservation = 1,
    EnumXeroTaskKestraSourceOperationType_UpdateSubhire = 2,
    EnumXeroTaskKestraSourceOperationType_UnupdateReservation = 3,
    EnumXeroTaskKestraSourceOperationType_UnupdateSubhire = 4,
    EnumXeroTaskKestraSourceOperationType_ContractAdditionalInvoice = 5,
    EnumXeroTaskKestraSourceOperationType_ReverseContractAdditionalInvoice = 6,
    EnumXeroTaskKestraSourceOperationType_AdditionalCreditNote = 7,
    EnumXeroTaskKestraSourceOperationType_ReverseAdditionalCreditNote = 8,
    EnumXeroTaskKestraSourceOperationType_UpdateWorksOrder = 9,
    EnumXeroTaskKestraSourceOperationType_KestraCashup = 10,
    EnumXeroTaskKestraSourceOperationType_DepositInterestRoll = 11,
    EnumXeroTaskKestraSourceOperationType_SupplierPayment = 12,
    EnumXeroTaskKestraSourceOperationType_UndoSupplierPayment = 13,
    EnumXeroTaskKestraSourceOperationType_UpdateCommission = 14,
    EnumXeroTaskKestraSourceOperationType_UnupdateCommission = 15,
    EnumXeroTaskKestraSourceOperationType_UpdateGroup = 16,
    EnumXeroTaskKestraSourceOperationType_UnupdateGroup = 17,
    EnumXeroTaskKestraSourceOperationType_CustomerPayout = 18,
    EnumXeroTaskKestraSourceOperationType_SupplierPayout = 19,
    EnumXeroTaskKestraSourceOperationType_AccountSales = 20,
    EnumXeroTaskKestraSourceOperationType_CashSales = 21,
    EnumXeroTaskKestraSourceOperationType_SupplierDebitNote = 22,
    EnumXeroTaskKestraSourceOperationType_ProcurementSupplierInvoiceExternal = 23,
    EnumXeroTaskKestraSourceOperationType_ProcurementSupplierInvoiceInternal = 24,
    EnumXeroTaskKestraSourceOperationType_ProcurementSupplierDebitNoteExternal = 25,
    EnumXeroTaskKestraSourceOperationType_ProcurementSupplierDebitNoteInternal = 26,
    EnumXeroTaskKestraSourceOperationType_ProcurementCustomerInvoiceExternal = 27,
    EnumXeroTaskKestraSourceOperationType_ProcurementCustomerInvoiceInternal = 28,
    EnumXeroTaskKestraSourceOperationType_ProcurementCustomerCreditNoteExternal = 29,
    EnumXeroTaskKestraSourceOperationType_ProcurementCustomerCreditNoteInternal = 30,
    EnumXeroTaskKestraSourceOperationType_UnupdateWorksOrder = 31,
};

// A task waiting in the store for the companion program. Status 0 is waiting.
struct XeroTaskModel {
    std::int32_t taskID = 0;
    std::int16_t KestraProductID = 0;
    QString KestraDataSetName;
    QString xeroTenantID;
    std::int32_t TaskType = EnumXeroTaskType_ImportContact;
    std::int32_t cashupTransactionID = 0;
    std::int16_t KestraSourceOperationType = EnumXeroTaskKestraSourceOperationType_NotApplicable;
    std::int32_t KestraSourceOperationID = 0;
    QString KestraSourceContactCode;
    std::int32_t KestraSourceLogID = 0;
    std::int32_t KestraSourceContractID = 0;
    std::int32_t KestraSourceXeroOPID = 0;
    std::int32_t Status = 0;
    // The row the task carries to the ledger: a contact, an item or a document header.
    std::int32_t contactID = 0;
    std::int32_t itemID = 0;
    std::int32_t invoiceHeaderID = 0;
    QString xeroCallbackGUID;
    // What a payment task of the cash-up names: the local payment records' rows, the invoice, the
    // ledger's own ids of the payment (or overpayment) and of the allocation, and the shift.
    std::int32_t KestraXeroOPAllocationID = 0;
    std::int32_t KestraXeroBookingPaymentID = 0;
    QString KestraInvoiceNumber;
    QString XeroPaymentID;
    QString XeroAllocationID;
    std::int32_t KestraShiftNumber = 0;
};

// One money movement of a cash-up or a deposit posting.
struct XeroCashupTransactionModel {
    std::int32_t cashupTransactionID = 0;
    QString xeroTenantID;
    QString DebitAccountCode;
    double DebitAmount = 0;
    QString CreditAccountCode;
    double CreditAmount = 0;
    QString TransactionLineDescription;
    std::int32_t TransactionType = EnumXeroCashupTransactionType_Unknown;
    std::int32_t SourceTransactionID = 0;
    QString SourceDocumentNumber;
    DateTime TransactionDate;
    bool BankTransaction = false;
    std::int32_t ShiftNumber = 0;
    QString contactCode;
    bool importPending = false;
};

} // namespace qb::ledgerlink

namespace qb::ledgerlink {

// A tax rate of the organisation as the Xero tax-rate look-up gives it for a tax type.
struct XeroTaxRate {
    QString displayText1;
    QString displayText2;
    bool usableOnSales = false;
    bool usableOnPurchases = false;
};

// The Xero tax-rate look-up, a component object of the accounting-link library made by its class
// identifier. Lookup takes the Xero organisation id and the system's own tax type and returns a
// XeroTaxRate object, or Empty when the organisation has none for it.
inline constexpr const char* XeroTaxRateLookupClassId = "KesXeroDataStore.TaxRateLookup";
inline constexpr const char* ComponentObjectInterfaceId = "ComponentObject";
namespace xero_tax_dispid {
constexpr std::int32_t SetCredentials = 1;   // (credentials object)
constexpr std::int32_t Lookup = 2;           // (organisation id, tax type) -> XeroTaxRate or Empty
} // namespace xero_tax_dispid

} // namespace qb::ledgerlink

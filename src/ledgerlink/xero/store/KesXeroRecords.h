#pragma once
// The organisation's contacts (with their addresses, phone numbers and group links), inventory
// items and document headers (with their lines) in the Xero data store, and the table classes that
// read and write them. A contact or item is the tenant's row with that code that is not deleted;
// codes compare without regard to case, as the store's text does.

#include "ledgerlink/xero/store/KesXeroData.h"
#include "platform/types/DateTime.h"

#include <array>

namespace qb::ledgerlink::lib::xero {

enum EnumXeroContactStatus : std::int32_t {
    EnumXeroContactStatus_Active = 1,
    EnumXeroContactStatus_Archived = 2,
    EnumXeroContactStatus_GDPRRequest = 3,
};

enum EnumXeroContactAddressType : std::int32_t {
    EnumXeroContactAddressType_POBox = 1,
    EnumXeroContactAddressType_StreetAddress = 2,
};

enum EnumXeroContactPhoneNumberType : std::int32_t {
    EnumXeroContactPhoneNumberType_Default = 1,
    EnumXeroContactPhoneNumberType_Mobile = 3,
    EnumXeroContactPhoneNumberType_Fax = 4,
};

enum EnumXeroInvoiceDocType : std::int32_t {
    EnumXeroInvoiceDocType_CustomerInvoice = 0,
    EnumXeroInvoiceDocType_CustomerCreditNote = 1,
    EnumXeroInvoiceDocType_SupplierBill = 2,
    EnumXeroInvoiceDocType_SupplierDebitNote = 3,
};

enum EnumXeroInvoiceLineType : std::int32_t {
    EnumXeroInvoiceLineType_Charge = 0,
    EnumXeroInvoiceLineType_Remark = 1,
};

struct XeroContactAddressModel {
    std::int32_t ContactAddressID = 0;
    std::int32_t contactID = 0;
    std::int32_t addressType = 0;
    QString AddressLine1;
    QString AddressLine2;
    QString AddressLine3;
    QString AddressLine4;
    QString City;
    QString Region;
    QString PostalCode;
    QString Country;
    // Usable when it holds anything to send: a line, the city, the region, the code or the country.
    bool ValidContactAddress() const;
};

struct XeroContactPhoneNumberModel {
    std::int32_t ContactPhoneNumberID = 0;
    std::int32_t contactID = 0;
    std::int32_t phoneNumberType = 0;
    QString AreaCode;
    QString CountryCode;
    QString PhoneNumber;
    // Usable when any of its three parts holds more than blanks.
    bool ValidContactPhone() const;
};

struct XeroContactGroupLinkModel {
    std::int32_t contactGroupLinkID = 0;
    std::int32_t contactID = 0;
    QString xeroContactGroupID;
};

using XeroContactAddressPtr = std::shared_ptr<XeroContactAddressModel>;
using XeroContactPhoneNumberPtr = std::shared_ptr<XeroContactPhoneNumberModel>;
using XeroContactGroupLinkPtr = std::shared_ptr<XeroContactGroupLinkModel>;

struct XeroContactModel {
    std::int32_t contactID = 0;
    QString tenantID;
    QString contactCode;
    std::int32_t ContactStatus = EnumXeroContactStatus_Active;
    QString ContactName;
    QString EmailAddress;
    QString BankAccNumber;
    std::int32_t DefaultCurrency = 0;
    std::array<QString, 5> CustUserDefinedField;
    std::array<QString, 5> SuppUserDefinedField;
    bool IsCustomer = false;
    bool IsSupplier = false;
    bool importPending = false;
    bool updatePending = false;
    std::vector<XeroContactAddressPtr> ContactAddresses;
    std::vector<XeroContactPhoneNumberPtr> ContactPhoneNumbers;
    std::vector<XeroContactGroupLinkPtr> ContactGroupLinks;
};
using XeroContactPtr = std::shared_ptr<XeroContactModel>;

struct XeroInventoryItemModel {
    std::int32_t itemID = 0;
    QString tenantID;
    QString Code;
    QString Name;
    bool IsSold = false;
    bool IsPurchased = false;
    QString SalesDescription;
    QString PurchaseDescription;
    double SalesUnitPrice = 0;
    QString SalesAccountCode;
    QString SalesTaxCode;
    double PurchaseUnitPrice = 0;
    QString PurchaseAccountCode;
    QString PurchaseCOGSAccountCode;
    QString PurchaseTaxCode;
    bool IsTrackedAsInventory = false;
    QString InventoryAssetAccountCode;
    bool importPending = false;
    bool updatePending = false;
};
using XeroInventoryItemPtr = std::shared_ptr<XeroInventoryItemModel>;

struct XeroInvoiceLineModel {
    std::int32_t invoiceLineID = 0;
    std::int32_t invoiceHeaderID = 0;
    std::int32_t LineType = EnumXeroInvoiceLineType_Charge;
    QString InventoryItemCode;
    double LineQty = 0;
    QString LineDescription;
    double LineInclTotal = 0;
    double LineExclTotal = 0;
    double LineTaxTotal = 0;
    std::int32_t taxRateID = 0;
    double TaxPerc = 0;
    std::int32_t trackingCategoryID = 0;
    std::int32_t trackingCategoryOptionID = 0;
};

struct XeroInvoiceHeaderModel {
    std::int32_t invoiceHeaderID = 0;
    QString xeroTenantID;
    std::int32_t InvoiceDocType = EnumXeroInvoiceDocType_CustomerInvoice;
    QString documentNumber;
    std::int32_t contactID = 0;
    DateTime InvoiceDate;
    QString reference;
    QString DocMessageLine1;
    QString DocMessageLine2;
    QString DocMessageLine3;
    QString xeroCallbackGUID;
    QString ExternalDocReference;
    bool importPending = false;
    std::vector<XeroInvoiceLineModel> InvoiceLines;
};

class ContactsTable : public StoreTable {
public:
    // The tenant's contact with the code, with the lists asked for filled in their row order.
    XeroContactPtr GetContactByCode(const QString& contactCode, const QString& tenantId, bool loadAddresses,
                                    bool loadPhoneNumbers, bool loadGroupLinks) const;
    // The new contact's id.
    std::int32_t SaveNewContact(const XeroContactModel& contact) const;
    void UpdateExistingContact(const XeroContactModel& contact) const;
};

// Saving a new entry gives it its row id, so that a later save of the same contact updates it.
class ContactAddressesTable : public StoreTable {
public:
    void SaveNewContactAddress(XeroContactAddressModel& address) const;
    void UpdateExistingContactAddress(const XeroContactAddressModel& address) const;
};

class ContactPhoneNumbersTable : public StoreTable {
public:
    void SaveNewContactPhoneNumber(XeroContactPhoneNumberModel& phone) const;
    void UpdateExistingContactPhoneNumber(const XeroContactPhoneNumberModel& phone) const;
};

class ContactGroupLinksTable : public StoreTable {
public:
    void DeleteContactGroupLinksByContact(std::int32_t contactId) const;
    void SaveNewContactGroupLink(XeroContactGroupLinkModel& link) const;
};

class InventoryItemsTable : public StoreTable {
public:
    XeroInventoryItemPtr GetInventoryItemByCode(const QString& code, const QString& tenantId) const;
    // The new item's id.
    std::int32_t SaveNewInventoryItem(const XeroInventoryItemModel& item) const;
    void UpdateExistingInventoryItem(const XeroInventoryItemModel& item) const;
};

class InvoiceHeaderTable : public StoreTable {
public:
    // The new header's id; its lines are saved with it, in their order.
    std::int32_t SaveNewInvoice(const XeroInvoiceHeaderModel& header) const;
};

} // namespace qb::ledgerlink::lib::xero

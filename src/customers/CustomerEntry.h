#pragma once
// What the customer window does with its boxes when a customer is accepted or saved between
// tabs, kept apart from the widgets: the checks that refuse Accept, the copy of the boxes into
// the customer record, the first site, the default person, the banking details, and the photo's
// file name. The window copies its boxes into a CustomerEntry and calls these.

#include "platform/types/DateTime.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace qb {

class clsCustomer;
class collPersons;

struct CustomerEntry {
    QString Number;                     // txtNumber
    QString Description, ExtAccountRef;
    QString CategoryCode;               // code of the category selected in cboCategory
    bool CategoryIsFirst = true;        // cboCategory shows "No category"
    std::int32_t CurrencyCode = 0;      // read from cboForeignCurrency
    QString FCCode;                     // read from cboLocalForeignCurrency
    bool Corporate = false, OpenItem = false, DepositRequired = false;
    QString BillingInterval;
    QString CompanyRegNo, TaxRefNum, PaymentRefNo, PTCode;
    std::array<QString, 5> Address, DAddress, UDF;
    QString Tel, Fax, Mobile, AHTelephone, Email, ContactPerson, CreditLimit;
    QString BlockReason;
    DateTime BlockDate;
    bool Inactive = false, AccessSuspended = false;
    bool UseMonthlyBilling = false, UseMonthlyContainer = false, UseItemTariff = false, OrderNumberRequired = false;
    // The default person's boxes.
    QString FirstName, LastName, Initials, IdNumber, IDOrigin, Gender, Title;
    DateTime DateOfBirth;
    // The Banking Details tab.
    bool ElectronicPayment = false;
    QString AccountName, AccountNumber, BranchNumber, TransactionCode, UserReference;
    std::int32_t AccountType = 0, PaymentMethod = 0;
};

// Accept's own checks and then RequiredFieldsMissing, in their order; each refusal is told the
// user. True when Accept may save.
bool AcceptChecksPass(const CustomerEntry& entry);
// True, after its warning, when a required box is too short; never with "Remove Customer
// Required Fields" set.
bool RequiredFieldsMissing(const CustomerEntry& entry);

// Copies the boxes into the customer (the customer's own rules for a customer without a code,
// the e-mail capture and the corporate deposit) and saves it under entry.Number.
void SaveCustomerFields(clsCustomer& customer, const CustomerEntry& entry);
// The site code/001 from the physical address and the contact boxes.
void CreateFirstSite(const CustomerEntry& entry);
// Adds or updates the default person from the person boxes; nothing without an ID number.
void SaveDefaultPerson(collPersons& persons, const CustomerEntry& entry);
// The customer's highest person code; "0" when it has none.
QString LastPersonCode(const QString& customerCode);
// The code after the customer's highest (three digits, "001" for the first) of its persons or
// of its sites.
QString NextPersonCode(const QString& customerCode);
QString NextSiteCode(const QString& customerCode);
// The customer's BankDetails row (SupplierOrCustomer 1), replaced by the Banking Details boxes
// when electronic payment is ticked and removed when it is not.
void SaveBankDetails(const CustomerEntry& entry);

// The writes of one save, in one transaction: for a customer without a code the first site;
// the default person; the customer; its banking details. Nothing stays when one fails.
void SaveCustomerEntry(clsCustomer& customer, collPersons& persons, const CustomerEntry& entry);

// The photo's file name: the ID number, trimmed, "." and the file type; nullopt when the ID
// number is not one plain file-name component (empty, a path separator, "." or "..", or a
// character that no file name may hold).
std::optional<QString> PhotoFileName(const QString& idNumber, const QString& fileType);

// An identity number of 13 digits whose check digit fits and whose first six digits are a real
// date in the 1900s or the 2000s.
bool IsValidIdNumber(const QString& idNumber);

// The position of a billing interval in the interval list; -1 for a value outside it.
int BillingIntervalIndex(std::int16_t interval);
// The stored interval of a list position ("0", "25", "28", "-1"); empty for none.
QString BillingIntervalOfIndex(int index);

} // namespace qb

#pragma once
// The customer record of the company database: one row of CustomerMaster with its marker row in
// CustomerMonthlyBillingDetails (billed monthly) and its row in CustomerTaxRef (a tax reference
// kept apart). It decides nothing about who may change what and traps no errors.

#include "platform/types/DateTime.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace qb::db {
class Recordset;
}

namespace qb {

#define QB_CUSTOMER_TYPE_Text QString
#define QB_CUSTOMER_TYPE_Bool bool
#define QB_CUSTOMER_TYPE_Int16 std::int16_t
#define QB_CUSTOMER_TYPE_Int32 std::int32_t
#define QB_CUSTOMER_TYPE_Date DateTime

// The plain fields of the record: kind, property and CustomerMaster column. Loading reads them
// through NzTyped by their kind; Save writes them all, with Number and the three indexed lines.
#define QB_CUSTOMER_FIELDS(X)                                       \
    X(Text, Description, "Description")                             \
    X(Text, Category, "Category")                                   \
    X(Text, CellPhone, "CellPhone")                                 \
    X(Text, email, "Email")                                         \
    X(Text, TaxExempt, "ExemptRef")                                 \
    X(Text, Fax, "Fax")                                             \
    X(Text, Telephone, "Telephone")                                 \
    X(Bool, ToPastel, "ToPastel")                                   \
    X(Bool, UpdatePastel, "UpdatePastel")                           \
    X(Bool, UseItemTariff, "UseItemTariff")                         \
    X(Bool, IsInactive, "IsInactive")                               \
    X(Text, SearchNumber, "SearchNumber")                           \
    X(Text, BlockedReason, "BlockedReason")                         \
    X(Date, BlockedDate, "BlockedDate")                             \
    X(Text, ExternalReference, "ExternalReference")                 \
    X(Bool, OrderNumberRequired, "OrderNumberRequired")             \
    X(Date, CreationDate, "CreationDate")                           \
    X(Bool, DepositRequired, "DepositRequired")                     \
    X(Int16, BillingInterval, "BillingInterval")                    \
    X(Text, IDOrigin, "IDOrigin")                                   \
    X(Bool, IsCorporateCustomer, "IsCorporateCustomer")             \
    X(Text, ContactPerson, "ContactPerson")                         \
    X(Text, AHTelephone, "AHTelephone")                             \
    X(Text, CompanyRegNo, "CompanyRegNo")                           \
    X(Int32, CreditLimit, "CreditLimit")                            \
    X(Int32, EmailCaptureUserID, "EmailCaptureUserID")              \
    X(Date, EmailCaptureDate, "EmailCaptureDate")                   \
    X(Text, DepositNotRequiredNote, "DepositNotRequiredNote")       \
    X(Int32, DepositNotRequiredUserID, "DepositNotRequiredUserID")  \
    X(Text, PTCode, "PTCode")                                       \
    X(Int32, Branch, "Branch")                                      \
    X(Bool, ToSyncMaster, "ToSyncMaster")                           \
    X(Date, ChangeTimeStamp, "ChangeTimeStamp")                     \
    X(Bool, OpenItem, "OpenItem")                                   \
    X(Text, FCCode, "FCCode")                                       \
    X(Int32, CurrencyCode, "CurrencyCode")                          \
    X(Bool, UseMonthlyContainer, "UseMonthlyContainer")

class clsCustomerKestra {
public:
    // A free code near the given one: padded with "0" on the right to six characters, then
    // counted up with NextAlphaNumericCode until a code no row has, at most 100 times. After 100
    // taken codes it says so and gives the code back as given. A code of more than six
    // characters is the invalid-argument error, before anything is read.
    QString AutoCustomerNumber(const QString& code);
    // Whether a CustomerMaster row has the code, letter case ignored.
    bool CustomerExist(const QString& code);
    // The customer with the code (letter case ignored), or a new customer when none has it.
    void LoadFromId(const QString& code);
    // Where the record's columns lie in a set of CustomerMaster rows, found once for a run over
    // many customers; a column the set lacks is -1 (loading then raises the unknown-field error).
    struct RowColumns {
        std::vector<int> at;
    };
    static RowColumns ColumnsOf(const db::Recordset& rows);
    // The customer from its CustomerMaster row and its side rows, read by a run over many customers.
    void LoadFromRow(db::Recordset& row, const RowColumns& columns, bool monthlyBilling, const QString& taxRefNum);
    // Every field to the value of a new customer.
    void NewCustomer();
    // Inserts the customer under the given code when Number is empty, else updates the row of
    // Number; then writes its tax reference row and adds or removes its monthly-billing marker,
    // all in one transaction. A failed insert leaves the record new.
    void Save(const QString& code);

    // The three sets of five lines, indexed 0 to 4 (the columns numbered 1 to 5); any other index
    // is the subscript-out-of-range error.
    QString Address(std::int16_t index) const;
    void setAddress(std::int16_t index, const QString& value);
    QString DelivAddress(std::int16_t index) const;
    void setDelivAddress(std::int16_t index, const QString& value);
    QString UserDefined(std::int16_t index) const;
    void setUserDefined(std::int16_t index, const QString& value);

    // Writing a code loads that customer (a code without a row leaves a new customer, Number
    // empty); writing the empty code resets the record.
    const QString& Number() const { return m_Number; }
    void setNumber(const QString& value);

#define QB_CUSTOMER_ACCESSORS(kind, name, column)                                   \
    const QB_CUSTOMER_TYPE_##kind& name() const { return m_##name; }               \
    void set##name(const QB_CUSTOMER_TYPE_##kind& value) { m_##name = value; }
    QB_CUSTOMER_FIELDS(QB_CUSTOMER_ACCESSORS)
#undef QB_CUSTOMER_ACCESSORS

    // Billed monthly: a CustomerMonthlyBillingDetails row for the code.
    bool UseMonthlyBilling() const { return m_useMonthlyBilling; }
    void setUseMonthlyBilling(bool value) { m_useMonthlyBilling = value; }
    // CustomerTaxRef.RefNum, carried from load to save.
    const QString& TaxRefNum() const { return m_taxRefNum; }
    void setTaxRefNum(const QString& value) { m_taxRefNum = value; }
    // Always False here; the column loaded is written back unchanged unless this is written.
    bool BlockedPastel() const { return false; }
    void setBlockedPastel(bool) { m_blockedPastel = false; }

private:
    friend class clsCustomer;   // puts a failed insert back to new when its own rows fail
    void loadRow(db::Recordset& row, const RowColumns& columns);
    void CheckMonthlyBilling();
    void SaveTaxReference();
    void SaveMonthlyBilling();

    QString m_Number;
#define QB_CUSTOMER_MEMBER(kind, name, column) QB_CUSTOMER_TYPE_##kind m_##name{};
    QB_CUSTOMER_FIELDS(QB_CUSTOMER_MEMBER)
#undef QB_CUSTOMER_MEMBER
    std::array<QString, 5> m_address;
    std::array<QString, 5> m_delivAddress;
    std::array<QString, 5> m_userDefined;
    bool m_useMonthlyBilling = false;
    QString m_taxRefNum;
    bool m_blockedPastel = false;
};

} // namespace qb

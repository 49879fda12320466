#pragma once
// What a caller needs of a customer to load, change and save it, whether it lives in the linked
// package or in the company's own CustomerMaster. Lines are indexed 0 to 4; any other index
// raises the subscript error.

#include <QString>

#include <cstdint>

namespace qb {

class PastelRecordset;

class ICustomerRecord {
public:
    virtual ~ICustomerRecord() = default;

    virtual QString AutoCustomerNumber(const QString& code) = 0;
    virtual bool CustomerExist(const QString& code) = 0;
    virtual void LoadFromId(const QString& code) = 0;
    // The package customer from two open sources; the own customer offers none (error 438).
    virtual void LoadFromIdAndRS(const QString& code, PastelRecordset& customerRS, PastelRecordset& delivRS) = 0;
    virtual void NewCustomer() = 0;
    virtual void Save(const QString& code) = 0;

    virtual QString Address(std::int16_t index) const = 0;
    virtual void setAddress(std::int16_t index, const QString& v) = 0;
    virtual std::int16_t Category() const = 0;
    virtual void setCategory(std::int16_t v) = 0;
    virtual QString CellPhone() const = 0;
    virtual void setCellPhone(const QString& v) = 0;
    virtual QString DelivAddress(std::int16_t index) const = 0;
    virtual void setDelivAddress(std::int16_t index, const QString& v) = 0;
    virtual QString Description() const = 0;
    virtual void setDescription(const QString& v) = 0;
    virtual QString email() const = 0;
    virtual void setEmail(const QString& v) = 0;
    virtual QString TaxExempt() const = 0;
    virtual void setTaxExempt(const QString& v) = 0;
    virtual QString Fax() const = 0;
    virtual void setFax(const QString& v) = 0;
    virtual QString Number() const = 0;
    // Stores the code and loads it.
    virtual void setNumber(const QString& v) = 0;
    virtual QString Telephone() const = 0;
    virtual void setTelephone(const QString& v) = 0;
    // The own customer keeps no contact (error 438).
    virtual QString Contact() const = 0;
    virtual void setContact(const QString& v) = 0;
    virtual QString UserDefined(std::int16_t index) const = 0;
    virtual void setUserDefined(std::int16_t index, const QString& v) = 0;
    virtual std::int32_t CreditLimit() const = 0;
    virtual void setCreditLimit(std::int32_t v) = 0;
    // "True" or "False".
    virtual QString OpenItem() const = 0;
    virtual void setOpenItem(const QString& v) = 0;
    virtual bool IsCorporateCustomer() const = 0;
    virtual void setIsCorporateCustomer(bool v) = 0;
    virtual bool UseMonthlyBilling() const = 0;
    virtual void setUseMonthlyBilling(bool v) = 0;
    virtual bool UseMonthlyContainer() const = 0;
    virtual void setUseMonthlyContainer(bool v) = 0;
    virtual QString TaxRefNum() const = 0;
    virtual void setTaxRefNum(const QString& v) = 0;
    // Clears the customer's blocked mark; the own customer has none to clear (error 438).
    virtual void ClearBlocked() = 0;
    virtual QString CurrencyCode() const = 0;
    virtual void setCurrencyCode(const QString& v) = 0;
};

} // namespace qb

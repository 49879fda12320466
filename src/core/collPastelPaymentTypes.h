#pragma once
// How each way of paying at the till reaches the accounting package: one row of PastelPaymentTypes
// per payment method, with one set of columns per package.

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

// One mapping, with the chosen package's columns.
class clsPastelPaymentType {
public:
    std::int16_t Id() const { return m_id; }
    void setId(std::int16_t v) { m_id = v; }
    const QString& Description() const { return m_description; }
    void setDescription(const QString& v) { m_description = v; }
    std::int32_t PaymentMethod() const { return m_paymentMethod; }
    void setPaymentMethod(std::int32_t v) { m_paymentMethod = v; }
    // 0 the customer control account, 1 a bank (cash-book) entry.
    std::int32_t TypeOfThirdPartyEntry() const { return m_typeOfThirdPartyEntry; }
    void setTypeOfThirdPartyEntry(std::int32_t v) { m_typeOfThirdPartyEntry = v; }
    const QString& ThirdPartyAccountNumber() const { return m_thirdPartyAccountNumber; }
    void setThirdPartyAccountNumber(const QString& v) { m_thirdPartyAccountNumber = v; }
    const QString& ChargeCode() const { return m_chargeCode; }
    void setChargeCode(const QString& v) { m_chargeCode = v; }

private:
    std::int16_t m_id = 0;
    QString m_description;
    std::int32_t m_paymentMethod = 0;
    std::int32_t m_typeOfThirdPartyEntry = 0;
    QString m_thirdPartyAccountNumber;
    QString m_chargeCode;
};

class collPastelPaymentTypes {
public:
    // Appends every row in Id order, with the Evolution columns on an Evolution workstation (or when
    // Evolution is forced), else the Pastel Partner ones; the choice is kept for Save.
    void Load();
    // Writes the chosen columns of every mapping to its row, in one transaction.
    void Save();
    std::int16_t Count() const { return static_cast<std::int16_t>(m_items.size()); }
    // The mapping at a position from 1; out of range raises "Subscript out of range".
    clsPastelPaymentType& Item(std::int32_t index);
    std::vector<clsPastelPaymentType>::iterator begin() { return m_items.begin(); }
    std::vector<clsPastelPaymentType>::iterator end() { return m_items.end(); }
    std::vector<clsPastelPaymentType>::const_iterator begin() const { return m_items.begin(); }
    std::vector<clsPastelPaymentType>::const_iterator end() const { return m_items.end(); }

    void setForceTPInterface(bool value) { m_forced = value; }
    // 1 Evolution; any other code Pastel Partner.
    void setTPInterfaceToForce(std::int32_t code) { m_interfaceToForce = code; }

private:
    std::vector<clsPastelPaymentType> m_items;
    bool m_forced = false;
    std::int32_t m_interfaceToForce = 0;
    bool m_evolutionColumns = false;
};

} // namespace qb

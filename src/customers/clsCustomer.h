#pragma once
// The customer record the whole program uses: a front over one clsCustomerKestra, to which every
// member of the same name is passed, plus the customer's access-control and payment-reference
// details, which live in CustomerDetails. TaxRefNum here is the record's TaxExempt.

#include "customers/clsCustomerKestra.h"

namespace qb {

class clsCustomer {
public:
    QString AutoCustomerNumber(const QString& code) { return m_inner.AutoCustomerNumber(code); }
    bool CustomerExist(const QString& code) { return m_inner.CustomerExist(code); }
    // True when no other customer's CustomerDetails row has the payment reference.
    bool IsPaymentRefNoUnique(const QString& reference);
    // The customer and its CustomerDetails values; a new customer when none has the code.
    void LoadFromId(const QString& code);
    // The same from the rows a run over many customers read once per table.
    void LoadFromRows(db::Recordset& master, const clsCustomerKestra::RowColumns& columns, bool monthlyBilling,
                      const QString& taxRefNum, bool accessSuspended, const QString& paymentReferenceNumber);
    void NewCustomer();
    // The customer, its companion rows and its CustomerDetails values, in one transaction.
    void Save(const QString& code);

    QString Address(std::int16_t index) const { return m_inner.Address(index); }
    void setAddress(std::int16_t index, const QString& value) { m_inner.setAddress(index, value); }
    QString DelivAddress(std::int16_t index) const { return m_inner.DelivAddress(index); }
    void setDelivAddress(std::int16_t index, const QString& value) { m_inner.setDelivAddress(index, value); }
    QString UserDefined(std::int16_t index) const { return m_inner.UserDefined(index); }
    void setUserDefined(std::int16_t index, const QString& value) { m_inner.setUserDefined(index, value); }

    const QString& Number() const { return m_inner.Number(); }
    // Loads the customer with that code, or clears the record for the empty code.
    void setNumber(const QString& value);

#define QB_CUSTOMER_FORWARD(kind, name, column)                                     \
    const QB_CUSTOMER_TYPE_##kind& name() const { return m_inner.name(); }         \
    void set##name(const QB_CUSTOMER_TYPE_##kind& value) { m_inner.set##name(value); }
    QB_CUSTOMER_FIELDS(QB_CUSTOMER_FORWARD)
#undef QB_CUSTOMER_FORWARD

    bool UseMonthlyBilling() const { return m_inner.UseMonthlyBilling(); }
    void setUseMonthlyBilling(bool value) { m_inner.setUseMonthlyBilling(value); }
    bool BlockedPastel() const { return m_inner.BlockedPastel(); }
    void setBlockedPastel(bool value) { m_inner.setBlockedPastel(value); }
    const QString& TaxRefNum() const { return m_inner.TaxExempt(); }
    void setTaxRefNum(const QString& value) { m_inner.setTaxExempt(value); }

    bool AccessSuspended() const { return m_accessSuspended; }
    void setAccessSuspended(bool value) { m_accessSuspended = value; }
    const QString& PaymentReferenceNumber() const { return m_paymentReferenceNumber; }
    void setPaymentReferenceNumber(const QString& value) { m_paymentReferenceNumber = value; }

private:
    void LoadDetails();

    clsCustomerKestra m_inner;
    bool m_accessSuspended = false;
    QString m_paymentReferenceNumber;
};

} // namespace qb

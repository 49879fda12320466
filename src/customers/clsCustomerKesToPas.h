/*
 * Passes the customer calls straight to the one record held in m_c, so callers work with a single
 * type whichever record was chosen. Loading, editing and saving all act on that record. No value
 * is cached, converted or checked on the way, so a getter shows the record's state at the moment
 * of the call. Beside the forwarded members stand a few that ICustomerRecord does not have; code
 * holding only an ICustomerRecord cannot reach them.
 */
#pragma once
// A customer loaded, changed and saved without knowing whether an accounting package is linked:
// the package customer when the workstation posts to a package, else the own customer of
// CustomerMaster. The choice is made once, at creation. Errors of the chosen customer reach the
// caller unchanged.

#include "customers/ICustomerRecord.h"

#include <memory>

namespace qb {

// An object can be neither copied nor moved: m_c is a unique_ptr and the declared destructor
// suppresses the implicit move. Hand it on by reference or pointer.
class clsCustomerKesToPas : public ICustomerRecord {
public:
    clsCustomerKesToPas();
    ~clsCustomerKesToPas() override;

    // Whether the package customer was chosen.
    bool UsesPackage() const { return m_package; }

    QString AutoCustomerNumber(const QString& code) override { return m_c->AutoCustomerNumber(code); }
    bool CustomerExist(const QString& code) override { return m_c->CustomerExist(code); }
    // No other customer's details row holds the reference.
    bool IsPaymentRefNoUnique(const QString& reference) const;
    void LoadFromId(const QString& code) override { m_c->LoadFromId(code); }
    // Both recordsets go through by reference, so the caller sees them in whatever position the
    // chosen record leaves them.
    void LoadFromIdAndRS(const QString& code, PastelRecordset& customerRS, PastelRecordset& delivRS) override
    {
        m_c->LoadFromIdAndRS(code, customerRS, delivRS);
    }
    // Resets the chosen record only. The choice in m_package and the values held in this class
    // stay as they were.
    void NewCustomer() override { m_c->NewCustomer(); }
    void Save(const QString& code) override { m_c->Save(code); }

    // The index is passed on unchecked here, as in DelivAddress and UserDefined; a wrong one is
    // for the chosen record to answer.
    QString Address(std::int16_t index) const override { return m_c->Address(index); }
    void setAddress(std::int16_t index, const QString& v) override { m_c->setAddress(index, v); }
    // A 16-bit number here, though clsCustomerKestra keeps Category as text. OpenItem differs
    // likewise, being text here and a Bool there. This class converts neither.
    std::int16_t Category() const override { return m_c->Category(); }
    void setCategory(std::int16_t v) override { m_c->setCategory(v); }
    QString CellPhone() const override { return m_c->CellPhone(); }
    void setCellPhone(const QString& v) override { m_c->setCellPhone(v); }
    QString DelivAddress(std::int16_t index) const override { return m_c->DelivAddress(index); }
    void setDelivAddress(std::int16_t index, const QString& v) override { m_c->setDelivAddress(index, v); }
    QString Description() const override { return m_c->Description(); }
    void setDescription(const QString& v) override { m_c->setDescription(v); }
    QString email() const override { return m_c->email(); }
    void setEmail(const QString& v) override { m_c->setEmail(v); }
    QString TaxExempt() const override { return m_c->TaxExempt(); }
    void setTaxExempt(const QString& v) override { m_c->setTaxExempt(v); }
    QString Fax() const override { return m_c->Fax(); }
    void setFax(const QString& v) override { m_c->setFax(v); }
    QString Number() const override { return m_c->Number(); }
    void setNumber(const QString& v) override { m_c->setNumber(v); }
    QString Telephone() const override { return m_c->Telephone(); }
    void setTelephone(const QString& v) override { m_c->setTelephone(v); }
    QString Contact() const override { return m_c->Contact(); }
    void setContact(const QString& v) override { m_c->setContact(v); }
    QString UserDefined(std::int16_t index) const override { return m_c->UserDefined(index); }
    void setUserDefined(std::int16_t index, const QString& v) override { m_c->setUserDefined(index, v); }
    std::int32_t CreditLimit() const override { return m_c->CreditLimit(); }
    void setCreditLimit(std::int32_t v) override { m_c->setCreditLimit(v); }
    QString OpenItem() const override { return m_c->OpenItem(); }
    void setOpenItem(const QString& v) override { m_c->setOpenItem(v); }
    bool IsCorporateCustomer() const override { return m_c->IsCorporateCustomer(); }
    void setIsCorporateCustomer(bool v) override { m_c->setIsCorporateCustomer(v); }
    bool UseMonthlyBilling() const override { return m_c->UseMonthlyBilling(); }
    void setUseMonthlyBilling(bool v) override { m_c->setUseMonthlyBilling(v); }
    bool UseMonthlyContainer() const override { return m_c->UseMonthlyContainer(); }
    void setUseMonthlyContainer(bool v) override { m_c->setUseMonthlyContainer(v); }
    QString TaxRefNum() const override { return m_c->TaxRefNum(); }
    void setTaxRefNum(const QString& v) override { m_c->setTaxRefNum(v); }
    void ClearBlocked() override { m_c->ClearBlocked(); }
    QString CurrencyCode() const override { return m_c->CurrencyCode(); }
    void setCurrencyCode(const QString& v) override { m_c->setCurrencyCode(v); }

    // A customer sent to the package is never blocked there: reads "False", and any write clears
    // the customer's blocked mark.
    QString BlockedPastel() const { return QStringLiteral("False"); }
    // The argument is ignored, so writing "True" has the same effect as writing "False".
    void setBlockedPastel(const QString&) { m_c->ClearBlocked(); }
    // Held here; neither loaded nor saved.
    bool AccessSuspended() const { return m_accessSuspended; }
    void setAccessSuspended(bool v) { m_accessSuspended = v; }
    // LoadFromId, NewCustomer and setNumber only forward, so the reference set here keeps its
    // value when another customer is loaded.
    const QString& PaymentReferenceNumber() const { return m_paymentReferenceNumber; }
    void setPaymentReferenceNumber(const QString& v) { m_paymentReferenceNumber = v; }

private:
    // Has to agree with the record in m_c, since UsesPackage answers from this flag and does not
    // ask the record.
    bool m_package = false;
    // The forwarding members dereference this without a check, so it must hold a record from
    // construction on.
    std::unique_ptr<ICustomerRecord> m_c;
    bool m_accessSuspended = false;
    QString m_paymentReferenceNumber;
};

} // namespace qb

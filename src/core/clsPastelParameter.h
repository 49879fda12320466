#pragma once
// The accounting link's posting parameters. Only the store settings, which the user record and the
// charges' mark-up update read, and the invoicing of returned bookings are here; the rest comes
// with the accounting settings.

#include "core/AccountingObjects.h"

#include <QString>

#include <memory>

namespace qb {

class clsPastelParameter {
public:
    // Chooses the implementation of the linked package (Evolution, Xero or Pastel Partner).
    void Load() { m_implementation = CurrentAccountingImplementation(); }
    AccountingImplementation Implementation() const { return m_implementation; }

    // The accounting package's default multi-store (warehouse) code.
    const QString& MultiStoreDefault() const { return m_multiStoreDefault; }
    void setMultiStoreDefault(const QString& code) { m_multiStoreDefault = code; }
    // Bill-of-materials (recipe) items of the package are used.
    bool BOM() const { return m_bom; }
    void setBOM(bool v) { m_bom = v; }
    // The package works with several stores.
    bool MultiStore() const { return m_multiStore; }
    void setMultiStore(bool v) { m_multiStore = v; }
    // Selling and cost prices come from the one store MultiStoreCode.
    bool UseDefaultMultiStore() const { return m_useDefaultMultiStore; }
    void setUseDefaultMultiStore(bool v) { m_useDefaultMultiStore = v; }
    const QString& MultiStoreCode() const { return m_multiStoreCode; }
    void setMultiStoreCode(const QString& code) { m_multiStoreCode = code; }

    // Receipts take a cash-book entry type of their own (the branch defaults among them).
    bool UseCBAccPayments() const { return m_useCBAccPayments; }
    void setUseCBAccPayments(bool v) { m_useCBAccPayments = v; }

    // Bookings are invoiced when they are returned.
    bool UpdateInvoiceOnDeparture() const { return m_updateInvoiceOnDeparture; }
    void setUpdateInvoiceOnDeparture(bool value) { m_updateInvoiceOnDeparture = value; }

private:
    QString m_multiStoreDefault;
    bool m_bom = false;
    bool m_multiStore = false;
    bool m_useDefaultMultiStore = false;
    QString m_multiStoreCode;
    bool m_updateInvoiceOnDeparture = false;
    bool m_useCBAccPayments = false;
    AccountingImplementation m_implementation = AccountingImplementation::PastelPartner;
};

// The program's posting parameters: empty until the accounting link sets them up.
std::unique_ptr<clsPastelParameter>& PastelParameters();

} // namespace qb

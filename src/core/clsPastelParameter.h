#pragma once
// The accounting link's posting parameters. Only the default multi-store code, which the user
// record falls back on, is here; the rest comes with the accounting settings.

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

    // Bookings are invoiced when they are returned.
    bool UpdateInvoiceOnDeparture() const { return m_updateInvoiceOnDeparture; }
    void setUpdateInvoiceOnDeparture(bool value) { m_updateInvoiceOnDeparture = value; }

private:
    QString m_multiStoreDefault;
    bool m_updateInvoiceOnDeparture = false;
    AccountingImplementation m_implementation = AccountingImplementation::PastelPartner;
};

// The program's posting parameters: empty until the accounting link sets them up.
std::unique_ptr<clsPastelParameter>& PastelParameters();

} // namespace qb

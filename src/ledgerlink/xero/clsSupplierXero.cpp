/*
 * Loads an existing supplier or starts a new one; either way the members held only in memory are
 * cleared before the base class fills the contact.
 */
#include "ledgerlink/xero/clsSupplierXero.h"

namespace qb::ledgerlink::lib {

void clsSupplierXero::resetMemoryMembers()
{
    resetSharedMembers(0);
    SupName.clear();
    SupSurname.clear();
    SupID.clear();
    PrintRemittance = false;
}

void clsSupplierXero::LoadFromID(const QString& code)
{
    if (!findContact(code))
        return;
    resetMemoryMembers();
    readContact();
}

void clsSupplierXero::NewSupplier()
{
    resetMemoryMembers();
    startNewContact();
    OpenItem = true;
}

} // namespace qb::ledgerlink::lib

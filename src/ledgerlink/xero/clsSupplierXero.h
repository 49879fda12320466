#pragma once
// A supplier when the link is Xero: a contact of the organisation in the data store with its
// addresses and phone numbers. Members the contact does not carry are held in memory only.

#include "ledgerlink/xero/XeroContactMembers.h"

namespace qb::ledgerlink::lib {

class clsSupplierXero : public XeroContactMembers {
public:
    clsSupplierXero() : XeroContactMembers(Side::Supplier) {}

    // A code the organisation does not have, or a store that cannot answer, changes nothing.
    void LoadFromID(const QString& code);
    void NewSupplier();

    // Held in memory only.
    QString SupName;
    QString SupSurname;
    QString SupID;
    bool PrintRemittance = false;

private:
    void resetMemoryMembers();
};

} // namespace qb::ledgerlink::lib

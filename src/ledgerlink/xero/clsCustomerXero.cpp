/*
 * Fills, clears and saves the customer's own part of a contact, leaving the lookup and the start
 * of a new contact to the base class.
 */
#include "ledgerlink/xero/clsCustomerXero.h"

namespace qb::ledgerlink::lib {

void clsCustomerXero::ResetUnmappedMembers()
{
    resetSharedMembers(1);
    Category = 0;
    PriceList = 0;
    SalesAnalysisCode.clear();
    Discount = Currency();
    EmailDocs.clear();
    ContactDocs.clear();
    EmailStmt.clear();
    ContactStmt.clear();
    TaxRefNo.clear();
    CustName.clear();
    CustSurname.clear();
    CustID.clear();
    XeroContactGroupLinks.clear();
}

void clsCustomerXero::LoadFromID(const QString& code)
{
    if (!findContact(code))
        return;
    // Clearing comes after the lookup, so a failed one keeps the old values, and before
    // readContact, so nothing just read is wiped.
    ResetUnmappedMembers();
    readContact();
    XeroContactGroupLinks = contact()->ContactGroupLinks;
}

void clsCustomerXero::NewCustomer()
{
    ResetUnmappedMembers();
    startNewContact();
}

void clsCustomerXero::saveMore(const xero::XeroContactModel& contact)
{
    xero::ContactGroupLinksTable links;
    links.Initialize(m_info->XeroDBCredentialsInstance);
    // The old links go first, or the held list would be added to them; an empty list leaves the
    // contact with none.
    links.DeleteContactGroupLinksByContact(contact.contactID);
    for (const auto& link : XeroContactGroupLinks) {
        link->contactID = contact.contactID;
        links.SaveNewContactGroupLink(*link);
    }
}

} // namespace qb::ledgerlink::lib

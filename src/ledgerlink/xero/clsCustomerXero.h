#pragma once
// A customer when the link is Xero: a contact of the organisation in the data store with its
// addresses, phone numbers and contact-group links. Members the contact does not carry are held
// in memory only; a save also replaces the contact's group links.

#include "ledgerlink/xero/XeroContactMembers.h"

#include <vector>

namespace qb::ledgerlink::lib {

class clsCustomerXero : public XeroContactMembers {
public:
    clsCustomerXero() : XeroContactMembers(Side::Customer) {}

    // A code the organisation does not have, or a store that cannot answer, changes nothing.
    void LoadFromID(const QString& code);
    void NewCustomer();

    std::int32_t CustomerCategory() const { return Category; }
    void setCustomerCategory(std::int32_t v) { Category = v; }
    std::int16_t RecordLength() const { return 0; }
    Currency BalanceForPeriod(std::int16_t) const { return Currency(); }

    // Held in memory only.
    std::int32_t Category = 0;
    std::int32_t PriceList = 0;
    QString SalesAnalysisCode;
    Currency Discount;
    QString EmailDocs;
    QString ContactDocs;
    QString EmailStmt;
    QString ContactStmt;
    QString TaxRefNo;
    QString CustName;
    QString CustSurname;
    QString CustID;
    // Kept through a load.
    QString BankReference;

    // The contact's links to contact groups; a save makes them the contact's only links.
    std::vector<xero::XeroContactGroupLinkPtr> XeroContactGroupLinks;

protected:
    void saveMore(const xero::XeroContactModel& contact) override;

private:
    void ResetUnmappedMembers();
};

} // namespace qb::ledgerlink::lib

#pragma once
// A customer account of the package: loaded by its code, edited through the members and saved
// back through the package's customer object, with the columns it does not offer written after.

#include "ledgerlink/evolution/EvoAccountMembers.h"

namespace qb::ledgerlink::lib {

class clsCustomerEvoVer6 : public EvoAccountMembers {
public:
    // Fails when the process is not connected to the package.
    clsCustomerEvoVer6();

    // A code without an account changes nothing and leaves no account held.
    void LoadFromID(const QString& code);
    void NewCustomer();
    // Error 91 without an account; the package's save and the columns after it are all or none.
    void Save();

    std::int32_t Category() const { return m_category; }
    void setCategory(std::int32_t v) { m_category = v; }
    std::int32_t CustomerCategory() const { return m_category; }
    void setCustomerCategory(std::int32_t v) { m_category = v; }
    const QString& TaxRefNo() const { return m_taxNumber; }
    void setTaxRefNo(const QString& v) { m_taxNumber = v; }
    qb::Currency Discount() const { return m_discount; }
    void setDiscount(qb::Currency v) { m_discount = v; }
    std::int32_t PriceList() const { return m_priceList; }
    void setPriceList(std::int32_t v) { m_priceList = v; }
    const QString& SalesAnalysisCode() const { return m_salesAnalysisCode; }
    void setSalesAnalysisCode(const QString& v) { m_salesAnalysisCode = v; }
    const QString& BankReference() const { return m_bankReference; }
    void setBankReference(const QString& v) { m_bankReference = v; }
    qb::Currency BalanceForPeriod(std::int16_t) const { return {}; }
    std::int16_t RecordLength() const { return 0; }

    const QString& EmailDocs() const { return m_emailDocs; }
    void setEmailDocs(const QString& v) { m_emailDocs = v; }
    const QString& ContactDocs() const { return m_contactDocs; }
    void setContactDocs(const QString& v) { m_contactDocs = v; }
    const QString& EmailStmt() const { return m_emailStmt; }
    void setEmailStmt(const QString& v) { m_emailStmt = v; }
    const QString& ContactStmt() const { return m_contactStmt; }
    void setContactStmt(const QString& v) { m_contactStmt = v; }
    const QString& CustName() const { return m_custName; }
    void setCustName(const QString& v) { m_custName = v; }
    const QString& CustSurname() const { return m_custSurname; }
    void setCustSurname(const QString& v) { m_custSurname = v; }
    const QString& CustID() const { return m_custId; }
    void setCustID(const QString& v) { m_custId = v; }

private:
    void readMembers() override;

    std::int32_t m_category = 0;
    qb::Currency m_discount;
    std::int32_t m_priceList = 0;
    QString m_salesAnalysisCode;
    QString m_bankReference;
    QString m_emailDocs, m_contactDocs, m_emailStmt, m_contactStmt;
    QString m_custName, m_custSurname, m_custId;
};

} // namespace qb::ledgerlink::lib

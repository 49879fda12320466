#pragma once
// A customer of the linked accounting package (Pastel Partner, Evolution or Xero): loaded from
// the package, numbered, asked about and saved back to it. The corporate flag, the monthly
// billing flag and (unless the package holds them) the tax reference come from the company
// database, which the record itself never writes. The renumbering members move one customer's
// references in the company database from an old code to a new one.

#include <QString>

#include <array>
#include <cstdint>

namespace qb {

class PastelRecordset;

// The most recent Save's error number (as text) and description; empty after a Save that worked.
QString& PackageSaveErrorNumber();
QString& PackageSaveErrorText();

class clsCustomerPastel {
public:
    // Takes the tax-reference source from the posting parameters (never with Xero).
    clsCustomerPastel();

    // The next free three-digit code of the prefix in the package. With the range used up it
    // tells the user and answers empty text, never a code that may be taken.
    QString AutoCustomerNumber(const QString& pstrPrefix);
    // A code that holds "%" or "_" matches only itself.
    bool CustomerExist(const QString& pstrCode);
    // Xero: a contact with exactly this code, letter case included; false with the others.
    bool CustomerExistsXero(const QString& pstrCode);
    // Xero: the contact of the code has been sent to Xero; false with the others.
    bool CustomerImportedXero(const QString& pstrCode);
    // True also for a code the package does not know; never with Xero. Evolution looks up the
    // customer's link code when it has one.
    bool CustomerBlocked(const QString& pstrCode);
    // Errors of making and finding the package customer reach the caller; a value that fails to
    // copy leaves its property as it was.
    void LoadFromId(const QString& pstrCode);
    // From two open sources of the package's customers and their delivery details (not Xero);
    // the sources are the caller's and stay open.
    void LoadFromIdAndRS(const QString& pstrCode, PastelRecordset& customerRS, PastelRecordset& delivRS);
    void NewCustomer();
    // Never raises: a failure is shown and left in PackageSaveErrorNumber and PackageSaveErrorText.
    // A record without a number becomes the new package customer of pstrCode.
    void Save(const QString& pstrCode);

    // Each moves the references of one table from the old code to the new one, all rows or none.
    // A failure is shown, logged in ErrorLog, and answers false.
    static bool RenumberCustomerBookings(const QString& pstrNewCode, const QString& pstrOldCode);
    static bool RenumberCustomerCreditNoteHistory(const QString& pstrNewCode, const QString& pstrOldCode);
    static bool RenumberCustomerGroups(const QString& pstrNewCode, const QString& pstrOldCode);
    static bool RenumberCustomerHistory(const QString& pstrNewCode, const QString& pstrOldCode);
    static bool RenumberCustomerInvoiceHistory(const QString& pstrNewCode, const QString& pstrOldCode);
    static bool RenumberCustomerTransactionHeader(const QString& pstrNewCode, const QString& pstrOldCode);
    static bool RenumberCustomerRatePrices(const QString& pstrNewCode, const QString& pstrOldCode);
    // The customer's own row, its monthly billing rows and the seven tables above in one
    // transaction: a failure leaves every table under the old code, then is shown and logged
    // under the table that failed.
    static bool RenumberCustomerEverywhere(const QString& pstrNewCode, const QString& pstrOldCode);

    // The company's lists brought into line with the package on demand. Each table is emptied
    // and refilled in one transaction (the agents are only added to and updated), so that a
    // failure leaves the old rows; the failure is raised to the caller.
    static void ClearAndCopyAgents();
    static void ClearAndCopyCostCodes();
    // The items' cost codes, cut to the package's five characters, created or updated there.
    static void CopyCostCodesToPastel();
    static void ClearAndCopyInvCategory();
    static void ClearAndCopyCustomerCategories();
    // Each customer's category replaced by the code of its package customer's category.
    static void UpdateCustCatIndex();
    static void ClearAndCopyAccParameters();
    // Each customer's open-item flag from its package customer; a customer whose row cannot be
    // read or written is passed over.
    static void UpdateCustomerOpenItem();

    const QString& Number() const { return m_number; }
    // Stores the code and loads the record by it; an error of the load reaches the assigner.
    void setNumber(const QString& v);
    const QString& Description() const { return m_description; }
    void setDescription(const QString& v) { m_description = v; }
    const QString& Category() const { return m_category; }
    void setCategory(const QString& v) { m_category = v; }
    // Lines 0 to 4 are the package's lines 1 to 5; any other index raises the subscript error.
    QString Address(std::int16_t index) const;
    void setAddress(std::int16_t index, const QString& v);
    const QString& Telephone() const { return m_telephone; }
    void setTelephone(const QString& v) { m_telephone = v; }
    const QString& Fax() const { return m_fax; }
    void setFax(const QString& v) { m_fax = v; }
    const QString& Contact() const { return m_contact; }
    void setContact(const QString& v) { m_contact = v; }
    const QString& TaxExempt() const { return m_taxExempt; }
    void setTaxExempt(const QString& v) { m_taxExempt = v; }
    const QString& SettlementTerms() const { return m_settlementTerms; }
    void setSettlementTerms(const QString& v) { m_settlementTerms = v; }
    QString DelivAddress(std::int16_t index) const;
    void setDelivAddress(std::int16_t index, const QString& v);
    // A package customer saved here is never blocked.
    QString Blocked() const { return QStringLiteral("False"); }
    void setBlocked(const QString&) {}
    const QString& Exclusive() const { return m_exclusive; }
    void setExclusive(const QString& v) { m_exclusive = v; }
    const QString& Statements() const { return m_statements; }
    void setStatements(const QString& v) { m_statements = v; }
    const QString& OpenItem() const { return m_openItem; }
    void setOpenItem(const QString& v) { m_openItem = v; }
    const QString& CurrencyCode() const { return m_currencyCode; }
    void setCurrencyCode(const QString& v) { m_currencyCode = v; }
    const QString& PaymentTerms() const { return m_paymentTerms; }
    void setPaymentTerms(const QString& v) { m_paymentTerms = v; }
    std::int32_t CreditLimit() const { return m_creditLimit; }
    void setCreditLimit(std::int32_t v) { m_creditLimit = v; }
    const QString& MonthOrDay() const { return m_monthOrDay; }
    void setMonthOrDay(const QString& v) { m_monthOrDay = v; }
    const QString& StatPrintOrEmail() const { return m_statPrintOrEmail; }
    void setStatPrintOrEmail(const QString& v) { m_statPrintOrEmail = v; }
    const QString& DocPrintOrEmail() const { return m_docPrintOrEmail; }
    void setDocPrintOrEmail(const QString& v) { m_docPrintOrEmail = v; }
    const QString& CellPhone() const { return m_cellPhone; }
    void setCellPhone(const QString& v) { m_cellPhone = v; }
    const QString& email() const { return m_email; }
    void setEmail(const QString& v) { m_email = v; }
    const QString& Freight() const { return m_freight; }
    void setFreight(const QString& v) { m_freight = v; }
    const QString& Ship() const { return m_ship; }
    void setShip(const QString& v) { m_ship = v; }
    QString UserDefined(std::int16_t index) const;
    void setUserDefined(std::int16_t index, const QString& v);
    const QString& DefaultContraAcc() const { return m_defaultContraAcc; }
    void setDefaultContraAcc(const QString& v) { m_defaultContraAcc = v; }
    bool IsCorporateCustomer() const { return m_isCorporateCustomer; }
    void setIsCorporateCustomer(bool v) { m_isCorporateCustomer = v; }
    const QString& TaxRefNum() const { return m_taxRefNum; }
    void setTaxRefNum(const QString& v) { m_taxRefNum = v; }
    bool UseMonthlyBilling() const { return m_useMonthlyBilling; }
    void setUseMonthlyBilling(bool v) { m_useMonthlyBilling = v; }
    bool UseMonthlyContainer() const { return m_useMonthlyContainer; }
    void setUseMonthlyContainer(bool v) { m_useMonthlyContainer = v; }

private:
    void LoadPackageDefaults();
    void LoadMonthlyBillingFlag();
    QString ReadOwnTaxRefNum() const;
    void WriteToPackage(const QString& pstrCode);
    void LoadCorporateFlag();

    bool m_usePastelTaxRefNo = false;
    QString m_number, m_description, m_category, m_telephone, m_fax, m_contact, m_taxExempt;
    QString m_settlementTerms, m_exclusive, m_statements, m_openItem, m_currencyCode, m_paymentTerms;
    QString m_monthOrDay, m_statPrintOrEmail, m_docPrintOrEmail, m_cellPhone, m_email, m_freight, m_ship;
    QString m_defaultContraAcc, m_taxRefNum;
    std::int32_t m_creditLimit = 0;
    bool m_isCorporateCustomer = false;
    bool m_useMonthlyBilling = false;
    bool m_useMonthlyContainer = false;
    std::array<QString, 5> m_address, m_delivAddress, m_userDefined;
};

} // namespace qb

#pragma once
// What the package's customer and supplier accounts have in common: the members both offer,
// the user fields, the payment term's intervals and the tax type translation.

#include "ledgerlink/evolution/EvoAccountDefaults.h"
#include "ledgerlink/evolution/clsPastelEvoDML.h"
#include "ledgerlink/evolution/sdk/ComHelper.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace qb::ledgerlink::lib {

class EvoAccountMembers {
public:
    virtual ~EvoAccountMembers() = default;
    std::int16_t SetDataPath(const QString&) { return 0; }

    QString Number() const { return m_number.trimmed(); }
    void setNumber(const QString& v) { m_number = v; }
    QString Description() const { return m_description.trimmed(); }
    void setDescription(const QString& v) { m_description = v; }
    // Index 1 to 5; error 9 otherwise.
    QString Address(std::int32_t index) const { return m_address[slot(index)].trimmed(); }
    void setAddress(std::int32_t index, const QString& v) { m_address[slot(index)] = v; }
    QString PostalCode() const { return m_postalCode.trimmed(); }
    void setPostalCode(const QString& v) { m_postalCode = v; }
    QString DeliveryAddress(std::int32_t index) const { return m_deliveryAddress[slot(index)].trimmed(); }
    void setDeliveryAddress(std::int32_t index, const QString& v) { m_deliveryAddress[slot(index)] = v; }
    QString DeliveryPostalCode() const { return m_deliveryPostalCode.trimmed(); }
    void setDeliveryPostalCode(const QString& v) { m_deliveryPostalCode = v; }
    QString UserField(std::int32_t index) const { return m_userField[slot(index)].trimmed(); }
    void setUserField(std::int32_t index, const QString& v) { m_userField[slot(index)] = v; }
    QString Contact() const { return contact(m_contact); }
    void setContact(const QString& v) { m_contact = v; }
    QString Telephone() const { return contact(m_telephone); }
    void setTelephone(const QString& v) { m_telephone = v; }
    QString CellPhone() const { return contact(m_cellPhone); }
    void setCellPhone(const QString& v) { m_cellPhone = v; }
    QString Fax() const { return contact(m_fax); }
    void setFax(const QString& v) { m_fax = v; }
    QString Email() const { return contact(m_email); }
    void setEmail(const QString& v) { m_email = v; }

    std::int32_t EvoTaxCode() const { return m_evoTaxCode; }
    void setEvoTaxCode(std::int32_t v);
    // The own tax type of the package's rate, from the tax table read afresh; -1 for none.
    std::int32_t TaxCode() const;
    void setTaxCode(std::int32_t n);
    bool TaxExempt() const { return m_taxExempt; }
    void setTaxExempt(bool v) { m_taxExempt = v; }
    std::int32_t SettlementTerms() const { return m_settlementTerms; }
    void setSettlementTerms(std::int32_t v) { m_settlementTerms = v; }
    std::int32_t PaymentTerms() const { return m_paymentTerms; }
    void setPaymentTerms(std::int32_t v) { m_paymentTerms = v; }
    bool MonthOrDay() const { return m_monthOrDay; }
    void setMonthOrDay(bool v) { m_monthOrDay = v; }
    const QString& PaymentTermPeriod() const { return m_paymentTermPeriod; }
    void setPaymentTermPeriod(const QString& v) { m_paymentTermPeriod = v; }
    bool Blocked() const { return m_blocked; }
    void setBlocked(bool v) { m_blocked = v; }
    bool OpenItem() const { return m_openItem; }
    void setOpenItem(bool v) { m_openItem = v; }
    std::int32_t CurrencyCode() const { return m_currencyCode; }
    void setCurrencyCode(std::int32_t v) { m_currencyCode = v; }
    std::int32_t CreditLimit() const { return m_creditLimit; }
    void setCreditLimit(std::int32_t v) { m_creditLimit = v; }
    std::int32_t StatPrintOrEmail() const { return m_statPrintOrEmail; }
    void setStatPrintOrEmail(std::int32_t v) { m_statPrintOrEmail = v; }
    std::int32_t DocPrintOrEmail() const { return m_docPrintOrEmail; }
    void setDocPrintOrEmail(std::int32_t v) { m_docPrintOrEmail = v; }
    std::int32_t SoleProprietor() const { return m_soleProprietor; }
    void setSoleProprietor(std::int32_t v) { m_soleProprietor = v; }
    const QString& BankName() const { return m_bankName; }
    void setBankName(const QString& v) { m_bankName = v; }
    const QString& BankBranch() const { return m_bankBranch; }
    void setBankBranch(const QString& v) { m_bankBranch = v; }
    const QString& BankAccNumber() const { return m_bankAccNumber; }
    void setBankAccNumber(const QString& v) { m_bankAccNumber = v; }
    std::int32_t BankType() const { return m_bankType; }
    void setBankType(std::int32_t v) { m_bankType = v; }
    const QString& Passport() const { return m_passport; }
    void setPassport(const QString& v) { m_passport = v; }

    // The account's balance in the package, read at each call; error 91 without an account.
    qb::Currency CurrentBalance() const;
    qb::Currency BalancePerPeriod(const DateTime&) const { return {}; }

    bool Exclusive() const { return m_exclusive; }
    void setExclusive(bool v) { m_exclusive = v; }
    std::int32_t Statements() const { return m_statements; }
    void setStatements(std::int32_t v) { m_statements = v; }
    QString Freight() const { return m_freight.trimmed(); }
    void setFreight(const QString& v) { m_freight = v; }
    QString Ship() const { return m_ship.trimmed(); }
    void setShip(const QString& v) { m_ship = v; }
    const QString& GUID() const { return m_guid; }
    void setGUID(const QString& v) { m_guid = v; }
    const QString& ThirdPartyID() const { return m_thirdPartyId; }
    void setThirdPartyID(const QString& v) { m_thirdPartyId = v; }
    std::int32_t BankAccRelation() const { return m_bankAccRelation; }
    void setBankAccRelation(std::int32_t v) { m_bankAccRelation = v; }

protected:
    // Where the two kinds of account differ.
    struct Kind {
        bool trimContacts;       // the supplier trims its contact texts, the customer keeps them
        bool ignoreNegativeTax;  // the customer ignores tax values below zero, the supplier only 0
        QString userTable;       // the table's name in the user-field dictionary
        QString openItem;        // the property that is 0 for an open-item account
        QString cellPhone;
        QString fax;
        std::int32_t bankAccRelation;  // what a load sets
        std::int32_t defaults;         // the index of the kind's defaults
    };
    explicit EvoAccountMembers(Kind kind);

    // Looks the account up: a miss holds none and changes nothing; a failing look-up reads the
    // account held before again.
    void loadAccount(const std::function<std::shared_ptr<evo::Account>()>& lookup);
    virtual void readMembers() = 0;
    // The members both kinds read and write.
    void readSharedMembers();
    void writeSharedMembers();
    // Holds a new account with the kind's defaults; the defaults for what else the kind takes.
    clsCustSuppParamEvoVer6 startAccount(std::shared_ptr<evo::Account> account);

    std::int32_t accountNumber(const QString& property) const;
    bool accountFlag(const QString& property) const;
    // As stored; a null is empty.
    QString accountText(const QString& property) const;

    static std::size_t slot(std::int32_t index);
    // Error 91 without an account held.
    evo::Account& account() const;

    // The package's save and then the statements for the account's id, all or none; a new
    // account whose save is rolled back is new again.
    void saveWithColumns(const std::function<void(std::int32_t)>& statements);
    // Runs a query on the company database; nothing when it fails.
    db::RecordsetPtr query(const QString& sql);

    evo::ComHelperExtended m_extended;
    evo::ComHelper& m_helper;
    clsPastelEvoDML m_dml;
    std::shared_ptr<evo::Account> m_account;
    std::array<QString, 5> m_userFieldNames{};

    QString m_number, m_description, m_taxNumber, m_postalCode, m_deliveryPostalCode;
    std::array<QString, 5> m_address{}, m_deliveryAddress{}, m_userField{};
    QString m_contact, m_telephone, m_cellPhone, m_fax, m_email;
    std::int32_t m_evoTaxCode = 0;
    bool m_taxExempt = false;
    std::int32_t m_settlementTerms = 0;
    std::int32_t m_paymentTerms = 0;
    bool m_monthOrDay = false;
    QString m_paymentTermPeriod;
    bool m_blocked = false;
    bool m_openItem = false;
    std::int32_t m_currencyCode = 0;
    std::int32_t m_creditLimit = 0;
    std::int32_t m_statPrintOrEmail = 0;
    std::int32_t m_docPrintOrEmail = 0;
    std::int32_t m_soleProprietor = 0;
    QString m_bankName, m_bankBranch, m_bankAccNumber, m_passport;
    std::int32_t m_bankType = 0;
    bool m_exclusive = false;
    std::int32_t m_statements = 0;
    QString m_freight, m_ship, m_guid, m_thirdPartyId;
    std::int32_t m_bankAccRelation = 0;

private:
    // The user fields by the names of the table's first five, read afresh each time (a failing
    // query keeps the names read last).
    void readUserFieldNames();
    void loadUserFields();
    void saveUserFields();
    // The payment term from the row's raw field, its kind and the interval the account's terms
    // select; a term without a row keeps the kind and the period.
    void loadPaymentTerm();
    // The account terms of the period; nothing when the payment term has no row.
    std::optional<std::int32_t> accountTermsToSave();
    // The members both kinds clear when an account is started.
    void clearForNew();

    QString contact(const QString& v) const { return m_kind.trimContacts ? v.trimmed() : v; }

    Kind m_kind;
};

// The first column of the query's rows into the names, read as text; names past the last row
// become empty. A failing query keeps them.
void ReadUserFieldNames(clsPastelEvoDML& dml, const QString& query, std::span<QString> names);

// The two statements that follow the package's save, as text: every value quoted or a number.
QString EvoAccountColumnsUpdate(const QString& table, std::int32_t id, std::int32_t paymentTerms,
                                const QString& holder, const QString& passport, const QString& more = QString());

} // namespace qb::ledgerlink::lib

#pragma once
// What the Xero customer and supplier share: one contact of the organisation in the data store,
// its members, and the load and save of the contact with its addresses and phone numbers. A save
// writes the contact, its entries and its task in one store transaction, so that a failure leaves
// none of them, and starts the companion program once they stand.

#include "core/AccountingLink.h"
#include "ledgerlink/xero/store/KesXeroRecords.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace qb::ledgerlink::lib {

// A telephone or fax text as area code and number: "(021) 555 123" is "021" and "555 123". A
// text without both brackets, or whose ")" comes before its "(", is all number, as typed.
struct PhoneParts {
    QString areaCode;
    QString number;
};
PhoneParts SplitPhoneText(const QString& text);
// The text a telephone or fax entry loads as.
QString JoinPhoneText(const QString& areaCode, const QString& number);

class XeroContactMembers {
public:
    std::int16_t SetDataPath(const QString&) { return 0; }
    void SetXeroInfo(const std::shared_ptr<XeroInfo>& info) { m_info = info; }
    // Saves the contact, its entries and its task; the store refusing the contact is error 23401.
    void Save();

    QString Number() const { return m_number.trimmed(); }
    void setNumber(const QString& v) { m_number = v; }
    QString Description() const { return m_description.trimmed(); }
    void setDescription(const QString& v) { m_description = v; }
    // Index 1 to 5, else error 9.
    QString Address(std::int16_t index) const { return m_address[slot(index)].trimmed(); }
    void setAddress(std::int16_t index, const QString& v) { m_address[slot(index)] = v; }
    QString PostalCode() const { return m_postalCode.trimmed(); }
    void setPostalCode(const QString& v) { m_postalCode = v; }
    QString DeliveryAddress(std::int16_t index) const { return texted(m_deliveryAddress[slot(index)]); }
    void setDeliveryAddress(std::int16_t index, const QString& v) { m_deliveryAddress[slot(index)] = v; }
    QString DeliveryPostalCode() const { return m_deliveryPostalCode.trimmed(); }
    void setDeliveryPostalCode(const QString& v) { m_deliveryPostalCode = v; }
    QString Telephone() const { return texted(m_telephone); }
    void setTelephone(const QString& v) { m_telephone = v; }
    QString Fax() const { return texted(m_fax); }
    void setFax(const QString& v) { m_fax = v; }
    QString CellPhone() const { return texted(m_cellPhone); }
    void setCellPhone(const QString& v) { m_cellPhone = v; }
    QString Email() const { return texted(m_email); }
    void setEmail(const QString& v) { m_email = v; }
    QString Contact() const { return texted(m_contactText); }
    void setContact(const QString& v) { m_contactText = v; }
    QString Freight() const { return m_freight.trimmed(); }
    void setFreight(const QString& v) { m_freight = v; }
    QString Ship() const { return m_ship.trimmed(); }
    void setShip(const QString& v) { m_ship = v; }
    QString UserField(std::int16_t index) const { return m_userField[slot(index)].trimmed(); }
    void setUserField(std::int16_t index, const QString& v) { m_userField[slot(index)] = v; }
    QString BankAccNumber() const { return m_bankAccNumber; }
    void setBankAccNumber(const QString& v) { m_bankAccNumber = v; }

    // Written only when a new contact is saved.
    std::int32_t CurrencyCode = 0;
    // Archived in the ledger; a save never writes it.
    bool Blocked = false;
    std::int32_t XeroContactID() const { return m_xeroContactID; }
    bool XeroImportPending() const { return m_importPending; }
    bool XeroUpdatePending() const { return m_updatePending; }

    std::int32_t TaxCode() const { return 0; }
    void setTaxCode(std::int32_t) {}
    std::int32_t EvoTaxCode() const { return -1; }
    void setEvoTaxCode(std::int32_t) {}
    Currency CurrentBalance() const { return Currency(); }
    Currency BalancePerPeriod(const DateTime&) const { return Currency(); }

    // Held in memory only.
    bool TaxExempt = false;
    bool Exclusive = false;
    bool OpenItem = false;
    bool MonthOrDay = false;
    std::int32_t SettlementTerms = 0;
    std::int32_t PaymentTerms = 0;
    std::int32_t CreditLimit = 0;
    std::int32_t Statements = 0;
    std::int32_t StatPrintOrEmail = 0;
    std::int32_t DocPrintOrEmail = 0;
    std::int32_t SoleProprietor = 0;
    QString BankName;
    std::int32_t BankType = 0;
    QString BankBranch;
    QString Passport;
    QString PaymentTermPeriod;
    QString GUID;
    QString ThirdPartyID;
    std::int32_t BankAccRelation = 0;

protected:
    enum class Side { Customer, Supplier };
    explicit XeroContactMembers(Side side) : m_side(side) {}
public:
    virtual ~XeroContactMembers() = default;

protected:

    // The tenant's contact with the code, every failure ignored; false when none is held after.
    bool findContact(const QString& code);
    // Reads the members the contact carries from the contact held.
    void readContact();
    // Clears the members the contact carries and holds a new empty contact.
    void startNewContact();
    // The memory-only members shared by both sides back to their values after a load.
    void resetSharedMembers(std::int32_t bankAccRelation);
    // Called inside the save's transaction once the contact has its id.
    virtual void saveMore(const xero::XeroContactModel&) {}
    const xero::XeroContactModel* contact() const { return m_contact.get(); }

    std::shared_ptr<XeroInfo> m_info;

private:
    static std::size_t slot(std::int16_t index);
    QString texted(const QString& v) const { return m_side == Side::Supplier ? v.trimmed() : v; }
    std::array<QString, 5>& userFields(xero::XeroContactModel& c) const;
    void writeEntries(xero::XeroContactModel& c) const;

    Side m_side;
    xero::XeroContactPtr m_contact;
    QString m_number;
    QString m_description;
    std::array<QString, 5> m_address;
    QString m_postalCode;
    std::array<QString, 5> m_deliveryAddress;
    QString m_deliveryPostalCode;
    QString m_telephone;
    QString m_fax;
    QString m_cellPhone;
    QString m_email;
    QString m_contactText;
    QString m_freight;
    QString m_ship;
    std::array<QString, 5> m_userField;
    QString m_bankAccNumber;
    std::int32_t m_xeroContactID = 0;
    bool m_importPending = false;
    bool m_updatePending = false;
};

} // namespace qb::ledgerlink::lib

#pragma once
// The delivery addresses of a company's customers, the records of "accdeliv.dat" found by key 2 on
// the six-character customer number. One class per layout; the first 288 bytes are the same in
// every layout. Texts read trimmed of spaces only and are written padded to the field, cut when
// longer.

#include "ledgerlink/pastel/PastelRecord.h"
#include "ledgerlink/pastel/RecordLayout.h"

#include <QString>

#include <cstdint>

namespace qb::ledgerlink::lib {

class DeliveryAddressRecord : public PastelRecord {
public:
    // Loads the record of the customer number; none found leaves every field as it was.
    void LoadFromID(const QString& pstrNumber);

    QString Number() const;
    void setNumber(const QString& v);
    QString Code() const;
    void setCode(const QString& v);
    QString SalesMan() const;
    void setSalesMan(const QString& v);
    QString Contact() const;
    void setContact(const QString& v);
    QString Telephone() const;
    void setTelephone(const QString& v);
    QString CellPhone() const;
    void setCellPhone(const QString& v);
    QString Fax() const;
    void setFax(const QString& v);
    // Lines 1 to 5; error 9 outside.
    QString Address(std::int16_t index) const;
    void setAddress(std::int16_t index, const QString& v);
    QString Email() const;
    void setEmail(const QString& v);
    // What a customer takes of its default address: the lines, the contact, the telephones, the
    // fax, the e-mail address and the salesman, each as its setter takes the getter's text.
    void takeDefaultAddress(const DeliveryAddressRecord& from);

protected:
    explicit DeliveryAddressRecord(const RecordLayout& layout);
    std::size_t first(int member) const { return m_layout.first.at(static_cast<std::size_t>(member)); }

private:
    const RecordLayout& m_layout;
};

// The layouts with a contact and an e-mail address for documents and for statements.
class DeliveryAddressContactsRecord : public DeliveryAddressRecord {
public:
    QString ContactDocs() const;
    void setContactDocs(const QString& v);
    QString EmailDocs() const;
    void setEmailDocs(const QString& v);
    QString ContactStmt() const;
    void setContactStmt(const QString& v);
    QString EmailStmt() const;
    void setEmailStmt(const QString& v);

protected:
    using DeliveryAddressRecord::DeliveryAddressRecord;
};

// The 288-byte layout before the four contact fields.
class clsDeliveryAddresses : public DeliveryAddressRecord {
public:
    clsDeliveryAddresses();
};

// 860 bytes; the e-mail address is one text of 200.
class clsDeliveryAddressesVer12 : public DeliveryAddressContactsRecord {
public:
    clsDeliveryAddressesVer12();
};

// 860 bytes; the e-mail address is 50 characters and the 10 after it are Spare.
class clsDeliveryAddressesVer1216 : public DeliveryAddressContactsRecord {
public:
    clsDeliveryAddressesVer1216();
    QString Spare() const;
    void setSpare(const QString& v);
};

// Versions 14 to 19: the layout of clsDeliveryAddressesVer12.
class clsDeliveryAddressesVer14 : public DeliveryAddressContactsRecord {
public:
    clsDeliveryAddressesVer14();
};

} // namespace qb::ledgerlink::lib

/*
 * Maps the fields of an "accdeliv.dat" record to named accessors for three byte layouts. Each
 * concrete class at the end passes one layout to the shared base, and the accessors turn a Member
 * into a field index through first(), so the same accessor code works whatever the layout.
 * LoadFromID fills a record by key, while takeDefaultAddress copies between two records already in
 * memory.
 */
#include "ledgerlink/pastel/clsDeliveryAddresses.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

enum Member {
    None,
    NumberField,
    CodeField,
    SalesManField,
    ContactField,
    TelephoneField,
    CellPhoneField,
    FaxField,
    AddressLines,
    EmailField,
    SpareField,
    ContactDocsField,
    EmailDocsField,
    ContactStmtField,
    EmailStmtField
};

constexpr std::int32_t AddressLineCount = 5;
constexpr int NumberWidth = 6;

#define QB_DELIVERY_HEAD(X)                                                                                            \
    X(0, 6, 1, NumberField) X(0, 3, 1, CodeField) X(0, 5, 1, SalesManField) X(0, 16, 1, ContactField)                  \
    X(0, 16, 1, TelephoneField) X(0, 16, 1, CellPhoneField) X(0, 16, 1, FaxField) X(0, 30, 5, AddressLines)

#define QB_DELIVERY_CONTACTS(X)                                                                                        \
    X(0, 16, 1, ContactDocsField) X(0, 200, 1, EmailDocsField) X(0, 16, 1, ContactStmtField)                           \
    X(0, 200, 1, EmailStmtField)

#define QB_DELIVERY_SHORT(X) QB_DELIVERY_HEAD(X) X(0, 50, 1, EmailField) X(0, 10, 1, None)
#define QB_DELIVERY_VER12(X) QB_DELIVERY_HEAD(X) X(0, 200, 1, EmailField) QB_DELIVERY_CONTACTS(X)
// The 50, 10 and 140 bytes together fill the 200 that QB_DELIVERY_VER12 gives to the e-mail
// address, so the contact fields start at byte 428 in both layouts. Changing one of the three
// widths alone would shift them.
#define QB_DELIVERY_VER1216(X)                                                                                         \
    QB_DELIVERY_HEAD(X) X(0, 50, 1, EmailField) X(0, 10, 1, SpareField) X(0, 140, 1, None) QB_DELIVERY_CONTACTS(X)

QB_RECORD_LAYOUT(layoutShort, QB_DELIVERY_SHORT)
QB_RECORD_LAYOUT(layoutVer12, QB_DELIVERY_VER12)
QB_RECORD_LAYOUT(layoutVer1216, QB_DELIVERY_VER1216)

} // namespace

// The record keeps a reference to the layout, not a copy, so the layout must outlive it.
DeliveryAddressRecord::DeliveryAddressRecord(const RecordLayout& layout)
    : PastelRecord(u"accdeliv.dat"_s, 2, 0), m_layout(layout)
{
    setTable(layout);
}

void DeliveryAddressRecord::LoadFromID(const QString& pstrNumber)
{
    // The key must be exactly six characters: "AB1" is padded with three spaces, and a longer
    // number such as "CUST0012" is cut and looked up as "CUST00".
    loadByKey(pstrNumber.leftJustified(NumberWidth, u' ', true));
}

#define QB_DELIVERY_TEXT(Class, Name, Field)                                                                           \
    QString Class::Name() const { return text(first(Field)); }                                                         \
    void Class::set##Name(const QString& v) { setText(first(Field), v); }

QB_DELIVERY_TEXT(DeliveryAddressRecord, Number, NumberField)
QB_DELIVERY_TEXT(DeliveryAddressRecord, Code, CodeField)
QB_DELIVERY_TEXT(DeliveryAddressRecord, SalesMan, SalesManField)
QB_DELIVERY_TEXT(DeliveryAddressRecord, Contact, ContactField)
QB_DELIVERY_TEXT(DeliveryAddressRecord, Telephone, TelephoneField)
QB_DELIVERY_TEXT(DeliveryAddressRecord, CellPhone, CellPhoneField)
QB_DELIVERY_TEXT(DeliveryAddressRecord, Fax, FaxField)
QB_DELIVERY_TEXT(DeliveryAddressRecord, Email, EmailField)
QB_DELIVERY_TEXT(DeliveryAddressContactsRecord, ContactDocs, ContactDocsField)
QB_DELIVERY_TEXT(DeliveryAddressContactsRecord, EmailDocs, EmailDocsField)
QB_DELIVERY_TEXT(DeliveryAddressContactsRecord, ContactStmt, ContactStmtField)
QB_DELIVERY_TEXT(DeliveryAddressContactsRecord, EmailStmt, EmailStmtField)
QB_DELIVERY_TEXT(clsDeliveryAddressesVer1216, Spare, SpareField)

#undef QB_DELIVERY_TEXT

QString DeliveryAddressRecord::Address(std::int16_t index) const
{
    return text(element(first(AddressLines), AddressLineCount, index));
}

void DeliveryAddressRecord::setAddress(std::int16_t index, const QString& v)
{
    setText(element(first(AddressLines), AddressLineCount, index), v);
}

void DeliveryAddressRecord::takeDefaultAddress(const DeliveryAddressRecord& from)
{
    // Each record resolves the field through its own layout, so the two may be of different
    // classes.
    for (std::int32_t line = 1; line <= AddressLineCount; ++line)
        copyText(element(first(AddressLines), AddressLineCount, line), from,
                 element(from.first(AddressLines), AddressLineCount, line));
    // Number and Code are not in the list, so the target keeps its own identity; the document and
    // statement contacts are not copied either.
    for (const int member : {CellPhoneField, ContactField, EmailField, FaxField, TelephoneField, SalesManField})
        copyText(first(member), from, from.first(member));
}

clsDeliveryAddresses::clsDeliveryAddresses() : DeliveryAddressRecord(layoutShort()) {}
clsDeliveryAddressesVer12::clsDeliveryAddressesVer12() : DeliveryAddressContactsRecord(layoutVer12()) {}
clsDeliveryAddressesVer1216::clsDeliveryAddressesVer1216() : DeliveryAddressContactsRecord(layoutVer1216()) {}
clsDeliveryAddressesVer14::clsDeliveryAddressesVer14() : DeliveryAddressContactsRecord(layoutVer12()) {}

} // namespace qb::ledgerlink::lib

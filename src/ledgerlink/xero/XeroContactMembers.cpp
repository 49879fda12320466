/*
 * Holds one contact of the tenant as plain text members and turns them back into a stored contact.
 * A load is built from steps that derived classes call: findContact fetches the contact,
 * readContact spreads it over the members, and startNewContact puts a blank one in its place. Save
 * goes the other way on a copy: it writes the contact row first, because new address and phone
 * entries need its id, then the entries, the derived class's extras and the task. The copy becomes
 * the held contact only after the commit.
 */
#include "ledgerlink/xero/XeroContactMembers.h"

#include "ledgerlink/modLedgerlink/Tallyway.h"
#include "ledgerlink/xero/XeroStoreSave.h"
#include "ledgerlink/xero/clsCurrencyXero.h"
#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

using namespace xero;

namespace {

// A copy whose entries are copies too: a save that fails leaves the held contact as it was.
XeroContactPtr copyOf(const XeroContactModel& c)
{
    // Copying the model copies only the pointers in its two lists, so both copies would share
    // their entries. The loops replace each pointer with its own object; without them writeEntries
    // would change the held contact even when the save is rolled back.
    auto copy = std::make_shared<XeroContactModel>(c);
    for (auto& a : copy->ContactAddresses)
        a = std::make_shared<XeroContactAddressModel>(*a);
    for (auto& p : copy->ContactPhoneNumbers)
        p = std::make_shared<XeroContactPhoneNumberModel>(*p);
    return copy;
}

template <class Entry, class Pred>
std::shared_ptr<Entry> firstOf(const std::vector<std::shared_ptr<Entry>>& list, Pred pred)
{
    for (const auto& e : list)
        if (pred(*e))
            return e;
    return nullptr;
}

} // namespace

PhoneParts SplitPhoneText(const QString& text)
{
    // For "(021) 555 123" the brackets are at 0 and 4, so the area code is the 3 characters from 1
    // and the number is the trimmed rest. "(021)" alone gives an empty number.
    const qsizetype open = text.indexOf(u'(');
    const qsizetype close = text.indexOf(u')');
    if (open >= 0 && close > open)
        return {text.mid(open + 1, close - open - 1).trimmed(), text.mid(close + 1).trimmed()};
    return {QString(), text};
}

QString JoinPhoneText(const QString& areaCode, const QString& number)
{
    // Splitting and joining settles the spacing: "( 021 )555" splits into "021" and "555" and
    // comes back as "(021) 555".
    return areaCode.isEmpty() ? number : u"("_s + areaCode + u") "_s + number;
}

std::size_t XeroContactMembers::slot(std::int16_t index)
{
    // Callers count from 1 and the arrays from 0, so 5 becomes 4, which for an address is the
    // city. The check comes before the cast because a negative index would turn into a huge
    // unsigned one.
    if (index < 1 || index > 5)
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"Ledgerlink"_s);
    return static_cast<std::size_t>(index - 1);
}

std::array<QString, 5>& XeroContactMembers::userFields(XeroContactModel& c) const
{
    // The reference points into the contact passed in, so Save can fill its copy through it
    // without touching the held contact.
    return m_side == Side::Customer ? c.CustUserDefinedField : c.SuppUserDefinedField;
}

bool XeroContactMembers::findContact(const QString& code)
{
    try {
        ContactsTable table;
        table.Initialize(requireXeroInfo(m_info).XeroDBCredentialsInstance);
        // If anything above or in this call throws, the assignment does not happen and the contact
        // held before stays. A true result therefore does not prove that this code was found.
        m_contact = table.GetContactByCode(code, m_info->XeroTenantID, true, true, true);
    } catch (const std::exception&) {
        // A store that cannot answer finds nothing new; the caller compares the code.
    }
    return m_contact != nullptr;
}

void XeroContactMembers::resetSharedMembers(std::int32_t bankAccRelation)
{
    m_contactText.clear();
    m_freight.clear();
    m_ship.clear();
    TaxExempt = Exclusive = OpenItem = MonthOrDay = false;
    SettlementTerms = PaymentTerms = CreditLimit = Statements = 0;
    StatPrintOrEmail = DocPrintOrEmail = SoleProprietor = BankType = 0;
    BankName.clear();
    BankBranch.clear();
    Passport.clear();
    PaymentTermPeriod.clear();
    GUID.clear();
    ThirdPartyID.clear();
    BankAccRelation = bankAccRelation;
    // readContact sets this member too, so a reset made after it loses the archived status.
    Blocked = false;
}

void XeroContactMembers::readContact()
{
    // Needs a held contact, and a context as well once the contact has a currency; neither is
    // checked here.
    const XeroContactModel& c = *m_contact;
    m_number = c.contactCode;
    m_description = c.ContactName;
    m_bankAccNumber = c.BankAccNumber;
    m_email = c.EmailAddress;
    m_xeroContactID = c.contactID;
    Blocked = c.ContactStatus == EnumXeroContactStatus_Archived;
    m_importPending = c.importPending;
    m_updatePending = c.updatePending;
    // Cleared first so that a contact with no currency, or one the store does not know, reads 0
    // and not the value of the contact loaded before.
    CurrencyCode = 0;

    for (const auto& a : c.ContactAddresses) {
        if (!a->ValidContactAddress())
            continue;
        if (a->addressType == EnumXeroContactAddressType_POBox) {
            // The fifth line is the city; writeEntries undoes this same order.
            m_address = {a->AddressLine1, a->AddressLine2, a->AddressLine3, a->AddressLine4, a->City};
            m_postalCode = a->PostalCode;
        } else if (a->addressType == EnumXeroContactAddressType_StreetAddress) {
            m_deliveryAddress = {a->AddressLine1, a->AddressLine2, a->AddressLine3, a->AddressLine4, a->City};
            m_deliveryPostalCode = a->PostalCode;
        }
    }
    m_userField = m_side == Side::Customer ? c.CustUserDefinedField : c.SuppUserDefinedField;
    for (const auto& p : c.ContactPhoneNumbers) {
        if (!p->ValidContactPhone())
            continue;
        if (p->phoneNumberType == EnumXeroContactPhoneNumberType_Default)
            m_telephone = JoinPhoneText(p->AreaCode, p->PhoneNumber);
        else if (p->phoneNumberType == EnumXeroContactPhoneNumberType_Fax)
            m_fax = JoinPhoneText(p->AreaCode, p->PhoneNumber);
        else if (p->phoneNumberType == EnumXeroContactPhoneNumberType_Mobile)
            m_cellPhone = p->CountryCode + p->PhoneNumber;
    }
    // The contact carries Xero's enum value while CurrencyCode is the store's row id, so the one
    // has to be looked up from the other.
    if (c.DefaultCurrency != 0) {
        CurrenciesTable currencies;
        currencies.Initialize(m_info->XeroDBCredentialsInstance);
        if (const auto currency = currencies.GetCurrencyByXeroEnumValue(c.DefaultCurrency))
            CurrencyCode = currency->CurrencyID;
    }
}

void XeroContactMembers::startNewContact()
{
    // Blocked and the memory-only members are not touched here; resetSharedMembers clears those.
    m_contact = std::make_shared<XeroContactModel>();
    m_number.clear();
    m_description.clear();
    m_address = {};
    m_deliveryAddress = {};
    m_postalCode.clear();
    m_deliveryPostalCode.clear();
    m_bankAccNumber.clear();
    m_telephone.clear();
    m_fax.clear();
    m_email.clear();
    m_cellPhone.clear();
    m_userField = {};
    CurrencyCode = 0;
    m_xeroContactID = 0;
    m_importPending = m_updatePending = false;
}

void XeroContactMembers::writeEntries(XeroContactModel& c) const
{
    const auto address = [&](std::int32_t type, const std::array<QString, 5>& lines, const QString& postalCode) {
        // The first entry of the type is reused, which keeps its row id so that Save updates the
        // row instead of adding a second one.
        auto entry = firstOf(c.ContactAddresses, [type](const auto& a) { return a.addressType == type; });
        const bool created = !entry;
        if (created) {
            entry = std::make_shared<XeroContactAddressModel>();
            entry->addressType = type;
            entry->contactID = c.contactID;
        }
        // An entry that already exists is overwritten even with empty lines, so clearing an
        // address reaches the store.
        entry->AddressLine1 = lines[0];
        entry->AddressLine2 = lines[1];
        entry->AddressLine3 = lines[2];
        entry->AddressLine4 = lines[3];
        entry->City = lines[4];
        entry->PostalCode = postalCode;
        // A street address is kept even when empty; a postal one only when it says something.
        if (created && (type == EnumXeroContactAddressType_StreetAddress || entry->ValidContactAddress()))
            c.ContactAddresses.push_back(entry);
    };
    address(EnumXeroContactAddressType_POBox, m_address, m_postalCode);
    address(EnumXeroContactAddressType_StreetAddress, m_deliveryAddress, m_deliveryPostalCode);

    // Unlike a postal address, a missing phone entry is added even when its text is empty, so a
    // saved contact has a default, a fax and a mobile entry.
    const auto phone = [&](std::int32_t type) {
        auto entry = firstOf(c.ContactPhoneNumbers, [type](const auto& p) { return p.phoneNumberType == type; });
        if (!entry) {
            entry = std::make_shared<XeroContactPhoneNumberModel>();
            entry->phoneNumberType = type;
            entry->contactID = c.contactID;
            c.ContactPhoneNumbers.push_back(entry);
        }
        return entry;
    };
    for (const auto& [type, text] : {std::pair{EnumXeroContactPhoneNumberType_Default, m_telephone},
                                     std::pair{EnumXeroContactPhoneNumberType_Fax, m_fax}}) {
        const PhoneParts parts = SplitPhoneText(text);
        const auto entry = phone(type);
        // The area code is replaced even by an empty one: typing "555 123" over "(021) 555 123"
        // removes "021".
        entry->AreaCode = parts.areaCode;
        entry->PhoneNumber = parts.number;
    }
    // A load joined the country code to the number: take it off again so that it is not repeated.
    const auto mobile = phone(EnumXeroContactPhoneNumberType_Mobile);
    // With country code "+27", "+27821234567" is stored as "821234567". A text that does not start
    // with the code is stored whole.
    const bool joined = !mobile->CountryCode.isEmpty() && m_cellPhone.startsWith(mobile->CountryCode);
    mobile->PhoneNumber = joined ? m_cellPhone.mid(mobile->CountryCode.size()) : m_cellPhone;
}

void XeroContactMembers::Save()
{
    const XeroInfo& info = requireXeroInfo(m_info);
    ContactsTable contacts;
    contacts.Initialize(info.XeroDBCredentialsInstance);
    const XeroContactPtr c = m_contact ? copyOf(*m_contact) : std::make_shared<XeroContactModel>();
    c->contactCode = m_number;
    c->ContactName = m_description;
    c->BankAccNumber = m_bankAccNumber;
    c->EmailAddress = m_email;
    // Only this side's fields are replaced; the copy keeps the other side's as they were loaded.
    userFields(*c) = m_userField;

    // Decided before the contact gets its id, since the choice of task further down still depends
    // on it.
    const bool isNew = c->contactID == 0;
    {
        // An exception anywhere before the commit leaves this block with the transaction
        // uncommitted.
        db::TransactionGuard guard(*openXeroStore(info.XeroDBCredentialsInstance));
        if (!isNew) {
            c->updatePending = true;
            contacts.UpdateExistingContact(*c);
        } else {
            c->tenantID = info.XeroTenantID;
            c->importPending = true;
            if (CurrencyCode != 0) {
                clsCurrencyXero currency;
                currency.SetXeroInfo(m_info);
                currency.LoadFromID(CurrencyCode);
                // A missing currency reads -1 and fails this test, so the contact is saved without
                // it and no error is raised.
                if (currency.CurrID() == CurrencyCode)
                    c->DefaultCurrency = currency.XeroEnumValue();
            }
            // The id has to be set before writeEntries, which copies it into each entry it
            // creates.
            c->contactID = requireSaved(contacts.SaveNewContact(*c), u"The contact could not be saved."_s);
        }
        writeEntries(*c);
        if (!c->ContactAddresses.empty()) {
            ContactAddressesTable addresses;
            addresses.Initialize(info.XeroDBCredentialsInstance);
            for (const auto& a : c->ContactAddresses) {
                // A row id of 0 marks an entry that the store does not have yet.
                if (a->ContactAddressID != 0)
                    addresses.UpdateExistingContactAddress(*a);
                else
                    addresses.SaveNewContactAddress(*a);
            }
        }
        if (!c->ContactPhoneNumbers.empty()) {
            ContactPhoneNumbersTable phones;
            phones.Initialize(info.XeroDBCredentialsInstance);
            for (const auto& p : c->ContactPhoneNumbers) {
                if (p->ContactPhoneNumberID != 0)
                    phones.UpdateExistingContactPhoneNumber(*p);
                else
                    phones.SaveNewContactPhoneNumber(*p);
            }
        }
        saveMore(*c);
        // Queued in the same transaction, so no task can name a contact that was rolled back.
        XeroTaskModel task = NewXeroTask(info, isNew ? EnumXeroTaskType_ImportContact : EnumXeroTaskType_UpdateContact);
        task.contactID = c->contactID;
        QueueXeroTask(info, task);
        guard.commit();
    }
    // Reached only after the commit; a failed save leaves the earlier contact and its id in place.
    m_contact = c;
    m_xeroContactID = c->contactID;
    StartTallyway();
}

} // namespace qb::ledgerlink::lib

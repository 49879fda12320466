#pragma once
// A customer's site, one row of CustDeliveryAddresses: a delivery address with its contact, area,
// delivery sequence and GPS position. Its ID is the customer code, "/" and the three-digit site
// code; hire contracts name their site by it (Groups.SiteNumber). collCustDelivAddress holds the
// sites of one customer in order of their names.

#include "core/RecordList.h"
#include "core/EditableValues.h"
#include "platform/db/Recordset.h"

#include <QString>

#include <array>
#include <cstdint>

namespace qb {

struct CustDelivAddressValues {
    QString Id, ClientCode, CustDelivCode, Site, Contact, Telephone, Cell, Fax;
    std::array<QString, 5> DelAddress;
    QString email, AreaCode;
    std::int16_t DeliverySequence = 0;
    QString GPS1, GPS2;
};

class clsCustDelivAddress {
public:
    bool IsNew() const { return m_state.isNew(); }
    bool IsDirty() const { return m_state.isDirty(); }
    // A copy of the values and flags that CancelEdit puts back.
    void BeginEdit() { m_state.beginEdit(); }
    void CancelEdit() { m_state.cancelEdit(); }

    // Every text empty and the sequence 0; the flags stay as they are.
    void CreateCustDelivAddress();
    // Deletes the site's row at once, unless the site is new.
    void Delete();
    // Loads the current row of an open recordset of CustDeliveryAddresses; the set is not moved.
    void GetCustDelivAddress(db::Recordset& rs);
    // Whether a row has the ID.
    static bool CustDelivAddressExits(const QString& id);
    // Whether a contract names the site; False for a new site, without a query.
    bool CustDelivAddressLinkedToContract() const;
    // Inserts a new site or updates the row of Id, when the site has unsaved changes.
    void Save();

#define QB_SITE_TEXT(name)                                        \
    const QString& name() const { return m_state.values().name; }  \
    void set##name(const QString& value) { m_state.change(&CustDelivAddressValues::name, value); }
    QB_SITE_TEXT(Id)
    QB_SITE_TEXT(ClientCode)
    QB_SITE_TEXT(CustDelivCode)
    QB_SITE_TEXT(Site)
    QB_SITE_TEXT(Contact)
    QB_SITE_TEXT(Telephone)
    QB_SITE_TEXT(Cell)
    QB_SITE_TEXT(Fax)
    QB_SITE_TEXT(email)
    QB_SITE_TEXT(AreaCode)
    QB_SITE_TEXT(GPS1)
    QB_SITE_TEXT(GPS2)
#undef QB_SITE_TEXT
    // Lines 0 to 4 (columns DelAddress1 to DelAddress5); any other index is the
    // subscript-out-of-range error.
    const QString& DelAddress(std::int16_t index) const;
    void setDelAddress(std::int16_t index, const QString& value);
    std::int16_t DeliverySequence() const { return m_state.values().DeliverySequence; }
    void setDeliverySequence(std::int16_t value) { m_state.change(&CustDelivAddressValues::DeliverySequence, value); }

private:
    EditableValues<CustDelivAddressValues> m_state;
};

class collCustDelivAddress : public RecordList<clsCustDelivAddress> {
public:
    // A new, empty site appended at the end.
    Member AddNew() { return appendNew(&clsCustDelivAddress::CreateCustDelivAddress); }
    // Appends the customer's sites, ordered by site name.
    void GetCustDelivAddress(const QString& customerCode);
    // Deletes the site's row and takes it out of the list, unless a contract names it: then the
    // site stays and nothing is said. The check and the delete run in one transaction.
    void Remove(std::int32_t position);
    // Saves the one site given.
    void Save(clsCustDelivAddress& site) { site.Save(); }
};

} // namespace qb

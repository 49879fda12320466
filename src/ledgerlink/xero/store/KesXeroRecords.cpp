/*
 * Moves contacts, inventory items and document headers between plain model structs and rows of the
 * Xero data store. On the way out a helper turns a model into pairs of column name and value,
 * which the table classes hand to insertRow or updateRow; on the way in, small readers fetch each
 * column by name and replace Null. The contact's row id ties addresses, phone numbers and group
 * links to it, so a new contact has to be saved before them and its id put in their contactID.
 * Look-ups by code skip deleted rows, and an invoice is written with its lines in one transaction.
 */
#include "ledgerlink/xero/store/KesXeroRecords.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib::xero {

namespace {

// The companion program leaves columns it does not know Null: they read as empty, 0 or false.
QString textOf(db::Recordset& rs, const QString& column)
{
    const Variant v = rs.value(column);
    return v.isNull() ? QString() : v.toString();
}
// A Null and a stored 0 look the same to the caller. For ContactStatus the 0 replaces the model's
// default of Active and matches no EnumXeroContactStatus value, since those start at 1.
std::int32_t wholeOf(db::Recordset& rs, const QString& column)
{
    const Variant v = rs.value(column);
    return v.isNull() ? 0 : v.toInt32();
}
// The Null test comes first and short-circuits, so toBool is reached only when the column holds a
// value.
bool flagOf(db::Recordset& rs, const QString& column)
{
    const Variant v = rs.value(column);
    return !v.isNull() && v.toBool();
}
// A price that was Null comes back as 0, so an item that is read and then updated passes 0 for
// that column, not Null.
double realOf(db::Recordset& rs, const QString& column)
{
    const Variant v = rs.value(column);
    return v.isNull() ? 0 : v.toDouble();
}

// Takes pointers so that the texts are not copied into the list. Blanks do not count: for "  ", ""
// and "Leeds" the first two trim to nothing and the third gives true. An empty list gives false.
bool anyText(std::initializer_list<const QString*> texts)
{
    for (const QString* t : texts)
        if (!t->trimmed().isEmpty())
            return true;
    return false;
}

// The model's arrays count from 0 but the columns from 1, so side "Cust" with i = 0 gives
// CustUserDefinedField1 and i = 4 gives CustUserDefinedField5. Reading and writing both build the
// name here, which keeps them on the same columns.
QString userFieldColumn(const char* side, std::size_t i)
{
    return QString::fromLatin1(side) + u"UserDefinedField"_s + QString::number(i + 1);
}

// The columns shared by insert and update. contactID is left out because the row id is handed over
// separately, and Deleted because only a new row sets it, so an update does not list it. The
// address, phone and group lists are not part of the row. A column added here also needs its read
// in GetContactByCode.
StoreTable::RowValues contactValues(const XeroContactModel& c)
{
    StoreTable::RowValues v = {{u"TenantID"_s, Variant(c.tenantID)},
                               {u"ContactCode"_s, Variant(c.contactCode)},
                               {u"ContactStatus"_s, Variant(c.ContactStatus)},
                               {u"ContactName"_s, Variant(c.ContactName)},
                               {u"EmailAddress"_s, Variant(c.EmailAddress)},
                               {u"BankAccNumber"_s, Variant(c.BankAccNumber)},
                               {u"DefaultCurrency"_s, Variant(c.DefaultCurrency)},
                               {u"IsCustomer"_s, Variant(c.IsCustomer)},
                               {u"IsSupplier"_s, Variant(c.IsSupplier)},
                               {u"importPending"_s, Variant(c.importPending)},
                               {u"updatePending"_s, Variant(c.updatePending)}};
    // The bound must match the five entries of both arrays in XeroContactModel; a larger one would
    // read past their end.
    for (std::size_t i = 0; i < 5; ++i) {
        v.emplace_back(userFieldColumn("Cust", i), Variant(c.CustUserDefinedField[i]));
        v.emplace_back(userFieldColumn("Supp", i), Variant(c.SuppUserDefinedField[i]));
    }
    return v;
}

// ContactAddressID is not among the values: an insert hands it back and an update uses it to find
// the row. contactID must already be the saved contact's id, as its default of 0 would be written
// as it stands.
StoreTable::RowValues addressValues(const XeroContactAddressModel& a)
{
    return {{u"contactID"_s, Variant(a.contactID)},       {u"addressType"_s, Variant(a.addressType)},
            {u"AddressLine1"_s, Variant(a.AddressLine1)}, {u"AddressLine2"_s, Variant(a.AddressLine2)},
            {u"AddressLine3"_s, Variant(a.AddressLine3)}, {u"AddressLine4"_s, Variant(a.AddressLine4)},
            {u"City"_s, Variant(a.City)},                 {u"Region"_s, Variant(a.Region)},
            {u"PostalCode"_s, Variant(a.PostalCode)},     {u"Country"_s, Variant(a.Country)}};
}

// Follows the same rule as addressValues: the row's own id stays out, and contactID has to be
// filled in beforehand.
StoreTable::RowValues phoneValues(const XeroContactPhoneNumberModel& p)
{
    return {{u"contactID"_s, Variant(p.contactID)},
            {u"phoneNumberType"_s, Variant(p.phoneNumberType)},
            {u"AreaCode"_s, Variant(p.AreaCode)},
            {u"CountryCode"_s, Variant(p.CountryCode)},
            {u"PhoneNumber"_s, Variant(p.PhoneNumber)}};
}

// Serves both insert and update, so itemID and Deleted are absent. Each value comes straight from
// the model, which means that a field left at its default is written as that default.
StoreTable::RowValues itemValues(const XeroInventoryItemModel& i)
{
    return {{u"TenantID"_s, Variant(i.tenantID)},
            {u"Code"_s, Variant(i.Code)},
            {u"Name"_s, Variant(i.Name)},
            {u"IsSold"_s, Variant(i.IsSold)},
            {u"IsPurchased"_s, Variant(i.IsPurchased)},
            {u"SalesDescription"_s, Variant(i.SalesDescription)},
            {u"PurchaseDescription"_s, Variant(i.PurchaseDescription)},
            {u"SalesUnitPrice"_s, Variant(i.SalesUnitPrice)},
            {u"SalesAccountCode"_s, Variant(i.SalesAccountCode)},
            {u"SalesTaxCode"_s, Variant(i.SalesTaxCode)},
            {u"PurchaseUnitPrice"_s, Variant(i.PurchaseUnitPrice)},
            {u"PurchaseAccountCode"_s, Variant(i.PurchaseAccountCode)},
            {u"PurchaseCOGSAccountCode"_s, Variant(i.PurchaseCOGSAccountCode)},
            {u"PurchaseTaxCode"_s, Variant(i.PurchaseTaxCode)},
            {u"IsTrackedAsInventory"_s, Variant(i.IsTrackedAsInventory)},
            {u"InventoryAssetAccountCode"_s, Variant(i.InventoryAssetAccountCode)},
            {u"importPending"_s, Variant(i.importPending)},
            {u"updatePending"_s, Variant(i.updatePending)}};
}

} // namespace

// The ids and addressType are not looked at, so an address that has only a type and a contactID is
// not valid, while one with just a Country is.
bool XeroContactAddressModel::ValidContactAddress() const
{
    return anyText({&AddressLine1, &AddressLine2, &AddressLine3, &AddressLine4, &City, &Region, &PostalCode, &Country});
}

// A CountryCode alone is enough, even with PhoneNumber empty; phoneNumberType has no say in the
// result.
bool XeroContactPhoneNumberModel::ValidContactPhone() const
{
    return anyText({&AreaCode, &CountryCode, &PhoneNumber});
}

// Reads the contact row first, then runs one more query for each list asked for, using the
// contactID just read. Returns null when no row matches. A list that was not asked for stays
// empty, so an empty list shows that the contact has no such rows only if its flag was true.
XeroContactPtr ContactsTable::GetContactByCode(const QString& contactCode, const QString& tenantId,
                                               bool loadAddresses, bool loadPhoneNumbers, bool loadGroupLinks) const
{
    // Should several live rows share the code, the order by contactID makes the one with the
    // lowest id the answer each time.
    const db::RecordsetPtr rs =
        firstRow(u"SELECT * FROM Contacts WHERE ContactCode = ? AND TenantID = ? AND Deleted = 0 ORDER BY contactID"_s,
                 {Variant(contactCode), Variant(tenantId)});
    if (!rs)
        return nullptr;
    auto c = std::make_shared<XeroContactModel>();
    c->contactID = wholeOf(*rs, u"contactID"_s);
    c->tenantID = textOf(*rs, u"TenantID"_s);
    c->contactCode = textOf(*rs, u"ContactCode"_s);
    c->ContactStatus = wholeOf(*rs, u"ContactStatus"_s);
    c->ContactName = textOf(*rs, u"ContactName"_s);
    c->EmailAddress = textOf(*rs, u"EmailAddress"_s);
    c->BankAccNumber = textOf(*rs, u"BankAccNumber"_s);
    c->DefaultCurrency = wholeOf(*rs, u"DefaultCurrency"_s);
    // Goes through userFieldColumn as contactValues does, so each array slot is read from the
    // column it was written to.
    for (std::size_t i = 0; i < 5; ++i) {
        c->CustUserDefinedField[i] = textOf(*rs, userFieldColumn("Cust", i));
        c->SuppUserDefinedField[i] = textOf(*rs, userFieldColumn("Supp", i));
    }
    c->IsCustomer = flagOf(*rs, u"IsCustomer"_s);
    c->IsSupplier = flagOf(*rs, u"IsSupplier"_s);
    c->importPending = flagOf(*rs, u"importPending"_s);
    c->updatePending = flagOf(*rs, u"updatePending"_s);
    // Everything needed from the row is in the model by now, so it is closed before the child
    // queries open their own recordsets.
    rs->close();

    // Table and column names cannot be bound as parameters, so they are put into the text, and the
    // callers below pass fixed names only; the id is bound. For addresses the text becomes SELECT
    // * FROM ContactAddresses WHERE contactID = ? ORDER BY ContactAddressID.
    const auto children = [&](const QString& table, const QString& idColumn) {
        return store().openRecordset(u"SELECT * FROM %1 WHERE contactID = ? ORDER BY %2"_s.arg(table, idColumn),
                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly, {Variant(c->contactID)});
    };
    if (loadAddresses) {
        const db::RecordsetPtr a = children(u"ContactAddresses"_s, u"ContactAddressID"_s);
        for (; !a->eof(); a->moveNext()) {
            auto m = std::make_shared<XeroContactAddressModel>();
            m->ContactAddressID = wholeOf(*a, u"ContactAddressID"_s);
            m->contactID = wholeOf(*a, u"contactID"_s);
            m->addressType = wholeOf(*a, u"addressType"_s);
            m->AddressLine1 = textOf(*a, u"AddressLine1"_s);
            m->AddressLine2 = textOf(*a, u"AddressLine2"_s);
            m->AddressLine3 = textOf(*a, u"AddressLine3"_s);
            m->AddressLine4 = textOf(*a, u"AddressLine4"_s);
            m->City = textOf(*a, u"City"_s);
            m->Region = textOf(*a, u"Region"_s);
            m->PostalCode = textOf(*a, u"PostalCode"_s);
            m->Country = textOf(*a, u"Country"_s);
            c->ContactAddresses.push_back(std::move(m));
        }
        a->close();
    }
    if (loadPhoneNumbers) {
        const db::RecordsetPtr p = children(u"ContactPhoneNumbers"_s, u"ContactPhoneNumberID"_s);
        for (; !p->eof(); p->moveNext()) {
            auto m = std::make_shared<XeroContactPhoneNumberModel>();
            m->ContactPhoneNumberID = wholeOf(*p, u"ContactPhoneNumberID"_s);
            m->contactID = wholeOf(*p, u"contactID"_s);
            m->phoneNumberType = wholeOf(*p, u"phoneNumberType"_s);
            m->AreaCode = textOf(*p, u"AreaCode"_s);
            m->CountryCode = textOf(*p, u"CountryCode"_s);
            m->PhoneNumber = textOf(*p, u"PhoneNumber"_s);
            c->ContactPhoneNumbers.push_back(std::move(m));
        }
        p->close();
    }
    if (loadGroupLinks) {
        const db::RecordsetPtr g = children(u"ContactGroupLinks"_s, u"contactGroupLinkID"_s);
        for (; !g->eof(); g->moveNext()) {
            auto m = std::make_shared<XeroContactGroupLinkModel>();
            m->contactGroupLinkID = wholeOf(*g, u"contactGroupLinkID"_s);
            m->contactID = wholeOf(*g, u"contactID"_s);
            m->xeroContactGroupID = textOf(*g, u"xeroContactGroupID"_s);
            c->ContactGroupLinks.push_back(std::move(m));
        }
        g->close();
    }
    return c;
}

// Writes the contact row alone: its addresses, phone numbers and links go through their own
// tables. The model is const and keeps its old contactID, so the caller has to take the returned
// id and put it in the children before saving them.
std::int32_t ContactsTable::SaveNewContact(const XeroContactModel& contact) const
{
    RowValues values = contactValues(contact);
    // GetContactByCode asks for Deleted = 0, which a Null does not satisfy in SQL, so the new row
    // needs an explicit false to be found again.
    values.emplace_back(u"Deleted"_s, Variant(false));
    return insertRow(u"Contacts"_s, u"contactID"_s, values);
}

// Finds the row by contact.contactID and passes every column of contactValues, not just the
// changed ones. Start from a contact that was read in full, or the fields left at their defaults
// replace the stored ones.
void ContactsTable::UpdateExistingContact(const XeroContactModel& contact) const
{
    updateRow(u"Contacts"_s, u"contactID"_s, contact.contactID, contactValues(contact));
}

// The address is taken by non-const reference because its new row id is written back into it;
// UpdateExistingContactAddress relies on that id.
void ContactAddressesTable::SaveNewContactAddress(XeroContactAddressModel& address) const
{
    address.ContactAddressID = insertRow(u"ContactAddresses"_s, u"ContactAddressID"_s, addressValues(address));
}

void ContactAddressesTable::UpdateExistingContactAddress(const XeroContactAddressModel& address) const
{
    updateRow(u"ContactAddresses"_s, u"ContactAddressID"_s, address.ContactAddressID, addressValues(address));
}

// Stores the new id in the phone model, where UpdateExistingContactPhoneNumber later looks for it.
void ContactPhoneNumbersTable::SaveNewContactPhoneNumber(XeroContactPhoneNumberModel& phone) const
{
    phone.ContactPhoneNumberID = insertRow(u"ContactPhoneNumbers"_s, u"ContactPhoneNumberID"_s, phoneValues(phone));
}

void ContactPhoneNumbersTable::UpdateExistingContactPhoneNumber(const XeroContactPhoneNumberModel& phone) const
{
    updateRow(u"ContactPhoneNumbers"_s, u"ContactPhoneNumberID"_s, phone.ContactPhoneNumberID, phoneValues(phone));
}

// Removes the rows outright instead of marking them deleted, and takes all links of the contact at
// once. There is no update for a link, so a changed set is deleted and then saved anew.
void ContactGroupLinksTable::DeleteContactGroupLinksByContact(std::int32_t contactId) const
{
    store().execute(u"DELETE FROM ContactGroupLinks WHERE contactID = ?"_s, {Variant(contactId)});
}

void ContactGroupLinksTable::SaveNewContactGroupLink(XeroContactGroupLinkModel& link) const
{
    link.contactGroupLinkID = insertRow(u"ContactGroupLinks"_s, u"contactGroupLinkID"_s,
                                        {{u"contactID"_s, Variant(link.contactID)},
                                         {u"xeroContactGroupID"_s, Variant(link.xeroContactGroupID)}});
}

// Works like GetContactByCode but with no child lists: null when the tenant has no live item with
// the code, and the lowest itemID if there are several.
XeroInventoryItemPtr InventoryItemsTable::GetInventoryItemByCode(const QString& code, const QString& tenantId) const
{
    const db::RecordsetPtr rs =
        firstRow(u"SELECT * FROM InventoryItems WHERE Code = ? AND TenantID = ? AND Deleted = 0 ORDER BY itemID"_s,
                 {Variant(code), Variant(tenantId)});
    if (!rs)
        return nullptr;
    auto i = std::make_shared<XeroInventoryItemModel>();
    i->itemID = wholeOf(*rs, u"itemID"_s);
    i->tenantID = textOf(*rs, u"TenantID"_s);
    i->Code = textOf(*rs, u"Code"_s);
    i->Name = textOf(*rs, u"Name"_s);
    i->IsSold = flagOf(*rs, u"IsSold"_s);
    i->IsPurchased = flagOf(*rs, u"IsPurchased"_s);
    i->SalesDescription = textOf(*rs, u"SalesDescription"_s);
    i->PurchaseDescription = textOf(*rs, u"PurchaseDescription"_s);
    i->SalesUnitPrice = realOf(*rs, u"SalesUnitPrice"_s);
    i->SalesAccountCode = textOf(*rs, u"SalesAccountCode"_s);
    i->SalesTaxCode = textOf(*rs, u"SalesTaxCode"_s);
    i->PurchaseUnitPrice = realOf(*rs, u"PurchaseUnitPrice"_s);
    i->PurchaseAccountCode = textOf(*rs, u"PurchaseAccountCode"_s);
    i->PurchaseCOGSAccountCode = textOf(*rs, u"PurchaseCOGSAccountCode"_s);
    i->PurchaseTaxCode = textOf(*rs, u"PurchaseTaxCode"_s);
    i->IsTrackedAsInventory = flagOf(*rs, u"IsTrackedAsInventory"_s);
    i->InventoryAssetAccountCode = textOf(*rs, u"InventoryAssetAccountCode"_s);
    i->importPending = flagOf(*rs, u"importPending"_s);
    i->updatePending = flagOf(*rs, u"updatePending"_s);
    rs->close();
    return i;
}

// The id is only returned, not set in the item, so a later UpdateExistingInventoryItem needs it
// copied into itemID first.
std::int32_t InventoryItemsTable::SaveNewInventoryItem(const XeroInventoryItemModel& item) const
{
    RowValues values = itemValues(item);
    // Without this the row would not meet the Deleted = 0 condition of the look-up by code.
    values.emplace_back(u"Deleted"_s, Variant(false));
    return insertRow(u"InventoryItems"_s, u"itemID"_s, values);
}

void InventoryItemsTable::UpdateExistingInventoryItem(const XeroInventoryItemModel& item) const
{
    updateRow(u"InventoryItems"_s, u"itemID"_s, item.itemID, itemValues(item));
}

// Inserts the header, then each line under the id the header was given, and commits last. Any
// invoiceHeaderID already in the header or its lines is ignored. With no lines, the header alone
// is saved.
std::int32_t InvoiceHeaderTable::SaveNewInvoice(const XeroInvoiceHeaderModel& h) const
{
    // A header without its lines would reach the ledger as a wrong document.
    db::TransactionGuard guard(store());
    const std::int32_t id = insertRow(u"InvoiceHeaders"_s, u"invoiceHeaderID"_s,
                                      {{u"TenantID"_s, Variant(h.xeroTenantID)},
                                       {u"InvoiceDocType"_s, Variant(h.InvoiceDocType)},
                                       {u"documentNumber"_s, Variant(h.documentNumber)},
                                       {u"contactID"_s, Variant(h.contactID)},
                                       {u"InvoiceDate"_s, Variant(h.InvoiceDate)},
                                       {u"reference"_s, Variant(h.reference)},
                                       {u"DocMessageLine1"_s, Variant(h.DocMessageLine1)},
                                       {u"DocMessageLine2"_s, Variant(h.DocMessageLine2)},
                                       {u"DocMessageLine3"_s, Variant(h.DocMessageLine3)},
                                       {u"xeroCallbackGUID"_s, Variant(h.xeroCallbackGUID)},
                                       {u"ExternalDocReference"_s, Variant(h.ExternalDocReference)},
                                       {u"importPending"_s, Variant(h.importPending)}});
    // Lines are inserted one by one in vector order, so that order has to be right before the
    // call; no column holds a line number.
    for (const XeroInvoiceLineModel& l : h.InvoiceLines)
        insertRow(u"InvoiceLines"_s, u"invoiceLineID"_s,
                  {{u"invoiceHeaderID"_s, Variant(id)},
                   {u"LineType"_s, Variant(l.LineType)},
                   {u"InventoryItemCode"_s, Variant(l.InventoryItemCode)},
                   {u"LineQty"_s, Variant(l.LineQty)},
                   {u"LineDescription"_s, Variant(l.LineDescription)},
                   {u"LineInclTotal"_s, Variant(l.LineInclTotal)},
                   {u"LineExclTotal"_s, Variant(l.LineExclTotal)},
                   {u"LineTaxTotal"_s, Variant(l.LineTaxTotal)},
                   {u"taxRateID"_s, Variant(l.taxRateID)},
                   {u"TaxPerc"_s, Variant(l.TaxPerc)},
                   {u"trackingCategoryID"_s, Variant(l.trackingCategoryID)},
                   {u"trackingCategoryOptionID"_s, Variant(l.trackingCategoryOptionID)}});
    // Reached only when every insert has returned; an exception from any of them leaves the
    // function before the commit.
    guard.commit();
    return id;
}

} // namespace qb::ledgerlink::lib::xero

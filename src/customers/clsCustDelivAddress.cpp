/*
 * Reads, writes and deletes site rows of CustDeliveryAddresses and keeps a list of one customer's
 * sites. A site's values and its new and dirty flags sit together in m_state: loading a row fills
 * the values and marks them clean, the setters go through change, and Save uses the flags to
 * choose between doing nothing, an INSERT and an UPDATE. The list fills itself by running the
 * site's own row reader over a query, and removes a site only by way of the contract check.
 */
#include "customers/clsCustDelivAddress.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "customers/IndexedLines.h"
#include "core/RecordFields.h"
#include "platform/db/Connection.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString text(db::Recordset& rs, const QString& column) { return fields::readText(rs.value(column)); }

QString whereId(const QString& id) { return u" WHERE ID = "_s + fields::sqlText(id); }

} // namespace

const QString& clsCustDelivAddress::DelAddress(std::int16_t index) const
{
    return lineAt(m_state.values().DelAddress, index);
}

void clsCustDelivAddress::setDelAddress(std::int16_t index, const QString& value)
{
    // The five lines are one member of the values, so a whole array with the one line replaced is
    // handed to change.
    m_state.change(&CustDelivAddressValues::DelAddress, withLine(m_state.values().DelAddress, index, value));
}

void clsCustDelivAddress::CreateCustDelivAddress() { m_state.values() = CustDelivAddressValues{}; }

void clsCustDelivAddress::GetCustDelivAddress(db::Recordset& rs)
{
    // The values are written directly, not through the setters; markClean at the end settles the
    // flags once the whole row has been read.
    CustDelivAddressValues& v = m_state.values();
    v.Id = text(rs, u"ID"_s);
    v.ClientCode = text(rs, u"ClientCode"_s);
    v.CustDelivCode = text(rs, u"CustDelivCode"_s);
    v.Site = text(rs, u"Site"_s);
    v.Contact = text(rs, u"Contact"_s);
    v.Telephone = text(rs, u"Telephone"_s);
    v.Cell = text(rs, u"Cell"_s);
    v.Fax = text(rs, u"Fax"_s);
    v.AreaCode = text(rs, u"AreaCode"_s);
    v.DeliverySequence = fields::readInt16(rs.value(u"DeliverySequence"_s));
    // The array counts from 0 and the columns from 1, so DelAddress[0] is read from DelAddress1.
    for (std::size_t i = 0; i < 5; ++i)
        v.DelAddress[i] = text(rs, u"DelAddress"_s + QString::number(i + 1));
    v.email = text(rs, u"Email"_s);
    v.GPS1 = text(rs, u"GPS1"_s);
    v.GPS2 = text(rs, u"GPS2"_s);
    m_state.markClean();
}

void clsCustDelivAddress::Save()
{
    if (!IsDirty())
        return;
    const CustDelivAddressValues& v = m_state.values();
    // The two lists run in parallel, the nth value belonging to the nth column. A field added to
    // one must be added at the same place in the other.
    QStringList columns{u"ID"_s, u"ClientCode"_s, u"CustDelivCode"_s, u"Site"_s, u"Contact"_s, u"Telephone"_s,
                        u"Cell"_s, u"Fax"_s};
    QStringList values;
    for (const QString* t : {&v.Id, &v.ClientCode, &v.CustDelivCode, &v.Site, &v.Contact, &v.Telephone, &v.Cell, &v.Fax})
        values << fields::sqlText(*t);
    for (std::size_t i = 0; i < 5; ++i) {
        columns << u"DelAddress"_s + QString::number(i + 1);
        values << fields::sqlText(v.DelAddress[i]);
    }
    columns << u"Email"_s << u"AreaCode"_s << u"DeliverySequence"_s << u"GPS1"_s << u"GPS2"_s;
    values << fields::sqlText(v.email) << fields::sqlText(v.AreaCode) << fields::sqlInt16(v.DeliverySequence)
           << fields::sqlText(v.GPS1) << fields::sqlText(v.GPS2);
    // An update finds its row by the current Id, so the Id of a stored site has to stay as it was
    // loaded.
    if (IsNew())
        ExecuteCompanySql(fields::insertInto(u"CustDeliveryAddresses"_s, columns, values));
    else
        ExecuteCompanySql(u"UPDATE CustDeliveryAddresses SET "_s + fields::assignments(columns, values) + whereId(v.Id));
    // If the statement throws, this is not reached and the site stays dirty, so a later Save tries
    // again.
    m_state.markClean();
}

void clsCustDelivAddress::Delete()
{
    if (IsNew())
        return;
    ExecuteCompanySql(u"DELETE FROM CustDeliveryAddresses"_s + whereId(m_state.values().Id));
}

bool clsCustDelivAddress::CustDelivAddressExits(const QString& id)
{
    return fields::hasRow(u"SELECT ID FROM CustDeliveryAddresses"_s + whereId(id));
}

bool clsCustDelivAddress::CustDelivAddressLinkedToContract() const
{
    if (IsNew())
        return false;
    // Contracts name a site by its full ID, not by CustDelivCode, so the ID is what is counted in
    // Groups.
    return fields::firstNumber(u"SELECT COUNT(Number) FROM Groups WHERE SiteNumber = "_s +
                               fields::sqlText(m_state.values().Id)) > 0;
}

void collCustDelivAddress::GetCustDelivAddress(const QString& customerCode)
{
    appendRows(u"SELECT * FROM CustDeliveryAddresses WHERE ClientCode = "_s + fields::sqlText(customerCode) +
                   u" ORDER BY Site"_s,
               &clsCustDelivAddress::GetCustDelivAddress);
}

void collCustDelivAddress::Remove(std::int32_t position)
{
    // A contract that names the site between the check and the delete must keep it.
    db::TransactionGuard guard(CompanyConnection());
    removeUnlessInUse(position, &clsCustDelivAddress::CustDelivAddressLinkedToContract, &clsCustDelivAddress::Delete);
    // Reached also when the site was in use and nothing was deleted; if the check or the delete
    // throws, the transaction is not committed.
    guard.commit();
}

} // namespace qb

#include "customers/clsCustDelivAddress.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString text(db::Recordset& rs, const QString& column) { return NzTyped(rs.value(column), u"STRING"_s).toString(); }

} // namespace

const QString& clsCustDelivAddress::DelAddress(std::int16_t index) const
{
    return lineAt(m_values.DelAddress, index);
}

void clsCustDelivAddress::setDelAddress(std::int16_t index, const QString& value)
{
    assign(lineAt(m_values.DelAddress, index), value);
}

void clsCustDelivAddress::CreateCustDelivAddress() { m_values = CustDelivAddressValues{}; }

void clsCustDelivAddress::GetCustDelivAddress(db::Recordset& rs)
{
    CustDelivAddressValues& v = m_values;
    v.Id = text(rs, u"ID"_s);
    v.ClientCode = text(rs, u"ClientCode"_s);
    v.CustDelivCode = text(rs, u"CustDelivCode"_s);
    v.Site = text(rs, u"Site"_s);
    v.Contact = text(rs, u"Contact"_s);
    v.Telephone = text(rs, u"Telephone"_s);
    v.Cell = text(rs, u"Cell"_s);
    v.Fax = text(rs, u"Fax"_s);
    v.AreaCode = text(rs, u"AreaCode"_s);
    v.DeliverySequence = NzTyped(rs.value(u"DeliverySequence"_s), u"INTEGER"_s).toInt16();
    for (std::size_t i = 0; i < 5; ++i)
        v.DelAddress[i] = text(rs, u"DelAddress"_s + QString::number(i + 1));
    v.email = text(rs, u"Email"_s);
    v.GPS1 = text(rs, u"GPS1"_s);
    v.GPS2 = text(rs, u"GPS2"_s);
    markClean();
}

void clsCustDelivAddress::Save()
{
    if (!IsDirty())
        return;
    const CustDelivAddressValues& v = m_values;
    QStringList columns{u"ID"_s, u"ClientCode"_s, u"CustDelivCode"_s, u"Site"_s, u"Contact"_s, u"Telephone"_s,
                        u"Cell"_s, u"Fax"_s};
    QStringList values{SqlString(v.Id), SqlString(v.ClientCode), SqlString(v.CustDelivCode), SqlString(v.Site),
                       SqlString(v.Contact), SqlString(v.Telephone), SqlString(v.Cell), SqlString(v.Fax)};
    for (std::size_t i = 0; i < 5; ++i) {
        columns << u"DelAddress"_s + QString::number(i + 1);
        values << SqlString(v.DelAddress[i]);
    }
    columns << u"Email"_s << u"AreaCode"_s << u"DeliverySequence"_s << u"GPS1"_s << u"GPS2"_s;
    values << SqlString(v.email) << SqlString(v.AreaCode) << SqlNumber(std::int32_t(v.DeliverySequence))
           << SqlString(v.GPS1) << SqlString(v.GPS2);
    if (IsNew()) {
        ExecuteCompanySql(u"INSERT INTO CustDeliveryAddresses ("_s + columns.join(u", "_s) + u") VALUES ("_s +
                          values.join(u", "_s) + u')');
    } else {
        QStringList sets;
        for (qsizetype i = 0; i < columns.size(); ++i)
            sets << columns[i] + u" = "_s + values[i];
        ExecuteCompanySql(u"UPDATE CustDeliveryAddresses SET "_s + sets.join(u", "_s) + u" WHERE ID = "_s +
                          SqlString(v.Id));
    }
    markClean();
}

void clsCustDelivAddress::Delete()
{
    if (IsNew())
        return;
    ExecuteCompanySql(u"DELETE FROM CustDeliveryAddresses WHERE ID = "_s + SqlString(m_values.Id));
}

bool clsCustDelivAddress::CustDelivAddressExits(const QString& id)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT ID FROM CustDeliveryAddresses WHERE ID = "_s + SqlString(id),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

bool clsCustDelivAddress::CustDelivAddressLinkedToContract() const
{
    if (IsNew())
        return false;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT COUNT(Number) FROM Groups WHERE SiteNumber = "_s + SqlString(m_values.Id),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool linked = rs->field(0).value().toInt32() > 0;
    rs->close();
    return linked;
}

collCustDelivAddress::Ptr collCustDelivAddress::AddNew()
{
    auto site = std::make_shared<clsCustDelivAddress>();
    site->CreateCustDelivAddress();
    append(site);
    return site;
}

void collCustDelivAddress::GetCustDelivAddress(const QString& customerCode)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM CustDeliveryAddresses WHERE ClientCode = "_s +
                                                         SqlString(customerCode) + u" ORDER BY Site"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        auto site = std::make_shared<clsCustDelivAddress>();
        site->GetCustDelivAddress(*rs);
        append(site);
    }
    rs->close();
}

void collCustDelivAddress::Remove(int position)
{
    const Ptr site = Item(position);
    if (!site->IsNew()) {
        // A contract that names the site between the check and the delete must keep it.
        db::TransactionGuard guard(CompanyConnection());
        const bool linked = site->CustDelivAddressLinkedToContract();
        if (!linked)
            site->Delete();
        guard.commit();
        if (linked)
            return;
    }
    removeAt(position);
}

} // namespace qb

#include "statements/OwnSuppliers.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "statements/clsSupplierKestra.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

ListedSupplier::Fields readRow(const db::RecordsetPtr& rs)
{
    const auto text = [&rs](const QString& column) { return fields::readText(rs->value(column)); };
    ListedSupplier::Fields f;
    f.Id = text(u"Number"_s);
    f.Description = text(u"Description"_s);
    f.Telephone = text(u"Telephone"_s);
    f.Fax = text(u"Fax"_s);
    f.Mobile = text(u"Cellphone"_s);
    f.Email = text(u"Email"_s);
    for (std::size_t i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        f.Address[i] = text(u"Address"_s + n);
        f.DeliveryAddress[i] = text(u"DeliveryAddress"_s + n);
        f.UserDefined[i] = text(u"UserDefined"_s + n);
    }
    return f;
}

db::RecordsetPtr openAll()
{
    return OpenCompanyRecordset(u"SELECT * FROM SupplierMaster ORDER BY Number"_s, db::CursorType::ForwardOnly,
                                db::LockType::ReadOnly);
}

} // namespace

void ListedSupplier::Refresh()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM SupplierMaster WHERE Number = ?"_s,
                                                     {Variant(m_f.Id)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    if (rs->eof()) {
        const QString code = m_f.Id;
        m_f = Fields{};
        m_f.Id = code;
    } else {
        m_f = readRow(rs);
    }
    rs->close();
}

void ListedSupplier::Save()
{
    clsSupplierKestra row;
    row.LoadFromId(m_f.Id);
    row.setDescription(m_f.Description);
    row.setTelephone(m_f.Telephone);
    row.setFax(m_f.Fax);
    row.setCellPhone(m_f.Mobile);
    row.setEmail(m_f.Email);
    for (std::int16_t i = 0; i < 5; ++i) {
        const auto k = static_cast<std::size_t>(i);
        row.setAddress(i, m_f.Address[k]);
        row.setDeliveryAddress(i, m_f.DeliveryAddress[k]);
        row.setUserDefined(i, m_f.UserDefined[k]);
    }
    row.setChangeTimeStamp(fields::now());
    row.Save(m_f.Id);
}

namespace kessdk {

void Suppliers::LoadAllSuppliers()
{
    m_items.clear();
    LoadNewSuppliers();
}

void Suppliers::LoadNewSuppliers()
{
    QSet<QString> held;
    for (const auto& s : m_items.items())
        held.insert(s->Id());
    const db::RecordsetPtr rs = openAll();
    for (; !rs->eof(); rs->moveNext()) {
        ListedSupplier::Fields f = readRow(rs);
        if (!held.contains(f.Id))
            m_items.add(std::make_shared<ListedSupplier>(std::move(f)));
    }
    rs->close();
}

void Suppliers::SortById(bool descending)
{
    m_items.sortBy([](const ISupplier& s) { return s.Id(); }, descending);
}

void Suppliers::SortByDescription(bool descending)
{
    m_items.sortBy([](const ISupplier& s) { return s.Description(); }, descending);
}

} // namespace kessdk

} // namespace qb

#include "statements/clsSupplierKestra.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "platform/types/Error.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

template <std::size_t N>
QString& lineAt(std::array<QString, N>& lines, std::int16_t index)
{
    if (index < 0 || index >= static_cast<std::int16_t>(N))
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s);
    return lines[static_cast<std::size_t>(index)];
}

// The written columns after Number, in the order of the insert.
QStringList valueColumns()
{
    QStringList columns{u"Description"_s};
    for (int i = 1; i <= 5; ++i)
        columns << u"Address"_s + QString::number(i);
    columns << u"Cellphone"_s;
    for (int i = 1; i <= 5; ++i)
        columns << u"DeliveryAddress"_s + QString::number(i);
    columns << u"Email"_s << u"Fax"_s << u"Telephone"_s;
    for (int i = 1; i <= 5; ++i)
        columns << u"UserDefined"_s + QString::number(i);
    columns << u"ToPastel"_s << u"UpdatePastel"_s << u"ChangeTimeStamp"_s;
    return columns;
}

} // namespace

QString clsSupplierKestra::Address(std::int16_t index) const
{
    return lineAt(const_cast<std::array<QString, 5>&>(m_address), index);
}
void clsSupplierKestra::setAddress(std::int16_t index, const QString& v) { lineAt(m_address, index) = v; }
QString clsSupplierKestra::DeliveryAddress(std::int16_t index) const
{
    return lineAt(const_cast<std::array<QString, 5>&>(m_deliveryAddress), index);
}
void clsSupplierKestra::setDeliveryAddress(std::int16_t index, const QString& v) { lineAt(m_deliveryAddress, index) = v; }
QString clsSupplierKestra::UserDefined(std::int16_t index) const
{
    return lineAt(const_cast<std::array<QString, 5>&>(m_userDefined), index);
}
void clsSupplierKestra::setUserDefined(std::int16_t index, const QString& v) { lineAt(m_userDefined, index) = v; }

bool clsSupplierKestra::SupplierExist(const QString& code)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Number FROM SupplierMaster WHERE Number = ?"_s,
                                                     {Variant(code)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

void clsSupplierKestra::setNumber(const QString& value)
{
    m_number = value;
    LoadFromId(value);
}

void clsSupplierKestra::LoadFromId(const QString& number)
{
    m_details.setCode(number);
    if (number.isEmpty())
        ClearSupplier();
    else
        LoadSupplier(number);
}

void clsSupplierKestra::LoadSupplier(const QString& number)
{
    m_isNew = false;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM SupplierMaster WHERE Number = ?"_s,
                                                     {Variant(number)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        ClearSupplier();
        return;
    }
    const auto text = [&rs](const QString& column) { return fields::readText(rs->value(column)); };
    m_number = text(u"Number"_s);
    m_description = text(u"Description"_s);
    m_telephone = text(u"Telephone"_s);
    m_fax = text(u"Fax"_s);
    m_cellPhone = text(u"Cellphone"_s);
    m_email = text(u"Email"_s);
    for (std::size_t i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        m_address[i] = text(u"Address"_s + n);
        m_deliveryAddress[i] = text(u"DeliveryAddress"_s + n);
        m_userDefined[i] = text(u"UserDefined"_s + n);
    }
    m_toPastel = fields::readBool(rs->value(u"ToPastel"_s));
    m_updatePastel = fields::readBool(rs->value(u"UpdatePastel"_s));
    m_changeTimeStamp = fields::readStamp(rs->value(u"ChangeTimeStamp"_s));
    rs->close();
}

void clsSupplierKestra::ClearSupplier()
{
    m_isNew = true;
    for (QString* s : {&m_number, &m_description, &m_telephone, &m_fax, &m_cellPhone, &m_email})
        s->clear();
    m_address.fill(QString());
    m_deliveryAddress.fill(QString());
    m_userDefined.fill(QString());
    m_toPastel = false;
    m_updatePastel = false;
    m_changeTimeStamp = fields::now();
}

void clsSupplierKestra::Save(const QString& code)
{
    const bool insert = m_isNew;
    if (insert || !code.isEmpty())
        m_number = code;
    QList<Variant> values{Variant(m_description)};
    for (const QString& line : m_address)
        values << Variant(line);
    values << Variant(m_cellPhone);
    for (const QString& line : m_deliveryAddress)
        values << Variant(line);
    values << Variant(m_email) << Variant(m_fax) << Variant(m_telephone);
    for (const QString& field : m_userDefined)
        values << Variant(field);
    values << Variant(m_toPastel) << Variant(m_updatePastel) << Variant(m_changeTimeStamp);

    const QStringList columns = valueColumns();
    m_isNew = false;
    if (insert) {
        QStringList marks;
        for (qsizetype i = 0; i <= columns.size(); ++i)
            marks << u"?"_s;
        values.prepend(Variant(m_number));
        ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, "_s + columns.join(u", "_s) + u") VALUES ("_s +
                              marks.join(u", "_s) + u')',
                          values);
    } else {
        ExecuteCompanySql(u"UPDATE SupplierMaster SET "_s + columns.join(u" = ?, "_s) + u" = ? WHERE Number = ?"_s,
                          values << Variant(m_number));
    }
    m_details.Save(m_number);
}

} // namespace qb

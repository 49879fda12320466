#include "statements/clsPaymentTerms.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"

#include <QDataStream>
#include <QIODevice>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace qb {

void clsPaymentTerms::BeginEdit()
{
    m_snapshot.clear();
    QDataStream out(&m_snapshot, QIODevice::WriteOnly);
    out << QVariantMap{{u"PTCode"_s, m_code}, {u"Description"_s, m_description}, {u"IsNew"_s, m_new},
                       {u"IsDirty"_s, m_dirty}};
}

void clsPaymentTerms::CancelEdit()
{
    if (m_snapshot.isEmpty())
        return;
    QDataStream in(m_snapshot);
    QVariantMap kept;
    in >> kept;
    m_code = kept.value(u"PTCode"_s).toString();
    m_description = kept.value(u"Description"_s).toString();
    m_new = kept.value(u"IsNew"_s).toBool();
    m_dirty = kept.value(u"IsDirty"_s).toBool();
}

void clsPaymentTerms::CreatePaymentTerms()
{
    m_code.clear();
    m_description.clear();
}

void clsPaymentTerms::Delete()
{
    if (!m_new)
        ExecuteCompanySql(u"DELETE FROM PaymentTerms WHERE PTCode = ?"_s, {Variant(m_code)});
}

void clsPaymentTerms::GetPaymentTerms(db::Recordset& prsPaymentTerms)
{
    const Variant code = prsPaymentTerms.value(u"PTCode"_s);
    const Variant description = prsPaymentTerms.value(u"Description"_s);
    m_code = code.isNull() ? QString() : code.toString();
    m_description = description.isNull() ? QString() : description.toString();
    m_new = false;
    m_dirty = false;
}

bool clsPaymentTerms::PaymentTermsCodeExists(const QString& pstrPTCode)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT PTCode FROM PaymentTerms WHERE PTCode = ?"_s,
                                                     {Variant(pstrPTCode)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

void clsPaymentTerms::Save()
{
    if (!m_dirty)
        return;
    if (m_new)
        ExecuteCompanySql(u"INSERT INTO PaymentTerms (PTCode, Description) VALUES (?, ?)"_s,
                          {Variant(m_code), Variant(m_description)});
    else
        ExecuteCompanySql(u"UPDATE PaymentTerms SET Description = ? WHERE PTCode = ?"_s,
                          {Variant(m_description), Variant(m_code)});
    m_new = false;
    m_dirty = false;
}

void clsPaymentTerms::setPTCode(const QString& pstrValue)
{
    if (pstrValue.compare(m_code, Qt::CaseSensitive) != 0) {
        m_code = pstrValue;
        m_dirty = true;
    }
}

void clsPaymentTerms::setDescription(const QString& pstrValue)
{
    if (pstrValue.compare(m_description, Qt::CaseSensitive) != 0) {
        m_description = pstrValue;
        m_dirty = true;
    }
}

} // namespace qb

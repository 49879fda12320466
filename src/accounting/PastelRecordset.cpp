#include "accounting/PastelRecordset.h"

#include "core/AccountingWorkstation.h"
#include "core/modDataAccess.h"

using namespace Qt::StringLiterals;

namespace qb {

void PastelRecordset::setPastelInterface(bool value)
{
    m_pastelInterface = value && !EvolutionInterface() && !XeroInterface();
}

void PastelRecordset::OpenRS(const QString& text, std::int32_t lockMode)
{
    QString sql = text;
    sql.remove(u'#');
    m_rs = OpenCompanyRecordset(sql, db::CursorType::Static,
                                lockMode == 1 ? db::LockType::Optimistic : db::LockType::ReadOnly);
}

void PastelRecordset::CloseRS()
{
    if (m_rs)
        m_rs->close();
}

void PastelRecordset::MoveFirst()
{
    if (m_rs && !(m_rs->bof() && m_rs->eof()))
        m_rs->moveFirst();
}

void PastelRecordset::MoveNext()
{
    if (m_rs && !m_rs->eof())
        m_rs->moveNext();
}

bool PastelRecordset::Bof() const { return m_rs && m_rs->isOpen() && m_rs->bof(); }

bool PastelRecordset::Eof() const
{
    if (!m_rs)
        return true;
    if (!m_rs->isOpen())
        return false;
    return m_rs->eof();
}

std::int32_t PastelRecordset::RecordCount() const { return m_rs ? m_rs->recordCount() : 0; }

void PastelRecordset::Find(const QString& criterion)
{
    MoveFirst();
    if (!m_rs || Eof())
        return;
    QString text = criterion;
    text.remove(u'#');
    m_rs->find(text);
}

Variant PastelRecordset::GetFields(const QString& name) const
{
    if (!m_rs)
        return Variant(QString());
    for (int i = 0; i < m_rs->fieldCount(); ++i) {
        if (m_rs->field(i).name() == name)
            return m_rs->field(i).value();
    }
    return Variant(QString());
}

} // namespace qb

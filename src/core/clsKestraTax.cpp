#include "core/clsKestraTax.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

void clsKestraTax::setTaxCode(std::int16_t value) { LoadFromId(QString::number(value)); }

void clsKestraTax::LoadFromId(const QString& code)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM KestraTax WHERE TaxCode = "_s + SqlString(code),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    LoadFromRS(*rs);
    rs->close();
}

void clsKestraTax::LoadFromRS(db::Recordset& rs)
{
    if (rs.eof())
        return;
    m_code = rs.value(u"TaxCode"_s).toInt16();
    m_description = NzTyped(rs.value(u"TaxDescription"_s), u"STRING"_s).toString().trimmed();
    const Variant percentage = rs.value(u"TaxPercentage"_s);
    m_percentage = percentage.isNull() ? Currency() : percentage.toCurrency();
    const Variant index = rs.value(u"TaxIndex"_s);
    m_index = index.isNull() ? 0 : index.toInt16();
}

bool clsKestraTax::TaxCodeExist(const QString& code)
{
    clsKestraTax found;
    found.LoadFromId(code);
    return !found.TaxDescription().isEmpty();
}

bool clsKestraTax::Save(std::int16_t newCode, QString* error)
{
    try {
        if (m_code == 0) {
            ExecuteCompanySql(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES ("_s +
                              SqlNumber(std::int32_t{newCode}) + u", "_s + SqlString(m_description) + u", "_s +
                              SqlNumber(m_percentage) + u", "_s + SqlNumber(std::int32_t{newCode}) + u")"_s);
            m_code = newCode;
            m_index = newCode;
        } else {
            const std::int16_t code = newCode != 0 ? newCode : m_code;
            ExecuteCompanySql(u"UPDATE KestraTax SET TaxCode = "_s + SqlNumber(std::int32_t{code}) +
                              u", TaxDescription = "_s + SqlString(m_description) + u", TaxPercentage = "_s +
                              SqlNumber(m_percentage) + u", TaxIndex = "_s + SqlNumber(std::int32_t{m_index}) +
                              u" WHERE TaxCode = "_s + SqlNumber(std::int32_t{code}));
            m_code = code;
        }
        return true;
    } catch (const Error& e) {
        if (error)
            *error = u"Error %1 - %2"_s.arg(e.number()).arg(e.description());
        return false;
    }
}

} // namespace qb

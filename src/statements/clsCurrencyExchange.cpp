#include "statements/clsCurrencyExchange.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"

using namespace Qt::StringLiterals;

namespace qb {

bool clsCurrencyExchange::CurrencyExchangeExist(const QString& code) const
{
    clsCurrencyExchange probe;
    probe.LoadFromId(code);
    return !probe.m_code.isEmpty();
}

void clsCurrencyExchange::LoadFromId(const QString& code)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM CurrencyExchange WHERE CurrencyCode = ?"_s,
                                                     {Variant(code)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    if (!rs->eof())
        LoadFromRS(*rs);
    rs->close();
}

void clsCurrencyExchange::LoadFromRS(db::Recordset& rs)
{
    if (rs.eof())
        return;
    m_code = NzTyped(rs.value(u"CurrencyCode"_s), u"STRING"_s).toString();
    m_description = NzTyped(rs.value(u"Description"_s), u"STRING"_s).toString();
    m_symbol = NzTyped(rs.value(u"Symbol"_s), u"STRING"_s).toString();
}

void clsCurrencyExchange::Save(const QString& code)
{
    if (m_code.isEmpty()) {
        ExecuteCompanySql(u"INSERT INTO CurrencyExchange (CurrencyCode, Description, Symbol) VALUES (?, ?, ?)"_s,
                          {Variant(code), Variant(m_description), Variant(m_symbol)});
        m_code = code;
        return;
    }
    ExecuteCompanySql(u"UPDATE CurrencyExchange SET Description = ?, Symbol = ? WHERE CurrencyCode = ?"_s,
                      {Variant(m_description), Variant(m_symbol), Variant(m_code)});
}

void clsCurrencyExchange::setCurrencyCode(const QString& code)
{
    if (code.isEmpty()) {
        m_code.clear();
        m_description.clear();
        m_symbol.clear();
        return;
    }
    LoadFromId(code);
}

} // namespace qb

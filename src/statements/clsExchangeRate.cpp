#include "statements/clsExchangeRate.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {

clsExchangeRate::clsExchangeRate() : m_date(clock::today()) {}

void clsExchangeRate::LoadFromERID(std::int32_t id)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM ExchangeRate WHERE ERID = ?"_s, {Variant(id)},
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!rs->eof())
        LoadFromRS(*rs);
    rs->close();
}

void clsExchangeRate::LoadFromRS(db::Recordset& rs)
{
    if (rs.eof())
        return;
    m_id = rs.value(u"ERID"_s).toInt32();
    m_code = NzTyped(rs.value(u"FCCode"_s), u"STRING"_s).toString();
    m_date = NzTyped(rs.value(u"RateDate"_s), u"DATE"_s).toDate().date();
    m_buy = NzTyped(rs.value(u"BuyRate"_s), u"CURRENCY"_s).toDouble();
    m_sell = NzTyped(rs.value(u"SellRate"_s), u"CURRENCY"_s).toDouble();
    m_new = false;
    m_dirty = false;
}

void clsExchangeRate::Save()
{
    if (!m_dirty)
        return;
    const Variant date(DateTime::fromDate(m_date));
    if (m_new)
        ExecuteCompanySql(u"INSERT INTO ExchangeRate (FCCode, RateDate, BuyRate, SellRate) VALUES (?, ?, ?, ?)"_s,
                          {Variant(m_code), date, Variant(m_buy), Variant(m_sell)});
    else
        ExecuteCompanySql(u"UPDATE ExchangeRate SET FCCode = ?, RateDate = ?, BuyRate = ?, SellRate = ? WHERE ERID = ?"_s,
                          {Variant(m_code), date, Variant(m_buy), Variant(m_sell), Variant(m_id)});
    m_new = false;
    m_dirty = false;
}

void clsExchangeRate::setFCCode(const QString& value)
{
    // Exact comparison: another letter case is a change.
    if (value.compare(m_code, Qt::CaseSensitive) != 0) {
        m_code = value;
        m_dirty = true;
    }
}

void clsExchangeRate::setRateDate(const QDate& value)
{
    if (value != m_date) {
        m_date = value;
        m_dirty = true;
    }
}

void clsExchangeRate::setBuyRate(double value)
{
    if (value != m_buy) {
        m_buy = value;
        m_dirty = true;
    }
}

void clsExchangeRate::setSellRate(double value)
{
    if (value != m_sell) {
        m_sell = value;
        m_dirty = true;
    }
}

} // namespace qb

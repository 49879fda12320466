#include "hygiene/clsHygieneTransactions.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

template <class T> void store(T& field, const T& value, bool& dirty)
{
    if (!(value == field)) {
        field = value;
        dirty = true;
    }
}

} // namespace

clsHygieneTransactions::clsHygieneTransactions() : m_date(DateTime::fromDate(clock::today())) {}

void clsHygieneTransactions::setId(std::int32_t value) { store(m_id, value, m_dirty); }
void clsHygieneTransactions::setIDMain(std::int32_t value) { store(m_idMain, value, m_dirty); }
void clsHygieneTransactions::setCode(const QString& value) { store(m_code, value, m_dirty); }
void clsHygieneTransactions::setQty(Currency value) { store(m_qty, value, m_dirty); }
void clsHygieneTransactions::setsiteNumber(const QString& value) { store(m_site, value, m_dirty); }

void clsHygieneTransactions::setTransactionDate(const DateTime& value)
{
    if (value.toOle() != m_date.toOle()) {
        m_date = value;
        m_dirty = true;
    }
}

void clsHygieneTransactions::LoadFromId(std::int32_t id)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM HygieneTransactions WHERE ID = "_s + SqlNumber(id),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!rs->eof())
        LoadFromRS(*rs);
    rs->close();
}

void clsHygieneTransactions::LoadFromRS(const db::Recordset& rs)
{
    if (rs.eof())
        return;
    m_id = rs.value(u"ID"_s).toInt32();
    m_idMain = NzTyped(rs.value(u"IDMain"_s), u"LONG"_s).toInt32();
    m_date = NzTyped(rs.value(u"TransactionDate"_s), u"DATE"_s).toDate();
    m_code = NzTyped(rs.value(u"Code"_s), u"STRING"_s).toString();
    const Variant qty = rs.value(u"QTY"_s);
    m_qty = qty.isNull() ? Currency() : qty.toCurrency();
    m_site = NzTyped(rs.value(u"SiteNumber"_s), u"STRING"_s).toString();
    m_new = false;
    m_dirty = false;
}

void clsHygieneTransactions::Save()
{
    if (!m_dirty)
        return;
    const QString values = SqlNumber(m_idMain) + u", "_s + SqlDate(m_date) + u", "_s + SqlString(m_code) + u", "_s +
                           SqlNumber(m_qty) + u", "_s + SqlString(m_site);
    if (m_new)
        ExecuteCompanySql(u"INSERT INTO HygieneTransactions (IDMain, TransactionDate, Code, QTY, SiteNumber) VALUES ("_s +
                          values + u")"_s);
    else
        ExecuteCompanySql(u"UPDATE HygieneTransactions SET IDMain = "_s + SqlNumber(m_idMain) + u", TransactionDate = "_s +
                          SqlDate(m_date) + u", Code = "_s + SqlString(m_code) + u", QTY = "_s + SqlNumber(m_qty) +
                          u", SiteNumber = "_s + SqlString(m_site) + u" WHERE ID = "_s + SqlNumber(m_id));
    m_new = false;
    m_dirty = false;
}

} // namespace qb

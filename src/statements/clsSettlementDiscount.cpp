#include "statements/clsSettlementDiscount.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"

using namespace Qt::StringLiterals;

namespace qb {

void clsSettlementDiscount::LoadFromRS(db::Recordset& rs, const QString& customerCode)
{
    if (rs.eof())
        return;
    const auto days = [&rs](const QString& column) { return NzTyped(rs.value(column), u"LONG"_s).toInt32(); };
    if (IsCompanyBand()) {
        m_daysFrom = days(u"DaysFrom"_s);
        m_daysTo = days(u"DaysTo"_s);
        m_oldDaysFrom = m_daysFrom;
        m_oldDaysTo = m_daysTo;
    } else if (!customerCode.isEmpty()) {
        m_custCode = customerCode;
        m_discount = Currency();
        m_daysFrom = days(u"DaysFrom"_s);
        m_daysTo = days(u"DaysTo"_s);
    } else {
        m_custCode = NzTyped(rs.value(u"CustCode"_s), u"STRING"_s).toString();
        m_discount = NzTyped(rs.value(u"Perc"_s), u"CURRENCY"_s).toCurrency();
        m_daysFrom = days(u"DaysFrom"_s);
        m_daysTo = days(u"DaysTo"_s);
    }
}

void clsSettlementDiscount::Save()
{
    const bool company = IsCompanyBand();
    bool wrote = true;
    if (m_new) {
        if (m_removed)
            wrote = false;
        else if (company)
            ExecuteCompanySql(u"INSERT INTO SetupSettlementDiscount (DaysFrom, DaysTo) VALUES (?, ?)"_s,
                              {Variant(m_daysFrom), Variant(m_daysTo)});
        else
            ExecuteCompanySql(
                u"INSERT INTO CustomerSettlementDiscount (DaysFrom, DaysTo, CustCode, Perc) VALUES (?, ?, ?, ?)"_s,
                {Variant(m_daysFrom), Variant(m_daysTo), Variant(m_custCode), Variant(m_discount)});
    } else if (m_removed) {
        if (company)
            ExecuteCompanySql(u"DELETE FROM SetupSettlementDiscount WHERE DaysFrom = ? AND DaysTo = ?"_s,
                              {Variant(m_oldDaysFrom), Variant(m_oldDaysTo)});
        else
            ExecuteCompanySql(
                u"DELETE FROM CustomerSettlementDiscount WHERE DaysFrom = ? AND DaysTo = ? AND CustCode = ?"_s,
                {Variant(m_daysFrom), Variant(m_daysTo), Variant(m_custCode)});
    } else if (m_changed) {
        if (company)
            ExecuteCompanySql(
                u"UPDATE SetupSettlementDiscount SET DaysFrom = ?, DaysTo = ? WHERE DaysFrom = ? AND DaysTo = ?"_s,
                {Variant(m_daysFrom), Variant(m_daysTo), Variant(m_oldDaysFrom), Variant(m_oldDaysTo)});
        else
            ExecuteCompanySql(u"UPDATE CustomerSettlementDiscount SET DaysFrom = ?, DaysTo = ?, Perc = ? "
                              "WHERE DaysFrom = ? AND DaysTo = ? AND CustCode = ?"_s,
                              {Variant(m_daysFrom), Variant(m_daysTo), Variant(m_discount), Variant(m_daysFrom),
                               Variant(m_daysTo), Variant(m_custCode)});
    } else {
        wrote = false;
    }
    if (!wrote)
        return;
    m_new = false;
    m_removed = false;
    m_changed = false;
    m_oldDaysFrom = m_daysFrom;
    m_oldDaysTo = m_daysTo;
}

} // namespace qb

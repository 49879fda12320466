/*
 * Reads one kit line from a recordset and stores lines by plain inserts. Loading by kit code
 * passes through LoadFromRS, which guards against an empty result, to GetKitItemLines, which takes
 * over the columns.
 */
#include "items/clsKitItemLines.h"

#include "core/modDataAccess.h"
#include "core/RecordFields.h"

using namespace Qt::StringLiterals;

namespace qb {

void clsKitItemLines::LoadFromHeaderCode(const QString& pstrHeaderCode)
{
    // Without an ORDER BY, the database decides which line of a kit comes first.
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM KitItemLines WHERE HeaderCode = "_s + fields::sqlText(pstrHeaderCode),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    LoadFromRS(*rs);
    rs->close();
}

void clsKitItemLines::LoadFromRS(db::Recordset& prsKitItemLines)
{
    if (!prsKitItemLines.eof())
        GetKitItemLines(prsKitItemLines);
}

void clsKitItemLines::GetKitItemLines(db::Recordset& prsKitItemLines)
{
    m_qty = fields::readMoney(prsKitItemLines.value(u"Qty"_s));
    m_itemCode = fields::readText(prsKitItemLines.value(u"ItemCode"_s));
    m_headerCode = fields::readText(prsKitItemLines.value(u"HeaderCode"_s));
}

void clsKitItemLines::Save()
{
    // There is no key to find an existing row by; SaveKit avoids doubles by deleting the kit's
    // rows first.
    ExecuteCompanySql(u"INSERT INTO KitItemLines (Qty, ItemCode, HeaderCode) VALUES ("_s + fields::sqlMoney(m_qty) +
                      u", "_s + fields::sqlText(m_itemCode) + u", "_s + fields::sqlText(m_headerCode) + u')');
}

} // namespace qb

/*
 * Loads and saves the header row of a kit, and in SaveKit the header together with its lines.
 * Loading and saving find the row by the same query on the code, so the code held in memory
 * decides which row is written.
 */
#include "items/clsKitItemHeader.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/RecordFields.h"
#include "items/clsKitItemLines.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString kitQuery(const QString& code)
{
    return u"SELECT * FROM KitItemHeader WHERE Code = "_s + fields::sqlText(code);
}

} // namespace

void clsKitItemHeader::LoadFromId(const QString& pstrCode)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(kitQuery(pstrCode), db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    LoadFromRS(*rs);
    rs->close();
}

void clsKitItemHeader::LoadFromRS(db::Recordset& prsKitItemHeader)
{
    if (prsKitItemHeader.eof())
        return;
    m_code = fields::readText(prsKitItemHeader.value(u"Code"_s));
    m_description = fields::readText(prsKitItemHeader.value(u"Description"_s));
}

void clsKitItemHeader::Save()
{
    // On the company connection, so that a kit saved as a whole is one transaction.
    const db::RecordsetPtr rs = OpenCompanyRecordset(kitQuery(m_code), db::CursorType::Static,
                                                     db::LockType::Optimistic);
    // Saving a loaded kit under a changed code therefore writes the row of the new code and leaves
    // the old row in place.
    if (rs->eof())
        rs->addNew();
    rs->setValue(u"Code"_s, m_code);
    rs->setValue(u"Description"_s, m_description);
    rs->update();
    rs->close();
}

void SaveKit(clsKitItemHeader& header, std::vector<clsKitItemLines>& lines)
{
    db::TransactionGuard guard(CompanyConnection());
    header.Save();
    // Lines have no key to update them by, so the old ones all go before the loop inserts the new.
    // An empty list leaves the kit without lines.
    ExecuteCompanySql(u"DELETE FROM KitItemLines WHERE HeaderCode = "_s + fields::sqlText(header.Code()));
    for (clsKitItemLines& line : lines) {
        line.setHeaderCode(header.Code());
        line.Save();
    }
    guard.commit();
}

} // namespace qb

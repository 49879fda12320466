#include "items/clsItem.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"

using namespace Qt::StringLiterals;

namespace qb {

void clsItem::LoadFromId(const QString& code)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Code, Type, Description, AllowTax FROM Item WHERE Code = "_s + SqlString(code),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        *this = clsItem{};
    } else {
        m_code = NzTyped(rs->value(u"Code"_s), u"STRING"_s).toString();
        // Compared exactly by its readers, so kept as stored.
        const Variant type = rs->value(u"Type"_s);
        m_itemType = type.isNull() ? QString() : type.toString();
        m_description = NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString();
        m_allowTax = NzTyped(rs->value(u"AllowTax"_s), u"BOOLEAN"_s).toBool();
    }
    rs->close();
}

} // namespace qb

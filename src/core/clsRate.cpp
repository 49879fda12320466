#include "core/clsRate.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"

namespace qb {

void clsRate::LoadFromId(const QString& code)
{
    auto rs = OpenCompanyRecordset(QStringLiteral("SELECT * FROM Rates WHERE Code LIKE '") + SqlLikeKey(code) +
                                       QStringLiteral("'"),
                                   db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        *this = clsRate{};
    } else {
        m_code = NzTyped(rs->value(QStringLiteral("Code")), QStringLiteral("STRING")).toString();
        m_description = NzTyped(rs->value(QStringLiteral("Description")), QStringLiteral("STRING")).toString();
        m_allowTax = NzTyped(rs->value(QStringLiteral("AllowTax")), QStringLiteral("BOOLEAN")).toBool();
        m_taxCode = NzTyped(rs->value(QStringLiteral("TaxCode")), QStringLiteral("INTEGER")).toInt16();
        m_serviceChargeItem =
            NzTyped(rs->value(QStringLiteral("ServiceChargeItem")), QStringLiteral("BOOLEAN")).toBool();
    }
    rs->close();
}

} // namespace qb

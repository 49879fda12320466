#include "core/clsPastelEvoSettings.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"

using namespace Qt::StringLiterals;

namespace qb {

void clsPastelEvoSettings::LoadSettings()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM PastelEvoSettings"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!rs->eof()) {
        const auto text = [&](const char* column) {
            return NzTyped(rs->value(QString::fromLatin1(column)), u"STRING"_s).toString();
        };
        Server = text("ServerName");
        UserId = text("ServerUser");
        Password = text("ServerPass");
        EvolutionDB = text("EvolutionDBName");
        UseDefaultEvoCommon = NzTyped(rs->value(u"UseDefaultEvoCommon"_s), u"BOOLEAN"_s).toBool();
        CommonServer = text("CommonServerName");
        CommonUserId = text("CommonServerUser");
        CommonPassword = text("CommonServerPass");
        CommonDBName = text("CommonDBName");
    }
    rs->close();
}

} // namespace qb

#include "core/clsXeroSettings.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"

using namespace Qt::StringLiterals;

namespace qb {

void clsXeroSettings::LoadSettings()
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM XeroSettings"_s, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        m_exists = false;
    } else {
        const auto text = [&](const char* column) {
            return NzTyped(rs->value(QString::fromLatin1(column)), u"STRING"_s).toString();
        };
        Server = text("ServerName");
        UserId = text("ServerUser");
        // The Xero settings window stores the password; a value written before it was protected
        // is taken as it stands.
        Password = text("ServerPass");
        DatabaseName = text("DatabaseName");
        XeroAPIClientID = text("XeroAPIClientID");
        XeroTenantID = text("XeroTenantID");
        XeroTenantName = text("XeroTenantName");
        m_exists = true;
    }
    rs->close();
}

bool clsXeroSettings::ValidSettings() const
{
    return !Server.isEmpty() && !UserId.isEmpty() && !Password.isEmpty() && !DatabaseName.isEmpty()
           && !XeroAPIClientID.isEmpty() && !XeroTenantID.isEmpty();
}

} // namespace qb

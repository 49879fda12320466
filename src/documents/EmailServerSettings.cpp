/*
 * Loads and saves the outgoing mail server in the settings row of report type 0. Load replaces
 * unusable stored values with defaults and unprotects the password, so the object holds it in
 * clear text; Save protects it again on the way out.
 */
#include "documents/EmailServerSettings.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Secrets.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {

void EmailServerSettings::Load()
{
    const auto rs = OpenCompanyRecordset(u"SELECT SmtpHost, SmtpPort, SmtpSecurity, SmtpUser, SmtpPassword, SenderAddress "
                                         "FROM EmailGlobalSettings WHERE ReportType = 0"_s,
                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!rs->eof()) {
        Host = fields::readText(rs->value(u"SmtpHost"_s));
        // A row no window has written yet holds Null: the default, not plain SMTP.
        const Variant stored = rs->value(u"SmtpSecurity"_s);
        // Security is settled before the port, whose fallback depends on it. A stored 2 with port
        // 0 gives Tls on 465; a stored 7 is out of range and gives StartTls.
        const std::int16_t security = stored.isNull() ? std::int16_t{1} : fields::readInt16(stored);
        Security = security >= 0 && security <= 2 ? static_cast<SmtpSecurity>(security) : SmtpSecurity::StartTls;
        const std::int32_t port = fields::readInt32(rs->value(u"SmtpPort"_s));
        Port = port > 0 && port <= 65535 ? port : DefaultPort(Security);
        User = fields::readText(rs->value(u"SmtpUser"_s));
        Password = UnprotectSecret(fields::readText(rs->value(u"SmtpPassword"_s)));
        SenderAddress = fields::readText(rs->value(u"SenderAddress"_s));
    }
    rs->close();
}

void EmailServerSettings::Save() const
{
    // The password is the one text not trimmed, since spaces may belong to it.
    const QStringList set{u"SmtpHost = "_s + SqlString(Host.trimmed()),
                          u"SmtpPort = "_s + SqlNumber(Port),
                          u"SmtpSecurity = "_s + SqlNumber(std::int32_t{static_cast<std::int16_t>(Security)}),
                          u"SmtpUser = "_s + SqlString(User.trimmed()),
                          u"SmtpPassword = "_s + SqlString(ProtectSecret(Password)),
                          u"SenderAddress = "_s + SqlString(SenderAddress.trimmed())};
    // This is an update only, so the row of report type 0 must already exist for the values to be
    // kept.
    ExecuteCompanySql(u"UPDATE EmailGlobalSettings SET "_s + set.join(u", "_s) + u" WHERE ReportType = 0"_s);
}

std::int32_t EmailServerSettings::DefaultPort(SmtpSecurity security)
{
    switch (security) {
    case SmtpSecurity::None: return 25;
    case SmtpSecurity::StartTls: return 587;
    case SmtpSecurity::Tls: return 465;
    }
    // Reached only by a value outside the enumeration; it matches the StartTls port.
    return 587;
}

} // namespace qb

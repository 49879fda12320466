#include "core/clsXeroSettings.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Secrets.h"
#include "core/modGeneral/SqlText.h"

#include <QStringList>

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
        // A password stored in the clear before it was protected is still read; the next Save
        // protects it.
        Password = UnprotectSecret(text("ServerPass"));
        DatabaseName = text("DatabaseName");
        XeroAPIClientID = text("XeroAPIClientID");
        XeroTenantID = text("XeroTenantID");
        XeroTenantName = text("XeroTenantName");
        m_exists = true;
    }
    rs->close();
}

void clsXeroSettings::Save()
{
    static const char* const kColumns[] = {"ServerName",      "ServerUser",   "ServerPass",    "DatabaseName",
                                           "XeroAPIClientID", "XeroTenantID", "XeroTenantName"};
    const QString values[] = {SqlString(Server),          SqlString(UserId),       SqlString(ProtectSecret(Password)),
                              SqlString(DatabaseName),    SqlString(XeroAPIClientID), SqlString(XeroTenantID),
                              SqlString(XeroTenantName)};
    QStringList names;
    QStringList assignments;
    for (std::size_t i = 0; i < std::size(kColumns); ++i) {
        names << QString::fromLatin1(kColumns[i]);
        assignments << names.back() + u" = "_s + values[i];
    }
    const QStringList valueList(std::begin(values), std::end(values));
    // Without a condition: every row takes the values.
    ExecuteCompanySql(m_exists ? u"UPDATE XeroSettings SET "_s + assignments.join(u", "_s)
                               : u"INSERT INTO XeroSettings ("_s + names.join(u", "_s) + u") VALUES ("_s +
                                     valueList.join(u", "_s) + u")"_s);
    m_exists = true;
}

bool clsXeroSettings::ValidSettings() const
{
    return !Server.isEmpty() && !UserId.isEmpty() && !Password.isEmpty() && !DatabaseName.isEmpty()
           && !XeroAPIClientID.isEmpty() && !XeroTenantID.isEmpty();
}

} // namespace qb

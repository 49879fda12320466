/*
 * Moves the Evolution connection settings between the object's public fields and the
 * PastelEvoSettings table. LoadSettings fills the fields from the first row and records in
 * m_exists whether there was one. Save reads that flag to choose between UPDATE and INSERT, so
 * LoadSettings has to run first. Both passwords go through UnprotectSecret on loading and
 * ProtectSecret on saving.
 */
#include "core/clsPastelEvoSettings.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Secrets.h"
#include "core/modGeneral/SqlText.h"

using namespace Qt::StringLiterals;

namespace qb {

void clsPastelEvoSettings::LoadSettings()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM PastelEvoSettings"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        m_exists = false;
    } else {
        // Holds rs by reference and reads its current row, so call it only before the recordset is
        // closed.
        const auto text = [&](const char* column) {
            return NzTyped(rs->value(QString::fromLatin1(column)), u"STRING"_s).toString();
        };
        Server = text("ServerName");
        UserId = text("ServerUser");
        // A password stored in the clear by an older version is still read; the next Save protects it.
        Password = UnprotectSecret(text("ServerPass"));
        EvolutionDB = text("EvolutionDBName");
        UseDefaultEvoCommon = NzTyped(rs->value(u"UseDefaultEvoCommon"_s), u"BOOLEAN"_s).toBool();
        CommonServer = text("CommonServerName");
        CommonUserId = text("CommonServerUser");
        CommonPassword = UnprotectSecret(text("CommonServerPass"));
        CommonDBName = text("CommonDBName");
        m_exists = true;
    }
    rs->close();
}

void clsPastelEvoSettings::Save()
{
    const QString values[] = {SqlString(Server),
                              SqlString(UserId),
                              SqlString(ProtectSecret(Password)),
                              SqlString(EvolutionDB),
                              SqlBoolean(UseDefaultEvoCommon),
                              SqlString(CommonServer),
                              SqlString(CommonUserId),
                              SqlString(ProtectSecret(CommonPassword)),
                              SqlString(CommonDBName)};
    // Runs parallel to values: the loop pairs the two by index, so a new column needs its entry at
    // the same position in both. Index 2, for example, gives "ServerPass = " followed by the
    // SqlString form of the protected password.
    static const char* const kColumns[] = {"ServerName",       "ServerUser",       "ServerPass",
                                           "EvolutionDBName",  "UseDefaultEvoCommon", "CommonServerName",
                                           "CommonServerUser", "CommonServerPass", "CommonDBName"};
    QStringList names;
    QStringList assignments;
    for (std::size_t i = 0; i < std::size(kColumns); ++i) {
        names << QString::fromLatin1(kColumns[i]);
        assignments << names.back() + u" = "_s + values[i];
    }
    // The INSERT lists names and valueList separately, so they must keep the same order and
    // length.
    QStringList valueList(std::begin(values), std::end(values));
    // Without a condition: every row takes the values.
    ExecuteCompanySql(m_exists ? u"UPDATE PastelEvoSettings SET "_s + assignments.join(u", "_s)
                               : u"INSERT INTO PastelEvoSettings ("_s + names.join(u", "_s) + u") VALUES ("_s +
                                     valueList.join(u", "_s) + u")"_s);
}

} // namespace qb

/*
 * Passes SQL to the connection layer and reads the package's application version from the company
 * database. The two wrapper calls treat failure differently: a failed query becomes a null
 * recordset, a failed statement still throws.
 */
#include "ledgerlink/evolution/clsPastelEvoDML.h"

#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

db::RecordsetPtr clsPastelEvoDML::ExecuteQueryRS(const QString& strQuery, std::int16_t connection)
{
    try {
        return m_provider.ExecuteQueryRS(strQuery, connection != 0 ? 1 : 0);
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool clsPastelEvoDML::ExecuteNonQuery(const QString& strQuery, std::int16_t connection)
{
    return m_provider.ExecuteNonQuery(strQuery, connection != 0 ? 1 : 0);
}

double clsPastelEvoInfo::GetPastelEvoVer()
{
    const db::RecordsetPtr rs =
        m_provider.ExecuteQueryRS(u"SELECT cValue FROM _etblSystem "_s + u"WHERE cIdentity = 'Ver_App'"_s, 1);
    // Guards the eof() and field() calls below, which need a recordset.
    if (!rs)
        throw Error(err::ObjectRequired, u"Object required"_s, u"clsPastelEvoInfo"_s);
    double version = 0;
    if (!rs->eof()) {
        const QString text = rs->field(u"cValue"_s).text().remove(u'.').trimmed();
        // Empty text or text with letters left in it fails the conversion; the recordset is closed
        // before the mismatch is thrown.
        bool ok = false;
        version = text.toDouble(&ok);
        if (!ok) {
            rs->close();
            throw Error::typeMismatch(u"clsPastelEvoInfo"_s);
        }
    }
    rs->close();
    return version;
}

} // namespace qb::ledgerlink::lib

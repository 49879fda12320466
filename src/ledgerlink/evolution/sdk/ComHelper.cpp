#include "ledgerlink/evolution/sdk/ComHelper.h"

#include "platform/db/OdbcDriver.h"
#include "platform/types/Error.h"

#include <QDir>
#include <QFileInfo>

#include <map>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib::evo {

namespace {

const QString Source = u"ComHelper"_s;

// The text's "Key=value" pairs by lower-case key.
std::map<QString, QString> pairsOf(const QString& text)
{
    std::map<QString, QString> pairs;
    for (const QString& part : text.split(u';')) {
        const qsizetype eq = part.indexOf(u'=');
        if (eq <= 0)
            continue;
        pairs[part.left(eq).trimmed().toLower()] = part.mid(eq + 1).trimmed();
    }
    return pairs;
}

QString valueOf(const std::map<QString, QString>& pairs, const QString& key)
{
    const auto it = pairs.find(key);
    return it == pairs.end() ? QString() : it->second;
}

} // namespace

db::ConnectionPtr openEvolutionDatabase(const QString& connectionText)
{
    const std::map<QString, QString> pairs = pairsOf(connectionText);
    const QString server = valueOf(pairs, u"server"_s);
    const QString name = valueOf(pairs, u"database"_s);
    const QString where = u"server \"%1\", database \"%2\""_s.arg(server, name);
    try {
        if (!server.isEmpty() && QFileInfo(server).isDir()) {
            const QString path = QDir(server).filePath(name + u".db"_s);
            if (name.isEmpty() || !QFileInfo::exists(path))
                throw Error(err::AdoFail, u"Cannot open database: "_s + where, Source);
            return db::openFileDatabase(path, valueOf(pairs, u"password"_s));
        }
        return db::openDriverConnection(db::OdbcDriver::connect(db::odbcConnectionString(connectionText)));
    } catch (const Error& e) {
        // The layer's own wording: the text given may hold the password.
        throw Error(e.number(), u"Cannot connect to "_s + where, Source);
    } catch (const std::exception&) {
        throw Error(err::AdoFail, u"Cannot connect to "_s + where, Source);
    }
}

ComHelper& ComHelper::process()
{
    static ComHelper helper;
    return helper;
}

void ComHelper::reset()
{
    process() = ComHelper();
}

void ComHelper::CreateCommonDBConnection(const QString& connectionText)
{
    m_common = openEvolutionDatabase(connectionText);
}

void ComHelper::CreateConnection(const QString& connectionText)
{
    m_company = openEvolutionDatabase(connectionText);
}

void ComHelper::SetBranchContext(std::int32_t branchId)
{
    if (!m_company)
        throw Error(err::AdoFail, u"No company database is connected"_s, Source);
    m_branchId = branchId;
    m_branchSet = true;
}

db::ConnectionPtr ComHelper::database(std::int32_t connection) const
{
    const db::ConnectionPtr& c = connection == 0 ? m_common : m_company;
    if (!c)
        throw Error(err::AdoFail,
                    connection == 0 ? u"No common database is connected"_s : u"No company database is connected"_s,
                    Source);
    return c;
}

db::RecordsetPtr DMLProvider::ExecuteQueryRS(const QString& query, std::int32_t connection)
{
    return ComHelper::process().database(connection)->openRecordset(query, db::CursorType::Static);
}

bool DMLProvider::ExecuteNonQuery(const QString& query, std::int32_t connection)
{
    ComHelper::process().database(connection)->execute(query);
    return true;
}

void KesPasEvoExtend::ConnectEvoSDK(const QString& commonText, const QString& commonName, const QString& companyText,
                                    const QString& companyName)
{
    // The SDK's connection is the one the helpers share; it must name the same databases.
    ComHelper& helper = ComHelper::process();
    helper.database(0);
    helper.database(1);
    if (commonName.isEmpty() || companyName.isEmpty() || commonText.isEmpty() || companyText.isEmpty())
        throw Error(err::AdoFail, u"Invalid connection values for the helper services"_s, u"KesPasEvoExtend"_s);
}

} // namespace qb::ledgerlink::lib::evo

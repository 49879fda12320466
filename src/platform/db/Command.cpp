#include "platform/db/Command.h"

#include "platform/db/DbError.h"
#include "platform/db/Driver.h"
#include "platform/db/StoredQueries.h"

namespace qb::db {

RecordsetPtr Command::execute(std::int32_t* recordsAffected, const QList<Variant>& params)
{
    if (!m_connection || !m_connection->isOpen())
        throw objectClosed();
    if (m_type == CommandType::StoredProc)
        return executeStoredProcedure(recordsAffected);
    if (recordsAffected)
        *recordsAffected = -1;
    const QStringList native = m_connection->dialect() == Dialect::File ? Connection::translateStatements(m_text)
                                                                        : QStringList{m_text};
    if (native.size() == 1) {
        auto statement = m_connection->driver().prepare(native.front(), params);
        if (statement->columnCount() > 0)
            return std::make_shared<Recordset>(m_connection, std::move(statement), CursorType::ForwardOnly,
                                               LockType::ReadOnly, native.front(), params);
    }
    std::int32_t n = 0;
    for (const QString& s : native)
        n += m_connection->executeNative(s, native.size() == 1 ? params : QList<Variant>());
    if (recordsAffected)
        *recordsAffected = n;
    return std::make_shared<Recordset>(m_connection, nullptr, CursorType::ForwardOnly, LockType::ReadOnly);
}

const Parameter& Command::parameterNamed(const QString& name) const
{
    for (const Parameter& p : m_parameters)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return p;
    throw Error(err::AdoFail, QStringLiteral("Procedure '%1' expects parameter '%2', which was not supplied.")
                                  .arg(m_text, name));
}

RecordsetPtr Command::executeStoredProcedure(std::int32_t* recordsAffected)
{
    Command statement(m_connection);
    QList<Variant> values;
    if (m_connection->dialect() == Dialect::File) {
        const StoredQuery* query = findStoredQuery(m_text);
        if (!query)
            throw Error(err::AdoFail,
                        QStringLiteral("The database engine cannot find the input table or query '%1'.").arg(m_text));
        statement.setCommandText(query->text);
        for (const QString& name : query->parameterOrder)
            values.append(parameterNamed(name).value);
    } else {
        QStringList assignments;
        for (const Parameter& p : m_parameters) {
            assignments.append(p.name + QStringLiteral(" = ?"));
            values.append(p.value);
        }
        statement.setCommandText(QStringLiteral("EXEC ") + m_text + QLatin1Char(' ') +
                                 assignments.join(QStringLiteral(", ")));
    }
    return statement.execute(recordsAffected, values);
}

} // namespace qb::db

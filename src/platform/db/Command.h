#pragma once
// ADO's command: statement text run on a connection, giving a forward-only read-only recordset
// and the number of records affected; or a stored procedure run with parameters by name.

#include "platform/db/Connection.h"

namespace qb::db {

enum class CommandType : int { Text = 1, StoredProc = 4 };

// An input parameter of a stored procedure.
struct Parameter {
    QString name;   // "@ItemCode"
    DataType type = DataType::Variant;
    std::int32_t size = 0;
    Variant value;
};

class Command {
public:
    explicit Command(ConnectionPtr connection = {}) : m_connection(std::move(connection)) {}

    void setActiveConnection(ConnectionPtr connection) { m_connection = std::move(connection); }
    const ConnectionPtr& activeConnection() const { return m_connection; }
    void setCommandText(const QString& text) { m_text = text; }
    const QString& commandText() const { return m_text; }
    void setCommandType(CommandType type) { m_type = type; }
    CommandType commandType() const { return m_type; }
    // Parameters of a stored procedure, bound by name.
    void appendParameter(Parameter parameter) { m_parameters.append(std::move(parameter)); }

    // A statement that returns rows gives an open recordset; any other gives a closed one, with
    // the rows it changed in recordsAffected.
    RecordsetPtr execute(std::int32_t* recordsAffected = nullptr, const QList<Variant>& params = {});

private:
    RecordsetPtr executeStoredProcedure(std::int32_t* recordsAffected);
    const Parameter& parameterNamed(const QString& name) const;

    ConnectionPtr m_connection;
    QString m_text;
    CommandType m_type = CommandType::Text;
    QList<Parameter> m_parameters;
};

} // namespace qb::db

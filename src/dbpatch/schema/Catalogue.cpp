#include "dbpatch/schema/Catalogue.h"

#include "platform/db/JetDdl.h"

#include <QHash>

namespace qb::schema {

namespace {

QString bracketed(const QString& name) { return u'[' + name + u']'; }

QString bracketedList(const QStringList& names)
{
    QStringList out;
    out.reserve(names.size());
    for (const QString& n : names)
        out << bracketed(n);
    return out.join(QStringLiteral(", "));
}

} // namespace

const std::vector<Table>& catalogue()
{
    static const std::vector<Table> tables = [] {
        std::vector<Table> out;
        appendSystemTables(out);
        appendLadderTables(out);
        appendBaseTables(out);
        appendUserTables(out);
        return out;
    }();
    return tables;
}

const Table* findTable(const QString& name)
{
    static const QHash<QString, const Table*> byName = [] {
        QHash<QString, const Table*> h;
        for (const Table& t : catalogue())
            h.insert(t.name.toCaseFolded(), &t);
        return h;
    }();
    return byName.value(name.toCaseFolded(), nullptr);
}

QString createTableSql(const Table& table)
{
    QStringList parts;
    parts.reserve(static_cast<qsizetype>(table.columns.size()) + 1);
    for (const Column& c : table.columns) {
        QString def = bracketed(c.name) + u' ' + c.jetType;
        if (c.notNull)
            def += QStringLiteral(" NOT NULL");
        if (c.primaryKey) {
            if (!table.primaryKeyName.isEmpty())
                def += QStringLiteral(" CONSTRAINT ") + bracketed(table.primaryKeyName);
            def += QStringLiteral(" PRIMARY KEY");
        }
        parts << def;
    }
    if (!table.primaryKey.isEmpty()) {
        QString key;
        if (!table.primaryKeyName.isEmpty())
            key = QStringLiteral("CONSTRAINT ") + bracketed(table.primaryKeyName) + u' ';
        parts << key + QStringLiteral("PRIMARY KEY (") + bracketedList(table.primaryKey) + u')';
    }
    return QStringLiteral("CREATE TABLE ") + bracketed(table.name) + QStringLiteral(" (")
        + parts.join(QStringLiteral(", ")) + u')';
}

QString createIndexSql(const Table& table, const Index& index)
{
    return QStringLiteral("CREATE ") + (index.unique ? QStringLiteral("UNIQUE ") : QString())
        + QStringLiteral("INDEX ") + bracketed(index.name) + QStringLiteral(" ON ")
        + bracketed(table.name) + QStringLiteral(" (") + bracketedList(index.columns + index.include) + u')';
}

QString createIndexIfMissingSql(const Table& table, const Index& index, bool sqlServer)
{
    const QString unique = index.unique ? QStringLiteral("UNIQUE ") : QString();
    if (sqlServer) {
        const auto literal = [](QString text) {
            return QStringLiteral("N'") + text.replace(u'\'', QStringLiteral("''")) + u'\'';
        };
        QString sql = QStringLiteral("IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = ") + literal(index.name)
            + QStringLiteral(" AND object_id = OBJECT_ID(") + literal(table.name) + QStringLiteral(")) CREATE ")
            + unique + QStringLiteral("INDEX ") + bracketed(index.name) + QStringLiteral(" ON ")
            + bracketed(table.name) + QStringLiteral(" (") + bracketedList(index.columns) + u')';
        if (!index.include.isEmpty())
            sql += QStringLiteral(" INCLUDE (") + bracketedList(index.include) + u')';
        return sql;
    }
    // The file database's own form of the Jet statement (its index name, the columns' collation).
    QString sql = db::jetddl::toSqlite(createIndexSql(table, index)).constFirst();
    const QString head = QStringLiteral("CREATE ") + unique + QStringLiteral("INDEX ");
    Q_ASSERT(sql.startsWith(head));
    return sql.insert(head.size(), QStringLiteral("IF NOT EXISTS "));
}

QString addColumnSql(const Table& table, const Column& column, bool sqlServer)
{
    const QString type = sqlServer && !column.sqlServerType.isEmpty() ? column.sqlServerType : column.jetType;
    return QStringLiteral("ALTER TABLE ") + bracketed(table.name) + QStringLiteral(" ADD ") + bracketed(column.name) +
           u' ' + type;
}

} // namespace qb::schema

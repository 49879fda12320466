#pragma once
// Every table of the company database in its form at the current version, as data shared by the
// main program, the update tool and the tests. A new company database is made from it.

#include <QString>
#include <QStringList>
#include <vector>

namespace qb::schema {

// The schema version of a new company database.
inline constexpr const char* CurrentVersion = "7.402";

struct Column {
    QString name;           // exactly as the database stores it
    QString jetType;        // in the Jet dialect's words: "VARCHAR(50)", "LONG", "BIT", "CURRENCY", "DATE",
                            // "MEMO", "Text(255)", "NUMBER", "INT", "SHORT", "AUTOINCREMENT", ...
    QString sqlServerType;  // only where a separate SQL Server type is given
    bool primaryKey = false;  // a one-column key written "PRIMARY KEY" on the column
    bool notNull = false;
    QString since;          // the version that added or last changed the column, where known
    // No step of the ladder adds it to a table that already stands: the update tool adds it where
    // missing after its ladder (or at once when no update is needed), without changing the version.
    bool addedAfterLadder = false;
};

struct Index {
    QString name;
    QStringList columns;
    bool unique = false;
    // Columns the index carries only so that a statement reading them needs no row of the table:
    // on SQL Server an INCLUDE (outside the key's size limit), on the file database after the key.
    QStringList include;
};

struct Table {
    QString name;
    std::vector<Column> columns;      // in the database's column order
    QStringList primaryKey;           // a key of several columns (empty when on a column or none)
    QString primaryKeyName;           // the key constraint's name, where given
    std::vector<Index> indexes;       // made with the table; secondary ones also by the update tool
    QStringList seedSql;              // Jet statements that fill a new company database
    QString since;                    // the version that created the table; empty for base tables
    // No step of the ladder creates it: the update tool creates it where missing after its ladder
    // (or at once when no update is needed), without changing the version.
    bool addedAfterLadder = false;
};

const std::vector<Table>& catalogue();
const Table* findTable(const QString& name);   // names compare without regard to case

// The table in Jet's DDL, with the column types as the catalogue holds them: its columns, NOT NULL,
// a one-column key on its column (named where the table names it), a key of several columns last.
QString createTableSql(const Table& table);
// CREATE [UNIQUE] INDEX of one of the table's indexes.
QString createIndexSql(const Table& table, const Index& index);
// The native statement that creates the index unless the database has one of its name: on the file
// database CREATE INDEX IF NOT EXISTS, on SQL Server the same under a test of sys.indexes.
QString createIndexIfMissingSql(const Table& table, const Index& index, bool sqlServer);
// ALTER TABLE ... ADD of one of the table's columns in Jet's words; for SQL Server with its own
// type where the column gives one (the statement is rewritten for SQL Server as any step's is).
QString addColumnSql(const Table& table, const Column& column, bool sqlServer);

// The catalogue is assembled from one function per group of tables.
void appendSystemTables(std::vector<Table>& out);      // counters, locks, workstations, sync, e-mail, ...
void appendLadderTables(std::vector<Table>& out);      // the other tables the version ladder creates
void appendBaseTables(std::vector<Table>& out);        // the tables that stand in every company database
void appendUserTables(std::vector<Table>& out);        // Users and AuditLog

} // namespace qb::schema

#pragma once
// The backend interface under the generic Connection and Recordset. The file database (SQLCipher)
// and SQL Server (ODBC) each implement it. Drivers run statement text as given: the Jet
// translation happens in the Connection before a statement reaches them.
//
// Errors are raised as qb::Error with ADO's numbers (see DbError.h), never returned as codes.

#include "platform/db/DbTypes.h"
#include "platform/types/Variant.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace qb::db {

// What a driver knows about one result column.
struct ColumnInfo {
    QString name;               // as the statement names it (an alias when one is given)
    QString declaredType;       // the base column's declared type; empty for a computed column
    DataType type = DataType::Variant;
    std::int32_t definedSize = 0;
    QString originTable;        // the base table and column behind it; empty when computed
    QString originColumn;
};

// Result columns by name: as the statement spells it, and case-folded; the first column of a
// name wins.
inline QHash<QString, int> columnIndexOf(const std::vector<ColumnInfo>& columns)
{
    QHash<QString, int> byName;
    byName.reserve(static_cast<qsizetype>(columns.size()) * 2);
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        const QString& name = columns[static_cast<std::size_t>(i)].name;
        for (const QString& key : {name, name.toCaseFolded()})
            if (!byName.contains(key))
                byName.insert(key, i);
    }
    return byName;
}

// One value of the current row as readRow gives it: what the typed reads would give, taken
// with the others of its row in one call. Left unset until readRow fills it (a fill's rows make
// a great many).
struct RowCell {
    enum Kind : std::uint8_t {
        Null,     // SQL NULL: isNull, empty text, 0
        Integer,  // a whole number: `integer`, and `real` too where Number is set
        Real,     // a number with a fraction: `real` where Number is set
        Text,     // text of a text column: `utf8`, lent until the next step
        Other,    // anything else: read it with the typed reads
    };
    Kind kind;
    bool number;   // `real` is what real() reads (not a text or currency column)
    std::int64_t integer;
    double real;
    QByteArrayView utf8;
};

// A prepared statement with its parameters bound, positioned before its first row.
class Statement {
public:
    virtual ~Statement() = default;

    virtual int columnCount() const = 0;
    virtual const ColumnInfo& column(int index) const = 0;
    // The columns by name (columnIndexOf), when the driver keeps it with a prepared statement
    // used again; null when the reader must build it.
    virtual const QHash<QString, int>* columnIndex() const { return nullptr; }
    // The column descriptions as the driver keeps them with a prepared statement, to be shared
    // rather than copied by every reader; null when the reader must copy them.
    virtual std::shared_ptr<const std::vector<ColumnInfo>> sharedColumns() const { return nullptr; }

    // Moves to the next row; false once past the last (and for a statement that returns none).
    virtual bool next() = 0;

    // The current row's value, converted to the column's type (a BIT is a bool, a CURRENCY a
    // qb::Currency, a DATE a qb::DateTime, SQL NULL is Variant::null()).
    virtual Variant value(int index) const = 0;
    // The value as the database holds it, so that an optimistic update can find the row again
    // by exactly what it read.
    virtual Variant storedValue(int index) const { return value(index); }

    // Typed reads of the current row for loops over many rows: no Variant per value where the
    // driver can help it. A non-null value reads as value() converted (a BIT as -1 or 0, a DATE
    // as its OLE number); SQL NULL reads as empty text and 0, and isNull tells it apart.
    virtual bool isNull(int index) const { return value(index).isNull(); }
    virtual QString text(int index) const { return textOf(value(index)); }
    virtual std::int64_t integer(int index) const { return integerOf(value(index)); }
    virtual double real(int index) const { return realOf(value(index)); }
    // The text of a text column as the driver holds it in UTF-8, lent until the next step, so
    // that a loop can match repeated texts without making a QString of each; false when the
    // driver has no such bytes (read text() then). SQL NULL lends empty bytes.
    virtual bool utf8(int index, QByteArrayView& out) const
    {
        (void)index;
        (void)out;
        return false;
    }

    // The columns first .. first + count - 1 of the current row at once, for loops over many rows
    // that read them all; false where the driver cannot (read each with the typed reads then).
    virtual bool readRow(int first, int count, RowCell* out) const
    {
        (void)first;
        (void)count;
        (void)out;
        return false;
    }

    static QString textOf(const Variant& v) { return v.isNull() ? QString() : v.toString(); }
    static std::int64_t integerOf(const Variant& v) { return v.isNull() ? 0 : v.toInt64(); }
    static double realOf(const Variant& v) { return v.isNull() ? 0.0 : v.toDouble(); }
};

class Driver {
public:
    virtual ~Driver() = default;

    virtual Dialect dialect() const = 0;
    // The file path, or the connection's data source with no secret in it.
    virtual QString dataSource() const = 0;
    virtual bool isOpen() const = 0;
    // Open statements stay valid objects (reading them fails) until they are destroyed.
    virtual void close() = 0;

    // Parameters are the `?` placeholders in order. A bool binds as -1/0 on the file database,
    // a Currency as a number rounded to four decimals, a DateTime as its OLE date number.
    virtual std::unique_ptr<Statement> prepare(const QString& sql, const QList<Variant>& params) = 0;
    // Runs a statement that returns no rows; the number of rows it changed.
    virtual std::int64_t execute(const QString& sql, const QList<Variant>& params) = 0;
    // A statement already translated with its values lifted out (`key` as the driver's kept
    // statements are keyed, `bound` its parameters in order): the kept statement of that text, or
    // a new one kept from now on. Null (and false) where the driver keeps no statements or the
    // text does not prepare so; the caller then takes the ordinary road.
    virtual std::unique_ptr<Statement> prepareLifted(const QByteArray& key, const QList<Variant>& bound)
    {
        (void)key;
        (void)bound;
        return nullptr;
    }
    virtual bool executeLifted(const QByteArray& key, const QList<Variant>& bound, std::int64_t& changed)
    {
        (void)key;
        (void)bound;
        (void)changed;
        return false;
    }
    // The key of the row the last INSERT on this connection added (rowid, SCOPE_IDENTITY()).
    virtual Variant lastInsertId() = 0;

    // Plain transactions; the Connection keeps the nesting. On the file database begin() takes
    // the write lock at once (BEGIN IMMEDIATE).
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;

    // The primary-key columns of a base table in key order; empty when it has none.
    virtual QStringList primaryKey(const QString& table) = 0;
    // True when every row of a base table can be found by a hidden `rowid` (SQLite).
    virtual bool hasRowId() const { return false; }
    // A table or column name quoted for this database's SQL.
    virtual QString quoteName(const QString& name) const = 0;
};

} // namespace qb::db

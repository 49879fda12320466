#include "platform/db/Recordset.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Driver.h"
#include "platform/db/JetTypes.h"
#include "platform/db/RecordsetCriteria.h"
#include "platform/db/RecordsetXml.h"

#include <QHash>

#include <algorithm>
#include <optional>
#include <vector>

namespace qb::db {

namespace {

struct Row {
    QList<Variant> values;     // as the fields show them
    QList<Variant> stored;     // as last read from (or written to) the database
    bool deleted = false;
};

// A base table behind some of the fields, and how a row of it is found again.
struct TableInfo {
    QString name;
    QList<int> fields;          // the fields that come from this table
    QList<int> keyFields;       // its primary key's fields, when all of them are selected
    bool ambiguous = false;     // the table appears twice (a self-join): its rows cannot be told apart
};

} // namespace

// The result columns: shared with the driver's kept statement while unchanged (a wide row's 144
// descriptions are not copied on every open), copied on the first change.
class ColumnVector {
public:
    ColumnVector() : m_columns(std::make_shared<std::vector<ColumnInfo>>()) {}
    void share(std::shared_ptr<const std::vector<ColumnInfo>> columns)
    {
        m_columns = std::move(columns);
        m_own = nullptr;
    }
    const ColumnInfo& operator[](std::size_t i) const { return (*m_columns)[i]; }
    std::size_t size() const { return m_columns->size(); }
    bool empty() const { return m_columns->empty(); }
    const ColumnInfo& front() const { return m_columns->front(); }
    operator const std::vector<ColumnInfo>&() const { return *m_columns; }
    void reserve(std::size_t n) { own().reserve(n); }
    void push_back(const ColumnInfo& c) { own().push_back(c); }
    void clear() { own().clear(); }

private:
    std::vector<ColumnInfo>& own()
    {
        if (!m_own) {
            auto copy = std::make_shared<std::vector<ColumnInfo>>(*m_columns);
            m_own = copy.get();
            m_columns = std::move(copy);
        }
        return *m_own;
    }
    std::shared_ptr<const std::vector<ColumnInfo>> m_columns;
    std::vector<ColumnInfo>* m_own = nullptr;   // m_columns, when this set holds its own copy

public:
    // Null while the set holds its own copy, which may still change.
    std::shared_ptr<const void> token() const { return m_own ? nullptr : m_columns; }
};

struct Recordset::Impl {
    std::shared_ptr<Connection> connection;
    std::unique_ptr<Statement> statement;
    QString sql;
    QList<Variant> params;
    CursorType cursor = CursorType::ForwardOnly;
    LockType lock = LockType::ReadOnly;
    bool open = false;
    bool streaming = false;
    bool memory = false;         // belongs to no connection

    ColumnVector columns;
    std::vector<std::int32_t> attributes;
    std::vector<std::unique_ptr<Field>> fields;   // made when first asked for
    QHash<QString, int> byName;
    std::vector<TableInfo> tables;
    std::vector<int> tableOfField;   // index into tables, -1 for a computed field

    std::vector<Row> rows;
    std::vector<int> view;       // the rows the set shows, in its order (filter and sort)
    int pos = 0;                 // into view: -1 before the first row, view.size() after the last
    QString filterText;
    criteria::Criteria filterCriteria;
    QString sortText;
    std::vector<criteria::SortKey> sortKeys;
    bool streamEof = false;      // streaming: past the last row
    bool streamHadRow = false;

    EditMode mode = EditMode::None;
    Row backup;
    std::vector<bool> changed;
    int posBeforeAdd = 0;

    bool updatable() const { return lock != LockType::ReadOnly; }
    int live = 0;                // rows of the view not deleted
    int liveCount() const { return live; }
    bool onRow() const
    {
        if (!open)
            throw objectClosed();
        if (streaming)
            return !streamEof;
        return pos >= 0 && pos < viewSize() && !rowAt(pos).deleted;
    }
    int viewSize() const { return static_cast<int>(view.size()); }
    Row& rowAt(int p) { return rows[static_cast<std::size_t>(view[static_cast<std::size_t>(p)])]; }
    const Row& rowAt(int p) const { return rows[static_cast<std::size_t>(view[static_cast<std::size_t>(p)])]; }
    // Shows the rows not deleted that pass the filter, in the sort order (stable, so that equal
    // rows keep the order they were read in), and moves to the first.
    void rebuildView()
    {
        view.clear();
        for (int i = 0; i < static_cast<int>(rows.size()); ++i)
            if (!rows[static_cast<std::size_t>(i)].deleted && filterCriteria.matches(rows[static_cast<std::size_t>(i)].values))
                view.push_back(i);
        if (!sortKeys.empty())
            std::stable_sort(view.begin(), view.end(), [this](int a, int b) {
                const Row& ra = rows[static_cast<std::size_t>(a)];
                const Row& rb = rows[static_cast<std::size_t>(b)];
                for (const criteria::SortKey& k : sortKeys) {
                    const int c = criteria::compareValues(ra.values[k.field], rb.values[k.field]);
                    if (c != 0)
                        return k.descending ? c > 0 : c < 0;
                }
                return false;
            });
        live = viewSize();
        pos = 0;
    }
    // The rows as a file or a caller sees them.
    void resetRows()
    {
        rows.clear();
        view.clear();
        live = 0;
        pos = 0;
    }
    criteria::FieldLookup lookup() const
    {
        return [this](const QString& name) { return indexOf(name); };
    }
    // The snapshot's current row (a streaming set keeps none: it is read-only).
    Row& current()
    {
        if (streaming)
            throw updateNotSupported();
        if (!onRow())
            throw noCurrentRecord();
        return rowAt(pos);
    }
    void readRow(Row& row) const
    {
        const int n = statement->columnCount();
        row.values.resize(n);
        for (int i = 0; i < n; ++i)
            row.values[i] = statement->value(i);
        if (!updatable())
            return;   // only an update needs to find the row again by what was read
        row.stored.resize(n);
        for (int i = 0; i < n; ++i)
            row.stored[i] = statement->storedValue(i);
    }
    // A streaming set reads its values straight from the statement's current row.
    void fetchStream()
    {
        if (!connection->isOpen())
            throw objectClosed();
        streamEof = !statement->next();
        streamHadRow = streamHadRow || !streamEof;
    }
    Variant valueAt(int index)
    {
        if (const Statement* row = streamRow())
            return row->value(index);
        return current().values[index];
    }
    // The statement positioned on the current row of a streaming set; null for a snapshot.
    const Statement* streamRow() const
    {
        if (!streaming)
            return nullptr;
        if (!onRow())
            throw noCurrentRecord();
        return statement.get();
    }
    int indexOf(const QString& name) const
    {
        auto it = byName.constFind(name);
        if (it == byName.constEnd())
            it = byName.constFind(name.toCaseFolded());
        return it == byName.constEnd() ? -1 : *it;
    }
};

// ---- Field ----------------------------------------------------------------------------------

const QString& Field::name() const { return m_owner->d->columns[static_cast<std::size_t>(m_index)].name; }
DataType Field::type() const { return m_owner->d->columns[static_cast<std::size_t>(m_index)].type; }
std::int32_t Field::definedSize() const { return m_owner->d->columns[static_cast<std::size_t>(m_index)].definedSize; }
const QString& Field::originTable() const { return m_owner->d->columns[static_cast<std::size_t>(m_index)].originTable; }
const QString& Field::originColumn() const
{
    return m_owner->d->columns[static_cast<std::size_t>(m_index)].originColumn;
}

std::int32_t Field::attributes() const { return m_owner->d->attributes[static_cast<std::size_t>(m_index)]; }

Variant Field::value() const { return m_owner->d->valueAt(m_index); }

bool Field::isNull() const
{
    const Statement* row = m_owner->d->streamRow();
    return row ? row->isNull(m_index) : value().isNull();
}

QString Field::text() const
{
    const Statement* row = m_owner->d->streamRow();
    return row ? row->text(m_index) : Statement::textOf(value());
}

std::int64_t Field::integer() const
{
    const Statement* row = m_owner->d->streamRow();
    return row ? row->integer(m_index) : Statement::integerOf(value());
}

bool Field::utf8(QByteArrayView& out) const
{
    const Statement* row = m_owner->d->streamRow();
    return row && row->utf8(m_index, out);
}

double Field::real() const
{
    const Statement* row = m_owner->d->streamRow();
    return row ? row->real(m_index) : Statement::realOf(value());
}

namespace {

// A value put into a field of an in-memory set: converted to its type, and refused (as ADO
// refuses it) when text or bytes are longer than the field.
Variant toMemoryField(const ColumnInfo& column, const Variant& value)
{
    Variant converted;
    switch (column.type) {
    case DataType::DBDate:
    case DataType::DBTime:
    case DataType::DBTimeStamp:
        converted = value.isNull() || value.isEmpty() ? Variant::null() : Variant(value.toDate());
        break;
    case DataType::Variant: converted = value.isEmpty() ? Variant::null() : value; break;
    default: converted = toFieldType(column.type, value); break;
    }
    if (column.definedSize > 0) {
        if (const QString* text = converted.get<QString>(); text && isTextType(column.type) && text->size() > column.definedSize)
            throw fieldNotUpdatable(column.name);
        if (const QByteArray* bytes = converted.get<QByteArray>();
            bytes && isBinaryType(column.type) && bytes->size() > column.definedSize)
            throw fieldNotUpdatable(column.name);
    }
    return converted;
}

} // namespace

void Field::setValue(const Variant& value)
{
    Recordset::Impl& d = *m_owner->d;
    if (!d.open)
        throw objectClosed();
    if (!d.updatable())
        throw updateNotSupported();
    if (!d.memory) {
        const int t = d.tableOfField[static_cast<std::size_t>(m_index)];
        if (t < 0 || d.tables[static_cast<std::size_t>(t)].ambiguous)
            throw fieldNotUpdatable(name());
    }
    Row& row = d.current();
    const ColumnInfo& column = d.columns[static_cast<std::size_t>(m_index)];
    const Variant converted = d.memory ? toMemoryField(column, value) : toFieldType(type(), value);
    if (d.mode == EditMode::None) {
        d.backup = row;
        d.changed.assign(d.columns.size(), false);
        d.mode = EditMode::InProgress;
    }
    row.values[m_index] = converted;
    d.changed[static_cast<std::size_t>(m_index)] = true;
}

// ---- Recordset ------------------------------------------------------------------------------

Recordset::Recordset(std::shared_ptr<Connection> connection, std::unique_ptr<Statement> statement, CursorType cursor,
                     LockType lock, const QString& nativeSql, const QList<Variant>& params)
    : d(std::make_unique<Impl>())
{
    d->connection = std::move(connection);
    d->statement = std::move(statement);
    d->sql = nativeSql;
    d->params = params;
    d->cursor = cursor == CursorType::Unspecified ? CursorType::ForwardOnly : cursor;
    d->lock = lock == LockType::Unspecified ? LockType::ReadOnly : lock;
    if (!d->statement)
        return;   // a command that returned no rows gives a closed recordset
    d->open = true;

    const int n = d->statement->columnCount();
    if (auto shared = d->statement->sharedColumns()) {
        d->columns.share(std::move(shared));
    } else {
        d->columns.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            d->columns.push_back(d->statement->column(i));
    }
    d->attributes.assign(static_cast<std::size_t>(n), fieldattr::MayBeNull | fieldattr::IsNullable);
    d->fields.resize(static_cast<std::size_t>(n));
    // Found by the name as the statement spells it, or without regard to case.
    if (const QHash<QString, int>* kept = d->statement->columnIndex())
        d->byName = *kept;
    else
        d->byName = columnIndexOf(d->columns);

    // Which base table each field comes from, and how its rows are found again.
    d->tableOfField.assign(static_cast<std::size_t>(n), -1);
    if (d->updatable()) {
        for (int i = 0; i < n; ++i) {
            const ColumnInfo& c = d->columns[static_cast<std::size_t>(i)];
            if (c.originTable.isEmpty() || c.originColumn.isEmpty())
                continue;
            int t = 0;
            for (; t < static_cast<int>(d->tables.size()); ++t)
                if (d->tables[static_cast<std::size_t>(t)].name.compare(c.originTable, Qt::CaseInsensitive) == 0)
                    break;
            if (t == static_cast<int>(d->tables.size()))
                d->tables.push_back(TableInfo{c.originTable, {}, {}, false});
            TableInfo& table = d->tables[static_cast<std::size_t>(t)];
            for (int f : table.fields)
                if (d->columns[static_cast<std::size_t>(f)].originColumn.compare(c.originColumn, Qt::CaseInsensitive) == 0)
                    table.ambiguous = true;
            table.fields.append(i);
            d->tableOfField[static_cast<std::size_t>(i)] = t;
        }
        for (TableInfo& table : d->tables) {
            const QStringList key = d->connection->driver().primaryKey(table.name);
            for (const QString& k : key) {
                int found = -1;
                for (int f : table.fields)
                    if (d->columns[static_cast<std::size_t>(f)].originColumn.compare(k, Qt::CaseInsensitive) == 0)
                        found = f;
                if (found < 0) {
                    table.keyFields.clear();
                    break;
                }
                table.keyFields.append(found);
            }
        }
    }

    // Forward-only read-only sets stream; every other takes its rows now, so that editing the
    // rows while walking them never meets the open read.
    d->streaming = d->cursor == CursorType::ForwardOnly && !d->updatable();
    if (d->streaming) {
        d->fetchStream();
    } else {
        while (d->statement->next()) {
            Row row;
            d->readRow(row);
            d->rows.push_back(std::move(row));
        }
        d->statement.reset();
        d->rebuildView();
    }
}

Recordset::Recordset() : d(std::make_unique<Impl>())
{
    d->memory = true;
    d->cursor = CursorType::Static;
}

Recordset::~Recordset() = default;

bool Recordset::isOpen() const { return d->open; }

void Recordset::close()
{
    if (!d->open)
        return;
    d->mode = EditMode::None;
    d->statement.reset();
    d->resetRows();
    d->filterText.clear();
    d->filterCriteria = {};
    d->sortText.clear();
    d->sortKeys.clear();
    d->open = false;
}

bool Recordset::eof() const
{
    if (!d->open)
        throw objectClosed();
    if (d->streaming)
        return d->streamEof;
    return d->pos >= d->viewSize() || (d->liveCount() == 0 && d->pos < 0);
}

bool Recordset::bof() const
{
    if (!d->open)
        throw objectClosed();
    if (d->streaming)
        return d->streamEof && !d->streamHadRow;
    return d->pos < 0 || (d->liveCount() == 0 && d->pos >= d->viewSize());
}

void Recordset::moveFirst()
{
    if (!d->open)
        throw objectClosed();
    if (d->mode != EditMode::None)
        update();
    if (d->streaming) {
        d->statement = d->connection->driver().prepare(d->sql, d->params);
        d->streamHadRow = false;
        d->fetchStream();
        return;
    }
    if (d->liveCount() == 0)
        throw noCurrentRecord();
    d->pos = 0;
    while (d->rowAt(d->pos).deleted)
        ++d->pos;
}

void Recordset::moveNext()
{
    if (!d->open)
        throw objectClosed();
    if (eof())
        throw noCurrentRecord();
    if (d->mode != EditMode::None)
        update();
    if (d->streaming) {
        d->fetchStream();
        return;
    }
    const int n = d->viewSize();
    do
        ++d->pos;
    while (d->pos < n && d->rowAt(d->pos).deleted);
}

void Recordset::movePrevious()
{
    if (!d->open)
        throw objectClosed();
    if (d->cursor == CursorType::ForwardOnly)
        throw cannotFetchBackwards();
    if (bof())
        throw noCurrentRecord();
    if (d->mode != EditMode::None)
        update();
    do
        --d->pos;
    while (d->pos >= 0 && d->rowAt(d->pos).deleted);
}

void Recordset::moveLast()
{
    if (!d->open)
        throw objectClosed();
    if (d->cursor == CursorType::ForwardOnly)
        throw cannotFetchBackwards();
    if (d->mode != EditMode::None)
        update();
    if (d->liveCount() == 0)
        throw noCurrentRecord();
    d->pos = d->viewSize() - 1;
    while (d->rowAt(d->pos).deleted)
        --d->pos;
}

std::int32_t Recordset::recordCount() const
{
    if (!d->open)
        throw objectClosed();
    if (d->cursor == CursorType::ForwardOnly)
        return -1;
    return d->liveCount();
}

int Recordset::fieldCount() const
{
    if (!d->open)
        throw objectClosed();
    return static_cast<int>(d->fields.size());
}

const Statement* Recordset::streamingRow() const
{
    return d->open && d->streaming && d->onRow() ? d->statement.get() : nullptr;
}

Field& Recordset::field(int index)
{
    if (!d->open)
        throw objectClosed();
    if (index < 0 || index >= static_cast<int>(d->fields.size()))
        throw itemNotFound(QString::number(index));
    return fieldAt(index);
}

Field& Recordset::field(const QString& name)
{
    if (!d->open)
        throw objectClosed();
    const int index = d->indexOf(name);
    if (index < 0)
        throw itemNotFound(name);
    return fieldAt(index);
}

int Recordset::fieldIndex(const QString& name) const { return d->indexOf(name); }

std::shared_ptr<const void> Recordset::columnsToken() const { return d->columns.token(); }

Field& Recordset::fieldAt(int index)
{
    std::unique_ptr<Field>& f = d->fields[static_cast<std::size_t>(index)];
    if (!f)
        f.reset(new Field(this, index));
    return *f;
}

EditMode Recordset::editMode() const { return d->mode; }
CursorType Recordset::cursorType() const { return d->cursor; }
LockType Recordset::lockType() const { return d->lock; }

void Recordset::addNew()
{
    if (!d->open)
        throw objectClosed();
    if (!d->updatable())
        throw updateNotSupported();
    if (d->mode != EditMode::None)
        update();
    if (!d->memory && d->tables.empty())
        throw fieldNotUpdatable(d->columns.empty() ? QString() : d->columns.front().name);
    Row row;
    const int n = static_cast<int>(d->columns.size());
    row.values.reserve(n);
    row.stored.reserve(n);
    for (int i = 0; i < n; ++i) {
        row.values.append(Variant::null());
        row.stored.append(Variant::null());
    }
    d->posBeforeAdd = d->pos;
    d->rows.push_back(std::move(row));
    d->view.push_back(static_cast<int>(d->rows.size()) - 1);
    ++d->live;
    d->pos = d->viewSize() - 1;
    d->changed.assign(d->columns.size(), false);
    d->mode = EditMode::Add;
}

void Recordset::cancelUpdate()
{
    if (!d->open)
        throw objectClosed();
    if (d->mode == EditMode::Add) {
        d->rows.pop_back();
        d->view.pop_back();
        --d->live;
        d->pos = d->posBeforeAdd;
    } else if (d->mode == EditMode::InProgress) {
        d->current() = d->backup;
    }
    d->mode = EditMode::None;
}

namespace {

// "col = ?" for a value, "col IS NULL" for Null; the value is appended to params.
QString matchTerm(Driver& driver, const QString& column, const Variant& stored, QList<Variant>& params)
{
    if (stored.isNull() || stored.isEmpty())
        return driver.quoteName(column) + QStringLiteral(" IS NULL");
    params.append(stored);
    return driver.quoteName(column) + QStringLiteral(" = ?");
}

} // namespace

// The WHERE clause that finds the row of one table again: its key, or, without the key in the
// selection, the first row holding every value read of it; then the original values of the
// changed columns, so that a change made meanwhile by someone else is noticed.
static QString locateRow(Driver& driver, const std::vector<ColumnInfo>& columns, const TableInfo& table, const Row& row,
                         const std::vector<bool>& changed, QList<Variant>& params)
{
    QStringList terms;
    if (!table.keyFields.isEmpty()) {
        for (int f : table.keyFields)
            terms.append(matchTerm(driver, columns[static_cast<std::size_t>(f)].originColumn, row.stored[f], params));
        for (int f : table.fields)
            if (changed[static_cast<std::size_t>(f)] && !table.keyFields.contains(f))
                terms.append(matchTerm(driver, columns[static_cast<std::size_t>(f)].originColumn, row.stored[f], params));
        return terms.join(QStringLiteral(" AND "));
    }
    for (int f : table.fields)
        terms.append(matchTerm(driver, columns[static_cast<std::size_t>(f)].originColumn, row.stored[f], params));
    const QString all = terms.join(QStringLiteral(" AND "));
    if (driver.hasRowId())
        return QStringLiteral("rowid = (SELECT rowid FROM %1 WHERE %2 LIMIT 1)").arg(driver.quoteName(table.name), all);
    return all;
}

void Recordset::update()
{
    if (!d->open)
        throw objectClosed();
    if (d->mode == EditMode::None)
        return;
    if (d->memory) {
        Row& row = d->current();
        row.stored = row.values;
        d->mode = EditMode::None;
        return;
    }
    if (!d->connection->isOpen())
        throw objectClosed();
    Driver& driver = d->connection->driver();
    Row& row = d->current();
    // A row over several tables is written whole or not at all. A single statement needs no
    // transaction of its own, so that a failed update inside a caller's transaction leaves it
    // usable: nothing was written.
    int tablesWritten = 0;
    for (const TableInfo& table : d->tables) {
        bool any = false;
        for (int f : table.fields)
            any = any || d->changed[static_cast<std::size_t>(f)];
        tablesWritten += any ? 1 : 0;
    }
    std::optional<TransactionGuard> guard;
    if (tablesWritten > 1)
        guard.emplace(*d->connection);
    if (d->mode == EditMode::InProgress) {
        for (std::size_t t = 0; t < d->tables.size(); ++t) {
            const TableInfo& table = d->tables[t];
            QStringList sets;
            QList<Variant> params;
            for (int f : table.fields)
                if (d->changed[static_cast<std::size_t>(f)]) {
                    sets.append(driver.quoteName(d->columns[static_cast<std::size_t>(f)].originColumn) + QStringLiteral(" = ?"));
                    params.append(row.values[f]);
                }
            if (sets.isEmpty())
                continue;
            const QString where = locateRow(driver, d->columns, table, row, d->changed, params);
            const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                    .arg(driver.quoteName(table.name), sets.join(QStringLiteral(", ")), where);
            if (driver.execute(sql, params) == 0)
                throw rowCannotBeLocated();
        }
    } else {
        bool insertedAny = false;
        for (std::size_t t = 0; t < d->tables.size(); ++t) {
            const TableInfo& table = d->tables[t];
            QStringList names;
            QStringList marks;
            QList<Variant> params;
            for (int f : table.fields)
                if (d->changed[static_cast<std::size_t>(f)]) {
                    names.append(driver.quoteName(d->columns[static_cast<std::size_t>(f)].originColumn));
                    marks.append(QStringLiteral("?"));
                    params.append(row.values[f]);
                }
            if (names.isEmpty() && (insertedAny || t + 1 < d->tables.size()))
                continue;   // a table of a join that was given nothing gets no row
            const QString sql =
                names.isEmpty()
                    ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(driver.quoteName(table.name))
                    : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(driver.quoteName(table.name), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
            driver.execute(sql, params);
            insertedAny = true;

            // Read the new row back: its AUTOINCREMENT key and the defaults the database filled in.
            QStringList selected;
            for (int f : table.fields)
                selected.append(driver.quoteName(d->columns[static_cast<std::size_t>(f)].originColumn));
            const Variant id = driver.lastInsertId();
            QString where;
            QList<Variant> keyParams;
            if (driver.hasRowId()) {
                where = QStringLiteral("rowid = ?");
                keyParams.append(id);
            } else if (table.keyFields.size() == 1 && !d->changed[static_cast<std::size_t>(table.keyFields.front())]) {
                where = driver.quoteName(d->columns[static_cast<std::size_t>(table.keyFields.front())].originColumn) +
                        QStringLiteral(" = ?");
                keyParams.append(id);
            } else if (!table.keyFields.isEmpty()) {
                QStringList terms;
                for (int f : table.keyFields)
                    terms.append(matchTerm(driver, d->columns[static_cast<std::size_t>(f)].originColumn, row.values[f], keyParams));
                where = terms.join(QStringLiteral(" AND "));
            }
            if (where.isEmpty()) {
                for (int f : table.fields)
                    row.stored[f] = row.values[f];
                continue;
            }
            auto back = driver.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                           .arg(selected.join(QStringLiteral(", ")), driver.quoteName(table.name), where),
                                       keyParams);
            if (back->next()) {
                for (int k = 0; k < table.fields.size(); ++k) {
                    const int f = table.fields[k];
                    row.values[f] = back->value(k);
                    row.stored[f] = back->storedValue(k);
                }
            }
        }
    }
    if (guard)
        guard->commit();
    if (d->mode == EditMode::InProgress)
        for (std::size_t f = 0; f < d->columns.size(); ++f)
            if (d->changed[f])
                row.stored[static_cast<int>(f)] = row.values[static_cast<int>(f)];
    d->mode = EditMode::None;
}

void Recordset::deleteCurrent()
{
    if (!d->open)
        throw objectClosed();
    if (!d->updatable())
        throw updateNotSupported();
    if (d->mode == EditMode::Add) {
        cancelUpdate();   // the new row was never saved: deleting it is dropping it
        return;
    }
    if (d->mode != EditMode::None)
        cancelUpdate();
    Row& row = d->current();
    if (d->memory) {
        row.deleted = true;
        --d->live;
        return;
    }
    if (d->tables.empty())
        throw fieldNotUpdatable(d->columns.empty() ? QString() : d->columns.front().name);
    const TableInfo& table = d->tables.front();
    if (table.ambiguous)
        throw fieldNotUpdatable(table.name);
    Driver& driver = d->connection->driver();
    QList<Variant> params;
    const std::vector<bool> none(d->columns.size(), false);
    const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2")
                            .arg(driver.quoteName(table.name), locateRow(driver, d->columns, table, row, none, params));
    if (driver.execute(sql, params) == 0)
        throw rowCannotBeLocated();
    row.deleted = true;
    --d->live;
}

// ---- In-memory sets and files ---------------------------------------------------------------

namespace {

Error objectOpen() { return dbError(3705, QStringLiteral("Operation is not allowed when the object is open.")); }

Error notAllowed() { return dbError(err::AdoNotAllowed, QStringLiteral("Operation is not allowed in this context.")); }

Error notCapable()
{
    return dbError(adoerr::NotSupported,
                   QStringLiteral("Object or provider is not capable of performing requested operation."));
}

} // namespace

void Recordset::appendField(const QString& name, DataType type, std::int32_t definedSize, std::int32_t attributes)
{
    if (!d->memory || d->open)
        throw notAllowed();
    if (name.isEmpty())
        throw criteria::badArguments();
    if (d->indexOf(name) >= 0)
        throw dbError(3367, QStringLiteral("Object is already in collection. Cannot append."));
    ColumnInfo column;
    column.name = name;
    column.type = type;
    column.definedSize = definedSize;
    const int index = static_cast<int>(d->columns.size());
    d->columns.push_back(column);
    d->attributes.push_back(attributes);
    d->fields.push_back(std::unique_ptr<Field>(new Field(this, index)));
    for (const QString& key : {name, name.toCaseFolded()})
        if (!d->byName.contains(key))
            d->byName.insert(key, index);
}

void Recordset::appendFieldsOf(const Recordset& other)
{
    if (!d->memory || d->open || !d->columns.empty())
        throw notAllowed();
    d->columns = other.d->columns;
    d->attributes = other.d->attributes;
    d->byName = other.d->byName;
    d->fields.reserve(d->columns.size());
    for (std::size_t index = 0; index < d->columns.size(); ++index)
        d->fields.push_back(std::unique_ptr<Field>(new Field(this, static_cast<int>(index))));
}

void Recordset::open(CursorType cursor, LockType lock)
{
    if (!d->memory)
        throw notAllowed();
    if (d->open)
        throw objectOpen();
    if (d->columns.empty())
        throw notAllowed();
    // A set held by the client is always static; only the lock type is the caller's to choose.
    (void)cursor;
    d->cursor = CursorType::Static;
    d->lock = lock == LockType::Unspecified ? LockType::BatchOptimistic : lock;
    d->resetRows();
    d->mode = EditMode::None;
    d->open = true;
}

void Recordset::openFile(const QString& path, CursorType cursor, LockType lock)
{
    if (!d->memory)
        throw notAllowed();
    if (d->open)
        throw objectOpen();
    xmlrowset::Rowset file = xmlrowset::read(path);
    d->columns.clear();
    d->attributes.clear();
    d->fields.clear();
    d->byName.clear();
    for (const xmlrowset::FieldDef& f : file.fields)
        appendField(f.name, f.type, f.definedSize, f.attributes);
    open(cursor, lock);
    for (QList<Variant>& values : file.rows) {
        Row row;
        row.values = std::move(values);
        row.stored = row.values;
        d->rows.push_back(std::move(row));
    }
    d->rebuildView();
}

void Recordset::save(const QString& path, PersistFormat format)
{
    if (!d->open)
        throw objectClosed();
    if (format != PersistFormat::XML)
        throw notCapable();
    if (d->streaming)
        throw notCapable();
    if (d->mode != EditMode::None)
        update();
    xmlrowset::Rowset file;
    for (std::size_t i = 0; i < d->columns.size(); ++i)
        file.fields.push_back({d->columns[i].name, d->columns[i].type, d->columns[i].definedSize, d->attributes[i]});
    for (int p = 0; p < d->viewSize(); ++p)
        if (!d->rowAt(p).deleted)
            file.rows.push_back(d->rowAt(p).values);
    xmlrowset::write(path, file);
    d->pos = 0;
    while (d->pos < d->viewSize() && d->rowAt(d->pos).deleted)
        ++d->pos;
}

// ---- Filter, Sort, Find ---------------------------------------------------------------------

void Recordset::setFilter(const QString& criteriaText)
{
    if (!d->open)
        throw objectClosed();
    if (d->streaming)
        throw notCapable();
    criteria::Criteria parsed = criteria::Criteria::parse(criteriaText, d->lookup(), false);
    if (d->mode != EditMode::None)
        update();
    d->filterCriteria = std::move(parsed);
    d->filterText = d->filterCriteria.isEmpty() ? QString() : criteriaText;
    d->rebuildView();
}

QString Recordset::filter() const { return d->filterText; }

void Recordset::setSort(const QString& sortText)
{
    if (!d->open)
        throw objectClosed();
    if (d->streaming)
        throw notCapable();
    std::vector<criteria::SortKey> keys = criteria::parseSort(sortText, d->lookup());
    if (d->mode != EditMode::None)
        update();
    d->sortKeys = std::move(keys);
    d->sortText = d->sortKeys.empty() ? QString() : sortText;
    d->rebuildView();
}

QString Recordset::sort() const { return d->sortText; }

void Recordset::find(const QString& criterion, std::int32_t skipRecords, SearchDirection direction, FindStart start)
{
    if (!d->open)
        throw objectClosed();
    if (d->streaming)
        throw notCapable();
    const criteria::Criteria parsed = criteria::Criteria::parse(criterion, d->lookup(), true);
    if (parsed.isEmpty())
        throw criteria::badArguments();
    const bool backward = direction == SearchDirection::Backward;
    if (backward && d->cursor == CursorType::ForwardOnly)
        throw cannotFetchBackwards();
    if (skipRecords < 0)
        throw criteria::badArguments();
    int from = d->pos;
    switch (start) {
    case FindStart::First: from = 0; break;
    case FindStart::Last: from = d->viewSize() - 1; break;
    case FindStart::Current:
        if (!d->onRow())
            throw noCurrentRecord();
        break;
    }
    if (d->mode != EditMode::None)
        update();
    const int step = backward ? -1 : 1;
    const int n = d->viewSize();
    for (int p = from + step * skipRecords; p >= 0 && p < n; p += step) {
        const Row& row = d->rowAt(p);
        if (!row.deleted && parsed.matches(row.values)) {
            d->pos = p;
            return;
        }
    }
    d->pos = backward ? -1 : n;
}

} // namespace qb::db

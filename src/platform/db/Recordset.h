#pragma once
// ADO's recordset and field over a Connection. Forward-only read-only sets stream their rows;
// every other combination takes a snapshot at open (so RecordCount is exact, and rows can be
// edited while the set is walked). Edits are optimistic: Update finds the row again by its key
// (or by what was read of it) plus the original values of the changed columns, and raises
// 0x80004005 when it is gone or was changed meanwhile.
//
// A recordset made with no connection lives in memory: fields are appended, then it is opened and
// filled with AddNew/Update; it can be saved to a file in ADO's XML rowset format and opened from
// one. Filter, Sort and Find work on every set that holds its rows (static, updatable and
// in-memory ones).

#include "platform/db/DbTypes.h"
#include "platform/types/Variant.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

namespace qb::db {

class Connection;
class Recordset;
class Statement;
using RecordsetPtr = std::shared_ptr<Recordset>;

// Field attributes, ADO's bits.
namespace fieldattr {
constexpr std::int32_t Unspecified = -1;
constexpr std::int32_t MayDefer = 0x2;
constexpr std::int32_t Updatable = 0x4;
constexpr std::int32_t Fixed = 0x10;
constexpr std::int32_t IsNullable = 0x20;
constexpr std::int32_t MayBeNull = 0x40;
constexpr std::int32_t Long = 0x80;
} // namespace fieldattr

enum class PersistFormat : int { ADTG = 0, XML = 1 };
enum class SearchDirection : int { Backward = -1, Forward = 1 };
// Where Find starts: the current row, the first or the last.
enum class FindStart : int { Current = 0, First = 1, Last = 2 };

class Field {
public:
    const QString& name() const;
    DataType type() const;
    std::int32_t definedSize() const;
    std::int32_t attributes() const;
    // The current row's value; throws 3021 when there is no current row.
    Variant value() const;
    // Converts to the field's type (a bool into a BIT, a number into a CURRENCY rounded to four
    // decimals, ...) and starts an edit of the current row when none is in progress.
    void setValue(const Variant& value);
    bool isNull() const;
    // Typed reads (Statement's): a forward-only read-only set takes them from the driver's row
    // with no Variant in between. Null reads as empty text and 0.
    QString text() const;
    std::int64_t integer() const;
    double real() const;
    // Statement::utf8 of the driver's row on a forward-only read-only set; false elsewhere.
    bool utf8(QByteArrayView& out) const;

    // The base table and column behind the field; empty for a computed one.
    const QString& originTable() const;
    const QString& originColumn() const;

private:
    friend class Recordset;
    Field(Recordset* owner, int index) : m_owner(owner), m_index(index) {}
    Recordset* m_owner;
    int m_index;
};

class Recordset {
public:
    // Opened by Connection::openRecordset and Command::execute; the statement's text and
    // parameters (as the driver runs them) let a forward-only set run again for moveFirst.
    // Without a statement the recordset is closed.
    Recordset(std::shared_ptr<Connection> connection, std::unique_ptr<Statement> statement, CursorType cursor,
              LockType lock, const QString& nativeSql = QString(), const QList<Variant>& params = {});
    // A closed recordset that belongs to no connection: append its fields, then open it.
    Recordset();
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    bool isOpen() const;

    // In-memory sets. appendField only while closed (3219 otherwise), a name once (3367); a text
    // or binary field refuses a longer value than definedSize (when not 0) with 0x80040E21.
    void appendField(const QString& name, DataType type, std::int32_t definedSize = 0, std::int32_t attributes = 0);
    // Appends every field of another set, as appendField would one by one, to a set that has none
    // yet (3219 when open or already holding fields); cheap where many sets share one shape.
    void appendFieldsOf(const Recordset& other);
    // Opens the appended fields as an empty set. Client-side sets always behave as static ones
    // (exact RecordCount, every move) whatever cursor is asked for; the lock decides whether rows
    // may be added or changed (ReadOnly refuses with 3251).
    void open(CursorType cursor = CursorType::Unspecified, LockType lock = LockType::Unspecified);
    // Opens a file written by save(): the fields its schema declares (an older file may declare
    // fewer) and its rows, positioned on the first row; a value a row lacks reads as Null. A
    // missing file, or one that is not a rowset, raises 0x80004005.
    void openFile(const QString& path, CursorType cursor = CursorType::Unspecified,
                  LockType lock = LockType::Unspecified);
    // Writes the visible rows (the filter applies, in the sort order) to path in ADO's XML rowset
    // format. The file is written beside and then put in place, so that a failure leaves the old
    // one. An existing file is replaced. Only PersistFormat::XML is supported.
    void save(const QString& path, PersistFormat format = PersistFormat::XML);
    // An edit in progress is dropped.
    void close();

    bool eof() const;
    bool bof() const;
    // Moving away from an edited row saves it first, as ADO does.
    void moveFirst();   // a forward-only set runs its statement again
    void moveNext();
    void movePrevious();
    void moveLast();

    // -1 for a forward-only cursor, otherwise the exact number of rows.
    std::int32_t recordCount() const;

    int fieldCount() const;
    // A forward-only read-only set's current row as the driver holds it, for a load that reads
    // many thousand rows by position with the typed reads; null for every other set. Valid until
    // the next move; reading past eof is the caller's fault.
    const Statement* streamingRow() const;
    Field& field(int index);                 // 3265 when out of range
    Field& field(const QString& name);       // case-insensitive; 3265 when unknown
    Variant value(const QString& name) const { return const_cast<Recordset*>(this)->field(name).value(); }
    // The field's position by name (as field(name) finds it); -1 when unknown.
    int fieldIndex(const QString& name) const;
    // Stands for this set's columns: two sets with the same token have the same columns in the
    // same places (a kept statement's), so a reader may keep the positions it found by name.
    std::shared_ptr<const void> columnsToken() const;
    void setValue(const QString& name, const Variant& value) { field(name).setValue(value); }

    // A new row, all Null, saved by update(); an AUTOINCREMENT key (and every other column the
    // database filled in) is readable after update().
    void addNew();
    void update();
    void cancelUpdate();
    // Deletes the current row at once; it stays current (its values unreadable) until a move.
    void deleteCurrent();

    // Criteria as ADO takes them: "Code = 'A' AND (Qty > 5 OR Name LIKE 'Sm*')", dates as
    // #m/d/yyyy#, "Field = Null"; an empty text clears it. The set moves to its first visible
    // row and RecordCount counts the visible rows. Bad criteria raise 3001, an unknown field 3265;
    // the filter in force then stays.
    void setFilter(const QString& criteria);
    QString filter() const;
    // "Field1 ASC, Field2 DESC" (ASC when omitted); text ignores case; Null sorts first. An
    // empty text returns to the order the rows were read in. The set moves to its first row.
    void setSort(const QString& sort);
    QString sort() const;
    // One criterion, "Field op value" (=, <>, <, >, <=, >=, LIKE with * or %). From the start
    // (after skipping skipRecords rows) towards direction; the first match becomes current, or
    // the set ends up at EOF (forward) or BOF (backward) when none matches.
    void find(const QString& criterion, std::int32_t skipRecords = 0,
              SearchDirection direction = SearchDirection::Forward, FindStart start = FindStart::Current);

    EditMode editMode() const;
    CursorType cursorType() const;
    LockType lockType() const;

private:
    friend class Field;
    struct Impl;
    std::unique_ptr<Impl> d;
    Field& fieldAt(int index);   // made on first use
};

} // namespace qb::db

#pragma once
// Prepared SQLite statements kept by their text, so that a statement run again (a record's save,
// a lookup in a loop) is not parsed and planned again. A statement is taken out while in use and
// given back reset, with its bindings cleared, so that an idle cached statement holds no read
// snapshot and no lock. Bounded: the least recently given back is finalized first. Cleared when
// the schema changes and when the connection closes; a statement in use at a clear is finalized
// when given back.

#include "platform/db/Driver.h"

#include <QByteArray>
#include <QHash>

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace qb::db {

// What a prepared statement's result columns are, worked out once per prepare.
struct ColumnSet {
    std::vector<ColumnInfo> columns;
    QHash<QString, int> byName;   // columnIndexOf(columns)
    std::vector<std::uint8_t> kinds;   // per column, for the driver's row reads
};
using ColumnList = std::shared_ptr<const ColumnSet>;

struct CachedStatement {
    sqlite3_stmt* statement = nullptr;
    ColumnList columns;
    std::uint64_t generation = 0;
};

class StatementCache {
public:
    static constexpr std::size_t DefaultCapacity = 256;

    explicit StatementCache(std::size_t capacity = DefaultCapacity) : m_capacity(capacity) {}
    ~StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // The idle statement for this text, taken out of the cache; an empty one when none is idle.
    CachedStatement take(const QByteArray& sql);
    // Gives a statement back: reset and kept, or finalized when the cache was cleared or closed
    // since it was taken, or when the same text is idle already.
    void give(const QByteArray& sql, CachedStatement entry);
    // Finalizes every idle statement; those in use are finalized when given back.
    void clear();
    // As clear, and nothing is kept from now on.
    void close();

    bool isOpen() const { return m_open; }
    std::uint64_t generation() const { return m_generation; }
    std::size_t idleCount() const { return m_lru.size(); }
    std::uint64_t hits() const { return m_hits; }
    std::uint64_t misses() const { return m_misses; }

    // True for a statement that may be kept: one plain SELECT, INSERT, UPDATE or DELETE (a
    // PRAGMA's answer or a DDL statement's effect depends on more than its text).
    static bool isCacheable(const QByteArray& sql);
    // The statement with its literal values lifted out as parameters, so that statements that
    // differ only in their values share one prepared statement: the caller's own parameters and
    // the literals, in text order, in `bound`. Numbers that name a result column (ORDER BY 2,
    // GROUP BY 1) and values in a result list (they name and type their column) stay in the text.
    // False, with nothing set, when the text has named or numbered parameters or would take more
    // parameters than SQLite allows.
    static bool liftLiterals(const QByteArray& sql, const QList<Variant>& params, QByteArray& key,
                             QList<Variant>& bound);
    // True for a statement that may change the schema (anything that is not a query or a row
    // write); the cache is cleared around it.
    static bool mayChangeSchema(const QByteArray& sql);

private:
    using Entry = std::pair<QByteArray, CachedStatement>;
    std::size_t m_capacity;
    std::list<Entry> m_lru;   // most recently given back first
    std::list<Entry> m_spare;   // nodes of statements taken out, for their return
    QHash<QByteArray, std::list<Entry>::iterator> m_index;
    std::uint64_t m_generation = 1;
    std::uint64_t m_hits = 0;
    std::uint64_t m_misses = 0;
    bool m_open = true;
};

} // namespace qb::db

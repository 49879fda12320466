/*
 * Keeps prepared SQLite statements for reuse under their text, and rewrites a text so that its
 * literals become parameters and more statements share one entry. A statement's ownership moves
 * out with take and back in with give, so one sqlite3_stmt is not handed to two users at once. The
 * index points into the list of idle statements, so the two change together, while emptied list
 * nodes wait in a second list. A generation number, raised by each clear, travels with every
 * statement taken and tells give whether it is still current. The text functions are static and
 * share no state with the cache.
 */
#include "platform/db/StatementCache.h"

#include "platform/db/ListWords.h"

#include <sqlcipher/sqlite3.h>

namespace qb::db {

namespace {

// The statement's first keyword, upper-cased; comments and leading blanks skipped.
QByteArray firstKeyword(const QByteArray& sql)
{
    qsizetype i = 0;
    const qsizetype n = sql.size();
    for (;;) {
        while (i < n && (sql[i] == ' ' || sql[i] == '\t' || sql[i] == '\n' || sql[i] == '\r' || sql[i] == '('))
            ++i;
        if (i + 1 < n && sql[i] == '-' && sql[i + 1] == '-') {
            while (i < n && sql[i] != '\n')
                ++i;
            continue;
        }
        if (i + 1 < n && sql[i] == '/' && sql[i + 1] == '*') {
            const qsizetype end = sql.indexOf("*/", i + 2);
            // An unclosed comment swallows the rest and the keyword comes out empty: not
            // cacheable, and counted as a possible schema change.
            i = end < 0 ? n : end + 2;
            continue;
        }
        break;
    }
    qsizetype j = i;
    while (j < n && ((sql[j] >= 'A' && sql[j] <= 'Z') || (sql[j] >= 'a' && sql[j] <= 'z')))
        ++j;
    return sql.mid(i, j - i).toUpper();
}

// Bytes from 0x80 up are parts of UTF-8 characters; counting them as word characters keeps a name
// past ASCII in one piece.
bool isWordChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

using lifting::Word;

// The text is not terminated at n, the keyword is. Its end is checked inside the loop so as not to
// read past it, and again after it so that a mere beginning, such as OR for ORDER, does not match.
bool sameWord(const char* p, qsizetype n, const char* upper)
{
    for (qsizetype i = 0; i < n; ++i) {
        if (!upper[i])
            return false;
        char c = p[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != upper[i])
            return false;
    }
    return upper[n] == '\0';
}

Word classify(const char* p, qsizetype n)
{
    if (n == 1 && (*p == 'x' || *p == 'X'))
        return Word::X;
    if (sameWord(p, n, "SELECT"))
        return Word::Select;
    if (sameWord(p, n, "FROM"))
        return Word::From;
    if (sameWord(p, n, "BY"))
        return Word::By;
    if (sameWord(p, n, "ORDER") || sameWord(p, n, "GROUP"))
        return Word::OrderOrGroup;
    for (const char* k : {"LIMIT", "OFFSET", "HAVING", "UNION", "EXCEPT", "INTERSECT", "WHERE", "ON"})
        if (sameWord(p, n, k))
            return Word::EndsOrderList;
    return Word::Other;
}

// SQLite 3.15's default limit of host parameters in one statement.
constexpr int kMaxParameters = 999;

} // namespace

// One pass copies the text to the key byte for byte, except for lifted literals: "SELECT a FROM t
// WHERE b = 'it''s' AND c > 5" ends in "b = ? AND c > ?" with it's and 5 bound. Spacing, letter
// case and comments stay, so texts that differ in them have different keys. The outputs are
// written only at the very end, so a refusal leaves both as they were.
bool StatementCache::liftLiterals(const QByteArray& sql, const QList<Variant>& params, QByteArray& key,
                                  QList<Variant>& bound)
{
    using Level = lifting::Level;
    // One level per open bracket, above a base level that stays, so levels.back() is valid
    // throughout.
    std::vector<Level> levels(1);
    QByteArray out;
    out.reserve(sql.size());
    QList<Variant> values;
    values.reserve(params.size() + 16);
    qsizetype given = 0;
    Word previousWord = Word::Other;   // the last keyword or name
    char previousSymbol = 0;   // the last punctuation when it came after that word
    bool lastWasWord = false;
    // Every enclosing level is asked, not just the innermost: the 1 in SELECT abs(1) FROM t sits
    // in a bracket of its own but still belongs to the result list.
    const auto inResultList = [&] {
        for (const Level& l : levels)
            if (l.resultList)
                return true;
        return false;
    };
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const char c = sql[i];
        if (c == '\'') {
            qsizetype j = i + 1;
            bool doubled = false;
            while (j < n) {
                if (sql[j] == '\'') {
                    if (j + 1 < n && sql[j + 1] == '\'') {
                        doubled = true;
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            if (j >= n)
                return false;   // unterminated: let SQLite report it on the text as written
            ++j;
            // X'0A' is a blob; a value in a result list names its column.
            const bool blob = lastWasWord && previousWord == Word::X && i > 0 && (sql[i - 1] == 'x' || sql[i - 1] == 'X');
            // The x of a blob is already in the key, so its quoted part must follow unchanged; a
            // '?' here would leave "x?".
            if (blob || inResultList()) {
                out.append(sql.constData() + i, j - i);
            } else {
                out += '?';
                // j is past the closing quote, so the content is two shorter than the literal:
                // 'it''s' is 7 bytes, its content 5, and 4 once the doubled quote is made single.
                QString text = QString::fromUtf8(sql.constData() + i + 1, j - i - 2);
                if (doubled)
                    text.replace(QLatin1String("''"), QLatin1String("'"));
                values.append(Variant(std::move(text)));
            }
            i = j;
            lastWasWord = false;
            previousSymbol = 0;
            continue;
        }
        if (c == '"' || c == '`' || c == '[') {
            const char close = c == '[' ? ']' : c;
            qsizetype j = i + 1;
            // A doubled closing character belongs to the name, as in "a""b"; ']' has no doubled
            // form and ends the name at once. An unclosed name runs to the end of the text and is
            // copied as it is.
            while (j < n && !(sql[j] == close && !(close != ']' && j + 1 < n && sql[j + 1] == close)))
                j += (close != ']' && sql[j] == close) ? 2 : 1;
            j = std::min(j + 1, n);
            out.append(sql.constData() + i, j - i);
            i = j;
            // A quoted name is a word but no keyword: "by" in quotes does not make the next number
            // a column's.
            previousWord = Word::Other;
            lastWasWord = true;
            previousSymbol = 0;
            continue;
        }
        if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            const qsizetype end = sql.indexOf('\n', i);
            const qsizetype j = end < 0 ? n : end;
            out.append(sql.constData() + i, j - i);
            i = j;
            continue;
        }
        if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            const qsizetype end = sql.indexOf("*/", i + 2);
            const qsizetype j = end < 0 ? n : end + 2;
            out.append(sql.constData() + i, j - i);
            i = j;
            continue;
        }
        // A sign is not part of the number: -5 becomes -? with 5 bound.
        if (isDigit(c) || (c == '.' && i + 1 < n && isDigit(sql[i + 1]))) {
            qsizetype j = i;
            bool real = false;
            bool hex = c == '0' && i + 1 < n && (sql[i + 1] == 'x' || sql[i + 1] == 'X');
            if (hex) {
                j += 2;
                while (j < n && isWordChar(sql[j]))
                    ++j;
            } else {
                while (j < n && isDigit(sql[j]))
                    ++j;
                if (j < n && sql[j] == '.') {
                    real = true;
                    ++j;
                    while (j < n && isDigit(sql[j]))
                        ++j;
                }
                if (j < n && (sql[j] == 'e' || sql[j] == 'E')) {
                    qsizetype k = j + 1;
                    if (k < n && (sql[k] == '+' || sql[k] == '-'))
                        ++k;
                    // An exponent counts only with a digit in it: 1.5e+3 is one literal, while 1e
                    // stops after the 1 and stays in the text because a word character follows.
                    if (k < n && isDigit(sql[k])) {
                        real = true;
                        j = k;
                        while (j < n && isDigit(sql[j]))
                            ++j;
                    }
                }
            }
            const QByteArray literal = sql.mid(i, j - i);
            const Level& here = levels.back();
            // In ORDER BY 2, 3 the first number follows BY and the second a comma, so both stay;
            // SQLite would take a bound value there for a constant and not for a column's
            // position. In ORDER BY a + 1 the number follows '+' and is lifted.
            const bool namesColumn =
                here.orderList && ((lastWasWord && previousWord == Word::By) || previousSymbol == ',');
            bool lifted = false;
            if (!hex && !namesColumn && !inResultList() && !(j < n && isWordChar(sql[j]))) {
                bool ok = false;
                if (real) {
                    const double d = literal.toDouble(&ok);
                    if (ok)
                        values.append(Variant(d));
                } else {
                    // An integer beyond 64 bits fails to convert and stays in the text, as
                    // 9223372036854775808 does. A value is appended only on success, which keeps
                    // the values in step with the '?' marks.
                    const qlonglong v = literal.toLongLong(&ok);
                    if (ok)
                        values.append(Variant(static_cast<std::int64_t>(v)));
                }
                lifted = ok;
            }
            out += lifted ? QByteArray("?") : literal;
            i = j;
            lastWasWord = false;
            previousSymbol = 0;
            continue;
        }
        if (isWordChar(c)) {
            qsizetype j = i;
            while (j < n && isWordChar(sql[j]))
                ++j;
            const Word word = classify(sql.constData() + i, j - i);
            out.append(sql.constData() + i, j - i);
            Level& here = levels.back();
            // Must come before previousWord and lastWasWord are overwritten below, as the level is
            // told what preceded this word.
            here.take(word, previousWord, lastWasWord);
            previousWord = word;
            lastWasWord = true;
            previousSymbol = 0;
            i = j;
            continue;
        }
        // A numbered parameter such as ?1 refers to a position, which lifted literals would shift.
        if (c == '?') {
            if (i + 1 < n && isDigit(sql[i + 1]))
                return false;
            if (given >= params.size())
                return false;   // too few values: SQLite reports it on the text as written
            // The caller's values take their turn among the literals: "a = 5 AND b = ?" with 7
            // given binds 5, then 7.
            values.append(params[given++]);
            out += '?';
            ++i;
            lastWasWord = false;
            previousSymbol = 0;
            continue;
        }
        if (c == ':' || c == '@' || c == '$')
            return false;
        if (c == '(') {
            levels.emplace_back();
        } else if (c == ')') {
            if (levels.size() > 1)
                levels.pop_back();
        }
        // Blanks leave the state alone, so what came before them still counts for the next token.
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
            previousSymbol = c;
            lastWasWord = false;
        }
        out += c;
        ++i;
    }
    // Values left over are refused too. The limit covers both sorts together: 990 parameters and
    // 10 lifted literals make 1000, one too many.
    if (given != params.size() || values.size() > kMaxParameters)
        return false;
    key = std::move(out);
    bound = std::move(values);
    return true;
}

// Only idle statements are finalized here; one still taken out is not reached.
StatementCache::~StatementCache() { close(); }

// WITH and REPLACE are not cacheable, although mayChangeSchema counts them as harmless.
bool StatementCache::isCacheable(const QByteArray& sql)
{
    const QByteArray k = firstKeyword(sql);
    return k == "SELECT" || k == "INSERT" || k == "UPDATE" || k == "DELETE";
}

// Lists what is known to leave the schema alone; any other keyword, or none, counts as a change,
// since a needless clear costs only new prepares.
bool StatementCache::mayChangeSchema(const QByteArray& sql)
{
    const QByteArray k = firstKeyword(sql);
    return !(k == "SELECT" || k == "INSERT" || k == "UPDATE" || k == "DELETE" || k == "WITH" || k == "REPLACE" ||
             k == "BEGIN" || k == "COMMIT" || k == "END" || k == "ROLLBACK" || k == "SAVEPOINT" || k == "RELEASE");
}

// On a hit the caller owns the statement until it is given back. Once closed, the result has
// generation 0, which m_generation, starting at 1 and only rising, does not match.
CachedStatement StatementCache::take(const QByteArray& sql)
{
    if (!m_open)
        return {};
    const auto found = m_index.find(sql);
    if (found == m_index.end()) {
        ++m_misses;
        // A miss still carries the generation, for the statement the caller then prepares: if a
        // clear comes in between, give sees the old number and finalizes it.
        return {nullptr, nullptr, m_generation};
    }
    ++m_hits;
    CachedStatement entry = std::move(found.value()->second);
    found.value()->second = {};
    // The node is kept for the next give: taking and giving back a statement allocates nothing.
    m_spare.splice(m_spare.begin(), m_lru, found.value());
    // Erased only after the splice, which reads the node's place through this entry.
    m_index.erase(found);
    return entry;
}

// Takes over the statement in every case, so the caller must not use it afterwards.
void StatementCache::give(const QByteArray& sql, CachedStatement entry)
{
    if (!entry.statement)
        return;
    // The same text can come back twice: while one statement is out, a second take misses and
    // another is prepared. The first one returned is kept, the second finalized.
    if (!m_open || entry.generation != m_generation || m_capacity == 0 || m_index.contains(sql)) {
        sqlite3_finalize(entry.statement);
        return;
    }
    // Reset ends the statement's read of the database (its snapshot) at once; its error, if the
    // last step failed, was raised already.
    sqlite3_reset(entry.statement);
    // A reset alone keeps the bound values, which would otherwise carry over to the next run.
    sqlite3_clear_bindings(entry.statement);
    if (m_spare.empty()) {
        m_lru.emplace_front(sql, std::move(entry));
    } else {
        m_lru.splice(m_lru.begin(), m_spare, m_spare.begin());
        m_lru.front().first = sql;
        m_lru.front().second = std::move(entry);
    }
    // List iterators stay valid when nodes are spliced or others removed, so the index can hold
    // them.
    m_index.insert(sql, m_lru.begin());
    // Capacity is at least 1 here, so the entry just put in front survives. The index entry goes
    // first, as its key is read from the node about to be dropped.
    while (m_lru.size() > m_capacity) {
        m_index.remove(m_lru.back().first);
        sqlite3_finalize(m_lru.back().second.statement);
        m_lru.pop_back();
    }
}

void StatementCache::clear()
{
    // Marks every statement now in use as outdated, so that give finalizes it instead of keeping
    // it.
    ++m_generation;
    m_index.clear();
    for (Entry& e : m_lru)
        sqlite3_finalize(e.second.statement);
    m_lru.clear();
    // Spare nodes were emptied by take, so they hold no statement to finalize.
    m_spare.clear();
}

// Has to run before the connection is closed, as sqlite3_close refuses while prepared statements
// remain. A second call, such as the destructor's, finds nothing left to finalize.
void StatementCache::close()
{
    clear();
    m_open = false;
}

} // namespace qb::db

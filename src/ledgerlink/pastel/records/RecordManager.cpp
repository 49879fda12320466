/*
 * Answers record manager calls from SQLite databases: a data file holds one row per record, with
 * the record's bytes and one sortable blob column per key. BTRCALL hands each call to a single
 * Engine, whose mutex lets one call through at a time. A position block carries just a handle
 * number; the Handle keeps the current row id and record, and handles on one file share a Storage
 * with its connection and prepared statements. Reads and writes of records pass through touch to
 * join a running transaction. A file must be opened before its records can be used, and closed
 * files are parked for the next open.
 */
#include "ledgerlink/pastel/records/RecordManager.h"

#include "ledgerlink/pastel/records/AnsiText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sqlcipher/sqlite3.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Key flags of a segment.
constexpr std::uint16_t kDuplicates = 0x0001;
constexpr std::uint16_t kModifiable = 0x0002;
// Matters without kExtendedType, where it selects unsigned number order instead of text order.
constexpr std::uint16_t kBinary = 0x0004;
// Allows a record to be left off the key when its key bytes all equal the null value; isNull
// decides.
constexpr std::uint16_t kNullKey = 0x0008;
// Another segment of the same key follows; the last segment of a key has this bit clear.
constexpr std::uint16_t kSegmented = 0x0010;
constexpr std::uint16_t kDescending = 0x0040;
// The segment's type byte decides the order, whatever kBinary says.
constexpr std::uint16_t kExtendedType = 0x0100;
constexpr std::uint16_t kNoCase = 0x0400;

// Extended key types that order as numbers.
constexpr std::uint8_t kTypeString = 0;
constexpr std::uint8_t kTypeInteger = 1;
constexpr std::uint8_t kTypeFloat = 2;
constexpr std::uint8_t kTypeDate = 3;
constexpr std::uint8_t kTypeTime = 4;
constexpr std::uint8_t kTypeUnsigned = 14;
// Ordered and compared like a signed integer.
constexpr std::uint8_t kTypeAutoIncrement = 15;

constexpr std::size_t kFileSpecSize = 16;
constexpr std::size_t kSegmentSpecSize = 16;
// How long SQLite waits for a lock held by another connection before a call fails: ten seconds.
constexpr int kBusyTimeoutMs = 10000;
// Marks a position block that carries a handle number; a zeroed block fails the comparison and
// counts as not open.
constexpr std::uint8_t kMagic[4] = {'Q', 'B', 'R', 'M'};

std::uint16_t le16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

void put16(std::uint8_t* p, std::uint16_t v)
{
    p[0] = static_cast<std::uint8_t>(v & 0xFF);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

void put32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}

// One stretch of record bytes in a key. The position counts from 1, unlike the offsets of an
// extended read, which count from 0.
struct Segment {
    std::uint16_t position = 0; // from 1
    std::uint16_t length = 0;
    std::uint16_t flags = 0;
    std::uint8_t type = 0;
    std::uint8_t nullValue = 0;

    // With flags 0x0104 the type byte wins because the extended bit is tested first; with 0x0004
    // the segment is unsigned, and with neither bit it is text.
    std::uint8_t orderType() const
    {
        if (flags & kExtendedType)
            return type;
        return (flags & kBinary) ? kTypeUnsigned : kTypeString;
    }
};

// One or more segments read as one value; length is their sum. The three switches come from the
// first segment's flags and hold for the whole key.
struct Key {
    std::vector<Segment> segments;
    int length = 0;
    bool duplicates = false;
    bool modifiable = false;
    bool nullable = false;
};

// The parsed layout of a file. raw keeps the block it was parsed from, cut after the last segment;
// it is stored in the file and parsed again at open.
struct Spec {
    std::uint16_t recordLength = 0;
    std::uint16_t pageSize = 0;
    std::uint16_t fileFlags = 0;
    std::vector<Key> keys;
    Bytes raw;
};

// The layout block of a create (or as kept in the file): 16 bytes, then 16 per key segment.
std::optional<Spec> parseSpec(const std::uint8_t* data, std::size_t length, std::int16_t& status)
{
    if (length < kFileSpecSize) {
        status = btr::DataBufferTooShort;
        return std::nullopt;
    }
    Spec spec;
    spec.recordLength = le16(data);
    spec.pageSize = le16(data + 2);
    const std::uint16_t keyCount = le16(data + 4);
    spec.fileFlags = le16(data + 10);
    if (spec.recordLength == 0) {
        status = btr::InvalidRecordLength;
        return std::nullopt;
    }
    // The count is of keys, not of segments, so the size of the block is known only after the
    // segments have been walked.
    if (keyCount == 0 || keyCount > 119) {
        status = btr::InvalidKeyCount;
        return std::nullopt;
    }
    std::size_t at = kFileSpecSize;
    for (std::uint16_t k = 0; k < keyCount; ++k) {
        Key key;
        // Reads segments until one without kSegmented closes the key. Two keys, the first of two
        // segments, take 16 + 3 * 16 = 64 bytes.
        for (;;) {
            if (at + kSegmentSpecSize > length) {
                status = btr::DataBufferTooShort;
                return std::nullopt;
            }
            const std::uint8_t* s = data + at;
            Segment seg;
            seg.position = le16(s);
            seg.length = le16(s + 2);
            seg.flags = le16(s + 4);
            seg.type = s[10];
            seg.nullValue = s[11];
            at += kSegmentSpecSize;
            // With a record length of 8, a segment of length 6 may start at position 3, where it
            // covers bytes 3 to 8, but not at 4. This check is what lets keyValue copy from a
            // record without one of its own.
            if (seg.position == 0 || seg.length == 0 || seg.position + seg.length - 1 > spec.recordLength) {
                status = btr::InvalidKeyPosition;
                return std::nullopt;
            }
            key.segments.push_back(seg);
            key.length += seg.length;
            if (!(seg.flags & kSegmented))
                break;
        }
        // Bounds what returnKey can write into a caller's key buffer.
        if (key.length > btr::MaxKeyLength) {
            status = btr::InvalidKeyLength;
            return std::nullopt;
        }
        key.duplicates = key.segments.front().flags & kDuplicates;
        key.modifiable = key.segments.front().flags & kModifiable;
        key.nullable = key.segments.front().flags & kNullKey;
        spec.keys.push_back(std::move(key));
    }
    spec.raw.assign(data, data + at);
    return spec;
}

// The key's bytes as the record holds them, segment after segment.
Bytes keyValue(const Key& key, const std::uint8_t* record)
{
    Bytes out;
    out.reserve(static_cast<std::size_t>(key.length));
    // Positions count from 1, hence the minus one.
    for (const Segment& s : key.segments)
        out.insert(out.end(), record + s.position - 1, record + s.position - 1 + s.length);
    return out;
}

// Bytes that sort as the key's segments order: numbers big-endian with the sign turned, text
// in upper case where the key ignores case, descending segments inverted.
Bytes orderBytes(const Key& key, const std::uint8_t* value)
{
    Bytes out;
    out.reserve(static_cast<std::size_t>(key.length));
    const std::uint8_t* p = value;
    for (const Segment& s : key.segments) {
        const std::size_t start = out.size();
        const std::uint8_t type = s.orderType();
        switch (type) {
        case kTypeInteger:
        case kTypeAutoIncrement:
            // The little-endian bytes are reversed and the sign bit is flipped so that negatives
            // sort first: as 16-bit numbers, -1 becomes 7F FF and 1 becomes 80 01.
            for (int i = s.length - 1; i >= 0; --i)
                out.push_back(p[i]);
            out[start] ^= 0x80;
            break;
        case kTypeFloat: {
            for (int i = s.length - 1; i >= 0; --i)
                out.push_back(p[i]);
            // A negative number has all bits inverted, because a larger magnitude must sort lower;
            // a positive one just gets its sign bit set. The leading bytes of -2.0, -1.0 and 1.0
            // become 3F FF, 40 0F and BF F0.
            if (out[start] & 0x80) {
                for (std::size_t i = start; i < out.size(); ++i)
                    out[i] = static_cast<std::uint8_t>(~out[i]);
            } else {
                out[start] ^= 0x80;
            }
            break;
        }
        // Reversal is enough without a sign. A date held as day, month, year low, year high comes
        // out as year, month, day and so sorts by time.
        case kTypeUnsigned:
        case kTypeDate:
        case kTypeTime:
            for (int i = s.length - 1; i >= 0; --i)
                out.push_back(p[i]);
            break;
        default:
            for (int i = 0; i < s.length; ++i) {
                std::uint8_t b = p[i];
                // Covers the accented letters of code page 1252 as well, whose capitals lie 0x20
                // lower: E9 becomes C9. F7 is the division sign and has no capital.
                if ((s.flags & kNoCase) && ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7)))
                    b = static_cast<std::uint8_t>(b - 0x20);
                out.push_back(b);
            }
            break;
        }
        // Inverting the finished bytes lets one ascending index and the same queries serve
        // descending segments, even mixed with ascending ones in a key.
        if (s.flags & kDescending)
            for (std::size_t i = start; i < out.size(); ++i)
                out[i] = static_cast<std::uint8_t>(~out[i]);
        p += s.length;
    }
    return out;
}

// A null key: every byte of the key is the null value, and the record is left off the key.
bool isNull(const Key& key, const Bytes& value)
{
    // The column of a null key is stored as SQL NULL. Such a record is not met by reads along that
    // key, though step reads still return it, and a unique index accepts many of them.
    if (!key.nullable)
        return false;
    std::size_t at = 0;
    for (const Segment& s : key.segments)
        for (int i = 0; i < s.length; ++i)
            if (value[at++] != s.nullValue)
                return false;
    return true;
}

// Key 0 is column k0. The names are part of the file, since writeEmptyFile creates the columns
// with them.
std::string column(int key)
{
    return "k" + std::to_string(key);
}

// One data file open in this process, shared by every position block on it.
struct Storage {
    // The canonical path, which is also the file's name in m_storages and among the parked files.
    QString path;
    sqlite3* db = nullptr;
    Spec spec;
    // Prepared statements by their SQL text, reused by every handle on the file.
    std::map<std::string, sqlite3_stmt*> statements;
    // Set by touch while the file's own connection is inside a transaction; a file attached to the
    // shared connection leaves it false.
    bool inTransaction = false;
    // While a transaction holds the file attached to its own connection: that connection, the
    // file's name there and the statements made on it.
    sqlite3* transactionDb = nullptr;
    std::string alias;
    std::map<std::string, sqlite3_stmt*> transactionStatements;
    // The record count last counted on the file's own connection, while neither another
    // connection's commit (the data version) nor this connection's writes have changed it.
    std::int64_t countedVersion = -1;
    std::int64_t countedChanges = -1;
    std::uint32_t counted = 0;

    // Statements go first, because sqlite3_close refuses to close a connection that still has any.
    ~Storage()
    {
        leaveTransaction();
        for (auto& [sql, st] : statements)
            sqlite3_finalize(st);
        if (inTransaction)
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }

    // Row ids, change counts and error codes must be asked of the connection the statement ran on,
    // so callers use this rather than db.
    sqlite3* connection() const { return transactionDb ? transactionDb : db; }

    // Puts the file back on its own connection. It has to run while the transaction's connection
    // is still open, since the statements finalised here belong to that connection.
    void leaveTransaction()
    {
        for (auto& [sql, st] : transactionStatements)
            sqlite3_finalize(st);
        transactionStatements.clear();
        transactionDb = nullptr;
        alias.clear();
    }

    // A kept statement, reset and cleared; on the transaction's connection while it holds the
    // file, with the file's tables named by its name there.
    sqlite3_stmt* statement(const std::string& text)
    {
        std::string sql = text;
        auto* kept = &statements;
        if (transactionDb) {
            kept = &transactionStatements;
            for (const char* table : {"btrieve_record", "btrieve_file"}) {
                const std::string name(table);
                // The search goes on behind the inserted prefix and the name; otherwise it would
                // find the same name again without end. With alias f0, "INSERT INTO
                // btrieve_record" becomes "INSERT INTO f0.btrieve_record".
                const std::size_t step = alias.size() + 1 + name.size();
                for (std::size_t at = sql.find(name); at != std::string::npos; at = sql.find(name, at + step))
                    sql.insert(at, alias + ".");
            }
        }
        auto it = kept->find(sql);
        if (it != kept->end()) {
            sqlite3_reset(it->second);
            sqlite3_clear_bindings(it->second);
            return it->second;
        }
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(connection(), sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            // The callers take the null returned here as a failure to read or write, not as an
            // empty result.
            sqlite3_finalize(st);
            return nullptr;
        }
        kept->emplace(sql, st);
        return st;
    }

    // Runs on the file's own connection even while the file is attached elsewhere; the transaction
    // commands of touch, end and abort rely on that.
    bool exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
};

// One open position block. Row id and record bytes together are the position: a read along a key
// goes on from the key bytes in the record and the id, so it works even after the row itself is
// gone.
struct Handle {
    std::shared_ptr<Storage> storage;
    // Kept per handle, because the connection behind it is opened for writing and may be shared
    // with handles that do write.
    bool readOnly = false;
    bool positioned = false;
    std::int64_t id = 0;
    Bytes record;
};

// Resets a kept statement when the caller is done with it, so that it holds no lock.
struct StatementUse {
    sqlite3_stmt* st;
    explicit StatementUse(sqlite3_stmt* s) : st(s) {}
    ~StatementUse()
    {
        if (st)
            sqlite3_reset(st);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
};

// A path as the package gives it: quotes around it dropped, a backslash a "/"; the file name
// matches without regard to case. A path that starts with a backslash has an empty folder and
// names no file.
std::optional<QString> resolvePath(QString path, bool mustExist)
{
    path = path.trimmed();
    if (path.size() >= 2 && path.startsWith(u'"') && path.endsWith(u'"'))
        path = path.mid(1, path.size() - 2);
    if (path.isEmpty() || path.startsWith(u'\\'))
        return std::nullopt;
    path.replace(u'\\', u'/');
    const QFileInfo info(path);
    // An exact name is taken before the folder is searched, so where two names differ just by case
    // the one as spelled wins.
    if (info.isFile())
        return info.absoluteFilePath();
    const QDir folder = info.absoluteDir();
    if (!info.fileName().isEmpty() && folder.exists()) {
        // Just the last part of the path is matched without regard to case; the folders must be
        // spelled as they are on disk.
        const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden);
        for (const QString& entry : entries)
            if (entry.compare(info.fileName(), Qt::CaseInsensitive) == 0)
                return folder.filePath(entry);
    }
    // A create gets the name as spelled, provided its folder exists.
    if (mustExist || info.fileName().isEmpty() || !folder.exists())
        return std::nullopt;
    return info.absoluteFilePath();
}

QString textOf(const void* buffer, std::uint8_t length)
{
    const auto* p = static_cast<const std::uint8_t*>(buffer);
    if (!p)
        return QString();
    // A zero length reads up to the zero byte, as far as a key buffer's usual size.
    const std::size_t limit = length == 0 ? 255 : length;
    std::size_t n = 0;
    // A zero byte ends the text even when a longer length was given.
    while (n < limit && p[n] != 0)
        ++n;
    return AnsiText::fromBytes(p, n);
}

// One term of an extended read's filter.
struct Term {
    // The low four bits of comparison hold the operator, 0x40 compares with another field of the
    // same record and 0x20 ignores case. The connector joins a term to the one after it and is
    // zero on the last.
    std::uint8_t type = 0;
    std::uint16_t length = 0;
    std::uint16_t offset = 0;
    std::uint8_t comparison = 0;
    std::uint8_t connector = 0;
    Bytes value;
    std::uint16_t otherOffset = 0;
    bool againstField = false;
};

struct Extractor {
    std::uint16_t length = 0;
    std::uint16_t offset = 0;
};

// A decoded request. It holds copies of the term values, so the buffer it came from can be
// overwritten with the reply.
struct Request {
    bool startWithCurrent = false;
    std::uint16_t maxReject = 0;
    std::vector<Term> terms;
    std::uint16_t records = 0;
    std::vector<Extractor> fields;
    std::size_t extractedLength = 0;
};

// The block is 8 bytes of header, the terms, 4 bytes with the record and field counts, and 4 bytes
// per field to extract. Every read is preceded by a length check, and each offset is tested
// against the record length so that the scan can use it unchecked.
std::int16_t parseRequest(const std::uint8_t* p, std::size_t length, std::uint16_t recordLength, Request& r)
{
    if (length < 8)
        return btr::DataBufferTooShort;
    // The mark tells whether the scan begins at the current record ("UC") or at the one after it
    // ("EG").
    if (p[2] == 'U' && p[3] == 'C')
        r.startWithCurrent = true;
    else if (p[2] == 'E' && p[3] == 'G')
        r.startWithCurrent = false;
    else
        return btr::IncorrectDescriptor;
    r.maxReject = le16(p + 4);
    const std::uint16_t termCount = le16(p + 6);
    std::size_t at = 8;
    for (std::uint16_t i = 0; i < termCount; ++i) {
        if (at + 7 > length)
            return btr::IncorrectDescriptor;
        Term t;
        t.type = p[at];
        t.length = le16(p + at + 1);
        t.offset = le16(p + at + 3);
        t.comparison = p[at + 5];
        t.connector = p[at + 6];
        at += 7;
        t.againstField = t.comparison & 0x40;
        // A term is 7 bytes plus its value: 13 for a comparison with a six-byte text, 9 for one
        // with another field, which is given by its two-byte offset.
        const std::size_t valueLength = t.againstField ? 2 : t.length;
        if (at + valueLength > length)
            return btr::IncorrectDescriptor;
        if (t.againstField)
            t.otherOffset = le16(p + at);
        else
            t.value.assign(p + at, p + at + valueLength);
        at += valueLength;
        if (t.length == 0 || t.offset + t.length > recordLength ||
            (t.againstField && t.otherOffset + t.length > recordLength))
            return btr::IncorrectFieldOffset;
        const int op = t.comparison & 0x0F;
        if (op < 1 || op > 6)
            return btr::IncorrectDescriptor;
        // A connector must be there exactly when another term follows; a missing or a surplus one
        // is refused.
        if ((i + 1 < termCount) != (t.connector != 0))
            return btr::IncorrectDescriptor;
        r.terms.push_back(std::move(t));
    }
    if (at + 4 > length)
        return btr::IncorrectDescriptor;
    r.records = le16(p + at);
    const std::uint16_t fieldCount = le16(p + at + 2);
    at += 4;
    if (r.records == 0 || fieldCount == 0)
        return btr::IncorrectDescriptor;
    for (std::uint16_t i = 0; i < fieldCount; ++i) {
        if (at + 4 > length)
            return btr::IncorrectDescriptor;
        Extractor f{le16(p + at), le16(p + at + 2)};
        at += 4;
        if (f.length == 0 || f.offset + f.length > recordLength)
            return btr::IncorrectFieldOffset;
        r.fields.push_back(f);
        r.extractedLength += f.length;
    }
    // The reply is a two-byte count and, per record, 6 bytes and the extracted fields: 10 records
    // of 20 bytes need 2 + 10 * 26 = 262. It is checked up front because the reply is written into
    // this buffer without further tests.
    if (2 + r.records * (6 + r.extractedLength) > length)
        return btr::DataBufferTooShort;
    return btr::Success;
}

// Reads n bytes, up to 8, and leaves the upper bits zero; signed callers extend the sign
// themselves.
template <class T>
T readLe(const std::uint8_t* p, std::size_t n)
{
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i)
        v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    return static_cast<T>(v);
}

// -1, 0 or 1 as the field compares with the value, by the term's data type.
int compareField(const Term& t, const std::uint8_t* field, const std::uint8_t* value)
{
    const std::size_t n = t.length;
    switch (t.type) {
    case kTypeInteger:
    case kTypeAutoIncrement:
        if (n == 1 || n == 2 || n == 4 || n == 8) {
            // Shifting up and back down extends the sign: for two bytes the shift is 48, and FF FF
            // becomes -1. Other lengths fall to the byte comparison below.
            const int shift = static_cast<int>(64 - 8 * n);
            const auto a = static_cast<std::int64_t>(readLe<std::uint64_t>(field, n) << shift) >> shift;
            const auto b = static_cast<std::int64_t>(readLe<std::uint64_t>(value, n) << shift) >> shift;
            return a < b ? -1 : (a > b ? 1 : 0);
        }
        break;
    case kTypeUnsigned:
        if (n <= 8) {
            const auto a = readLe<std::uint64_t>(field, n);
            const auto b = readLe<std::uint64_t>(value, n);
            return a < b ? -1 : (a > b ? 1 : 0);
        }
        break;
    case kTypeFloat:
        if (n == 4 || n == 8) {
            double a = 0;
            double b = 0;
            if (n == 4) {
                float fa = 0;
                float fb = 0;
                std::memcpy(&fa, field, 4);
                std::memcpy(&fb, value, 4);
                a = fa;
                b = fb;
            } else {
                std::memcpy(&a, field, 8);
                std::memcpy(&b, value, 8);
            }
            return a < b ? -1 : (a > b ? 1 : 0);
        }
        break;
    default:
        break;
    }
    // Reached by texts, and by numbers of a length their type has no case for.
    if (t.comparison & 0x20) {
        for (std::size_t i = 0; i < n; ++i) {
            const int a = std::toupper(field[i]);
            const int b = std::toupper(value[i]);
            if (a != b)
                return a < b ? -1 : 1;
        }
        return 0;
    }
    const int c = std::memcmp(field, value, n);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Terms are joined strictly from left to right, with no precedence of "and" over "or": "A or B and
// C" means "(A or B) and C". Connector 2 is "or", any other is "and". A request without terms
// passes every record.
bool passes(const Request& r, const std::uint8_t* record)
{
    bool result = true;
    std::uint8_t connector = 1;
    for (std::size_t i = 0; i < r.terms.size(); ++i) {
        const Term& t = r.terms[i];
        const std::uint8_t* value = t.againstField ? record + t.otherOffset : t.value.data();
        const int c = compareField(t, record + t.offset, value);
        bool hit = false;
        switch (t.comparison & 0x0F) {
        case 1: hit = c == 0; break;
        case 2: hit = c > 0; break;
        case 3: hit = c < 0; break;
        case 4: hit = c != 0; break;
        case 5: hit = c >= 0; break;
        default: hit = c <= 0; break;
        }
        if (i == 0)
            result = hit;
        else if (connector == 2)
            result = result || hit;
        else
            result = result && hit;
        // Saved for the next round, since a term's connector joins it to its successor.
        connector = t.connector;
    }
    return result;
}

// An empty data file of the layout at the path, made whole or not at all; false when it failed.
bool writeEmptyFile(const QString& path, const Spec& spec)
{
    sqlite3* db = nullptr;
    const QByteArray name = QFile::encodeName(path);
    if (sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a connection even when the open fails, and it has to be closed
        // too.
        sqlite3_close(db);
        return false;
    }
    // The tables, the indexes and the stored layout go into one transaction. The id is SQLite's
    // row id and gives the order of the step reads; each key column gets an index of its own
    // below.
    std::string ddl = "PRAGMA journal_mode=DELETE; BEGIN; CREATE TABLE btrieve_file (spec BLOB NOT NULL); "
                      "CREATE TABLE btrieve_record (id INTEGER PRIMARY KEY, data BLOB NOT NULL";
    for (std::size_t k = 0; k < spec.keys.size(); ++k)
        ddl += ", " + column(static_cast<int>(k)) + " BLOB";
    ddl += ");";
    // A key without duplicates gets a unique index, and it is this index that makes an insert or
    // update fail with DuplicateKey.
    for (std::size_t k = 0; k < spec.keys.size(); ++k)
        ddl += std::string(spec.keys[k].duplicates ? " CREATE INDEX " : " CREATE UNIQUE INDEX ") + "btrieve_key" +
               std::to_string(k) + " ON btrieve_record (" + column(static_cast<int>(k)) + ");";
    bool ok = sqlite3_exec(db, ddl.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_stmt* st = nullptr;
        ok = sqlite3_prepare_v2(db, "INSERT INTO btrieve_file (spec) VALUES (?)", -1, &st, nullptr) == SQLITE_OK &&
             sqlite3_bind_blob(st, 1, spec.raw.data(), static_cast<int>(spec.raw.size()), SQLITE_STATIC) == SQLITE_OK &&
             sqlite3_step(st) == SQLITE_DONE;
        sqlite3_finalize(st);
    }
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    // The close counts as well: the caller moves the file into place next, so the connection must
    // be gone by then.
    return sqlite3_close(db) == SQLITE_OK && ok;
}

// Holds the state of all open files and of the one transaction this process can have at a time.
// The private methods take no lock themselves: they rely on call() holding the mutex and must be
// reached through it.
class Engine {
public:
    static Engine& instance()
    {
        static Engine e;
        return e;
    }

    std::int16_t call(std::int16_t operation, std::uint8_t* pos, std::uint8_t* data, std::uint32_t* dataLength,
                      std::uint8_t* keyBuffer, std::uint8_t keyLength, std::int8_t keyNumber)
    {
        const std::lock_guard lock(m_mutex);
        std::int16_t op = operation;
        // Lock biases and the concurrent-transaction bias change nothing here.
        if (op >= 1000)
            op = static_cast<std::int16_t>(op % 1000);
        // The biases are peeled off in turn: 1205 becomes 205 and then 5.
        if (op >= 100)
            op = static_cast<std::int16_t>(op % 100);
        bool keyOnly = false;
        // The key-only forms are the plain reads shifted by a constant. They are mapped back here,
        // and the flag tells takeRow to leave the data buffer alone.
        if (op >= btr::KeyOnly + btr::GetEqual && op <= btr::KeyOnly + btr::GetLast) {
            keyOnly = true;
            op = static_cast<std::int16_t>(op - btr::KeyOnly);
        }
        // A missing length acts as zero, so the methods below can take it by reference.
        std::uint32_t scratchLength = 0;
        if (!dataLength)
            dataLength = &scratchLength;

        // These operations work without an open position block. The rest need one, so an unknown
        // operation on a closed block is answered with FileNotOpen rather than InvalidOperation.
        switch (op) {
        case btr::Open:
            return open(pos, keyBuffer, keyLength, keyNumber);
        case btr::Create:
            return create(data, *dataLength, keyBuffer, keyLength, keyNumber);
        case btr::BeginTransaction:
            return begin();
        case btr::EndTransaction:
            return end();
        case btr::AbortTransaction:
            return abort();
        case btr::Reset:
        case btr::Stop:
            resetAll();
            return btr::Success;
        default:
            break;
        }

        Handle* h = handleOf(pos);
        if (!h)
            return btr::FileNotOpen;
        switch (op) {
        case btr::Close:
            // Parking comes before the erase, as it takes over the handle's reference and works
            // when that is the last one. During a transaction the engine's own lists may hold
            // another; the file is then let go at the end of it. The block is zeroed so that later
            // calls with it find no handle.
            park(h->storage);
            m_handles.erase(handleId(pos));
            std::memset(pos, 0, btr::PositionBlockSize);
            return btr::Success;
        case btr::Stat:
            return stat(*h, data, *dataLength);
        case btr::Insert:
            return insert(*h, data, *dataLength, keyBuffer, keyLength, keyNumber);
        case btr::Update:
            return update(*h, data, *dataLength, keyBuffer, keyLength, keyNumber);
        case btr::Delete:
            return remove(*h);
        case btr::GetEqual:
        case btr::GetGreater:
        case btr::GetGreaterOrEqual:
        case btr::GetLess:
        case btr::GetLessOrEqual:
        case btr::GetFirst:
        case btr::GetLast:
        case btr::GetNext:
        case btr::GetPrevious:
            return get(*h, op, keyOnly, data, *dataLength, keyBuffer, keyLength, keyNumber);
        case btr::StepFirst:
        case btr::StepLast:
        case btr::StepNext:
        case btr::StepPrevious:
            return step(*h, op, data, *dataLength);
        case btr::GetNextExtended:
        case btr::StepNextExtended:
            return extended(*h, op == btr::GetNextExtended, data, *dataLength, keyNumber);
        default:
            return btr::InvalidOperation;
        }
    }

private:
    // Zero stands for no handle, since numbering starts at 1. The block's content is just a lookup
    // number, so a stale or copied one finds either a live handle or nothing.
    std::uint32_t handleId(const std::uint8_t* pos) const
    {
        if (!pos || std::memcmp(pos, kMagic, 4) != 0)
            return 0;
        return static_cast<std::uint32_t>(pos[4] | (pos[5] << 8) | (pos[6] << 16) | (pos[7] << 24));
    }

    Handle* handleOf(const std::uint8_t* pos)
    {
        auto it = m_handles.find(handleId(pos));
        return it == m_handles.end() ? nullptr : &it->second;
    }

    // Tries the parked files, then those open in this process, and last a new connection. The
    // canonical path makes different spellings and symbolic links of one file share a Storage.
    std::shared_ptr<Storage> storageFor(const QString& path, std::int16_t& status)
    {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (std::shared_ptr<Storage> kept = unpark(canonical))
            return kept;
        auto it = m_storages.find(canonical);
        // The map holds weak references, so an entry may outlive its file; a dead one is replaced
        // further down.
        if (it != m_storages.end())
            if (std::shared_ptr<Storage> s = it->second.lock())
                return s;
        auto s = std::make_shared<Storage>();
        s->path = canonical;
        if (sqlite3_open_v2(QFile::encodeName(canonical).constData(), &s->db, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK) {
            status = btr::IoError;
            return nullptr;
        }
        sqlite3_busy_timeout(s->db, kBusyTimeoutMs);
        sqlite3_stmt* st = s->statement("SELECT spec FROM btrieve_file");
        bool read = false;
        if (st) {
            StatementUse use(st);
            if (sqlite3_step(st) == SQLITE_ROW) {
                const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(st, 0));
                const auto n = static_cast<std::size_t>(sqlite3_column_bytes(st, 0));
                std::int16_t specStatus = btr::Success;
                if (std::optional<Spec> spec = parseSpec(blob, n, specStatus)) {
                    s->spec = std::move(*spec);
                    read = true;
                }
            }
        }
        // The file opened as a database but yielded no usable layout; the new Storage closes its
        // connection as it goes out of scope.
        if (!read) {
            status = btr::NotARecordFile;
            return nullptr;
        }
        m_storages[canonical] = s;
        return s;
    }

    std::int16_t open(std::uint8_t* pos, std::uint8_t* keyBuffer, std::uint8_t keyLength, std::int8_t mode)
    {
        if (!pos)
            return btr::InvalidOperation;
        const QString given = textOf(keyBuffer, keyLength);
        if (given.trimmed().isEmpty())
            return btr::InvalidFileName;
        const std::optional<QString> path = resolvePath(given, true);
        if (!path)
            return btr::FileNotFound;
        std::int16_t status = btr::Success;
        // Fetched before the earlier handle is dropped, so a failed open leaves the position block
        // on the file it had.
        std::shared_ptr<Storage> storage = storageFor(*path, status);
        if (!storage)
            return status;
        // A position block opened again lets go of its earlier file.
        if (Handle* earlier = handleOf(pos))
            park(earlier->storage);
        m_handles.erase(handleId(pos));
        const std::uint32_t id = m_nextHandle++;
        Handle h;
        h.storage = std::move(storage);
        // Enforced by the checks in insert, update and remove, not by SQLite.
        h.readOnly = mode == btr::ReadOnlyMode;
        m_handles.emplace(id, std::move(h));
        std::memset(pos, 0, btr::PositionBlockSize);
        std::memcpy(pos, kMagic, 4);
        put32(pos + 4, id);
        return btr::Success;
    }

    std::int16_t create(const std::uint8_t* data, std::uint32_t dataLength, std::uint8_t* keyBuffer,
                        std::uint8_t keyLength, std::int8_t mode)
    {
        if (!data)
            return btr::DataBufferTooShort;
        std::int16_t status = btr::Success;
        const std::optional<Spec> spec = parseSpec(data, dataLength, status);
        if (!spec)
            return status;
        const QString given = textOf(keyBuffer, keyLength);
        if (given.trimmed().isEmpty())
            return btr::InvalidFileName;
        const std::optional<QString> path = resolvePath(given, false);
        if (!path)
            return btr::CreateIoError;
        const bool refusing = mode == btr::CreateRefusingExisting;
        if (QFileInfo::exists(*path)) {
            if (refusing)
                return btr::FileExists;
            const QString canonical = QFileInfo(*path).canonicalFilePath();
            // A parked connection would still refer to the old file, so it is closed before the
            // test for live handles, which refuses a file someone in this process has open.
            forget(canonical);
            auto it = m_storages.find(canonical);
            if (it != m_storages.end() && !it->second.expired())
                return btr::FileInUse;
        }
        // Made aside under a name of this process and moved into place in one step, so that no
        // process sees a file half made and a create that loses a race removes only its own file.
        const QFileInfo target(*path);
        // In the same folder, because a rename is one step only within a file system. For
        // accoi.dat, process 4711 and the first create, the name is ".accoi.dat.new.4711.1".
        const QString aside = target.absolutePath() + u"/."_s + target.fileName() + u".new."_s +
                              QString::number(::getpid()) + u'.' + QString::number(m_nextAside++);
        const auto dropAside = [&] {
            QFile::remove(aside + u"-journal"_s);
            QFile::remove(aside);
        };
        // An earlier process with the same number may have left files of this name.
        dropAside();
        if (!writeEmptyFile(aside, *spec)) {
            dropAside();
            return btr::CreateIoError;
        }
        const QByteArray from = QFile::encodeName(aside);
        const QByteArray to = QFile::encodeName(*path);
        if (!refusing) {
            // A journal left beside the old file would be played into the new one.
            QFile::remove(*path + u"-journal"_s);
            if (::rename(from.constData(), to.constData()) != 0) {
                dropAside();
                return btr::CreateIoError;
            }
            return btr::Success;
        }
        // Refuses an existing target in the same step as the move. The existence test above does
        // not suffice, since another process can create the file in between.
        int placed = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
        if (placed != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system without the no-replace move: a hard link refuses an existing name too.
            placed = ::link(from.constData(), to.constData());
        }
        // Saved before the clean-up, whose own file calls can change errno. After a move the aside
        // name is already gone; after a link just the second name is removed.
        const int failure = placed == 0 ? 0 : errno;
        dropAside();
        if (failure == EEXIST)
            return btr::FileExists;
        if (failure != 0)
            return btr::CreateIoError;
        return btr::Success;
    }

    // In a transaction, the first touch of a file takes its write lock until the end, so that a
    // read and the write it leads to are one step for other processes.
    std::int16_t touch(Storage& s)
    {
        // Nothing to do outside a transaction, when the file has already begun its own, or when it
        // is attached to the shared connection, where begin() took the lock.
        if (!m_transaction || s.inTransaction || s.transactionDb)
            return btr::Success;
        if (!s.exec("BEGIN IMMEDIATE"))
            return btr::RecordInUse;
        s.inTransaction = true;
        for (const auto& t : m_touched)
            if (t.get() == &s)
                return btr::Success;
        // Holds a strong reference, so a file whose last handle closes before the end is still
        // there to be committed.
        m_touched.push_back(m_storages[s.path].lock());
        return btr::Success;
    }

    // The files open at the begin share one connection of the transaction, so that their commit
    // is one step (a file opened later in the transaction takes part on its own connection). The
    // first is the connection's main file, so that the commit's record of the files lies beside
    // them, where any workstation that opens them finds it after a crash. The write locks are taken
    // now, so that a read and the write it leads to are one step for other processes.
    std::int16_t begin()
    {
        if (m_transaction)
            return btr::TransactionActive;
        std::vector<std::shared_ptr<Storage>> open;
        // Parked files are still reachable through the weak references but no one has them open,
        // so they are left out and not locked.
        for (const auto& [path, weak] : m_storages)
            if (std::shared_ptr<Storage> s = weak.lock(); s && !parked(*s))
                open.push_back(std::move(s));
        // Set even when no file is open: files opened later join through touch.
        m_transaction = true;
        if (open.empty())
            return btr::Success;
        std::size_t first = 0;
        for (; first < open.size(); ++first) {
            const QByteArray main = QFile::encodeName(open[first]->path);
            if (sqlite3_open_v2(main.constData(), &m_transactionDb, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
                break;
            // A failed open can still leave a connection behind to close; the next file is then
            // tried as the main one.
            sqlite3_close(m_transactionDb);
            m_transactionDb = nullptr;
        }
        // No open file could be shared (all gone from disk): each file takes part on its own.
        if (!m_transactionDb)
            return btr::Success;
        sqlite3_busy_timeout(m_transactionDb, kBusyTimeoutMs);
        // From here on statement() prepares this file's SQL on the shared connection under the
        // alias.
        open[first]->transactionDb = m_transactionDb;
        open[first]->alias = "main";
        m_attached.push_back(open[first]);
        // A value of -1 asks for SQLite's limit without changing it. Files beyond it stay on their
        // own connections and join through touch.
        const int limit = sqlite3_limit(m_transactionDb, SQLITE_LIMIT_ATTACHED, -1);
        int attached = 0;
        for (std::size_t i = first + 1; i < open.size() && attached < limit; ++i) {
            const std::shared_ptr<Storage>& s = open[i];
            const std::string alias = "f" + std::to_string(attached);
            sqlite3_stmt* st = nullptr;
            const std::string sql = "ATTACH DATABASE ?1 AS " + alias;
            const QByteArray file = QFile::encodeName(s->path);
            const bool ok = sqlite3_prepare_v2(m_transactionDb, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
                            sqlite3_bind_text(st, 1, file.constData(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
                            sqlite3_step(st) == SQLITE_DONE;
            sqlite3_finalize(st);
            // A file that cannot be attached keeps its own connection and joins at its first
            // touch.
            if (!ok)
                continue;
            s->transactionDb = m_transactionDb;
            s->alias = alias;
            m_attached.push_back(s);
            ++attached;
        }
        if (sqlite3_exec(m_transactionDb, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
            // One file locked by another process undoes the whole begin, and the caller can try
            // again.
            dropTransactionDb();
            m_transaction = false;
            return btr::RecordInUse;
        }
        return btr::Success;
    }

    // Files whose handles closed during the transaction are parked now that it is over.
    void letGo(std::vector<std::shared_ptr<Storage>>& storages)
    {
        // park empties those references it takes over; the clear drops the others, which live on
        // in their handles or close.
        for (auto& s : storages)
            park(s);
        storages.clear();
    }

    void dropTransactionDb()
    {
        // Leaving comes before letting go, because park refuses a Storage that still refers to the
        // shared connection.
        for (const auto& s : m_attached)
            s->leaveTransaction();
        letGo(m_attached);
        if (m_transactionDb)
            sqlite3_close(m_transactionDb);
        m_transactionDb = nullptr;
    }

    // Commits the shared connection first and then the files that took part on their own, one by
    // one. The first failure turns the remaining commits into rollbacks and is the status
    // returned; files committed before it stay committed.
    std::int16_t end()
    {
        if (!m_transaction)
            return btr::NoTransaction;
        std::int16_t status = btr::Success;
        if (m_transactionDb) {
            for (const auto& s : m_attached)
                s->leaveTransaction(); // statements finalised before the commit
            if (sqlite3_exec(m_transactionDb, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
                sqlite3_exec(m_transactionDb, "ROLLBACK", nullptr, nullptr, nullptr);
                status = btr::IoError;
            }
            dropTransactionDb();
        }
        for (const auto& s : m_touched) {
            if (status == btr::Success && !s->exec("COMMIT"))
                status = btr::IoError;
            if (status != btr::Success)
                s->exec("ROLLBACK");
            s->inTransaction = false;
        }
        letGo(m_touched);
        m_transaction = false;
        return status;
    }

    // Undoes the records but not the handles: each keeps the position and the record bytes it had.
    std::int16_t abort()
    {
        if (!m_transaction)
            return btr::NoTransaction;
        if (m_transactionDb) {
            for (const auto& s : m_attached)
                s->leaveTransaction();
            sqlite3_exec(m_transactionDb, "ROLLBACK", nullptr, nullptr, nullptr);
            dropTransactionDb();
        }
        for (const auto& s : m_touched) {
            s->exec("ROLLBACK");
            s->inTransaction = false;
        }
        letGo(m_touched);
        m_transaction = false;
        return btr::Success;
    }

    void resetAll()
    {
        // The rollback comes first, while the files are still referenced. Clearing the handles and
        // parked files then closes the connections, and position blocks still held by callers are
        // no longer found.
        if (m_transaction)
            abort();
        m_handles.clear();
        m_parked.clear();
    }

    std::int16_t stat(Handle& h, std::uint8_t* data, std::uint32_t& dataLength)
    {
        const Spec& spec = h.storage->spec;
        std::size_t segments = 0;
        for (const Key& k : spec.keys)
            segments += k.segments.size();
        // A file with one key of two segments needs 16 + 2 * 16 = 48 bytes. A shorter buffer is
        // left untouched.
        const std::size_t needed = kFileSpecSize + kSegmentSpecSize * segments;
        if (!data || dataLength < needed)
            return btr::DataBufferTooShort;
        const std::uint32_t records = recordCount(*h.storage);
        std::memset(data, 0, needed);
        put16(data, spec.recordLength);
        put16(data + 2, spec.pageSize);
        put16(data + 4, static_cast<std::uint16_t>(spec.keys.size()));
        // Each segment block and the header have the form of a create request, except that bytes 6
        // to 9 carry the record count.
        put32(data + 6, records);
        put16(data + 10, spec.fileFlags);
        std::uint8_t* s = data + kFileSpecSize;
        for (const Key& k : spec.keys) {
            for (const Segment& seg : k.segments) {
                put16(s, seg.position);
                put16(s + 2, seg.length);
                put16(s + 4, seg.flags);
                s[10] = seg.type;
                s[11] = seg.nullValue;
                s += kSegmentSpecSize;
            }
        }
        dataLength = static_cast<std::uint32_t>(needed);
        return btr::Success;
    }

    // Counting reads the whole file, and every open asks for the count: a file that has not
    // changed since it was last counted answers from that count.
    static std::uint32_t recordCount(Storage& s)
    {
        // Inside a transaction the version stays -1, which matches no kept count, so the records
        // are counted each time and the result is not reused afterwards.
        const bool own = !s.transactionDb && !s.inTransaction;
        std::int64_t version = -1;
        if (own) {
            if (sqlite3_stmt* v = s.statement("PRAGMA data_version")) {
                StatementUse use(v);
                if (sqlite3_step(v) == SQLITE_ROW)
                    version = sqlite3_column_int64(v, 0);
            }
        }
        // The data version does not move for this connection's own writes; the change counter
        // covers those.
        const std::int64_t changes = sqlite3_total_changes(s.db);
        if (version >= 0 && version == s.countedVersion && changes == s.countedChanges)
            return s.counted;
        std::uint32_t records = 0;
        if (sqlite3_stmt* st = s.statement("SELECT COUNT(*) FROM btrieve_record")) {
            StatementUse use(st);
            if (sqlite3_step(st) == SQLITE_ROW)
                records = static_cast<std::uint32_t>(sqlite3_column_int64(st, 0));
        }
        // Read before the count, so a commit between the two only makes the next ask count again.
        s.countedVersion = version;
        s.countedChanges = changes;
        s.counted = records;
        return records;
    }

    bool validKey(const Handle& h, std::int8_t key) const
    {
        return key >= 0 && static_cast<std::size_t>(key) < h.storage->spec.keys.size();
    }

    // The key's raw bytes into the caller's key buffer.
    static void returnKey(const Key& key, const Bytes& record, std::uint8_t* keyBuffer)
    {
        // Writes key.length bytes, the raw ones rather than the sortable form. Callers compare a
        // nonzero key length with that beforehand; with zero the buffer must simply be large
        // enough.
        if (!keyBuffer)
            return;
        const Bytes value = keyValue(key, record.data());
        std::memcpy(keyBuffer, value.data(), value.size());
    }

    // Binds one key column per key of the record, from parameter `first`.
    static void bindKeys(sqlite3_stmt* st, const Spec& spec, const std::uint8_t* record, int first)
    {
        for (std::size_t k = 0; k < spec.keys.size(); ++k) {
            const Key& key = spec.keys[k];
            const Bytes value = keyValue(key, record);
            const int index = first + static_cast<int>(k);
            if (isNull(key, value)) {
                sqlite3_bind_null(st, index);
            } else {
                const Bytes order = orderBytes(key, value.data());
                // SQLite has to take a copy, as the bytes are gone at the end of this round,
                // before the statement runs.
                sqlite3_bind_blob(st, index, order.data(), static_cast<int>(order.size()), SQLITE_TRANSIENT);
            }
        }
    }

    // The low byte of an extended code is the primary one: 2067, a broken unique index, gives 19,
    // a constraint. Failed reads are translated here too.
    std::int16_t writeStatus(int rc) const
    {
        if (rc == SQLITE_CONSTRAINT || (rc & 0xFF) == SQLITE_CONSTRAINT)
            return btr::DuplicateKey;
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            return btr::RecordInUse;
        return btr::IoError;
    }

    std::int16_t insert(Handle& h, const std::uint8_t* data, std::uint32_t dataLength, std::uint8_t* keyBuffer,
                        std::uint8_t keyLength, std::int8_t keyNumber)
    {
        const Spec& spec = h.storage->spec;
        if (h.readOnly)
            return btr::AccessDenied;
        if (!data || dataLength < spec.recordLength)
            return btr::DataBufferTooShort;
        // Any other key number must name a key of the file, and that key's value is returned.
        if (keyNumber != btr::NoPositionChange && !validKey(h, keyNumber))
            return btr::InvalidKeyNumber;
        if (keyNumber >= 0 && keyLength != 0 && keyLength < spec.keys[keyNumber].length)
            return btr::KeyBufferTooShort;
        if (const std::int16_t t = touch(*h.storage); t != btr::Success)
            return t;
        // The text is the same for each insert into a file, so after the first one the kept
        // statement is found again.
        std::string sql = "INSERT INTO btrieve_record (data";
        std::string values = "?1";
        for (std::size_t k = 0; k < spec.keys.size(); ++k) {
            sql += ", " + column(static_cast<int>(k));
            values += ", ?" + std::to_string(k + 2);
        }
        sql += ") VALUES (" + values + ")";
        sqlite3_stmt* st = h.storage->statement(sql);
        if (!st)
            return btr::IoError;
        StatementUse use(st);
        // Bound without a copy, since the caller's buffer outlives the step. Bytes beyond the
        // record length are not stored.
        sqlite3_bind_blob(st, 1, data, spec.recordLength, SQLITE_STATIC);
        bindKeys(st, spec, data, 2);
        const int rc = sqlite3_step(st);
        if (rc != SQLITE_DONE)
            return writeStatus(sqlite3_extended_errcode(h.storage->connection()));
        // With NoPositionChange the handle keeps its earlier position; otherwise the new record
        // becomes the current one, and a read of the next record starts from it.
        if (keyNumber >= 0) {
            h.positioned = true;
            h.id = sqlite3_last_insert_rowid(h.storage->connection());
            h.record.assign(data, data + spec.recordLength);
            returnKey(spec.keys[keyNumber], h.record, keyBuffer);
        }
        return btr::Success;
    }

    std::int16_t update(Handle& h, const std::uint8_t* data, std::uint32_t dataLength, std::uint8_t* keyBuffer,
                        std::uint8_t keyLength, std::int8_t keyNumber)
    {
        const Spec& spec = h.storage->spec;
        if (h.readOnly)
            return btr::AccessDenied;
        if (!h.positioned)
            return btr::InvalidPositioning;
        if (!data || dataLength < spec.recordLength)
            return btr::DataBufferTooShort;
        // Unlike insert, a key number that names no key is not refused; the call then returns no
        // key.
        const bool returnsKey = validKey(h, keyNumber);
        if (returnsKey && keyLength != 0 && keyLength < spec.keys[keyNumber].length)
            return btr::KeyBufferTooShort;
        // Compared with the record as this handle last read or wrote it, for every key of the file
        // and not just the one named in the call.
        for (const Key& key : spec.keys)
            if (!key.modifiable && keyValue(key, data) != keyValue(key, h.record.data()))
                return btr::KeyNotModifiable;
        if (const std::int16_t t = touch(*h.storage); t != btr::Success)
            return t;
        std::string sql = "UPDATE btrieve_record SET data = ?1";
        for (std::size_t k = 0; k < spec.keys.size(); ++k)
            sql += ", " + column(static_cast<int>(k)) + " = ?" + std::to_string(k + 2);
        // The id takes the parameter after the keys: with two keys the record is ?1, the keys are
        // ?2 and ?3 and the id is ?4.
        sql += " WHERE id = ?" + std::to_string(spec.keys.size() + 2);
        sqlite3_stmt* st = h.storage->statement(sql);
        if (!st)
            return btr::IoError;
        StatementUse use(st);
        sqlite3_bind_blob(st, 1, data, spec.recordLength, SQLITE_STATIC);
        bindKeys(st, spec, data, 2);
        sqlite3_bind_int64(st, static_cast<int>(spec.keys.size()) + 2, h.id);
        if (sqlite3_step(st) != SQLITE_DONE)
            return writeStatus(sqlite3_extended_errcode(h.storage->connection()));
        // No row changed means that the record has been deleted since it was read.
        if (sqlite3_changes(h.storage->connection()) == 0)
            return btr::InvalidPositioning;
        // The position moves with the change: if the key value is new, a following GetNext goes on
        // from the new place.
        h.record.assign(data, data + spec.recordLength);
        if (returnsKey)
            returnKey(spec.keys[keyNumber], h.record, keyBuffer);
        return btr::Success;
    }

    std::int16_t remove(Handle& h)
    {
        if (h.readOnly)
            return btr::AccessDenied;
        if (!h.positioned)
            return btr::InvalidPositioning;
        if (const std::int16_t t = touch(*h.storage); t != btr::Success)
            return t;
        sqlite3_stmt* st = h.storage->statement("DELETE FROM btrieve_record WHERE id = ?1");
        if (!st)
            return btr::IoError;
        StatementUse use(st);
        sqlite3_bind_int64(st, 1, h.id);
        if (sqlite3_step(st) != SQLITE_DONE)
            return writeStatus(sqlite3_extended_errcode(h.storage->connection()));
        if (sqlite3_changes(h.storage->connection()) == 0)
            return btr::InvalidPositioning;
        // The position stays where the record was, so that the next read goes on from there.
        return btr::Success;
    }

    // Takes the row the statement stands on as the current record and hands it over.
    std::int16_t takeRow(Handle& h, sqlite3_stmt* st, bool keyOnly, std::uint8_t* data, std::uint32_t& dataLength,
                         const Key* key, std::uint8_t* keyBuffer)
    {
        const std::uint16_t length = h.storage->spec.recordLength;
        const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(st, 1));
        const auto n = static_cast<std::size_t>(sqlite3_column_bytes(st, 1));
        // The position moves before the data is handed over, so a read that ends in
        // DataBufferTooShort has still made this the current record.
        h.positioned = true;
        h.id = sqlite3_column_int64(st, 0);
        h.record.assign(blob, blob + std::min<std::size_t>(n, length));
        // A stored row shorter than the record length is filled with zeros, so key values can be
        // cut from the record without a check.
        h.record.resize(length, 0);
        if (key)
            returnKey(*key, h.record, keyBuffer);
        if (keyOnly)
            return btr::Success;
        if (!data)
            return btr::DataBufferTooShort;
        // A short buffer receives as many bytes as fit, together with the status that says so.
        const std::size_t copied = std::min<std::size_t>(dataLength, length);
        std::memcpy(data, h.record.data(), copied);
        dataLength = static_cast<std::uint32_t>(copied);
        return copied < length ? btr::DataBufferTooShort : btr::Success;
    }

    // Builds one query per operation on the key's sortable column, with the id as second order so
    // that records with equal keys have a fixed sequence. The search value comes from the key
    // buffer, or from the current record for next and previous. A read that finds nothing leaves
    // the position where it was.
    std::int16_t get(Handle& h, std::int16_t op, bool keyOnly, std::uint8_t* data, std::uint32_t& dataLength,
                     std::uint8_t* keyBuffer, std::uint8_t keyLength, std::int8_t keyNumber)
    {
        if (!validKey(h, keyNumber))
            return btr::InvalidKeyNumber;
        const Key& key = h.storage->spec.keys[static_cast<std::size_t>(keyNumber)];
        if (keyLength != 0 && keyLength < key.length)
            return btr::KeyBufferTooShort;
        const std::string k = column(keyNumber);
        std::string sql = "SELECT id, data FROM btrieve_record WHERE ";
        std::optional<Bytes> search;
        bool byCurrent = false;
        switch (op) {
        case btr::GetEqual:
            sql += k + " = ?1 ORDER BY " + k + ", id LIMIT 1";
            break;
        case btr::GetGreater:
            sql += k + " > ?1 ORDER BY " + k + ", id LIMIT 1";
            break;
        case btr::GetGreaterOrEqual:
            sql += k + " >= ?1 ORDER BY " + k + ", id LIMIT 1";
            break;
        case btr::GetLess:
            sql += k + " < ?1 ORDER BY " + k + " DESC, id DESC LIMIT 1";
            break;
        case btr::GetLessOrEqual:
            sql += k + " <= ?1 ORDER BY " + k + " DESC, id DESC LIMIT 1";
            break;
        case btr::GetFirst:
            sql += k + " IS NOT NULL ORDER BY " + k + ", id LIMIT 1";
            break;
        case btr::GetLast:
            sql += k + " IS NOT NULL ORDER BY " + k + " DESC, id DESC LIMIT 1";
            break;
        case btr::GetNext:
            // With the current record at key A and id 5, this accepts A with id 7 and B with id 2,
            // but not A with id 3. The first condition alone gives the index its starting point.
            sql += k + " >= ?1 AND (" + k + " > ?1 OR id > ?2) ORDER BY " + k + ", id LIMIT 1";
            byCurrent = true;
            break;
        default: // GetPrevious
            sql += k + " <= ?1 AND (" + k + " < ?1 OR id < ?2) ORDER BY " + k + " DESC, id DESC LIMIT 1";
            byCurrent = true;
            break;
        }
        if (byCurrent) {
            if (!h.positioned)
                return btr::InvalidPositioning;
            // The value is cut from the current record for the key asked for, so a caller can find
            // a record by one key and go on along another.
            const Bytes value = keyValue(key, h.record.data());
            // A record left off this key has no place in its order to go on from.
            if (isNull(key, value))
                return btr::InvalidPositioning;
            search = orderBytes(key, value.data());
        } else if (op != btr::GetFirst && op != btr::GetLast) {
            if (!keyBuffer)
                return btr::KeyBufferTooShort;
            // Reads key.length bytes from the buffer and converts them exactly as the stored keys
            // were.
            search = orderBytes(key, keyBuffer);
        }
        if (const std::int16_t t = touch(*h.storage); t != btr::Success)
            return t;
        sqlite3_stmt* st = h.storage->statement(sql);
        if (!st)
            return btr::IoError;
        StatementUse use(st);
        if (search)
            sqlite3_bind_blob(st, 1, search->data(), static_cast<int>(search->size()), SQLITE_STATIC);
        if (byCurrent)
            sqlite3_bind_int64(st, 2, h.id);
        const int rc = sqlite3_step(st);
        // An exact search that fails is a missing key; each of the others has run past an end of
        // the file.
        if (rc == SQLITE_DONE)
            return op == btr::GetEqual ? btr::KeyNotFound : btr::EndOfFile;
        if (rc != SQLITE_ROW)
            return writeStatus(rc);
        return takeRow(h, st, keyOnly, data, dataLength, &key, keyBuffer);
    }

    // Reads in the order of the row ids without any key, so it also returns records that are left
    // off a key.
    std::int16_t step(Handle& h, std::int16_t op, std::uint8_t* data, std::uint32_t& dataLength)
    {
        std::string sql = "SELECT id, data FROM btrieve_record ";
        bool byCurrent = false;
        switch (op) {
        case btr::StepFirst:
            sql += "ORDER BY id LIMIT 1";
            break;
        case btr::StepLast:
            sql += "ORDER BY id DESC LIMIT 1";
            break;
        case btr::StepNext:
            sql += "WHERE id > ?1 ORDER BY id LIMIT 1";
            byCurrent = true;
            break;
        default:
            sql += "WHERE id < ?1 ORDER BY id DESC LIMIT 1";
            byCurrent = true;
            break;
        }
        if (byCurrent && !h.positioned)
            return btr::InvalidPositioning;
        if (const std::int16_t t = touch(*h.storage); t != btr::Success)
            return t;
        sqlite3_stmt* st = h.storage->statement(sql);
        if (!st)
            return btr::IoError;
        StatementUse use(st);
        if (byCurrent)
            sqlite3_bind_int64(st, 1, h.id);
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_DONE)
            return btr::EndOfFile;
        if (rc != SQLITE_ROW)
            return writeStatus(rc);
        return takeRow(h, st, false, data, dataLength, nullptr, nullptr);
    }

    std::int16_t extended(Handle& h, bool byKey, std::uint8_t* data, std::uint32_t& dataLength, std::int8_t keyNumber)
    {
        if (!data)
            return btr::DataBufferTooShort;
        const std::int16_t status = extendedRead(h, byKey, data, dataLength, keyNumber);
        // The three statuses exempted here come with a reply that is already complete, including
        // the records found before the end or the limit.
        if (status != btr::Success && status != btr::EndOfFile && status != btr::FilterLimitReached &&
            dataLength >= 2) {
            // A refused request still leaves a well-formed answer: no records.
            put16(data, 0);
            dataLength = 2;
        }
        return status;
    }

    std::int16_t extendedRead(Handle& h, bool byKey, std::uint8_t* data, std::uint32_t& dataLength,
                              std::int8_t keyNumber)
    {
        const Spec& spec = h.storage->spec;
        Request r;
        // The request has to be taken out of the buffer completely, because the reply overwrites
        // it from the start.
        if (const std::int16_t parsed = parseRequest(data, dataLength, spec.recordLength, r); parsed != btr::Success)
            return parsed;
        if (byKey && !validKey(h, keyNumber))
            return btr::InvalidKeyNumber;
        if (!h.positioned)
            return btr::InvalidPositioning;
        std::string sql;
        std::optional<Bytes> search;
        // With ">=" the current record is itself tested and can be returned.
        const char* idCompare = r.startWithCurrent ? " >= " : " > ";
        if (byKey) {
            const Key& key = spec.keys[static_cast<std::size_t>(keyNumber)];
            const Bytes value = keyValue(key, h.record.data());
            if (isNull(key, value))
                return btr::InvalidPositioning;
            search = orderBytes(key, value.data());
            const std::string k = column(keyNumber);
            sql = "SELECT id, data FROM btrieve_record WHERE " + k + " >= ?1 AND (" + k + " > ?1 OR id" + idCompare +
                  "?2) ORDER BY " + k + ", id";
        } else {
            // The id is ?2 here as well, though there is no ?1, so that one bind call serves both
            // forms.
            sql = std::string("SELECT id, data FROM btrieve_record WHERE id") + idCompare + "?2 ORDER BY id";
        }
        if (const std::int16_t t = touch(*h.storage); t != btr::Success)
            return t;
        sqlite3_stmt* st = h.storage->statement(sql);
        if (!st)
            return btr::IoError;
        StatementUse use(st);
        if (search)
            sqlite3_bind_blob(st, 1, search->data(), static_cast<int>(search->size()), SQLITE_STATIC);
        sqlite3_bind_int64(st, 2, h.id);

        // The reply goes straight into the caller's buffer, which the request was checked to
        // leave room for (its terms are copies); a failure answers no records.
        std::uint8_t* out = data + 2;
        std::uint16_t found = 0;
        std::uint32_t rejected = 0;
        std::int16_t status = btr::Success;
        std::int64_t lastId = h.id;
        const std::uint8_t* lastRecord = nullptr;
        bool steppedPast = false;
        for (;;) {
            const int rc = sqlite3_step(st);
            // The end of the data and an error are both noted as stepping past, since the
            // statement no longer stands on the row read last.
            if (rc != SQLITE_ROW) {
                status = rc == SQLITE_DONE ? btr::EndOfFile : writeStatus(rc);
                steppedPast = true;
                break;
            }
            const auto* record = static_cast<const std::uint8_t*>(sqlite3_column_blob(st, 1));
            const auto size = static_cast<std::size_t>(sqlite3_column_bytes(st, 1));
            if (size < spec.recordLength) {
                status = btr::IoError;
                steppedPast = true;
                break;
            }
            lastId = sqlite3_column_int64(st, 0);
            // Points into SQLite's row and holds until the next step.
            lastRecord = record;
            if (passes(r, record)) {
                // One entry of the reply: two bytes of length, four of row id, then the extracted
                // fields without gaps.
                put16(out, static_cast<std::uint16_t>(r.extractedLength));
                put32(out + 2, static_cast<std::uint32_t>(lastId));
                out += 6;
                for (const Extractor& f : r.fields) {
                    std::memcpy(out, record + f.offset, f.length);
                    out += f.length;
                }
                // Leaves the loop without another step, so the last row can still be copied below.
                if (++found == r.records)
                    break;
            } else if (r.maxReject != 0 && ++rejected >= r.maxReject) {
                status = btr::FilterLimitReached;
                break;
            }
        }
        // The position goes to the last record looked at, a rejected one included, so that a
        // following request goes on behind it instead of testing it again. When no row was read it
        // stays as it was.
        if (lastRecord) {
            h.positioned = true;
            h.id = lastId;
            if (!steppedPast) {
                h.record.assign(lastRecord, lastRecord + spec.recordLength);
            } else if (sqlite3_stmt* again = h.storage->statement("SELECT data FROM btrieve_record WHERE id = ?1")) {
                // The statement has moved past the row read last: that row is read again.
                StatementUse reading(again);
                sqlite3_bind_int64(again, 1, lastId);
                if (sqlite3_step(again) == SQLITE_ROW &&
                    static_cast<std::size_t>(sqlite3_column_bytes(again, 0)) >= spec.recordLength) {
                    const auto* row = static_cast<const std::uint8_t*>(sqlite3_column_blob(again, 0));
                    h.record.assign(row, row + spec.recordLength);
                }
            }
        }
        if (status != btr::Success && status != btr::EndOfFile && status != btr::FilterLimitReached)
            return status;
        // The count fills the two bytes left free at the start, now that it is known, and the
        // length covers just what was written.
        put16(data, found);
        dataLength = static_cast<std::uint32_t>(out - data);
        return status;
    }

    // A file whose last handle closes stays open for its next open, so that the file's layout
    // is not read and its statements not prepared again each time; while the file on disk is
    // the one that was closed (same file, size and time of change), and for a few files.
    struct Parked {
        std::shared_ptr<Storage> storage;
        struct stat file;
    };
    static constexpr std::size_t kParkedFiles = 64;

    static bool identity(const QString& path, struct stat& out)
    {
        return ::stat(QFile::encodeName(path).constData(), &out) == 0;
    }

    static bool sameFile(const struct stat& a, const struct stat& b)
    {
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
               a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
    }

    // Takes the Storage over and empties the caller's reference when it can be parked; otherwise
    // the reference is left alone for the caller to drop.
    void park(std::shared_ptr<Storage>& s)
    {
        // Only a file no one else holds, outside any transaction.
        if (!s || s.use_count() != 1 || s->inTransaction || s->transactionDb)
            return;
        Parked p;
        // A file that is gone from disk is not kept, and its connection closes with the caller's
        // reference.
        if (!identity(s->path, p.file))
            return;
        // Gives back cache memory that an idle connection does not need.
        sqlite3_db_release_memory(s->db);
        p.storage = std::move(s);
        m_parked.push_back(std::move(p));
        // The file parked longest ago is closed when there are more than 64.
        if (m_parked.size() > kParkedFiles)
            m_parked.erase(m_parked.begin());
    }

    // The parked file of the path, when it is still the file on disk; a changed one is closed.
    std::shared_ptr<Storage> unpark(const QString& canonical)
    {
        for (auto it = m_parked.begin(); it != m_parked.end(); ++it) {
            if (it->storage->path != canonical)
                continue;
            // Taken out of the list in either case: a file that still matches is handed back, a
            // changed one is closed as p goes out of scope, and storageFor then opens it anew.
            Parked p = std::move(*it);
            m_parked.erase(it);
            struct stat now;
            if (identity(canonical, now) && sameFile(now, p.file))
                return std::move(p.storage);
            return nullptr;
        }
        return nullptr;
    }

    void forget(const QString& canonical)
    {
        std::erase_if(m_parked, [&](const Parked& p) { return p.storage->path == canonical; });
    }

    bool parked(const Storage& s) const
    {
        return std::any_of(m_parked.begin(), m_parked.end(), [&](const Parked& p) { return p.storage.get() == &s; });
    }

    // Guards all the members below.
    std::mutex m_mutex;
    std::map<std::uint32_t, Handle> m_handles;
    std::uint32_t m_nextHandle = 1;
    std::uint64_t m_nextAside = 1;
    std::map<QString, std::weak_ptr<Storage>> m_storages;
    bool m_transaction = false;
    // Files with a transaction of their own on their own connection, as opposed to m_attached,
    // whose files share m_transactionDb.
    std::vector<std::shared_ptr<Storage>> m_touched;
    sqlite3* m_transactionDb = nullptr;
    std::vector<std::shared_ptr<Storage>> m_attached;
    std::vector<Parked> m_parked;
};

std::function<void(const RecordManagerCall&)>& observer()
{
    static std::function<void(const RecordManagerCall&)> o;
    return o;
}

void observe(std::int16_t operation, const void* data, const std::uint32_t* dataLength, const void* keyBuffer,
             std::uint8_t keyLength, std::int8_t keyNumber)
{
    RecordManagerCall c;
    c.operation = operation;
    c.dataLength = dataLength ? *dataLength : 0;
    // The bytes are copied because the call that follows may overwrite the same buffer with its
    // result.
    if (data && dataLength)
        c.data.assign(static_cast<const std::uint8_t*>(data), static_cast<const std::uint8_t*>(data) + c.dataLength);
    if (const auto* k = static_cast<const std::uint8_t*>(keyBuffer)) {
        // A key length of zero means a text up to its zero byte, so such a key must have one.
        std::size_t n = keyLength;
        if (n == 0)
            while (k[n] != 0)
                ++n;
        c.key.assign(k, k + n);
    }
    c.keyLength = keyLength;
    c.keyNumber = keyNumber;
    observer()(c);
}

} // namespace

// Takes no lock, so set or replace the observer while no other thread is inside BTRCALL. An empty
// function turns it off.
void setRecordManagerObserver(std::function<void(const RecordManagerCall&)> o)
{
    observer() = std::move(o);
}

std::int16_t BTRCALL(std::int16_t operation, void* positionBlock, void* dataBuffer, std::uint32_t* dataLength,
                     void* keyBuffer, std::uint8_t keyLength, std::int8_t keyNumber)
{
    // Runs before the engine and outside its mutex: the observer sees the request as it came in,
    // not its result, and may be called from several threads at once.
    if (observer())
        observe(operation, dataBuffer, dataLength, keyBuffer, keyLength, keyNumber);
    return Engine::instance().call(operation, static_cast<std::uint8_t*>(positionBlock),
                                   static_cast<std::uint8_t*>(dataBuffer), dataLength,
                                   static_cast<std::uint8_t*>(keyBuffer), keyLength, keyNumber);
}

} // namespace qb::ledgerlink::lib

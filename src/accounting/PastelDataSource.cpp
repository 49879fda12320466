/*
 * Gives access to a Pastel data file by field name, one record at a time or in filtered batches,
 * laying a text dictionary over the raw bytes. A caller sets the dictionary folder, then the
 * table, then opens the file; the field list and the filter name fields of the table, so they
 * follow it. Reads leave their bytes in one record buffer, which field calls decode or encode and
 * which inserts and updates send back. Batches and single reads share one file position, so the
 * state keeps flags that tell when that position must be found again. Reads report by status,
 * while failed opens, inserts and updates throw.
 */
#include "accounting/PastelDataSource.h"

#include "core/AccountingLink/clsBtrvDataAdapter.h"
#include "core/LoadLedgerlink.h"
#include "platform/types/CodePage1252.h"
#include "platform/types/DateTime.h"
#include "platform/types/Error.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString kSource = u"PastelDataSource"_s;
// The read-past-the-end statuses, and a key that no record has.
constexpr std::int16_t KeyNotFound = 4;
// Besides coming from the record manager, this status is set by readBatch when no further record
// passes, and GetNext tests it in batch mode.
constexpr std::int16_t EndOfFile = 9;
// Errors of the data source: a record-manager status is added to the first.
constexpr std::int32_t RecordManagerError = 20000;
constexpr std::int32_t DictionaryError = 20100;
constexpr std::int32_t UnknownTable = 20101;
constexpr std::int32_t UnknownField = 20102;
constexpr std::int32_t TableNotOpen = 20103;
constexpr std::int32_t BadFilter = 20104;

enum class FieldType { String, Integer, Float, Money, Logical, Byte, Date };

// The offset counts from 0, since decode and encode add it straight to the start of the record.
// Offset and width are in bytes.
struct DictionaryField {
    QString name;
    std::size_t offset = 0;
    FieldType type = FieldType::String;
    std::size_t width = 0;
};

// A key made of several parts has several of these with the same keyNumber, and their order in the
// dictionary is the order in which keyValue joins them.
struct DictionaryKeySegment {
    std::int16_t keyNumber = 0;
    std::size_t offset = 0;
    std::size_t width = 0;
};

struct DictionaryTable {
    QString file;
    std::vector<DictionaryField> fields;
    std::vector<DictionaryKeySegment> keys;
    bool hasKeys = false;
};

// The type word is matched in any case; an unknown word gives nothing, which readDictionary turns
// into an error carrying the line number.
std::optional<FieldType> typeNamed(const QString& t)
{
    static const QHash<QString, FieldType> types = {
        {u"string"_s, FieldType::String}, {u"integer"_s, FieldType::Integer}, {u"float"_s, FieldType::Float},
        {u"money"_s, FieldType::Money},   {u"logical"_s, FieldType::Logical}, {u"byte"_s, FieldType::Byte},
        {u"date"_s, FieldType::Date}};
    const auto it = types.find(t.toLower());
    if (it == types.end())
        return std::nullopt;
    return *it;
}

// The widths allowed are those that decode and encode handle. They check offset plus width against
// the record but then read a fixed number of bytes, so an integer of width 3 would be checked for
// three bytes and read as four.
bool widthFits(FieldType type, std::size_t width)
{
    switch (type) {
    case FieldType::String:
        return width > 0;
    case FieldType::Integer:
        return width == 2 || width == 4;
    case FieldType::Float:
        return width == 4 || width == 8;
    case FieldType::Money:
        return width == 8;
    case FieldType::Logical:
    case FieldType::Byte:
        return width == 1;
    case FieldType::Date:
        return width == 4;
    }
    return false;
}

Error dictionaryError(const QString& file, int line, const QString& what)
{
    return Error(DictionaryError, file + u" line "_s + QString::number(line) + u": "_s + what, kSource);
}

// File.DDF: "table <name> <data file>", then its lines "field <offset> <type> <width> <name>"
// (the name last, since names may hold blanks) and "key <number> <offset> <width>", one line
// per key segment; "#" starts a comment line.
QHash<QString, DictionaryTable> readDictionary(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Error(DictionaryError, u"The data dictionary "_s + path + u" cannot be read."_s, kSource);
    // Keyed by the table name in lower case, which is why setTableName lowers the name before it
    // looks.
    QHash<QString, DictionaryTable> tables;
    DictionaryTable* current = nullptr;
    QTextStream in(&f);
    int number = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++number;
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        const QString& kind = words.at(0);
        if (kind == u"table"_s && words.size() == 3) {
            // The pointer goes into the hash and holds until another table is added, at which
            // moment it is set anew. A table named twice goes on with the same entry: its fields
            // and keys are added to and its data file is replaced.
            current = &tables[words.at(1).toLower()];
            current->file = words.at(2);
            continue;
        }
        // Field and key lines belong to the table line above them, so one that comes first has
        // nowhere to go.
        if (!current)
            throw dictionaryError(path, number, u"a line before its table"_s);
        bool ok1 = false, ok2 = false, ok3 = false;
        // Five words is the least, as a name with blanks makes more: "field 10 string 30 Account
        // Name" has six words and gives the name "Account Name".
        if (kind == u"field"_s && words.size() >= 5) {
            // The name is the rest of the line as written, inner blanks kept.
            static const QRegularExpression fieldLine(u"^field\\s+(\\S+)\\s+(\\S+)\\s+(\\S+)\\s+(.+)$"_s);
            const QRegularExpressionMatch m = fieldLine.match(line);
            DictionaryField field;
            field.offset = m.captured(1).toUInt(&ok1);
            const std::optional<FieldType> type = typeNamed(m.captured(2));
            field.width = m.captured(3).toUInt(&ok2);
            field.name = m.captured(4).trimmed();
            // The whole line is checked before anything is stored, so a field in the dictionary
            // has a readable offset, a known type and a width that fits it.
            if (!ok1 || !ok2 || !type || !widthFits(*type, field.width))
                throw dictionaryError(path, number, u"a field needs an offset, a type and its width"_s);
            field.type = *type;
            current->fields.push_back(field);
        } else if (kind == u"key"_s && words.size() == 4) {
            DictionaryKeySegment s;
            s.keyNumber = static_cast<std::int16_t>(words.at(1).toShort(&ok1));
            s.offset = words.at(2).toUInt(&ok2);
            s.width = words.at(3).toUInt(&ok3);
            if (!ok1 || !ok2 || !ok3 || s.width == 0)
                throw dictionaryError(path, number, u"a key segment needs its number, offset and width"_s);
            current->keys.push_back(s);
            current->hasKeys = true;
        } else {
            throw dictionaryError(path, number, u"not a table, field or key line"_s);
        }
    }
    return tables;
}

// Low byte first, with the sign kept: 34 12 (hex) gives 4660, and FF FF gives -1.
std::int16_t read16(const std::uint8_t* p) { return static_cast<std::int16_t>(p[0] | (p[1] << 8)); }

// Collects n bytes, the lowest first, into an unsigned value; the caller casts it to the signed or
// floating type. It takes at most 8 bytes, the size of the result.
std::uint64_t readLe(const std::uint8_t* p, std::size_t n)
{
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i)
        v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    return v;
}

// The reverse of readLe: the lowest n bytes of v go out, and any higher ones are dropped.
void writeLe(std::uint8_t* p, std::uint64_t v, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        p[i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}

// Turns a field's bytes into a value by the dictionary's type. A field that reaches past the end
// of the record reads as an empty text whatever its type, where encode throws instead.
Variant decode(const DictionaryField& f, const std::vector<std::uint8_t>& record)
{
    if (f.offset + f.width > record.size())
        return QString();
    const std::uint8_t* p = record.data() + f.offset;
    switch (f.type) {
    case FieldType::String: {
        // A text is padded with blanks, or ended by a zero byte.
        std::size_t n = 0;
        // The zero byte is looked for first, then the blanks before it are dropped: "AB", two
        // blanks, a zero byte and leftovers read as "AB". Without either, the field's full width
        // is the text.
        while (n < f.width && p[n] != 0)
            ++n;
        while (n > 0 && p[n - 1] == ' ')
            --n;
        return fromCodePage1252(QByteArray(reinterpret_cast<const char*>(p), static_cast<qsizetype>(n)));
    }
    case FieldType::Integer:
        if (f.width == 2)
            return read16(p);
        // Going through the unsigned 32-bit type keeps the sign: four FF bytes become -1 and not
        // 4294967295.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(readLe(p, 4)));
    case FieldType::Float: {
        if (f.width == 4) {
            const auto bits = static_cast<std::uint32_t>(readLe(p, 4));
            float v;
            // The bits are copied, not converted, so the stored pattern itself becomes the
            // floating value.
            std::memcpy(&v, &bits, 4);
            return static_cast<double>(v);
        }
        const std::uint64_t bits = readLe(p, 8);
        double v;
        std::memcpy(&v, &bits, 8);
        return v;
    }
    case FieldType::Money:
        return Currency::fromScaled(static_cast<std::int64_t>(readLe(p, 8)));
    case FieldType::Logical:
        return p[0] != 0;
    case FieldType::Byte:
        return static_cast<std::int16_t>(p[0]);
    case FieldType::Date: {
        // One byte for the day, one for the month, two for the year with the low byte first: 1F 0C
        // E8 07 (hex) is 31 December 2024.
        const QDate d(p[2] | (p[3] << 8), p[1], p[0]);
        // Four zero bytes are no valid date and read as null; encode writes just those for a null
        // or empty value, so an unset date survives a round trip.
        if (!d.isValid())
            return Variant::null();
        return DateTime::fromDate(d);
    }
    }
    return Variant();
}

// Writes the value into the field's bytes and leaves the rest of the record as it was. The range
// is checked before a byte is touched.
void encode(const DictionaryField& f, const Variant& value, std::vector<std::uint8_t>& record)
{
    if (f.offset + f.width > record.size())
        throw Error::overflow(kSource);
    std::uint8_t* p = record.data() + f.offset;
    switch (f.type) {
    case FieldType::String: {
        // Cut after the conversion, so that the length is counted in stored bytes and the copy
        // below cannot run past the field. The blanks laid down first pad a shorter text: "AB" in
        // a width of 5 is stored with three blanks behind it.
        QByteArray bytes = toCodePage1252(value.toString()).left(static_cast<qsizetype>(f.width));
        std::memset(p, ' ', f.width);
        std::memcpy(p, bytes.constData(), static_cast<std::size_t>(bytes.size()));
        return;
    }
    case FieldType::Integer:
        if (f.width == 2)
            writeLe(p, static_cast<std::uint16_t>(value.toInt16()), 2);
        else
            writeLe(p, static_cast<std::uint32_t>(value.toInt32()), 4);
        return;
    case FieldType::Float:
        if (f.width == 4) {
            const auto v = static_cast<float>(value.toDouble());
            std::uint32_t bits;
            std::memcpy(&bits, &v, 4);
            writeLe(p, bits, 4);
        } else {
            const double v = value.toDouble();
            std::uint64_t bits;
            std::memcpy(&bits, &v, 8);
            writeLe(p, bits, 8);
        }
        return;
    case FieldType::Money:
        writeLe(p, static_cast<std::uint64_t>(value.toCurrency().scaled()), 8);
        return;
    case FieldType::Logical:
        p[0] = value.toBool() ? 1 : 0;
        return;
    case FieldType::Byte:
        p[0] = static_cast<std::uint8_t>(value.toInt16());
        return;
    case FieldType::Date: {
        // Must come before the conversion to a date, since a null or empty value has no day, month
        // or year to store.
        if (value.isNull() || value.isEmpty()) {
            std::memset(p, 0, 4);
            return;
        }
        const QDate d = value.toDate().date();
        p[0] = static_cast<std::uint8_t>(d.day());
        p[1] = static_cast<std::uint8_t>(d.month());
        writeLe(p + 2, static_cast<std::uint16_t>(d.year()), 2);
        return;
    }
    }
}

// One condition of a filter; a filter is an or of ands.
struct Condition {
    QString field;
    QString op;
    QString value;
    // A quoted value is compared as text even when the field is a number; a date field is compared
    // as a date either way.
    bool quoted = false;
};
using Filter = std::vector<std::vector<Condition>>;

// Parses the filter once: a quoted value ends at the double quote that the end of the text or
// the next joiner follows, so that a double quote inside a value is part of it.
Filter parseFilter(const QString& text)
{
    // The outer list holds the alternatives and each inner one the conditions that must hold
    // together, so "&" binds tighter than "|" and there are no brackets. A = 1 & B = 2 | C = 3
    // gives two groups: A with B, and C alone.
    Filter out;
    std::vector<Condition> group;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (i < n && text.at(i) == u' ')
            ++i;
    };
    auto bad = [&] { return Error(BadFilter, u"The filter cannot be read: "_s + text, kSource); };
    skipBlanks();
    // A blank filter gives no groups, which passes() takes as letting every record through.
    if (i == n)
        return out;
    for (;;) {
        Condition c;
        const qsizetype nameStart = i;
        // The name runs up to the first comparison character, so it may hold blanks; those at its
        // ends are trimmed.
        while (i < n && !QStringView(u"=<>").contains(text.at(i)))
            ++i;
        c.field = text.mid(nameStart, i - nameStart).trimmed();
        const qsizetype opStart = i;
        // Neighbouring comparison characters are taken as one operator, so ">=" stays whole.
        // Whether the operator is known is decided in holds(), when a record is compared.
        while (i < n && QStringView(u"=<>").contains(text.at(i)))
            ++i;
        c.op = text.mid(opStart, i - opStart);
        if (c.field.isEmpty() || c.op.isEmpty())
            throw bad();
        skipBlanks();
        qsizetype end = -1;
        if (i < n && text.at(i) == u'"') {
            c.quoted = true;
            // The closing quote: the last one before the next " & " or " | " that follows a quote.
            qsizetype close = -1;
            // A quote closes the value when, blanks aside, the text ends or a joiner follows. In
            // "7" pipe" | A = 1 the quote after 7 is followed by a p and stays in the value, which
            // comes out as 7" pipe.
            for (qsizetype j = i + 1; j < n; ++j) {
                if (text.at(j) != u'"')
                    continue;
                qsizetype k = j + 1;
                while (k < n && text.at(k) == u' ')
                    ++k;
                if (k == n || text.at(k) == u'&' || text.at(k) == u'|') {
                    close = j;
                    break;
                }
            }
            if (close < 0)
                throw bad();
            c.value = text.mid(i + 1, close - i - 1);
            end = close + 1;
        } else {
            // A value without quotes stops at the first joiner character, so one that holds "&" or
            // "|" has to be quoted.
            end = i;
            while (end < n && text.at(end) != u'&' && text.at(end) != u'|')
                ++end;
            c.value = text.mid(i, end - i).trimmed();
        }
        group.push_back(c);
        i = end;
        skipBlanks();
        if (i == n)
            break;
        // Both branches above stop at the end of the text or at a joiner, so this character is "&"
        // or "|". After "&" the next condition simply joins the same group.
        const QChar joiner = text.at(i++);
        if (joiner == u'|') {
            out.push_back(std::move(group));
            group.clear();
        }
        // A joiner with nothing behind it is not accepted: the next round finds no field name and
        // throws.
        skipBlanks();
    }
    out.push_back(std::move(group));
    return out;
}

// Gives -1, 0 or 1 as the field is below, equal to or above the condition's value. The field's
// type is asked first: dates compare as dates, texts and quoted values as text, and the rest as
// numbers.
int compareValues(const Variant& field, const Condition& c)
{
    if (field.isDate()) {
        // Two ways of writing a date are tried in turn, so 2024-03-05 and 3/5/2024 both mean 5
        // March 2024.
        QDate d = QDate::fromString(c.value, u"yyyy-MM-dd"_s);
        if (!d.isValid())
            d = QDate::fromString(c.value, u"M/d/yyyy"_s);
        const QDate have = field.toDate().date();
        return have < d ? -1 : have > d ? 1 : 0;
    }
    // Text is compared with regard to case, character by character, so "10" comes before "9" and
    // "abc" differs from "ABC". Field names, in contrast, match in any case.
    if (field.isString() || c.quoted) {
        const int r = field.toString().compare(c.value, Qt::CaseSensitive);
        return r < 0 ? -1 : r > 0 ? 1 : 0;
    }
    bool ok = false;
    const double want = c.value.toDouble(&ok);
    // A number field against an unquoted value that is no number is an error, not a mismatch.
    if (!ok)
        throw Error::typeMismatch(kSource);
    const double have = field.toDouble();
    return have < want ? -1 : have > want ? 1 : 0;
}

bool holds(const Condition& c, const Variant& field)
{
    const int r = compareValues(field, c);
    if (c.op == u"="_s)
        return r == 0;
    if (c.op == u"<>"_s)
        return r != 0;
    if (c.op == u"<"_s)
        return r < 0;
    if (c.op == u">"_s)
        return r > 0;
    if (c.op == u"<="_s)
        return r <= 0;
    if (c.op == u">="_s)
        return r >= 0;
    throw Error(BadFilter, u"The filter's comparison "_s + c.op + u" is not known."_s, kSource);
}

} // namespace

// The table, the last field and the listed fields point into the dictionary kept here. They must
// be dropped before the dictionary is replaced, which is what forgetTable is for.
struct PastelDataSource::State {
    QString ddfPath;
    QString tableName;
    // Starts as the data file that the dictionary names and may be set to another path before
    // opening; choosing a table overwrites it.
    QString location;
    std::int32_t openMode = 0;
    std::optional<QHash<QString, DictionaryTable>> dictionary;
    const DictionaryTable* table = nullptr;
    // Made by the first Open and used again by later ones, so it may exist while the table is
    // closed.
    std::unique_ptr<ledgerlink::_clsBtrvDataAdapter> file;
    bool open = false;
    std::int16_t key = 0;
    std::int16_t status = 0;
    // The current record: reads fill it, SetFieldValue changes it, and Insert and Update send it.
    // A read that fails leaves the former bytes in place.
    std::vector<std::uint8_t> record;
    // The field read last by name.
    const DictionaryField* lastField = nullptr;

    bool batchMode = false;
    std::int32_t maxBatch = 65535;
    QString fieldList;
    // Empty means all fields of the table. Otherwise its order gives the positions that
    // FieldPosition and BatchValue count by.
    std::vector<const DictionaryField*> listed;
    Filter filter;
    std::vector<std::vector<std::uint8_t>> batch;
    // Counts from 0 within the batch and names the record last copied to the buffer.
    std::size_t inBatch = 0;
    // Records of the file looked at by the batches so far; the file's position is theirs
    // unless a record-by-record read moved it.
    std::size_t scanned = 0;
    // Set by Open and RestartBatches; the next batch then begins at the first record.
    bool restart = true;
    // True when the file may stand elsewhere than on the last record a batch looked at, so the
    // next batch must find its place again.
    bool moved = true;
    // Kept apart from the status because the last batch may still hold records: that one answers
    // 0, and the call after it answers the end.
    bool batchesAtEnd = false;

    // The field list, the filter and the field read last name fields of the table: another
    // table (or dictionary) starts without them.
    void forgetTable()
    {
        table = nullptr;
        lastField = nullptr;
        fieldList.clear();
        listed.clear();
        filter.clear();
        batch.clear();
    }

    const DictionaryTable& dictionaryTable() const
    {
        // Calls that need fields go through here, so they fail with an error instead of following
        // a null pointer when no table was chosen.
        if (!table)
            throw Error(UnknownTable, u"No table is set."_s, kSource);
        return *table;
    }

    const DictionaryField& field(const QString& name) const
    {
        for (const DictionaryField& f : dictionaryTable().fields)
            if (f.name.compare(name, Qt::CaseInsensitive) == 0)
                return f;
        throw Error(UnknownField, u"The field "_s + name + u" is not in the table "_s + tableName + u"."_s, kSource);
    }

    void requireOpen() const
    {
        if (!open)
            throw Error(TableNotOpen, u"The table "_s + tableName + u" is not open."_s, kSource);
    }

    // The bytes of the current key from a record.
    QString keyValue(const std::vector<std::uint8_t>& from) const
    {
        // Joins the key's segments in dictionary order, blanks and all: segments of 6 and 2 bytes
        // give 8 characters. A segment that reaches past the record is left out.
        QByteArray bytes;
        for (const DictionaryKeySegment& s : dictionaryTable().keys)
            if (s.keyNumber == key && s.offset + s.width <= from.size())
                bytes.append(reinterpret_cast<const char*>(from.data() + s.offset), static_cast<qsizetype>(s.width));
        return fromCodePage1252(bytes);
    }

    // A record-by-record read: the record manager's status, the record kept when found.
    void took()
    {
        // Must follow a read at once, as it picks up the adapter's latest status. A batch read
        // after this walks back to its own place.
        status = file->LastStatus();
        if (status == 0)
            record = file->Record().bytes;
        moved = true;
    }

    bool passes(const std::vector<std::uint8_t>& r) const
    {
        if (filter.empty())
            return true;
        // One group whose conditions all hold is enough. The first condition that fails ends its
        // group, so those behind it are not compared.
        for (const std::vector<Condition>& all : filter) {
            bool ok = true;
            for (const Condition& c : all)
                if (!holds(c, decode(field(c.field), r))) {
                    ok = false;
                    break;
                }
            if (ok)
                return true;
        }
        return false;
    }

    // Only the listed fields of a batch record are kept; the rest reads as empty.
    std::vector<std::uint8_t> selected(const std::vector<std::uint8_t>& r) const
    {
        if (listed.empty())
            return r;
        // The copy keeps the record's full length and offsets, so decode works on it unchanged. In
        // the bytes left at zero a text reads as empty, a number as 0 and a date as null.
        std::vector<std::uint8_t> out(r.size(), 0);
        for (const DictionaryField* f : listed)
            if (f->offset + f->width <= r.size())
                std::copy_n(r.begin() + static_cast<std::ptrdiff_t>(f->offset), f->width,
                            out.begin() + static_cast<std::ptrdiff_t>(f->offset));
        return out;
    }

    void readBatch()
    {
        // Fills the batch with up to maxBatch passing records and makes the first one current.
        // With a limit of 2 and records A to E of which B fails, the first call looks at A, B and
        // C, keeps A and C, and leaves scanned at 3; the next call goes on at D.
        requireOpen();
        batch.clear();
        inBatch = 0;
        if (restart) {
            scanned = 0;
            batchesAtEnd = false;
            restart = false;
            moved = true;
        }
        if (batchesAtEnd) {
            status = EndOfFile;
            return;
        }
        // Back to where the previous batch stopped.
        bool more = true;
        // The place is found by counting: from the first record, as many steps as were looked at
        // before. With scanned at 3 the walk goes from A to D, the first record not yet seen. The
        // time this takes grows with the records already passed.
        if (moved) {
            file->GetFirst(key);
            more = file->LastStatus() == 0;
            for (std::size_t i = 0; more && i < scanned; ++i) {
                file->GetNext();
                more = file->LastStatus() == 0;
            }
            moved = false;
        } else {
            // Nothing else moved the file, so it still stands on the last record looked at, and
            // one step reaches the next.
            file->GetNext();
            more = file->LastStatus() == 0;
        }
        while (more) {
            // Records that the filter rejects are counted too, because the walk back steps over
            // file records, not over kept ones.
            ++scanned;
            const std::vector<std::uint8_t> r = file->Record().bytes;
            if (passes(r))
                batch.push_back(selected(r));
            // The loop leaves before stepping on, so the file stays on the last record counted.
            // The single step of the next call relies on this; stepping first would skip a record.
            if (static_cast<std::int64_t>(batch.size()) >= maxBatch)
                break;
            file->GetNext();
            more = file->LastStatus() == 0;
        }
        if (!more)
            batchesAtEnd = true;
        // When nothing more passes, the buffer keeps the record it had and only the status tells
        // the end.
        if (batch.empty()) {
            status = EndOfFile;
            return;
        }
        status = 0;
        record = batch.front();
    }
};

PastelDataSource::PastelDataSource() : m_state(std::make_unique<State>()) {}

PastelDataSource::~PastelDataSource()
{
    // A table still open is closed here, so a caller need not call Close before letting the object
    // go.
    if (m_state->open && m_state->file)
        m_state->file->CloseConnection();
}

void PastelDataSource::setDdfPath(const QString& folder)
{
    State& s = *m_state;
    // The same folder again changes nothing once its dictionary is read, so the chosen table, list
    // and filter stay.
    if (s.dictionary && folder == s.ddfPath)
        return;
    // Comes before the reset below, since the pointers it clears go into the dictionary about to
    // be thrown away. The new one is read when a table is next chosen.
    s.forgetTable();
    s.ddfPath = folder;
    s.dictionary.reset();
}

QString PastelDataSource::DdfPath() const { return m_state->ddfPath; }

void PastelDataSource::setTableName(const QString& table)
{
    State& s = *m_state;
    if (!s.dictionary)
        s.dictionary = readDictionary(s.ddfPath + u"/File.DDF"_s);
    const auto it = s.dictionary->constFind(table.toLower());
    if (it == s.dictionary->constEnd())
        throw Error(UnknownTable, u"The table "_s + table + u" is not in the data dictionary."_s, kSource);
    // Done after the look-up has succeeded, so an unknown name throws and leaves the former table,
    // list and filter in force.
    s.forgetTable();
    s.tableName = table;
    s.table = &*it;
    s.location = it->file;
    s.lastField = nullptr;
}

QString PastelDataSource::TableName() const { return m_state->tableName; }
QString PastelDataSource::Location() const { return m_state->location; }
void PastelDataSource::setLocation(const QString& path) { m_state->location = path; }
void PastelDataSource::setOpenMode(std::int32_t mode) { m_state->openMode = mode; }

void PastelDataSource::Open()
{
    State& s = *m_state;
    // Called for its error alone: without a table, opening stops before any file is touched.
    s.dictionaryTable();
    if (!s.file)
        s.file = ledgerlink::NewBtrvDataAdapter();
    if (s.open)
        Close();
    s.file->OpenConnection(s.location, QString());
    if (!s.file->Status()) {
        const std::int16_t status = s.file->LastStatus();
        throw Error(RecordManagerError + status,
                    u"The data file "_s + s.location + u" cannot be opened (status "_s + QString::number(status) + u")."_s,
                    kSource);
    }
    s.open = true;
    s.status = 0;
    // The buffer is given the adapter's record length, filled with zeros, so that fields can be
    // set for an insert or a key search before anything was read.
    s.record.assign(s.file->Record().bytes.size(), 0);
    s.restart = true;
    s.moved = true;
}

void PastelDataSource::Close()
{
    // The record buffer is left alone, so the field calls still work on the last record after
    // closing.
    State& s = *m_state;
    if (s.open && s.file)
        s.file->CloseConnection();
    s.open = false;
    s.batch.clear();
}

bool PastelDataSource::IsOpen() const { return m_state->open; }
std::int16_t PastelDataSource::IndexNumber() const { return m_state->key; }
// Moves nothing by itself; the key counts from the next positioning, such as GetFirst or GetEqual.
void PastelDataSource::setIndexNumber(std::int16_t key) { m_state->key = key; }

std::vector<PastelDataSource::KeySegment> PastelDataSource::KeyTable() const
{
    const State& s = *m_state;
    s.requireOpen();
    // A table that the dictionary gives no key has no key table to read.
    if (!s.dictionaryTable().hasKeys)
        throw Error::typeMismatch(kSource);
    // Gives one entry per segment, so a key of two segments appears twice with the same number.
    std::vector<KeySegment> out;
    for (const DictionaryKeySegment& k : s.table->keys) {
        KeySegment seg;
        seg.keyNumber = k.keyNumber;
        seg.fieldName = u"Unknown"_s;
        // A segment takes the name of the first field that starts at its offset, widths not
        // compared; one that starts inside a field stays "Unknown".
        for (const DictionaryField& f : s.table->fields)
            if (f.offset == k.offset) {
                seg.fieldName = f.name;
                break;
            }
        out.push_back(seg);
    }
    return out;
}

void PastelDataSource::GetFirst()
{
    // Reads the file directly: the filter and the field list belong to the batches and have no
    // effect here, so the buffer gets the whole record.
    State& s = *m_state;
    s.requireOpen();
    s.file->GetFirst(s.key);
    s.took();
}

void PastelDataSource::GetNext()
{
    State& s = *m_state;
    s.requireOpen();
    // With a batch loaded, the step stays in memory until the batch is used up; then the next
    // batch is read and its first record becomes current. With 3 records in the batch, two calls
    // walk through it and the third reads on.
    if (s.batchMode && !s.batch.empty()) {
        if (s.inBatch + 1 < s.batch.size()) {
            s.record = s.batch.at(++s.inBatch);
            s.status = 0;
            return;
        }
        s.readBatch();
        return;
    }
    if (s.batchMode && s.status == EndOfFile)
        return;
    // A read past the end stays past it; a record manager without a position answers 8.
    s.file->GetNext();
    s.took();
}

void PastelDataSource::GetLast()
{
    State& s = *m_state;
    s.requireOpen();
    s.file->GetLast(s.key);
    s.took();
    // Without this, a GetNext in batch mode would go on inside the old batch instead of from the
    // last record.
    s.batch.clear();
}

std::int16_t PastelDataSource::GetEqual()
{
    // The caller sets the key's fields with SetFieldValue first; the search value is then cut from
    // the buffer. When nothing is found the buffer stays as it was, and the answer is the status,
    // 0 for found.
    State& s = *m_state;
    s.requireOpen();
    std::int16_t key = s.key;
    const QString value = s.keyValue(s.record);
    const bool found = s.file->GetEqual(value, key);
    s.moved = true;
    if (found) {
        // The adapter's reads in order follow the key of its last positioning by key.
        s.file->GetGreaterOrEqual(value, s.key);
        s.record = s.file->Record().bytes;
        s.status = 0;
    } else {
        // A miss for which the adapter reports 0 is turned into "key not found", so a caller can
        // rely on 0 meaning found.
        s.status = s.file->LastStatus() == 0 ? KeyNotFound : s.file->LastStatus();
    }
    return s.status;
}

std::int16_t PastelDataSource::Status() const { return m_state->status; }

std::int32_t PastelDataSource::RecordCount() const
{
    const State& s = *m_state;
    s.requireOpen();
    // Counted on a second handle, so that the current position is kept.
    std::unique_ptr<ledgerlink::_clsBtrvDataAdapter> counter = ledgerlink::NewBtrvDataAdapter();
    counter->OpenConnection(s.location, QString());
    if (!counter->Status())
        throw Error(RecordManagerError + counter->LastStatus(), u"The data file "_s + s.location + u" cannot be opened."_s,
                    kSource);
    // Counts by walking the file from first to last along the current key, so it takes longer as
    // the file grows. The filter is not applied.
    std::int32_t n = 0;
    counter->GetFirst(s.key);
    while (counter->LastStatus() == 0) {
        ++n;
        counter->GetNext();
    }
    counter->CloseConnection();
    return n;
}

Variant PastelDataSource::FieldValue(const QString& name) const
{
    // The method is const but still notes the field read, for FieldPosition; the state behind the
    // pointer may be changed from a const method.
    State& s = *m_state;
    const DictionaryField& f = s.field(name);
    s.lastField = &f;
    return decode(f, s.record);
}

void PastelDataSource::SetFieldValue(const QString& name, const Variant& value)
{
    // Changes the buffer alone; the file gets the value with Insert or Update.
    State& s = *m_state;
    const DictionaryField& f = s.field(name);
    s.lastField = &f;
    encode(f, value, s.record);
}

std::int16_t PastelDataSource::FieldPosition() const
{
    // The position counts from 1, in the field list when there is one and otherwise in the table;
    // 0 means no field was used yet or it is not listed. With the list "Code,Name", reading Name
    // gives 2.
    const State& s = *m_state;
    if (!s.lastField)
        return 0;
    if (!s.listed.empty()) {
        // Comparing pointers is enough, as both sides come from field() and point into the same
        // table's fields.
        for (std::size_t i = 0; i < s.listed.size(); ++i)
            if (s.listed[i] == s.lastField)
                return static_cast<std::int16_t>(i + 1);
        return 0;
    }
    const auto& fields = s.dictionaryTable().fields;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (&fields[i] == s.lastField)
            return static_cast<std::int16_t>(i + 1);
    return 0;
}

void PastelDataSource::Insert()
{
    State& s = *m_state;
    s.requireOpen();
    ledgerlink::ByteArray row(1, s.record);
    s.file->Insert(row);
    s.status = s.file->LastStatus();
    // Unlike the reads, which leave a status to be asked for, a failed write throws, with the
    // status added to the error number: status 5 gives 20005.
    if (s.status != 0)
        throw Error(RecordManagerError + s.status,
                    u"The record cannot be inserted (status "_s + QString::number(s.status) + u")."_s, kSource);
    // After an insert the position is not taken for the batch's own, so the next batch walks to
    // its place again.
    s.moved = true;
}

void PastelDataSource::Update()
{
    State& s = *m_state;
    s.requireOpen();
    // The whole record goes back, not just the fields that were set, so it should be read before
    // its fields are changed.
    ledgerlink::ByteArray row(1, s.record);
    s.file->Update(row);
    s.status = s.file->LastStatus();
    if (s.status != 0)
        throw Error(RecordManagerError + s.status,
                    u"The record cannot be updated (status "_s + QString::number(s.status) + u")."_s, kSource);
}

void PastelDataSource::setBatchMode(bool on)
{
    // Turning the mode on reads nothing; ReadBatch loads the first batch. Turning it off drops the
    // batch, and GetNext reads the file again.
    m_state->batchMode = on;
    if (!on)
        m_state->batch.clear();
}

bool PastelDataSource::BatchMode() const { return m_state->batchMode; }
// At least 1, because with 0 readBatch would stop after the first record it looked at even if that
// one was rejected, and the empty batch would be taken for the end.
void PastelDataSource::setMaxBatchRecords(std::int32_t count) { m_state->maxBatch = std::max<std::int32_t>(count, 1); }

void PastelDataSource::setFieldList(const QString& fields)
{
    // The names are looked up into a local list first, so an unknown one throws and leaves the
    // former list standing. A blank text removes the list, and all fields count again.
    State& s = *m_state;
    std::vector<const DictionaryField*> listed;
    if (!fields.trimmed().isEmpty())
        for (const QString& name : fields.split(u','))
            listed.push_back(&s.field(name.trimmed()));
    s.fieldList = fields;
    s.listed = std::move(listed);
}

QString PastelDataSource::FieldList() const { return m_state->fieldList; }

void PastelDataSource::setFilter(const QString& filter)
{
    // Parsed and checked before it is stored, so a bad filter leaves the old one in force. The
    // batches are not restarted: the new filter applies from the next one on, and RestartBatches
    // is needed to begin at the first record.
    State& s = *m_state;
    Filter parsed = parseFilter(filter);
    // Every field the filter names must be the table's.
    for (const auto& all : parsed)
        for (const Condition& c : all)
            s.field(c.field);
    s.filter = std::move(parsed);
}

std::int16_t PastelDataSource::FieldCount() const
{
    // Matches the range of positions that BatchValue accepts, with or without a field list.
    const State& s = *m_state;
    return static_cast<std::int16_t>(s.listed.empty() ? s.dictionaryTable().fields.size() : s.listed.size());
}

// Reads nothing itself; the loaded batch stays until the next ReadBatch, or a GetNext past its
// last record, starts again from the top.
void PastelDataSource::RestartBatches() { m_state->restart = true; }
void PastelDataSource::ReadBatch() { m_state->readBatch(); }
std::int16_t PastelDataSource::BatchCount() const { return static_cast<std::int16_t>(m_state->batch.size()); }

Variant PastelDataSource::BatchValue(std::int16_t position, std::int16_t record) const
{
    // Position and record both count from 1, and the current record does not move. With the list
    // "Name,Code", BatchValue(2, 1) is the Code of the batch's first record.
    const State& s = *m_state;
    if (record < 1 || static_cast<std::size_t>(record) > s.batch.size())
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, kSource);
    const DictionaryField* f = nullptr;
    if (!s.listed.empty()) {
        if (position >= 1 && static_cast<std::size_t>(position) <= s.listed.size())
            f = s.listed[static_cast<std::size_t>(position - 1)];
    } else if (position >= 1 && static_cast<std::size_t>(position) <= s.dictionaryTable().fields.size()) {
        f = &s.table->fields[static_cast<std::size_t>(position - 1)];
    }
    // Reached with no field when the position is below 1 or past the list, or past the table's
    // fields when there is no list.
    if (!f)
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, kSource);
    return decode(*f, s.batch[static_cast<std::size_t>(record - 1)]);
}

} // namespace qb

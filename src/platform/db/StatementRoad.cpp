#include "platform/db/StatementRoad.h"

#include "platform/db/JetDialect.h"
#include "platform/db/JetTokenizer.h"
#include "platform/db/ListWords.h"
#include "platform/db/StatementCache.h"
#include "platform/types/Error.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qb::db {

// Where a literal stays in the shape's key (its value is part of the shape) rather than lifted:
// - where the translation looks at it by value (the Translator and the one-pass road):
//   TOP's count (a whole number, else refused; then written as a LIMIT); a LIKE pattern's
//   wildcards (%, _ or [ keep LIKE, none makes it = or <>): the pattern is lifted, but under a
//   marker of its class, plain or wild; a NUL or half a surrogate pair in any quoted value
//   (refused, or a pattern that matches nothing): no road at all; a #date# (refused when it is no
//   date, else written as its OLE number): lifted as that number, no road when it is no date, and
//   under a marker of its own before 1900 (written with a minus that the lifting leaves in the
//   text, so lifted without it); a "text" (written
//   as a 'text'): kept; a [name] (a derived table's SELECT is translated inside): kept;
// - where the lifting of the SQLite text keeps it: values in a result list (any level between a
//   SELECT and its FROM), numbers that name a column after ORDER BY or GROUP BY (and after a
//   comma there), X'..' blobs, a number followed by a word character (hex), an integer beyond
//   64 bits.
// Every other number, 'text' and #date# is lifted. The proof of each shape checks the two sides
// agree; where they do not, the shape takes today's road.

namespace {

using jet::chars::isWordChar;

using lifting::Word;

using jet::chars::packed;

// An ASCII word of n characters, the first eight upper-cased and packed in v.
Word classify(qsizetype n, std::uint64_t v, const char16_t* p)
{
    switch (n) {
    case 1: return v == packed("X") ? Word::X : Word::Other;
    case 2: return v == packed("BY") ? Word::By : v == packed("ON") ? Word::EndsOrderList : Word::Other;
    case 3: return v == packed("TOP") ? Word::Top : Word::Other;
    case 4: return v == packed("FROM") ? Word::From : v == packed("LIKE") ? Word::Like : Word::Other;
    case 5:
        return v == packed("ORDER") || v == packed("GROUP") ? Word::OrderOrGroup
             : v == packed("LIMIT") || v == packed("UNION") || v == packed("WHERE") ? Word::EndsOrderList
                                                                                   : Word::Other;
    case 6:
        return v == packed("SELECT") ? Word::Select
             : v == packed("OFFSET") || v == packed("HAVING") || v == packed("EXCEPT") ? Word::EndsOrderList
             : v == packed("INSERT") ? Word::Insert
             : v == packed("UPDATE") ? Word::Update
             : v == packed("DELETE") ? Word::Delete
                                     : Word::Other;
    case 9:
        return v == packed("INTERSEC") && (p[8] & 0xDF) == u'T' ? Word::EndsOrderList : Word::Other;
    default: return Word::Other;
    }
}

// A number as the lifting reads it from the SQLite text: an integer, or a real when it has a
// fraction or an exponent; false when it does not convert (it then stays in the text).
bool numberValue(QStringView text, Variant& out)
{
    char buf[64];
    if (text.size() >= static_cast<qsizetype>(sizeof buf))
        return false;
    bool real = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        real = real || c == u'.' || c == u'e' || c == u'E';
        buf[i] = static_cast<char>(c);
    }
    const QByteArray bytes = QByteArray::fromRawData(buf, text.size());
    bool ok = false;
    if (real) {
        const double d = bytes.toDouble(&ok);
        if (ok)
            out = Variant(d);
    } else {
        const qlonglong v = bytes.toLongLong(&ok);
        if (ok)
            out = Variant(static_cast<std::int64_t>(v));
    }
    return ok;
}

bool sameValue(const Variant& a, const Variant& b)
{
    if (const auto* x = a.get<std::int64_t>()) {
        const auto* y = b.get<std::int64_t>();
        return y && *x == *y;
    }
    if (const auto* x = a.get<double>()) {
        const auto* y = b.get<double>();
        return y && std::memcmp(x, y, sizeof(double)) == 0;
    }
    if (const auto* x = a.get<QString>()) {
        const auto* y = b.get<QString>();
        return y && *x == *y;
    }
    return false;
}

// A #date# literal's OLE number as the translation writes it, without its minus, and whether it
// had one; false when it is no date. Reading a date costs more than the rest of a short
// statement, and a run sends the same few dates again and again: the last ones are kept per
// thread by their text.
bool dateValue(QStringView inner, Variant& value, bool& early)
{
    struct Slot {
        QString text;
        Variant value;
        bool early = false;
        bool filled = false;
    };
    static constexpr std::size_t Slots = 256;
    thread_local std::array<Slot, Slots> kept;
    if (inner.size() > 40) {   // no date is written so long; not kept
        const QString number = jet::detail::dateLiteralNumber(inner);
        early = !number.isEmpty() && number.front() == u'-';
        return !number.isEmpty() && numberValue(QStringView(number).mid(early ? 1 : 0), value);
    }
    Slot& slot = kept[qHash(inner, 0) & (Slots - 1)];
    if (slot.filled && slot.text == inner) {
        value = slot.value;
        early = slot.early;
        return true;
    }
    const QString number = jet::detail::dateLiteralNumber(inner);
    if (number.isEmpty())
        return false;   // never kept: today's road raises its error
    early = number.front() == u'-';
    if (!numberValue(QStringView(number).mid(early ? 1 : 0), value))
        return false;
    slot = {inner.toString(), value, early, true};
    return true;
}

// Today's road without running anything: the translation, then the lifting of its SQLite text.
bool todaysRoad(const QString& jetSql, const QList<Variant>& params, bool firstTime, QByteArray& key,
                QList<Variant>& bound)
{
    try {
        const QString sqlite = firstTime ? jet::toSqlite(jetSql) : jet::detail::toSqliteUncached(jetSql);
        const QByteArray text = sqlite.toUtf8();
        return StatementCache::isCacheable(text) && StatementCache::liftLiterals(text, params, key, bound);
    } catch (const Error&) {
        return false;   // raised again by today's road, as it always was
    }
}

QList<Variant> sentinels(qsizetype n, char which)
{
    QList<Variant> out;
    out.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        out.append(Variant(QStringLiteral("\x02param %1 %2").arg(QChar::fromLatin1(which)).arg(i)));
    return out;
}

// The statement again with every lifted literal another value of its kind.
QString changedText(const QString& jetSql, const std::vector<StatementRoad::Literal>& literals)
{
    QString out;
    out.reserve(jetSql.size() + 16 * static_cast<qsizetype>(literals.size()));
    qsizetype at = 0;
    std::int64_t k = 0;
    for (const StatementRoad::Literal& l : literals) {
        out += QStringView(jetSql).mid(at, l.offset - at);
        const QString n = QString::number(1000000007 + k);
        switch (l.marker) {
        case StatementRoad::Integer: out += n; break;
        case StatementRoad::Real: out += n + QStringLiteral(".5"); break;
        case StatementRoad::Text:
        case StatementRoad::PlainPattern: out += QStringLiteral("'q''") + n + QLatin1Char('\''); break;
        case StatementRoad::WildPattern: out += QStringLiteral("'q''") + n + QStringLiteral("%'"); break;
        case StatementRoad::Date:
        case StatementRoad::EarlyDate:
            out += QLatin1Char('#') +
                   QDate(l.marker == StatementRoad::Date ? 2101 : 1801, 1, 1).addDays(k).toString(QStringLiteral("M/d/yyyy")) +
                   QLatin1Char('#');
            break;
        default: break;
        }
        at = l.offset + l.length;
        ++k;
    }
    out += QStringView(jetSql).mid(at);
    return out;
}

// What the one pass does with an ASCII character outside quotes.
enum class Kind : std::uint8_t { Symbol, Refused, Blank, Quote, DoubleQuote, Bracket, Hash, Digit, Dot, WordStart, Question, Open, Close };

constexpr auto kinds = [] {
    std::array<Kind, 128> t{};
    for (int c = 0; c < 128; ++c) {
        const unsigned char classes = jet::chars::asciiClasses[static_cast<std::size_t>(c)];
        Kind k = Kind::Symbol;
        if (c <= StatementRoad::LastMarker || c == '@' || c == ':' || c == '$' || c == '`')
            k = Kind::Refused;   // a marker's character; named parameters, or quoting only the lifting reads
        else if (classes & jet::chars::BlankChar)
            k = Kind::Blank;
        else if (classes & jet::chars::WordStartChar)
            k = Kind::WordStart;
        else if (c >= '0' && c <= '9')
            k = Kind::Digit;
        else
            switch (c) {
            case '\'': k = Kind::Quote; break;
            case '"': k = Kind::DoubleQuote; break;
            case '[': k = Kind::Bracket; break;
            case '#': k = Kind::Hash; break;
            case '.': k = Kind::Dot; break;
            case '?': k = Kind::Question; break;
            case '(': k = Kind::Open; break;
            case ')': k = Kind::Close; break;
            default: break;
            }
        t[static_cast<std::size_t>(c)] = k;
    }
    return t;
}();

inline bool isSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDFFF; }

// Words and quoted values are scanned sixteen or eight characters at a time where the text
// allows: a character at a time, the end of every word and value was a branch mispredicted.
#if defined(__SSE2__)
inline __m128i load8(const char16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

// Sixteen characters made bytes (one past ASCII stays past it, one past 255 becomes 0 or 255):
// per character, whether it is an ASCII letter, digit or underscore; `letters` marks the letters.
inline unsigned wordBits(__m128i bytes, __m128i& letters)
{
    const __m128i lower = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
    letters = _mm_and_si128(_mm_cmpgt_epi8(lower, _mm_set1_epi8('a' - 1)), _mm_cmplt_epi8(lower, _mm_set1_epi8('z' + 1)));
    const __m128i digits = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8('0' - 1)), _mm_cmplt_epi8(bytes, _mm_set1_epi8('9' + 1)));
    const __m128i under = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('_'));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(letters, digits), under)));
}
#endif

inline bool isAsciiWordChar(char16_t u) { return u < 0x80 && (jet::chars::asciiClasses[u] & jet::chars::WordChar); }

// The end of the ASCII word characters from i, and its first eight characters upper-cased and
// packed in v.
inline qsizetype wordEnd(const char16_t* s, qsizetype i, qsizetype n, std::uint64_t& v)
{
    qsizetype end = i;
#if defined(__SSE2__)
    if (n - i >= 8) {
        // the first sixteen characters (eight where the text ends sooner) tell most words' end
        const qsizetype block = n - i >= 16 ? 16 : 8;
        const __m128i bytes = _mm_packus_epi16(load8(s + i), block == 16 ? load8(s + i + 8) : _mm_setzero_si128());
        __m128i letters;
        const unsigned stop = ~wordBits(bytes, letters) & 0xFFFFu;
        const __m128i upper = _mm_andnot_si128(_mm_and_si128(letters, _mm_set1_epi8(0x20)), bytes);
        v = static_cast<std::uint64_t>(_mm_cvtsi128_si64(upper));
        const int length = std::countr_zero(stop | (1u << block));
        if (length < 8)
            v &= (std::uint64_t(1) << (8 * length)) - 1;
        if (length < block)
            return i + length;
        end = i + block;
        while (n - end >= 16) {
            const unsigned more = ~wordBits(_mm_packus_epi16(load8(s + end), load8(s + end + 8)), letters) & 0xFFFFu;
            if (more)
                return end + std::countr_zero(more);
            end += 16;
        }
        while (end < n && isAsciiWordChar(s[end]))
            ++end;
        return end;
    }
#endif
    v = 0;
    while (end < n && isAsciiWordChar(s[end])) {
        const char16_t u = s[end];
        if (end - i < 8)
            v |= static_cast<std::uint64_t>(u >= u'a' && u <= u'z' ? u - 0x20 : u) << (8 * (end - i));
        ++end;
    }
    return end;
}

// The first place from i holding `close`, a marker's character or half a surrogate pair; n when none.
inline qsizetype quotedStop(const char16_t* s, qsizetype i, qsizetype n, char16_t close)
{
#if defined(__SSE2__)
    const __m128i closes = _mm_set1_epi16(static_cast<short>(close));
    // unsigned comparisons, made signed by moving 0 to the bottom of the range
    const __m128i bias = _mm_set1_epi16(static_cast<short>(0x8000));
    const __m128i markerLimit = _mm_set1_epi16(static_cast<short>(-0x8000 + StatementRoad::LastMarker + 1));
    const __m128i surrogateBase = _mm_set1_epi16(static_cast<short>(0xD800));
    const __m128i surrogateLimit = _mm_set1_epi16(static_cast<short>(-0x8000 + 0x800));
    for (; n - i >= 8; i += 8) {
        const __m128i x = load8(s + i);
        const __m128i marker = _mm_cmplt_epi16(_mm_xor_si128(x, bias), markerLimit);
        const __m128i surrogate = _mm_cmplt_epi16(_mm_xor_si128(_mm_sub_epi16(x, surrogateBase), bias), surrogateLimit);
        const __m128i special = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(x, closes), marker), surrogate);
        if (const unsigned bits = static_cast<unsigned>(_mm_movemask_epi8(special)))
            return i + std::countr_zero(bits) / 2;
    }
#endif
    while (i < n && s[i] != close && s[i] > StatementRoad::LastMarker && !isSurrogate(s[i]))
        ++i;
    return i;
}

// A run of ASCII digits as a 64-bit integer, as QByteArray::toLongLong reads it; false past 64 bits.
inline bool integerValue(const char16_t* s, qsizetype length, std::int64_t& out)
{
    std::uint64_t v = 0;
    for (qsizetype k = 0; k < length; ++k) {
        const std::uint64_t d = s[k] - u'0';
        if (v > (static_cast<std::uint64_t>(INT64_MAX) - d) / 10)
            return false;
        v = v * 10 + d;
    }
    out = static_cast<std::int64_t>(v);
    return true;
}

// The next of the values, reusing what the list holds there.
inline Variant& nextValue(QList<Variant>& values, qsizetype& count)
{
    if (count == values.size())
        values.emplace_back();
    return values[count++];
}

// A quoted value into a value of the list, its doubled quotes made single; the text a value
// held before is written over where no one else holds it, rather than a new one made.
inline void setText(Variant& value, const char16_t* from, qsizetype length, bool doubled, char16_t quote)
{
    if (length == 0) {
        value = Variant(QString(reinterpret_cast<const QChar*>(from), 0));
        return;
    }
    const QString* held = value.get<QString>();
    if (!held) {
        value = Variant(QString());
        held = value.get<QString>();
    }
    // The value is this list's own (the list was detached when it was reached), so is its text.
    auto* text = const_cast<QString*>(held);
    text->resize(length);
    char16_t* to = reinterpret_cast<char16_t*>(text->data());
    if (!doubled) {
        std::memcpy(to, from, static_cast<std::size_t>(length) * sizeof(char16_t));
        return;
    }
    qsizetype w = 0;
    for (qsizetype k = 0; k < length; ++k) {
        to[w++] = from[k];
        if (from[k] == quote)
            ++k;   // the second of a doubled pair
    }
    text->truncate(w);
}

inline qsizetype digitsEnd(const char16_t* s, qsizetype i, qsizetype n)
{
    while (i < n && s[i] >= u'0' && s[i] <= u'9')
        ++i;
    return i;
}

// The end of a quoted literal opened at i (past its closing character), and whether it holds a
// doubled closing character; false when it is left open or holds what the translation refuses
// or treats apart (a NUL, half a surrogate pair) or a marker's character.
inline bool quotedEnd(const char16_t* s, qsizetype i, qsizetype n, char16_t close, bool doubling, qsizetype& end,
                      bool& doubled)
{
    doubled = false;
    for (qsizetype k = i + 1;;) {
        k = quotedStop(s, k, n, close);
        if (k == n || s[k] != close)
            return false;
        if (doubling && k + 1 < n && s[k + 1] == close) {
            doubled = true;
            k += 2;
            continue;
        }
        end = k + 1;
        return true;
    }
}

} // namespace

bool StatementRoad::shapeOf(const QString& jetSql, const QList<Variant>& params, QString& key, QList<Variant>& values,
                            std::vector<Literal>* literals)
{
    key.resize(jetSql.size());   // a marker is never longer than its literal
    qsizetype length = 0;
    std::uint64_t hash = 0;
    const bool taken = scan(jetSql, params, reinterpret_cast<char16_t*>(key.data()), length, hash, values, literals);
    key.truncate(length);
    return taken;
}

bool StatementRoad::scan(const QString& jetSql, const QList<Variant>& params, char16_t* out, qsizetype& keyLength,
                         std::uint64_t& hash, QList<Variant>& values, std::vector<Literal>* literals,
                         std::vector<Item>* items)
{
    const qsizetype n = jetSql.size();
    const auto* s = reinterpret_cast<const char16_t*>(jetSql.constData());
    keyLength = 0;
    // The key's hash, made on the way from what of each token the key holds (a word's length and
    // first eight characters, a symbol, a marker, a kept literal's length and two of its
    // characters): equal keys hash the same, and the key is not read again to be hashed.
    std::uint64_t h = 0;
    const auto mix = [&h](std::uint64_t x) { h = (h ^ x) * 0x9E3779B97F4A7C15ULL; };
    const auto kept = [&](qsizetype from, qsizetype to) {
        mix(0x100 ^ (static_cast<std::uint64_t>(to - from) << 32) ^ (static_cast<std::uint64_t>(s[to - 1]) << 16) ^
            s[(from + to) / 2]);
    };
    qsizetype written = 0;
    qsizetype copiedTo = 0;   // the text before this is in the key
    qsizetype count = 0;      // the values given so far, written over the list's own

    // The lifting's view of the SQLite text, followed on the Jet text.
    using Level = lifting::Level;
    std::array<Level, 32> levels{};
    int depth = 0;
    Word previousWord = Word::Other;
    bool lastWasWord = false;
    char16_t previousSymbol = 0;
    bool endsOperand = false;   // the tokenizer's: a '.' after this is no number
    bool started = false;       // the statement's first word was read
    qsizetype given = 0;
    const auto inResultList = [&] {
        for (int l = 0; l <= depth; ++l)
            if (levels[static_cast<std::size_t>(l)].resultList)
                return true;
        return false;
    };
    // The literal's place in the key taken by its marker; its value to be written.
    const auto lift = [&](qsizetype from, qsizetype to, char16_t marker) -> Variant& {
        std::memcpy(out + written, s + copiedTo, static_cast<std::size_t>(from - copiedTo) * sizeof(char16_t));
        written += from - copiedTo;
        out[written++] = marker;
        copiedTo = to;
        mix(marker);
        if (literals)
            literals->push_back({from, to - from, marker});
        if (items)
            items->push_back({written - 1, marker, s[from] == u'.'});
        return nextValue(values, count);
    };
    const auto namesColumn = [&] {
        return levels[static_cast<std::size_t>(depth)].orderList &&
               ((lastWasWord && previousWord == Word::By) || previousSymbol == u',');
    };

    // Before the first word only blanks and brackets.
    qsizetype i = 0;
    for (;; ++i) {
        if (i == n)
            return false;
        const char16_t c = s[i];
        if (c >= 0x80)
            return false;
        const Kind kind = kinds[c];
        if (kind == Kind::WordStart)
            break;
        if (kind == Kind::Blank)
            continue;
        if (kind != Kind::Open || ++depth >= static_cast<int>(levels.size()))
            return false;
        previousSymbol = c;
        mix(c);
    }

    while (i < n) {
        const char16_t c = s[i];
        if (c >= 0x80)
            return false;   // a Unicode blank or letter is read as Qt reads it: today's road
        switch (kinds[c]) {
        case Kind::Refused:
            return false;   // a marker's character, named parameters, or quoting the lifting reads and the translation does not
        case Kind::Blank:
            ++i;
            continue;
        case Kind::Quote: {
            qsizetype end = 0;
            bool doubled = false;
            if (!quotedEnd(s, i, n, u'\'', true, end, doubled))
                return false;
            const bool blob = lastWasWord && previousWord == Word::X && (s[i - 1] == u'x' || s[i - 1] == u'X');
            if (!blob && !inResultList()) {
                char16_t marker = Text;
                if (lastWasWord && previousWord == Word::Like) {
                    marker = PlainPattern;
                    for (qsizetype k = i + 1; k < end - 1; ++k)
                        if (s[k] == u'%' || s[k] == u'_' || s[k] == u'[')
                            marker = WildPattern;
                }
                setText(lift(i, end, marker), s + i + 1, end - i - 2, doubled, u'\'');
            } else {
                kept(i, end);
            }
            previousWord = Word::Other;   // the translation writes COLLATE JETCI after it
            lastWasWord = false;
            previousSymbol = 0;
            endsOperand = false;
            i = end;
            continue;
        }
        case Kind::Hash: {
            qsizetype end = 0;
            bool doubled = false;
            if (!quotedEnd(s, i, n, u'#', false, end, doubled))
                return false;
            Variant value;
            bool early = false;
            if (!dateValue(QStringView(s + i + 1, end - i - 2), value, early))
                return false;
            if (!namesColumn() && !inResultList())
                lift(i, end, early ? EarlyDate : Date) = std::move(value);
            else
                kept(i, end);
            previousWord = Word::Other;
            lastWasWord = false;
            previousSymbol = 0;
            endsOperand = false;
            i = end;
            continue;
        }
        case Kind::DoubleQuote:
        case Kind::Bracket: {
            qsizetype end = 0;
            bool doubled = false;
            if (!quotedEnd(s, i, n, c == u'[' ? u']' : c, c == u'"', end, doubled))
                return false;
            kept(i, end);
            previousWord = Word::Other;
            if (c == u'"') {   // a "text": kept, as the translation rewrites it
                lastWasWord = false;
                endsOperand = false;
            } else {
                lastWasWord = true;
                endsOperand = true;
            }
            previousSymbol = 0;
            i = end;
            continue;
        }
        case Kind::Dot:
            if (!(i + 1 < n && jet::chars::isAsciiDigit(QChar(s[i + 1])) && !endsOperand))
                break;
            [[fallthrough]];
        case Kind::Digit: {
            qsizetype end = c == u'.' ? i : digitsEnd(s, i, n);
            const bool integer = end > i && !(end < n && (s[end] == u'.' || s[end] == u'e' || s[end] == u'E'));
            if (!integer)
                end = jet::chars::numberEnd(jetSql, c == u'.' ? i + 1 : i);
            const bool top = lastWasWord && previousWord == Word::Top;
            bool lifted = false;
            if (!top && !namesColumn() && !inResultList() && !(end < n && isWordChar(QChar(s[end]))) && end - i < 64) {
                if (integer) {
                    std::int64_t v = 0;
                    if ((lifted = integerValue(s + i, end - i, v)))
                        lift(i, end, Integer) = Variant(v);
                } else {
                    Variant value;
                    if ((lifted = numberValue(QStringView(s + i, end - i), value))) {
                        const char16_t marker = value.get<double>() ? Real : Integer;
                        lift(i, end, marker) = std::move(value);
                    }
                }
            }
            if (!lifted)
                kept(i, end);
            lastWasWord = false;
            previousSymbol = 0;
            endsOperand = true;
            i = end;
            continue;
        }
        case Kind::WordStart:
            // A word and the words after it, each after a single space: most of a statement
            for (;;) {
                std::uint64_t v = 0;
                const qsizetype end = wordEnd(s, i, n, v);
                if (end < n && s[end] >= 0x80)
                    return false;   // a letter past ASCII in the word or a character past it after it
                const Word word = classify(end - i, v, s + i);
                mix(v + static_cast<std::uint64_t>(end - i) * 0xC2B2AE3D27D4EB4FULL);
                if (!started) {
                    if (word != Word::Select && word != Word::Insert && word != Word::Update && word != Word::Delete)
                        return false;   // DDL and the rest: today's road
                    started = true;
                }
                Level& here = levels[static_cast<std::size_t>(depth)];
                here.take(word, previousWord, lastWasWord);
                previousWord = word;
                lastWasWord = true;
                previousSymbol = 0;
                endsOperand = true;
                i = end;
                if (!(end + 1 < n && s[end] == u' ' && s[end + 1] < 0x80 && kinds[s[end + 1]] == Kind::WordStart))
                    break;
                i = end + 1;
            }
            continue;
        case Kind::Question:
            if ((i + 1 < n && jet::chars::isAsciiDigit(QChar(s[i + 1]))) || given >= params.size())
                return false;
            nextValue(values, count) = params[given++];
            mix(u'?');
            if (items)
                items->push_back({written + i - copiedTo, u'?', false});
            lastWasWord = false;
            previousSymbol = 0;
            endsOperand = false;
            ++i;
            continue;
        case Kind::Open:
            if (++depth >= static_cast<int>(levels.size()))
                return false;
            levels[static_cast<std::size_t>(depth)] = Level();
            break;
        case Kind::Close:
            if (depth > 0)
                --depth;
            break;
        case Kind::Symbol:
            break;
        }
        previousSymbol = c;
        lastWasWord = false;
        endsOperand = c == u')';
        mix(c);
        ++i;
    }
    if (given != params.size() || !started)
        return false;
    std::memcpy(out + written, s + copiedTo, static_cast<std::size_t>(n - copiedTo) * sizeof(char16_t));
    keyLength = written + n - copiedTo;
    hash = h ^ static_cast<std::uint64_t>(keyLength);
    values.resize(count);
    return true;
}

bool StatementRoad::prove(const QString& jetSql, const std::vector<Literal>& literals, qsizetype paramCount,
                          const QString& key, Shape& shape)
{
    // The caller's parameters pass through both roads as they are: stand-ins that can be told
    // apart from every value show where they land.
    const QList<Variant> firstParams = sentinels(paramCount, 'a');
    const QList<Variant> secondParams = sentinels(paramCount, 'b');
    QString firstKey, secondKey;
    QList<Variant> first, second;
    const QString changed = changedText(jetSql, literals);
    if (!shapeOf(jetSql, firstParams, firstKey, first) || !shapeOf(changed, secondParams, secondKey, second) ||
        firstKey != key || secondKey != key || first.size() != second.size())
        return false;
    for (qsizetype k = 0; k < first.size(); ++k) {
        if (sameValue(first[k], second[k]))
            return false;
        for (qsizetype j = 0; j < k; ++j)
            if (sameValue(second[j], second[k]))
                return false;
    }
    QByteArray firstSql, secondSql;
    QList<Variant> firstBound, secondBound;
    if (!todaysRoad(jetSql, firstParams, true, firstSql, firstBound) ||
        !todaysRoad(changed, secondParams, false, secondSql, secondBound) || firstSql != secondSql ||
        firstBound.size() != secondBound.size())
        return false;
    // Each bound value is the Jet text's next value in both statements, or a constant of the shape
    // (the same in both): a value the translation wrote, or one kept in the key.
    qsizetype k = 0;
    shape.slots.clear();
    shape.constants.clear();
    for (qsizetype b = 0; b < firstBound.size(); ++b) {
        if (k < first.size() && sameValue(firstBound[b], first[k]) && sameValue(secondBound[b], second[k])) {
            shape.slots.push_back(static_cast<std::int32_t>(k++));
        } else if (sameValue(firstBound[b], secondBound[b])) {
            shape.slots.push_back(static_cast<std::int32_t>(-1 - shape.constants.size()));
            shape.constants.append(firstBound[b]);
        } else {
            return false;
        }
    }
    if (k != first.size())
        return false;
    shape.inOrder = shape.constants.isEmpty();
    if (shape.inOrder)
        shape.slots.clear();
    shape.sqlKey = firstSql;
    shape.sqlText = QString::fromUtf8(firstSql);
    shape.liftable = true;
    return true;
}

StatementRoad::Known& StatementRoad::knownSlot(const QString& jetSql)
{
    const auto at = reinterpret_cast<std::uintptr_t>(jetSql.constData());
    return m_known[(at >> 4) % KnownSlots];
}

namespace {
// The token hash's high bits brought down to the bits that place it.
std::uint64_t finished(std::uint64_t h)
{
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ULL;
    return h ^ (h >> 33);
}
} // namespace

namespace {

// Whether a character may begin or end a lifted value: a number's digit or point, a quote, a #.
inline bool mayBoundValue(char16_t c) { return (c >= u'0' && c <= u'9') || c == u'.' || c == u'\'' || c == u'#'; }

#if defined(__SSE2__)
// The same of eight characters, two bits each.
inline unsigned boundBits(__m128i x)
{
    const __m128i digits = _mm_and_si128(_mm_cmpgt_epi16(x, _mm_set1_epi16('0' - 1)), _mm_cmplt_epi16(x, _mm_set1_epi16('9' + 1)));
    const __m128i marks = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(x, _mm_set1_epi16('.')), _mm_cmpeq_epi16(x, _mm_set1_epi16('\''))),
                                       _mm_cmpeq_epi16(x, _mm_set1_epi16('#')));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(digits, marks)));
}
#endif

// A hash of the text's outline: what comes before the first character that may begin a value
// and after the last that may end one, at most 32 characters each (the same for every text of
// a shape, as its values only differ).
std::uint64_t outlineHash(const char16_t* s, qsizetype n)
{
    constexpr qsizetype Most = 32;
    const qsizetype headLimit = std::min(n, Most);
    qsizetype head = 0;
#if defined(__SSE2__)
    for (; headLimit - head >= 8; head += 8)
        if (const unsigned bits = boundBits(load8(s + head))) {
            head += std::countr_zero(bits) / 2;
            goto headFound;
        }
#endif
    while (head < headLimit && !mayBoundValue(s[head]))
        ++head;
#if defined(__SSE2__)
headFound:
#endif
    const qsizetype tailLimit = std::max(head, n - Most);
    qsizetype tail = n;
#if defined(__SSE2__)
    for (; tail - tailLimit >= 8; tail -= 8)
        if (const unsigned bits = boundBits(load8(s + tail - 8))) {
            tail += (31 - std::countl_zero(bits)) / 2 + 1 - 8;
            goto tailFound;
        }
#endif
    while (tail > tailLimit && !mayBoundValue(s[tail - 1]))
        --tail;
#if defined(__SSE2__)
tailFound:
#endif
    std::uint64_t a = 0x243F6A8885A308D3ULL ^ static_cast<std::uint64_t>(head);
    std::uint64_t b = 0x13198A2E03707344ULL ^ static_cast<std::uint64_t>(n - tail);
    const auto words = [](const char16_t* p, qsizetype length, std::uint64_t& h) {
        qsizetype k = 0;
        for (; k + 4 <= length; k += 4) {
            std::uint64_t w;
            std::memcpy(&w, p + k, sizeof w);
            h = (h ^ w) * 0x9E3779B97F4A7C15ULL;
        }
        for (; k < length; ++k)
            h = (h ^ p[k]) * 0x9E3779B97F4A7C15ULL;
    };
    words(s, head, a);
    words(s + tail, n - tail, b);
    return a ^ std::rotl(b, 29);
}

} // namespace

bool StatementRoad::matches(const Shape& shape, const QString& jetSql, const QList<Variant>& params, QList<Variant>& values)
{
    if (params.size() != shape.paramCount)
        return false;
    const qsizetype n = jetSql.size();
    const auto* s = reinterpret_cast<const char16_t*>(jetSql.constData());
    const auto* key = reinterpret_cast<const char16_t*>(shape.jetKey.constData());
    const qsizetype keyLength = shape.jetKey.size();
    qsizetype at = 0;      // in the text
    qsizetype keyAt = 0;   // in the key
    qsizetype count = 0;
    qsizetype given = 0;
    const auto same = [&](qsizetype length) {
        if (n - at < length || std::memcmp(s + at, key + keyAt, static_cast<std::size_t>(length) * sizeof(char16_t)) != 0)
            return false;
        at += length;
        keyAt += length;
        return true;
    };
    // Each value is read as the pass reads it, and must be of the kind the marker says: the pass
    // would then give this key (its decisions rest on the text before a value, the value's kind
    // and the character after it, all the same here).
    for (const Item& item : shape.items) {
        if (!same(item.keyOffset - keyAt))
            return false;
        ++keyAt;   // the marker, or the '?'
        const char16_t first = at < n ? s[at] : u'\0';
        switch (item.kind) {
        case u'?':
            if (first != u'?')
                return false;
            ++at;
            nextValue(values, count) = params[given++];
            continue;
        case Text:
        case PlainPattern:
        case WildPattern: {
            qsizetype end = 0;
            bool doubled = false;
            if (first != u'\'' || !quotedEnd(s, at, n, u'\'', true, end, doubled))
                return false;
            if (item.kind != Text) {
                char16_t marker = PlainPattern;
                for (qsizetype k = at + 1; k < end - 1; ++k)
                    if (s[k] == u'%' || s[k] == u'_' || s[k] == u'[')
                        marker = WildPattern;
                if (marker != item.kind)
                    return false;
            }
            setText(nextValue(values, count), s + at + 1, end - at - 2, doubled, u'\'');
            at = end;
            continue;
        }
        case Date:
        case EarlyDate: {
            qsizetype end = 0;
            bool doubled = false;
            Variant value;
            bool early = false;
            if (first != u'#' || !quotedEnd(s, at, n, u'#', false, end, doubled) ||
                !dateValue(QStringView(s + at + 1, end - at - 2), value, early) || (early ? EarlyDate : Date) != item.kind)
                return false;
            nextValue(values, count) = std::move(value);
            at = end;
            continue;
        }
        case Integer:
        case Real: {
            // from its point only where the shape's first one was (the pass reads a point as a
            // number's only after what ends no operand)
            if (item.pointFirst ? !(first == u'.' && at + 1 < n && s[at + 1] >= u'0' && s[at + 1] <= u'9')
                                : !(first >= u'0' && first <= u'9'))
                return false;
            qsizetype end = item.pointFirst ? at : digitsEnd(s, at, n);
            const bool integer = end > at && !(end < n && (s[end] == u'.' || s[end] == u'e' || s[end] == u'E'));
            if (integer != (item.kind == Integer))
                return false;
            if (!integer)
                end = jet::chars::numberEnd(jetSql, item.pointFirst ? at + 1 : at);
            if (end - at >= 64 || (end < n && isWordChar(QChar(s[end]))))
                return false;
            if (integer) {
                std::int64_t v = 0;
                if (!integerValue(s + at, end - at, v))
                    return false;
                nextValue(values, count) = Variant(v);
            } else {
                Variant value;
                if (!numberValue(QStringView(s + at, end - at), value) || !value.get<double>())
                    return false;
                nextValue(values, count) = std::move(value);
            }
            at = end;
            continue;
        }
        default:
            return false;
        }
    }
    if (n - at != keyLength - keyAt || !same(keyLength - keyAt))
        return false;
    values.resize(count);
    return true;
}

StatementRoad::Shape* StatementRoad::find(const char16_t* key, qsizetype length, std::uint64_t hash) const
{
    if (m_index.empty())
        return nullptr;
    const std::uint64_t h = finished(hash);
    const auto tag = static_cast<std::uint32_t>(h >> 32);
    const std::size_t mask = m_index.size() - 1;
    for (std::size_t at = h & mask;; at = (at + 1) & mask) {
        const IndexSlot& slot = m_index[at];
        if (!slot.shape)
            return nullptr;
        if (slot.tag != tag)
            continue;
        Shape& shape = *m_shapes[slot.shape - 1];
        // Keys that hash the same are told apart by their text.
        if (shape.jetKey.size() == length &&
            std::memcmp(shape.jetKey.constData(), key, static_cast<std::size_t>(length) * sizeof(char16_t)) == 0)
            return &shape;
    }
}

void StatementRoad::place(std::uint64_t hash, std::uint32_t shape)
{
    const std::uint64_t h = finished(hash);
    const std::size_t mask = m_index.size() - 1;
    std::size_t at = h & mask;
    while (m_index[at].shape)
        at = (at + 1) & mask;
    m_index[at] = {static_cast<std::uint32_t>(h >> 32), shape};
}

StatementRoad::Shape& StatementRoad::add(std::uint64_t hash, std::unique_ptr<Shape> shape)
{
    if (m_recent.empty())
        m_recent.resize(RecentBuckets);
    if (m_shapes.size() >= static_cast<std::size_t>(Capacity)) {
        m_shapes.clear();
        m_hashes.clear();
        std::fill(m_index.begin(), m_index.end(), IndexSlot());
        std::fill(m_recent.begin(), m_recent.end(), std::array<Shape*, 2>{});
    }
    // At most half full: the index grows (from a few slots, as a connection may send few shapes).
    if (2 * (m_shapes.size() + 1) > m_index.size()) {
        m_index.assign(std::max<std::size_t>(64, 2 * m_index.size()), IndexSlot());
        for (std::size_t k = 0; k < m_shapes.size(); ++k)
            place(m_hashes[k], static_cast<std::uint32_t>(k + 1));
    }
    m_shapes.push_back(std::move(shape));
    m_hashes.push_back(hash);
    place(hash, static_cast<std::uint32_t>(m_shapes.size()));
    return *m_shapes.back();
}

StatementRoad::Shape* StatementRoad::lift(const QString& jetSql, const QList<Variant>& params)
{
    const bool mayBeKnown = jetSql.size() >= KnownMinLength;
    if (mayBeKnown) {
        const Known& k = knownSlot(jetSql);
        if (k.shape && k.generation == m_generation && k.text.constData() == jetSql.constData() &&
            k.text.size() == jetSql.size() && k.shape->liftable) {
            ++m_hits;
            m_values = params;
            return bindFor(*k.shape);
        }
    }
    // A shape found lately for texts of this outline, else the pass and the shape its key finds.
    const std::size_t bucket =
        outlineHash(reinterpret_cast<const char16_t*>(jetSql.constData()), jetSql.size()) & (RecentBuckets - 1);
    Shape* found = nullptr;
    if (!m_recent.empty()) {
        std::array<Shape*, 2>& recent = m_recent[bucket];
        if (recent[0] && matches(*recent[0], jetSql, params, m_values)) {
            found = recent[0];
        } else if (recent[1] && matches(*recent[1], jetSql, params, m_values)) {
            found = recent[1];
            std::swap(recent[0], recent[1]);
        }
    }
    if (found) {
        ++m_hits;
    } else {
        if (static_cast<qsizetype>(m_key.size()) < jetSql.size())
            m_key.resize(static_cast<std::size_t>(jetSql.size()));
        qsizetype length = 0;
        std::uint64_t hash = 0;
        if (!scan(jetSql, params, m_key.data(), length, hash, m_values, nullptr))
            return nullptr;
        found = find(m_key.data(), length, hash);
        if (!found) {
            ++m_generation;   // the shapes may all be dropped to make room
            const QString key(reinterpret_cast<const QChar*>(m_key.data()), length);
            std::vector<Literal> literals;
            std::vector<Item> items;
            std::vector<char16_t> again(static_cast<std::size_t>(jetSql.size()));
            QList<Variant> unused;
            (void)scan(jetSql, params, again.data(), length, hash, unused, &literals, &items);
            auto shape = std::make_unique<Shape>();
            ++m_proofs;
            if (!prove(jetSql, literals, params.size(), key, *shape))
                *shape = Shape();
            shape->jetKey = key;
            shape->items = std::move(items);
            shape->paramCount = params.size();
            found = &add(hash, std::move(shape));   // may drop every shape, the recent ones too
        } else {
            ++m_hits;
        }
        std::array<Shape*, 2>& recent = m_recent[bucket];   // made by now: the shape was found or added
        if (recent[0] != found) {
            recent[1] = recent[0];
            recent[0] = found;
        }
    }
    Shape& shape = *found;
    if (!shape.liftable)
        return nullptr;
    if (mayBeKnown && m_values.size() == params.size()) {
        Known& k = knownSlot(jetSql);
        k.text = jetSql;
        k.shape = &shape;
        k.generation = m_generation;
    }
    return bindFor(shape);
}

StatementRoad::Shape* StatementRoad::bindFor(Shape& shape)
{
    ++m_lifted;
    m_inOrder = shape.inOrder;
    if (!m_inOrder) {
        // Each value is bound once (the proof sees to it): it is swapped in rather than copied, so
        // that m_values gets back a text no one else holds, to be written over by the next scan.
        // The shape's constants stay in place from its last statement.
        const bool again = m_boundShape == &shape && m_boundGeneration == m_generation &&
                           m_bound.size() == static_cast<qsizetype>(shape.slots.size());
        m_bound.resize(static_cast<qsizetype>(shape.slots.size()));
        for (qsizetype b = 0; b < m_bound.size(); ++b) {
            const std::int32_t slot = shape.slots[static_cast<std::size_t>(b)];
            if (slot >= 0)
                std::swap(m_bound[b], m_values[slot]);
            else if (!again)
                m_bound[b] = shape.constants[-1 - slot];
        }
        m_boundShape = &shape;
        m_boundGeneration = m_generation;
    }
    return &shape;
}

} // namespace qb::db

#include "platform/db/JetDialect.h"

#include "platform/db/DbError.h"
#include "platform/db/JetTokenizer.h"
#include "platform/types/DateParse.h"
#include "platform/types/Error.h"

#include <QHashFunctions>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

namespace qb::db::jet {

namespace {

[[noreturn]] void syntaxError(const QString& what)
{
    throw Error(err::AdoSyntax, what);
}

using chars::isAsciiDigit;
using chars::isBlank;
using chars::isWordChar;
using chars::isWordStart;

// The words the translation looks at; every other word is copied as it stands.
enum class Kw { None, Select, Distinct, DistinctRow, All, Top, Percent, Iif, Now, LCase, UCase,
                DateDiff, Left, Right, True, False, Delete, From, Not, Like };

// Words with a character past ASCII: compared as Qt folds case.
Kw keywordFolded(QStringView w)
{
    struct Entry {
        QStringView text;
        Kw kw;
    };
    static constexpr Entry kWords[] = {
        {u"SELECT", Kw::Select}, {u"DISTINCT", Kw::Distinct}, {u"DISTINCTROW", Kw::DistinctRow},
        {u"ALL", Kw::All}, {u"TOP", Kw::Top}, {u"PERCENT", Kw::Percent}, {u"IIF", Kw::Iif},
        {u"NOW", Kw::Now}, {u"LCASE", Kw::LCase}, {u"UCASE", Kw::UCase}, {u"DATEDIFF", Kw::DateDiff},
        {u"LEFT", Kw::Left}, {u"RIGHT", Kw::Right},
        {u"TRUE", Kw::True}, {u"FALSE", Kw::False}, {u"DELETE", Kw::Delete}, {u"FROM", Kw::From},
        {u"NOT", Kw::Not}, {u"LIKE", Kw::Like},
    };
    const char16_t first = w.front().unicode() & ~char16_t(0x20);   // ASCII upper case
    for (const Entry& e : kWords) {
        if (e.text.size() == w.size() && e.text.front() == first && w.compare(e.text, Qt::CaseInsensitive) == 0)
            return e.kw;
    }
    return Kw::None;
}

using chars::packed;

// Every word of every statement comes here: an ASCII word is upper-cased and packed into a
// number, and matched by its length with one compare per candidate.
Kw keywordOfPacked(qsizetype n, std::uint64_t v, std::uint64_t tail);

Kw keyword(QStringView w)
{
    const qsizetype n = w.size();
    if (n < 3 || n > 11)
        return Kw::None;
    std::uint64_t v = 0;
    std::uint64_t tail = 0;   // characters 9 to 11
    for (qsizetype i = 0; i < n; ++i) {
        char16_t c = w[i].unicode();
        if (c >= 0x80)
            return keywordFolded(w);
        if (c >= u'a' && c <= u'z')
            c = static_cast<char16_t>(c - 0x20);
        if (i < 8)
            v |= static_cast<std::uint64_t>(c) << (8 * i);
        else
            tail |= static_cast<std::uint64_t>(c) << (8 * (i - 8));
    }
    return keywordOfPacked(n, v, tail);
}

// An ASCII word of n characters by its upper-cased characters packed: the first eight in v,
// the rest in tail.
Kw keywordOfPacked(qsizetype n, std::uint64_t v, std::uint64_t tail)
{
    switch (n) {
    case 3:
        return v == packed("ALL") ? Kw::All : v == packed("TOP") ? Kw::Top : v == packed("IIF") ? Kw::Iif
             : v == packed("NOW") ? Kw::Now : v == packed("NOT") ? Kw::Not : Kw::None;
    case 4:
        return v == packed("FROM") ? Kw::From : v == packed("LIKE") ? Kw::Like : v == packed("TRUE") ? Kw::True
             : v == packed("LEFT") ? Kw::Left : Kw::None;
    case 5:
        return v == packed("FALSE") ? Kw::False : v == packed("LCASE") ? Kw::LCase : v == packed("UCASE") ? Kw::UCase
             : v == packed("RIGHT") ? Kw::Right : Kw::None;
    case 6:
        return v == packed("SELECT") ? Kw::Select : v == packed("DELETE") ? Kw::Delete : Kw::None;
    case 7:
        return v == packed("PERCENT") ? Kw::Percent : Kw::None;
    case 8:
        return v == packed("DISTINCT") ? Kw::Distinct : v == packed("DATEDIFF") ? Kw::DateDiff : Kw::None;
    case 11:
        return v == packed("DISTINCT") && tail == packed("ROW") ? Kw::DistinctRow : Kw::None;
    default:
        return Kw::None;
    }
}

// The translation's output: appends into room made ahead, without the string's own checks and
// calls on every piece (a short statement is some thirty pieces).
class Out {
public:
    explicit Out(qsizetype room)
    {
        m_s.resize(room);
        m_p = m_s.data();
        m_end = m_p + room;
    }
    Out& operator+=(QStringView v)
    {
        const qsizetype n = v.size();
        if (m_end - m_p < n)
            grow(n);
        if (n > 0)
            std::memcpy(static_cast<void*>(m_p), v.data(), static_cast<std::size_t>(n) * sizeof(QChar));
        m_p += n;
        return *this;
    }
    Out& operator+=(QChar c)
    {
        if (m_p == m_end)
            grow(1);
        *m_p++ = c;
        return *this;
    }
    bool isEmpty() const { return m_p == m_s.constData(); }
    QChar last() const { return m_p[-1]; }
    qsizetype size() const { return m_p - m_s.constData(); }
    // Puts `v` at `at`, moving what follows.
    void insertAt(qsizetype at, QStringView v)
    {
        const qsizetype n = v.size();
        const qsizetype tail = size() - at;
        if (m_end - m_p < n)
            grow(n);
        QChar* from = m_s.data() + at;
        std::memmove(static_cast<void*>(from + n), from, static_cast<std::size_t>(tail) * sizeof(QChar));
        std::memcpy(static_cast<void*>(from), v.data(), static_cast<std::size_t>(n) * sizeof(QChar));
        m_p += n;
    }
    QString take()
    {
        m_s.truncate(m_p - m_s.constData());
        return std::move(m_s);
    }

private:
    void grow(qsizetype n)
    {
        const qsizetype used = m_p - m_s.constData();
        m_s.resize(std::max(2 * m_s.size(), used + n));
        m_p = m_s.data() + used;
        m_end = m_s.data() + m_s.size();
    }
    QString m_s;
    QChar* m_p = nullptr;
    QChar* m_end = nullptr;
};

// A quoted token's content without its delimiters, doubled quotes made single.
QString quotedValue(QStringView text, TokenKind kind, bool closed)
{
    const qsizetype inner = text.size() - 1 - (closed ? 1 : 0);
    QString v = text.mid(1, inner < 0 ? 0 : inner).toString();
    if (kind == TokenKind::String) {
        const QChar q = text.front();
        if (v.contains(q))
            v.replace(QString(2, q), QString(q));
    }
    return v;
}

// Appends so that two pieces never run together into one word or into a comment.
void emit(Out& out, QStringView piece)
{
    if (!out.isEmpty() && !piece.isEmpty()) {
        const QChar last = out.last();
        const QChar first = piece.front();
        if ((isWordChar(last) && isWordChar(first)) || (last == u'-' && first == u'-') || (last == u'/' && first == u'*'))
            out += u' ';
    }
    out += piece;
}

// A #date# literal's content as its OLE date number; empty when it is no date.
QString oleDateText(QStringView inner)
{
    auto d = parseDateText(inner, DateOrder::MonthDayYear);
    return d ? QString::number(d->toOle(), 'g', QLocale::FloatingPointShortest) : QString();
}

// SQLite knows only ASCII blanks: a no-break space or U+3000 is written as a space.
void space(QStringView blanks, Out& out)
{
    for (const QChar c : blanks) {
        const bool sqliteBlank = c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r';
        out += sqliteBlank ? c : QChar(u' ');
    }
}

// What the translation knows of each token (one more for the end of the text).
struct TokenInfo {
    std::int32_t match = -1;   // an open parenthesis's closing one
    std::int32_t limit = -1;   // the TOP number to write as a LIMIT before this token
    Kw kw = Kw::None;
    bool skip = false;
    bool matchesNothing = false;   // a LIKE pattern no stored text can match
};

// A translation's token lists, kept per thread from statement to statement so that a short one
// allocates nothing but its result; one pair per nesting depth (a derived table translates its
// own text inside its statement's translation).
class Scratch {
public:
    Scratch()
    {
        thread_local std::vector<std::unique_ptr<Lists>> pool;
        thread_local std::size_t depth = 0;
        if (depth == pool.size())
            pool.push_back(std::make_unique<Lists>());
        m_lists = pool[depth].get();
        m_depth = &depth;
        ++depth;
    }
    ~Scratch()
    {
        // A very long statement's lists are not kept.
        if (m_lists->tokens.capacity() > 4096) {
            m_lists->tokens = {};
            m_lists->info = {};
        }
        --*m_depth;
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::vector<TokenSpan>& tokens() { return m_lists->tokens; }
    std::vector<TokenInfo>& info() { return m_lists->info; }

private:
    struct Lists {
        std::vector<TokenSpan> tokens;
        std::vector<TokenInfo> info;
    };
    Lists* m_lists;
    std::size_t* m_depth;
};

class Translator {
public:
    explicit Translator(const QString& sql) : m_sql(sql), m_t(m_scratch.tokens()), m_info(m_scratch.info())
    {
        scan(sql, m_t);
        const qsizetype n = size();
        m_info.assign(static_cast<std::size_t>(n + 1), TokenInfo());
        std::vector<qsizetype> open;
        for (qsizetype i = 0; i < n; ++i) {
            const TokenSpan& t = tok(i);
            if (!t.closed)
                syntaxError(QStringLiteral("Unterminated %1 in query expression '%2'.")
                                .arg(t.kind == TokenKind::String ? QStringLiteral("string")
                                     : t.kind == TokenKind::Name ? QStringLiteral("name")
                                                                 : QStringLiteral("date"),
                                     text(i)));
            if (isQuotedKind(t.kind)) {
                const QStringView v = text(i);
                const bool nul = v.contains(QChar(u'\0'));
                const qsizetype lone = loneSurrogateAt(v);
                // No stored text holds either, so a LIKE pattern holding one matches no row.
                const qsizetype before = prevSig(i, 0);
                if ((nul || lone >= 0) && t.kind == TokenKind::String && before >= 0 && kw(before, i) == Kw::Like)
                    info(i).matchesNothing = true;
                // SQLite would end the statement's text at the NUL and name no cause.
                else if (nul)
                    syntaxError(QStringLiteral("A quoted value holds a NUL character (code 0), which the database "
                                               "cannot store."));
                else if (lone >= 0)
                    throw loneSurrogate(v[lone], true);
            }
            if (t.kind == TokenKind::Word) {
                info(i).kw = keyword(text(i));
            } else if (t.kind == TokenKind::OpenParen) {
                open.push_back(i);
            } else if (t.kind == TokenKind::CloseParen) {
                if (open.empty())
                    syntaxError(QStringLiteral("Extra ) in query expression."));
                info(open.back()).match = static_cast<std::int32_t>(i);
                open.pop_back();
            }
        }
        if (!open.empty())
            syntaxError(QStringLiteral("Missing ) in query expression."));
    }

    QString run()
    {
        Out out(m_sql.size() + m_sql.size() / 2 + 16);
        level(0, size(), out);
        return out.take();
    }

private:
    qsizetype size() const { return static_cast<qsizetype>(m_t.size()); }
    const TokenSpan& tok(qsizetype i) const { return m_t[static_cast<std::size_t>(i)]; }
    QStringView text(qsizetype i) const { return QStringView(m_sql).mid(tok(i).offset, tok(i).length); }
    Kw kw(qsizetype i, qsizetype end) const { return i < end ? m_info[static_cast<std::size_t>(i)].kw : Kw::None; }
    bool isKind(qsizetype i, qsizetype end, TokenKind kind) const { return i < end && tok(i).kind == kind; }
    bool isOp(qsizetype i, qsizetype end, char16_t op) const
    {
        return isKind(i, end, TokenKind::Operator) && tok(i).length == 1 && m_sql[tok(i).offset] == op;
    }
    qsizetype match(qsizetype i) const { return m_info[static_cast<std::size_t>(i)].match; }
    TokenInfo& info(qsizetype i) { return m_info[static_cast<std::size_t>(i)]; }

    qsizetype nextSig(qsizetype i, qsizetype end) const
    {
        while (i < end && tok(i).kind == TokenKind::Space)
            ++i;
        return i;
    }
    qsizetype prevSig(qsizetype i, qsizetype begin) const
    {
        for (qsizetype k = i - 1; k >= begin; --k)
            if (tok(k).kind != TokenKind::Space)
                return k;
        return -1;
    }

    // TOP n of a SELECT at this level becomes LIMIT n after the last clause of that SELECT.
    void moveTop(qsizetype select, qsizetype end)
    {
        qsizetype j = nextSig(select + 1, end);
        const Kw quantifier = kw(j, end);
        if (quantifier == Kw::Distinct || quantifier == Kw::DistinctRow || quantifier == Kw::All)
            j = nextSig(j + 1, end);
        if (kw(j, end) != Kw::Top)
            return;
        const qsizetype k = nextSig(j + 1, end);
        bool whole = false;
        if (isKind(k, end, TokenKind::Number))
            (void)text(k).toULongLong(&whole);
        if (!whole)
            syntaxError(QStringLiteral("TOP needs a whole number of rows in query expression."));
        const qsizetype after = nextSig(k + 1, end);
        if (kw(after, end) == Kw::Percent)
            syntaxError(QStringLiteral("TOP ... PERCENT is not supported."));
        for (qsizetype s = j; s < after; ++s)
            info(s).skip = true;

        qsizetype stop = after;
        while (stop < end && !isOp(stop, end, u';')) {
            if (tok(stop).kind == TokenKind::OpenParen)
                stop = match(stop);
            ++stop;
        }
        while (stop > after && tok(stop - 1).kind == TokenKind::Space)
            --stop;
        info(stop).limit = static_cast<std::int32_t>(k);
    }

    void iif(qsizetype open, qsizetype close, Out& out)
    {
        qsizetype cuts[4] = {open, -1, -1, close};
        int commas = 0;
        for (qsizetype k = open + 1; k < close; ++k) {
            if (tok(k).kind == TokenKind::OpenParen) {
                k = match(k);
            } else if (tok(k).kind == TokenKind::Comma) {
                if (++commas > 2)
                    break;
                cuts[commas] = k;
            }
        }
        if (commas != 2)
            syntaxError(QStringLiteral("Wrong number of arguments used with function in query expression 'IIF'."));
        static constexpr QStringView kWords[] = {u"CASE WHEN ", u" THEN ", u" ELSE "};
        for (int p = 0; p < 3; ++p) {
            const qsizetype from = nextSig(cuts[p] + 1, cuts[p + 1]);
            const qsizetype to = prevSig(cuts[p + 1], from) + 1;
            if (from >= cuts[p + 1])
                syntaxError(QStringLiteral("Missing argument of IIF in query expression."));
            emit(out, kWords[p]);
            level(from, to, out);
        }
        out += QStringView(u" END");
    }

    // A LIKE whose pattern is a literal without wildcards: an equality that an index can serve.
    bool plainLikeAt(qsizetype like, qsizetype end) const
    {
        if (kw(like, end) != Kw::Like)
            return false;
        const qsizetype p = nextSig(like + 1, end);
        if (!isKind(p, end, TokenKind::String))
            return false;
        const QStringView pattern = text(p);
        return !pattern.contains(u'%') && !pattern.contains(u'_') && !pattern.contains(u'[');
    }

    void string(qsizetype i, Out& out)
    {
        if (info(i).matchesNothing) {
            emit(out, u"NULL");
            return;
        }
        const QStringView t = text(i);
        if (t.front() == u'\'') {
            emit(out, t);
        } else {   // "text" is a string to Jet, a name to SQLite
            QString v = quotedValue(t, TokenKind::String, true);
            v.replace(u'\'', QLatin1String("''"));
            emit(out, u'\'' + v + u'\'');
        }
        out += QStringView(u" COLLATE JETCI");
    }

    void name(qsizetype i, qsizetype end, Out& out)
    {
        const QStringView inner = text(i).mid(1, tok(i).length - 2);
        const QStringView trimmed = inner.trimmed();
        // "[SELECT ...]. AS x" is a derived table; "[Select list].Code" a qualified name
        const bool derived = isOp(i + 1, end, u'.') && (i + 2 >= end || tok(i + 2).kind == TokenKind::Space);
        if (derived && trimmed.size() > 6
            && trimmed.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) && !isWordChar(trimmed[6])) {
            emit(out, u"(");
            out += Translator(inner.toString()).run();
            out += u')';
            info(i + 1).skip = true;
            return;
        }
        emit(out, u"\"");
        if (inner.contains(u'"'))
            out += inner.toString().replace(u'"', QLatin1String("\"\""));
        else
            out += inner;
        out += u'"';
    }

    void date(qsizetype i, Out& out)
    {
        const QString ole = oleDateText(text(i).mid(1, tok(i).length - 2));
        if (ole.isEmpty())
            syntaxError(QStringLiteral("Syntax error in date in query expression '%1'.").arg(text(i)));
        emit(out, ole);
    }

    void word(qsizetype& i, qsizetype begin, qsizetype end, Out& out)
    {
        const Kw k = kw(i, end);
        if (k == Kw::None) {
            emit(out, text(i));
            return;
        }
        const qsizetype next = nextSig(i + 1, end);
        const bool call = isKind(next, end, TokenKind::OpenParen);
        switch (k) {
        case Kw::Iif:
            if (call) {
                iif(next, match(next), out);
                i = match(next);
                return;
            }
            break;
        case Kw::Now:
        case Kw::LCase:
        case Kw::UCase:
        case Kw::DateDiff:
            if (call) {
                emit(out, text(i).toString().toLower());
                return;
            }
            break;
        case Kw::Left:
        case Kw::Right:
            // SQLite reads LEFT and RIGHT as join keywords; quoted, they name our functions.
            if (call) {
                emit(out, k == Kw::Left ? u"\"left\"" : u"\"right\"");
                return;
            }
            break;
        case Kw::True:
        case Kw::False: {
            const qsizetype prev = prevSig(i, begin);
            if (!call && !(prev >= 0 && isOp(prev, end, u'.'))) {
                emit(out, k == Kw::True ? u"-1" : u"0");
                return;
            }
            break;
        }
        case Kw::Delete:
            if (isOp(next, end, u'*') && kw(nextSig(next + 1, end), end) == Kw::From) {
                emit(out, text(i));
                out += u' ';
                i = nextSig(next + 1, end) - 1;
                return;
            }
            break;
        case Kw::Not:
            if (plainLikeAt(next, end)) {
                emit(out, u"<>");
                i = next;
                return;
            }
            break;
        case Kw::Like:
            if (plainLikeAt(i, end)) {
                emit(out, u"=");
                return;
            }
            break;
        default:
            break;
        }
        emit(out, text(i));
    }

    void level(qsizetype begin, qsizetype end, Out& out)
    {
        for (qsizetype i = begin; i < end; ++i) {
            if (tok(i).kind == TokenKind::OpenParen)
                i = match(i);
            else if (info(i).kw == Kw::Select)
                moveTop(i, end);
        }

        for (qsizetype i = begin; i < end; ++i) {
            flushLimit(i, out);
            if (info(i).skip)
                continue;
            switch (tok(i).kind) {
            case TokenKind::String:
                string(i, out);
                break;
            case TokenKind::Name:
                name(i, end, out);
                break;
            case TokenKind::Date:
                date(i, out);
                break;
            case TokenKind::Word:
                word(i, begin, end, out);
                break;
            case TokenKind::OpenParen:
                emit(out, u"(");
                level(i + 1, match(i), out);
                out += u')';
                i = match(i);
                break;
            case TokenKind::Operator:
                if (isOp(i, end, u'/')) {   // real division, as Jet divides
                    if (!out.isEmpty() && !out.last().isSpace())
                        out += u' ';
                    out += QStringView(u"* 1.0 /");
                    if (i + 1 < end && tok(i + 1).kind != TokenKind::Space)
                        out += u' ';
                    break;
                }
                emit(out, text(i));
                break;
            case TokenKind::Space:
                space(text(i), out);
                break;
            default:
                emit(out, text(i));
                break;
            }
        }
        flushLimit(end, out);
    }

    void flushLimit(qsizetype i, Out& out)
    {
        std::int32_t& n = info(i).limit;
        if (n >= 0) {
            out += QStringView(u" LIMIT ");
            out += text(n);
            n = -1;
        }
    }

    Scratch m_scratch;
    const QString& m_sql;
    std::vector<TokenSpan>& m_t;
    std::vector<TokenInfo>& m_info;
};

// The translation in one pass over the text, for the statements sent most: no token lists, the
// output written as the text is read (a short statement seen for the first time spends more on
// its lists and their passes than on its translation). It takes only what it translates exactly
// as the Translator does: a TOP on the statement's one SELECT, plain LIKEs, True and False,
// quoted names, dates, division, parentheses with no SELECT inside. On anything else, and on
// any text that Jet refuses, it gives up and the Translator runs.
class OnePass {
public:
    explicit OnePass(const QString& sql) : m_s(sql), m_n(sql.size()) {}

    std::optional<QString> run()
    {
        Out out(m_n + m_n / 2 + 16);
        if (!translate(out))
            return std::nullopt;
        return out.take();
    }

private:
    bool translate(Out& out)
    {
        qsizetype i = 0;
        while (i < m_n) {
            const QChar c = m_s[i];
            if (isBlank(c)) {
                qsizetype end = i + 1;
                while (end < m_n && isBlank(m_s[end]))
                    ++end;
                space(QStringView(m_s).mid(i, end - i), out);
                i = end;
                continue;
            }
            qsizetype end = i + 1;
            TokenKind kind = TokenKind::Operator;
            if (c == u'\'') {
                kind = TokenKind::String;
                if (!literal(i, u'\'', true, end))
                    return false;
                emit(out, piece(i, end));
                out += QStringView(u" COLLATE JETCI");
            } else if (c == u'[') {
                kind = TokenKind::Name;
                // "[...]." may be a derived table
                if (!literal(i, u']', false, end) || (end < m_n && m_s[end] == u'.'))
                    return false;
                const QStringView inner = piece(i + 1, end - 1);
                emit(out, u"\"");
                if (inner.contains(u'"'))
                    out += inner.toString().replace(u'"', QLatin1String("\"\""));
                else
                    out += inner;
                out += u'"';
            } else if (c == u'#') {
                kind = TokenKind::Date;
                if (!literal(i, u'#', false, end))
                    return false;
                const QString ole = oleDateText(piece(i + 1, end - 1));
                if (ole.isEmpty())
                    return false;
                emit(out, ole);
            } else if (isAsciiDigit(c) || (c == u'.' && i + 1 < m_n && isAsciiDigit(m_s[i + 1]) && !m_endsOperand)) {
                kind = TokenKind::Number;
                end = chars::numberEnd(m_s, c == u'.' ? i + 1 : i);
                emit(out, piece(i, end));
            } else if (isWordStart(c)) {
                kind = TokenKind::Word;
                // The keyword is worked out as the word is read: its characters upper-cased
                // (as ASCII letters are; a digit or _ leaves no keyword's pattern) and packed.
                std::uint64_t v = c.unicode() & 0xDF;
                std::uint64_t tail = 0;
                bool ascii = c.unicode() < 0x80;
                while (end < m_n && isWordChar(m_s[end])) {
                    const char16_t u = m_s[end].unicode();
                    ascii = ascii && u < 0x80;
                    const qsizetype at = end - i;
                    if (at < 8)
                        v |= static_cast<std::uint64_t>(u & 0xDF) << (8 * at);
                    else if (at < 11)
                        tail |= static_cast<std::uint64_t>(u & 0xDF) << (8 * (at - 8));
                    ++end;
                }
                const qsizetype size = end - i;
                const Kw kw = size < 3 || size > 11 ? Kw::None
                            : ascii                 ? keywordOfPacked(size, v, tail)
                                                    : keyword(piece(i, end));
                if (!word(i, end, kw, out))
                    return false;
            } else if (c == u'"') {
                return false;   // "text" is rare: the Translator writes it as a 'text'
            } else if (c == u'?' || (c == u'@' && i + 1 < m_n && isWordChar(m_s[i + 1]))) {
                kind = TokenKind::Parameter;
                if (c == u'@')
                    while (end < m_n && isWordChar(m_s[end]))
                        ++end;
                emit(out, piece(i, end));
            } else if (c == u'(') {
                kind = TokenKind::OpenParen;
                ++m_depth;
                emit(out, u"(");
            } else if (c == u')') {
                kind = TokenKind::CloseParen;
                if (m_depth == 0)
                    return false;
                --m_depth;
                out += u')';
            } else if (c == u'/') {   // real division, as Jet divides
                if (!out.isEmpty() && !out.last().isSpace())
                    out += u' ';
                out += QStringView(u"* 1.0 /");
                // not before the closing parenthesis of its level
                if (i + 1 < m_n && !isBlank(m_s[i + 1]) && m_s[i + 1] != u')')
                    out += u' ';
            } else {
                if (c == u',')
                    kind = TokenKind::Comma;
                else if (c == u';' && m_limit >= 0)
                    return false;
                else if (i + 1 < m_n && (c == u'<' || c == u'>')) {
                    const QChar d = m_s[i + 1];
                    if (d == u'=' || (c == u'<' && d == u'>'))
                        end = i + 2;
                }
                emit(out, piece(i, end));
            }
            significant(kind, kind == TokenKind::Operator && end == i + 1 && c == u'.', out);
            i = end;
        }
        if (m_depth != 0)
            return false;
        if (m_limit >= 0) {
            QString limit = QStringLiteral(" LIMIT ");
            limit += piece(m_limit, m_limitEnd);
            out.insertAt(m_limitAt, limit);
        }
        return true;
    }

    // A word from `i` to `end`; false to give up.
    bool word(qsizetype i, qsizetype& end, Kw kw, Out& out)
    {
        const QStringView w = piece(i, end);
        switch (kw) {
        case Kw::None:
        case Kw::Distinct:
        case Kw::DistinctRow:
        case Kw::All:
        case Kw::From:
            emit(out, w);
            return true;
        case Kw::Select:
            emit(out, w);
            return select(end, out);
        case Kw::True:
        case Kw::False: {
            const qsizetype next = nextSignificant(end);
            if (!(next < m_n && m_s[next] == u'(') && !m_afterDot) {
                emit(out, kw == Kw::True ? u"-1" : u"0");
                return true;
            }
            emit(out, w);
            return true;
        }
        case Kw::Like:
            emit(out, plainLikeAfter(end) ? QStringView(u"=") : w);
            return true;
        case Kw::Not: {
            const qsizetype like = nextSignificant(end);
            qsizetype likeEnd = like;
            while (likeEnd < m_n && isWordChar(m_s[likeEnd]))
                ++likeEnd;
            if (like < m_n && isWordStart(m_s[like]) && keyword(piece(like, likeEnd)) == Kw::Like
                && plainLikeAfter(likeEnd)) {
                emit(out, u"<>");
                end = likeEnd;
                return true;
            }
            emit(out, w);
            return true;
        }
        default:   // TOP away from its SELECT, IIF, the functions, DELETE *
            return false;
        }
    }

    // After the statement's SELECT: a TOP n is left out and written as a LIMIT at the end.
    bool select(qsizetype& end, Out& out)
    {
        if (m_depth > 0 || m_selected)
            return false;
        m_selected = true;
        const qsizetype top = nextSignificant(end);
        qsizetype topEnd = top;
        while (topEnd < m_n && isWordChar(m_s[topEnd]))
            ++topEnd;
        if (top >= m_n || !isWordStart(m_s[top]))
            return true;
        const Kw next = keyword(piece(top, topEnd));
        if (next == Kw::Distinct || next == Kw::DistinctRow || next == Kw::All) {
            const qsizetype after = nextSignificant(topEnd);
            return !(after < m_n && isWordStart(m_s[after]) && wordAt(after) == Kw::Top);
        }
        if (next != Kw::Top)
            return true;
        const qsizetype count = nextSignificant(topEnd);
        if (count >= m_n || !isAsciiDigit(m_s[count]))
            return false;
        const qsizetype countEnd = chars::numberEnd(m_s, count);
        bool whole = false;
        (void)piece(count, countEnd).toULongLong(&whole);
        if (!whole)
            return false;
        const qsizetype after = nextSignificant(countEnd);
        if (after < m_n && isWordStart(m_s[after]) && wordAt(after) == Kw::Percent)
            return false;
        space(piece(end, top), out);   // the blanks after SELECT stay
        m_limit = count;
        m_limitEnd = countEnd;
        m_limitAt = out.size();
        m_endsOperand = true;   // the count is the last token read
        m_afterDot = false;
        end = after;
        return true;
    }

    void significant(TokenKind kind, bool dot, const Out& out)
    {
        m_endsOperand = kind == TokenKind::Word || kind == TokenKind::Name || kind == TokenKind::CloseParen
                     || kind == TokenKind::Number;
        m_afterDot = dot;
        if (m_limit >= 0)
            m_limitAt = out.size();
    }

    // A LIKE whose pattern (the next token) is a literal without wildcards.
    bool plainLikeAfter(qsizetype like) const
    {
        const qsizetype p = nextSignificant(like);
        if (p >= m_n || (m_s[p] != u'\'' && m_s[p] != u'"'))
            return false;
        bool closed = false;
        const QStringView pattern = piece(p, chars::literalEnd(m_s, p, m_s[p], true, closed));
        return !pattern.contains(u'%') && !pattern.contains(u'_') && !pattern.contains(u'[');
    }

    // A literal from its delimiter at `i`; false when it is left open or holds what the Translator
    // refuses or treats apart (a NUL, half a surrogate pair).
    bool literal(qsizetype i, QChar close, bool doubled, qsizetype& end) const
    {
        bool closed = false;
        end = chars::literalEnd(m_s, i, close, doubled, closed);
        if (!closed)
            return false;
        for (qsizetype k = i + 1; k < end; ++k) {
            const char16_t u = m_s[k].unicode();
            if (u == 0 || (u >= 0xD800 && u <= 0xDFFF))
                return false;
        }
        return true;
    }

    Kw wordAt(qsizetype i) const
    {
        qsizetype end = i;
        while (end < m_n && isWordChar(m_s[end]))
            ++end;
        return keyword(piece(i, end));
    }
    qsizetype nextSignificant(qsizetype i) const
    {
        while (i < m_n && isBlank(m_s[i]))
            ++i;
        return i;
    }
    QStringView piece(qsizetype from, qsizetype to) const { return QStringView(m_s).mid(from, to - from); }

    const QString& m_s;
    const qsizetype m_n;
    int m_depth = 0;
    bool m_selected = false;
    bool m_endsOperand = false;   // the last token read ends an operand (a '.' after it is no number)
    bool m_afterDot = false;      // the last token read is a '.'
    qsizetype m_limit = -1;       // the TOP count, written as a LIMIT at m_limitAt
    qsizetype m_limitEnd = -1;
    qsizetype m_limitAt = -1;
};

// The system sends the same short statements again and again (the chart's reads, a look-up by a
// key that does not change), and for the shortest the translation would cost a tenth of the run.
// Their translations are kept per thread in a direct-mapped table keyed by the whole text: a hit
// is a hash and a compare; a text that Jet refuses is never kept, and a long one (whose translation
// is a small share of its run) is translated every time.
QString translated(const QString& jetSql)
{
    if (std::optional<QString> quick = OnePass(jetSql).run())
        return *std::move(quick);
    return Translator(jetSql).run();
}

class TranslationCache {
public:
    static constexpr qsizetype LongestKept = 512;

    QString translate(const QString& jetSql)
    {
        if (jetSql.size() > LongestKept)
            return translated(jetSql);
        const std::size_t hash = qHash(QStringView(jetSql), 0);
        Slot& slot = m_slots[hash & (Slots - 1)];
        if (slot.Hash == hash && slot.Filled && slot.Jet == jetSql)
            return slot.Sqlite;
        QString sqlite = translated(jetSql);
        slot = {hash, true, jetSql, sqlite};
        return sqlite;
    }

private:
    static constexpr std::size_t Slots = 256;
    struct Slot {
        std::size_t Hash = 0;
        bool Filled = false;
        QString Jet;
        QString Sqlite;
    };
    std::array<Slot, Slots> m_slots;
};

} // namespace

namespace detail {

QString toSqliteByTokens(const QString& jetSql) { return Translator(jetSql).run(); }

std::optional<QString> toSqliteInOnePass(const QString& jetSql) { return OnePass(jetSql).run(); }

QString toSqliteUncached(const QString& jetSql) { return translated(jetSql); }

QString dateLiteralNumber(QStringView inner) { return oleDateText(inner); }

} // namespace detail

QString toSqlite(const QString& jetSql)
{
    thread_local TranslationCache cache;
    return cache.translate(jetSql);
}

} // namespace qb::db::jet

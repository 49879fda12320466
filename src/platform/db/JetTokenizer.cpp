#include "platform/db/JetTokenizer.h"

namespace qb::db::jet {

namespace {

inline bool isWordStart(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'_';
    return c.isLetter();
}

inline bool isWordChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_';
    return c.isLetterOrNumber();
}

// Unicode white space too: a no-break or wide space pasted between words separates them.
inline bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u == u' ' || (u >= u'\t' && u <= u'\r');
    return c.isSpace();
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The end of a literal that runs from `from` (its opening delimiter) to the closing one;
// when `doubled` is set two closing delimiters in a row stand for one character.
qsizetype literalEnd(QStringView s, qsizetype from, QChar close, bool doubled, bool& closed)
{
    qsizetype i = from + 1;
    while (i < s.size()) {
        if (s[i] == close) {
            if (doubled && i + 1 < s.size() && s[i + 1] == close) {
                i += 2;
                continue;
            }
            closed = true;
            return i + 1;
        }
        ++i;
    }
    closed = false;
    return s.size();
}

qsizetype numberEnd(QStringView s, qsizetype i)
{
    while (i < s.size() && isAsciiDigit(s[i]))
        ++i;
    if (i + 1 < s.size() && s[i] == u'.' && isAsciiDigit(s[i + 1])) {
        ++i;
        while (i < s.size() && isAsciiDigit(s[i]))
            ++i;
    } else if (i < s.size() && s[i] == u'.') {
        ++i;   // "5." is a number too
    }
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            ++j;
        if (j < s.size() && isAsciiDigit(s[j])) {
            while (j < s.size() && isAsciiDigit(s[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

bool endsOperand(const std::vector<TokenSpan>& out)
{
    for (auto it = out.rbegin(); it != out.rend(); ++it) {
        if (it->kind == TokenKind::Space)
            continue;
        return it->kind == TokenKind::Word || it->kind == TokenKind::Name
            || it->kind == TokenKind::CloseParen || it->kind == TokenKind::Number;
    }
    return false;
}

} // namespace

bool Token::is(QStringView word) const
{
    return (kind == TokenKind::Word || kind == TokenKind::Operator)
        && QStringView(text).compare(word, Qt::CaseInsensitive) == 0;
}

QString Token::value() const
{
    if (!isQuoted())
        return text;
    qsizetype inner = text.size() - 1 - (closed ? 1 : 0);
    QString v = text.mid(1, inner < 0 ? 0 : inner);
    if (kind == TokenKind::String) {
        const QString quote = text.left(1);
        v.replace(quote + quote, quote);
    }
    return v;
}

std::vector<TokenSpan> scan(QStringView sql)
{
    std::vector<TokenSpan> out;
    scan(sql, out);
    return out;
}

void scan(QStringView sql, std::vector<TokenSpan>& out)
{
    out.clear();
    out.reserve(static_cast<std::size_t>(sql.size() / 3 + 4));
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        const QChar c = sql[i];
        TokenSpan t;
        t.offset = i;
        qsizetype end = i + 1;
        if (isBlank(c)) {
            t.kind = TokenKind::Space;
            while (end < n && isBlank(sql[end]))
                ++end;
        } else if (c == u'\'' || c == u'"') {
            t.kind = TokenKind::String;
            end = literalEnd(sql, i, c, true, t.closed);
        } else if (c == u'[') {
            t.kind = TokenKind::Name;
            end = literalEnd(sql, i, u']', false, t.closed);
        } else if (c == u'#') {
            t.kind = TokenKind::Date;
            end = literalEnd(sql, i, u'#', false, t.closed);
        } else if (isAsciiDigit(c)
                   || (c == u'.' && i + 1 < n && isAsciiDigit(sql[i + 1]) && !endsOperand(out))) {
            t.kind = TokenKind::Number;
            end = numberEnd(sql, c == u'.' ? i + 1 : i);
        } else if (isWordStart(c)) {
            t.kind = TokenKind::Word;
            while (end < n && isWordChar(sql[end]))
                ++end;
        } else if (c == u'?') {
            t.kind = TokenKind::Parameter;
        } else if (c == u'@' && i + 1 < n && isWordChar(sql[i + 1])) {
            t.kind = TokenKind::Parameter;
            while (end < n && isWordChar(sql[end]))
                ++end;
        } else if (c == u'(') {
            t.kind = TokenKind::OpenParen;
        } else if (c == u')') {
            t.kind = TokenKind::CloseParen;
        } else if (c == u',') {
            t.kind = TokenKind::Comma;
        } else {
            t.kind = TokenKind::Operator;
            if (i + 1 < n && (c == u'<' || c == u'>')) {
                const QChar d = sql[i + 1];
                if (d == u'=' || (c == u'<' && d == u'>'))
                    end = i + 2;
            }
        }
        t.length = end - i;
        out.push_back(t);
        i = end;
    }
}

std::vector<Token> tokenize(QStringView sql)
{
    const std::vector<TokenSpan> spans = scan(sql);
    std::vector<Token> out;
    out.reserve(spans.size());
    for (const TokenSpan& s : spans) {
        Token t;
        t.kind = s.kind;
        t.offset = s.offset;
        t.length = s.length;
        t.closed = s.closed;
        t.text = sql.mid(s.offset, s.length).toString();
        out.push_back(std::move(t));
    }
    return out;
}

} // namespace qb::db::jet

#include "platform/db/JetTokenizer.h"

namespace qb::db::jet {

namespace {

using namespace chars;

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

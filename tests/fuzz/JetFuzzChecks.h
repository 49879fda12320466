#pragma once
// What must hold for any statement text given to the Jet tokenizer and translation, checked by
// the fuzz target on every input and by the ordinary test run on the seed statements and the
// inputs that once broke it:
// - the tokens rebuild the input exactly, and a blank is never read as part of another token
//   outside quotes;
// - the translation either succeeds or refuses with the system's error, never anything else;
// - a quoted value stays one value: replacing every 'value' with a hostile one changes the
//   translation only there;
// - the translation's one-pass road agrees with its token road wherever it takes a text.

#include "platform/db/JetDialect.h"
#include "platform/db/JetTokenizer.h"
#include "platform/types/Error.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace qb::db::jet::fuzz {

// The statement an input's bytes stand for: UTF-8, an invalid sequence read as U+FFFD.
inline QString statementOf(const char* data, std::size_t size)
{
    return QString::fromUtf8(data, static_cast<qsizetype>(size));
}

namespace detail {

// How many of the token's characters are white space.
inline qsizetype blanksIn(const Token& t)
{
    qsizetype n = 0;
    for (const QChar c : t.text)
        n += c.isSpace() ? 1 : 0;
    return n;
}

// The translation, or nothing when it refuses with the system's error.
inline std::optional<QString> translation(const QString& sql)
{
    try {
        return toSqlite(sql);
    } catch (const Error&) {
        return std::nullopt;
    }
}

// The statement with every closed 'value' replaced by `literal`.
inline QString withValues(const std::vector<Token>& tokens, const QString& literal)
{
    QString out;
    for (const Token& t : tokens)
        out += t.kind == TokenKind::String && t.closed && t.text.startsWith(u'\'') ? literal : t.text;
    return out;
}

} // namespace detail

// The one-pass road of the translation gives what the token road gives, or leaves the text to it;
// empty when it does.
inline QString agreementOfRoads(const QString& sql)
{
    const std::optional<QString> quick = qb::db::jet::detail::toSqliteInOnePass(sql);
    if (!quick)
        return QString();
    try {
        const QString byTokens = qb::db::jet::detail::toSqliteByTokens(sql);
        if (byTokens != *quick)
            return QStringLiteral("the one-pass road gives %1 where the tokens give %2").arg(*quick, byTokens);
    } catch (const Error&) {
        return QStringLiteral("the one-pass road translates a text that Jet refuses");
    }
    return QString();
}

// What is wrong with the statement; empty when every property holds.
inline QString checkStatement(const QString& sql)
{
    const std::vector<Token> tokens = tokenize(sql);
    QString joined;
    for (const Token& t : tokens) {
        if (t.length <= 0 || t.offset != joined.size() || t.text != QStringView(sql).mid(t.offset, t.length))
            return QStringLiteral("token at %1 does not cover the text").arg(t.offset);
        const qsizetype blanks = detail::blanksIn(t);
        if (t.kind == TokenKind::Space && blanks != t.length)
            return QStringLiteral("the blank token at %1 holds a non-blank").arg(t.offset);
        if (t.kind != TokenKind::Space && !t.isQuoted() && blanks > 0)
            return QStringLiteral("a blank read as part of the token at %1").arg(t.offset);
        joined += t.text;
    }
    if (joined != sql)
        return QStringLiteral("the tokens do not rebuild the input");

    // A marker that no other part of the statement can give, and a value that tries every way out
    // of its quotes (no LIKE wildcard in either: a plain LIKE pattern is translated apart).
    char16_t marker = 0xE000;
    while (sql.contains(QChar(marker)))
        ++marker;
    const QString markerLiteral = u'\'' + QString(QChar(marker)) + u'\'';
    static const QString hostile = QStringLiteral(
        "'x'' OR ''1''=''1'' -- ; DROP TABLE t; /* #1/1/2024# IIF(a, b, c) TOP 5 True \"q\" ) (\u00A0\\'");
    const std::optional<QString> plain = detail::translation(detail::withValues(tokens, markerLiteral));
    const std::optional<QString> attacked = detail::translation(detail::withValues(tokens, hostile));
    if (plain.has_value() != attacked.has_value())
        return QStringLiteral("a quoted value decides whether the statement is refused");
    if (plain && QString(*plain).replace(markerLiteral, hostile) != *attacked)
        return QStringLiteral("a quoted value changes the translation outside itself: %1").arg(*attacked);
    (void)detail::translation(sql);   // the statement as given: refused or translated, never a crash
    return agreementOfRoads(sql);
}

} // namespace qb::db::jet::fuzz

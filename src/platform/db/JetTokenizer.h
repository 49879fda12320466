#pragma once
// Splits Jet SQL text into tokens without ever looking inside quoted values, so that rewrites
// of the dialect touch only the statement's own words. The texts of the tokens, joined in order,
// give back the input exactly; blanks are tokens too. Jet has no comments.

#include <QString>
#include <QStringView>
#include <vector>

namespace qb::db::jet {

enum class TokenKind {
    Space,       // blanks, tabs, line breaks, and Unicode white space (no-break space, U+3000)
    String,      // 'text' with '' for one apostrophe, or "text" with "" for one quote
    Name,        // [bracketed name]
    Date,        // #date literal#
    Number,      // 12, 3.5, .5, 1E-3
    Word,        // identifiers and keywords: SELECT, Code, T1, IIF
    Parameter,   // ? or @name
    Operator,    // = <> <= >= < > + - * / \ & . ; ! { } and any other single character
    OpenParen,
    CloseParen,
    Comma,
};

constexpr bool isQuotedKind(TokenKind kind)
{
    return kind == TokenKind::String || kind == TokenKind::Name || kind == TokenKind::Date;
}

struct Token {
    TokenKind kind = TokenKind::Space;
    QString text;            // the source text, delimiters included
    qsizetype offset = 0;    // in the source, in UTF-16 units
    qsizetype length = 0;
    bool closed = true;      // false for a string, name or date literal left open at the end

    // A Word (or Operator) equal to the given text, ignoring case.
    bool is(QStringView word) const;
    bool isQuoted() const { return isQuotedKind(kind); }
    // The content of a quoted token without its delimiters, doubled quotes made single;
    // for every other kind the text itself.
    QString value() const;
};

// Never fails: text that cannot be a token of its own becomes a one-character Operator, and a
// quote left open runs to the end as a token with closed = false.
std::vector<Token> tokenize(QStringView sql);

// The same tokens without copies of their text, for callers that translate every statement.
struct TokenSpan {
    TokenKind kind = TokenKind::Space;
    qsizetype offset = 0;
    qsizetype length = 0;
    bool closed = true;
};
std::vector<TokenSpan> scan(QStringView sql);
// The same into `out`, which keeps its room from call to call.
void scan(QStringView sql, std::vector<TokenSpan>& out);

} // namespace qb::db::jet

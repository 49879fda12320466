#pragma once
// Splits Jet SQL text into tokens without ever looking inside quoted values, so that rewrites
// of the dialect touch only the statement's own words. The texts of the tokens, joined in order,
// give back the input exactly; blanks are tokens too. Jet has no comments.

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <string_view>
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

// The tokenizer's reading of single characters and literals, shared with the translation's
// one-pass road so that both read a text alike.
namespace chars {

// A keyword of up to eight ASCII characters, upper case, packed into one number: a word read from
// a text is packed the same way and compared in one step. Made at compile time.
consteval std::uint64_t packed(std::string_view w)
{
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < w.size(); ++i)
        v |= static_cast<std::uint64_t>(static_cast<unsigned char>(w[i])) << (8 * i);
    return v;
}

// The classes of the ASCII characters, looked up rather than tested range by range.
enum : unsigned char { BlankChar = 1, WordStartChar = 2, WordChar = 4 };
inline constexpr auto asciiClasses = [] {
    std::array<unsigned char, 128> t{};
    for (int c = 0; c < 128; ++c) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        const bool digit = c >= '0' && c <= '9';
        t[static_cast<std::size_t>(c)] = static_cast<unsigned char>((c == ' ' || (c >= '\t' && c <= '\r') ? BlankChar : 0)
                                                                    | (letter ? WordStartChar | WordChar : 0)
                                                                    | (digit ? WordChar : 0));
    }
    return t;
}();

inline bool isWordStart(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return asciiClasses[u] & WordStartChar;
    return c.isLetter();
}

inline bool isWordChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return asciiClasses[u] & WordChar;
    return c.isLetterOrNumber();
}

// Unicode white space too: a no-break or wide space pasted between words separates them.
inline bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return asciiClasses[u] & BlankChar;
    return c.isSpace();
}

inline bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The end of a literal that runs from `from` (its opening delimiter) to the closing one;
// when `doubled` is set two closing delimiters in a row stand for one character.
inline qsizetype literalEnd(QStringView s, qsizetype from, QChar close, bool doubled, bool& closed)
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

inline qsizetype numberEnd(QStringView s, qsizetype i)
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

} // namespace chars

} // namespace qb::db::jet

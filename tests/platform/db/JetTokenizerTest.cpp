#include "platform/db/JetTokenizer.h"

#include <gtest/gtest.h>

using namespace qb::db::jet;
using namespace Qt::StringLiterals;

namespace {

// The non-blank tokens as "kind:text" pairs, easy to compare.
std::vector<std::string> sig(const QString& sql)
{
    static const char* const names[] = {"sp", "str", "name", "date", "num", "word",
                                        "param", "op", "(", ")", ","};
    std::vector<std::string> out;
    for (const Token& t : tokenize(sql))
        if (t.kind != TokenKind::Space)
            out.push_back(std::string(names[static_cast<int>(t.kind)]) + ":" + t.text.toStdString());
    return out;
}

} // namespace

TEST(JetTokenizer, QuotedTokensHideTheirContent)
{
    EXPECT_EQ(sig("WHERE Name = 'It''s #1, (True)' AND [Hire Date] < #5 March 2024#"),
              (std::vector<std::string>{"word:WHERE", "word:Name", "op:=", "str:'It''s #1, (True)'",
                                        "word:AND", "name:[Hire Date]", "op:<", "date:#5 March 2024#"}));
    EXPECT_EQ(sig("x = \"say \"\"hi\"\"\" OR [a'b] = 'c[d]'"),
              (std::vector<std::string>{"word:x", "op:=", "str:\"say \"\"hi\"\"\"", "word:OR",
                                        "name:[a'b]", "op:=", "str:'c[d]'"}));
}

TEST(JetTokenizer, NumbersOperatorsAndParameters)
{
    EXPECT_EQ(sig("a<>1.5 AND b>=.5 OR c<=2E-3 AND T1.Id=?,@From(x)"),
              (std::vector<std::string>{"word:a", "op:<>", "num:1.5", "word:AND", "word:b", "op:>=",
                                        "num:.5", "word:OR", "word:c", "op:<=", "num:2E-3", "word:AND",
                                        "word:T1", "op:.", "word:Id", "op:=", "param:?", ",:,",
                                        "param:@From", "(:(", "word:x", "):)"}));
}

TEST(JetTokenizer, OffsetsCoverTheTextExactly)
{
    const QString sql = QStringLiteral("SELECT  [a b], 'x''y'\n FROM t WHERE d = #1/2/2024# AND é = 1");
    QString joined;
    qsizetype expected = 0;
    for (const Token& t : tokenize(sql)) {
        EXPECT_EQ(t.offset, expected);
        EXPECT_EQ(t.length, t.text.size());
        EXPECT_EQ(sql.mid(t.offset, t.length), t.text);
        expected += t.length;
        joined += t.text;
    }
    EXPECT_EQ(joined, sql);
}

TEST(JetTokenizer, ValuesAndOpenLiterals)
{
    auto one = [](const QString& sql) { return tokenize(sql).front(); };
    EXPECT_EQ(one("'It''s'").value(), "It's");
    EXPECT_EQ(one("\"a\"\"b\"").value(), "a\"b");
    EXPECT_EQ(one("[Hire Date]").value(), "Hire Date");
    EXPECT_EQ(one("#10:30:00#").value(), "10:30:00");
    EXPECT_TRUE(one("'x'").closed);

    for (const char* open : {"'abc", "[abc", "#5 March", "'It''"}) {
        SCOPED_TRACE(open);
        auto tokens = tokenize(QString::fromUtf8(open));
        ASSERT_EQ(tokens.size(), 1u);
        EXPECT_FALSE(tokens.front().closed);
        EXPECT_EQ(tokens.front().text, QString::fromUtf8(open));
    }
    EXPECT_TRUE(one("select").is(u"SELECT"));
    EXPECT_FALSE(one("'select'").is(u"SELECT"));
}

TEST(JetTokenizer, UnicodeWhiteSpaceIsBlank)
{
    const struct {
        const char* name;
        char16_t blank;
    } blanks[] = {{"space", u' '}, {"tab", u'\t'}, {"no-break space", u'\u00A0'}, {"em space", u'\u2003'},
                  {"ideographic space", u'\u3000'}};
    for (const auto& b : blanks) {
        SCOPED_TRACE(b.name);
        const QString blank(QChar(b.blank));
        const auto tokens = tokenize(u"SELECT 1 +"_s + blank + blank + u"2 AND '"_s + blank + u"'"_s);
        ASSERT_EQ(tokens.size(), 11u);
        EXPECT_EQ(tokens[5].kind, TokenKind::Space);
        EXPECT_EQ(tokens[5].text, blank + blank);
        EXPECT_EQ(tokens[6].kind, TokenKind::Number);
        EXPECT_EQ(tokens[10].kind, TokenKind::String);   // inside quotes it is part of the value
        EXPECT_EQ(tokens[10].value(), blank);
    }
    // A letter beyond ASCII is still part of a word.
    EXPECT_EQ(sig(u"a\u00A0\u00E9t\u00E9"_s), (std::vector<std::string>{"word:a", "word:\u00E9t\u00E9"}));
}

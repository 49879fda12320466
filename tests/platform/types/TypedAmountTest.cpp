#include "platform/system/Regional.h"
#include "platform/types/Currency.h"
#include "platform/types/DateParse.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

void useSeparators(QChar point, QChar thousands)
{
    RegionalSettings r = regional();
    r.decimalSeparator = point;
    r.thousandsSeparator = thousands;
    setRegional(r);
}

// What a typed amount reads as under the workstation's separators: the amount in ten-thousandths,
// or no number at all.
TEST(TypedAmount, ReadsOnlyWhatTheWorkstationsSeparatorsAllow)
{
    constexpr char16_t nbsp = u'\u00a0';
    struct Case {
        QChar point, thousands;
        QString text;
        std::optional<std::int64_t> scaled;
    };
    const std::optional<std::int64_t> none;
    const Case cases[] = {
        // Digits other than ASCII are no number (they once read as code - '0').
        {u'.', u',', u"\u0663\u0660"_s, none},          // Arabic-Indic "30"
        {u'.', u',', u"\uff11\uff10"_s, none},          // full-width "10"
        {u'.', u',', u"1\u0663"_s, none},
        {u'.', u',', u"10.\u0665"_s, none},
        {u'.', u',', u"10"_s, 100000},
        {u'.', u',', u" -12.5 "_s, -125000},
        {u'.', u',', u"+3"_s, 30000},
        {u'.', u',', u".5"_s, 5000},
        {u'.', u',', u"12."_s, 120000},
        // A thousands separator only between groups of three, left of the point.
        {u'.', u',', u"1,50"_s, none},
        {u'.', u',', u"1,234.50"_s, 12345000},
        {u'.', u',', u"12,345,678"_s, 123456780000},
        {u'.', u',', u"1234,567"_s, none},
        {u'.', u',', u"1,2345"_s, none},
        {u'.', u',', u",500"_s, none},
        {u'.', u',', u"1,,234"_s, none},
        {u'.', u',', u"1,234,"_s, none},
        {u'.', u',', u"1.234,5"_s, none},
        {u'.', u',', u"1.5.0"_s, none},
        {u'.', u',', u"-"_s, none},
        {u'.', u',', u"."_s, none},
        {u'.', u',', u"- 5"_s, none},
        {u'.', u',', u"R10"_s, none},
        // The comma as the decimal separator, as an en_ZA locale gives, with a no-break space
        // between thousands; '.' is still a point, as the program writes amounts with it.
        {u',', nbsp, u"10,50"_s, 105000},
        {u',', nbsp, u"10.00"_s, 100000},
        {u',', nbsp, u"1\u00a0234,5"_s, 12345000},
        {u',', nbsp, u"1 234,5"_s, 12345000},            // a plain blank typed for it
        {u',', nbsp, u"12 34,5"_s, none},
        {u',', nbsp, u"1,234,5"_s, none},
        {u',', nbsp, u"1.234,5"_s, none},
        // '.' between thousands; text not grouped by threes and holding no comma is the
        // program's own form, with '.' as the point.
        {u',', u'.', u"1.234,5"_s, 12345000},
        {u',', u'.', u"1,5"_s, 15000},
        {u',', u'.', u"1.234"_s, 12340000},
        {u',', u'.', u"1.234.567"_s, 12345670000},
        {u',', u'.', u"10.00"_s, 100000},
        {u',', u'.', u"1234.50"_s, 12345000},
        {u',', u'.', u"1.5"_s, 15000},
        {u',', u'.', u"1.2.3"_s, none},
        {u',', u'.', u"1.23,4.5"_s, none},
    };
    for (const Case& c : cases) {
        useSeparators(c.point, c.thousands);
        const std::optional<Currency> read = Currency::parse(c.text);
        const std::optional<std::int64_t> got = read ? std::optional<std::int64_t>(read->scaled()) : std::nullopt;
        EXPECT_EQ(got, c.scaled) << c.text.toStdString() << " with '" << QString(c.point).toStdString() << "' and '"
                                 << QString(c.thousands).toStdString() << "'";
    }
}

// Text converted as CCur and dates typed with other digits follow the same digit rule; CCur still
// passes over thousands separators anywhere, as it always has.
// Text the program or a peer stored reads with '.' as the point on every workstation.
TEST(TypedAmount, StoredTextReadsTheSameWhateverTheSeparators)
{
    for (const auto& [point, thousands] : {std::pair{u'.', u','}, std::pair{u',', u'.'}, std::pair{u',', u'\u00a0'}}) {
        useSeparators(point, thousands);
        EXPECT_EQ(Currency::parseStored(u"1234.5678"_s)->scaled(), 12345678);
        EXPECT_EQ(Currency::parseStored(u"-0.5"_s)->scaled(), -5000);
        EXPECT_EQ(Currency::parseStored(u"1,234.50"_s)->scaled(), 12345000);
        EXPECT_FALSE(Currency::parseStored(u"1234,5"_s));
        EXPECT_FALSE(Currency::parseStored(u"\uff11"_s));
    }
}

TEST(TypedAmount, ConversionsOfTextTakeOnlyAsciiDigits)
{
    EXPECT_THROW(Variant(u"\uff11\uff10"_s).toCurrency(), Error);
    EXPECT_FALSE(Variant(u"\u0663\u0660"_s).isNumeric());
    EXPECT_EQ(Variant(u"R 1,234.5"_s).toCurrency(), Currency::fromScaled(12345000));
    EXPECT_FALSE(parseDateText(u"\uff11\uff15/03/2024"_s, DateOrder::DayMonthYear).has_value());
    EXPECT_FALSE(parseDateText(u"15/03/\uff12\uff10\uff12\uff14"_s, DateOrder::DayMonthYear).has_value());
    EXPECT_EQ(parseDateText(u"15/03/2024"_s, DateOrder::DayMonthYear)->date(), QDate(2024, 3, 15));

    useSeparators(u',', u'.');
    EXPECT_EQ(Variant(u"1.234,5"_s).toCurrency(), Currency::fromScaled(12345000));
    useSeparators(u',', u' ');
    EXPECT_EQ(Variant(u"10,50"_s).toCurrency(), Currency::fromScaled(105000));
}

} // namespace
} // namespace qb

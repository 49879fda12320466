/*
 * Works out a till count from text as typed: cash from the quantities per denomination, then the
 * total, the amount without the float, and the shortage or surplus against the expected cash.
 * Results are kept as formatted captions, and later steps read those captions back as numbers.
 * CalculateCash therefore has to run before CalculateTotals, and both before Accept. Input that
 * cannot be read as a number counts as zero in the sums, while the two Normalise methods turn such
 * input into text that can be read.
 */
#include "shifts/MoneyCount.h"

#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The text's number when it reads as one in the regional settings.
std::optional<double> number(const QString& text)
{
    const Variant v(text);
    if (!v.isNumeric())
        return std::nullopt;
    return v.toDouble();
}

// A count is a 16-bit whole number, halves to even; one that cannot be held counts as nothing.
std::optional<std::int16_t> count(const QString& text)
{
    // For example 2.5 gives 2, 3.5 gives 4, and 40000 gives nothing because it is above 32767.
    const std::optional<double> n = number(text);
    if (!n)
        return std::nullopt;
    const double whole = std::nearbyint(*n);   // the default rounding mode rounds halves to even
    if (whole < std::numeric_limits<std::int16_t>::min() || whole > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(whole);
}

// An amount beyond single precision counts as nothing.
std::optional<float> amount(const QString& text)
{
    const std::optional<double> n = number(text);
    if (!n || std::fabs(*n) > FLT_MAX)
        return std::nullopt;
    return static_cast<float>(*n);
}

float amountOrZero(const QString& text) { return amount(text).value_or(0.0f); }

// The number the leading characters spell, blanks ignored, as VB's Val reads it.
double leadingValue(const QString& text)
{
    // Blanks are dropped before reading, so "1 2 3abc" gives 123. Text that does not begin with a
    // number gives 0.
    QString s;
    for (const QChar c : text)
        if (c != u' ' && c != u'\t')
            s += c;
    qsizetype i = 0;
    const auto digits = [&] {
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128)
            ++i;
    };
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        ++i;
    digits();
    if (i < s.size() && s[i] == u'.') {
        ++i;
        digits();
    }
    // An exponent is taken only when digits follow it. "12e" falls back to this position and reads
    // as 12, while "1d3x" reads as 1000.
    const qsizetype mantissaEnd = i;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'-' || s[j] == u'+'))
            ++j;
        const qsizetype expStart = j;
        while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128)
            ++j;
        i = j > expStart ? j : mantissaEnd;
    }
    QString spelled = s.left(i);
    spelled.replace(u'd', u'e').replace(u'D', u'e');
    bool ok = false;
    const double v = spelled.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

} // namespace

const std::array<QString, MoneyCount::kDenominations>& MoneyCount::DenominationCaptions()
{
    // The position ties a caption to the quantity with the same index in Qty, so the order must
    // not change on one side alone. The 0.25 stands last, out of order by size.
    static const std::array<QString, kDenominations> captions = {
        u"200.00"_s, u"100.00"_s, u"50.00"_s, u"20.00"_s, u"10.00"_s, u"5.00"_s, u"2.00"_s, u"1.00"_s,
        u"0.50"_s, u"0.20"_s, u"0.10"_s, u"0.05"_s, u"0.02"_s, u"0.01"_s, u"0.25"_s,
    };
    return captions;
}

// Indexes 0 to 7 are the denominations from 200.00 down to 1.00 and allow three digits. The
// smaller ones allow two.
int MoneyCount::HighestCount(int index) { return index < 8 ? 999 : 99; }

MoneyCount::MoneyCount() { Qty.fill(u"0"_s); }

QString MoneyCount::FormatAmount(float value) { return vbFormat(Variant(value), u"#0.00"_s); }

float MoneyCount::ReadAmount(const QString& text) { return amountOrZero(text); }

void MoneyCount::CalculateCash()
{
    float sum = 0;
    for (int i = 0; i < kDenominations; ++i) {
        // A quantity that is unreadable or too large adds nothing, and the other denominations
        // still count.
        const std::optional<std::int16_t> n = count(Qty[i]);
        if (n && *n != 0)
            sum += amountOrZero(DenominationCaptions()[i]) * static_cast<float>(*n);
    }
    CashCaption = FormatAmount(sum);
}

// With cash 500.00, cheques 100.00, float 200.00 and expected cash 410.00, the total is 600.00,
// the physical amount 400.00 and the difference -10.00, shown in red as a shortage. An exact match
// gives 0.00 and reads as a surplus.
void MoneyCount::CalculateTotals()
{
    float t = amountOrZero(CashCaption);
    for (const QString* text : {&ChequeAmount, &CreditCardAmount, &BankTransferAmount, &VouchersAmount, &OtherAmount})
        t += amountOrZero(*text);
    TotalCaption = FormatAmount(t);
    t -= amountOrZero(FloatAmount);
    PhysicalCaption = FormatAmount(t);
    // Counted less expected, signed as the cash-up shows it: a shortage is negative.
    const float expected = amountOrZero(ShiftTotalCash);
    const float d = t - expected;
    ShortageAmountCaption = FormatAmount(d);
    ShortageInRed = d < 0;
    ShortageCaption = ShortageInRed ? u"Shortage :"_s : u"Surplus :"_s;
    ShortageMadeOf = u"Counted "_s + PhysicalCaption + u" less expected "_s + FormatAmount(expected);
}

QString MoneyCount::NormaliseQuantity(const QString& text)
{
    // A readable number that fits is returned as typed, so "2.5" stays on screen although it is
    // counted as 2. One that does not fit becomes "0".
    if (number(text))
        return count(text) ? text : u"0"_s;
    const double v = leadingValue(text);
    // A leading number with a fraction is returned as it is, without the range check: "2.5x" gives
    // 2.5. Whole ones are checked, so "12abc" gives "12" and "40000x" gives "0".
    if (v != std::trunc(v))
        return Variant(v).toString();
    return count(QString::number(v, 'f', 0)) ? QString::number(v, 'f', 0) : u"0"_s;
}

QString MoneyCount::NormaliseAmount(const QString& text)
{
    if (number(text))
        return FormatAmount(amountOrZero(text));
    const double v = leadingValue(text);
    // The limit is tested before the cast, since a double beyond the float range cannot be
    // converted to a usable amount.
    return FormatAmount(std::fabs(v) > FLT_MAX ? 0.0f : static_cast<float>(v));
}

// Reads the captions and does not recalculate, so the results equal what was last shown, rounded
// to two decimals. Amounts typed after the last calculation would reach their own fields but not
// the physical amount or the difference.
MoneyCountResults MoneyCount::Accept() const
{
    MoneyCountResults r;
    r.CashAmount = amountOrZero(CashCaption);
    r.ChequeAmount = amountOrZero(ChequeAmount);
    r.CreditCardAmount = amountOrZero(CreditCardAmount);
    r.BankTransferAmount = amountOrZero(BankTransferAmount);
    r.Vouchers = amountOrZero(VouchersAmount);
    r.OtherAmount = amountOrZero(OtherAmount);
    r.Float = amountOrZero(FloatAmount);
    r.PhysicalAmount = amountOrZero(PhysicalCaption);
    r.ShortOver = amountOrZero(ShortageAmountCaption);
    return r;
}

} // namespace qb

#include "platform/types/DateParse.h"

#include <QList>
#include <QString>

namespace qb {

namespace {
const char* const kMonths[] = {"january", "february", "march", "april", "may", "june",
                               "july", "august", "september", "october", "november", "december"};

struct Token {
    enum Kind { Number, Word, Sep } kind;
    QString text;
};

// Only ASCII digits: QString::toInt reads no other, so a full-width or Arabic-Indic digit would
// stand as a day or year of 0.
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

QList<Token> tokenize(QStringView s)
{
    QList<Token> out;
    qsizetype i = 0;
    while (i < s.size()) {
        QChar c = s[i];
        if (isAsciiDigit(c)) {
            qsizetype j = i;
            while (j < s.size() && isAsciiDigit(s[j]))
                ++j;
            out.push_back({Token::Number, s.mid(i, j - i).toString()});
            i = j;
        } else if (c.isLetter()) {
            qsizetype j = i;
            while (j < s.size() && s[j].isLetter())
                ++j;
            out.push_back({Token::Word, s.mid(i, j - i).toString()});
            i = j;
        } else if (c == u' ' || c == u',') {
            ++i;
        } else {
            out.push_back({Token::Sep, QString(c)});
            ++i;
        }
    }
    return out;
}

std::optional<QTime> parseTime(const QList<Token>& t, qsizetype from, qsizetype& consumed)
{
    // h : m [: s] [AM|PM]
    consumed = 0;
    if (from >= t.size() || t[from].kind != Token::Number)
        return std::nullopt;
    if (from + 2 >= t.size() || t[from + 1].kind != Token::Sep || t[from + 1].text != QLatin1String(":")
        || t[from + 2].kind != Token::Number)
        return std::nullopt;
    int h = t[from].text.toInt();
    int m = t[from + 2].text.toInt();
    int s = 0;
    qsizetype i = from + 3;
    if (i + 1 < t.size() && t[i].kind == Token::Sep && t[i].text == QLatin1String(":") && t[i + 1].kind == Token::Number) {
        s = t[i + 1].text.toInt();
        i += 2;
    }
    if (i < t.size() && t[i].kind == Token::Word) {
        QString w = t[i].text.toUpper();
        if (w == QLatin1String("AM") || w == QLatin1String("PM")) {
            if (h < 1 || h > 12)
                return std::nullopt;
            if (w == QLatin1String("AM") && h == 12)
                h = 0;
            else if (w == QLatin1String("PM") && h != 12)
                h += 12;
            ++i;
        }
    }
    QTime time(h, m, s);
    if (!time.isValid())
        return std::nullopt;
    consumed = i - from;
    return time;
}

int fullYear(const QString& digits)
{
    int y = digits.toInt();
    if (digits.size() <= 2)
        y += y < 30 ? 2000 : 1900;   // VB's two-digit year window
    return y;
}
} // namespace

int englishMonthNumber(QStringView name)
{
    QString n = name.toString().toLower();
    for (int i = 0; i < 12; ++i) {
        QLatin1String full(kMonths[i]);
        if (n == full || (n.size() == 3 && full.startsWith(n)))
            return i + 1;
        if (i == 8 && n == QLatin1String("sept"))
            return 9;
    }
    return 0;
}

std::optional<DateTime> parseDateText(QStringView text, DateOrder numericOrder)
{
    QList<Token> t = tokenize(text.trimmed());
    if (t.isEmpty())
        return std::nullopt;

    qsizetype used = 0;
    // A time alone.
    if (auto time = parseTime(t, 0, used); time && used == t.size())
        return DateTime::fromTime(*time);

    QDate date;
    qsizetype i = 0;
    auto num = [&](qsizetype k) { return k < t.size() && t[k].kind == Token::Number; };
    auto word = [&](qsizetype k) { return k < t.size() && t[k].kind == Token::Word; };
    auto sep = [&](qsizetype k) {
        return k < t.size() && t[k].kind == Token::Sep
            && (t[k].text == QLatin1String("/") || t[k].text == QLatin1String("-") || t[k].text == QLatin1String("."));
    };

    if (num(0) && word(1) && englishMonthNumber(t[1].text) && num(2)) {
        // 5 March 2024
        date = QDate(fullYear(t[2].text), englishMonthNumber(t[1].text), t[0].text.toInt());
        i = 3;
    } else if (num(0) && sep(1) && word(2) && englishMonthNumber(t[2].text) && sep(3) && num(4)) {
        // 05-Mar-2024
        date = QDate(fullYear(t[4].text), englishMonthNumber(t[2].text), t[0].text.toInt());
        i = 5;
    } else if (word(0) && englishMonthNumber(t[0].text) && num(1) && num(2)) {
        // March 5 2024
        date = QDate(fullYear(t[2].text), englishMonthNumber(t[0].text), t[1].text.toInt());
        i = 3;
    } else if (num(0) && sep(1) && num(2) && sep(3) && num(4)) {
        const QString& a = t[0].text;
        const QString& b = t[2].text;
        const QString& c = t[4].text;
        if (a.size() == 4) {
            date = QDate(a.toInt(), b.toInt(), c.toInt());
        } else {
            int y = fullYear(c);
            QDate md(y, a.toInt(), b.toInt());
            QDate dm(y, b.toInt(), a.toInt());
            if (numericOrder == DateOrder::DayMonthYear)
                date = dm.isValid() ? dm : md;
            else
                date = md.isValid() ? md : dm;
        }
        i = 5;
    } else {
        return std::nullopt;
    }
    if (!date.isValid() || date.year() < 100 || date.year() > 9999)
        return std::nullopt;
    if (i == t.size())
        return DateTime::fromDate(date);
    auto time = parseTime(t, i, used);
    if (!time || i + used != t.size())
        return std::nullopt;
    return DateTime::fromDate(date, *time);
}

} // namespace qb

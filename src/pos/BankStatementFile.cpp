/*
 * Turns a bank statement's raw bytes into a list of received payments. ReadStatementFileLines
 * gives decoded lines, and ReadStatementTransactions walks them with the column positions and date
 * format of the settings, cutting each field with StatementField. A payment starts only where a
 * line yields both a date and an amount above zero, so text that cannot be read as either ends up
 * as "no receipt" rather than as an error. Nothing is kept between calls.
 */
#include "pos/BankStatementFile.h"

#include "platform/types/CodePage1252.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Accepts ASCII digits only, since isDigit alone also passes digits of other scripts. Signs,
// blanks and separators give nothing, and the callers pass at most four characters, so toInt
// cannot overflow.
std::optional<int> digits(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    for (const QChar c : text)
        if (!c.isDigit() || c.unicode() > 0x7F)
            return std::nullopt;
    return text.toInt();
}

// The characters of the text where the pattern starts in the format.
QString partAt(const QString& text, const QString& format, const QString& pattern)
{
    const qsizetype at = format.indexOf(pattern);
    return at < 0 ? QString() : text.mid(at, pattern.size());
}

} // namespace

std::optional<QStringList> ReadStatementFileLines(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    QStringList lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    const QByteArray all = file.readAll();
    qsizetype start = 0;
    // The loop ends when start reaches the size, so a line feed at the very end of the file adds
    // no empty last line, while empty lines in between are kept.
    while (start < all.size()) {
        qsizetype end = all.indexOf('\n', start);
        if (end < 0)
            end = all.size();
        QByteArray line = all.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        lines << fromCodePage1252(line);
        start = end + 1;
    }
    return lines;
}

QString StatementField(const QString& line, int position, int totalColumns)
{
    if (position < 1 || position > totalColumns)
        return QString();
    // Skips position - 1 commas: for position 3 of "a,b,c,d" start moves from 0 to 2 to 4, and the
    // field is "c".
    qsizetype start = 0;
    for (int k = 1; k < position; ++k) {
        start = line.indexOf(u',', start);
        if (start < 0)
            return QString();
        ++start;
    }
    const qsizetype end = line.indexOf(u',', start);
    return line.mid(start, end < 0 ? -1 : end - start);
}

Currency ReadStatementAmount(const QString& text)
{
    QString compact = text;
    compact.remove(u' ');
    const Variant v(compact);
    if (compact.isEmpty() || !v.isNumeric())
        return Currency();
    // Text can be numeric and still not fit Currency; that too becomes zero, which the transaction
    // reader takes as no receipt.
    try {
        return v.toCurrency();
    } catch (const Error&) {
        return Currency();
    }
}

std::optional<QDate> ParseStatementDate(const QString& text, int formatIndex)
{
    const QStringList& formats = StatementDateFormats();
    if (formatIndex < 0 || formatIndex >= formats.size())
        return std::nullopt;
    const QString& format = formats[formatIndex];
    QString t = text;
    // Brings the text to the fixed positions of the format: dashes and slashes are
    // interchangeable, and single-digit parts are padded, so "5-3-2024" becomes "05/03/2024".
    // Without this, partAt would cut at the wrong places.
    if (formatIndex < FirstFormatWithoutSeparators) {
        t.replace(u'-', u'/');
        const qsizetype first = t.indexOf(u'/');
        const qsizetype second = first < 0 ? -1 : t.indexOf(u'/', first + 1);
        if (second < 0)
            return std::nullopt;
        QStringList parts{t.left(first), t.mid(first + 1, second - first - 1), t.mid(second + 1)};
        for (QString& p : parts)
            if (p.size() == 1)
                p.prepend(u'0');
        t = parts.join(u'/');
    }
    const std::optional<int> day = digits(partAt(t, format, u"dd"_s));
    const std::optional<int> month = digits(partAt(t, format, u"MM"_s));
    const std::optional<int> year =
        digits(format.contains(u"yyyy"_s) ? partAt(t, format, u"yyyy"_s) : partAt(t, format, u"yy"_s));
    if (!day || !month || !year)
        return std::nullopt;
    // Two-digit years fall in 1930 to 2029: 29 gives 2029 and 30 gives 1930. This also covers a
    // short year under dd/MM/yyyy, where "05/03/24" yields 24 and so 2024.
    const int fullYear = *year < 30 ? 2000 + *year : (*year < 100 ? 1900 + *year : *year);
    // Counting on from 1 January lets out-of-range parts roll over: 31/02/2023 becomes 3 March
    // 2023, and month 13 is January of the next year.
    return QDate(fullYear, 1, 1).addMonths(*month - 1).addDays(*day - 1);
}

QList<StatementTransaction> ReadStatementTransactions(const QStringList& lines, const BankStatementSettings& s)
{
    QList<StatementTransaction> out;
    const int perTransaction = std::max<int>(1, s.TransactionLines);
    // Separates heading lines from transactions. Until a date is found the step is one line,
    // because headings need not fill a whole block; a dated line sets it even when its amount is
    // not above zero.
    bool datedSeen = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString dateText = StatementField(lines[i], s.ColPosDate, s.TotalAmountColumns);
        const Currency amount = ReadStatementAmount(StatementField(lines[i], s.ColPosAmount, s.TotalAmountColumns));
        const std::optional<QDate> date = ParseStatementDate(dateText, s.DateFormatIndex);
        if (date)
            datedSeen = true;
        if (date && amount > Currency()) {
            StatementTransaction t{dateText, *date, StatementField(lines[i], s.ColPosDesc, s.TotalAmountColumns), amount};
            // Moves i itself over the continuation lines, so the outer loop resumes after the
            // transaction. A file that ends early gives a shorter description.
            for (int k = 1; k < perTransaction && i + 1 < lines.size(); ++k)
                t.Description += u' ' + StatementField(lines[++i], s.ColPosDesc, s.TotalAmountColumns);
            out.append(t);
        } else if (datedSeen) {
            // The loop adds the last step itself: with three lines per transaction, a payment out
            // at index 6 moves i to 8 and reading goes on at 9.
            i += perTransaction - 1;
        }
    }
    return out;
}

} // namespace qb

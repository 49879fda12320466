#include "core/modDataAccess.h"

#include "core/CompanyConnection.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/QuotedValues.h"
#include "platform/system/Regional.h"
#include "platform/types/DateParse.h"
#include "platform/types/Error.h"

#include <QStringList>

namespace qb {

namespace {

// The rewrites count positions from 1 and keep them in 16-bit integers: a position past this
// cannot be held, and the translation fails with the overflow error.
constexpr qsizetype kMaxPosition = 32767;

const QString kSource = QStringLiteral("TranslateJetSql");

QChar asciiUpper(QChar c)
{
    return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c;
}

// Letters match in either case; nothing else is folded (so no other script's letters ever
// stand in for the ASCII ones of a keyword).
bool matchesAt(const QString& s, qsizetype at, QStringView needle, bool ignoreCase)
{
    if (at < 0 || at + needle.size() > s.size())
        return false;
    for (qsizetype k = 0; k < needle.size(); ++k) {
        QChar a = s[at + k];
        QChar b = needle[k];
        if (ignoreCase ? asciiUpper(a) != asciiUpper(b) : a != b)
            return false;
    }
    return true;
}

// The 1-based position of needle at or after the 1-based start, 0 when there is none.
qsizetype find(const QString& s, QStringView needle, qsizetype start, bool ignoreCase = false)
{
    if (start < 1)
        start = 1;
    for (qsizetype at = start - 1; at + needle.size() <= s.size(); ++at) {
        if (matchesAt(s, at, needle, ignoreCase))
            return at + 1;
    }
    return 0;
}

// As find, for a position the rewrite goes on to hold.
qsizetype findPosition(const QString& s, QStringView needle, qsizetype start)
{
    qsizetype at = find(s, needle, start);
    if (at > kMaxPosition)
        throw Error::overflow(kSource);
    return at;
}

// Every match, left to right, none overlapping; the replacement is inserted as written.
QString replaceAll(const QString& s, QStringView needle, QStringView replacement, bool ignoreCase)
{
    if (needle.isEmpty())
        return s;
    QString out;
    out.reserve(s.size());
    qsizetype i = 0;
    while (i < s.size()) {
        if (matchesAt(s, i, needle, ignoreCase)) {
            out += replacement;
            i += needle.size();
        } else {
            out += s[i];
            ++i;
        }
    }
    return out;
}

// 1-based, inclusive.
QString mid1(const QString& s, qsizetype from, qsizetype to)
{
    if (to < from)
        return QString();
    return s.mid(from - 1, to - from + 1);
}

// Removes blanks (and only blanks) at both ends.
QString blankTrim(const QString& s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s[b] == u' ')
        ++b;
    while (e > b && s[e - 1] == u' ')
        --e;
    return s.mid(b, e - b);
}

DateOrder numericDateOrder()
{
    const RegionalSettings& r = regional();
    if (r.yearFirst())
        return DateOrder::YearMonthDay;
    return r.dayBeforeMonth() ? DateOrder::DayMonthYear : DateOrder::MonthDayYear;
}

QString castText(const DateTime& value)
{
    return QStringLiteral("CAST('") + value.date().toString(QStringLiteral("yyyyMMdd")) + u' '
        + value.time().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("' As datetime)");
}

QString prepared(const QString& sql)
{
    return SqlServerMode() == 1 ? TranslateJetSql(sql) : sql;
}

db::Connection& open(const std::shared_ptr<db::Connection>& connection)
{
    // A connection never opened fails as a closed one does.
    if (!connection)
        throw db::objectClosed();
    return *connection;
}

} // namespace

QString ReplaceBooleanWords(const QString& sql)
{
    QString s = replaceAll(sql, u"TRUE", u"1", true);
    return replaceAll(s, u"FALSE", u"0", true);
}

QString ReplaceDateLiterals(const QString& sql)
{
    QString s = sql;
    qsizetype p = 0;
    for (;;) {
        qsizetype a = findPosition(s, u"#", p + 1);
        if (a == 0)
            break;
        qsizetype d = findPosition(s, u"#", a + 1);
        if (d > 0) {
            std::optional<DateTime> value = parseDateText(mid1(s, a + 1, d - 1), numericDateOrder());
            if (value)
                s = s.left(a - 1) + castText(*value) + s.mid(d);
        }
        p = a;
    }
    return s;
}

QString ReplaceDateDiffDay(const QString& sql)
{
    return replaceAll(sql, u"DateDiff('d'", u"DateDiff(day", true);
}

QString ReplaceDeleteStar(const QString& sql)
{
    return replaceAll(sql, u"DELETE * FROM", u"DELETE FROM", false);
}

QString ReplaceNow(const QString& sql)
{
    return replaceAll(sql, u"NOW()", u"GETDATE()", true);
}

QString ReplaceIif(const QString& sql)
{
    QString s = sql;
    qsizetype p = 0;
    for (;;) {
        qsizetype a = findPosition(s, u"IIF(", p + 1);
        if (a == 0)
            break;
        qsizetype c = a + 4;

        // A comma inside an IN list belongs to the list, not to the IIF.
        qsizetype e = findPosition(s, u",", c);
        qsizetype in = findPosition(s, u"IN (", c);
        if (in > 0) {
            qsizetype inClose = findPosition(s, u")", in);
            if (inClose > 0 && e > in && e < inClose)
                e = findPosition(s, u",", inClose + 1);
        }
        if (e == 0) {
            p = c;
            continue;
        }
        qsizetype h = findPosition(s, u",", e + 1);
        if (h == 0) {
            p = c;
            continue;
        }
        qsizetype i = findPosition(s, u")", h + 1);
        if (i == 0) {
            p = c;
            continue;
        }
        // The IIF ends on the last of a run of closing parentheses, less one that closes an
        // opening parenthesis written just before it.
        bool moved = false;
        while (i < s.size() && s[i] == u')') {
            ++i;
            moved = true;
        }
        if (i > kMaxPosition)
            throw Error::overflow(kSource);
        if (moved && a >= 2 && s[a - 2] == u'(')
            --i;

        const QString condition = blankTrim(mid1(s, c, e - 1));
        const QString first = blankTrim(mid1(s, e + 1, h - 1));
        const QString second = blankTrim(mid1(s, h + 1, i - 1));
        const QString whole = mid1(s, a, i);
        s = replaceAll(s, whole,
                       QString(QStringLiteral("CASE WHEN ") + condition + QStringLiteral(" THEN ") + first
                               + QStringLiteral(" ELSE ") + second + QStringLiteral(" END")),
                       false);
        p = c;
    }
    return s;
}

QString ReplaceTrim(const QString& sql)
{
    QString s = sql;
    qsizetype p = 0;
    for (;;) {
        qsizetype t = findPosition(s, u"Trim(", p + 1);
        if (t == 0)
            break;
        qsizetype close = findPosition(s, u")", t + 4);
        if (close > 0) {
            const QString argument = blankTrim(mid1(s, t + 5, close - 1));
            s = replaceAll(s, QString(QStringLiteral("Trim(") + argument + u')'),
                           QString(QStringLiteral("LTRIM(RTRIM(") + argument + QStringLiteral("))")), false);
        }
        p = t + 4;
    }
    return s;
}

QString ReplaceLCase(const QString& sql)
{
    return replaceAll(sql, u"LCase", u"LOWER", true);
}

QString ReplaceUCase(const QString& sql)
{
    return replaceAll(sql, u"UCase", u"UPPER", true);
}

QString TranslateJetSql(const QString& sql)
{
    // The rewrites are textual: run over quoted values they would turn a customer called
    // 'True Hire' into '1 Hire'. The values stand aside while they run and come back unchanged.
    db::QuotedValues quoted;
    QString s = quoted.mask(sql);
    s = ReplaceBooleanWords(s);
    s = ReplaceDateLiterals(s);
    s = ReplaceDateDiffDay(s);
    s = ReplaceDeleteStar(s);
    s = ReplaceNow(s);
    s = ReplaceIif(s);
    s = ReplaceTrim(s);
    s = ReplaceLCase(s);
    s = ReplaceUCase(s);
    return quoted.restore(s);
}

db::RecordsetPtr OpenCompanyRecordset(const QString& sql, db::CursorType cursorType, db::LockType lockType,
                                      int options, bool useShapeConnection)
{
    Q_UNUSED(options);   // the source is always SQL text
    const QString source = prepared(sql);
    return open(useShapeConnection ? ShapeConnection() : CompanyConnection()).openRecordset(source, cursorType, lockType);
}

std::int32_t ExecuteCompanySql(const QString& sql)
{
    const QString text = prepared(sql);
    return open(CompanyConnection()).execute(text);
}

bool CompanyRowExists(const QString& sql)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

db::RecordsetPtr OpenCompanyRecordset(const QString& sql, const QList<Variant>& params, db::CursorType cursorType,
                                      db::LockType lockType)
{
    return open(CompanyConnection()).openRecordset(prepared(sql), cursorType, lockType, params);
}

std::int32_t ExecuteCompanySql(const QString& sql, const QList<Variant>& params)
{
    return open(CompanyConnection()).execute(prepared(sql), params);
}

db::RecordsetPtr OpenCommandRecordset(const QString& sql)
{
    const QString text = prepared(sql);
    open(ShapeConnection());
    db::Command command(ShapeConnection());
    command.setCommandText(text);
    return command.execute();
}

db::RecordsetPtr OpenSyncRecordset(const QString& sql, db::CursorType cursorType, db::LockType lockType, int options)
{
    Q_UNUSED(options);
    const QString source = prepared(sql);
    return open(SyncConnection()).openRecordset(source, cursorType, lockType);
}

} // namespace qb

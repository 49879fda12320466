// The query text of the accounting recordset, taken apart for a Pastel Partner file: the file has
// no SQL engine behind it, only a table name, a field list and a filter of the data source's own
// syntax. The text is never parsed as SQL; the pieces are found by their keywords, in capitals.

#include "accounting/PastelRecordset.h"

#include "platform/types/Error.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Every occurrence, looking again from the start after each replacement, so that a replacement
// that forms the text anew is replaced too.
void replaceRescan(QString& text, QStringView from, QStringView to)
{
    for (qsizetype at = text.indexOf(from); at >= 0; at = text.indexOf(from))
        text.replace(at, from.size(), to.toString());
}

// `length` characters from `start` (0-based); a negative length or start is the text functions'
// invalid-argument error, as with an unclosed apostrophe or "ORDER BY" without its blank.
QString midChecked(const QString& text, qsizetype start, qsizetype length)
{
    if (start < 0 || length < 0)
        throw Error::invalidProcedureCall();
    return text.mid(start, length);
}

// Each quoted literal's apostrophes become "#". A literal ends at the first later apostrophe that
// is the last one of the text or is followed by "=" before the next apostrophe, so a value may
// hold apostrophes (a doubled one stays doubled) as long as no "=" follows inside it.
void markLiterals(QString& text)
{
    qsizetype open = text.indexOf(u'\'');
    while (open >= 0) {
        qsizetype close = -1;
        for (qsizetype at = text.indexOf(u'\'', open + 1); at >= 0;) {
            const qsizetype next = text.indexOf(u'\'', at + 1);
            if (next < 0 || text.mid(at + 1, next - at - 1).contains(u'=')) {
                close = at;
                break;
            }
            at = next;
        }
        if (close < 0)
            throw Error::invalidProcedureCall();
        text[open] = u'#';
        text[close] = u'#';
        open = text.indexOf(u'\'', close + 1);
    }
}

QString tableName(const QString& text)
{
    // Past "FROM" and its blank, up to the next blank.
    const QString rest = text.mid(text.indexOf(u"FROM"_s) + 5);
    const qsizetype blank = rest.indexOf(u' ');
    return blank < 0 ? rest : rest.left(blank);
}

QString fieldList(const QString& text, const QString& keyField)
{
    if (text.contains(u'*'))
        return QString();
    const qsizetype start = text.indexOf(u"SELECT"_s) + 7;
    const QString fields = midChecked(text, start, text.indexOf(u"FROM"_s) - start).trimmed();
    // The key field is always read: Find and RecordCount come back to a record by it.
    if (keyField.isEmpty())
        return fields;
    const QStringList elements = fields.split(u',');
    for (const QString& element : elements) {
        if (element.trimmed().compare(keyField, Qt::CaseInsensitive) == 0)
            return fields;
    }
    return fields + u',' + keyField;
}

QString filter(const QString& text)
{
    if (!text.contains(u"WHERE"_s))
        return QString();
    QString where = text;
    if (where.contains(u"ORDER BY"_s))
        where = midChecked(where, 0, where.indexOf(u" ORDER BY"_s));
    where = where.mid(where.indexOf(u"WHERE"_s) + 6);
    where.remove(u'%');
    replaceRescan(where, u" LIKE ", u" = ");
    replaceRescan(where, u" AND ", u" & ");
    replaceRescan(where, u" OR ", u" | ");
    markLiterals(where);
    where.replace(u'#', u'"');
    return where;
}

} // namespace

QString ParsePastelQuery(const QString& text, std::int32_t part, const QString& keyField)
{
    switch (part) {
    case 1:
        return fieldList(text, keyField);
    case 2:
        return tableName(text);
    case 3:
        return filter(text);
    default:
        return QString();
    }
}

PastelCriterion SplitPastelCriterion(const QString& criterion)
{
    QString text = criterion;
    replaceRescan(text, u"LIKE", u"=");
    markLiterals(text);
    text.remove(u'#');
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        throw Error::invalidProcedureCall();
    return PastelCriterion{text.left(equals).trimmed(), text.mid(equals + 1).trimmed()};
}

} // namespace qb

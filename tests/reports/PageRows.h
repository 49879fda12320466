/*
 * Turns an HTML report page into text rows that a test can compare without depending on its
 * markup.
 */
#pragma once
// The rows of an HTML report page as text: each row's cells without their tags, joined by "|".

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace qb::test {

inline QStringList pageRows(const QStringList& page)
{
    // The page lines are joined by newlines before matching, so the dot must match a newline too,
    // or a row written over several lines would be missed. The lazy groups end each match at the
    // nearest closing tag.
    static const QRegularExpression row(QStringLiteral("<tr[^>]*>(.*?)</tr>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral("<td[^>]*>(.*?)</td>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    QStringList out;
    const QString html = page.join(QChar(u'\n'));
    for (auto r = row.globalMatch(html); r.hasNext();) {
        QStringList cells;
        const QString inner = r.next().captured(1);
        for (auto c = cell.globalMatch(inner); c.hasNext();)
            cells << c.next().captured(1).remove(tags).replace(QStringLiteral("&nbsp;"), QString()).replace(QChar(u'\n'), QString()).trimmed();
        out << cells.join(QChar(u'|'));
    }
    return out;
}

} // namespace qb::test

#pragma once
// The cells the hygiene HTML reports share. Every value is escaped, so no text breaks the page.

#include <QString>

namespace qb::hygienereport {

inline QString html(const QString& text) { return text.toHtmlEscaped(); }
// For a value between apostrophes in an attribute.
inline QString attribute(const QString& text) { return html(text).replace(u'\'', QStringLiteral("&#39;")); }

inline const QString& grey()
{
    static const QString c = QStringLiteral("'LightGrey'");
    return c;
}
inline const QString& white()
{
    static const QString c = QStringLiteral("'White'");
    return c;
}
inline QString nextColour(const QString& colour) { return colour == white() ? grey() : white(); }

inline QString headerCell(const char* label, int width)
{
    return QStringLiteral("<th align = 'center' bgcolor = 'darkblue' width = %1%><font size = 2 color = 'white'>%2</font></th>")
        .arg(QString::number(width), QString::fromLatin1(label));
}

// align: "left", "right" or "center".
inline QString valueCell(const QString& colour, const QString& value, const char* align = "left")
{
    return QStringLiteral("<td bgcolor = ") + colour + QStringLiteral(" align = '") + QString::fromLatin1(align) +
           QStringLiteral("'><font size = 1 face = 'Arial'>") + html(value) + QStringLiteral("</font></td>");
}

} // namespace qb::hygienereport

/*
 * Cuts a cell's text into lines and picks the frame sides each line draws, so that the lines
 * stacked together show one box. breakText takes the first line's sides from firstBorder and the
 * later ones' from innerBorder, then adds the bottom to the last line. It knows nothing of
 * positions on the page; the sink places each line.
 */
#include "documents/clsPDF/CellLineBreaker.h"

#include "platform/types/Variant.h"

namespace qb {

namespace {

bool wholeBox(const QString& border)
{
    return border == QLatin1String("1") || border == QLatin1String("LRTB");
}

} // namespace

QString CellLineBreaker::innerBorder(const QString& border)
{
    if (wholeBox(border))
        return QStringLiteral("LR");
    QString sides;
    if (border.contains(QLatin1Char('L')))
        sides += QLatin1Char('L');
    if (border.contains(QLatin1Char('R')))
        sides += QLatin1Char('R');
    return sides;
}

QString CellLineBreaker::firstBorder(const QString& border)
{
    if (wholeBox(border))
        return QStringLiteral("LRT");
    return innerBorder(border) + (border.contains(QLatin1Char('T')) ? QStringLiteral("T") : QString());
}

void CellLineBreaker::breakText(const QString& text, double limit, const QString& border, const LineSink& sink) const
{
    qsizetype n = text.size();
    // A closing CR LF is left out, or it would add an empty line under the text.
    if (text.endsWith(QLatin1String("\r\n")))
        n -= 2;
    const QString inner = innerBorder(border);
    QString b = firstBorder(border);

    qsizetype i = 0;
    qsizetype j = 0;
    qsizetype sep = -1;
    std::int16_t l = 0;
    int lines = 1;
    while (i < n) {
        bool ended = false;
        if (text.at(i) == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            sink(CellLine{text.mid(j, i - j), false, b});
            i += 2;
            ended = true;
        } else {
            if (text.at(i) == QLatin1Char(' '))
                sep = i;
            l = Variant(l + m_width(text.mid(i, 1))).toInt16();
            if (l <= limit) {
                ++i;
                continue;
            }
            if (sep < 0) {
                // A single character wider than the limit makes a line of its own.
                if (i == j)
                    ++i;
                sink(CellLine{text.mid(j, i - j), false, b});
            } else {
                sink(CellLine{text.mid(j, sep - j), true, b});
                // Going back to just after the blank measures the carried-over word again. With
                // characters 5 wide and a limit of 12, "ab cd" overflows at the blank (15), gives
                // "ab" and restarts at "c".
                i = sep + 1;
            }
            ended = true;
        }
        if (ended) {
            j = i;
            sep = -1;
            l = 0;
            if (++lines == 2)
                b = inner;
        }
    }
    // "1" holds no letter B, hence its own test. The last line goes out even when empty, so empty
    // text still gives one framed line.
    if (border == QLatin1String("1") || border.contains(QLatin1Char('B')))
        b += QLatin1Char('B');
    sink(CellLine{text.mid(j, n - j), true, b});
}

} // namespace qb

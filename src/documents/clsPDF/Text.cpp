// One line of text at a point of the current page, in the current font and text colour, rotated
// or underlined on request; the position moves on behind it.

#include "documents/clsPDF.h"

#include "platform/types/Error.h"

#include <cmath>
#include <limits>

namespace qb {

QString clsPDF::EscapeText(const QString& text)
{
    QString escapedText = text;
    // The backslash goes first; otherwise the ones added before parentheses would be doubled. The
    // text a(b) becomes a\(b\), so a parenthesis can't end the PDF string early.
    escapedText.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escapedText.replace(QLatin1Char('('), QStringLiteral("\\("));
    escapedText.replace(QLatin1Char(')'), QStringLiteral("\\)"));
    return escapedText;
}

// Builds a filled rectangle as the underline and returns it without appending. With cellMode off,
// x and y are points from the top left; with it on, y already counts from the page's bottom and is
// not flipped.
QString clsPDF::UnderlineBar(bool cellMode, const QString& text, double x, double y) const
{
    const std::int16_t up = Variant(PDFGetStringWidth(QStringLiteral("up"), CurrentFontName, CurrentFontSize)).toInt16();
    const std::int16_t blanks = CountOccurrences(text, QStringLiteral(" "));
    const double blankWidth = PDFGetStringWidth(QStringLiteral(" "), CurrentFontName, CurrentFontSize);
    const double textWidth = PDFGetStringWidth(text, CurrentFontName, CurrentFontSize);
    const double total = blanks * blankWidth + textWidth + blanks * WordSpacing;
    double width = total;
    if (WordSpacing != 0) {
        // Computed in 32 bits so that the range check sees the true product: 9 blanks and a cell
        // margin of 2 give 20.
        const std::int32_t margins = (static_cast<std::int32_t>(blanks) + 1) * CellMargin;
        if (margins > std::numeric_limits<std::int16_t>::max() || margins < std::numeric_limits<std::int16_t>::min())
            throw Error::overflow();
        width = total - margins;
    }
    // An empty bar is written 0.00 thick, not -0.00.
    const double height = width == 0 ? 0.0 : width * (-2.0 / 1000.0);
    const double pageHeight = PDFGetPageHeight();

    double left = 0;
    double bottom = 0;
    double barWidth = width;
    if (cellMode) {
        left = x;
        bottom = y - 3;
        barWidth = width - CellMargin;
    } else {
        left = Variant(LeftMargin * ScaleFactor + x).toInt16();
        // Sits just under the baseline: with up at 12 and a size of 10, the term adds 0.12,
        // leaving the bar 1.88 points below it.
        bottom = pageHeight - (y - up / 1000.0 * CurrentFontSize) - 2;
    }
    return FormatDecimal(left, 2) + QLatin1Char(' ') + FormatDecimal(bottom, 2) + QLatin1Char(' ') +
           FormatDecimal(barWidth, 2) + QLatin1Char(' ') + FormatDecimal(height, 2) + QStringLiteral(" re f");
}

// A coordinate of exactly 0 means the current position, so 0 itself can't be asked for once the
// position has moved. Only the written string is escaped; widths are measured on the plain text.
void clsPDF::PDFTextOut(const QString& text, double x, double y)
{
    const QString escapedText = EscapeText(text);
    if (x == 0)
        x = CurrentX;
    if (y == 0)
        y = CurrentY;
    const std::int16_t font = FontResourceNumber();
    // The default size has to be in place before the underline and the text width are measured.
    if (CurrentFontSize == 0)
        CurrentFontSize = 10;
    const double k = ScaleFactor;
    const double h = PDFGetPageHeight();

    // "q" saves the graphics state and the "Q" at the end restores it, so the text colour, which
    // also fills the underline, doesn't reach later figures.
    AppendLine(PageContent, QStringLiteral("q ") + TextColorOperator + QLatin1Char(' '));
    const QString bar = UnderlineOn ? UnderlineBar(false, text, x * k, y * k) : QString();
    AppendLine(PageContent, QStringLiteral("%DEBUT_TEXT/%"));
    AppendLine(PageContent, QStringLiteral("BT"));
    if (Rotation != 0) {
        // The signs of the sines make a positive angle turn the text clockwise; 90 runs it down
        // the page. The angle applies to one call and is then reset.
        const double t = Rotation * 3.1416 / 180;
        AppendLine(PageContent, FormatDecimal(std::cos(t), 5) + QLatin1Char(' ') + FormatDecimal(-std::sin(t), 5) +
                                    QLatin1Char(' ') + FormatDecimal(std::sin(t), 5) + QLatin1Char(' ') +
                                    FormatDecimal(std::cos(t), 5) + QLatin1Char(' ') + FormatDecimal(x * k, 2) +
                                    QLatin1Char(' ') + FormatDecimal(h - y * k, 2) + QStringLiteral(" Tm"));
        Rotation = 0;
    } else {
        // "BT" starts from an identity matrix, so this offset is an absolute page position.
        // LeftMargin is added here only; rotated text starts at x itself.
        AppendLine(PageContent, FormatDecimal((LeftMargin + x) * k, 2) + QLatin1Char(' ') + FormatDecimal(h - y * k, 2) +
                                    QStringLiteral(" Td"));
    }
    AppendLine(PageContent, QStringLiteral("/F") + QString::number(font) + QLatin1Char(' ') +
                                FormatDecimal(CurrentFontSize, 2) + QStringLiteral(" Tf"));
    AppendLine(PageContent, QStringLiteral("(") + escapedText + QStringLiteral(") Tj"));
    AppendLine(PageContent, QStringLiteral("ET"));
    // Path operators aren't allowed between "BT" and "ET", so the bar is appended after the text
    // object but still before "Q".
    if (UnderlineOn)
        AppendLine(PageContent, bar);
    AppendLine(PageContent, QStringLiteral("Q"));
    AppendLine(PageContent, QStringLiteral("%FIN_TEXT/%"));
    // Underlining lasts for one call and must be requested again.
    UnderlineOn = false;

    const double w = PDFGetStringWidth(text, CurrentFontName, CurrentFontSize);
    // LeftMargin is left out, because the next call that continues from here adds it itself.
    CurrentX = x + w;
    CurrentY = y + CurrentFontSize;
}

} // namespace qb

// One line of text at a point of the current page, in the current font and text colour, rotated
// on request; the position moves on behind it.

#include "documents/clsPDF.h"

#include <cmath>

namespace qb {

void clsPDF::PDFTextOut(const QString& text, double x, double y)
{
    QString escapedText = text;
    escapedText.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escapedText.replace(QLatin1Char('('), QStringLiteral("\\("));
    escapedText.replace(QLatin1Char(')'), QStringLiteral("\\)"));
    if (x == 0)
        x = CurrentX;
    if (y == 0)
        y = CurrentY;
    const std::int16_t font = FontResourceNumber();
    if (CurrentFontSize == 0)
        CurrentFontSize = 10;
    const double k = ScaleFactor;
    const double h = PDFGetPageHeight();

    AppendLine(PageContent, QStringLiteral("q ") + TextColorOperator + QLatin1Char(' '));
    AppendLine(PageContent, QStringLiteral("%DEBUT_TEXT/%"));
    AppendLine(PageContent, QStringLiteral("BT"));
    if (Rotation != 0) {
        const double t = Rotation * 3.1416 / 180;
        AppendLine(PageContent, FormatDecimal(std::cos(t), 5) + QLatin1Char(' ') + FormatDecimal(-std::sin(t), 5) +
                                    QLatin1Char(' ') + FormatDecimal(std::sin(t), 5) + QLatin1Char(' ') +
                                    FormatDecimal(std::cos(t), 5) + QLatin1Char(' ') + FormatDecimal(x * k, 2) +
                                    QLatin1Char(' ') + FormatDecimal(h - y * k, 2) + QStringLiteral(" Tm"));
        Rotation = 0;
    } else {
        AppendLine(PageContent, FormatDecimal((LeftMargin + x) * k, 2) + QLatin1Char(' ') + FormatDecimal(h - y * k, 2) +
                                    QStringLiteral(" Td"));
    }
    AppendLine(PageContent, QStringLiteral("/F") + QString::number(font) + QLatin1Char(' ') +
                                FormatDecimal(CurrentFontSize, 2) + QStringLiteral(" Tf"));
    AppendLine(PageContent, QStringLiteral("(") + escapedText + QStringLiteral(") Tj"));
    AppendLine(PageContent, QStringLiteral("ET"));
    AppendLine(PageContent, QStringLiteral("Q"));
    AppendLine(PageContent, QStringLiteral("%FIN_TEXT/%"));
    UnderlineOn = false;

    const double w = PDFGetStringWidth(text, CurrentFontName, CurrentFontSize);
    CurrentX = x + w;
    CurrentY = y + CurrentFontSize;
}

} // namespace qb

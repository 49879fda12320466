// The text state, one text object per DrawText, and the measurement that aligns text.

#include "documents/clsPDFCreator.h"

#include "platform/types/Error.h"

#include <cmath>

namespace qb {

// The value is kept as well as written, because Length must count the same spacing as the viewer
// applies. This holds for the character spacing and the horizontal scaling too.
void clsPDFCreator::SetWordSpacing(float W)
{
    WordSpacing = W;
    PutLine(FormatNum(W, 3) + QStringLiteral(" Tw"));
}

void clsPDFCreator::SetCharSpacing(float W)
{
    CharSpacing = W;
    PutLine(FormatNum(W, 3) + QStringLiteral(" Tc"));
}

// W is a percentage: 100 leaves the text at its natural width and 50 halves it.
void clsPDFCreator::SetTextHorizontalScaling(float W)
{
    HorizontalScaling = W;
    PutLine(FormatNum(W, 3) + QStringLiteral(" Tz"));
}

// A value outside 0 to 2 writes nothing, so the mode set before stays in force.
void clsPDFCreator::SetTextRenderingMode(float W)
{
    if (W >= 0 && W <= 2)
        PutLine(FormatNum(W, 3) + QStringLiteral(" Tr"));
}

// Align 1 ends the text at X, 2 centres it there and any other value starts it there. The shift is
// worked out in the caller's units before the conversion to points, which is why Length answers in
// those units.
void clsPDFCreator::DrawText(float X, float Y, const QString& strTemp, const QString& FontName, float Fontsize,
                             std::int32_t Align, float Rotate)
{
    float x = X;
    if (Align == 1)
        x = X - Length(strTemp, FontName, Fontsize);
    else if (Align == 2)
        x = X - Length(strTemp, FontName, Fontsize) / 2;
    PutLine(QStringLiteral("BT"));
    PutLine(QLatin1Char('/') + FontName + QLatin1Char(' ') + FormatNum(Fontsize, 3) + QStringLiteral(" Tf"));
    const float px = ToPoints(x);
    const float py = ToPoints(Y);
    if (Rotate != 0) {
        // Turns degrees into radians. A Rotate of 90 gives a matrix of about 0 1 -1 0 followed by
        // the position, which turns the text about its starting point.
        const float factor = static_cast<float>(3.141592 / 180);
        const float angle = Rotate * factor;
        const float s = std::sin(angle);
        const float c = std::cos(angle);
        PutLine(FormatNum(c, 3) + QLatin1Char(' ') + FormatNum(s, 3) + QLatin1Char(' ') + FormatNum(-s, 3)
                + QLatin1Char(' ') + FormatNum(c, 3) + QLatin1Char(' ') + FormatNum(px, 3) + QLatin1Char(' ')
                + FormatNum(py, 3) + QStringLiteral(" Tm"));
    } else {
        PutLine(FormatNum(px, 3) + QLatin1Char(' ') + FormatNum(py, 3) + QStringLiteral(" Td"));
    }
    PutLine(QLatin1Char('(') + EscapeText(strTemp) + QStringLiteral(") Tj"));
    PutLine(QStringLiteral("ET"));
}

// Adds up the font's glyph widths, in thousandths of the font size, and then the spacing and
// scaling now in force. A font that is not in the list measures 0, so text in it is placed at X
// whatever its alignment.
float clsPDFCreator::Length(const QString& Phrase, const QString& FontName, float Fontsize) const
{
    // The angle brackets make the whole name match, so a font is not found inside a longer name.
    // The four characters after the key hold its position in FontMetrics, counted from 1; text
    // that is no number reads as 0 and raises the error below.
    const QString key = QLatin1Char('<') + FontName + QLatin1Char('>');
    const qsizetype at = FontLookupList.indexOf(key, 0, Qt::CaseInsensitive);
    if (at < 0)
        return 0;
    const int index = FontLookupList.mid(at + key.size(), 4).toInt();
    if (index < 1 || static_cast<std::size_t>(index) > FontMetrics.size())
        throw Error(err::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    const FontMetricRecord& font = FontMetrics[static_cast<std::size_t>(index - 1)];
    const QByteArray codes = AnsiBytes(Phrase);
    float sum = 0;
    std::int32_t spaces = 0;
    for (const char byte : codes) {
        const int code = static_cast<unsigned char>(byte);
        if (code == 0)
            throw Error(err::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        // Widths is indexed by the character code itself, not by its distance from FirstChar.
        // Codes outside the font's range take the missing width.
        sum += static_cast<float>(code >= font.FirstChar && code <= font.LastChar
                                      ? font.Widths[static_cast<std::size_t>(code)]
                                      : font.MissingWidth);
        if (code == 32)
            ++spaces;
    }
    // Two characters of width 500 at size 12 give 1000 * 12 / 1000 = 12 points, and a character
    // spacing of 1 makes it 14, as the last character counts too. Scaling applies to glyphs and
    // spacing alike.
    const float points = (sum * Fontsize / 1000 + static_cast<float>(spaces) * WordSpacing
                          + static_cast<float>(codes.size()) * CharSpacing)
        * HorizontalScaling / 100;
    return FromPoints(points);
}

} // namespace qb

// The line style, draw mode and the three colours, each held as the operator line the drawing
// operations copy into the page, converted once when it is set.

#include "documents/clsPDF.h"

#include "documents/clsPDF/Message.h"
#include "platform/types/Error.h"

#include <cmath>

namespace qb {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Rounds down, so 15.9 becomes "15"; the dash patterns use whole numbers only.
QString whole(double v)
{
    return QString::number(static_cast<std::int64_t>(std::floor(v)));
}

// Refuses a value outside 0 to 255 instead of letting the cast wrap it round.
std::uint8_t toByte(std::int64_t v)
{
    if (v < 0 || v > 255)
        throw Error::overflow();
    return static_cast<std::uint8_t>(v);
}

// Accepts both letter cases; any other character raises a type mismatch, which HexToRGB passes on
// to its caller.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    throw Error::typeMismatch();
}

} // namespace

// Builds the operand of the d operator, lengths drawn and skipped in turn; an empty array is a
// solid line. With k = 1, style 2 gives "[8 7 2 7 ] 0 d": a dash of 8, a gap of 7, a dot of 2, a
// gap of 7. An unknown style is reported and drawn solid.
QString clsPDF::DashPattern(std::int32_t style) const
{
    const double k = ScaleFactor;
    switch (style) {
    case 0:
        return QStringLiteral("[] 0 d");
    case 1:
        return QStringLiteral("[") + whole(16 * k) + QLatin1Char(' ') + whole(8 * k) + QStringLiteral(" ] 0 d");
    case 2:
        return QStringLiteral("[") + whole(8 * k) + QLatin1Char(' ') + whole(7 * k) + QLatin1Char(' ') + whole(2 * k) +
               QLatin1Char(' ') + whole(7 * k) + QStringLiteral(" ] 0 d");
    case 3:
        return QStringLiteral("[") + whole(8 * k) + QLatin1Char(' ') + whole(4 * k) + QLatin1Char(' ') + whole(2 * k) +
               QLatin1Char(' ') + whole(4 * k) + QLatin1Char(' ') + whole(2 * k) + QLatin1Char(' ') + whole(4 * k) +
               QStringLiteral(" ] 0 d");
    default:
        pdf::showSettingMessage(QStringLiteral("Line Style - "),
                                QStringLiteral("Line style set incorrectly : ") + QString::number(style) +
                                    QStringLiteral(".") + kCrLf + QStringLiteral("Line style set to solid."));
        return QStringLiteral("[] 0 d");
    }
}

void clsPDF::PDFSetLineStyle(std::int32_t style)
{
    DashOperator = DashPattern(style);
}

// Keeps the mode as a letter code, empty for 0. An unknown mode is reported and then treated as 0.
void clsPDF::PDFSetDrawMode(std::int32_t mode)
{
    const QString text = QString::number(mode);
    if (text == QLatin1String("0")) {
        DrawMode.clear();
    } else if (text == QLatin1String("1")) {
        DrawMode = QStringLiteral("D");
    } else if (text == QLatin1String("2")) {
        DrawMode = QStringLiteral("DB");
    } else {
        pdf::showSettingMessage(QStringLiteral("Object Rectangle - "),
                                QStringLiteral("Draw Mode set incorrectly : ") + text + QStringLiteral(".") + kCrLf +
                                    QStringLiteral("Draw mode set to normal"));
        DrawMode.clear();
    }
}

clsPDF::RGBColor clsPDF::HexToRGB(const QString& text)
{
    // Zeros fill up short text and the last six characters count, which also drops the "#" of a
    // full colour: "#FF8000" gives 255, 128, 0. With fewer than six digits after it, the "#" stays
    // among the six and raises a type mismatch.
    const QString six = (QStringLiteral("000000") + text).right(6);
    RGBColor colour;
    colour.Red = toByte(hexDigit(six.at(0)) * 16 + hexDigit(six.at(1)));
    colour.Green = toByte(hexDigit(six.at(2)) * 16 + hexDigit(six.at(3)));
    colour.Blue = toByte(hexDigit(six.at(4)) * 16 + hexDigit(six.at(5)));
    return colour;
}

// Splits a number with red in the lowest byte and blue in the highest: 33023 gives blue 0, green
// 128, red 255. A negative number makes blue negative, and one above 16777215 makes it exceed 255;
// toByte raises an overflow for both.
clsPDF::RGBColor clsPDF::LongToRGB(std::int32_t n)
{
    const std::int64_t blue = static_cast<std::int64_t>(std::floor(n / 65536.0));
    const std::int64_t green = static_cast<std::int64_t>(std::floor((n - 65536.0 * blue) / 256.0));
    const std::int64_t red = n - 65536 * blue - 256 * green;
    RGBColor colour;
    colour.Blue = toByte(blue);
    colour.Green = toByte(green);
    colour.Red = toByte(red);
    return colour;
}

// Brings the three forms of a colour to one: a list of red, green and blue, a text starting with
// "#", or a number split by LongToRGB. title, before and after only word the message shown for a
// text without "#".
clsPDF::RGBColor clsPDF::ToRGB(const PDFColorValue& colour, const QString& title, const QString& before,
                               const QString& after)
{
    const auto& value = colour.value();
    if (const auto* list = std::get_if<std::vector<double>>(&value)) {
        // Fewer than three entries is an error; entries after the third are ignored.
        if (list->size() < 3)
            throw Error(err::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        RGBColor rgb;
        rgb.Red = Variant((*list)[0]).toInt16();
        rgb.Green = Variant((*list)[1]).toInt16();
        rgb.Blue = Variant((*list)[2]).toInt16();
        return rgb;
    }
    if (const auto* text = std::get_if<QString>(&value)) {
        if (!text->startsWith(QLatin1Char('#'))) {
            pdf::showSettingMessage(title, before + *text + QStringLiteral(".") + kCrLf + after);
            // After the message the colour is black, so drawing can go on.
            return LongToRGB(0);
        }
        return HexToRGB(*text);
    }
    const double number = std::floor(std::get<double>(value));
    // Checked before the cast, as converting a double outside the 32-bit range, an infinity or a
    // NaN is undefined.
    if (!std::isfinite(number) || number < -2147483648.0 || number > 2147483647.0)
        throw Error::overflow();
    return LongToRGB(static_cast<std::int32_t>(number));
}

// Scales each part from 0–255 to 0–1 and adds the operator, RG for strokes and rg for fills. 255,
// 128, 0 as a fill becomes "1.000 0.502 0.000 rg".
QString clsPDF::ColorOperator(const RGBColor& colour, const QString& kind)
{
    const QString op = kind == QLatin1String("LINE") ? QStringLiteral(" RG") : QStringLiteral(" rg");
    return FormatDecimal(colour.Red / 255.0, 3) + QLatin1Char(' ') + FormatDecimal(colour.Green / 255.0, 3) +
           QLatin1Char(' ') + FormatDecimal(colour.Blue / 255.0, 3) + op;
}

void clsPDF::PDFSetTextColor(const PDFColorValue& colour)
{
    const RGBColor rgb = ToRGB(colour, QStringLiteral("Text Color "), QStringLiteral("Invalid HTMl color set"),
                               QStringLiteral("Set color to  black."));
    // Glyphs are filled, not stroked, so the text colour needs the fill operator.
    TextColorOperator = ColorOperator(rgb, QStringLiteral("TEXT"));
}

void clsPDF::PDFSetLineColor(const PDFColorValue& colour)
{
    const RGBColor rgb = ToRGB(colour, QStringLiteral("Line Color - "), QStringLiteral("Invalid line color set "),
                               QStringLiteral("Setting line color to black."));
    LineColorOperator = ColorOperator(rgb, QStringLiteral("LINE"));
}

void clsPDF::PDFSetDrawColor(const PDFColorValue& colour)
{
    const RGBColor rgb = ToRGB(colour, QStringLiteral("Draw Color - "), QStringLiteral("Invalid Draw Color set "),
                               QStringLiteral("Using black."));
    // Any kind but "LINE" yields the fill operator, so this colour paints areas such as a cell's
    // background, while PDFSetLineColor governs the strokes around it.
    DrawColorOperator = ColorOperator(rgb, QStringLiteral("BORDER"));
}

} // namespace qb

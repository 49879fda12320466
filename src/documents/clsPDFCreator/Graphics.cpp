// Colours, line style, paths and the shapes built from them. Nothing is kept: every call writes
// its operators into the open stream.

#include "documents/clsPDFCreator.h"

#include "platform/types/Error.h"

#include <cmath>

namespace qb {

namespace {

// Turns drawing calls into PDF path and colour operators. Coordinates arrive in the unit of
// ScaleMode and pass through ToPoints just before they are written. MoveTo, LineTo and Curve
// extend the current path, and PaintPath paints it by the low three bits of Options. The shapes
// add their pieces with Options 0 and paint once at the end. A page or form stream must be open.
QString pair(float x, float y)
{
    return clsPDFCreator::FormatNum(x, 3) + QLatin1Char(' ') + clsPDFCreator::FormatNum(y, 3);
}

} // namespace

// Values from 0 down to -255 are greys, the rest colours with red in the lowest byte. So 255
// writes 1 0 0, and -128 writes the grey 0.502. A negative colour part fails: -256 gives green -1.
void clsPDFCreator::SetColor(std::int32_t rgb, const char* colourOperator, const char* greyOperator)
{
    if (rgb >= 1 || rgb < -255) {
        const std::int32_t red = rgb % 256;
        const std::int32_t green = (rgb / 256) % 256;
        const std::int32_t blue = (rgb / 65536) % 256;
        if (red < 0 || green < 0 || blue < 0)
            throw Error::overflow();
        PutLine(FormatNum(red / 255.0, 3) + QLatin1Char(' ') + FormatNum(green / 255.0, 3) + QLatin1Char(' ')
                + FormatNum(blue / 255.0, 3) + QLatin1String(colourOperator));
    } else {
        PutLine(FormatNum((0 - rgb) / 255.0, 3) + QLatin1String(greyOperator));
    }
}

void clsPDFCreator::SetColorStroke(std::int32_t rgb)
{
    SetColor(rgb, " RG", " G");
}

void clsPDFCreator::SetColorFill(std::int32_t rgb)
{
    SetColor(rgb, " rg", " g");
}

void clsPDFCreator::SetDash(float dash_on, float dash_off)
{
    // Two zero lengths select a solid line, as PDF doesn't accept a dash pattern made only of
    // zeros.
    if (dash_on != 0 || dash_off != 0)
        PutLine(QLatin1Char('[') + pair(ToPoints(dash_on), ToPoints(dash_off)) + QStringLiteral("] 0 d"));
    else
        PutLine(QStringLiteral("[ ] 0 d"));
}

void clsPDFCreator::SetLineWidth(float W)
{
    PutLine(FormatNum(ToPoints(W), 3) + QStringLiteral(" w"));
}

void clsPDFCreator::SetLineCap(std::int16_t W)
{
    // Values outside the three PDF styles are ignored, and the previous setting stays.
    if (W >= 0 && W <= 2)
        PutLine(QString::number(W) + QStringLiteral(" J"));
}

void clsPDFCreator::SetLineJoin(std::int16_t W)
{
    if (W >= 0 && W <= 2)
        PutLine(QString::number(W) + QStringLiteral(" j"));
}

void clsPDFCreator::SetMiterLimit(float W)
{
    // The limit is a ratio, not a length, so it isn't converted to points.
    if (W >= 1)
        PutLine(FormatNum(W, 3) + QStringLiteral(" M"));
}

void clsPDFCreator::MoveTo(float X, float Y)
{
    PutLine(pair(ToPoints(X), ToPoints(Y)) + QStringLiteral(" m"));
}

void clsPDFCreator::LineTo(float X, float Y, std::int32_t Options)
{
    PutLine(pair(ToPoints(X), ToPoints(Y)) + QStringLiteral(" l"));
    PaintPath(Options);
}

void clsPDFCreator::Curve(float x1, float y1, float X2, float Y2, float X3, float Y3, std::int32_t Options)
{
    PutLine(pair(ToPoints(x1), ToPoints(y1)) + QLatin1Char(' ') + pair(ToPoints(X2), ToPoints(Y2)) + QLatin1Char(' ')
            + pair(ToPoints(X3), ToPoints(Y3)) + QStringLiteral(" c"));
    PaintPath(Options);
}

// Bit 1 strokes, 2 closes and 4 fills. Filling closes the path by itself, so 6 needs no more than
// f, while 3 writes h and then S. With 0 nothing is written and the path stays open for further
// pieces.
void clsPDFCreator::PaintPath(std::int32_t Options)
{
    const std::int32_t bits = Options & 7;
    if (bits == 7)
        PutLine(QStringLiteral("b"));
    else if (bits == 5)
        PutLine(QStringLiteral("B"));
    else if (bits & 4)
        PutLine(QStringLiteral("f"));
    else {
        if (bits & 2)
            PutLine(QStringLiteral("h"));
        if (bits & 1)
            PutLine(QStringLiteral("S"));
    }
}

void clsPDFCreator::Rectangle(float X, float Y, float xdim, float ydim, std::int32_t Options, float Ray)
{
    PutLine(QStringLiteral("n"));
    const float W = xdim;
    const float H = ydim;
    float R = Ray;
    // Written as a negation so that a NaN radius also gives the plain rectangle.
    if (!(R > 0)) {
        PutLine(pair(ToPoints(X), ToPoints(Y)) + QLatin1Char(' ') + pair(ToPoints(W), ToPoints(H)) + QStringLiteral(" re"));
    } else {
        // The radius is held to half the shorter side, or opposite corners would overlap: 100 by
        // 20 with Ray 15 uses R 10 and k 5.5.
        if (W / 2 < R)
            R = W / 2;
        if (H / 2 < R)
            R = H / 2;
        // Control points at about 0.55 of the radius make a Bézier curve follow a quarter circle
        // closely.
        const float k = static_cast<float>(R * 0.55);
        MoveTo(X + R, Y);
        LineTo(X + W - R, Y, 0);
        Curve(X + W - R + k, Y, X + W, Y + R - k, X + W, Y + R, 0);
        LineTo(X + W, Y + H - R, 0);
        Curve(X + W, Y + H - R + k, X + W - R + k, Y + H, X + W - R, Y + H, 0);
        LineTo(X + R, Y + H, 0);
        Curve(X + R - k, Y + H, X, Y + H - R + k, X, Y + H - R, 0);
        LineTo(X, Y + R, 0);
        Curve(X, Y + R - k, X + R - k, Y, X + R, Y, 0);
    }
    PaintPath(Options);
}

void clsPDFCreator::DrawCircle(float X, float Y, float Ray, std::int32_t Options)
{
    const double R = Ray;
    const auto plus = [R](float at) { return static_cast<float>(at + R * 0.55); };
    const auto minus = [R](float at) { return static_cast<float>(at - R * 0.55); };
    // Four quarter curves start at Y - Ray and run through X + Ray, Y + Ray and X - Ray. Each
    // begins where the last one ended, so the path must not be painted between them.
    MoveTo(X, Y - Ray);
    Curve(plus(X), Y - Ray, X + Ray, minus(Y), X + Ray, Y, 0);
    Curve(X + Ray, plus(Y), plus(X), Y + Ray, X, Y + Ray, 0);
    Curve(minus(X), Y + Ray, X - Ray, plus(Y), X - Ray, Y, 0);
    Curve(X - Ray, minus(Y), minus(X), Y - Ray, X, Y - Ray, 0);
    PaintPath(Options);
}

void clsPDFCreator::Arc(float X, float Y, float Ray, float StartAngle, float EndAngle, float Ratio, bool Pie,
                        float Rotate, std::int16_t Quality, std::int32_t Options)
{
    PutLine(QStringLiteral("n"));
    MoveTo(X, Y);
    // Filling needs an enclosed area, so it forces the two edges to the centre.
    if (Options & 4)
        Pie = true;
    const float d = static_cast<float>(3.141592 / 180);
    const float s = std::sin(-d * Rotate);
    const float c = std::cos(-d * Rotate);
    // A step of 0 or below would never reach the end: no vertex is drawn.
    if (Quality > 0) {
        const float end = EndAngle;
        const auto step = static_cast<float>(Quality);
        bool first = true;
        // The arc is a chain of straight lines with a vertex every Quality degrees: 0 to 90 with
        // 30 gives 0, 30, 60 and 90. An end below the start gives no vertex.
        for (float a = StartAngle; a <= end; a += step) {
            const float t = d * a;
            const float px = Ray * std::cos(t);
            // Ratio stretches the circle into an ellipse before the rotation, so its axes turn
            // with Rotate.
            const float py = Ratio * Ray * std::sin(t);
            const float vx = c * px + s * py;
            const float vy = c * py - s * px;
            // Without Pie the path restarts at the first vertex, which drops the line from the
            // centre.
            if (first && !Pie)
                MoveTo(X + vx, Y + vy);
            first = false;
            LineTo(X + vx, Y + vy, 0);
        }
    }
    if (Pie)
        LineTo(X, Y, 0);
    PaintPath(Options);
}

} // namespace qb

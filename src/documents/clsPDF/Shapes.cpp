// Vector figures in user units from the page's top-left corner: free, horizontal and vertical
// lines, rectangles, closed polygons and ellipses, in the drawing state's colours and dash.

#include "documents/clsPDF.h"

#include "platform/types/Error.h"

#include <algorithm>
#include <cmath>

namespace qb {

// Converts a user-unit abscissa to points; LeftMargin is not added, so figures are measured from
// the page's edge.
QString clsPDF::PageX(double x) const
{
    return FormatDecimal(x * ScaleFactor, 2);
}

// PDF counts y upwards from the bottom edge, so the scaled distance is taken from the page height.
// On A4 in centimetres, y = 2 gives 841.89 - 56.69 = 785.20.
QString clsPDF::PageY(double y) const
{
    return FormatDecimal(PDFGetPageHeight() - y * ScaleFactor, 2);
}

void clsPDF::AppendMoveTo(double x, double y)
{
    AppendLine(PageContent, PageX(x) + QLatin1Char(' ') + PageY(y) + QStringLiteral(" m"));
}

void clsPDF::AppendLineTo(double x, double y)
{
    AppendLine(PageContent, PageX(x) + QLatin1Char(' ') + PageY(y) + QStringLiteral(" l"));
}

// Expects page coordinates already in points and flipped, unlike AppendMoveTo and AppendLineTo,
// and returns the operator without appending it.
QString clsPDF::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
{
    return FormatDecimal(x1, 2) + QLatin1Char(' ') + FormatDecimal(y1, 2) + QLatin1Char(' ') + FormatDecimal(x2, 2) +
           QLatin1Char(' ') + FormatDecimal(y2, 2) + QLatin1Char(' ') + FormatDecimal(x3, 2) + QLatin1Char(' ') +
           FormatDecimal(y3, 2) + QStringLiteral(" c");
}

// "D" fills, "DB" fills and strokes, and any other mode strokes. The operator functions below make
// the same choice, so a new mode has to be added in all three places.
void clsPDF::AppendDrawModeColours()
{
    if (DrawMode == QLatin1String("D")) {
        AppendLine(PageContent, DrawColorOperator);
    } else if (DrawMode == QLatin1String("DB")) {
        AppendLine(PageContent, DrawColorOperator);
        AppendLine(PageContent, LineColorOperator);
    } else {
        AppendLine(PageContent, LineColorOperator);
    }
}

namespace {

QString rectangleOperator(const QString& mode)
{
    if (mode == QLatin1String("D"))
        return QStringLiteral("f");
    if (mode == QLatin1String("DB"))
        return QStringLiteral("B");
    return QStringLiteral("s");
}

// "B" does not close the path itself, so the caller must bring the outline back to its start; "h
// f" and "s" close it.
QString closedFigureOperator(const QString& mode)
{
    if (mode == QLatin1String("D"))
        return QStringLiteral("h f");
    if (mode == QLatin1String("DB"))
        return QStringLiteral("B");
    return QStringLiteral("s");
}

// The fill form of a stroke colour operator: "RG" becomes "rg", "G" becomes "g".
QString fillForm(const QString& strokeOperator)
{
    // "RG" has to be tested first: it also ends in "G", and cutting one letter would leave "Rg",
    // which is no operator.
    if (strokeOperator.endsWith(QLatin1String("RG")))
        return strokeOperator.left(strokeOperator.size() - 2) + QStringLiteral("rg");
    return strokeOperator.left(strokeOperator.size() - 1) + QStringLiteral("g");
}

} // namespace

void clsPDF::PDFDrawLine(double x1, double y1, double x2, double y2)
{
    // A line starting with % is a comment in PDF content, so these markers draw nothing; the
    // operators that follow must stand on a new line.
    AppendLine(PageContent, QStringLiteral("%DEBUT_LN/%"));
    AppendLine(PageContent, DashOperator);
    AppendMoveTo(x1, y1);
    AppendLineTo(x2, y2);
    AppendLine(PageContent, LineColorOperator);
    AppendLine(PageContent, FormatDecimal(LineWidth * ScaleFactor, 2) + QStringLiteral(" w S"));
    AppendLine(PageContent, QStringLiteral("%FIN_LN/%"));
    // The position moves to the lower right corner of the line's bounding box, whichever way it
    // was drawn: (5, 2) to (1, 8) leaves (5, 8).
    CurrentX = std::max(x1, x2);
    CurrentY = std::max(y1, y2);
}

void clsPDF::PDFDrawLineHor(double x, double y, double w)
{
    // The fill colour takes on the line colour and keeps it afterwards, so figures filled later in
    // mode "D" or "DB" use it too. PDFDrawLine leaves the fill colour alone.
    DrawColorOperator = fillForm(LineColorOperator);
    AppendLine(PageContent, QStringLiteral("%DEBUT_LNH/%"));
    AppendLine(PageContent, DashOperator);
    AppendMoveTo(x, y);
    AppendLineTo(x + w, y);
    AppendLine(PageContent, LineColorOperator);
    AppendLine(PageContent, FormatDecimal(LineWidth * ScaleFactor, 2) + QStringLiteral(" w S"));
    AppendLine(PageContent, QStringLiteral("%FIN_LNH/%"));
    CurrentX = x + w;
    CurrentY = y;
}

void clsPDF::PDFDrawLineVer(double x, double y, double h)
{
    DrawColorOperator = fillForm(LineColorOperator);
    AppendLine(PageContent, QStringLiteral("%DEBUT_LNV/%"));
    AppendLine(PageContent, DashOperator);
    AppendMoveTo(x, y);
    AppendLineTo(x, y + h);
    AppendLine(PageContent, LineColorOperator);
    AppendLine(PageContent, FormatDecimal(LineWidth * ScaleFactor, 2) + QStringLiteral(" w S"));
    AppendLine(PageContent, QStringLiteral("%FIN_LNV/%"));
    CurrentX = x;
    CurrentY = y + h;
}

void clsPDF::PDFDrawRectangle(double x, double y, double w, double h, const QString& link)
{
    const double k = ScaleFactor;
    AppendLine(PageContent, QStringLiteral("%DEBUT_RECT/%"));
    AppendDrawModeColours();
    AppendLine(PageContent, DashOperator);
    // The rectangle is anchored at its upper left corner, so the height goes out negative to
    // extend down the page.
    AppendLine(PageContent, PageX(x) + QLatin1Char(' ') + PageY(y) + QLatin1Char(' ') + FormatDecimal(w * k, 2) +
                                QLatin1Char(' ') + FormatDecimal(-h * k, 2) + QStringLiteral(" re ") +
                                rectangleOperator(DrawMode));
    AppendLine(PageContent, FormatDecimal(LineWidth * k, 2) + QStringLiteral(" w S"));
    // The text colour is changed for good here; a caller writing text after the figure has to set
    // its own colour again.
    PDFSetTextColor(std::int32_t{16777215});

    // These members describe the figure to AttachObjectLink and must be set before the call;
    // LinkKind is emptied afterwards so that it doesn't carry over to the next object.
    LinkLabel = QStringLiteral("LINK");
    LinkKind = QStringLiteral("RECTANGLE");
    LinkWidth = Variant(w).toInt32();
    // The link position is floored to whole user units: x = 2.5, y = 4, h = 3 gives 7 and 5.
    AttachObjectLink(link, QStringLiteral("RECTANGLE"), std::floor(x + 5), std::floor(y + h / 2));
    AppendLine(PageContent, QStringLiteral("%FIN_RECT/%"));
    LinkKind.clear();
    CurrentX = x;
    CurrentY = y + h;
}

void clsPDF::PDFDrawPolygon(const std::vector<double>& points)
{
    // Refused before anything is drawn: half a figure would stay on the page.
    if (points.empty() || points.size() % 2 != 0)
        throw Error(err::InvalidProcedureCall,
                    QStringLiteral("Invalid procedure call or argument: a polygon needs pairs of coordinates"));
    AppendDrawModeColours();
    AppendLine(PageContent, QStringLiteral("%DEBUT_POLY/%"));
    AppendLine(PageContent, DashOperator);
    AppendMoveTo(points[0], points[1]);
    // The first pair was used by the move, so lines start at the second. The points 0,0, 4,0, 4,3
    // give one move and two lines here, then the line back to 0,0.
    for (std::size_t i = 2; i + 1 < points.size(); i += 2)
        AppendLineTo(points[i], points[i + 1]);
    // Mode "DB" paints with "B", which would leave the last side unstroked without this line. The
    // current position is not moved by a polygon.
    AppendLineTo(points[0], points[1]);
    AppendLine(PageContent, FormatDecimal(LineWidth * ScaleFactor, 2) + QStringLiteral(" w ") +
                                closedFigureOperator(DrawMode));
    AppendLine(PageContent, QStringLiteral("%FIN_POLY/%"));
}

void clsPDF::PDFDrawEllipse(double x, double y, double w, double h, const QString& link)
{
    // A height of 0 asks for a circle of diameter w.
    if (h == 0)
        h = w;
    AppendDrawModeColours();
    AppendLine(PageContent, DashOperator);

    const double k = ScaleFactor;
    const double top = PDFGetPageHeight();
    const double a = w / 2;
    const double b = h / 2;
    const double cx = x + a;
    const double cy = y + b;
    // Control points lie 0.55 of the radius from each quarter's ends, close to the 0.5523 that
    // best fits a circle with Bézier curves. A width of 10 gives a = 5 and ma = 2.75.
    const double ma = a * 11 / 20;
    const double mb = b * 11 / 20;
    auto px = [k](double v) { return v * k; };
    auto py = [k, top](double v) { return top - v * k; };

    // The outline starts at the leftmost point and runs over the top, right and bottom back to it.
    // Each curve starts where the last one ended, so the order of the four can't change, and the
    // closed end is what "B" relies on.
    AppendMoveTo(x, cy);
    AppendLine(PageContent, CurveTo(px(x), py(cy - mb), px(cx - ma), py(y), px(cx), py(y)));
    AppendLine(PageContent, CurveTo(px(cx + ma), py(y), px(x + w), py(cy - mb), px(x + w), py(cy)));
    AppendLine(PageContent, CurveTo(px(x + w), py(cy + mb), px(cx + ma), py(y + h), px(cx), py(y + h)));
    AppendLine(PageContent, CurveTo(px(cx - ma), py(y + h), px(x), py(cy + mb), px(x), py(cy)));
    AppendLine(PageContent, FormatDecimal(LineWidth * k, 2) + QStringLiteral(" w ") + closedFigureOperator(DrawMode));
    PDFSetTextColor(std::int32_t{16777215});

    LinkLabel = QStringLiteral("LINK");
    LinkKind = QStringLiteral("ELLIPSE");
    AttachObjectLink(link, QStringLiteral("ELLIPSE"), std::floor(x - w / 2), std::floor(cy - mb));
    LinkKind.clear();
    // The position stays at the left edge at the height of the centre, not below the figure as
    // after a rectangle.
    CurrentX = x;
    CurrentY = cy;
}

} // namespace qb

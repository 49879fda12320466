// The unit, page formats, orientation, margins and viewer settings. A wrong value is answered with
// a message and a fall-back, never refused.

#include "documents/clsPDF.h"

#include "documents/clsPDF/Message.h"
#include "platform/types/Error.h"

#include <cmath>

namespace qb {

namespace {

constexpr double kPointsPerMillimetre = 72.0 / 25.4;
constexpr double kPointsPerCentimetre = 72.0 / 2.54;

// Both sides are in points, upright, whatever unit the document uses.
struct PageFormat {
    double width;
    double height;
};

// By format code: A4, A3, A5, Letter, Legal.
constexpr PageFormat kFormats[] = {
    {595.28, 841.89}, {841.89, 1190.55}, {420.94, 595.28}, {612, 792}, {612, 1008}};

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

// Makes the slot at FormatIndex the last one in both vectors. New slots start at 0, and since
// resize also cuts, sizes stored beyond FormatIndex are dropped.
void clsPDF::ResizeFormatSlots()
{
    const auto size = static_cast<std::size_t>(FormatIndex) + 1;
    FormatWidths.resize(size, 0.0);
    FormatHeights.resize(size, 0.0);
}

// Sets the factor that turns user units into points: 1 for points, about 2.83 for millimetres,
// about 28.35 for centimetres. Figures already written keep the factor they were drawn with,
// because coordinates are converted as they are appended.
void clsPDF::PDFSetUnit(std::int32_t unit)
{
    switch (unit) {
    case 0:
        ScaleFactor = 1;
        break;
    case 1:
        ScaleFactor = kPointsPerMillimetre;
        break;
    case 2:
        ScaleFactor = kPointsPerCentimetre;
        break;
    default:
        pdf::showSettingMessage(QStringLiteral("Error in measurement unit - "),
                                QStringLiteral("Incorrect Unit of Measure : ") + QString::number(unit) +
                                    QStringLiteral(".") + kCrLf + QStringLiteral("Using centimeter "));
        ScaleFactor = kPointsPerCentimetre;
        break;
    }
}

// The exact comparisons work only because PDFSetUnit stores these same constants; a factor
// computed in another way would give an empty string.
QString clsPDF::PDFGetUnit() const
{
    if (ScaleFactor == 1)
        return QStringLiteral("pt");
    if (ScaleFactor == kPointsPerMillimetre)
        return QStringLiteral("mm");
    if (ScaleFactor == kPointsPerCentimetre)
        return QStringLiteral("cm");
    return QString();
}

// Starts from A4 and replaces it only for a code from 0 to 4, so both error branches need no more
// than their message. The size is always stored upright, which undoes an earlier PDFOrientation
// for this slot.
void clsPDF::PDFFormatPage(const Variant& value)
{
    ResizeFormatSlots();
    const auto slot = static_cast<std::size_t>(FormatIndex);
    PageFormat format = kFormats[0];
    if (const auto* code = value.get<std::int32_t>()) {
        if (*code >= 0 && *code <= 4)
            format = kFormats[*code];
        else
            pdf::showSettingMessage(QStringLiteral("Format Page - "),
                                    QStringLiteral("Format page set incorrectly : ") + QString::number(*code) +
                                        QStringLiteral(".") + kCrLf + QStringLiteral("Format page set to A4."));
    } else {
        pdf::showSettingMessage(QStringLiteral("Format Page - "),
                                QStringLiteral("Format page set incorrectly : ") + value.toString() +
                                    QStringLiteral(".") + kCrLf + QStringLiteral("Format page set to A4"));
    }
    FormatWidths[slot] = format.width;
    FormatHeights[slot] = format.height;
}

// Takes width and height directly in points, without ScaleFactor, and ignores further elements.
// The slot is made before the length check, so a list that is too short still leaves the slot in
// place with its former size, or 0 if new.
void clsPDF::PDFFormatPage(const std::vector<double>& sizes)
{
    ResizeFormatSlots();
    if (sizes.size() < 2)
        throw Error(err::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    const auto slot = static_cast<std::size_t>(FormatIndex);
    FormatWidths[slot] = sizes[0];
    FormatHeights[slot] = sizes[1];
}

void clsPDF::PDFOrientation(std::int32_t orientation)
{
    ResizeFormatSlots();
    const auto slot = static_cast<std::size_t>(FormatIndex);
    const double w = std::nearbyint(FormatWidths[slot]);
    const double h = std::nearbyint(FormatHeights[slot]);
    if (orientation == 0) {
        FormatWidths[slot] = h;
        FormatHeights[slot] = w;
        return;
    }
    if (orientation != 1)
        pdf::showSettingMessage(QStringLiteral("Error in orientation - "),
                                QStringLiteral("Orientation set incorrectly: ") + QString::number(orientation) +
                                    QStringLiteral(".") + kCrLf + QStringLiteral("Orientation set to portrait."));
    FormatWidths[slot] = w;
    FormatHeights[slot] = h;
}

// The value is in points and is not multiplied by ScaleFactor, unlike the coordinates of the
// drawing methods.
void clsPDF::PDFPageWidth(double points)
{
    ResizeFormatSlots();
    FormatWidths[static_cast<std::size_t>(FormatIndex)] = points;
}

void clsPDF::PDFPageHeight(double points)
{
    ResizeFormatSlots();
    FormatHeights[static_cast<std::size_t>(FormatIndex)] = points;
}

double clsPDF::PDFGetPageWidth() const
{
    const auto slot = static_cast<std::size_t>(FormatIndex);
    return slot < FormatWidths.size() ? FormatWidths[slot] : 0.0;
}

// In points. A slot not yet made reads as 0, and PageY would then place everything below the
// page's origin, so the format has to be set before drawing.
double clsPDF::PDFGetPageHeight() const
{
    const auto slot = static_cast<std::size_t>(FormatIndex);
    return slot < FormatHeights.size() ? FormatHeights[slot] : 0.0;
}

// Margins are kept as 16-bit whole numbers of user units, so a fraction is lost; in centimetres
// that is a coarse step.
void clsPDF::PDFSetLeftMargin(double value)
{
    LeftMargin = Variant(value).toInt16();
}

void clsPDF::PDFSetTopMargin(double value)
{
    TopMargin = Variant(value).toInt16();
}

void clsPDF::PDFSetRightMargin(double value)
{
    RightMargin = Variant(value).toInt16();
}

void clsPDF::PDFSetBottomMargin(double value)
{
    BottomMargin = Variant(value).toInt16();
}

void clsPDF::PDFSetCellMargin(double value)
{
    CellMargin = Variant(value).toInt16();
}

// A right or bottom of -1 copies the opposite side, and the resolved value is written back to the
// caller: 20, 10, -1, -1 leaves right at 20 and bottom at 10. A real margin of -1 can't be asked
// for here.
void clsPDF::PDFSetMargins(std::int16_t left, std::int16_t top, std::int16_t& right, std::int16_t& bottom)
{
    LeftMargin = left;
    TopMargin = top;
    if (right == -1)
        right = left;
    if (bottom == -1)
        bottom = top;
    RightMargin = right;
    BottomMargin = bottom;
}

// Lets callers pass literals, for which the write-back has no target. The named copies are
// lvalues, so the call picks the overload above instead of recursing.
void clsPDF::PDFSetMargins(std::int16_t left, std::int16_t top, std::int16_t&& right, std::int16_t&& bottom)
{
    std::int16_t r = right;
    std::int16_t b = bottom;
    PDFSetMargins(left, top, r, b);
}

void clsPDF::PDFSetLayoutMode(std::int32_t mode)
{
    if (mode >= 0 && mode <= 3) {
        LayoutMode = mode;
        return;
    }
    pdf::showSettingMessage(QStringLiteral("Layout Mode - "),
                            QStringLiteral("Layout incorrect : ") + QString::number(mode) + QStringLiteral(".") +
                                kCrLf + QStringLiteral("Layout will be set to simple single page."));
    LayoutMode = std::int32_t(0);
}

// The flag tells preferences set to 0 apart from preferences never set.
void clsPDF::PDFSetViewerPreferences(std::int32_t preferences)
{
    ViewerPreferences = preferences;
    HasViewerPreferences = true;
}

void clsPDF::PDFWatermark(const QString& text)
{
    WatermarkText = text;
    WatermarkOn = true;
}

} // namespace qb

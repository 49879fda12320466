// Text in a box of given width and line height: the text broken into lines, each line framed on
// the sides asked for, filled on request and aligned left, right, centred or fully justified.

#include "documents/clsPDF.h"

#include "documents/clsPDF/Message.h"

namespace qb {

namespace {

std::int16_t whole16(double value)
{
    return Variant(value).toInt16();
}

} // namespace

// Stores the letter code that WriteCellLine compares against; an unknown number is reported and
// falls back on left.
void clsPDF::PDFSetAlignement(std::int32_t alignment)
{
    switch (alignment) {
    case 0:
        Alignment = QStringLiteral("C");
        break;
    case 1:
        Alignment = QStringLiteral("L");
        break;
    case 2:
        Alignment = QStringLiteral("R");
        break;
    case 3:
        Alignment = QStringLiteral("FJ");
        break;
    default:
        pdf::showSettingMessage(QStringLiteral("Alignment - "), QStringLiteral("Invalid alignment set. : ") +
                                                                    QString::number(alignment) +
                                                                    QStringLiteral(".\r\nUsing left alignment."));
        Alignment = QStringLiteral("L");
        break;
    }
}

QString clsPDF::PDFGetAlignement() const
{
    if (Alignment == QLatin1String("C"))
        return QStringLiteral("Center");
    if (Alignment == QLatin1String("R"))
        return QStringLiteral("Right");
    return QStringLiteral("Left");
}

void clsPDF::PDFSetBorder(std::int32_t border)
{
    switch (border) {
    case 0:
        Border = QStringLiteral("0");
        return;
    case 1:
        Border = QStringLiteral("1");
        return;
    case 2:
        Border = QStringLiteral("T");
        return;
    case 3:
        Border = QStringLiteral("B");
        return;
    case 4:
        Border = QStringLiteral("L");
        return;
    case 5:
        Border = QStringLiteral("R");
        return;
    default:
        break;
    }
    // Any other number is read digit by digit, 2 top, 3 bottom, 4 left, 5 right, so 23 gives "TB"
    // and 2345 gives "LRTB". Order and repeats of digits make no difference, and a number without
    // these digits leaves no side.
    const QString digits = QString::number(border);
    Border.clear();
    if (digits.contains(QLatin1Char('4')))
        Border += QLatin1Char('L');
    if (digits.contains(QLatin1Char('5')))
        Border += QLatin1Char('R');
    if (digits.contains(QLatin1Char('2')))
        Border += QLatin1Char('T');
    if (digits.contains(QLatin1Char('3')))
        Border += QLatin1Char('B');
}

// Writes one line of a cell. x, y, w and h are in user units with y running down from the top of
// the page; multiplying by k gives points, and subtracting from the page height turns y to PDF's
// upward axis.
void clsPDF::WriteCellLine(const QString& text, double x, double y, double w, double h)
{
    const QString escapedText = EscapeText(text);
    const std::int16_t font = FontResourceNumber();
    // Must come before the widths are measured and the Tf operator is written, since both use the
    // size.
    if (CurrentFontSize == 0)
        CurrentFontSize = 10;
    const double k = ScaleFactor;
    const double top = PDFGetPageHeight();
    auto number = [](double v) { return FormatDecimal(v, 2); };
    const QChar cr(u'\r');

    AppendLine(PageContent, LineColorOperator);
    AppendLine(PageContent, DrawColorOperator);

    // The frame is collected here and written later. The filled rectangle comes first so that the
    // side lines are drawn over it; its height is negative because it starts at the upper edge.
    QString frame;
    if (FillOn)
        frame = number(x * k) + QLatin1Char(' ') + number(top - y * k) + QLatin1Char(' ') + number(w * k) +
                QLatin1Char(' ') + number(-h * k) + QStringLiteral(" re f") + cr;
    AppendLine(PageContent, number(LineWidth * k) + QStringLiteral(" w"));
    const QString left = number(x * k);
    const QString right = number(x * k + w * k);
    const QString upper = number(top - y * k);
    const QString lower = number(top - (y + h) * k);
    if (Border.contains(QLatin1Char('L')))
        frame += left + QLatin1Char(' ') + upper + QStringLiteral(" m ") + left + QLatin1Char(' ') + lower +
                 QStringLiteral(" l S") + cr;
    if (Border.contains(QLatin1Char('T')))
        frame += left + QLatin1Char(' ') + upper + QStringLiteral(" m ") + right + QLatin1Char(' ') + upper +
                 QStringLiteral(" l S ") + cr;
    if (Border.contains(QLatin1Char('R')))
        frame += right + QLatin1Char(' ') + upper + QStringLiteral(" m ") + right + QLatin1Char(' ') + lower +
                 QStringLiteral(" l S ") + cr;
    if (Border.contains(QLatin1Char('B')))
        frame += left + QLatin1Char(' ') + lower + QStringLiteral(" m ") + right + QLatin1Char(' ') + lower +
                 QStringLiteral(" l S ") + cr;

    // A border lasts for one line only. The sides are already in frame by now, and PDFCell sets
    // Border again before each line; a later cell needs PDFSetBorder again.
    Border = QStringLiteral("0");
    if (Alignment.isEmpty())
        Alignment = QStringLiteral("L");

    // Distance in points from the cell's left edge to the text. With k * w = 200, CellMargin = 3
    // and a text 50 wide, "R" gives 200 - 3 - 50 = 147, "C" gives 75 and "L" gives 6.
    double dx = 0;
    if (Alignment == QLatin1String("R")) {
        const double width = PDFGetStringWidth(text, CurrentFontName, CurrentFontSize);
        dx = whole16(k * w - CellMargin - whole16(width));
    } else if (Alignment == QLatin1String("C")) {
        const double width = PDFGetStringWidth(text, CurrentFontName, CurrentFontSize);
        dx = whole16((k * w - whole16(width)) / 2);
    } else if (Alignment == QLatin1String("L")) {
        dx = 2 * CellMargin;
    } else if (Alignment == QLatin1String("FJ")) {
        const double width = PDFGetStringWidth(text, CurrentFontName, CurrentFontSize);
        const std::int16_t blanks = CountOccurrences(text, QStringLiteral(" "));
        // The room left over is shared among the blanks: with k * w = 200, CellMargin = 3, 4
        // blanks and a width of 165, (200 - 15 - 165) / 4 = 5. Text without a blank divides by 1
        // instead of 0.
        WordSpacing = (k * w - (blanks + 1) * CellMargin - width) / (blanks == 0 ? 1 : blanks);
        AppendLine(PageContent, FormatDecimal(k * WordSpacing, 3) + QStringLiteral(" Tw"));
        dx = 2 * CellMargin;
    }

    // Written before the text, or the fill would cover it.
    if (!frame.isEmpty())
        AppendLine(PageContent, frame);

    // The baseline lies half the cell height plus 0.3 of the font size below the upper edge, which
    // roughly centres the text: a cell 20 points high with size 10 puts it 13 points down.
    const double baseline = top - (h * 0.5 * k + y * k + CurrentFontSize * 0.3);
    const QString bar = UnderlineOn ? UnderlineBar(true, text, x * k + dx, baseline) : QString();
    // Text is painted with the fill colour, so q and Q confine the text colour to this line. The
    // underline bar stands inside the pair to share that colour.
    AppendLine(PageContent, QStringLiteral("q ") + TextColorOperator + QLatin1Char(' '));
    if (UnderlineOn)
        AppendLine(PageContent, bar);
    AppendLine(PageContent, QStringLiteral("BT"));
    AppendLine(PageContent, QStringLiteral("/F") + QString::number(font) + QLatin1Char(' ') +
                                QString::number(CurrentFontSize) + QStringLiteral(" Tf"));
    AppendLine(PageContent, number(x * k + dx) + QLatin1Char(' ') + number(baseline) + QStringLiteral(" Td"));
    AppendLine(PageContent, QStringLiteral("(") + escapedText + QStringLiteral(") Tj"));
    AppendLine(PageContent, QStringLiteral("ET"));
    AppendLine(PageContent, QStringLiteral("Q"));
    // Leaves the position at the cell's lower right corner; PDFCell reads CurrentY to place the
    // next line.
    CurrentX = x + w;
    CurrentY = y + h;
}

void clsPDF::PDFCell(const QString& text, double x, double y, double w, double h)
{
    // The limit below divides by the size, so zero has to be replaced first.
    if (CurrentFontSize == 0)
        CurrentFontSize = 10;
    const double limit = (w - 2 * CellMargin) * 10 / CurrentFontSize;
    // A copy is needed because Border is overwritten for each line and reset by WriteCellLine.
    const QString cellBorder = Border;

    // A line starting with % is a comment in a content stream and draws nothing.
    AppendLine(PageContent, QStringLiteral("%DEBUT_CELL/%"));
    const CellLineBreaker breaker(
        [this](const QString& character) { return PDFGetStringWidth(character, CurrentFontName, CurrentFontSize); });
    breaker.breakText(text, limit, cellBorder, [&](const CellLine& line) {
        Border = line.Border;
        WriteCellLine(line.Text, line.AtBlank ? x - CellMargin : x, y, w, h);
        // Each line lies one line height below the previous one.
        y = CurrentY;
    });
    // Underlining lasts for one cell.
    UnderlineOn = false;
    // Word spacing stays in force past the end of a text object, so without this reset later text
    // on the page would be spread as well.
    if (Alignment == QLatin1String("FJ")) {
        AppendLine(PageContent, QStringLiteral("0 Tw"));
        WordSpacing = 0;
    }
    AppendLine(PageContent, QStringLiteral("%FIN_CELL/%"));
}

} // namespace qb

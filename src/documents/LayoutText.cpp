/*
 * Breaks a text into lines that fit an element's width and prints them downwards until the
 * element, the bottom limit or the page is full. Line breaks are first gathered as "|" marks in
 * one string, which is then split. Printer and surface are both measured and the larger measure
 * counts, so both outputs break at the same places.
 */
#include "documents/LayoutText.h"

#include "platform/types/Error.h"

#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// VB's Trim: spaces only.
QString trimSpaces(const QString& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == u' ')
        ++from;
    while (to > from && text[to - 1] == u' ')
        --to;
    return text.mid(from, to - from);
}

// Adds word by word to the current line and starts a new one when it gets too wide. With room for
// eight equal characters, "red blue car" becomes "red blue" and "car". A word wider than the
// element gets a line of its own and is not split.
QStringList breakLines(QString text, const LayoutElement& element, const LayoutTarget& widths)
{
    text.replace(u"\r\n"_s, u"|"_s);
    const QStringList words = text.split(u' ');
    // The space after the last word does not count towards the width.
    const auto fits = [&](const QString& line) { return widths.TextWidth(TrimSingleTrailingSpace(line)) <= element.Width; };

    QString current;
    QString result;
    // The pieces after a "|" each start a new line, and the last one stays current so that
    // following words join it. Empty pieces survive, so "a||b" gives a blank line in the middle.
    const auto breakAfter = [&](const QStringList& parts) {
        for (qsizetype i = 1; i < parts.size(); ++i) {
            current = parts[i] + u' ';
            result = TrimSingleTrailingSpace(result) + u'|' + current;
        }
    };

    const QStringList firstParts = words.first().split(u'|');
    current = firstParts.first() + u' ';
    result = current;
    breakAfter(firstParts);

    for (qsizetype w = 1; w < words.size(); ++w) {
        const QString& word = words[w];
        if (word.contains(u'|')) {
            const QStringList parts = word.split(u'|');
            QString first = parts.first();
            if (!first.isEmpty())
                first += u' ';
            current += first;
            if (fits(current)) {
                result += first;
            } else {
                current = first;
                result = trimSpaces(result) + u'|' + first;
            }
            breakAfter(parts);
        } else {
            current += word + u' ';
            if (fits(current)) {
                result += word + u' ';
            } else {
                current = word + u' ';
                result = TrimSingleTrailingSpace(result) + u'|' + current;
            }
        }
    }
    return trimSpaces(result).split(u'|');
}

} // namespace

std::int16_t ToInt16(double value)
{
    const double rounded = std::nearbyint(value);
    // Written as a negated range test so that NaN, which fails both comparisons, raises the error
    // too.
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        throw Error(6, u"Overflow"_s);
    return static_cast<std::int16_t>(rounded);
}

QString TrimSingleTrailingSpace(const QString& text)
{
    if (text == u" "_s)
        return QString();
    // Two or more trailing spaces are left alone.
    if (text.size() >= 2 && text.endsWith(u' ') && text[text.size() - 2] != u' ')
        return text.chopped(1);
    return text;
}

void DrawTextElement(const QString& text, const LayoutElement& element, LayoutDevices devices, LayoutTarget& target,
                     std::int16_t rightLimit, std::int16_t bottomLimit, std::int32_t alignment)
{
    if (text.isEmpty() || element.Top >= target.ScaleHeight())
        return;
    // Both devices need the font before the measuring below, whichever of them is drawn on.
    for (LayoutTarget* device : {&devices.printer, &devices.surface}) {
        device->setFont(element.Font);
        device->setCurrentX(element.Left);
        device->setCurrentY(element.Top);
    }
    const LayoutTarget& widths =
        devices.printer.TextWidth(text) > devices.surface.TextWidth(text) ? devices.printer : devices.surface;
    const LayoutTarget& heights =
        devices.printer.TextHeight(text) > devices.surface.TextHeight(text) ? devices.printer : devices.surface;

    std::int32_t offset = 0;
    std::int16_t x = 0;
    for (const QString& line : breakLines(text, element, widths)) {
        const std::int16_t height = ToInt16(heights.TextHeight(line));
        // With a line height of 240 and an element height of 300, the first line passes (120) and
        // the second does not (240 + 120 = 360).
        if (offset + height / 2 > element.Height)
            break;
        const std::int32_t bottom = element.Top + offset + height;
        if (bottom > bottomLimit || bottom > target.ScaleHeight())
            break;
        if (alignment == 0)
            x = element.Left;
        else if (alignment == 1)
            x = ToInt16(element.Left + element.Width - target.TextWidth(line));
        qsizetype shown = 0;
        std::int16_t running = 0;
        // Widths are added up character by character and rounded at each step. The first character
        // to pass the right limit ends the line, and the rest of it is dropped rather than
        // wrapped.
        for (const QChar c : line) {
            running = ToInt16(running + widths.TextWidth(QString(c)));
            if (x + running > rightLimit)
                break;
            ++shown;
        }
        target.setCurrentX(x);
        target.PrintLine(line.left(shown));
        offset += height;
    }
}

} // namespace qb

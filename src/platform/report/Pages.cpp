/*
 * Searches finished pages by text or object name, and supplies the one font and text height on
 * which layout and drawing agree, so that measured heights hold for the drawn text.
 */
#include "platform/report/Pages.h"

#include <QFont>
#include <QFontMetricsF>

#include <cmath>

namespace qb::report {

QStringList Page::texts() const
{
    QStringList all;
    for (const PageItem& item : items)
        if (item.kind == ItemKind::Text)
            all << item.text;
    return all;
}

const PageItem* Page::find(const QString& objectName) const
{
    for (const PageItem& item : items)
        if (item.object.compare(objectName, Qt::CaseInsensitive) == 0)
            return &item;
    return nullptr;
}

std::vector<const PageItem*> Page::findAll(const QString& objectName) const
{
    std::vector<const PageItem*> found;
    for (const PageItem& item : items)
        if (item.object.compare(objectName, Qt::CaseInsensitive) == 0)
            found.push_back(&item);
    return found;
}

QStringList Document::texts() const
{
    QStringList all;
    for (const Page& page : pages)
        all << page.texts();
    return all;
}

QFont fontFor(const FontSpec& spec)
{
    QFont font(spec.family);
    // A 9 point font becomes 180 pixels, and one pixel stands for one twip; the minimum of 1 is
    // there because Qt takes no pixel size of 0 or less.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(spec.size * TwipsPerPoint))));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    return font;
}

int measureTextHeight(const FontSpec& spec, const QString& text, int width)
{
    const QFontMetricsF metrics(fontFor(spec));
    const double lineHeight = metrics.height();
    if (text.isEmpty() || width <= 0)
        return static_cast<int>(std::ceil(lineHeight));
    // The height of 1e7 is just room to wrap into; the result is rounded up so that the last line
    // is not cut short.
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, width, 1e7), Qt::TextWordWrap, text);
    return static_cast<int>(std::ceil(std::max(bounds.height(), lineHeight)));
}

} // namespace qb::report

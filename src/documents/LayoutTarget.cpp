/*
 * Carries out drawing in twips on a Qt paint device by converting lengths to device pixels, and
 * converts text measures back to twips. The font and the current position are kept between calls,
 * so both must be set before a text is measured or printed.
 */
#include "documents/LayoutTarget.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

namespace qb {

namespace {

constexpr double TwipsPerInch = 1440.0;

} // namespace

PainterLayoutTarget::PainterLayoutTarget(QPaintDevice& device, QPainter* painter)
    : m_device(device), m_painter(painter)
{
}

// An inch has 1440 twips, so at 96 dots per inch 1440 twips become 96 pixels and 15 become one.
// Each axis uses its own resolution.
double PainterLayoutTarget::pixelsX(double twips) const
{
    return twips * m_device.logicalDpiX() / TwipsPerInch;
}

double PainterLayoutTarget::pixelsY(double twips) const
{
    return twips * m_device.logicalDpiY() / TwipsPerInch;
}

void PainterLayoutTarget::setFont(const LayoutFont& font)
{
    // Underline and strikethrough are not part of a layout's font.
    m_font = QFont(font.Name);
    // Qt rejects a point size of zero or below, so such a size falls back to 10.
    m_font.setPointSizeF(font.Size > 0 ? font.Size : 10);
    m_font.setBold(font.Bold);
    m_font.setItalic(font.Italic);
}

double PainterLayoutTarget::TextWidth(const QString& text) const
{
    return QFontMetricsF(m_font, &m_device).horizontalAdvance(text) * TwipsPerInch / m_device.logicalDpiX();
}

// The height of one line in the current font; the text plays no part, so line breaks inside it do
// not add up.
double PainterLayoutTarget::TextHeight(const QString&) const
{
    return QFontMetricsF(m_font, &m_device).height() * TwipsPerInch / m_device.logicalDpiY();
}

double PainterLayoutTarget::ScaleHeight() const
{
    return m_device.height() * TwipsPerInch / m_device.logicalDpiY();
}

void PainterLayoutTarget::PrintLine(const QString& text)
{
    if (m_painter) {
        // Binding the font to the device makes its point size resolve at the same resolution the
        // measuring uses.
        m_painter->setFont(QFont(m_font, &m_device));
        m_painter->setPen(Qt::black);
        const QFontMetricsF metrics(m_font, &m_device);
        // Qt places text by its baseline, so the ascent is added to make the current position the
        // top of the line.
        m_painter->drawText(QPointF(pixelsX(m_x), pixelsY(m_y) + metrics.ascent()), text);
    }
    // The position moves on even without a painter.
    m_x = 0;
    m_y += TextHeight(text);
}

void PainterLayoutTarget::DrawBox(double x1, double y1, double x2, double y2)
{
    if (!m_painter)
        return;
    m_painter->setPen(Qt::black);
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawRect(QRectF(QPointF(pixelsX(x1), pixelsY(y1)), QPointF(pixelsX(x2), pixelsY(y2))));
}

void PainterLayoutTarget::PaintPicture(const QImage& picture, double left, double top, double width, double height)
{
    if (m_painter)
        m_painter->drawImage(QRectF(pixelsX(left), pixelsY(top), pixelsX(width), pixelsY(height)), picture);
}

} // namespace qb

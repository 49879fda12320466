#pragma once
// What a custom layout is drawn on: the printer or the report viewer's printable area. Lengths
// are twips from the top-left corner of the printable area; printing a line moves the current
// position to the start of the next line, as a printer object's Print does.

#include "documents/LayoutDocument.h"

#include <QFont>
#include <QString>

#include <cstdint>

class QImage;
class QPaintDevice;
class QPainter;

namespace qb {

class LayoutTarget {
public:
    virtual ~LayoutTarget() = default;
    virtual void setFont(const LayoutFont& font) = 0;
    virtual double TextWidth(const QString& text) const = 0;
    virtual double TextHeight(const QString& text) const = 0;
    // The printable height.
    virtual double ScaleHeight() const = 0;
    virtual void setCurrentX(double x) = 0;
    virtual void setCurrentY(double y) = 0;
    // Prints in black at the current position.
    virtual void PrintLine(const QString& text) = 0;
    // An unfilled box in the current foreground colour.
    virtual void DrawBox(double x1, double y1, double x2, double y2) = 0;
    // The picture stretched into the rectangle.
    virtual void PaintPicture(const QImage& picture, double left, double top, double width, double height) = 0;
};

// The printer and the printable-area surface: text is measured on both whatever it is drawn on.
struct LayoutDevices {
    LayoutTarget& printer;
    LayoutTarget& surface;
};

// A target over a paint device (a printer, or the image the viewer shows); measures with the
// device's own resolution. Without a painter it only measures.
class PainterLayoutTarget : public LayoutTarget {
public:
    PainterLayoutTarget(QPaintDevice& device, QPainter* painter);
    void setPainter(QPainter* painter) { m_painter = painter; }

    void setFont(const LayoutFont& font) override;
    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;
    double ScaleHeight() const override;
    void setCurrentX(double x) override { m_x = x; }
    void setCurrentY(double y) override { m_y = y; }
    void PrintLine(const QString& text) override;
    void DrawBox(double x1, double y1, double x2, double y2) override;
    void PaintPicture(const QImage& picture, double left, double top, double width, double height) override;

private:
    double pixelsX(double twips) const;
    double pixelsY(double twips) const;

    QPaintDevice& m_device;
    QPainter* m_painter;
    QFont m_font;
    double m_x = 0;
    double m_y = 0;
};

} // namespace qb

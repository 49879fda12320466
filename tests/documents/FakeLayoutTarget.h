#pragma once
// A drawing target of fixed character widths and line height that records what was drawn where.

#include "documents/LayoutTarget.h"

#include <QImage>
#include <QList>
#include <QString>

namespace qb::test {

struct DrawnText {
    double x;
    double y;
    QString text;
    bool operator==(const DrawnText&) const = default;
};

class FakeLayoutTarget : public LayoutTarget {
public:
    explicit FakeLayoutTarget(double charWidth = 100, double lineHeight = 240, double scaleHeight = 16000)
        : charWidth(charWidth), lineHeight(lineHeight), scaleHeight(scaleHeight)
    {
    }
    void setFont(const LayoutFont& f) override { font = f; }
    double TextWidth(const QString& text) const override { return charWidth * text.size(); }
    double TextHeight(const QString&) const override { return lineHeight; }
    double ScaleHeight() const override { return scaleHeight; }
    void setCurrentX(double x) override { m_x = x; }
    void setCurrentY(double y) override { m_y = y; }
    void PrintLine(const QString& text) override
    {
        drawn.append({m_x, m_y, text});
        m_x = 0;
        m_y += lineHeight;
    }
    void DrawBox(double x1, double y1, double x2, double y2) override { boxes.append({x1, y1, x2, y2}); }
    void PaintPicture(const QImage& picture, double left, double top, double width, double height) override
    {
        pictures.append({left, top, width, height});
        pictureSize = picture.size();
    }

    double charWidth;
    double lineHeight;
    double scaleHeight;
    LayoutFont font;
    QList<DrawnText> drawn;
    QList<QList<double>> boxes;
    QList<QList<double>> pictures;
    QSize pictureSize;

private:
    double m_x = 0;
    double m_y = 0;
};

} // namespace qb::test

#pragma once
// Fits a picture (the company logo) into a printed layout's picture field: never shown; a layout
// makes one, calls ApplyResize once with the field's size, reads the fitted picture and size.

#include "core/modGeneral/Printing.h"

#include <QImage>
#include <QSize>
#include <QWidget>

#include <cstdint>

class QLabel;

namespace qb {

class frmResizeImage : public QWidget {
    Q_OBJECT
public:
    explicit frmResizeImage(QWidget* parent = nullptr);

    // The picture and the canvas in twips; the results are read through the members below.
    void ApplyResize(const QImage& picture, std::int32_t canvasWidth, std::int32_t canvasHeight);

    // The canvas-sized picture with the fitted one in its top-left corner and the box's
    // background elsewhere, and the fitted size in twips, of the last ApplyResize.
    QImage ResizedImage() const { return m_resized; }
    std::int32_t ImageScaleWidth() const { return m_scaleWidth; }
    std::int32_t ImageScaleHeight() const { return m_scaleHeight; }

    // Showing it raises error 1, "This form cannot be made visible.".
    void setVisible(bool visible) override;

private:
    QLabel* m_picImage = nullptr;
    QImage m_resized;
    std::int32_t m_scaleWidth = 0;
    std::int32_t m_scaleHeight = 0;
};

} // namespace qb

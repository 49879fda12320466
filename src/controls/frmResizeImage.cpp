/*
 * Scales a picture to fit a canvas given in twips and keeps the outcome as an image to be read
 * back, while refusing to be shown. Each ApplyResize replaces the previous image and sizes.
 */
#include "controls/frmResizeImage.h"

#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/widgets/VbColour.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace qb {

namespace {

constexpr int TwipsPerPixel = 15;

} // namespace

frmResizeImage::frmResizeImage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmResizeImage"));
}

void frmResizeImage::ApplyResize(const QImage& picture, std::int32_t canvasWidth, std::int32_t canvasHeight)
{
    if (!m_picImage) {
        m_picImage = new QLabel(this);
        m_picImage->setObjectName(QStringLiteral("picImage"));
    }
    // Pixels become twips so that both sizes share a unit: 200 by 100 pixels is 3000 by 1500
    // twips.
    const QSize natural = picture.size() * TwipsPerPixel;
    const QSize fitted = FitImageSize(natural, canvasWidth, canvasHeight);
    m_scaleWidth = fitted.width();
    m_scaleHeight = fitted.height();

    // The box takes the canvas's size, then the picture is painted at the fitted size at 0, 0.
    const QSize canvas(std::max(1, canvasWidth / TwipsPerPixel), std::max(1, canvasHeight / TwipsPerPixel));
    QImage drawing(canvas, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so it must be filled before painting.
    drawing.fill(vbColourToQColor(vbcolour::ButtonFace));
    {
        // The inner block ends the painter before the image is copied and converted.
        QPainter painter(&drawing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, m_scaleWidth / TwipsPerPixel, m_scaleHeight / TwipsPerPixel), picture);
    }
    m_resized = drawing;
    m_picImage->setGeometry(0, 0, canvas.width(), canvas.height());
    m_picImage->setPixmap(QPixmap::fromImage(drawing));
}

void frmResizeImage::setVisible(bool visible)
{
    // show() arrives here too; hiding still passes through.
    if (visible)
        throw Error(1, QStringLiteral("This form cannot be made visible."));
    QWidget::setVisible(visible);
}

} // namespace qb

/*
 * Scrolls a picture by moving a full-size label behind an area that clips it. FilePath must be set
 * before Form_Load, which reads the file, sizes the label to it and calls Form_Resize; that lays
 * out the area and the bars and sets their ranges. A moved bar fires valueChanged, and its handler
 * shifts the label to the negative of the value. Bars count in twips and widgets in pixels, 15 to
 * 1.
 */
#include "controls/frmImageViewer.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>

#include <algorithm>

namespace qb {

namespace {

const globals::ResetRegistrar reset([] { modalHook<frmImageViewer>() = nullptr; });

constexpr int TwipsPerPixel = 15;

// A bar's range over the part of the picture that does not fit; off when all of it does.
void setRange(QScrollBar& bar, int pictureTwips, int visibleTwips)
{
    // A picture 1000 pixels high in an area of 463 gives 15000 - 6945 = 8055 twips to scroll, or
    // 537 pixels.
    const int maximum = pictureTwips - visibleTwips;
    bar.setSingleStep(10);
    bar.setPageStep(std::max(0, visibleTwips));
    bar.setMinimum(0);
    // Lowering the maximum below the current value makes Qt pull the value down with it, which
    // moves the label back, so a window made larger shows no gap after the picture's end.
    bar.setMaximum(std::max(0, maximum));
    bar.setEnabled(maximum >= 0);
}

} // namespace

frmImageViewer::frmImageViewer(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmImageViewer"));
    setModal(true);

    pictureWindow = new QWidget(this);
    pictureWindow->setObjectName(QStringLiteral("pictureWindow"));
    pictureWindow->setFocusPolicy(Qt::StrongFocus);
    imagePicture = new QLabel(pictureWindow);
    imagePicture->setObjectName(QStringLiteral("imagePicture"));
    scrollV = new QScrollBar(Qt::Vertical, this);
    scrollV->setObjectName(QStringLiteral("scrollV"));
    scrollH = new QScrollBar(Qt::Horizontal, this);
    scrollH->setObjectName(QStringLiteral("scrollH"));
    // The bars never keep the focus: it stays with the picture area.
    for (QScrollBar* bar : {scrollV, scrollH})
        bar->setFocusPolicy(Qt::NoFocus);
    connect(scrollV, &QScrollBar::valueChanged, this, [this] { scrollV_Change(); });
    connect(scrollH, &QScrollBar::valueChanged, this, [this] { scrollH_Change(); });
    resize(640, 480);
    SetFirstSize(*this);
}

void frmImageViewer::Form_Load()
{
    pictureWindow->move(0, 0);
    pictureWindow->setAutoFillBackground(true);
    QPalette palette = pictureWindow->palette();
    palette.setColor(QPalette::Window, vbColourToQColor(vbcolour::Window));
    pictureWindow->setPalette(palette);
    scrollV->move(scrollV->x(), 0);
    scrollH->move(0, scrollH->y());
    imagePicture->move(0, 0);

    // Tested first so that a missing file, or a folder, raises 53; the reader alone would give a
    // null image and so 481.
    if (!QFileInfo(FilePath).isFile())
        throw Error(53, QStringLiteral("File not found"));
    QImageReader reader(FilePath);
    const QImage picture = reader.read();
    if (picture.isNull())
        throw Error(481, QStringLiteral("Invalid picture"));
    imagePicture->setPixmap(QPixmap::fromImage(picture));
    // No layout sizes the label, and the bar ranges are worked out from its size, so this must
    // precede Form_Resize.
    imagePicture->resize(picture.size());

    setWindowIcon(MainWindowIcon());
    setWindowTitle(QStringLiteral("Image Viewer - ") + FilePath + QStringLiteral(" - ")
                   + QString::number(picture.width() * TwipsPerPixel) + QStringLiteral(" X ")
                   + QString::number(picture.height() * TwipsPerPixel));
    Form_Resize();
}

void frmImageViewer::Form_Resize()
{
    if (isMinimized())
        return;
    const int w = width();
    const int h = height();
    const int barWidth = scrollV->sizeHint().width();
    const int barHeight = scrollH->sizeHint().height();
    pictureWindow->setGeometry(0, 0, std::max(0, w - barWidth), std::max(0, h - barHeight));
    scrollV->setGeometry(w - barWidth, 0, barWidth, std::max(0, h - barHeight));
    scrollH->setGeometry(0, h - barHeight, std::max(0, w - barWidth), barHeight);
    // Comes after setGeometry, because the range depends on the area's new size.
    setRange(*scrollV, imagePicture->height() * TwipsPerPixel, pictureWindow->height() * TwipsPerPixel);
    setRange(*scrollH, imagePicture->width() * TwipsPerPixel, pictureWindow->width() * TwipsPerPixel);
}

// A value of 155 gives -155 / 15 = -10 pixels, cut towards zero; x is kept, so the two bars work
// independently.
void frmImageViewer::scrollV_Change() { imagePicture->move(imagePicture->x(), -scrollV->value() / TwipsPerPixel); }

void frmImageViewer::scrollH_Change() { imagePicture->move(-scrollH->value() / TwipsPerPixel, imagePicture->y()); }

void frmImageViewer::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

void ShowImageViewer(const QString& filePath, QWidget* parent)
{
    frmImageViewer viewer(parent ? parent : ProgramMainWindow());
    viewer.FilePath = filePath;
    try {
        // Loading precedes showing, so a bad file brings only the message and no empty window.
        viewer.Form_Load();
    } catch (const Error& e) {
        ui::prompts().msgBox(e.description() + QStringLiteral(": ") + filePath, ui::vbExclamation | ui::vbOKOnly);
        return;
    }
    showModal(viewer);
}

} // namespace qb

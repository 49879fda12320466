#include "core/windows/frmLoading.h"

#include "controls/WindowSize.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/windows/frmMDIMain.h"
#include "platform/system/Globals.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QTimer>


using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr int TwipsPerPixel = 15;

std::function<void()>& firstFill()
{
    static std::function<void()> fill;
    return fill;
}

const globals::ResetRegistrar reset([] { firstFill() = nullptr; });

QPixmap builtInPicture(const QSize& size)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, QColor(40, 60, 120));
    gradient.setColorAt(1, QColor(119, 144, 221));
    painter.fillRect(picture.rect(), gradient);
    return picture;
}

void setFill(QFrame& shape, const QColor& colour)
{
    QPalette palette = shape.palette();
    palette.setColor(QPalette::Window, colour);
    shape.setPalette(palette);
    shape.setAutoFillBackground(true);
}

} // namespace

std::function<void()>& LoadingFirstFill() { return firstFill(); }

frmLoading::frmLoading(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmLoading"_s);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(420, 300);

    picLoading = new QLabel(this);
    picLoading->setObjectName(u"picLoading"_s);
    picLoading->setGeometry(10, 10, 400, 200);
    picLoading->setScaledContents(true);
    picLoading->setPixmap(builtInPicture(picLoading->size()));

    // The title is drawn on the picture.
    lblTitle = new QLabel(picLoading);
    lblTitle->setObjectName(u"lblTitle"_s);
    lblTitle->setGeometry(0, 70, 400, 40);
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont titleFont(u"Book Antiqua"_s, 20);
    lblTitle->setFont(titleFont);
    lblTitle->setStyleSheet(u"color: white;"_s);

    lblLoading = new QLabel(u"LOADING..."_s, this);
    lblLoading->setObjectName(u"lblLoading"_s);
    lblLoading->setGeometry(10, 216, 200, 22);
    lblLoading->setFont(QFont(u"Courier New"_s, 10));

    frameLoading = new QFrame(this);
    frameLoading->setObjectName(u"frameLoading"_s);
    frameLoading->setGeometry(10, 244, 400, 46);
    shpBorder = new QFrame(frameLoading);
    shpBorder->setObjectName(u"shpBorder"_s);
    shpBorder->setFrameShape(QFrame::Box);
    shpBorder->setGeometry(0, 0, 340, 22);
    // The bar's back and fill lie inside its border.
    shpBackFill = new QFrame(shpBorder);
    shpBackFill->setObjectName(u"shpBackFill"_s);
    shpBackFill->setGeometry(2, 2, 336, 18);
    shpFill = new QFrame(shpBorder);
    shpFill->setObjectName(u"shpFill"_s);
    shpFill->setGeometry(2, 2, 0, 18);
    lblPercentage = new QLabel(u"0 %"_s, frameLoading);
    lblPercentage->setObjectName(u"lblPercentage"_s);
    lblPercentage->setGeometry(346, 0, 54, 22);

    tmrWaitOne = new QTimer(this);
    tmrWaitOne->setObjectName(u"tmrWaitOne"_s);
    tmrWaitOne->setInterval(1);
    connect(tmrWaitOne, &QTimer::timeout, this, &frmLoading::tmrWaitOne_Timer);

    // Loading.
    clsINIFiler settings;
    settings.OpenDefaultINIFile();
    const QString path = settings.ReadValue(u"General"_s, u"SplashImagePath"_s);
    if (!path.isEmpty() && DoesFileExist(path)) {
        // A file that is no picture leaves the built-in picture and the title.
        QPixmap splash;
        if (splash.load(path)) {
            picLoading->setPixmap(splash);
            m_splash = true;
        }
    }
    lblTitle->setVisible(!m_splash);
    if (Captions())
        lblTitle->setText(Captions()->FormalAppTitle());
    QPalette background = palette();
    background.setColor(QPalette::Window, QApplication::palette().color(QPalette::Base));
    setPalette(background);
    setAutoFillBackground(true);
    m_fullWidth = static_cast<std::int16_t>(shpBackFill->width() * TwipsPerPixel);
    shpFill->resize(0, shpFill->height());
    m_filledWidth = 0;
    setFill(*shpFill, QColor(119, 144, 221));
    setFill(*shpBackFill, QColor(128, 128, 128));
    shpFill->raise();
    frameLoading->resize(shpBorder->width(), frameLoading->height());
    lblPercentage->move(shpBorder->width() - lblPercentage->width(), 24);
    SetFirstSize(*this);
}

bool frmLoading::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(event);
}

void frmLoading::Form_Activate()
{
    setCursor(Qt::WaitCursor);
    if (frmMDIMain* main = MainWindow()) {
        main->setCursor(Qt::WaitCursor);
        move(main->width() / 2 - width() / 2, main->height() / 2 - height() / 2 - 200 / TwipsPerPixel);
    }
}

std::int16_t frmLoading::FillWidth(std::int16_t percent, std::int16_t fullWidth)
{
    // Worked in whole numbers so that a half is exact; halves go to the even neighbour.
    const std::int32_t product = std::int32_t{percent} * fullWidth;
    std::int32_t width = product / 100;
    const std::int32_t rest = product % 100;
    if (rest > 50 || (rest == 50 && width % 2 != 0))
        ++width;
    return static_cast<std::int16_t>(width);
}

void frmLoading::setStatus(std::int16_t percent)
{
    if (percent > 100)
        return;
    lblPercentage->setText(QString::number(percent) + u" %"_s);
    m_filledWidth = FillWidth(percent, m_fullWidth);
    shpFill->resize(m_filledWidth / TwipsPerPixel, shpFill->height());
    QCoreApplication::processEvents();
}

void frmLoading::tmrWaitOne_Timer()
{
    tmrWaitOne->stop();
    if (firstFill())
        firstFill()();
}

} // namespace qb

#include "dbpatch/windows/frmProgressBar.h"

#include "controls/WindowSize.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace qb::dbpatch {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr std::int32_t kEmptyWidthTwips = 4380;

int px(int twips)
{
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

QRect twipsRect(int x, int y, int w, int h)
{
    return QRect(px(x), px(y), px(w), px(h));
}

QLabel* percentLabel(QWidget* parent, const char* name, const QColor& colour)
{
    auto* label = new QLabel(QStringLiteral("0 %"), parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(twipsRect(1935, 45, 525, 210));
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    return label;
}

} // namespace

frmProgressBar::frmProgressBar(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmProgressBar"));
    setWindowTitle(QStringLiteral("Quellbay Database Update"));
    setFixedSize(px(5250), px(1365));

    FrameProgressbar = new QFrame(this);
    FrameProgressbar->setObjectName(QStringLiteral("FrameProgressbar"));
    FrameProgressbar->setFrameShape(QFrame::Box);
    FrameProgressbar->setGeometry(twipsRect(360, 255, 4545, 495));

    // The empty bar takes the window's own colour.
    frameProgressEmpty = new QFrame(FrameProgressbar);
    frameProgressEmpty->setObjectName(QStringLiteral("frameProgressEmpty"));
    frameProgressEmpty->setFrameShape(QFrame::NoFrame);
    frameProgressEmpty->setGeometry(twipsRect(90, 165, kEmptyWidthTwips, 270));

    // Behind the filled part, so that the figure reads black only where the bar is empty.
    lblProgressEmptyPerc = percentLabel(frameProgressEmpty, "lblProgressEmptyPerc", Qt::black);

    frameProgressFull = new QFrame(frameProgressEmpty);
    frameProgressFull->setObjectName(QStringLiteral("frameProgressFull"));
    frameProgressFull->setFrameShape(QFrame::NoFrame);
    frameProgressFull->setAutoFillBackground(true);
    QPalette blue = frameProgressFull->palette();
    blue.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));   // VB's &H800000 is BGR: dark blue
    frameProgressFull->setPalette(blue);
    frameProgressFull->setGeometry(0, 0, 0, px(270));

    // A child of the filled part: cut off at its right edge.
    lblProgressFullPerc = percentLabel(frameProgressFull, "lblProgressFullPerc", Qt::white);

    lblStatistics = new QLabel(QStringLiteral("0 of 0"), this);
    lblStatistics->setObjectName(QStringLiteral("lblStatistics"));
    lblStatistics->setGeometry(twipsRect(345, 975, 4560, 285));
    lblStatistics->setVisible(false);
    SetFirstSize(*this);
}

void frmProgressBar::SetMaxCount(std::int32_t plngValue)
{
    MaxCount = plngValue;
}

void frmProgressBar::SetCount(std::int32_t plngCount)
{
    lblStatistics->setText(QString::number(plngCount) + QStringLiteral(" of ") + QString::number(MaxCount) +
                           QStringLiteral(" (Maximum number of versions/Items to upgrade) "));
    lblStatistics->setVisible(true);
    if (MaxCount == 0)
        return;
    // The share as a fixed-point number: four decimals, halves to the even neighbour.
    const Currency share = Currency::fromInt(plngCount) / Currency::fromInt(MaxCount);
    m_percentage = share * std::int64_t(100);
    const Currency width = m_percentage / Currency::fromInt(100) * Currency::fromInt(kEmptyWidthTwips);
    m_fullWidthTwips = static_cast<std::int32_t>((width.scaled() + Currency::Scale / 2) / Currency::Scale);
    frameProgressFull->setGeometry(0, 0, px(m_fullWidthTwips), px(270));
    // Whole per cent, halves to the even neighbour.
    const std::int64_t scaled = m_percentage.scaled();
    std::int64_t whole = scaled / Currency::Scale;
    const std::int64_t rest = scaled % Currency::Scale;
    if (rest > Currency::Scale / 2 || (rest == Currency::Scale / 2 && whole % 2 != 0))
        ++whole;
    const QString text = QString::number(whole) + QStringLiteral(" %");
    lblProgressFullPerc->setText(text);
    lblProgressEmptyPerc->setText(text);
}

void frmProgressBar::ShowProgress()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
    show();
}

void frmProgressBar::HideProgress()
{
    hide();
}

} // namespace qb::dbpatch

/*
 * Runs the synchronisation from inside a small fixed-size dialog. The first paint queues
 * Form_Activate through a zero timer, so the window is drawn before the work starts; the run then
 * reports each caption through a callback and ends the dialog with Accepted. m_ran is shared by
 * the paint and the activation and limits them to one run.
 */
#include "branches/windows/frmUpdatingSync.h"

#include "branches/SyncRun.h"
#include "controls/ControlHelpers.h"
#include "controls/Twips.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

frmUpdatingSync::frmUpdatingSync(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmUpdatingSync"_s);
    setWindowTitle(u"Quellbay"_s);
    setModal(true);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    QFont status(u"MS Sans Serif"_s);
    status.setPointSizeF(8.25);
    status.setBold(true);
    // Wide enough for the longest step caption in the font this machine puts in its place.
    const QFontMetrics metrics(status);
    // Starts at 4080 - 240 = 3840 twips: the labels begin at 120 and keep 120 free on the right. A
    // longer caption widens this, and the 240 is added back for the window.
    int captionWidth = px(InnerWidth - 240);
    for (const SyncStep& step : SyncSteps())
        captionWidth = std::max(captionWidth, metrics.horizontalAdvance(step.Caption) + metrics.averageCharWidth());
    setFixedSize(captionWidth + px(240), px(InnerHeight));

    Shape1 = new QFrame(this);
    Shape1->setObjectName(u"Shape1"_s);
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setGeometry(0, 0, width(), height());

    lblUpload = new QLabel(u"Updating Kestra...."_s, this);
    lblUpload->setObjectName(u"lblUpload"_s);
    QFont upload(u"MS Sans Serif"_s);
    upload.setPointSizeF(9.75);
    upload.setBold(true);
    lblUpload->setFont(upload);
    lblUpload->setGeometry(px(120), px(60), captionWidth, px(330));

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(u"lblStatus"_s);
    lblStatus->setFont(status);
    lblStatus->setGeometry(px(120), px(450), captionWidth, px(330));

    setWindowIcon(MainWindowIcon());
}

void frmUpdatingSync::Form_Load()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const int left = area.width() / 2 - width() / 2;
    // Sits 1700 twips above the centre; the max with 0 below stops a low screen from pushing the
    // window past its top edge.
    const int top = area.height() / 2 - height() / 2 - px(1700);
    move(area.left() + left, area.top() + std::max(0, top));
}

void frmUpdatingSync::Form_Activate()
{
    if (m_ran)
        return;
    // Set before the run, because several paints can queue several timers and a later one must
    // find the work already begun.
    m_ran = true;
    SyncRun run([this](const QString& caption) {
        lblStatus->setText(caption);
        // setText only schedules a redraw, which would wait while Run keeps control; repaint draws
        // the caption at once.
        lblStatus->repaint();
    });
    run.Run();
    hide();
    done(Accepted);
}

void frmUpdatingSync::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // The run begins once the window is on the screen, as its activation comes.
    if (!m_ran)
        QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void frmUpdatingSync::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

} // namespace qb

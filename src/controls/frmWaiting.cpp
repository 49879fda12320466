/*
 * Blocks in a modal window until the month-end lock is taken or the tries run out, and reports the
 * outcome through HoldsLock and the dialog result. The first paint queues Form_Activate, which
 * does the whole wait in one call and then closes the dialog.
 */
#include "controls/frmWaiting.h"

#include "controls/ControlHelpers.h"
#include "controls/MonthEndLock.h"
#include "controls/Twips.h"
#include "controls/WindowSize.h"
#include "core/CompanyConnection.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// If each try fails, the first is repeated at once and each of the other 119 is followed by
// CheckPause.
constexpr int MaxChecks = 120;
constexpr std::int64_t FirstPause = 3000;
constexpr std::int64_t CheckPause = 60000;

} // namespace

frmWaiting::frmWaiting(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWaiting"));
    setModal(true);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setFixedSize(px(InnerWidth), px(InnerHeight));

    lblUpload = new QLabel(QStringLiteral("Waiting - Process queued..."), this);
    lblUpload->setObjectName(QStringLiteral("lblUpload"));
    lblUpload->setGeometry(px(120), px(120), px(InnerWidth - 240), px(285));
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setGeometry(px(120), px(480), px(InnerWidth - 240), px(285));

    setWindowIcon(MainWindowIcon());
    Form_Load();
    SetFirstSize(*this);
}

// Needs the fixed size set beforehand. With a screen 1080 high, a window 100 high and px(4000)
// giving 267, top is 540 - 50 - 267 = 223; a negative result becomes 0.
void frmWaiting::Form_Load()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const int left = area.width() / 2 - width() / 2;
    const int top = area.height() / 2 - height() / 2 - px(4000);
    move(area.left() + left, area.top() + std::max(0, top));
}

void frmWaiting::Form_Activate()
{
    if (m_waited)
        return;
    // Set before repaint, which paints immediately and would otherwise queue another wait. Calls
    // already queued by earlier paints return at the test above.
    m_waited = true;
    repaint();
    clock::pause(FirstPause);
    try {
        const std::shared_ptr<db::Connection> connection = CompanyConnection();
        // Without a connection no try is made and the dialog ends as Rejected.
        for (int checks = 0; connection && checks < MaxChecks;) {
            if (TakeMonthEndLock(*connection, &TakenOver)) {
                HoldsLock = true;
                break;
            }
            ++checks;
            if (checks == 1)
                continue;
            lblStatus->setText(QStringLiteral("Wait (") + QString::number(checks) + QLatin1Char(')'));
            // The loop does not return to the event loop between tries, so the new text must be
            // painted now.
            lblStatus->repaint();
            clock::pause(CheckPause);
        }
    } catch (const Error&) {
        // A database that cannot be read is no turn to take: the caller learns it from HoldsLock.
        HoldsLock = false;
    }
    // Tells the user when taking the lock ended another run.
    if (HoldsLock && TakenOver)
        ui::prompts().msgBox(EndedMonthEndRunText(*TakenOver, true), ui::vbInformation | ui::vbOKOnly, u"Quellbay"_s);
    done(HoldsLock ? Accepted : Rejected);
}

void frmWaiting::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // The wait begins once the window is on the screen, as its activation comes.
    if (!m_waited)
        QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void frmWaiting::closeEvent(QCloseEvent* event)
{
    // Closed only by the end of its wait.
    event->ignore();
}

} // namespace qb

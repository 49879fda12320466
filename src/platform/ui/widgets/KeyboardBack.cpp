/*
 * Attaches one event filter to a window, which waits for the end of a modal block and then
 * activates the window if no other has the keyboard. The filter is the window's child and is
 * deleted with it.
 */
#include "platform/ui/widgets/KeyboardBack.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace qb::ui {

namespace {

constexpr const char* Name = "qbKeyboardBack";

class KeyboardBack : public QObject {
public:
    explicit KeyboardBack(QWidget& window) : QObject(&window), m_window(&window)
    {
        setObjectName(QLatin1String(Name));
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Sent when the modal window over it has gone; the platform takes the keyboard from the
        // closed one after that.
        if (watched == m_window && event->type() == QEvent::WindowUnblocked)
            QTimer::singleShot(0, this, [this] {
                // Checked when the timer fires, not when the event arrives, as another dialog may
                // have opened in between. The window itself may be the modal one.
                const QWidget* active = QApplication::activeWindow();
                const QWidget* modal = QApplication::activeModalWidget();
                if (m_window && m_window->isVisible() && (!active || !active->isVisible()) &&
                    (!modal || modal == m_window))
                    m_window->activateWindow();
            });
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

} // namespace

void takeKeyboardBackAfterDialogs(QWidget& window)
{
    if (!window.isWindow())
        return;
    // The object name marks a window that already has its filter.
    if (!window.findChild<QObject*>(QLatin1String(Name), Qt::FindDirectChildrenOnly))
        new KeyboardBack(window);
}

} // namespace qb::ui

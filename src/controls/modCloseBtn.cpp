#include "controls/modCloseBtn.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QWidget>
#include <QWindow>

namespace qb {

namespace {

const char* const SwitchName = "qbCloseSwitchedOff";

// Sits on a window while its Close is off: refuses the close and remembers the window's flags.
class CloseRefusal : public QObject {
public:
    CloseRefusal(QWidget* window, Qt::WindowFlags flags) : QObject(window), savedFlags(flags)
    {
        setObjectName(QString::fromLatin1(SwitchName));
        window->installEventFilter(this);
    }

    const Qt::WindowFlags savedFlags;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        event->ignore();
        return true;
    }
};

QWidget* closableWindow(QWidget* widget)
{
    if (!widget)
        return nullptr;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(widget->parentWidget()))
        return sub;
    return widget->isWindow() || qobject_cast<QMdiSubWindow*>(widget) ? widget : nullptr;
}

// New flags through setWindowFlags hide a shown window: a modal dialog's loop would end there and
// the dialog, shown again, would keep its modality with no loop left to end it, so that no click
// reached any window again. A shown top-level window takes the flags in place; an MDI child is
// shown again as it was.
void setFlagsKeepingShown(QWidget& window, Qt::WindowFlags flags)
{
    if (window.windowFlags() == flags)
        return;
    if (window.isVisible() && window.isWindow() && window.windowHandle()) {
        window.overrideWindowFlags(flags);
        window.windowHandle()->setFlags(flags);
        return;
    }
    const bool shown = window.isVisible();
    window.setWindowFlags(flags);
    if (shown)
        window.show();
}

} // namespace

std::int16_t EnableCloseButton(QWidget* widget, bool enable)
{
    QWidget* window = closableWindow(widget);
    if (!window)
        return -1;
    auto* refusal = window->findChild<CloseRefusal*>(QString::fromLatin1(SwitchName), Qt::FindDirectChildrenOnly);
    if (enable) {
        if (!refusal)
            return 0;
        const Qt::WindowFlags flags = refusal->savedFlags;
        delete refusal;
        setFlagsKeepingShown(*window, flags);
        return 0;
    }
    if (refusal)
        return 0;
    const Qt::WindowFlags flags = window->windowFlags();
    new CloseRefusal(window, flags);
    // A window without its own choice of buttons shows the title bar's defaults; naming the
    // buttons it has is what lets Close go.
    Qt::WindowFlags without = flags;
    if (!(without & Qt::CustomizeWindowHint)) {
        without |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
        if ((flags & Qt::WindowType_Mask) == Qt::Window || qobject_cast<QMdiSubWindow*>(window))
            without |= Qt::WindowMinMaxButtonsHint;
    }
    without &= ~Qt::WindowCloseButtonHint;
    setFlagsKeepingShown(*window, without);
    return 0;
}

} // namespace qb

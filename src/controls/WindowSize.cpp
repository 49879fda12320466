#include "controls/WindowSize.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QStyle>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace qb {

namespace {

constexpr int kTwipsPerPixel = 15;
// The borders and title bar that the window manager adds around the client area.
const QSize kFrameRoom(16, 40);

QHeaderView* columnsOf(QAbstractItemView* view)
{
    if (auto* tree = qobject_cast<QTreeView*>(view))
        return tree->header();
    if (auto* table = qobject_cast<QTableView*>(view))
        return table->horizontalHeader();
    return nullptr;
}

// The width at which a list shows all of its columns beside a vertical scroll bar.
int columnsWidth(QAbstractItemView* view, QHeaderView* header)
{
    int width = header->length() + 2 * view->frameWidth() +
                view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    if (auto* table = qobject_cast<QTableView*>(view); table && table->verticalHeader()->isVisibleTo(table))
        width += table->verticalHeader()->sizeHint().width();
    return width;
}

// Lists laid out by their window grow no narrower than their columns. The control that sits in
// the layout may be a wrapper that the list fills (the flex grid).
void widenLists(QWidget& window)
{
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        QHeaderView* header = columnsOf(view);
        if (!header || header->count() == 0 || !view->isVisibleTo(&window))
            continue;
        QWidget* placed = view;
        while (placed != &window && placed->parentWidget() && !placed->parentWidget()->layout())
            placed = placed->parentWidget();
        if (placed == &window || !placed->parentWidget())
            continue;
        const int needed = columnsWidth(view, header);
        if (placed->minimumWidth() < needed)
            placed->setMinimumWidth(needed);
    }
    // A control not yet shown does not tell its layout that its minimum changed.
    for (QLayout* layout : window.findChildren<QLayout*>())
        layout->invalidate();
}

// What the content needs: its layout's minimum, or the extent of the controls placed on it.
QSize contentMinimum(QWidget& window)
{
    if (window.layout())
        return window.minimumSizeHint().expandedTo(window.minimumSize());
    QRect extent;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && child->isVisibleTo(&window))
            extent |= child->geometry();
    return QSize(extent.right() + 1, extent.bottom() + 1).expandedTo(window.minimumSize());
}

// Moves the window's content into a scroll area that fills it.
void scrollContent(QWidget& window, const QSize& content)
{
    auto* inner = new QWidget;
    inner->setObjectName(QStringLiteral("scrolledContent"));
    if (QLayout* layout = window.layout())
        inner->setLayout(layout);
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || child == inner)
            continue;
        const bool hidden = child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide);
        const QRect place = child->geometry();
        child->setParent(inner);
        child->setGeometry(place);
        if (!hidden)
            child->setVisible(true);
    }
    inner->setMinimumSize(content);
    auto* area = new QScrollArea(&window);
    area->setObjectName(QStringLiteral("scrollContent"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(inner);
    auto* outer = new QVBoxLayout(&window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
    area->setVisible(true);
}

// A page of a tab widget shown in the window, whether or not it is the page on show.
bool tabPageShown(const QScrollArea& area, const QWidget& window)
{
    const QWidget* stack = area.parentWidget();
    const auto* tabs = stack ? qobject_cast<const QTabWidget*>(stack->parentWidget()) : nullptr;
    return tabs && tabs->indexOf(&area) >= 0 && tabs->isVisibleTo(&window);
}

// How much more room the window's own scroll areas (the tab pages that scroll, every page and
// not only the one on show) need to show their content whole at the window's present size.
QSize scrolledShortfall(QWidget& window)
{
    window.layout()->activate();
    QSize more(0, 0);
    for (QScrollArea* area : window.findChildren<QScrollArea*>()) {
        if (!area->widget())
            continue;
        const bool visible = area->isVisibleTo(&window);
        if (!visible && !tabPageShown(*area, window))
            continue;
        // A page not on show has its place but no laid-out viewport yet.
        const QSize has = visible ? area->viewport()->size() : area->contentsRect().size();
        const QSize need = area->widget()->sizeHint().expandedTo(area->widget()->minimumSizeHint());
        more = more.expandedTo(need - has);
    }
    return more;
}

// The sides not given by a design show their content whole where the screen has room; the
// content of scroll areas once they are laid out (when the window is shown: a tab page is placed
// only then).
void fit(QWidget& window, QSize wanted, Qt::Orientations fromContent, bool shown)
{
    widenLists(window);
    const bool fixed = window.minimumSize() == window.maximumSize() && window.minimumWidth() > 0;
    const QSize content = fixed ? window.size() : contentMinimum(window);
    wanted = wanted.expandedTo(content);
    const QSize room = WindowRoom(window);
    if (wanted.width() <= room.width() && wanted.height() <= room.height()) {
        if (fixed)
            return;
        window.resize(wanted);
        if (!shown || !window.layout() || fromContent == Qt::Orientations())
            return;
        const QSize more = scrolledShortfall(window);
        QSize grown = window.size();
        if (fromContent & Qt::Horizontal)
            grown.rwidth() += std::max(0, more.width());
        if (fromContent & Qt::Vertical)
            grown.rheight() += std::max(0, more.height());
        window.resize(grown.boundedTo(room.expandedTo(window.size())));
        return;
    }
    const QSize bounded = wanted.boundedTo(room);
    // A main window's central area scrolls its children itself.
    if (!qobject_cast<QMainWindow*>(&window) && !window.findChild<QScrollArea*>(QStringLiteral("scrollContent"))) {
        if (fixed) {
            window.setMinimumSize(0, 0);
            window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        scrollContent(window, content);
    }
    window.setMinimumSize(window.minimumSize().boundedTo(bounded));
    window.resize(bounded);
}

class FirstShow : public QObject {
public:
    static constexpr const char* Name = "qbFirstShow";

    FirstShow(QWidget& window, Qt::Orientations fromContent)
        : QObject(&window), m_window(&window), m_fromContent(fromContent)
    {
        setObjectName(QLatin1String(Name));
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Show) {
            m_window->removeEventFilter(this);
            fit(*m_window, m_window->size(), m_fromContent, true);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    Qt::Orientations m_fromContent;
};

} // namespace

QSize WindowRoom(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return (screen->availableGeometry().size() - kFrameRoom).expandedTo(QSize(1, 1));
}

void SetFirstSize(QWidget& window, int designWidthTwips, int designHeightTwips)
{
    Qt::Orientations fromContent;
    if (designWidthTwips <= 0)
        fromContent |= Qt::Horizontal;
    if (designHeightTwips <= 0)
        fromContent |= Qt::Vertical;
    QSize wanted(designWidthTwips / kTwipsPerPixel, designHeightTwips / kTwipsPerPixel);
    if (fromContent != Qt::Orientations()) {
        widenLists(window);
        // A window that places its controls itself has sized itself to them.
        const QSize hint = window.layout() ? window.sizeHint() : window.size();
        if (fromContent & Qt::Horizontal)
            wanted.setWidth(std::max(hint.width(), 0));
        if (fromContent & Qt::Vertical)
            wanted.setHeight(std::max(hint.height(), 0));
    }
    fit(window, wanted, fromContent, false);
    if (!window.findChild<QObject*>(QLatin1String(FirstShow::Name), Qt::FindDirectChildrenOnly))
        new FirstShow(window, fromContent);
}

} // namespace qb

/*
 * Drives the chart's bar menu through simulated mouse and key input, for tests that run a command
 * from it or read what it offers. Both entry points right-click the first drawn bar, then follow
 * captions from menu to submenu. The open menu is not passed between the steps but found as the
 * application's active popup. Chart problems are raised as fatal gtest assertions, menu problems
 * through the Journey.
 */
#include "journeys/ChartBarMenu.h"

#include "journeys/Journey.h"

#include "bookings/windows/frmGridItem/frmGridItem.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace qb::journey {

namespace {

// Right-clicks the first bar drawn on the chart, which opens its bar menu.
void rightClickFirstBar(Journey& j, QWidget& w)
{
    // The widget passed in may be the chart itself or a window containing it.
    auto* chart = qobject_cast<frmGridItem*>(&w);
    if (!chart)
        chart = w.findChild<frmGridItem*>();
    ASSERT_NE(chart, nullptr);
    ASSERT_FALSE(chart->DrawnBars().empty()) << "no bar is drawn on the chart";
    QWidget& grid = j.find(w, QStringLiteral("frameGrid"));
    const QRect r = chart->BarRect(chart->DrawnBars().front());
    // Dividing by 15 turns bar coordinates into grid pixels. The click lands mid-height, at half
    // the width but at most 300/15 = 20 pixels from the left edge: left 1500 and width 1200 give
    // (1500 + 300) / 15 = 120.
    const QPoint at((r.left() + std::min(r.width() / 2, 300)) / 15, (r.top() + r.height() / 2) / 15);
    // The bar is a widget of its own on the grid.
    QWidget* target = grid.childAt(at);
    if (!target)
        target = &grid;
    const QPoint local = target->mapFrom(&grid, at);
    QTest::mouseMove(target, local);
    QTest::mousePress(target, Qt::RightButton, {}, local);
    QTest::mouseRelease(target, Qt::RightButton, {}, local);
}

} // namespace

namespace {

// Walks the open bar menu by captions; the menu the walk ends in, null when it ended in a command
// or failed.
QMenu* walk(Journey& j, const QStringList& captions)
{
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    for (const QString& caption : captions) {
        if (!open || !open->isVisible()) {
            j.fail(QStringLiteral("no menu is open for \"%1\"").arg(caption));
            return nullptr;
        }
        QAction* entry = nullptr;
        // Hidden or disabled entries count as not offered. Without a break, the last of several
        // equal captions wins.
        for (QAction* a : open->actions())
            if (a->isVisible() && a->isEnabled() && a->text().remove(u'&') == caption)
                entry = a;
        if (!entry) {
            j.fail(QStringLiteral("the menu %1 offers no \"%2\"").arg(open->objectName(), caption));
            open->close();
            return nullptr;
        }
        j.screenshot(*open, caption);
        QMenu* current = open;
        // Null for a plain command, so any caption after it fails on the next round.
        open = entry->menu();
        QTest::mouseMove(current, current->actionGeometry(entry).center());
        QTest::mouseClick(current, Qt::LeftButton, {}, current->actionGeometry(entry).center());
        // If the click left the submenu closed, the Right key opens it.
        if (open && !open->isVisible() && current->isVisible()) {
            current->setActiveAction(entry);
            QTest::keyClick(current, Qt::Key_Right);
        }
    }
    return open;
}

} // namespace

void chooseOnFirstBar(Journey& j, QWidget& w, const QStringList& captions)
{
    rightClickFirstBar(j, w);
    // A failed ASSERT only leaves the helper that raised it, so the caller must stop here itself.
    if (::testing::Test::HasFatalFailure())
        return;
    walk(j, captions);
}

QStringList offeredOnFirstBar(Journey& j, QWidget& w, const QStringList& path)
{
    rightClickFirstBar(j, w);
    if (::testing::Test::HasFatalFailure())
        return {};
    QMenu* open = path.isEmpty() ? qobject_cast<QMenu*>(QApplication::activePopupWidget()) : walk(j, path);
    QStringList offered;
    if (!open || !open->isVisible()) {
        // Keeps a failure already reported by the walk from being reported twice; a path ending in
        // a command is reported here.
        if (!j.failed())
            j.fail(QStringLiteral("no menu is open at the end of \"%1\"").arg(path.join(QStringLiteral(" > "))));
        return offered;
    }
    j.screenshot(*open, QStringLiteral("offered ") + (path.isEmpty() ? QStringLiteral("bar menu") : path.last()));
    for (QAction* a : open->actions())
        if (a->isVisible() && a->isEnabled() && !a->isSeparator())
            offered << a->text().remove(u'&');
    // Escape closes the menus, the innermost first.
    for (int level = 0; level <= path.size(); ++level) {
        // Looked up afresh each round, as closing one menu leaves its parent active. A path of two
        // captions allows three Escapes.
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            break;
        QTest::keyClick(popup, Qt::Key_Escape);
    }
    if (QApplication::activePopupWidget())
        j.fail(QStringLiteral("the bar menu stays open after Escape"));
    return offered;
}

} // namespace qb::journey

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
    auto* chart = qobject_cast<frmGridItem*>(&w);
    if (!chart)
        chart = w.findChild<frmGridItem*>();
    ASSERT_NE(chart, nullptr);
    ASSERT_FALSE(chart->DrawnBars().empty()) << "no bar is drawn on the chart";
    QWidget& grid = j.find(w, QStringLiteral("frameGrid"));
    const QRect r = chart->BarRect(chart->DrawnBars().front());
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

void chooseOnFirstBar(Journey& j, QWidget& w, const QStringList& captions)
{
    rightClickFirstBar(j, w);
    if (::testing::Test::HasFatalFailure())
        return;
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    for (const QString& caption : captions) {
        if (!open || !open->isVisible()) {
            j.fail(QStringLiteral("no menu is open for \"%1\"").arg(caption));
            return;
        }
        QAction* entry = nullptr;
        for (QAction* a : open->actions())
            if (a->isVisible() && a->isEnabled() && a->text().remove(u'&') == caption)
                entry = a;
        if (!entry) {
            j.fail(QStringLiteral("the menu %1 offers no \"%2\"").arg(open->objectName(), caption));
            open->close();
            return;
        }
        j.screenshot(*open, caption);
        QMenu* current = open;
        open = entry->menu();
        QTest::mouseMove(current, current->actionGeometry(entry).center());
        QTest::mouseClick(current, Qt::LeftButton, {}, current->actionGeometry(entry).center());
        if (open && !open->isVisible() && current->isVisible()) {
            current->setActiveAction(entry);
            QTest::keyClick(current, Qt::Key_Right);
        }
    }
}

} // namespace qb::journey

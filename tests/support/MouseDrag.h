#pragma once
// The mouse dragging one row of a list onto another: pressed on the row, moved with the button
// held (first a little, then over the other row) and released there.

#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QtTest/QTest>

namespace qb::test {

inline void dragRow(QTreeWidget& list, int from, int onto)
{
    QWidget* view = list.viewport();
    const QPoint start = list.visualItemRect(list.topLevelItem(from)).center();
    const QPoint end = list.visualItemRect(list.topLevelItem(onto)).center();
    QTest::mousePress(view, Qt::LeftButton, {}, start);
    for (const QPoint& at : {start + QPoint(0, end.y() > start.y() ? 8 : -8), end}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
    }
    QTest::mouseRelease(view, Qt::LeftButton, {}, end);
}

} // namespace qb::test

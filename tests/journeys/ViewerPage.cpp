#include "journeys/ViewerPage.h"

#include "journeys/Journey.h"

#include "controls/frmCRViewer.h"

#include <QScrollBar>

#include <gtest/gtest.h>

namespace qb::journey {

void expectShown(QWidget& viewer, std::initializer_list<const char*> texts)
{
    auto* shownViewer = qobject_cast<frmCRViewer*>(&viewer);
    ASSERT_NE(shownViewer, nullptr);
    const QString shown = shownViewer->rvReport->document().texts().join(u'\n');
    for (const char* t : texts)
        EXPECT_TRUE(shown.contains(QString::fromLatin1(t))) << t << "\n" << shown.toStdString();
}

void screenshotPageEnd(Journey& j, QWidget& viewer, const QString& what)
{
    for (QScrollBar* bar : viewer.findChildren<QScrollBar*>())
        if (bar->orientation() == Qt::Vertical && bar->isVisible())
            bar->triggerAction(QAbstractSlider::SliderToMaximum);
    j.screenshot(viewer, what);
}

} // namespace qb::journey

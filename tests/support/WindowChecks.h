#pragma once
// Checks of a window as the user first meets it, and its picture kept beside the test programs
// (build/tests/screenshots/<name>.png) for a reviewer to look at.

#include <QSize>
#include <QString>

class QWidget;

namespace qb::test {

// Grabs the shown window into the screenshots folder and checks that something is drawn.
void saveScreenshot(QWidget& window, const QString& name);

// Shows the window and checks its first size on the 1024 by 768 test screen: within the screen,
// at the design size (twips) where there is one and the content fits it, never smaller than its
// content, and every list showing its columns whole. Then saves its screenshot.
void checkFirstSize(QWidget& window, const QString& name, QSize designTwips = {});

} // namespace qb::test

#pragma once
// Checks of a window as the user first meets it, and its picture kept beside the test programs
// (build/tests/screenshots/<name>.png) for a reviewer to look at.
//
// The window test programs run twice under ctest: on a 1024 by 768 screen and, with
// QB_TEST_SCREEN=1280x800, on a 1280 by 800 one (the pictures of the second run carry "-1280x800").

#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

namespace qb::test {

// The test screen's size (1024 by 768 unless the run asks for another).
QSize testScreenSize();

// Grabs the shown window into the screenshots folder and checks that something is drawn.
void saveScreenshot(QWidget& window, const QString& name);

// What a user sees wrong with the shown window: a visible control outside its parent or
// overlapping a sibling, a label, button, choice or tab whose text is cut, and a box (text, choice,
// date or number) with no label beside or above it, unless it is named in `unlabelled` (boxes
// whose design gives them no label). One line per finding.
QStringList geometryFindings(QWidget& window, const QStringList& unlabelled = {});

// Fails the test for each finding of geometryFindings, except for the windows that another change
// is laying out again: their findings are printed for the lead to re-check at merge.
void checkGeometry(QWidget& window, const QString& name, const QStringList& unlabelled = {});

// Shows the window and checks its first size on the test screen: within the screen, at the
// design size (twips) where there is one and the content fits it, never smaller than its
// content, and every list showing its columns whole. Then checks its geometry and saves its
// screenshot.
void checkFirstSize(QWidget& window, const QString& name, QSize designTwips = {},
                    const QStringList& unlabelled = {});

} // namespace qb::test

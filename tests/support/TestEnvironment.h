#pragma once
// Every test case runs with its own home and program folders, its globals reset, the regional
// settings pinned and the clock stopped at a known moment.

#include "platform/types/DateTime.h"

#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QApplication;

namespace qb::test {

// The moment at which the clock stands in every test: 15 March 2024 10:30:00.
DateTime pinnedNow();

// The current test's folders (fresh for each test case).
QString homeFolder();
QString programFolder();
// A fresh temporary folder that lives until the end of the current test case.
QString scratchFolder();

// Pins en-ZA style settings: dd/MM/yyyy, HH:mm:ss, '.' and ','.
void pinRegionalSettings();

// Hooks run before every test case, after the globals are reset (for example, to lay a fresh
// company database). Register them from a static initialiser in the test program.
void registerSetUp(void (*hook)());

// For a test program that needs another screen or the program's own application object: call
// from a static initialiser, before main() makes the application (default 1024 by 768, plain
// QApplication).
void setTestScreen(QSize pixels);
void setApplicationFactory(std::function<std::unique_ptr<QApplication>(int& argc, char** argv)> factory);

} // namespace qb::test

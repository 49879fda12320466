#pragma once
// The program as the executable starts it: its application object, which guards the event loop,
// and everything main() does before and after that loop. The user journeys start the program
// through the same two calls, with their own prompt service installed instead of Qt's dialogs.

#include <QApplication>

#include <optional>

namespace qb {

// The application of the program. An error that escapes an event handler is shown to the user as
// an untrapped run-time error and the program goes on; the end of the program ends the event loop.
class ProgramApplication : public QApplication {
public:
    ProgramApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Names the program, installs its windows and runs the start-up. The exit code when the program
// ended during start-up (released already), nullopt when it lives on in the main window. The
// prompt service must be installed before.
std::optional<int> StartQuellbay();
// After the event loop has ended: releases what the program still holds, and the main window.
void EndQuellbay();

} // namespace qb

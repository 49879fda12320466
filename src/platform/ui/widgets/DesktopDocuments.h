#pragma once
// Files and addresses shown with the desktop's program for them, as the shell's "open" does. The
// desktop is asked through xdg-open; QB_DESKTOP_OPENER, when set, names the program asked instead
// (the tests name one that succeeds or one that fails). A page the program wrote itself (an HTML
// file) that the desktop cannot show, because it has no program for it or that program failed,
// comes up in a window of the program's own: the user always gets to read it.

#include <QString>
#include <QUrl>

#include <functional>

class QDialog;

namespace qb::desktop {

// The address of a path (backslashes taken as separators, relative to the working folder) or the
// address itself.
QUrl documentUrl(const QString& pathOrAddress);

// Hands the address to the desktop. `refused` runs, at once or later from the event loop, when the
// desktop has no program for it or its program ended with a failure.
void handToDesktop(const QUrl& url, std::function<void()> refused);

// Shows the file or address with the desktop; an HTML file that the desktop refuses is shown in
// a page window. Never raises.
void showDocument(const QString& pathOrAddress);

// The page window: the HTML file as a plain page, titled as the page, over the window the user is
// working in (modal over a modal window, which would otherwise keep it out of reach). It closes
// with "Close" or Escape and is deleted then.
QDialog* showPageWindow(const QString& path);

} // namespace qb::desktop

#pragma once
// Printing and report display shared by every window: the HTML report file and the way a
// document is shown to the user.

#include <QString>

#include <functional>

namespace qb {

// "TempReport.html" in the temporary folder: the one file every HTML report replaces.
QString TempReportPath();

// Shows a file or an address with the desktop's program for it. The windows layer installs the
// way to show it; tests install a recorder.
void OpenDocument(const QString& pathOrAddress);
void setDocumentOpener(std::function<void(const QString&)> open);

} // namespace qb

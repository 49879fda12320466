#pragma once
// The words the chart's units share: the installed vocabulary with the chart's own fallbacks, and
// the status names.

#include <QString>

namespace qb {

class clsCaptions;

// A word of the installed vocabulary; the fallback while none is installed.
QString captionOr(const QString& (clsCaptions::*member)() const, const QString& fallback);
// The name of a status table entry.
QString statusText(int entry);

} // namespace qb

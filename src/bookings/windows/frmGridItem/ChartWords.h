#pragma once
// The words the chart's units share: the status names (the vocabulary is core's CaptionWord).

#include <QString>

namespace qb {

// The name of a status table entry.
QString statusText(int entry);

} // namespace qb

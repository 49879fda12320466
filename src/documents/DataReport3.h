#pragma once
// The narrow receipt with one tax total whose company header stands in a rectangle: the departure
// receipt of a company under the levy scheme prints on it. Callers take the shared instance,
// write its labels, bind or empty its detail, and print it through PrintReportOnPrinter; the
// receipt's company lines and empty data source are the till receipt's
// (FillReceiptCompanyLines, SetEmptyDatasource).

#include "platform/report/DataReport.h"

#include <QStringList>

namespace qb {

// The shared instance, loaded afresh from its layout (and initialised) when it is first used or
// was unloaded since.
report::DataReport& DataReport3();

// The section and control names callers write, for the layout's test.
QStringList DataReport3SectionNames();
QStringList DataReport3ControlNames();

} // namespace qb

#pragma once
// The document layouts behind the seams of the windows that print them, installed at start.

#include <cstdint>

#include <QString>

namespace qb {

class POSConsolidatedDocument;

// Generates the point-of-sale invoice or credit note and prints its copies on the window's report
// printer, or shows it in the report viewer as the printer setting says.
void PrintPOSDocument(POSConsolidatedDocument& document, const QString& printerName, std::int16_t copies);

void DocumentsWindowsInstall();

} // namespace qb

#pragma once
// The till slip "TAX CREDIT NOTE" of a saved point-of-sale credit note, read back from the
// database onto the shared till layout: one row per charge code (lines of a code summed, a
// charge no longer on file left off), the tax worked out line by line.

#include <QString>

#include <cstdint>

namespace qb {

namespace report {
class DataReport;
}

// False when the document is not there.
bool FillCreditNoteSlip(report::DataReport& report, std::int32_t documentId, const QString& orderNumber);
// Id 0 prints nothing. A failure shows "Cancelled Transaction" and prints nothing; the credit
// note stays saved.
void PrintCreditNoteSlip(std::int32_t documentId, const QString& orderNumber, const QString& printer);

} // namespace qb

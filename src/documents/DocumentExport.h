#pragma once
// Writing a laid-out designer document as a PDF file, and the figures the point-of-sale document
// layouts are handed: shared by the statement e-mails and the bulk document runs.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>

namespace qb {

namespace report {
class CrystalReport;
}

// Writes a loaded designer to path as PDF, all pages, without a prompt; raises on failure.
void ExportDesignerToPdf(report::CrystalReport& report, const QString& path);

// The discount a point-of-sale document's lines carry, tax included, each line to the cent.
Currency POSDocumentDiscount(std::int32_t transactionId);

} // namespace qb

#pragma once
// One point-of-sale or work-order money document on the till slip: the lines summed per charge,
// the tax split out of each line, the discount grossed up by its tax, and the slip printed on the
// slip printer or written as a PDF file. A document that cannot be laid out shows "Cancelled
// Transaction", is written to the error log and listed in the run's result; the run goes on.

#include "documents/ContractInvoiceRun.h"
#include "platform/types/Currency.h"
#include "platform/types/Variant.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

namespace report {
class DataReport;
}

namespace TransactionSlip {

// One line of the document as read.
struct Line {
    QString Rate;
    Variant Qty;
    Currency InclAmount;
    Currency TaxPerc;
    Currency Discount;
    QString Description;
};

// One printed row: the lines of a charge, in the order the charge first occurs.
struct Row {
    QString Code;
    Currency Qty;
    Currency Amount;
    Currency Tax;
    QString Description;
};

struct Figures {
    std::vector<Row> Rows;
    Currency DiscountTotal;
    Currency TaxTotal;
};

// The tax part of a tax-inclusive amount, to the cent.
Currency TaxPart(Currency inclusive, Currency taxPercent);
Figures FiguresOf(const std::vector<Line>& lines);

enum class Kind {
    PrintInvoice,       // "TAX INVOICE" on the slip printer
    PrintCreditNote,    // "TAX CREDIT NOTE" on the slip printer
    ExportCreditNote,   // the credit note as a PDF file
    ExportInvoice,      // the shop invoice as a PDF file
};

// Lays the document out on the slip; false when the document is not there. Raises when a part
// of it cannot be read (no lines, a branch that is gone).
bool Fill(report::DataReport& slip, std::int32_t id, Kind kind, QString* fileName = nullptr);

// Id 0 does nothing.
void PrintInvoiceSlip(std::int32_t id, const QString& printer, BulkRunResult& result);
void PrintCreditNoteSlip(std::int32_t id, const QString& printer, BulkRunResult& result);
void ExportCreditNoteSlip(std::int32_t id, const QString& folder, BulkRunResult& result);
void ExportPosInvoice(std::int32_t id, const QString& folder, BulkRunResult& result);

} // namespace TransactionSlip
} // namespace qb

#pragma once
// The shift window's slips: a document that is not a sale on the till receipt layout, and the
// transaction and shift summary slips on their own layouts, filled from the detail grid and from
// the shift's documents.

#include "platform/report/DataReport.h"
#include "platform/types/Currency.h"
#include "platform/types/Variant.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

namespace db {
class Recordset;
}

// The shared instances, loaded afresh when first used or unloaded since.
report::DataReport& DRRePrintTransaction();
report::DataReport& DRTableWaitronC();

// The page header of the transaction summary slip, as the shift window shows it.
struct TransactionSummaryHeader {
    QString Cashier;      // the user of the selected shift
    QString ShiftNum;     // the selected user shift
    QString Supervisor;   // the supervisor signed in at the window
    QString SuperShift;   // the window's supervisor shift
    QString TransDate;    // the shown document's creation time
};

// What the shift summary slip's labels show besides its lines.
struct ShiftSummaryTotals {
    QString ShiftNumber;  // empty for a shift without documents
    QString InvoiceNum;
    Variant ShiftStart;
    Variant ShiftEnd;
    Currency Table;
    Currency TakeAway;
    Currency Delivery;
    Currency Bar;
    Currency All;
};

class ShiftSlips {
public:
    // A document that is not a sale shown on screen as a "RECEIPT" slip, with the signed-in
    // user as its printer; false for a sale, which is printed from its lines instead. A document
    // that no longer exists is told and gives true.
    static bool PrintPaymentReceiptSlip(std::int32_t documentId);

    // The slip lines ("Item", "ItemPrice") of the detail grid's rows (each row's cells from
    // column 0; rows with an empty column 0 are skipped) in the columns of the shift's location,
    // each line at its amount as rung up and each removal taken off, and their total, which is
    // what the sale stands at. A cell that is not a number where one is read raises 13.
    static std::shared_ptr<db::Recordset> TransactionSummaryLines(const std::vector<QStringList>& rows,
                                                                  std::int32_t location, Currency& total);
    static void FillTransactionSummarySlip(report::DataReport& report, const std::shared_ptr<db::Recordset>& lines,
                                           const TransactionSummaryHeader& header, Currency total);
    // On the supervisor printer.
    static void PrintTransactionSummarySlip(const std::vector<QStringList>& rows, std::int32_t location,
                                            const TransactionSummaryHeader& header);

    // The documents of one user shift in ID order ("Trans", "TableNum", "TableTotal"), voided
    // ones included, with the totals by order type.
    static std::shared_ptr<db::Recordset> ShiftSummaryDocuments(const QString& shiftNumber, ShiftSummaryTotals& totals);
    // The waitron (the signed-in user), the shift number and the five totals; the restaurant's
    // cash-up fills the layout's lines itself and prints through here too.
    static void FillShiftSummaryLabels(report::DataReport& report, const ShiftSummaryTotals& totals);
    // The shift's invoice number and times, which the shift window's slip shows.
    static void FillShiftSummaryPeriod(report::DataReport& report, const ShiftSummaryTotals& totals);
    // On the waitron printer.
    static void PrintShiftSummarySlip(const QString& shiftNumber);

    // The names the fillers touch, for the layouts' test.
    static QStringList TransactionSummaryNames();
    static QStringList ShiftSummaryNames();
};

} // namespace qb

#pragma once
// What a till pay-out prints: the A4 credit note of a customer pay-out (unless the company
// sends its point-of-sale documents to the slip printer) or a slip on the shared till layout
// built from the pay-out as the window shows it. A reprint fills it again with the same number
// and the date and time of the reprint.

#include "pos/PayoutKinds.h"
#include "pos/PosCreditNote.h"

#include <QString>

#include <cstdint>

namespace qb {

class collReservationAddCosts;

namespace report {
class DataReport;
}

// The A4 credit note for a cash-sales or account pay-out with the slip-printer option off.
bool PrintsPayoutCreditNote(bool posToSlipPrinter, PayoutChoice choice, PayoutKind cashOption);
QString PayoutSlipTitle(PayoutChoice choice, PayoutKind cashOption);

// The A4 credit note's parameters: the layout reads the rest from the saved document.
POSConsolidatedCreditNoteParameters PayoutCreditNoteParameters(const QString& number, std::int32_t id,
                                                               const QString& shiftNumber, const QString& custCode);

struct PayoutSlipTexts {
    QString Title;
    int Position = -1;              // the payment-type list's position; -1 none
    QString PaymentTypeText;
    QString CashbookDescription;
    QString CardType;
    QString BankType;
    QString PaymentNumber;
    PayoutEntries Entries;
    QString PayoutAmount;           // as the window shows it
    QString ShiftNumber;
    QString DocumentNumber;
};

void FillPayoutSlip(report::DataReport& report, const PayoutSlipTexts& texts, collReservationAddCosts& lines);
void PrintPayoutSlip(const PayoutSlipTexts& texts, collReservationAddCosts& lines, const QString& printer);

} // namespace qb

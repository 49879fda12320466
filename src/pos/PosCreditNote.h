#pragma once
// Accepting a point-of-sale credit note: the checks before anything is written, the shift the
// document takes, and the save, which in one write transaction takes the credit-note number,
// raises the invoice's credited amount, lowers the customer's balance and stores the document
// (type 7, on account, linked to the invoice) with its negative lines. The shift it takes is the
// work-order credit note's (CreditNoteShift). Also the A4 credit note's
// parameters and the seam that prints it. Nothing here shows a message.

#include "pos/CreditNoteLines.h"
#include "pos/SaleSlip.h"

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace qb {

class collTransactionLines;

struct AcceptCheckInput {
    Currency CreditNoteTotal;   // lblCNIncl
    bool CashierBranch = false;
    bool InvoiceUserBranch = false;
    std::function<QString()> CashierShift;
    std::function<QString()> InvoiceUserShift;
    std::function<bool()> DateInPeriod;
};

struct AcceptCheck {
    enum class Outcome { Nothing, Refused, Ask };
    Outcome outcome = Outcome::Ask;
    QString message;
    QString cashierShift;
    QString invoiceUserShift;
};

inline constexpr auto CreditNoteQuestion = u"Would you like to proceed with the Credit Note processing?";
inline constexpr auto CreditNoteCreatedMessage = u"POS Credit Note Created.";
inline constexpr auto CreditedMeanwhileMessage =
    u"Another Credit Note was saved against this Invoice since it was selected. Select the Invoice again.";
// The document is saved but no A4 credit-note layout is installed to print it on.
inline constexpr auto CreditNoteNotPrintedMessage =
    u"The credit note is saved, but it could not be printed: no credit note layout is installed.";

// The shift checks, then the date; nothing is asked once one refuses.
AcceptCheck CheckCreditNoteAccept(const AcceptCheckInput& input);

// The invoice number of the heading "I N V O I C E - number".
QString InvoiceNumberFromHeading(const QString& heading);

// One negative line per line whose credited amount is above 0.
std::shared_ptr<collTransactionLines> BuildCreditNoteLines(const std::vector<CreditNoteLine>& lines);

struct PosCreditNoteInput {
    QString ClientCode;
    std::int32_t InvoiceId = 0;
    std::int32_t InvoiceTableNum = 0;
    QString InvoiceOrderNumber;
    QString InvoiceNumber;                   // for the store of the document
    DateTime Date;                           // dpPaymentDate
    std::vector<CreditNoteLine> Lines;
    std::vector<std::int32_t> EarlierDocuments;   // the linked documents seen when the invoice was loaded
};

struct SavedPosCreditNote {
    bool refused = false;    // credited elsewhere meanwhile: nothing written
    std::int32_t Id = 0;
    QString Number;
    QString ShiftNumber;
    Currency Price1;         // negative
};

// The invoice's credited amount raised by the amount (an empty one taken as 0); no row, nothing.
void AddToInvoiceCreditNoteAmount(std::int32_t invoiceId, Currency amount);

// A failure writes nothing (the parameters are reloaded) and reaches the caller.
SavedPosCreditNote SaveCreditNote(const PosCreditNoteInput& input, const QString& shift);

// The A4 credit note takes the A4 invoice's parameters, without an address or tax code.
using POSConsolidatedCreditNoteParameters = POSConsolidatedInvoiceParameters;
// Generates and prints the A4 credit note; installed by the A4 layouts' folder. Empty: nothing
// is printed.
using POSConsolidatedCreditNotePrint =
    std::function<void(const POSConsolidatedCreditNoteParameters& parameters, const QString& printer)>;
POSConsolidatedCreditNotePrint& POSConsolidatedCreditNotePrinter();

} // namespace qb

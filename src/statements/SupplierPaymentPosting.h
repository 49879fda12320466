#pragma once
// Recording a payment to the supplier of a sub-hire: the payment row, the sub-hire paid in full
// and its booking's status, written together; then the supplier journal line in the package.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

namespace qb {

class clsReservation;
class clsSubhire;

struct SupplierPaymentEntry {
    Currency Amount;
    QString RefNum;
    DateTime PaymentDate;
};

struct SupplierPaymentOutcome {
    bool PaidInFull = false;
    // Empty when the journal line was posted; otherwise why not (the payment stays recorded).
    QString JournalError;
};

// The refusal of an amount above what may be paid now.
QString PaymentAboveAmountText();

// The row, the sub-hire's PaidInFull and the booking's status "B" to "F" are written in one
// transaction, inside which the paid total is read again: an amount above the payable amount as it
// now stands is refused with PaymentAboveAmountText (an Error), and nothing is written. Paid in full
// once the paid total reaches the supplier invoice total at cents. After the commit the journal is
// posted. On an error the objects may hold unsaved changes: the caller loads them again.
SupplierPaymentOutcome MakeSupplierPayment(clsSubhire& subhire, clsReservation& booking,
                                           const SupplierPaymentEntry& payment);

// The supplier journal line of a recorded payment: empty when the package took it, otherwise the
// package's text (or why the link could not be reached).
QString PostSupplierPaymentJournal(const clsSubhire& subhire, const SupplierPaymentEntry& payment);

} // namespace qb

#pragma once
// The document-number series of money documents: a prefix and five digits (REC00001), the next
// number worked out from the highest one saved in TransactionHeader for the series.

#include <QString>

#include <functional>

namespace qb {

class clsTransaction;

// The series prefix the document's transaction type and payment type select; empty for a pay-out
// type whose payment type has no series.
QString DocumentSeries(const clsTransaction& transaction);
// The highest saved number of the document's series, the series template ("REC00000") when none
// is saved, or the empty text when the document has no series. The document is not changed.
QString NextDocumentNumber(const clsTransaction& transaction);
// Gives a document without a number the next one of its series. It must run inside the write
// transaction that saves the document (the error "Invalid procedure call or argument"
// otherwise), so that no other workstation can take the same number in between; a number that
// some document of another series, or a line of the invoice history, already holds is stepped
// past.
void AssignDocumentNumber(clsTransaction& transaction);

// Whether some document holds the number already: a money document (TransactionHeader's
// DocumentNum) or a line of the own ledger's invoice history (History's Inv_Id), letters in
// either case.
bool DocumentNumberHeld(const QString& number);
// The first number from `number` on (that number itself first) that `held` finds free, stepped
// with NextAlphaNumericCode. Like AssignDocumentNumber it runs only inside the write transaction
// that takes the number ("Invalid procedure call or argument" otherwise), so that no other
// workstation can take it in between. When the steps come round to a number tried before, every
// number of that form is held: an error, and no number.
QString FirstFreeDocumentNumber(const QString& number, const std::function<bool(const QString&)>& held);

// Numbers and saves a document in one write transaction. On failure nothing is stored, the
// document keeps the number it had before and the records are put back as they were.
void SaveNumberedTransaction(clsTransaction& transaction);

} // namespace qb

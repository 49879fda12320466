#pragma once
// The document-number series of money documents: a prefix and five digits (REC00001), the next
// number worked out from the highest one saved in TransactionHeader for the series.

#include <QString>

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
// some document of another series already holds is stepped past.
void AssignDocumentNumber(clsTransaction& transaction);

// Numbers and saves a document in one write transaction. On failure nothing is stored, the
// document keeps the number it had before and the records are put back as they were.
void SaveNumberedTransaction(clsTransaction& transaction);

} // namespace qb

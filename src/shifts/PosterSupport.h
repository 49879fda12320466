#pragma once
// What the credit-note, supplier-document and refund posters share: the package's tax type of a
// line, the store a line without one goes to, the customer's Evolution link code, and the hand
// back of a document's outcome to the posting state.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>

namespace qb {

class PastelDocumentHeader;
class ShiftPostingState;

namespace postersupport {

// The package's tax type of one of the own tax codes (its TaxIndex in the tax table) when
// packageTaxType is set, else the own code itself. A code outside 0 to 99 is the subscript error.
std::int16_t PackageTaxCode(std::int16_t taxCode, bool packageTaxType);
// The line's store; when empty, the package's default store under Evolution, else "001".
QString StoreOrDefault(const QString& store);
// Under Evolution the customer's link code (or its number) when the customer exists; the code
// as given otherwise.
QString PackageCustomerCode(const QString& customerCode);
// Date part of a date and time.
DateTime DatePart(const DateTime& value);
Currency Absolute(Currency amount);
// amount / qty in floating point, kept as currency; 0 when qty is 0.
Currency UnitPrice(Currency amount, Currency qty);

// The document's outcome: refused, DocumentError takes the package's text and no number is kept;
// taken, the number is kept and the import results list the document. A package that answers
// neither a number nor a reason has not filed the document, which is said so. True when taken.
bool HandBack(ShiftPostingState& state, const PastelDocumentHeader& header, const QString& number,
              const QString& kind, Currency total);

} // namespace postersupport
} // namespace qb

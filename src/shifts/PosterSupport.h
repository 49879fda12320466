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

// Customer invoices.

// The customer a money document is invoiced to: its booking's client, else its contract's, else
// its long-term contract's, else its own code; under Evolution the package's code of that
// customer. Empty when the document does not exist.
QString PackageCustomerCode(std::int32_t transactionId);
// Whether an Evolution document's amounts are in the customer's foreign currency, and the rate
// that converts them to it (0: the amounts are taken as they are).
struct ForeignCurrency {
    bool inForeignCurrency = false;
    double rate = 0;
};
ForeignCurrency CustomerForeignCurrency(const QString& customerCode, const DateTime& date,
                                        const QString& reference);
// The job code of the posting shift's user by the front end his rights give.
QString JobCodeForShiftUser(const ShiftPostingState& state);

} // namespace postersupport
} // namespace qb

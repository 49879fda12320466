#pragma once
// What the credit-note, supplier-document and refund posters share: the package's tax type of a
// line, the store a line without one goes to, the customer's Evolution link code, and the hand
// back of a document's outcome to the posting state.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace qb {

class PastelDocumentHeader;
class ShiftPostingState;
class clsRate;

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

// What the package totals a document of the saved transaction's lines to when they are filed at
// their absolute quantities in the charge's units, at the unit prices they are sent at (credit
// notes and supplier invoices); nothing when it has no lines.
std::optional<Currency> AbsoluteLinesTotal(std::int32_t transactionId);
// The same of a customer invoice of the saved transaction's lines: grouped by charge and store,
// each group at its unit price in the charge's units, or (not grouped) each line once at its
// amount; nothing when it has no lines.
std::optional<Currency> InvoiceLinesTotal(std::int32_t transactionId, bool grouped);

// Whether a customer's document is in its foreign currency, and the rate that converts its
// amounts (0: none). Only Evolution keeps foreign currencies; with UseLocalFC a customer of a
// foreign currency of its own is posted converted at the day's rate.
struct ForeignCurrency {
    bool AmountsInForeignCurrency = false;
    double Rate = 0;
};
ForeignCurrency CustomerForeignCurrency(const QString& packageCustomer, const DateTime& date,
                                        const QString& reference);

// The cost code of the shift user's front end, by the first of his front-end rights in the
// order restaurant, bar, shop: none when that is a till without one; the restaurant's without any.
QString JobCodeForShiftUser(const ShiftPostingState& state);

// The document's outcome: refused, DocumentError takes the package's text and no number is kept;
// taken, the number is kept and the import results list the document. A package that answers
// neither a number nor a reason has not filed the document, which is said so; one that answers a
// blank number filed it without one. True when taken.
bool HandBack(ShiftPostingState& state, const PastelDocumentHeader& header, const QString& number,
              const QString& kind, Currency total);

// The customer a money document is posted to: the booking's client, else the hire contract's,
// else the long-term contract's, else the document's own code; under Evolution then its link
// code as PackageCustomerCode gives it. Empty when there is no such document.
QString PackageCustomerCode(std::int32_t transactionId);

} // namespace postersupport
} // namespace qb

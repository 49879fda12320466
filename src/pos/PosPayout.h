#pragma once
// Accepting a till pay-out: the overtype check, the shift of an account pay-out, the tax of the
// lines shown, and the save, which in one write transaction takes the credit-note or supplier
// invoice number, lowers an account customer's balance and stores the money document (type 7)
// with its negative lines and its document number. Nothing here shows a message.

#include "pos/PayoutItems.h"
#include "pos/PayoutKinds.h"

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace qb {

class collTransactionLines;

inline constexpr auto PayoutOvertypedMessage =
    u"Double click on Price Incl that was overtyped\nand then press Enter to save the new value.";
inline constexpr auto PayoutDateOutOfPeriodMessage = u"The Payment Date is out of period.";
inline constexpr auto PayoutDateOutOfPeriodTitle = u"Date out of period";

// The cells may differ from the amount shown by 0.05 at most.
bool PayoutOvertypeCheckPasses(Currency totalOfPriceInclCells, const QString& payoutAmountText);

// What stops Accept before a number is taken: the overtype check, then the date. Empty when
// nothing does.
struct PayoutRefusal {
    QString Message;
    QString Title;
};
PayoutRefusal CheckPayoutAccept(Currency totalOfPriceInclCells, const QString& payoutAmountText,
                                const std::function<bool()>& dateInPeriod);

// The document's tax from the shown cells: minus (inclusive less exclusive), each in cents.
Currency PayoutTaxAmount(const std::vector<PayoutLineRow>& rows);

// One negative line per pay-out line; the charges' supplier tax codes when asked.
std::shared_ptr<collTransactionLines> BuildPayoutLines(collReservationAddCosts& lines, bool useSupplierTaxCodes);

// The shift an account pay-out is saved under, and the message to show first (empty when none):
// a corporate customer at an invoice-user branch takes the one open invoice-user shift.
struct PayoutShift {
    QString ShiftNumber;
    QString Message;
};
PayoutShift AccountPayoutShift(const QString& customerCode, const QString& currentShift);

struct SavedPayout {
    std::int32_t Id = 0;
    QString Number;      // InvoiceNum
    QString CustCode;
    QString DocumentNum;
};

// A failure writes nothing (the parameters are reloaded) and reaches the caller.
SavedPayout SavePayout(PayoutItems& items, const RefundTenderPanel& panel, const PayoutCounterparty& party,
                       const QString& shiftNumber, bool xeroInterface);

} // namespace qb

/*
 * Translates a payment kind into the description of its Evolution batch, using a constant table
 * that is built on the first call.
 */
#include "ledgerlink/modLedgerlink/PaymentKinds.h"

#include <map>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

QString EvoBatchNameForPaymentKind(std::int16_t kind)
{
    static const std::map<std::int16_t, QString> names = {
        {ttSales, u"Kestra Cash Sales"_s},
        {ttDeparture, u"Kestra Customer Payments"_s},
        {ttDepositApplied, u"Kestra Deposit Applications"_s},
        {ttPayout, u"Kestra Customer Payouts"_s},
        {ttUnallocatedFunds, u"Kestra Unallocated Funds"_s},
        {ttNegativeReceipts, u"Kestra Negative Receipts"_s},
        {ttSupplierPayment, u"Kestra Supplier Payments"_s},
        {ttChargeRefund, u"Kestra Charge Refunds"_s},
        {ttDepositForfeit, u"Kestra Deposit Forfeits"_s},
        {ttSupplierPayout, u"Kestra Supplier Payouts"_s},
    };
    const auto it = names.find(kind);
    // Kinds such as ttAccount and ttDepositPaid, like numbers outside the enum, have no entry and
    // end here as an empty text instead of an exception.
    return it == names.end() ? QString() : it->second;
}

} // namespace qb::ledgerlink::lib

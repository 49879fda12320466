#pragma once
// The kinds of payment transaction and the Evolution cashbook batch of each.

#include <QString>

#include <cstdint>

namespace qb::ledgerlink::lib {

enum KestraTransactionType : std::int16_t {
    ttNone = -1,
    ttSales = 0,
    ttDeparture = 1,
    ttAccount = 2,
    ttDepositPaid = 3,
    ttDepositRaised = 4,
    ttDepositApplied = 5,
    ttDepositRefunded = 6,
    ttPayout = 7,
    ttUnallocatedFunds = 8,
    ttPaymentReversal = 9,
    ttNegativeReceipts = 10,
    ttCompositeReceipt = 11,
    ttSupplierPayment = 12,
    ttChargeRefund = 13,
    ttDepositForfeit = 14,
    ttSupplierPayout = 15,
};

// The batch description; empty for a kind without a batch.
QString EvoBatchNameForPaymentKind(std::int16_t kind);

} // namespace qb::ledgerlink::lib

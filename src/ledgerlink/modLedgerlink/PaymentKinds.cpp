#include "ledgerlink/modLedgerlink/PaymentKinds.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

QString EvoBatchNameForPaymentKind(std::int16_t kind)
{
    switch (kind) {
    case ttSales:
        return u"Kestra Cash Sales"_s;
    case ttDeparture:
        return u"Kestra Customer Payments"_s;
    case ttDepositApplied:
        return u"Kestra Deposit Applications"_s;
    case ttPayout:
        return u"Kestra Customer Payouts"_s;
    case ttUnallocatedFunds:
        return u"Kestra Unallocated Funds"_s;
    case ttNegativeReceipts:
        return u"Kestra Negative Receipts"_s;
    case ttSupplierPayment:
        return u"Kestra Supplier Payments"_s;
    case ttChargeRefund:
        return u"Kestra Charge Refunds"_s;
    case ttDepositForfeit:
        return u"Kestra Deposit Forfeits"_s;
    case ttSupplierPayout:
        return u"Kestra Supplier Payouts"_s;
    default:
        return QString();
    }
}

} // namespace qb::ledgerlink::lib

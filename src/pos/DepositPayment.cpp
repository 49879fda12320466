#include "pos/DepositPayment.h"

#include "bookings/clsDeposits.h"
#include "core/modDataAccess.h"
#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "platform/types/Variant.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency money(const Variant& value) { return value.isNull() ? Currency() : value.toCurrency(); }

struct VoidedPayment {
    QString date;
    Currency amount;
};

} // namespace

DepositFigures DepositPayment::ShowBookingDeposit(std::int32_t bookingNum)
{
    clsDeposits deposit;
    deposit.setResNum(bookingNum);
    return {deposit.Amount().toFixed(2),
            (deposit.AmountPaid() - deposit.ForfeitAmount() - deposit.RefundAmount()).toFixed(2),
            (deposit.Amount() - deposit.AmountPaid()).toFixed(2)};
}

QList<DepositHistoryLine> DepositPayment::FillDepositHistory(std::int32_t bookingNum)
{
    // The voids are read once and looked up by document, not asked for line by line.
    QHash<std::int32_t, VoidedPayment> firstVoid;
    const db::RecordsetPtr voids =
        OpenCompanyRecordset(u"SELECT TransId, CreationDate, Amount FROM TransactionDeletedPayments ORDER BY ID"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !voids->eof(); voids->moveNext()) {
        const std::int32_t transId = voids->value(u"TransId"_s).toInt32();
        if (!firstVoid.contains(transId))
            firstVoid.insert(transId, {voids->value(u"CreationDate"_s).toString(), money(voids->value(u"Amount"_s))});
    }
    voids->close();

    QList<DepositHistoryLine> lines;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ID, CreationTimeStamp, Price1, Price2, TransactionType FROM TransactionHeader "
        u"WHERE BookingNum = ? AND (TransactionType = 3 OR TransactionType = 6) ORDER BY DocumentNum"_s,
        {Variant(bookingNum)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const QString date = rs->value(u"CreationTimeStamp"_s).toString();
        const Currency price1 = money(rs->value(u"Price1"_s));
        const Currency price2 = money(rs->value(u"Price2"_s));
        if (rs->value(u"TransactionType"_s).toInt32() == 3) {
            lines.append({date, u"Deposit"_s, price1.toFixed(2)});
        } else {
            if (price1 != Currency())
                lines.append({date, u"Refund"_s, (-price1).toFixed(2)});
            if (price2 != Currency())
                lines.append({date, u"Forfeit"_s, (-price2).toFixed(2)});
        }
        const auto voided = firstVoid.constFind(rs->value(u"ID"_s).toInt32());
        if (voided != firstVoid.constEnd())
            lines.append({u"Transaction Voided ("_s + voided->date + u')', QString(), (-voided->amount).toFixed(2)});
    }
    rs->close();
    return lines;
}

} // namespace qb

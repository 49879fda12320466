/*
 * Decides deposit steps and dates from plain values, without stored state. The moves are compared
 * in the order raise, apply, refund, so a window that is two steps ahead of the stored row needs
 * two saves.
 */
#include "contracts/ContractDepositMoves.h"

using namespace Qt::StringLiterals;

namespace qb {

ContractDepositMove NextContractDepositMove(const DepositSteps& window, const DepositSteps& stored)
{
    if (window.raised && !stored.raised)
        return ContractDepositMove::Raise;
    if (window.applied && !stored.applied)
        return ContractDepositMove::Apply;
    if (window.refunded && !stored.refunded)
        return ContractDepositMove::Refund;
    return ContractDepositMove::None;
}

OpenDepositOffer OfferForOpenDeposit(Currency amount, Currency paid, const QDate& earliest, const QDate& today)
{
    OpenDepositOffer offer;
    // An earliest date equal to today still leaves a date to choose, so only a later one withholds
    // both offers.
    if (earliest.isValid() && earliest > today)
        return offer;
    offer.refund = paid > Currency();
    offer.apply = amount == paid;
    return offer;
}

QDate EarliestDepositMoveDate(const QDate& lastRollMonth, const std::vector<QDate>& receipts)
{
    // Without a roll the bound becomes 1 January 1900. After a roll in March 2024 it is 1 April
    // 2024, and a last receipt on 10 April moves it to 10 April.
    const QDate month = lastRollMonth.isValid() ? lastRollMonth : QDate(1899, 12, 1);
    QDate bound = QDate(month.year(), month.month(), 1).addMonths(1);
    if (!receipts.empty() && receipts.back().isValid() && bound <= receipts.back())
        bound = receipts.back();
    return bound;
}

QString FirstPaymentText(const std::vector<QDate>& receipts, const QString& shortDateFormat)
{
    if (receipts.size() <= 1)
        return {};
    return u"(First Payment Date : "_s + receipts.front().toString(shortDateFormat) + u")"_s;
}

Currency ShownRefund(Currency paid, Currency interest, Currency forfeit) { return paid + interest - forfeit; }

Currency AmountOrZero(const QString& text)
{
    return Currency::parse(text.trimmed()).value_or(Currency());
}

} // namespace qb

/*
 * Works out charged periods, deposit splits and journal previews from values passed in, without
 * keeping state. The three split functions start from a different known figure and derive the
 * other two, sharing money and percentageOf so that their texts agree in form. The journal
 * previews only build lines for display and post nothing.
 */
#include "contracts/ContractBookingRules.h"

#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }
Currency amountOf(const QString& text)
{
    // Text that is not a number counts as 0.
    const Variant v(text);
    return v.isNumeric() ? v.toCurrency() : Currency();
}

QString percentageOf(Currency forfeit, Currency paid)
{
    // Avoids dividing by zero when nothing was paid.
    if (paid == Currency())
        return u"0"_s;
    // Two decimals, halves to the even digit.
    const double perc = std::nearbyint(forfeit.toDouble() / paid.toDouble() * 100.0 * 100.0) / 100.0;
    return Variant(perc).toString();
}

} // namespace

std::int32_t ChargedPeriods(std::int32_t rateUnit, const QDate& dateOut, const QTime& timeOut, const QDate& dateIn,
                            const QTime& timeIn, std::int32_t graceHours)
{
    const auto days = static_cast<std::int32_t>(dateOut.daysTo(dateIn));
    switch (rateUnit) {
    case rateunit::Daily: {
        const std::int32_t minutes = (timeIn.msecsSinceStartOfDay() - timeOut.msecsSinceStartOfDay()) / 60000;
        // Out 08:00, in 10:30 with 2 grace hours: 150 - 120 = 30 minutes over, so one more day. A
        // return at exactly 10:00 adds none, and an earlier time takes no day off.
        return days + (minutes - graceHours * 60 > 0 ? 1 : 0);
    }
    case rateunit::Weekly:
        // Both end dates count: the 1st to the 7th is 6 days apart, and (6 + 1) / 7 charges one
        // week.
        return (days + 1) / 7;
    case rateunit::Monthly: {
        // 15 January to 31 March ends on 1 April: 3 months apart, less one because 15 > 1, so 2. 1
        // to 31 January gives 1.
        const QDate end = dateIn.day() == dateIn.daysInMonth() ? dateIn.addDays(1) : dateIn;
        if (end.year() == dateOut.year() && end.month() == dateOut.month())
            return 0;
        const std::int32_t months = 12 * (end.year() - dateOut.year()) + (end.month() - dateOut.month());
        return dateOut.day() > end.day() ? months - 1 : months;
    }
    case rateunit::UserDefined:
        return 1;
    default:
        return 0;
    }
}

DepositSplit SplitByForfeitPercentage(Currency paid, double forfeitPerc)
{
    const QString forfeit = vbFormat(Variant(paid.toDouble() * forfeitPerc / 100.0), u"0.00"_s);
    // The refund is taken from the forfeit as rounded, so the two add up to the paid amount:
    // 100.00 at 33.333 % gives 33.33 and 66.67.
    return {forfeit, money(paid - amountOf(forfeit)), Variant(forfeitPerc).toString()};
}

DepositSplit SplitByForfeitAmount(Currency paid, Currency forfeit)
{
    return {money(forfeit), money(paid - forfeit), percentageOf(forfeit, paid)};
}

DepositSplit SplitByRefundAmount(Currency paid, Currency refund)
{
    const Currency forfeit = paid - refund;
    return {money(forfeit), money(refund), percentageOf(forfeit, paid)};
}

std::vector<JournalLine> ApplyJournalPreview(const QString& controlAccount, const QString& clientCode, Currency paid)
{
    return {{u"Dt - "_s, controlAccount + u" (Deposits Control Account)"_s, money(paid)},
            {u"Cr - "_s, clientCode + u" (Customer Account)"_s, money(paid)}};
}

std::vector<JournalLine> RefundJournalPreview(const QString& controlAccount, const QString& dueAccount,
                                              const QString& clientCode, const QString& paidText,
                                              const QString& forfeitText, const QString& refundText)
{
    std::vector<JournalLine> lines{{u"Dt - "_s, controlAccount + u" (Deposit Control Account)"_s, paidText}};
    // Texts are parsed only to choose the lines and are shown as given. Paid 500.00, refund 400.00
    // and forfeit 100.00 give one debit and two credits; a refund that is 0 or not a number gives
    // a single credit.
    if (amountOf(refundText) <= Currency()) {
        lines.push_back({u"Cr - "_s, clientCode + u" (Customer Account)"_s, forfeitText});
        return lines;
    }
    lines.push_back({u"Cr - "_s, dueAccount + u" (Deposit Refund Due Account)"_s, refundText});
    if (amountOf(forfeitText) > Currency())
        lines.push_back({u"Cr - "_s, clientCode + u" (Customer Account)"_s, forfeitText});
    return lines;
}

} // namespace qb

#pragma once
// The contract booking window's rules without widgets: the periods a booking's dates charge in
// its category's rate unit, the split of a paid deposit into forfeit and refund, and the journal
// previews of an applied and a refunded deposit.

#include "platform/types/Currency.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <cstdint>
#include <vector>

namespace qb {

// Rate units of a contract booking's category.
namespace rateunit {
inline constexpr std::int32_t Daily = 0;
inline constexpr std::int32_t Weekly = 1;
inline constexpr std::int32_t Monthly = 3;
inline constexpr std::int32_t UserDefined = 5;
} // namespace rateunit

// Periods charged from Date Out to Date In. Daily: the days, plus one when Time In less the grace
// hours is after Time Out; weekly: whole weeks of the inclusive days; monthly: whole calendar
// months, a Date In on its month's last day counting as the next day; user defined: 1; any other
// unit 0. No weekend or holiday is deducted.
std::int32_t ChargedPeriods(std::int32_t rateUnit, const QDate& dateOut, const QTime& timeOut, const QDate& dateIn,
                            const QTime& timeIn, std::int32_t graceHours);

// ---- Deposit ----

struct DepositSplit {
    QString forfeit;     // "0.00"
    QString refund;      // "0.00"
    QString forfeitPerc; // a plain number, two decimals at most
};

// A paid deposit split by the forfeit percentage, by the forfeit amount or by the refund amount.
// A paid amount of 0 forfeits 0 %.
DepositSplit SplitByForfeitPercentage(Currency paid, double forfeitPerc);
DepositSplit SplitByForfeitAmount(Currency paid, Currency forfeit);
DepositSplit SplitByRefundAmount(Currency paid, Currency refund);

struct JournalLine {
    QString side;    // "Dt - " or "Cr - "
    QString account;
    QString amount;
};

// The journals an applied deposit posts: the control account to the customer.
std::vector<JournalLine> ApplyJournalPreview(const QString& controlAccount, const QString& clientCode, Currency paid);
// The journals a refund posts: the paid amount out of the control account, the refund to the
// refund due account and the forfeit to the customer; with nothing refunded, all to the customer.
std::vector<JournalLine> RefundJournalPreview(const QString& controlAccount, const QString& dueAccount,
                                              const QString& clientCode, const QString& paidText,
                                              const QString& forfeitText, const QString& refundText);

} // namespace qb

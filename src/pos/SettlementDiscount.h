#pragma once
// Settlement discount on an account receipt: a customer paying an open statement within a day
// limit of their discount scale earns the scale's percentage of the statement's lines. The
// discount then pays off the rows' remaining balances, and what no row can take is the
// customer's to spend later.

#include "pos/OpenDocumentRows.h"

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QList>
#include <QString>

#include <optional>

namespace qb {

struct SettlementStatement {
    DateTime StatementSentDate;
    Currency AmountDue;
    Currency LinesDue;
    Currency AmountPaid;
};

struct SettlementScaleRow {
    int DaysTo = 0;
    Currency Perc;
};

// One share of the discount paid to a row, or the rest that no row took.
struct DiscountShare {
    int Row = 0;
    Currency Amount;
};

struct SettlementOutcome {
    bool applies = false;          // a scale row reached the payment date; else nothing is written
    bool earned = false;           // the payment settles the discounted due
    Currency Perc;
    Currency Discount;
    Currency DiscountedDue;
    Currency NewAmountPaid;        // the statement's after this receipt
};

class SettlementDiscount {
public:
    // The customer's open statement that a receipt counts towards: of several, the oldest.
    static std::optional<SettlementStatement> FindOpenStatement(const QString& clientCode);
    // The scale in ascending days.
    static QList<SettlementScaleRow> LoadScale(const QString& clientCode);

    // The first scale row with a percentage whose limit day (the statement's day plus its days)
    // is on or after the payment day chooses the rate.
    static std::optional<SettlementScaleRow> ChooseRate(const SettlementStatement& statement,
                                                        const QList<SettlementScaleRow>& scale,
                                                        const DateTime& paymentDate);
    static SettlementOutcome Work(const SettlementStatement& statement, const QList<SettlementScaleRow>& scale,
                                  const DateTime& paymentDate, Currency payment);

    // The discount over the rows' balances in screen order; contract rows without a contract
    // number take nothing. The rest no row took is returned.
    static Currency Spread(const QList<OpenDocumentRow>& rows, int count, Currency discount,
                           QList<DiscountShare>& shares);

    // Writes the statement's new paid amount (the settled or the partly paid statement).
    static void SaveStatement(const QString& clientCode, const SettlementStatement& statement, Currency amountPaid);
};

} // namespace qb

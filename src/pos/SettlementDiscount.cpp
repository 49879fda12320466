/*
 * Works out the discount a customer earns by paying a statement early enough, and shares it over
 * open documents. FindOpenStatement and LoadScale read the statement and the customer's scale,
 * which Work combines with the payment through ChooseRate. Work's outcome carries a discount and a
 * new paid amount, the kinds of figure Spread and SaveStatement take. Only the two readers and
 * SaveStatement touch the database.
 */
#include "pos/SettlementDiscount.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "platform/db/Recordset.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

std::optional<SettlementStatement> SettlementDiscount::FindOpenStatement(const QString& clientCode)
{
    // A statement is open while less than LinesDue is paid. The date order makes the first row the
    // oldest one, and only that row is read.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT StatementSentDate, AmountDue, LinesDue, AmountPaid FROM SettlementDiscountHistory "
        "WHERE CustCode = ? AND AmountPaid < LinesDue ORDER BY StatementSentDate"_s,
        {Variant(clientCode)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::optional<SettlementStatement> out;
    if (!rs->eof()) {
        SettlementStatement s;
        s.StatementSentDate = fields::readDate(rs->value(u"StatementSentDate"_s));
        s.AmountDue = fields::readMoney(rs->value(u"AmountDue"_s));
        s.LinesDue = fields::readMoney(rs->value(u"LinesDue"_s));
        s.AmountPaid = fields::readMoney(rs->value(u"AmountPaid"_s));
        out = s;
    }
    rs->close();
    return out;
}

QList<SettlementScaleRow> SettlementDiscount::LoadScale(const QString& clientCode)
{
    // ChooseRate takes the first row that fits, so it relies on this ascending order of days.
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT DaysTo, Perc FROM CustomerSettlementDiscount WHERE CustCode = ? ORDER BY DaysTo"_s,
                             {Variant(clientCode)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QList<SettlementScaleRow> scale;
    for (; !rs->eof(); rs->moveNext())
        scale.append({fields::readInt32(rs->value(u"DaysTo"_s)), fields::readMoney(rs->value(u"Perc"_s))});
    rs->close();
    return scale;
}

std::optional<SettlementScaleRow> SettlementDiscount::ChooseRate(const SettlementStatement& statement,
                                                                 const QList<SettlementScaleRow>& scale,
                                                                 const DateTime& paymentDate)
{
    // Whole dates are compared, so the time of day of a payment does not matter.
    const QDate paid = paymentDate.date();
    for (const SettlementScaleRow& row : scale) {
        // A row of 0% is passed over, and a later row may still give a rate.
        if (row.Perc == Currency())
            continue;
        // The last day counts. For a statement of 1 March with 5% to 7 days and 2% to 30 days, a
        // payment on 8 March gets 5%, on 9 March 2%, and on 1 April nothing.
        if (statement.StatementSentDate.date().addDays(row.DaysTo) >= paid)
            return row;
    }
    return std::nullopt;
}

SettlementOutcome SettlementDiscount::Work(const SettlementStatement& statement, const QList<SettlementScaleRow>& scale,
                                           const DateTime& paymentDate, Currency payment)
{
    SettlementOutcome out;
    const std::optional<SettlementScaleRow> rate = ChooseRate(statement, scale, paymentDate);
    if (!rate)
        return out;
    out.applies = true;
    out.Perc = rate->Perc;
    out.Discount = Currency::fromDouble((rate->Perc * statement.LinesDue).toDouble() / 100.0);
    out.DiscountedDue = statement.LinesDue - out.Discount;
    // Earlier payments count too. With LinesDue 1000.00 at 5%, 950.00 is enough: 400.00 paid
    // before and 550.00 now earn the discount, and the full 1000.00 is recorded, which closes the
    // statement. With 500.00 now, 900.00 is recorded and it stays open.
    out.earned = payment + statement.AmountPaid >= out.DiscountedDue;
    out.NewAmountPaid = out.earned ? statement.LinesDue : statement.AmountPaid + payment;
    return out;
}

// Hands out the discount in row order and returns what no row could take. A discount of 50.00 over
// balances of 30.00 and 40.00 gives shares of 30.00 and 20.00 and returns 0. The rows are not
// changed; shares are appended, each with its row's index.
Currency SettlementDiscount::Spread(const QList<OpenDocumentRow>& rows, int count, Currency discount,
                                    QList<DiscountShare>& shares)
{
    Currency rest = discount;
    for (int j = 0; j < std::min<int>(count, static_cast<int>(rows.size())) && rest != Currency(); ++j) {
        const OpenDocumentRow& row = rows[j];
        // A row overpaid already would only hand the discount back.
        if (row.NewBalance <= Currency())
            continue;
        if (row.isContract() && row.VolumeNumber == 0)
            continue;
        // Limited to the row's balance, so a share cannot push a document below zero.
        const Currency take = std::min(row.NewBalance, rest);
        shares.append({j, take});
        rest -= take;
    }
    return rest;
}

void SettlementDiscount::SaveStatement(const QString& clientCode, const SettlementStatement& statement,
                                       Currency amountPaid)
{
    // The last condition leaves a statement alone once it is fully paid.
    ExecuteCompanySql(u"UPDATE SettlementDiscountHistory SET AmountPaid = ? WHERE CustCode = ? AND "
                      "StatementSentDate = ? AND AmountPaid < LinesDue"_s,
                      {Variant(amountPaid), Variant(clientCode), Variant(statement.StatementSentDate)});
}

} // namespace qb

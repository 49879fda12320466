/*
 * Reads and writes the money customers have left over from earlier receipts. A spend starts with
 * LoadSources; SplitShares then cuts the rows' amounts across those sources, and SpentFromSources
 * gives the total taken from each, both relying on the order of the list. ReduceUnallocatedFunds
 * lowers the receipt row and the customer's total while SpendSource lowers the document itself, so
 * a spend needs both calls to keep the three amounts in step. RecordUnallocatedFunds adds what a
 * new receipt leaves over.
 */
#include "pos/UnallocatedFunds.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "platform/db/Recordset.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

QList<FundsSource> UnallocatedFunds::LoadSources(const QString& clientCode)
{
    // A spent receipt row has its TransactionID set to 0 and so no longer joins to a document, and
    // a document with nothing left is dropped by the Price1 test. The order by ReceiptDate is what
    // makes the list oldest first.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionHeader.ID, TransactionHeader.Price1, TransactionHeader.ShiftNumber, "
        "TransactionHeader.DocumentNum, TransactionHeader.PaymentDate, TransactionHeader.SupervisorCashupStatus, "
        "TransactionHeader.CBEntryType FROM TransactionHeader INNER JOIN UnallocatedReceipts ON "
        "UnallocatedReceipts.TransactionID = TransactionHeader.ID WHERE UnallocatedReceipts.ClientCode = ? AND "
        "TransactionHeader.Price1 <> 0 ORDER BY UnallocatedReceipts.ReceiptDate"_s,
        {Variant(clientCode)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QList<FundsSource> sources;
    for (; !rs->eof(); rs->moveNext()) {
        FundsSource s;
        s.ID = fields::readInt32(rs->value(u"ID"_s));
        s.Price1 = fields::readMoney(rs->value(u"Price1"_s));
        s.ShiftNumber = fields::readText(rs->value(u"ShiftNumber"_s));
        s.DocumentNum = fields::readText(rs->value(u"DocumentNum"_s));
        s.PaymentDate = fields::readDate(rs->value(u"PaymentDate"_s));
        s.SupervisorCashupStatus = fields::readBool(rs->value(u"SupervisorCashupStatus"_s));
        s.CBEntryType = fields::readInt32(rs->value(u"CBEntryType"_s));
        sources.append(s);
    }
    rs->close();
    return sources;
}

QList<FundsShare> UnallocatedFunds::SplitShares(const QList<OpenDocumentRow>& rows, int count,
                                                const QList<FundsSource>& sources)
{
    // Sources of 50 and 100 with rows of 30 and 40 give three shares: row 0 takes 30 from the
    // first source, row 1 takes its last 20 and then 20 from the second.
    QList<FundsShare> shares;
    int source = 0;
    if (sources.isEmpty())
        return shares;
    Currency left = sources[0].Price1;
    // A count above the number of rows is cut to it; a lower one leaves the later rows out.
    for (int j = 0; j < std::min<int>(count, static_cast<int>(rows.size())); ++j) {
        Currency f = rows[j].FromUnallocatedFunds;
        while (f != Currency()) {
            // An exact match also finishes the source, so the next row starts on a fresh one
            // instead of getting a share of 0.
            if (f >= left) {
                shares.append({j, source, left});
                f -= left;
                if (++source >= sources.size())
                    return shares;
                left = sources[source].Price1;
            } else {
                shares.append({j, source, f});
                left -= f;
                f = Currency();
            }
        }
    }
    return shares;
}

QList<Currency> UnallocatedFunds::SpentFromSources(const QList<FundsSource>& sources, Currency totalSpent)
{
    QList<Currency> spent;
    Currency rem = totalSpent;
    for (const FundsSource& s : sources) {
        // A total of 70 over sources of 50 and 100 gives 50 and 20. Every source gets an entry, 0
        // included, so the result has the same indexes as the sources.
        const Currency take = rem > Currency() ? std::min(s.Price1, rem) : Currency();
        spent.append(take);
        rem -= take;
    }
    return spent;
}

void UnallocatedFunds::ReduceUnallocatedFunds(const QString& clientCode, Currency amount, std::int32_t sourceId)
{
    ExecuteCompanySql(u"UPDATE UnallocatedReceipts SET Amount = Amount - ? WHERE ClientCode = ? AND "
                      "TransactionID = ? AND Amount <> 0"_s,
                      {Variant(amount), Variant(clientCode), Variant(sourceId)});
    // Must run after the subtraction, as it looks for the rows that came down to 0. The empty
    // number and the 0 are the marks RemoveSpentReceipts deletes by.
    ExecuteCompanySql(u"UPDATE UnallocatedReceipts SET ReceiptNumber = '', TransactionID = 0 WHERE ClientCode = ? "
                      "AND TransactionID = ? AND Amount = 0"_s,
                      {Variant(clientCode), Variant(sourceId)});
    ExecuteCompanySql(u"UPDATE CustomerUnallocatedFunds SET Amount = Amount - ? WHERE Number = ?"_s,
                      {Variant(amount), Variant(clientCode)});
}

void UnallocatedFunds::SpendSource(std::int32_t sourceId, Currency amount)
{
    ExecuteCompanySql(u"UPDATE TransactionHeader SET Price1 = Price1 - ? WHERE ID = ?"_s,
                      {Variant(amount), Variant(sourceId)});
}

void UnallocatedFunds::RecordUnallocatedFunds(const QString& clientCode, const QString& receiptNumber,
                                              const DateTime& receiptDate, std::int32_t transactionId,
                                              Currency amount)
{
    // With 0 for the document there is nothing LoadSources could join the row to, so nothing is
    // recorded.
    if (transactionId == 0)
        return;
    ExecuteCompanySql(u"INSERT INTO UnallocatedReceipts (ClientCode, ReceiptNumber, ReceiptDate, TransactionID, "
                      "Amount) VALUES (?, ?, ?, ?, ?)"_s,
                      {Variant(clientCode), Variant(receiptNumber), Variant(DateTime::fromDate(receiptDate.date())),
                       Variant(transactionId), Variant(amount)});
    // The total is overwritten here, not added to. The count of updated rows tells whether the
    // customer has a row yet; 0 leads to the insert below.
    const std::int32_t updated =
        ExecuteCompanySql(u"UPDATE CustomerUnallocatedFunds SET Amount = ?, TransactionID = ? WHERE Number = ?"_s,
                          {Variant(amount), Variant(transactionId), Variant(clientCode)});
    if (updated == 0)
        ExecuteCompanySql(u"INSERT INTO CustomerUnallocatedFunds (Number, Amount, TransactionID) VALUES (?, ?, ?)"_s,
                          {Variant(clientCode), Variant(amount), Variant(transactionId)});
}

void UnallocatedFunds::RemoveSpentReceipts(const QString& clientCode)
{
    ExecuteCompanySql(u"DELETE FROM UnallocatedReceipts WHERE ClientCode = ? AND ReceiptNumber = '' AND "
                      "TransactionID = 0"_s,
                      {Variant(clientCode)});
}

OpenDocumentRow UnallocatedFunds::AddUnallocatedRow(int rowNumber, Currency amount, const DateTime& paymentDate)
{
    OpenDocumentRow row;
    row.RowNumber = rowNumber;
    row.EndDate = paymentDate;
    // The money is from the payment in hand, so it is entered as FromPaymentReceived and not as
    // FromUnallocatedFunds.
    row.InvoiceTotal = row.DueAmount = row.AllocatedAmount = row.FromPaymentReceived = ToCents(amount);
    row.Selected = true;
    return row;
}

} // namespace qb

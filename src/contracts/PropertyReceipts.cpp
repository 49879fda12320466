/*
 * Reads a booking's receipts and credit notes from the company database into plain lists, and
 * stores the category an item takes in a season. Both readers walk a forward-only, read-only
 * recordset once, replace null amounts and dates with default values, and close the recordset
 * before returning; a booking without rows gives an empty list. SetSeasonTariff is the one writer,
 * and does its check and its write inside a single transaction.
 */
#include "contracts/PropertyReceipts.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

std::vector<ReceiptEntry> BookingReceipts(std::int32_t bookingNumber)
{
    // The amount comes from the match row and not from the document header, so a receipt shared
    // between bookings counts here with this booking's part. A group number of 0 and a null one
    // both mean that the receipt belongs to no group, hence the two tests.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT BookingReceiptMatch.Amount, TransactionHeader.CreationTimeStamp, TransactionHeader.DocumentNum, "_s
        u"TransactionHeader.TransactionType FROM BookingReceiptMatch INNER JOIN TransactionHeader ON "_s
        u"BookingReceiptMatch.TransactionID = TransactionHeader.Id WHERE BookingReceiptMatch.ResNum = ? AND "_s
        u"TransactionHeader.TransactionType = 1 AND (TransactionHeader.GroupNum = 0 OR TransactionHeader.GroupNum IS "_s
        u"NULL) ORDER BY TransactionHeader.DocumentNum"_s,
        {Variant(bookingNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::vector<ReceiptEntry> rows;
    for (; !rs->eof(); rs->moveNext()) {
        ReceiptEntry e;
        e.documentNum = NzTyped(rs->value(u"DocumentNum"_s), u"STRING"_s).toString();
        e.amount = rs->value(u"Amount"_s).isNull() ? Currency() : rs->value(u"Amount"_s).toCurrency();
        const Variant stamp = rs->value(u"CreationTimeStamp"_s);
        e.timeStamp = stamp.isNull() ? DateTime() : stamp.toDate();
        rows.push_back(e);
    }
    rs->close();
    return rows;
}

std::vector<CreditNoteEntry> BookingCreditNotes(std::int32_t bookingNumber)
{
    // The query sets no order, so callers must not rely on the sequence of the notes.
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM CreditNoteHistory WHERE ResNum = ?"_s,
                                                     {Variant(bookingNumber)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    std::vector<CreditNoteEntry> notes;
    for (; !rs->eof(); rs->moveNext()) {
        CreditNoteEntry e;
        e.Amount = rs->value(u"Amount"_s).isNull() ? Currency() : rs->value(u"Amount"_s).toCurrency();
        e.Date = rs->value(u"Date"_s).isNull() ? DateTime() : rs->value(u"Date"_s).toDate();
        e.DocumentNum = NzTyped(rs->value(u"DocumentNum"_s), u"STRING"_s).toString();
        notes.push_back(e);
    }
    rs->close();
    return notes;
}

void SetSeasonTariff(const QString& itemCode, std::int32_t seasonCode, const QString& category)
{
    // One statement pair in one transaction, so that two workstations never add the row twice.
    db::TransactionGuard guard(CompanyConnection());
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT COUNT(*) FROM SeasonalPrices WHERE Item = ? AND Season = ?"_s,
                             {Variant(itemCode), Variant(seasonCode)}, db::CursorType::ForwardOnly,
                             db::LockType::ReadOnly);
    // COUNT gives one row in every case, so the field is read without an end-of-data test. The
    // recordset is closed before the write that follows.
    const bool exists = rs->field(0).value().toInt32() > 0;
    rs->close();
    // The values are bound by position: the category comes first in the update and last in the
    // insert, so a change to either statement must reorder its list too.
    if (exists)
        ExecuteCompanySql(u"UPDATE SeasonalPrices SET Category = ? WHERE Item = ? AND Season = ?"_s,
                          {Variant(category), Variant(itemCode), Variant(seasonCode)});
    else
        ExecuteCompanySql(u"INSERT INTO SeasonalPrices (Item, Season, Category) VALUES (?, ?, ?)"_s,
                          {Variant(itemCode), Variant(seasonCode), Variant(category)});
    // An exception from any statement above skips this line, and the change is then not committed.
    guard.commit();
}

} // namespace qb

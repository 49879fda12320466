/*
 * Builds a shift's transaction grid from two reads of the company database. The removed payments
 * are gathered first into a map by document id, then the transaction headers are walked newest
 * first, each turned into a row of texts and, where its type allows and the map has an entry,
 * followed by a void row under the same id. The type text carries the decisions: both the void
 * rows and the reprint choice go by it, so the wording made in TransactionTypeText must match the
 * literals compared elsewhere here.
 */
#include "pos/ShiftDocumentRows.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/db/Recordset.h"
#include "platform/types/VbFormat.h"
#include "transactions/modPOS.h"

#include <unordered_map>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Payment documents whose removed payments are listed after them.
bool listsVoid(const ShiftDocumentRow& row)
{
    // Reads the finished cells, so the type and payment type texts must be filled in first. A
    // DEPOSITS PAID row counts only when PaymentTypeName gave it a text.
    const QString& type = row.text(ShiftDocumentRow::TransactionType);
    return type == u"RES PAYMENTS"_s || type == u"DEPOSITS RAISED"_s || type == u"UNALLOCATED FUNDS"_s ||
           (type == u"DEPOSITS PAID"_s && !row.text(ShiftDocumentRow::PaymentType).isEmpty());
}

struct DeletedPayment {
    QString amount;
    QString created;
};

// The first removed payment of each document of the shift's, read at once.
std::unordered_map<std::int32_t, DeletedPayment> deletedPaymentsOf(const QString& shiftNumber)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        // One pass over the removed payments; a join looked each one's document up.
        u"SELECT TransId, Amount, CreationDate FROM TransactionDeletedPayments WHERE TransId IN "_s
        u"(SELECT Id FROM TransactionHeader WHERE ShiftNumber = ?) ORDER BY ID"_s,
        {Variant(shiftNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::unordered_map<std::int32_t, DeletedPayment> out;
    while (!rs->eof()) {
        const std::int32_t id = rs->value(u"TransId"_s).toInt32();
        // Rows come in ID order, so the first one met for a document wins and later removals from
        // the same document are passed over. The amount is negated for display: a removed 50 reads
        // -50.00.
        if (!out.contains(id))
            out.emplace(id, DeletedPayment{vbFormat(Variant(-rs->value(u"Amount"_s).toCurrency()), u"0.00"_s),
                                           rs->value(u"CreationDate"_s).toString()});
        rs->moveNext();
    }
    rs->close();
    return out;
}

} // namespace

bool ShiftDocumentRow::isEmpty() const
{
    for (const QString& cell : cells)
        if (!cell.isEmpty())
            return false;
    return true;
}

QString ShiftDocumentRows::TransactionTypeText(std::int32_t transactionType)
{
    // Numbers without a case, such as 7 or 20, give an empty text, which neither gets a void row
    // nor offers a reprint.
    switch (transactionType) {
    case 0: return u"SALES"_s;
    case 1: return u"RES PAYMENTS"_s;
    case 2: return u"ACCOUNT"_s;
    case 3: return u"DEPOSITS PAID"_s;
    case 4: return u"DEPOSITS RAISED"_s;
    case 8: return u"UNALLOCATED FUNDS"_s;
    case 11: return u"REFUND CHARGE REFUND"_s;
    case 12: return u"RESERVATION INVOICE"_s;
    case 13: return u"RESERVATION CN"_s;
    case 14: return u"GROUP INVOICE"_s;
    case 15: return u"GROUP CREDIT NOTE"_s;
    case 16: return u"REFUND CHARGE INVOICE"_s;
    case 17: return u"DEP FORFEIT INVOICE"_s;
    case 18: return u"RES REFUND CASH"_s;
    case 19: return u"RES REFUND BANK"_s;
    case 21: return u"INTERNAL MAINTENANCE"_s;
    case 23: return u"Settlement Discount"_s;
    default: return {};
    }
}

ReprintChoice ShiftDocumentRows::ReprintChoiceFor(const QString& typeText)
{
    if (typeText == u"SALES"_s || typeText == u"RES PAYMENTS"_s)
        return ReprintChoice::SaleDocument;
    if (typeText == u"DEPOSITS PAID"_s)
        return ReprintChoice::PaymentReceipt;
    return ReprintChoice::None;
}

std::vector<ShiftDocumentRow> ShiftDocumentRows::FillTransactionGrid(const QString& shiftNumber)
{
    const auto deleted = deletedPaymentsOf(shiftNumber);
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Id, PaymentType, Price1, TransactionType, DocumentNum, CreationTimeStamp "_s
                             u"FROM TransactionHeader WHERE ShiftNumber = ? ORDER BY Id DESC"_s,
                             {Variant(shiftNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::vector<ShiftDocumentRow> rows;
    while (!rs->eof()) {
        ShiftDocumentRow row;
        const std::int32_t id = rs->value(u"Id"_s).toInt32();
        row.cells[ShiftDocumentRow::Id] = QString::number(id);
        row.cells[ShiftDocumentRow::PaymentType] = PaymentTypeName(rs->value(u"PaymentType"_s).toInt32());
        row.cells[ShiftDocumentRow::TotalPrice] = vbFormat(Variant(rs->value(u"Price1"_s).toCurrency()), u"#0.00"_s);
        row.cells[ShiftDocumentRow::TransactionType] = TransactionTypeText(rs->value(u"TransactionType"_s).toInt32());
        row.cells[ShiftDocumentRow::DocumentNumber] = NzTyped(rs->value(u"DocumentNum"_s), u"STRING"_s).toString();
        row.cells[ShiftDocumentRow::Created] = rs->value(u"CreationTimeStamp"_s).toString();
        // Asked before the row is moved into the list, since its cells can't be relied on
        // afterwards.
        const bool withVoid = listsVoid(row);
        rows.push_back(std::move(row));
        if (withVoid) {
            const auto found = deleted.find(id);
            if (found != deleted.end()) {
                // Carries the document's id but no document number. Its type text matches nothing
                // in ReprintChoiceFor, so a void row offers no reprint.
                ShiftDocumentRow voidRow;
                voidRow.isVoid = true;
                voidRow.cells[ShiftDocumentRow::Id] = QString::number(id);
                voidRow.cells[ShiftDocumentRow::PaymentType] = u"VOID"_s;
                voidRow.cells[ShiftDocumentRow::TotalPrice] = found->second.amount;
                voidRow.cells[ShiftDocumentRow::TransactionType] = u"TRANSACTION VOID"_s;
                voidRow.cells[ShiftDocumentRow::Created] = found->second.created;
                rows.push_back(std::move(voidRow));
            }
        }
        rs->moveNext();
    }
    rs->close();
    // Added even when the shift has no documents, so the result is never empty: a shift with two
    // documents and one void gives four rows.
    rows.emplace_back();
    return rows;
}

} // namespace qb

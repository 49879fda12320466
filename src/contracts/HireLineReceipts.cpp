/*
 * Builds the receipt list and its total in one pass over the booking's money documents. For each
 * document it decides whether the line's customer is the contract's own, picks the name and amount
 * accordingly, then looks for a deletion and adds a void row directly beneath. The flags own and
 * deposit carry that decision from the receipt to its void row, so the receipt has to be handled
 * first.
 */
#include "contracts/HireLineReceipts.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString amountText(Currency amount) { return vbFormat(Variant(amount), u"#0.00"_s); }

QString stampText(const Variant& stamp) { return stamp.isNull() || stamp.isEmpty() ? QString() : stamp.toString(); }

// The two names of a transaction type: own for a line of the contract's own customer, other for
// the rest. The literals live as long as the program, so plain pointers are enough.
struct TypeNames {
    const char16_t* own;
    const char16_t* other;
};

// Covers the five types the receipt query lets through. A type added there needs a case here, or
// its row gets no name or amount, is not totalled, and its void row uses the flags of the row
// before.
std::optional<TypeNames> namesOf(std::int32_t type)
{
    switch (type) {
    case 1: return TypeNames{u"Group Payment", u"Res Payment"};
    case 3: return TypeNames{u"Contract Deposit", u"Deposit"};
    case 10: return TypeNames{u"Group Negative Receipt", u"Negative Receipt"};
    case 18: return TypeNames{u"Group Refund Cash", u"Refund Cash"};
    case 19: return TypeNames{u"Group Refund Bank", u"Refund Bank"};
    default: return std::nullopt;
    }
}

} // namespace

HireLineReceiptHistory LoadHireLineReceipts(std::int32_t bookingNumber, std::int32_t groupNumber,
                                            const QString& custCodeText)
{
    HireLineReceiptHistory out;
    // The payment type test applies to type 1 alone: refunds, deposits and negative receipts come
    // in whatever their payment type.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Id, DocumentNum, TransactionType, CreationTimeStamp, Price1 FROM TransactionHeader WHERE BookingNum = ? "_s
        u"AND ((TransactionType = 1 AND PaymentType <> 2 AND PaymentType <> 3) OR TransactionType = 10 OR "_s
        u"TransactionType = 19 OR TransactionType = 18 OR TransactionType = 3) ORDER BY DocumentNum"_s,
        {Variant(bookingNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);

    // Read once, when the first row needs it.
    std::optional<QString> contractClient;
    // With no contract this stays false, so the rows take the other name and count towards the
    // total.
    bool own = false;
    bool deposit = false;
    while (!rs->eof()) {
        HireLineReceiptRow row;
        row.documentNum = NzTyped(rs->value(u"DocumentNum"_s), u"STRING"_s).toString();
        const std::int32_t type = NzTyped(rs->value(u"TransactionType"_s), u"LONG"_s).toInt32();
        if (const std::optional<TypeNames> names = namesOf(type)) {
            if (groupNumber != 0) {
                if (!contractClient) {
                    const db::RecordsetPtr group =
                        OpenCompanyRecordset(u"SELECT ClientCode FROM Groups WHERE Number = ?"_s, {Variant(groupNumber)},
                                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
                    // A contract not found gives an empty code, which still fills the optional, so
                    // it is not looked up again for the next row.
                    contractClient = group->eof() ? QString() : NzTyped(group->value(u"ClientCode"_s), u""_s).toString();
                    group->close();
                }
                own = custCodeText == *contractClient;
            }
            row.transaction = QString::fromUtf16(own ? names->own : names->other);
            const Currency price = NzTyped(rs->value(u"Price1"_s), u"CURRENCY"_s).toCurrency();
            if (own) {
                row.amount = amountText(Currency());
            } else {
                row.amount = amountText(price);
                out.receiptTotal += price;
            }
            deposit = type == 3;
        }
        row.timeStamp = stampText(rs->value(u"CreationTimeStamp"_s));
        const std::int32_t id = NzTyped(rs->value(u"Id"_s), u"LONG"_s).toInt32();
        out.rows.push_back(row);

        const db::RecordsetPtr deleted =
            OpenCompanyRecordset(u"SELECT * FROM TransactionDeletedPayments WHERE TransId = ? ORDER BY ID"_s,
                                 {Variant(id)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // One void row at most for a receipt: of several deletions the one with the lowest ID is
        // shown.
        if (!deleted->eof()) {
            HireLineReceiptRow voidRow;
            voidRow.documentNum = row.documentNum;
            if (own) {
                voidRow.transaction = deposit ? u"VOID Contract Deposit"_s : u"VOID Group Payment"_s;
                voidRow.amount = amountText(Currency());
            } else {
                voidRow.transaction = deposit ? u"VOID Deposit"_s : u"VOID Res Payment"_s;
                // The sign is turned so that a deleted 50.00 is listed as -50.00 and takes a total
                // of 50.00 back to 0.00.
                const Currency removed = -NzTyped(deleted->value(u"Amount"_s), u"CURRENCY"_s).toCurrency();
                voidRow.amount = amountText(removed);
                // What comes off is the amount as shown, to the cent.
                out.receiptTotal += removed.roundedAwayFromZero(2);
            }
            voidRow.timeStamp = stampText(deleted->value(u"CreationDate"_s));
            out.rows.push_back(voidRow);
        }
        deleted->close();
        rs->moveNext();
    }
    rs->close();
    return out;
}

} // namespace qb

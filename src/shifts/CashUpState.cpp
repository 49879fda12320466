/*
 * Reads a user's shift and its documents for the cash-up window and closes the shift in the
 * database. LoadUserShift finds the shift, FillTransactionGrid lists its documents with their
 * voids, and InitialShortage gives the difference before any cash is counted. MarkDocuments sums
 * up the documents in a few figures; CashUp takes them again and refuses to close the shift if
 * they differ from those the count was made against.
 */
#include "shifts/CashUpState.h"

#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "shifts/CashUpAmounts.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Forward-only and read-only, so callers must go through the rows once, in order, and can't write
// through the recordset.
db::RecordsetPtr open(const QString& sql, const QList<Variant>& params)
{
    return OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

QString amountText(Currency amount) { return vbFormat(Variant(amount), u"#0.00"_s); }
QString timeText(const Variant& value) { return value.isNull() ? QString() : value.toString(); }

// Payments whose voids the grid shows under them: contract and account payments, deposits paid
// and unallocated funds.
bool voidable(std::int32_t type) { return type == 1 || type == 2 || type == 3 || type == 8; }

} // namespace

QString CashUpGridRow::Line() const { return Type + u'\t' + TimeStamp + u'\t' + DocumentNum + u'\t' + Amount; }

// The position in this list is the TransactionType stored in the database, so entries can't be
// removed or reordered, not even the unused ones. Contract Invoice, for instance, has to stay at
// 14.
const QStringList& CashUpState::TransactionKinds()
{
    static const QStringList kinds = {
        u"Sales (POS)"_s, u"Contract Payments"_s, u"Account Payments"_s, u"Deposits Paid"_s,
        u"Deposits Raised"_s, u"Deposits Applied"_s, u"Deposits Refunded"_s, u"Payouts"_s,
        u"Unallocated Funds"_s, u"Voided Transactions"_s, u"Negative Receipts"_s, u"Refundable Charge Refund"_s,
        u"Not In Use"_s, u"Not In Use"_s, u"Contract Invoice"_s, u"Contract Credit Note"_s,
        u"Refundable Charge Invoice"_s, u"Not In Used"_s, u"Contract Refund Cash"_s, u"Contract Refund Bank"_s,
        u"All Transactions"_s,
    };
    return kinds;
}

// A type outside the list gives an empty text instead of an index fault.
QString CashUpState::KindText(std::int32_t transactionType)
{
    const QStringList& kinds = TransactionKinds();
    return transactionType >= 0 && transactionType < kinds.size() ? kinds.at(transactionType) : QString();
}

CashUpShift CashUpState::LoadUserShift(std::int32_t userId)
{
    CashUpShift shift;
    // The first pass looks for an open shift and the second takes any, each with the highest
    // ShiftNumber first. An open shift thus wins over a later closed one, and a user with no shift
    // gets the default CashUpShift.
    for (const QString& condition : {u" AND Status = True"_s, QString()}) {
        const db::RecordsetPtr rs = open(u"SELECT TOP 1 * FROM TransactionShift WHERE UserId = ?"_s + condition +
                                             u" ORDER BY ShiftNumber DESC"_s,
                                         {Variant(userId)});
        if (!rs->eof()) {
            shift.ShiftNumber = fields::readPlain(rs->value(u"ShiftNumber"_s));
            shift.Open = fields::readBool(rs->value(u"Status"_s));
            shift.ShiftStart = rs->value(u"ShiftStart"_s);
            shift.ShiftEnd = rs->value(u"ShiftEnd"_s);
            shift.ShiftTotal = rs->value(u"ShiftTotal"_s);
            rs->close();
            return shift;
        }
        rs->close();
    }
    return shift;
}

// The position is a transaction type, or one of the two special positions for voids and for
// everything. A position out of range gives an empty grid.
std::vector<CashUpGridRow> CashUpState::FillTransactionGrid(const QString& shiftNumber, int position)
{
    std::vector<CashUpGridRow> rows;
    if (position < 0 || position > AllPosition)
        return rows;
    // Voids are picked by the shift that recorded them, so a document belonging to another shift
    // can appear here. Its price is negated: 150 is shown as -150.00.
    if (position == VoidedPosition) {
        const db::RecordsetPtr rs = open(
            u"SELECT th.TransactionType, tp.CreationDate, th.DocumentNum, th.Price1 FROM TransactionDeletedPayments tp "
            u"INNER JOIN TransactionHeader th ON tp.TransId = th.ID WHERE tp.ShiftNum = ? ORDER BY th.Id"_s,
            {Variant(shiftNumber)});
        for (; !rs->eof(); rs->moveNext())
            rows.push_back({u"VOID "_s + KindText(fields::readInt32(rs->field(0).value())),
                            timeText(rs->field(1).value()), fields::readPlain(rs->field(2).value()),
                            amountText(-fields::readMoney(rs->field(3).value())), true});
        rs->close();
        return rows;
    }

    // The first void of each of the shift's documents recorded in this shift, read once.
    QHash<std::int32_t, Variant> voids;
    {
        const db::RecordsetPtr rs =
            open(u"SELECT TransID, CreationDate FROM TransactionDeletedPayments WHERE ShiftNum = ? ORDER BY ID"_s,
                 {Variant(shiftNumber)});
        for (; !rs->eof(); rs->moveNext()) {
            const std::int32_t id = fields::readInt32(rs->field(0).value());
            // The rows come in ID order, so keeping the first one met for a document keeps its
            // earliest void.
            if (!voids.contains(id))
                voids.insert(id, rs->field(1).value());
        }
        rs->close();
    }
    // The type condition and its parameter are dropped together, because the number of values has
    // to match the question marks in the statement.
    const bool all = position == AllPosition;
    const db::RecordsetPtr rs =
        open(u"SELECT ID, TransactionType, CreationTimestamp, DocumentNum, Price1 FROM TransactionHeader WHERE "
             u"ShiftNumber = ?"_s +
                 (all ? QString() : u" AND TransactionType = ? ORDER BY Id"_s),
             all ? QList<Variant>{Variant(shiftNumber)} : QList<Variant>{Variant(shiftNumber), Variant(position)});
    for (; !rs->eof(); rs->moveNext()) {
        const std::int32_t type = fields::readInt32(rs->value(u"TransactionType"_s));
        const QString kind = KindText(type);
        const QString document = fields::readPlain(rs->value(u"DocumentNum"_s));
        const Currency amount = fields::readMoney(rs->value(u"Price1"_s));
        rows.push_back({kind, timeText(rs->value(u"CreationTimestamp"_s)), document, amountText(amount), false});
        if (!voidable(type))
            continue;
        // The void goes directly under its document with the opposite amount, so a payment of
        // 200.00 is followed by a VOID row of -200.00 and the pair adds up to nothing.
        const auto voided = voids.constFind(fields::readInt32(rs->value(u"ID"_s)));
        if (voided != voids.cend())
            rows.push_back({u"VOID "_s + kind, timeText(*voided), document, amountText(-amount), true});
    }
    rs->close();
    return rows;
}

// Zero counts as a surplus; only an amount below it is shown as a shortage in red.
ShortageLook CashUpState::ShortageDisplay(Currency amount)
{
    if (amount < Currency())
        return {u"Shortage Amount :"_s, QColor(255, 0, 0)};
    return {u"Surplus Amount :"_s, QColor(0, 0, 255)};
}

// With nothing counted yet the whole cash total is missing: a total of 500 gives -500, which
// ShortageDisplay presents as a shortage.
Currency CashUpState::InitialShortage(const QString& shiftNumber)
{
    return -CashUpAmounts::GetShiftCashTotal(shiftNumber);
}

// The figures complement each other. If one document goes and another comes, the count may stay at
// 5 while the last ID moves from 40 to 41; a changed price shows up in the sum. Voids are tracked
// separately because they live in their own table.
ShiftDocumentsMark CashUpState::MarkDocuments(const QString& shiftNumber)
{
    ShiftDocumentsMark mark;
    {
        const db::RecordsetPtr rs =
            open(u"SELECT COUNT(*), MAX(ID), SUM(Price1) FROM TransactionHeader WHERE ShiftNumber = ?"_s,
                 {Variant(shiftNumber)});
        if (!rs->eof()) {
            mark.Documents = fields::readInt32(rs->field(0).value());
            mark.LastId = fields::readInt32(rs->field(1).value());
            mark.Sum = fields::readMoney(rs->field(2).value());
        }
        rs->close();
    }
    const db::RecordsetPtr rs =
        open(u"SELECT COUNT(*), MAX(ID) FROM TransactionDeletedPayments WHERE ShiftNum = ?"_s, {Variant(shiftNumber)});
    if (!rs->eof()) {
        mark.Voids = fields::readInt32(rs->field(0).value());
        mark.LastVoidId = fields::readInt32(rs->field(1).value());
    }
    rs->close();
    return mark;
}

// Without a count the shift is closed with its full cash total as the shortage. The result keeps
// its default outcome when the shift is not open.
CashUpResult CashUpState::CashUp(const QString& shiftNumber, const std::optional<CashUpCount>& count)
{
    CashUpResult result;
    // The status test, the comparison of the documents and the update share one transaction, and
    // each return path commits it, including those that changed nothing.
    db::TransactionGuard guard(CompanyConnection());
    const db::RecordsetPtr rs =
        open(u"SELECT Status FROM TransactionShift WHERE ShiftNumber = ?"_s, {Variant(shiftNumber)});
    // A shift number that isn't found is treated like a shift already closed.
    const bool stillOpen = !rs->eof() && fields::readBool(rs->field(0).value());
    rs->close();
    if (!stillOpen) {
        guard.commit();
        return result;
    }
    // Documents or voids that arrived after the cash was counted would make the counted difference
    // wrong, so the shift stays open and the caller learns that the count is out of date.
    if (count && MarkDocuments(shiftNumber) != count->CountedAgainst) {
        result.Outcome = CashUpOutcome::CountedBeforeNew;
        guard.commit();
        return result;
    }
    result.ShiftTotal = CashUpAmounts::GetShiftTotal(shiftNumber);
    result.ShortOver = count ? count->ShortOver : InitialShortage(shiftNumber);
    // The condition on Status is repeated here so that a row already closed keeps its end time and
    // totals.
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False, ShiftEnd = ?, ShiftTotal = ?, ShortOver = ? WHERE "
                      u"ShiftNumber = ? AND Status = True"_s,
                      {Variant(clock::now()), Variant(result.ShiftTotal), Variant(result.ShortOver),
                       Variant(shiftNumber)});
    guard.commit();
    // Set only after the commit, so Closed is not reported for an update that has yet to be
    // committed.
    result.Outcome = CashUpOutcome::Closed;
    return result;
}

} // namespace qb

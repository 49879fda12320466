/*
 * Reads a shift's orders to total them for the cash-up and the shift report, and closes the shift.
 * BuildCashUpSummary and CloseShift both rely on OpenOrderRefusal, so an open order stops the
 * count and, checked again, the closing. MoneyCountAmounts turns the summary's totals into the
 * money count's figures. An order whose type is not in the kinds table is still totalled but gets
 * no caption.
 */
#include "restaurant/RestaurantCashUp.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"

#include <optional>
#include "transactions/clsTransactionShift.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

Currency money(db::Recordset& rs, const QString& column) { return NzTyped(rs.value(column), u"CURRENCY"_s).toCurrency(); }
std::int32_t whole(db::Recordset& rs, const QString& column) { return NzTyped(rs.value(column), u"LONG"_s).toInt32(); }

struct OrderKind {
    std::int32_t type;
    const char16_t* column;
    const char16_t* cashUpCaption;
    const char16_t* reportCaption;
    const char16_t* refusal;
};

// Each order type keeps its number in a column of its own. The columns named here must be in the
// SELECT of BuildCashUpSummary, BuildShiftReport and CloseShift, which look them up by these
// names.
constexpr OrderKind kinds[] = {
    {0, u"TableNum", u"Table: ", u"Table: ", u" is still active, Cash Up the table and try again"},
    {-1, u"TakeAwayNum", u"Take Away ID: ", u"Take Away: ", u" is still active, Cash Up the take away and try again"},
    {1, u"DeliveryNumber", u"Delivery ID: ", u"Delivery: ", u" is still active, Cash Up the delivery and try again"},
    {2, u"BarSaleNum", u"Bar Sale ID: ", u"Bar Sale: ", u" is still active, Cash Up the Bar sale and try again"},
};

const OrderKind* kindOf(std::int32_t type)
{
    for (const OrderKind& k : kinds)
        if (k.type == type)
            return &k;
    return nullptr;
}

// The first open order of the shift: its refusal (empty for an order type without one), or
// nothing when every order is closed.
std::optional<QString> OpenOrderRefusal(db::Recordset& rs)
{
    if (!NzTyped(rs.value(u"Status"_s), u"BOOLEAN"_s).toBool())
        return std::nullopt;
    const OrderKind* k = kindOf(NzTyped(rs.value(u"OrderType"_s), u"INTEGER"_s).toInt32());
    // An empty text still means an open order, so callers must test the optional and not the text.
    if (!k)
        return QString();
    // Order type 0 at table 12 gives "Table: 12 is still active, Cash Up the table and try again".
    return QString::fromUtf16(k->cashUpCaption) + QString::number(whole(rs, QString::fromUtf16(k->column))) +
           QString::fromUtf16(k->refusal);
}

} // namespace

namespace RestaurantCashUp {

// Adds up orders until the first open one, then returns at once with Refused set. The rows and
// totals then cover only the orders read so far, the open one included, and are not the whole
// shift's.
ShiftSummary BuildCashUpSummary(const QString& shiftNumber)
{
    ShiftSummary s;
    // Equal shift numbers: read as a pattern, one shift's number would pull in others'.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ID,TransactionHeader.Status, TableNum,Price1, Price2, AccountAmount, InhouseAmount, GroupAmount, "
        u"TakeAwayNum,OrderType, PaymentType, DeliveryNumber, BarSaleNum FROM TransactionHeader, TransactionShift "
        u"WHERE TransactionShift.ShiftNumber = TransactionHeader.Shiftnumber AND TransactionShift.ShiftNumber = "_s +
            SqlString(shiftNumber),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        CashUpRow row;
        if (const OrderKind* k = kindOf(NzTyped(rs->value(u"OrderType"_s), u"INTEGER"_s).toInt32())) {
            row.Number = QString::number(whole(*rs, QString::fromUtf16(k->column)));
            row.Caption = QString::fromUtf16(k->cashUpCaption) + row.Number;
            row.OrderType = QString::number(k->type);
        }
        row.Id = whole(*rs, u"ID"_s);
        row.Amount = money(*rs, u"Price1"_s);
        s.AccountTotal += money(*rs, u"AccountAmount"_s);
        s.InHouseTotal += money(*rs, u"InhouseAmount"_s);
        s.GroupTotal += money(*rs, u"GroupAmount"_s);
        s.ShiftTotal += row.Amount;
        s.Gratuity += money(*rs, u"Price2"_s);
        s.Rows.push_back(row);
        if (const auto refusal = OpenOrderRefusal(*rs)) {
            s.Refused = true;
            s.Refusal = *refusal;
            rs->close();
            return s;
        }
    }
    rs->close();
    // A shift that sold nothing (an order accepted without lines is not kept) has nothing open
    // either: it cashes up at 0.00 rather than waiting for a table that will never come.
    return s;
}

// The shift must belong to the given user, or no rows come back. Open orders are listed like
// closed ones, and the account, in-house and group totals are not filled in.
ShiftSummary BuildShiftReport(const QString& shiftNumber, std::int16_t userId)
{
    ShiftSummary s;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT BookingNum, ID,TransactionHeader.Status, TableNum,Price1, Price2, TakeAwayNum,OrderType, "
        u"DeliveryNumber, BarSaleNum FROM TransactionHeader, TransactionShift WHERE TransactionShift.ShiftNumber = "_s +
            SqlString(shiftNumber) +
            u" AND TransactionShift.ShiftNumber = TransactionHeader.Shiftnumber AND TransactionShift.UserId = "_s +
            QString::number(userId),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        CashUpRow row;
        if (const OrderKind* k = kindOf(NzTyped(rs->value(u"OrderType"_s), u"INTEGER"_s).toInt32()))
            row.Caption = QString::fromUtf16(k->reportCaption) + QString::number(whole(*rs, QString::fromUtf16(k->column)));
        row.Id = whole(*rs, u"ID"_s);
        row.Amount = money(*rs, u"Price1"_s);
        s.ShiftTotal += row.Amount;
        s.Gratuity += money(*rs, u"Price2"_s);
        s.Rows.push_back(row);
    }
    rs->close();
    return s;
}

// Counts equal neighbours while reading, so it depends on the ORDER BY. Lines with rates R1, R1
// and R2 give one text starting "x2 R1" and one starting "x1 R2". The join leaves out a line whose
// rate has no row in Rates.
QStringList TransactionItems(std::int32_t transactionId)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionLines.Rate, Description FROM TransactionLines, Rates WHERE TransID = "_s +
            QString::number(transactionId) + u" AND Rates.Code = TransactionLines.Rate ORDER BY TransactionLines.Rate"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QStringList texts;
    QString code;
    QString description;
    int count = 0;
    const auto flush = [&] {
        if (count > 0)
            texts << u"x"_s + QString::number(count) + u" "_s + code + u" - "_s + description;
    };
    for (; !rs->eof(); rs->moveNext()) {
        const QString rate = NzTyped(rs->value(u"Rate"_s), u"STRING"_s).toString();
        if (count > 0 && rate == code) {
            ++count;
            continue;
        }
        flush();
        code = rate;
        description = NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString();
        count = 1;
    }
    // No further rate follows the last group to push it out, so it is added here; without any
    // lines the count is 0 and the list stays empty.
    flush();
    rs->close();
    return texts;
}

MoneyCountFigures MoneyCountAmounts(const ShiftSummary& s, bool hideCashTotals)
{
    MoneyCountFigures f;
    if (!hideCashTotals) {
        f.ShiftTotal = static_cast<float>(s.ShiftTotal.toDouble());
        // Cash is what remains after the other three: 1000.00 less 200.00 on account, 150.00
        // in-house and 50.00 group gives 600.00. The subtraction is done in Currency, and only its
        // result becomes a float.
        f.ShiftTotalCash = static_cast<float>((s.ShiftTotal - s.AccountTotal - s.InHouseTotal - s.GroupTotal).toDouble());
    }
    f.AccountAmount = static_cast<float>(s.AccountTotal.toDouble());
    f.InternalPayment = static_cast<float>(s.InHouseTotal.toDouble());
    f.GroupAmount = static_cast<float>(s.GroupTotal.toDouble());
    return f;
}

// Returns an empty text when the shift was closed, otherwise the reason it was not. A failure
// leaves as an exception, with the shift put back as it was passed in.
QString CloseShift(clsTransactionShift& shift, Currency shortOver)
{
    const clsTransactionShift before = shift;
    try {
        db::TransactionGuard guard(CompanyConnection());
        // Checked under the write lock, so no order opened since the count stays open in a closed shift.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT Status, OrderType, TableNum, TakeAwayNum, DeliveryNumber, BarSaleNum, Price1 FROM "
            u"TransactionHeader WHERE ShiftNumber = "_s +
                SqlString(shift.ShiftNumber()),
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // Summed anew from the orders, so the saved total includes those added after the summary
        // was built.
        Currency total;
        for (; !rs->eof(); rs->moveNext()) {
            if (const auto refusal = OpenOrderRefusal(*rs)) {
                rs->close();
                // An empty refusal would read as success to the caller, so a general sentence
                // takes its place. The shift object has not been changed yet at this point.
                return refusal->isEmpty() ? u"An order of this shift is still open; cash it up and try again."_s : *refusal;
            }
            total += money(*rs, u"Price1"_s);
        }
        rs->close();
        shift.setStatus(false);
        shift.setShiftEnd(clock::now());
        shift.setShiftTotal(total);
        shift.setShortOver(shortOver);
        shift.SaveShift();
        guard.commit();
    } catch (...) {
        // Also covers a failed save or commit, after which the object would otherwise show a
        // closed shift that was not stored.
        shift = before;
        throw;
    }
    return QString();
}

} // namespace RestaurantCashUp

} // namespace qb

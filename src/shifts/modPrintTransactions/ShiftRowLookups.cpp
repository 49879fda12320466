/*
 * Finds the customer, items, charge sums and restaurant order behind a transaction. The free
 * functions query the database on each call, while TransLookupBatch loads its answers in the
 * constructor and then serves them from memory. Both follow the same precedence, booking first,
 * then contract, then a fallback, so a change to that rule has to be made in both places.
 * Statements go through open(), which gives a forward-only, read-only recordset that can be walked
 * once.
 */
#include "shifts/modPrintTransactions/ShiftRowLookups.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "platform/db/Recordset.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Holds a non-breaking space, so the row keeps its column when there is no order to name.
const QString kEmptyCell = u"<td>&nbsp;</td>"_s;

db::RecordsetPtr open(const QString& sql, const QList<Variant>& params = {})
{
    return OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// The column name is spliced into the SQL and so must be a literal from this code; the rate and
// the document id are bound as parameters.
db::RecordsetPtr chargeLines(const QString& column, const QString& rate, std::int32_t transId)
{
    return open(u"SELECT "_s + column + u" FROM TransactionLines WHERE TransID = ? AND Rate = ?"_s,
                {Variant(transId), Variant(rate)});
}

// The trimmed text of the one column of the first row; empty when there is no row.
QString firstText(const QString& sql)
{
    const db::RecordsetPtr rs = open(sql);
    const QString text = rs->eof() ? QString() : fields::readText(rs->field(0).value());
    rs->close();
    return text;
}

} // namespace

// Adds the lines up here rather than with SUM, because each quantity is rounded on its own. Two
// lines of 0.5 count as 0 + 0 = 0, where a SUM would give 1.
std::int32_t GetTransRateQty(const QString& rate, std::int32_t transId)
{
    std::int32_t total = 0;
    const db::RecordsetPtr rs = chargeLines(u"Qty"_s, rate, transId);
    for (; !rs->eof(); rs->moveNext())
        total += fields::readInt32(rs->field(0).value());
    rs->close();
    return total;
}

// Sums the amounts of the document's lines at that rate; the result is zero when no line has it.
Currency GetTransRateInclAmount(const QString& rate, std::int32_t transId)
{
    Currency total;
    const db::RecordsetPtr rs = chargeLines(u"InclAmount"_s, rate, transId);
    for (; !rs->eof(); rs->moveNext())
        total += fields::readMoney(rs->field(0).value());
    rs->close();
    return total;
}

// Types 3 and 6 are the same ones that the DepositsPaid and DepositRefund rules total.
QString GetDepositTypeText(std::int16_t transactionType)
{
    switch (transactionType) {
    case 3: return u"Paid"_s;
    case 4: return u"Raised"_s;
    case 5: return u"Applied"_s;
    case 6: return u"Refunded"_s;
    default: return {};
    }
}

// Zero means "none" for both numbers. A booking number decides the answer even if its row is gone:
// booking 12 missing with contract 5 present gives empty text, not the contract's customer.
QString GetTransCustomerCode(std::int32_t bookingNumber, std::int32_t contractNumber, const QString& customerCode)
{
    if (bookingNumber != 0)
        return firstText(u"SELECT ClientCode FROM Bookings WHERE BookingNumber = "_s + QString::number(bookingNumber));
    if (contractNumber != 0)
        return firstText(u"SELECT CustomerCode FROM Contracts WHERE ID = "_s + QString::number(contractNumber));
    return customerCode;
}

QString GetTransItemCodes(std::int32_t bookingNumber, std::int32_t contractNumber)
{
    if (bookingNumber != 0)
        return firstText(u"SELECT ItemCode FROM Bookings WHERE BookingNumber = "_s + QString::number(bookingNumber));
    // The dash marks a document with neither booking nor contract; a contract without items gives
    // empty text instead.
    if (contractNumber == 0)
        return u"-"_s;
    // The codes follow the order in which the database returns the rows, and a code that occurs
    // twice is listed twice.
    QStringList codes;
    const db::RecordsetPtr rs =
        open(u"SELECT ItemCode FROM ContractItems WHERE ContractID = "_s + QString::number(contractNumber));
    for (; !rs->eof(); rs->moveNext())
        codes << fields::readText(rs->field(0).value());
    rs->close();
    return codes.join(u"; "_s);
}

// The condition is placed inside a subquery on TransactionHeader alone, so it may name only that
// table's columns. Each of the three statements contains it once, so the same parameters fit each
// of them.
TransLookupBatch::TransLookupBatch(const QString& documentsWhere, const QList<Variant>& params)
{
    // For "BookingNum" this gives: IN (SELECT BookingNum FROM TransactionHeader WHERE ...), with
    // the caller's condition at the end.
    const auto behind = [&](const char* column) {
        return u" IN (SELECT "_s + QLatin1StringView(column) + u" FROM TransactionHeader WHERE "_s + documentsWhere +
               u")"_s;
    };
    db::RecordsetPtr rs = open(u"SELECT BookingNumber, ClientCode, ItemCode FROM Bookings WHERE BookingNumber"_s +
                                   behind("BookingNum"),
                               params);
    for (; !rs->eof(); rs->moveNext()) {
        const std::int32_t number = fields::readInt32(rs->field(0).value());
        // The first row for a number wins, as it does in firstText, which reads only the first
        // row.
        if (!bookings_.contains(number))
            bookings_.insert(number, {fields::readText(rs->field(1).value()), fields::readText(rs->field(2).value())});
    }
    rs->close();
    rs = open(u"SELECT ID, CustomerCode FROM Contracts WHERE ID"_s + behind("ContractNum"), params);
    for (; !rs->eof(); rs->moveNext()) {
        const std::int32_t id = fields::readInt32(rs->field(0).value());
        if (!contractCustomers_.contains(id))
            contractCustomers_.insert(id, fields::readText(rs->field(1).value()));
    }
    rs->close();
    // ContractItems has no index on ContractID: one scan for all the contracts, not one a row.
    rs = open(u"SELECT ContractID, ItemCode FROM ContractItems WHERE ContractID"_s + behind("ContractNum"), params);
    // The subscript creates an empty list at a contract's first item, and later items are appended
    // to it.
    for (; !rs->eof(); rs->moveNext())
        contractItems_[fields::readInt32(rs->field(0).value())] << fields::readText(rs->field(1).value());
    rs->close();
}

// A number that was not loaded gives a default value, hence empty text, just as the querying
// version does for a missing row. Ask only about documents that the constructor's condition
// picked; for others, empty does not mean that the booking or contract is missing.
QString TransLookupBatch::CustomerCode(std::int32_t bookingNumber, std::int32_t contractNumber,
                                       const QString& customerCode) const
{
    if (bookingNumber != 0)
        return bookings_.value(bookingNumber).client;
    if (contractNumber != 0)
        return contractCustomers_.value(contractNumber);
    return customerCode;
}

QString TransLookupBatch::ItemCodes(std::int32_t bookingNumber, std::int32_t contractNumber) const
{
    if (bookingNumber != 0)
        return bookings_.value(bookingNumber).item;
    if (contractNumber == 0)
        return u"-"_s;
    // A contract without items has no entry, and the default empty list joins to empty text.
    return contractItems_.value(contractNumber).join(u"; "_s);
}

QString GetTransOrderCell(std::int32_t transId)
{
    // Document id 0 is answered without a query.
    if (transId == 0)
        return kEmptyCell;
    const db::RecordsetPtr rs = open(u"SELECT TableNum, OrderType, TakeAwayNum, DeliveryNumber,BarSaleNum FROM "_s
                                     u"TransactionHeader WHERE ID = "_s +
                                     QString::number(transId));
    // A document that is gone belongs to no order.
    if (rs->eof()) {
        rs->close();
        return kEmptyCell;
    }
    // The columns are copied out before the recordset is closed, then passed on to the version
    // that needs no database.
    const std::int32_t table = fields::readInt32(rs->value(u"TableNum"_s));
    const std::int32_t takeAway = fields::readInt32(rs->value(u"TakeAwayNum"_s));
    const std::int32_t delivery = fields::readInt32(rs->value(u"DeliveryNumber"_s));
    const std::int32_t barSale = fields::readInt32(rs->value(u"BarSaleNum"_s));
    const std::int16_t orderType = fields::readInt16(rs->value(u"OrderType"_s));
    rs->close();
    return OrderCell(orderType, table, takeAway, delivery, barSale);
}

QString OrderCell(std::int16_t orderType, std::int32_t table, std::int32_t takeAway, std::int32_t delivery,
                  std::int32_t barSale)
{
    // One nonzero number is enough to get past this test; after that the order type alone picks
    // which number is printed. Type 1 with delivery 45 prints "Delivery #45".
    if (table == 0 && takeAway == 0 && delivery == 0 && barSale == 0)
        return kEmptyCell;
    const auto cell = [](const char* caption, std::int32_t number) {
        return u"<td><font color='black'>"_s + QLatin1StringView(caption) + u" #"_s + QString::number(number) +
               u"</font></td>"_s;
    };
    // Take Away is stored as -1, so the type has to stay signed all the way from the column to
    // here.
    switch (orderType) {
    case 0: return cell("Table", table);
    case -1: return cell("Take Away", takeAway);
    case 1: return cell("Delivery", delivery);
    case 2: return cell("Bar Sale", barSale);
    default: return {};
    }
}

} // namespace qb

#include "statements/StatementPaymentRows.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "statements/StatementFields.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace qb {

using statement::RoundMoney;
using statement::SetText;

namespace {

enum : std::int32_t {
    ContractPayment = 1,
    DepositPaid = 3,
    DepositRefunded = 6,
    NegativeReceipt = 10,
    RefundCash = 18,
    RefundBank = 19,
};

constexpr std::int32_t DocumentNumberWidth = 15;
constexpr std::int32_t PaymentRowType = 1;
constexpr std::int32_t NegativeRowType = 10;
constexpr std::int32_t DepositRowType = 3;

db::RecordsetPtr readOnly(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

QString documentsOf(std::int32_t groupNumber)
{
    return u"SELECT Id FROM TransactionHeader WHERE GroupNum = "_s + SqlNumber(groupNumber);
}

// The first void record of each of the contract's documents.
QHash<std::int32_t, Variant> voidsOf(std::int32_t groupNumber)
{
    QHash<std::int32_t, Variant> voids;
    const db::RecordsetPtr rs = readOnly(u"SELECT TransId, Amount FROM TransactionDeletedPayments WHERE TransId IN ("_s +
                                         documentsOf(groupNumber) + u") ORDER BY ID"_s);
    for (; !rs->eof(); rs->moveNext()) {
        const std::int32_t id = rs->value(u"TransId"_s).toInt32();
        if (!voids.contains(id))
            voids.insert(id, rs->value(u"Amount"_s));
    }
    rs->close();
    return voids;
}

// The customer code of each line the contract's documents were taken for.
QHash<std::int32_t, QString> lineCustomersOf(std::int32_t groupNumber)
{
    QHash<std::int32_t, QString> codes;
    const db::RecordsetPtr rs = readOnly(
        u"SELECT BookingNumber, ClientCode FROM Bookings WHERE BookingNumber IN "
        u"(SELECT BookingNum FROM TransactionHeader WHERE GroupNum = "_s +
        SqlNumber(groupNumber) + u")"_s);
    for (; !rs->eof(); rs->moveNext())
        codes.insert(rs->value(u"BookingNumber"_s).toInt32(), statement::StoredText(rs->value(u"ClientCode"_s)));
    rs->close();
    return codes;
}

struct Row {
    std::int32_t type;
    const char* description;
    Currency amount;
};

} // namespace

db::RecordsetPtr StatementPaymentRows::CreatePaymentsRecordset()
{
    using db::DataType;
    // As wide as the store's document numbers (receipts run to nine characters).
    return statement::NewRowSet({{"DocumentNumber", DataType::VarChar, DocumentNumberWidth},
                                 {"Type", DataType::Integer},
                                 {"TypeDescription", DataType::VarChar, 40},
                                 {"Amount", DataType::Currency},
                                 {"TransactionDate", DataType::VarChar, 20}});
}

PaymentRowsOutcome StatementPaymentRows::PopulatePayments(std::int32_t groupNumber, const QString& clientCode,
                                                          db::Recordset& payments)
{
    PaymentRowsOutcome outcome;
    const QHash<std::int32_t, Variant> voids = voidsOf(groupNumber);
    const QHash<std::int32_t, QString> lineCustomers = lineCustomersOf(groupNumber);
    // A line that no longer exists has no customer.
    const auto sameCustomer = [&](std::int32_t booking) {
        return booking == 0 || lineCustomers.value(booking) == clientCode;
    };

    // A void is described by the kind of the last handled document before it.
    bool groupPaymentVoid = false;
    const db::RecordsetPtr docs = readOnly(
        u"SELECT DocumentNum, BookingNum, TransactionType, CreationTimeStamp, Price1, Id, Price2, PaymentDate "
        u"FROM TransactionHeader WHERE GroupNum = "_s +
        SqlNumber(groupNumber) + u" AND PaymentType <> 3"_s);
    for (; !docs->eof(); docs->moveNext()) {
        const Variant bookingValue = docs->value(u"BookingNum"_s);
        const std::int32_t booking = bookingValue.isNull() || bookingValue.isEmpty() ? 0 : bookingValue.toInt32();
        const Variant typeValue = docs->value(u"TransactionType"_s);
        const std::int32_t type = typeValue.isNull() || typeValue.isEmpty() ? -1 : typeValue.toInt32();
        const QString number = statement::StoredText(docs->value(u"DocumentNum"_s));
        const QString date = statement::StoredDateText(docs->value(u"PaymentDate"_s));
        const auto append = [&](const Row& row) {
            payments.addNew();
            SetText(payments, u"DocumentNumber"_s, number);
            payments.setValue(u"Type"_s, row.type);
            payments.setValue(u"TypeDescription"_s, QString::fromLatin1(row.description));
            payments.setValue(u"Amount"_s, row.amount);
            SetText(payments, u"TransactionDate"_s, date);
            payments.update();
        };

        const bool handled = type == ContractPayment || type == NegativeReceipt || type == RefundCash ||
                             type == RefundBank || type == DepositPaid || type == DepositRefunded;
        if (handled) {
            groupPaymentVoid = type != DepositPaid && type != DepositRefunded;
            if (sameCustomer(booking)) {
                const Currency price = RoundMoney(docs->value(u"Price1"_s).toCurrency());
                std::vector<Row> rows;
                switch (type) {
                case ContractPayment: rows.push_back({PaymentRowType, "Group Payment", price}); break;
                case NegativeReceipt:
                case RefundCash:
                case RefundBank: rows.push_back({NegativeRowType, "Negative Receipt Contract", price}); break;
                case DepositPaid:
                    rows.push_back({DepositRowType, booking != 0 ? "Contract Deposit" : "Contract Deposits", price});
                    break;
                default: {
                    rows.push_back({DepositRowType, "Contract Deposit Refund", price});
                    const Currency forfeit = RoundMoney(docs->value(u"Price2"_s));
                    if (forfeit != Currency())
                        rows.push_back({DepositRowType, "Contract Deposit Forfeit", -forfeit});
                }
                }
                for (const Row& row : rows) {
                    append(row);
                    outcome.Total += row.amount;
                }
                outcome.AnyPayment = true;
            }
        }

        const auto voided = voids.constFind(docs->value(u"Id"_s).toInt32());
        if (voided == voids.constEnd() || !sameCustomer(booking))
            continue;
        append(groupPaymentVoid ? Row{PaymentRowType, "VOID Group Payment", RoundMoney(*voided)}
                                : Row{DepositRowType, "VOID Contract Deposit", RoundMoney(*voided)});
        outcome.Total -= RoundMoney(docs->value(u"Price1"_s).toCurrency());
    }
    docs->close();
    return outcome;
}

} // namespace qb

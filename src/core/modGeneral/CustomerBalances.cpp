#include "core/modGeneral/CustomerBalances.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"

#include <map>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Money document types that the customer owes, and those that pay.
const QString kDebitTypes = u"0, 6, 9, 10, 11, 14, 16, 17, 18, 19, 21"_s;
const QString kCreditTypes = u"1, 2, 3, 7, 15, 22"_s;

Currency toCents(const Variant& value)
{
    return NzTyped(value, u"CURRENCY"_s).toCurrency().roundedAwayFromZero(2);
}

db::RecordsetPtr openRead(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::Static, db::LockType::ReadOnly);
}

QString nullableText(const std::optional<QString>& value)
{
    return value ? SqlString(*value) : u"Null"_s;
}

void setHeaderStore(std::int32_t id, const std::optional<QString>& store)
{
    ExecuteCompanySql(u"UPDATE TransactionHeader SET MultiStoreCode = "_s + nullableText(store) + u" WHERE ID = "_s +
                      SqlNumber(id));
}

} // namespace

QString CustomerBalanceSql(const QString* customerCode)
{
    const bool sqlServer = SqlServerMode() == 1;
    QString inner = u"(SELECT CustCode, IIF(TransactionType IN ("_s + kDebitTypes + u"), ABS(Price1), 0) As AverageDebit, "_s +
                    u"IIF(TransactionType IN ("_s + kCreditTypes + u"), ABS(Price1), 0) As AverageCredit "_s +
                    u"FROM TransactionHeader"_s;
    if (customerCode)
        inner += u" WHERE CustCode = "_s + SqlString(*customerCode);
    inner += u" GROUP BY CustCode, TransactionType, Price1, ID)"_s;
    // SQL Server wants an alias on every derived table.
    if (sqlServer)
        inner += u" TS2"_s;
    return u"SELECT (T1.Debit) As Debit, (T1.Credit) As Credit, (T1.Debit - T1.Credit) As Balance, T1.CustCode FROM "_s +
           u"(SELECT SUM(AverageDebit) As Debit, SUM(AverageCredit) As Credit, CustCode FROM "_s + inner +
           (sqlServer ? u" GROUP BY TS2.CustCode) T1"_s : u" GROUP BY CustCode) T1"_s);
}

void AdjustCustomerAccountBalance(const QString& customerCode, const Currency& amount)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM CustomerAccount WHERE Code LIKE '"_s +
                                                         SqlLikeKey(customerCode) + u"'"_s,
                                                     db::CursorType::Static, db::LockType::Optimistic);
    if (rs->eof()) {
        rs->addNew();
        rs->setValue(u"Code"_s, Variant(customerCode));
    }
    const Currency old = NzTyped(rs->value(u"Balance"_s), u"CURRENCY"_s).toCurrency();
    rs->setValue(u"Balance"_s, Variant(old - amount));
    rs->update();
    rs->close();
}

void RebuildCustomerAccounts()
{
    // All or nothing: a rebuild that stopped part way would leave customers without a balance.
    db::TransactionGuard guard(CompanyConnection());
    ExecuteCompanySql(u"DELETE FROM CustomerAccount"_s);
    const db::RecordsetPtr rs = openRead(CustomerBalanceSql(nullptr));
    for (; !rs->eof(); rs->moveNext()) {
        const Currency balance = toCents(rs->value(u"Balance"_s));
        // By position: the file database names the column "T1.CustCode".
        const QString code = NzTyped(rs->field(3).value(), u"STRING"_s).toString();
        if (code.isEmpty())
            continue;
        ExecuteCompanySql(u"INSERT INTO CustomerAccount (Code, Balance) VALUES ("_s + SqlString(code) + u", "_s +
                          SqlNumber(balance) + u")"_s);
    }
    rs->close();
    guard.commit();
}

Currency GetCustomerBalance(const QString& customerCode)
{
    const db::RecordsetPtr rs = openRead(CustomerBalanceSql(&customerCode));
    Currency balance;
    if (!rs->eof())
        balance = toCents(rs->value(u"Balance"_s));
    rs->close();
    return balance;
}

Currency GetCustomerUninvoicedTotal(const QString& customerCode)
{
    // Per contract: its line and hour totals and its additional costs (summed apart, so that the
    // cost rows do not multiply the lines). A part with no amounts counts as 0, so that lines
    // without hour amounts, or a contract with costs only, still count.
    const QString perContract =
        u"(SELECT Groups.Number, SUM(Bookings.ItemPrice) AS ItemSum, SUM(Bookings.HourTotalAmount) AS HourSum, "_s
        u"MAX(AC.AdditSum) AS AdditSum "_s
        u"FROM ((CustomerMaster LEFT JOIN Groups ON CustomerMaster.Number = Groups.ClientCode) "_s
        u"LEFT JOIN Bookings ON Bookings.GroupNumber = Groups.Number) "_s
        u"LEFT JOIN (SELECT GroupNum, SUM(Amount) AS AdditSum FROM GroupAdditionalCosts GROUP BY GroupNum) AC "_s
        u"ON AC.GroupNum = Groups.Number "_s
        u"WHERE CustomerMaster.Number = "_s +
        SqlString(customerCode) +
        u" AND Groups.Status IN ('L', 'R', 'A') AND (Groups.InvoiceNum IS NULL OR Groups.InvoiceNum = '') "_s
        u"GROUP BY Groups.Number) T1"_s;
    const QString perCustomer =
        u"(SELECT SUM(IIF(ItemSum IS NULL, 0, ItemSum)) AS ItemTotal, SUM(IIF(HourSum IS NULL, 0, HourSum)) AS HourTotal, "_s
        u"SUM(IIF(AdditSum IS NULL, 0, AdditSum)) AS AdditTotal FROM "_s +
        perContract + u") T2"_s;
    const db::RecordsetPtr rs =
        openRead(u"SELECT (ItemTotal + HourTotal + AdditTotal) AS InvoiceTotal FROM "_s + perCustomer);
    Currency total;
    if (!rs->eof())
        total = NzTyped(rs->value(u"InvoiceTotal"_s), u"CURRENCY"_s).toCurrency();
    rs->close();
    return total;
}

void FixTransactionBranchCodes()
{
    db::TransactionGuard guard(CompanyConnection());

    // Levy lines and their documents belong to no branch.
    ExecuteCompanySql(u"UPDATE TransactionLines SET MultiStoreCode = '' WHERE Rate LIKE 'ZTA%' "_s
                      u"AND TransID IN (SELECT ID FROM TransactionHeader)"_s);
    ExecuteCompanySql(u"UPDATE TransactionHeader SET MultiStoreCode = '' WHERE ID IN "_s
                      u"(SELECT TransID FROM TransactionLines WHERE Rate LIKE 'ZTA%')"_s);

    ExecuteCompanySql(u"UPDATE TransactionHeader SET MultiStoreCode = '' WHERE TransactionName = 'Unallocated'"_s);

    // Sales, payouts and contract documents outside a contract: the store of their lines, the
    // line read last winning.
    {
        std::map<std::int32_t, std::optional<QString>> stores;
        const db::RecordsetPtr rs = openRead(
            u"SELECT TH.ID, TL.MultiStoreCode FROM TransactionHeader TH INNER JOIN TransactionLines TL "_s
            u"ON TH.ID = TL.TransID WHERE TH.TransactionType IN (0, 7, 14, 15) AND TH.GroupNum = 0"_s);
        for (; !rs->eof(); rs->moveNext()) {
            const Variant store = rs->value(u"MultiStoreCode"_s);
            stores[rs->value(u"ID"_s).toInt32()] = store.isNull() ? std::nullopt : std::optional(store.toString());
        }
        rs->close();
        for (const auto& [id, store] : stores)
            setHeaderStore(id, store);
    }

    // Receipts and refunds against an invoice: the store of that invoice.
    {
        std::vector<std::pair<std::int32_t, QString>> receipts;
        const db::RecordsetPtr rs = openRead(
            u"SELECT ID, InvoiceNum FROM TransactionHeader WHERE GroupNum = 0 AND TransactionType IN (1, 2, 10, 18, 19) "_s
            u"AND InvoiceNum <> '' AND TransactionName <> 'Unallocated' AND PaymentType <> -1"_s);
        for (; !rs->eof(); rs->moveNext())
            receipts.emplace_back(rs->value(u"ID"_s).toInt32(), rs->value(u"InvoiceNum"_s).toString());
        rs->close();
        for (const auto& [id, invoice] : receipts)
            setHeaderStore(id, GetInvoiceMultiStoreCode(invoice, true));
    }

    // Documents of a contract: the store of the contract's branch, none when either is missing.
    {
        std::vector<std::pair<std::int32_t, std::optional<QString>>> documents;
        const db::RecordsetPtr rs = openRead(
            u"SELECT TH.ID, B.MultiStoreCode FROM (TransactionHeader TH LEFT JOIN Groups G ON G.Number = TH.GroupNum) "_s
            u"LEFT JOIN Branch B ON B.Colour = G.BranchID WHERE TH.GroupNum <> 0 AND TH.PaymentType <> -1"_s);
        for (; !rs->eof(); rs->moveNext()) {
            const Variant store = rs->value(u"MultiStoreCode"_s);
            documents.emplace_back(rs->value(u"ID"_s).toInt32(),
                                   store.isNull() ? std::nullopt : std::optional(store.toString()));
        }
        rs->close();
        for (const auto& [id, store] : documents)
            setHeaderStore(id, store);
    }

    guard.commit();
}

} // namespace qb

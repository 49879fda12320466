/*
 * Works out the rows of two customer reports and prints them through a shared designer.
 * CreditLimitRows and OnRentDueRows query the company database and do the final sums in code, both
 * filling CustomerAccountRow, whose money fields mean different things in each.
 * CustomerAccountReportData turns the rows into an in-memory record set, which GenerateReport
 * binds after writing the header. The designer's dates and billing interval are only printed, so
 * the caller sets them before GenerateReport and passes the same interval to CreditLimitRows.
 */
#include "statements/CustomerAccountReports.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/CustomerBalances.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/report/Layout.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"

#include <map>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Pairs the text shown in the list with its SQL condition, so that one table serves both
// BillingIntervals and BillingIntervalCondition.
struct IntervalEntry {
    const char16_t* text;
    const char16_t* condition;
};

constexpr IntervalEntry kIntervals[] = {
    {u"", u""},
    {u"On Month End", u"CustomerMaster.BillingInterval = 0"},
    {u"On 25th Day", u"CustomerMaster.BillingInterval = 25"},
    {u"On 28th Day", u"CustomerMaster.BillingInterval = 28"},
    {u"No Month End", u"CustomerMaster.BillingInterval = -1"},
};

// Positions count from 0 in the order of the SELECT list, so a column added or moved in a query
// means changing the numbers in its reading loop.
QString text(const db::RecordsetPtr& rs, int position)
{
    return NzTyped(rs->field(position).value(), u"STRING"_s).toString();
}

Currency money(const db::RecordsetPtr& rs, int position)
{
    return NzTyped(rs->field(position).value(), u"CURRENCY"_s).toCurrency();
}

// The contracts' additional costs, one sum per contract, so that cost rows never multiply lines.
const QString kContractCosts =
    u"(SELECT GroupNum, SUM(Amount) AS AdditSum FROM GroupAdditionalCosts GROUP BY GroupNum) AC"_s;

// Balances of every customer from the money documents, read in one go and keyed as the database
// compares codes.
std::map<QString, Currency> customerBalances()
{
    // Keys are case-folded, so "abc01" and "ABC01" share one entry, and a lookup must fold its
    // code the same way.
    std::map<QString, Currency> balances;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(CustomerBalanceSql(nullptr), db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Relies on the column order of CustomerBalanceSql: the balance at position 2 and the customer
    // code at 3. Rounding to cents goes away from zero, so 10.125 becomes 10.13 and -10.125
    // becomes -10.13.
    for (; !rs->eof(); rs->moveNext())
        balances[text(rs, 3).toCaseFolded()] =
            NzTyped(rs->field(2).value(), u"CURRENCY"_s).toCurrency().roundedAwayFromZero(2);
    rs->close();
    return balances;
}

} // namespace

QStringList BillingIntervals()
{
    QStringList entries;
    for (const IntervalEntry& e : kIntervals)
        entries << QString::fromUtf16(e.text);
    return entries;
}

// The text must match exactly. An unknown entry gives the same empty result as the blank one,
// which CreditLimitRows takes as no filter.
QString BillingIntervalCondition(const QString& entry)
{
    for (const IntervalEntry& e : kIntervals)
        if (entry == QString::fromUtf16(e.text))
            return QString::fromUtf16(e.condition);
    return {};
}

// The query supplies the limit and the on-rent value, the map from customerBalances the balance,
// and the comparison is made in code. The inner join means that a customer without a qualifying
// contract gives no row.
std::vector<CustomerAccountRow> CreditLimitRows(const QString& billingInterval)
{
    // Per contract on rent and not invoiced: its lines that are not cancelled (a contract without
    // one does not count) and its costs. A sum over empty values stays empty, as the database has
    // it: a contract without hour amounts adds no line value.
    const QString contracts =
        u"(SELECT Groups.Number, Groups.ClientCode, SUM(Bookings.HourTotalAmount) + SUM(Bookings.ItemPrice) AS LineValue, "_s
        u"MAX(AC.AdditSum) AS AdditSum FROM (Groups INNER JOIN Bookings ON Bookings.GroupNumber = Groups.Number) "_s
        u"LEFT JOIN "_s + kContractCosts + u" ON AC.GroupNum = Groups.Number "_s
        u"WHERE Groups.Status = 'L' AND Groups.InvoiceNum = '' AND Bookings.Status <> 'C' "_s
        u"GROUP BY Groups.Number, Groups.ClientCode) C"_s;
    // The costs are joined to every booking line, so the inner query takes their MAX: a contract
    // with 3 lines and costs of 50 counts 50, where SUM would give 150. Contracts without costs
    // yield Null, which IIF turns into 0 so that it does not wipe out the line value in the
    // addition.
    QString sql = u"SELECT CustomerMaster.Number, CustomerMaster.Description, CustomerMaster.CreditLimit, "_s
                  u"SUM(C.LineValue) + IIF(SUM(C.AdditSum) IS NULL, 0, SUM(C.AdditSum)) AS OnRentValue "_s
                  u"FROM CustomerMaster INNER JOIN "_s + contracts + u" ON C.ClientCode = CustomerMaster.Number"_s;
    const QString condition = BillingIntervalCondition(billingInterval);
    // The condition has to go in here, between the joins and the GROUP BY added next.
    if (!condition.isEmpty())
        sql += u" WHERE "_s + condition;
    sql += u" GROUP BY CustomerMaster.Number, CustomerMaster.Description, CustomerMaster.CreditLimit"_s;

    const std::map<QString, Currency> balances = customerBalances();
    std::vector<CustomerAccountRow> rows;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        CustomerAccountRow row;
        row.code = text(rs, 0);
        row.customer = text(rs, 1);
        const auto balance = balances.find(row.code.toCaseFolded());
        // A customer without an entry in the map counts as owing nothing.
        row.pastelDue = balance == balances.end() ? Currency() : balance->second;
        row.kestraDue = money(rs, 2);
        row.deposits = money(rs, 3);
        // With a limit of 1000, a balance of 700 and 400 on rent, 1000 - (700 + 400) = -100 and
        // the customer is listed. With 300 on rent the result is 0, which is not below zero, so
        // the customer is left out.
        row.branchDue = row.kestraDue - (row.pastelDue + row.deposits);
        if (row.branchDue < Currency())
            rows.push_back(row);
    }
    rs->close();
    return rows;
}

// Bookings and costs are left-joined, so a contract without lines or costs still gives a row. The
// inner join on CustomerMaster drops contracts whose client code has no customer. Costs are again
// taken with MAX, as their sum repeats on every line.
std::vector<CustomerAccountRow> OnRentDueRows()
{
    const QString sql =
        u"SELECT Groups.Number, Groups.ClientCode, Groups.ClientDescription, SUM(Bookings.ItemPrice), "_s
        u"SUM(Bookings.HourTotalAmount), SUM(Bookings.ReceiptTotal), SUM(Bookings.RefundTotal), "_s
        u"SUM(Bookings.ForfeitTotal), SUM(Bookings.DepositPaid), MAX(AC.AdditSum) "_s
        u"FROM ((Groups INNER JOIN CustomerMaster ON CustomerMaster.Number = Groups.ClientCode) "_s
        u"LEFT JOIN Bookings ON Bookings.GroupNumber = Groups.Number) LEFT JOIN "_s + kContractCosts +
        u" ON AC.GroupNum = Groups.Number "_s
        u"WHERE Groups.Status = 'L' AND CustomerMaster.IsCorporateCustomer = False "_s
        u"GROUP BY Groups.Number, Groups.ClientCode, Groups.ClientDescription ORDER BY Groups.ClientCode"_s;
    std::vector<CustomerAccountRow> rows;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        CustomerAccountRow row;
        row.item = text(rs, 0);
        row.code = text(rs, 1);
        row.customer = text(rs, 2);
        const Currency prices = money(rs, 3), hours = money(rs, 4), receipts = money(rs, 5), refunds = money(rs, 6),
                       forfeits = money(rs, 7), depositsPaid = money(rs, 8), costs = money(rs, 9);
        // With prices 500, hours 200 and costs 100 the charges are 800. Receipts 600 less refunds
        // 50 and forfeits 30 make 520 paid, so 280 is due. Deposits of 150 less the same refunds
        // show as 100 held and do not lower the amount due.
        row.kestraDue = costs + prices + hours;
        row.pastelDue = receipts - refunds - forfeits;
        row.deposits = depositsPaid - refunds;
        row.branchDue = row.kestraDue - row.pastelDue;
        rows.push_back(row);
    }
    rs->close();
    return rows;
}

// Fields are all appended before open(), after which rows can be added. withItem decides both
// whether the Item field exists and whether it is written, and the two tests must agree.
db::RecordsetPtr CustomerAccountReportData(const std::vector<CustomerAccountRow>& rows, bool withItem)
{
    auto data = std::make_shared<db::Recordset>();
    data->appendField(u"Code"_s, db::DataType::Char, 50);
    data->appendField(u"Customer"_s, db::DataType::Char, 255);
    if (withItem)
        data->appendField(u"Item"_s, db::DataType::Char, 50);
    for (const char16_t* name : {u"KestraDue", u"PastelDue", u"Deposits", u"BranchDue"})
        data->appendField(QString::fromUtf16(name), db::DataType::Currency);
    data->open();
    for (const CustomerAccountRow& row : rows) {
        data->addNew();
        // Texts are cut to the sizes declared above, 50 and 255 characters, so that a longer one
        // fits its field.
        data->setValue(u"Code"_s, Variant(row.code.left(50)));
        data->setValue(u"Customer"_s, Variant(row.customer.left(255)));
        if (withItem)
            data->setValue(u"Item"_s, Variant(row.item.left(50)));
        data->setValue(u"KestraDue"_s, Variant(row.kestraDue));
        data->setValue(u"PastelDue"_s, Variant(row.pastelDue));
        data->setValue(u"Deposits"_s, Variant(row.deposits));
        data->setValue(u"BranchDue"_s, Variant(row.branchDue));
        data->update();
    }
    // Adding rows leaves the record set on the last one, so it is moved back for the reader. An
    // empty set has no first row to move to.
    if (!rows.empty())
        data->moveFirst();
    return data;
}

crCustomerAccountReport::crCustomerAccountReport(const QString& layoutFile, const QString& heading)
    : report::CrystalReport(report::Layout::fromFile(layoutFile)), m_heading(heading)
{
}

void crCustomerAccountReport::GenerateReport(db::RecordsetPtr& prsTemp)
{
    SetHeaderTexts();
    BindData(prsTemp);
}

void crCustomerAccountReport::SetHeaderTexts()
{
    object(u"txtHeading"_s).SetText(m_heading.toUpper());
    object(u"txtDate"_s).SetText(u"Date and Time Report printed : "_s + vbFormat(Variant(clock::now()), u"General Date"_s));
    // The period is header text only: neither row query takes a date.
    object(u"txtPeriod"_s)
        .SetText(u"Report for the period "_s + DateToText(dateFrom, false) + u" to "_s + DateToText(dateTo, false));
    // A blank interval prints as "All", matching the unfiltered query it stands for.
    object(u"txtSearch"_s)
        .SetText(u"Billing Inteval: "_s + (BillingInterval.isEmpty() ? u"All"_s : BillingInterval));
}

void crCustomerAccountReport::BindData(db::RecordsetPtr& prsTemp)
{
    // The report holds the rows from here on; the caller lets go of them.
    Database().SetDataSource(prsTemp);
    prsTemp.reset();
}

crCustomerCreditLimit::crCustomerCreditLimit()
    : crCustomerAccountReport(u":/layouts/crCustomerCreditLimit.json"_s, u"Customers exceeding allocated credit limit"_s)
{
}

// Differs from crCustomerCreditLimit in the layout file and heading handed to the base; the header
// texts and binding are shared.
crCustomerOnRentDue::crCustomerOnRentDue()
    : crCustomerAccountReport(u":/layouts/crCustomerOnRentDue.json"_s, u"Cash Customers On Rent Due"_s)
{
}

} // namespace qb

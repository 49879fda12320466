#include "reports/DepositBalancePages.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"

#include <unordered_map>

using namespace Qt::StringLiterals;

namespace qb {

using namespace depositpage;

namespace {

QString sums()
{
    return u"Sum(B.ItemPrice) AS ItemTotal, Sum(B.HourTotalAmount) AS HourTotal, Sum(B.ReceiptTotal) AS RecTotal, "
           u"Sum(B.RefundTotal) AS RefTotal, Sum(B.ForfeitTotal) AS ForTotal, "
           u"(SELECT Sum(A.Amount) FROM GroupAdditionalCosts AS A WHERE A.GroupNum = G.[Number]) AS AdditTotal, "
           u"(SELECT Sum(DP.AmountPaid) FROM Deposits AS DP WHERE DP.ResNum = G.BookingContainer) AS DepositTotal"_s;
}

Currency money(const Variant& v) { return NzTyped(v, NzType::Currency).toCurrency(); }

// The first deposit payment (its date, Null kept) of every contract that meets the condition, by
// deposit booking, in one read rather than one per listed contract: in document order as
// GetFirstDepositPaymentDate takes it, the payment's Id deciding between equal document numbers
// as that read's index order does. The type is told here, not in the statement, so that the
// payments are found on their bookings' index rather than among every deposit payment ever taken.
using FirstPayments = std::unordered_map<std::int32_t, Variant>;

FirstPayments firstPaymentsOf(const QString& contracts)
{
    FirstPayments first;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT T.BookingNum, T.TransactionType, T.PaymentDate FROM TransactionHeader AS T WHERE T.BookingNum IN "
        u"(SELECT G.BookingContainer FROM Groups AS G WHERE "_s +
            contracts + u") ORDER BY T.BookingNum, T.DocumentNum, T.Id"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const Variant type = rs->field(1).value();
        if (!type.isNull() && type.isNumeric() && type.toDouble() == 3.0)
            first.try_emplace(rs->field(0).value().toInt32(), rs->field(2).value());
    }
    rs->close();
    return first;
}

// A contract without a deposit booking has nothing to look up; one without a payment shows the
// zero date, as GetFirstDepositPaymentDate gives it.
QString firstPaymentCell(const FirstPayments& first, const Variant& bookingContainer)
{
    if (bookingContainer.isNull() || !bookingContainer.isNumeric())
        return QString();
    const auto found = first.find(bookingContainer.toInt32());
    return ReportPage::esc(found == first.end() ? Variant(DateTime()) : found->second);
}

std::vector<Column> columns(bool liability)
{
    std::vector<Column> cols{{u"No"_s, 5, false},          {QString(), 30, false},
                                         {QString(), 10, false},       {u"First Payment Date"_s, 15, false},
                                         {u"Deposit Paid"_s, 10, true}, {u"Contract Due"_s, 10, true},
                                         {u"Liability"_s, 10, true}};
    cols[1].Heading = CustomerHeading();
    cols[2].Heading = StartHeading();
    if (!liability)
        cols[6].Heading = u"Deposit Due"_s;
    return cols;
}

bool writeBalancePage(const DepositReportChoices& c, ReportPage& page, bool liability)
{
    // The contracts' own condition, which the first payments' read selects their bookings by.
    const QString listed = liability ? u"G.Status IN ('P', 'D', 'L', 'A')"_s : u"G.Status = 'L'"_s;
    QString sql;
    if (liability) {
        sql = u"SELECT G.[Number], G.ClientDescription, G.CNAmount, G.BookingContainer, G.ContractID, G.Status, "
              u"G.DateStart, G.InvoiceNum, "_s +
              sums() +
              u" FROM Groups AS G LEFT JOIN Bookings AS B ON B.GroupNumber = G.[Number] WHERE B.Status NOT IN "
              u"('P', 'C', 'R') AND "_s +
              listed;
    } else {
        const QString from = SqlServerMode() != 0
                                 ? u" FROM Groups AS G LEFT JOIN Bookings AS B ON B.GroupNumber = G.[Number] LEFT JOIN "
                                   u"CustomerMaster AS C ON C.[Number] = G.ClientCode"_s
                                 : u" FROM (Groups AS G LEFT JOIN Bookings AS B ON B.GroupNumber = G.[Number]) LEFT JOIN "
                                   u"CustomerMaster AS C ON C.[Number] = G.ClientCode"_s;
        sql = u"SELECT G.[Number], G.ClientCode, G.ClientDescription, G.CNAmount, G.BookingContainer, G.ContractID, "
              u"G.Status, G.DateStart, G.InvoiceNum, C.IsCorporateCustomer, "_s +
              sums() + from + u" WHERE "_s + listed + u" AND C.IsCorporateCustomer = False"_s;
    }
    sql += BranchCondition(c);
    const QString grouped =
        liability ? u"G.[Number], G.ClientDescription, G.CNAmount, G.BookingContainer, G.ContractID, G.Status, "
                    u"G.DateStart, G.InvoiceNum"_s
                  : u"G.[Number], G.ClientCode, G.ClientDescription, G.CNAmount, G.BookingContainer, G.ContractID, "
                    u"G.Status, G.DateStart, G.InvoiceNum, C.IsCorporateCustomer"_s;
    // Ordered by the grouping's own columns, so that the engine keeps the grouping's sort rather
    // than sorting again: the number is the contract's key, so the order is still the number's.
    sql += u" GROUP BY "_s + grouped + u" ORDER BY "_s + grouped;
    // The payments first, so that no other read runs while the page's rows stream; those are read
    // once, forward: a static set would copy every grouped row before the first is looked at.
    const FirstPayments firstPayments = firstPaymentsOf(listed + BranchCondition(c));
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);

    page << u"<html>"_s << u"<head><title>List Deposits</title>"_s + GetReportStyleSheet() + u"</head>"_s;
    if (liability)
        WriteHead(page, u"<font color='blue'><h1><b>Liability</b></h1></font>"_s,
                  u"List all the deposits which have been partially or fully paid, but not yet applied or refunded."_s);
    else
        WriteHead(page, u"<font color='blue'><h1><b>Depleted Deposits</b></h1></font>"_s,
                  u"List all Contracts with outstanding amount more than deposit paid."_s);
    if (rs->eof()) {
        rs->close();
        return false;
    }
    WriteSubHeading(page, u"<b>Short-Term Deposits. Branch - "_s + ReportPage::esc(c.BranchText) + u"</b>"_s);
    const std::vector<Column> cols = columns(liability);
    WriteListHead(page, TableLine(), cols);
    // The columns' positions, found once for all the rows (an unknown one, -1, fails on its read).
    const auto at = [&rs](const QString& name) { return rs->fieldIndex(name); };
    const int numberAt = at(u"Number"_s), descriptionAt = at(u"ClientDescription"_s), startAt = at(u"DateStart"_s),
              containerAt = at(u"BookingContainer"_s), statusAt = at(u"Status"_s), cnAt = at(u"CNAmount"_s),
              itemAt = at(u"ItemTotal"_s), hourAt = at(u"HourTotal"_s), additAt = at(u"AdditTotal"_s),
              receiptsAt = at(u"RecTotal"_s), refundsAt = at(u"RefTotal"_s), forfeitsAt = at(u"ForTotal"_s),
              depositAt = at(u"DepositTotal"_s), corporateAt = liability ? -1 : at(u"IsCorporateCustomer"_s);
    const auto value = [&rs](int i) { return rs->field(i).value(); };
    Currency paidTotal, balanceTotal, absTotal;
    for (; !rs->eof(); rs->moveNext()) {
        if (!liability) {
            const Variant corporate = value(corporateAt);
            if (!corporate.isNull() && corporate.toBool())
                continue;
        }
        const Currency paid = money(value(depositAt));
        if (liability ? !(paid > Currency()) : paid < Currency())
            continue;
        const Variant statusValue = value(statusAt);
        const QString status = statusValue.isNull() ? QString() : statusValue.toString();
        Currency charges = money(value(itemAt)) + money(value(hourAt)) + money(value(additAt));
        if (liability && (status == u"P"_s || status == u"D"_s))
            charges = Currency();
        const Currency balance = charges + money(value(cnAt)) - money(value(receiptsAt)) + money(value(refundsAt)) -
                                 money(value(forfeitsAt));
        if (liability ? !(balance < Currency()) : !(balance > Currency()))
            continue;
        const Currency absolute = balance < Currency() ? Currency() - balance : balance;
        WriteRow(page, cols,
                 {ReportPage::esc(value(numberAt)), ReportPage::esc(value(descriptionAt)),
                  ReportPage::esc(value(startAt)), firstPaymentCell(firstPayments, value(containerAt)),
                  ReportPage::money(paid), ReportPage::money(balance), ReportPage::money(absolute)});
        paidTotal += paid;
        balanceTotal += balance;
        absTotal += absolute;
    }
    rs->close();
    if (absTotal > Currency())
        WriteTotals(page, TableLine(), {5, 30, 10}, 15, {{10, paidTotal}, {10, balanceTotal}, {10, absTotal}});
    page << u"</center>"_s << u"</body>"_s << u"</html>"_s;
    return true;
}

} // namespace

Variant GetFirstDepositPaymentDate(const QString& keyField, std::int32_t keyValue)
{
    // The column name comes from our own callers only; the value is bound.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TOP 1 PaymentDate FROM TransactionHeader WHERE ["_s + keyField +
            u"] = ? AND TransactionType = 3 ORDER BY DocumentNum"_s,
        {Variant(keyValue)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    Variant result = Variant(DateTime());
    if (!rs->eof())
        result = rs->field(0).value();
    rs->close();
    return result;
}

bool WriteDepositLiabilityReport(const DepositReportChoices& c, ReportPage& page)
{
    return writeBalancePage(c, page, true);
}

bool WriteDepletedDepositsReport(const DepositReportChoices& c, ReportPage& page)
{
    return writeBalancePage(c, page, false);
}

} // namespace qb

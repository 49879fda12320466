#include "reports/crCustomerAging.h"

#include "bookings/clsReservation.h"
#include "contracts/clsContractDeposit.h"
#include "contracts/collDepositInterest.h"
#include "core/AccountingWorkstation.h"
#include "core/KesResInterfaces.h"
#include "core/RecordFields.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/SqlText.h"
#include "customers/collCustomers.h"
#include "platform/db/Recordset.h"
#include "platform/report/Layout.h"
#include "platform/report/ReportRows.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr int kCustomerWidth = 50;
constexpr int kItemWidth = 255;

constexpr report::ReportField kFields[] = {
    {"Customer", db::DataType::VarChar, kCustomerWidth},
    {"Item", db::DataType::VarChar, kItemWidth},
    {"PreviousMonths", db::DataType::Currency, 0},
    {"Month1", db::DataType::Currency, 0},
    {"Month2", db::DataType::Currency, 0},
    {"Month3", db::DataType::Currency, 0},
    {"Month4", db::DataType::Currency, 0},
    {"PrePayments", db::DataType::Currency, 0},
    {"KestraDue", db::DataType::Currency, 0},
    {"PastelDue", db::DataType::Currency, 0},
    {"Deposits", db::DataType::Currency, 0},
};

struct Row {
    QString customer;
    QString item;
    Currency previous;
    std::array<Currency, 4> month;
    Currency prePayments;
    Currency kestraDue;
    std::optional<Currency> pastelDue;
    Currency deposits;
};

// The shown amounts are those of the "#,##0.00" text.
Currency shown(Currency c) { return c.roundedAwayFromZero(2); }

Variant day(const DateTime& d) { return Variant(DateTime::fromDate(d.date())); }
// Stored dates may carry a time of day: "on or before D" is "before the day after D".
Variant dayAfter(const DateTime& d) { return Variant(DateTime::fromDate(d.date().addDays(1))); }

db::RecordsetPtr query(const QString& sql, QList<Variant> params)
{
    return OpenCompanyRecordset(sql, std::move(params), db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

Currency sumOf(const QString& sql, QList<Variant> params)
{
    Currency total;
    const db::RecordsetPtr rs = query(sql, std::move(params));
    for (; !rs->eof(); rs->moveNext())
        total += fields::readMoney(rs->field(0).value());
    rs->close();
    return total;
}

std::vector<std::int32_t> idsOf(const QString& sql, QList<Variant> params)
{
    std::vector<std::int32_t> ids;
    std::set<std::int32_t> seen;
    const db::RecordsetPtr rs = query(sql, std::move(params));
    for (; !rs->eof(); rs->moveNext()) {
        const std::int32_t id = fields::readInt32(rs->field(0).value());
        if (seen.insert(id).second)
            ids.push_back(id);
    }
    rs->close();
    return ids;
}

class CustomerAmounts {
public:
    CustomerAmounts(const QString& code, const std::array<DateTime, 4>& start, const std::array<DateTime, 4>& end,
                    const DateTime& from, const DateTime& to)
        : m_code(code), m_start(start), m_end(end), m_from(from), m_to(to)
    {
    }

    void invoicesAndReceipts(Row& row)
    {
        QStringList items;
        const auto invoices = [&](const QString& where, QList<Variant> params) {
            Currency total;
            for (const std::int32_t booking :
                 idsOf(u"SELECT BookingNumber FROM Bookings WHERE ClientCode = ? AND Invoiced = True AND "_s + where,
                       std::move(params))) {
                clsReservation r;
                r.LoadFromId(booking);
                // Whole codes: a code inside a longer listed one is still an item of its own.
                if (!r.ItemCode().isEmpty() && !items.contains(r.ItemCode(), Qt::CaseInsensitive))
                    items << r.ItemCode();
                total += r.GetInvoiceInclTotal(false, false);
            }
            return total;
        };
        const QString receipts =
            u"SELECT BookingReceiptMatch.Amount FROM BookingReceiptMatch INNER JOIN TransactionHeader ON "
            u"BookingReceiptMatch.TransactionID = TransactionHeader.ID WHERE TransactionHeader.CustCode = ? AND "_s;
        row.previous += invoices(u"DepartureDate < ?"_s, {Variant(m_code), day(m_start[0])});
        row.previous -= sumOf(receipts + u"TransactionHeader.PaymentDate < ?"_s, {Variant(m_code), day(m_start[0])});
        for (std::size_t k = 0; k < 4; ++k) {
            row.month[k] += invoices(u"ArrivalDate >= ? AND DepartureDate < ?"_s,
                                     {Variant(m_code), day(m_start[k]), dayAfter(m_end[k])});
            row.month[k] -= sumOf(receipts + u"TransactionHeader.PaymentDate >= ? AND TransactionHeader.PaymentDate < ?"_s,
                                  {Variant(m_code), day(m_start[k]), dayAfter(m_end[k])});
        }
        row.item = items.join(u", "_s).left(kItemWidth);
    }

    Currency prePayments() const
    {
        return sumOf(u"SELECT CustomerUnallocatedFunds.Amount FROM CustomerUnallocatedFunds INNER JOIN TransactionHeader "
                     u"ON CustomerUnallocatedFunds.TransactionId = TransactionHeader.ID WHERE "
                     u"CustomerUnallocatedFunds.Number = ? AND TransactionHeader.PaymentDate < ?"_s,
                     {Variant(m_code), day(m_to)});
    }

    void journals(Row& row) const
    {
        for (const char16_t side : {u'D', u'C'}) {
            const QString s(side);
            const QString sql = u"SELECT Amount FROM JournalProcessing WHERE "_s + s + u"AccountType = 1 AND "_s + s +
                                u"AccountCode = ? AND "_s;
            const auto apply = [&](Currency& into, Currency amount) { into += side == u'D' ? amount : -amount; };
            apply(row.previous, sumOf(sql + u"[Date] < ?"_s, {Variant(m_code), day(m_start[0])}));
            for (std::size_t k = 0; k < 4; ++k)
                apply(row.month[k], sumOf(sql + u"[Date] >= ? AND [Date] < ?"_s,
                                          {Variant(m_code), day(m_start[k]), dayAfter(m_end[k])}));
        }
    }

    Currency deposits() const
    {
        Currency total;
        const auto held = [](const QString& t) {
            return t + u".Raised = True AND "_s + t + u".AmountPaid > 0 AND (("_s + t + u".Applied = False AND "_s + t +
                   u".Refunded = False) OR ((TransactionHeader.TransactionType = 5 OR "
                   u"TransactionHeader.TransactionType = 6) AND TransactionHeader.PaymentDate >= ?))"_s;
        };
        for (const std::int32_t booking :
             idsOf(u"SELECT Deposits.ResNum FROM (Bookings INNER JOIN Deposits ON Bookings.BookingNumber = Deposits.ResNum) "
                   u"INNER JOIN TransactionHeader ON TransactionHeader.BookingNum = Deposits.ResNum WHERE "
                   u"Bookings.ClientCode = ? AND "_s + held(u"Deposits"_s),
                   {Variant(m_code), dayAfter(m_to)}))
            total += sumOf(u"SELECT Price1 FROM TransactionHeader WHERE BookingNum = ? AND TransactionType = 3 AND "
                           u"PaymentDate < ?"_s,
                           {Variant(booking), dayAfter(m_from)});
        for (const std::int32_t contract :
             idsOf(u"SELECT Contracts.Id FROM (Contracts INNER JOIN ContractDeposits ON Contracts.Id = "
                   u"ContractDeposits.ContractId) INNER JOIN TransactionHeader ON TransactionHeader.ContractNum = "
                   u"ContractDeposits.ContractId WHERE Contracts.CustomerCode = ? AND "_s + held(u"ContractDeposits"_s),
                   {Variant(m_code), dayAfter(m_to)})) {
            total += sumOf(u"SELECT Price1 FROM TransactionHeader WHERE ContractNum = ? AND TransactionType = 3 AND "
                           u"PaymentDate < ?"_s,
                           {Variant(contract), dayAfter(m_from)});
            clsContractDeposit deposit;
            deposit.setContractID(contract);
            total += deposit.InterestEntries().TotalAtSpecificDate(m_to);
        }
        return total;
    }

private:
    QString m_code;
    std::array<DateTime, 4> m_start;
    std::array<DateTime, 4> m_end;
    DateTime m_from;
    DateTime m_to;
};

bool packageLinked() { return TPInterfaceType() == 1; }

bool before(const Row& a, const Row& b, std::int16_t sortId)
{
    switch (sortId) {
    case 0: return a.customer.compare(b.customer, Qt::CaseInsensitive) < 0;
    case 1: return a.item.compare(b.item, Qt::CaseInsensitive) < 0;
    case 2: return shown(a.kestraDue) < shown(b.kestraDue);
    default: return false;
    }
}

} // namespace

crCustomerAging::crCustomerAging()
    : report::CrystalReport(report::Layout::fromFile(u":/layouts/crCustomerAging.json"_s))
{
    ReportTitle = u"Kestra Aging"_s;
}

QStringList crCustomerAging::FieldNames() { return report::ReportFieldNames(kFields); }

void crCustomerAging::GenerateReport()
{
    m_data.reset();
    const db::RecordsetPtr data = report::NewReportRows(kFields);

    std::array<DateTime, 4> start;
    std::array<DateTime, 4> end;
    for (int k = 0; k < 3; ++k) {
        const QDate from = dateFrom.date().addMonths(k - 3);
        const QDate to = dateTo.date().addMonths(k - 3);
        start[k] = MonthStartDate(static_cast<std::int16_t>(from.month()), static_cast<std::int16_t>(from.year()));
        end[k] = MonthEndDate(static_cast<std::int16_t>(to.month()), to.year());
    }
    start[3] = DateTime::fromDate(dateFrom.date());
    end[3] = DateTime::fromDate(dateTo.date());

    const QString customer = CaptionWord(&clsCaptions::CustomerCaption, u"Customer"_s);
    const QString item = CaptionWord(&clsCaptions::ItemCaption, u"Item"_s);
    report::Section& header = Sections(u"ReportHeaderSection1"_s);
    header.object(u"txtHeading"_s)
        .SetText((u"Kestra Aging for the month of "_s + vbFormat(Variant(dateTo), u"mmmm yyyy"_s)).toUpper());
    header.object(u"txtDate"_s).SetText(u"Date and Time Report printed : "_s + vbFormat(Variant(clock::now()), u"General Date"_s));
    header.object(u"txtPeriod"_s)
        .SetText(u"Report for the period "_s + DateToText(dateFrom, false) + u" to "_s + DateToText(dateTo, false));
    header.object(u"txtSearch"_s).SetText(SearchCondition);
    report::Section& headings = Sections(2);
    headings.object(u"Text1"_s).SetText(customer);
    headings.object(u"Text2"_s).SetText(item);
    for (int k = 0; k < 3; ++k)
        headings.object(u"Text"_s + QString::number(4 + k))
            .SetText(vbFormat(Variant(DateTime::fromDate(dateFrom.date().addMonths(k - 3))), u"mmm yyyy"_s));
    headings.object(u"Text7"_s).SetText(vbFormat(Variant(dateTo), u"mmm yyyy"_s));

    std::vector<Row> rows;
    const int count = Customers ? Customers->Count() : 0;
    const bool linked = packageLinked();
    for (int i = 1; i <= count; ++i) {
        if (Progress)
            Progress(i, count);
        const std::shared_ptr<ICustomer> c = Customers->Item(Variant(static_cast<std::int32_t>(i)));
        Row row;
        row.customer = (c->Id() + u" - "_s + c->Description()).left(kCustomerWidth);
        CustomerAmounts amounts(c->Id(), start, end, dateFrom, dateTo);
        amounts.invoicesAndReceipts(row);
        row.prePayments = amounts.prePayments();
        amounts.journals(row);
        row.deposits = amounts.deposits();
        if (linked)
            row.pastelDue = c->BalancePerPeriod(dateTo);
        row.kestraDue = row.previous - row.prePayments;
        for (const Currency& m : row.month)
            row.kestraDue += m;
        if (row.kestraDue != Currency() || (row.pastelDue && *row.pastelDue != Currency()))
            rows.push_back(std::move(row));
    }
    if (SortId >= 0 && SortId <= 2)
        std::stable_sort(rows.begin(), rows.end(), [this](const Row& a, const Row& b) { return before(a, b, SortId); });

    for (const Row& r : rows) {
        data->addNew();
        data->setValue(u"Customer"_s, Variant(r.customer));
        data->setValue(u"Item"_s, Variant(r.item));
        data->setValue(u"PreviousMonths"_s, Variant(shown(r.previous)));
        for (std::size_t k = 0; k < 4; ++k)
            data->setValue(u"Month"_s + QString::number(k + 1), Variant(shown(r.month[k])));
        data->setValue(u"PrePayments"_s, Variant(shown(r.prePayments)));
        data->setValue(u"KestraDue"_s, Variant(shown(r.kestraDue)));
        if (r.pastelDue)
            data->setValue(u"PastelDue"_s, Variant(shown(*r.pastelDue)));
        data->setValue(u"Deposits"_s, Variant(shown(r.deposits)));
        data->update();
    }
    Customers = nullptr;
    if (!rows.empty())
        data->moveFirst();
    m_data = data;
    Database().SetDataSource(data);
}

} // namespace qb

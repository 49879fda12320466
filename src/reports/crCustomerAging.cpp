/*
 * Works out, for a chosen list of customers, what each owes by age: everything before the first of
 * four windows, three earlier months, and the report's own period. GenerateReport sets the
 * windows, then AgingReads reads each source table for all the customers together and files the
 * amounts in one Ledger per customer, with Ages deciding which ages an amount belongs to. Each
 * ledger then becomes a Row, rows with nothing due are dropped, and the rest are sorted and
 * written rounded. Customers, dateFrom and dateTo must be set before each run, since the run
 * clears Customers at its end.
 */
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

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The widths serve twice: as the field sizes below and as the length the texts are cut to before
// they are written.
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

// One line of the report, its amounts kept unrounded until they are written. pastelDue has no
// value when no package is linked, which is different from a balance of zero.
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

// Drops the time of day, so that a bound date means midnight at the start of that day.
Variant day(const DateTime& d) { return Variant(DateTime::fromDate(d.date())); }
// Stored dates may carry a time of day: "on or before D" is "before the day after D".
Variant dayAfter(const DateTime& d) { return Variant(DateTime::fromDate(d.date().addDays(1))); }
double ole(const DateTime& d) { return DateTime::fromDate(d.date()).toOle(); }

// Values of TransactionType: the first selects the payments summed by paidBy, the other two the
// transactions that end a deposit in held.
constexpr std::int32_t DepositsPaid = 3;
constexpr std::int32_t DepositsApplied = 5;
constexpr std::int32_t DepositsRefunded = 6;

db::RecordsetPtr query(const QString& sql, QList<Variant> params)
{
    return OpenCompanyRecordset(sql, std::move(params), db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// Codes compare as the statements' equality compares them: without regard to case. A Null code
// is no customer's.
std::optional<QString> key(const Variant& code)
{
    if (code.isNull())
        return std::nullopt;
    return code.toString().toCaseFolded();
}
QString key(const QString& code) { return code.toCaseFolded(); }

// The ages an amount falls in: 0 older than window 1, 1 to 4 the windows. The windows are tested
// apart, as each was its own statement, and a Null date lies in none.
class Ages {
public:
    // The ends are given as last days, so each limit is moved to the next midnight and compared
    // with "less than". With a window ending on 31 March the limit is 1 April, and a payment on 31
    // March at 17:30 still counts.
    Ages(const std::array<DateTime, 4>& start, const std::array<DateTime, 4>& end) : m_older(ole(start[0]))
    {
        for (std::size_t k = 0; k < 4; ++k) {
            m_from[k] = ole(start[k]);
            m_before[k] = ole(end[k]) + 1;
            m_last = std::max(m_last, m_before[k]);
        }
    }
    // Every amount read lies before this day.
    double last() const { return m_last; }

    // A payment or journal dated `date`.
    template <class F>
    void dated(const Variant& date, const F& add) const
    {
        if (date.isNull())
            return;
        const double d = date.toDouble();
        if (d < m_older)
            add(0);
        for (std::size_t k = 0; k < 4; ++k)
            if (d >= m_from[k] && d < m_before[k])
                add(k + 1);
    }
    // A booking: older when it departed before window 1, in a window when it lies wholly inside.
    template <class F>
    void stay(const Variant& arrival, const Variant& departure, const F& add) const
    {
        if (departure.isNull())
            return;
        const double out = departure.toDouble();
        if (out < m_older)
            add(0);
        if (arrival.isNull())
            return;
        const double in = arrival.toDouble();
        for (std::size_t k = 0; k < 4; ++k)
            if (in >= m_from[k] && out < m_before[k])
                add(k + 1);
    }

private:
    double m_older;
    std::array<double, 4> m_from{};
    std::array<double, 4> m_before{};
    double m_last = 0;
};

// A customer's own-ledger amounts by age (0 older, 1 to 4 the windows), the item codes of the aged
// invoices by age in booking order, pre-payments and deposits held.
struct Ledger {
    std::array<Currency, 5> aged;
    std::array<QStringList, 5> items;
    Currency prePayments;
    Currency deposits;
    std::vector<std::int32_t> contracts;
};

// Every table the figures come from read once for all the selected customers, the rows kept by
// customer.
class AgingReads {
public:
    // All the reading happens here, so a failing query surfaces before any customer's row is
    // built. The ages are used during construction only and are not kept.
    AgingReads(QSet<QString> wanted, const Ages& ages, const DateTime& from, const DateTime& to)
        : m_wanted(std::move(wanted))
    {
        const Variant last(DateTime::fromOle(ages.last()));
        invoices(ages, last);
        receipts(ages, last);
        prePayments(to);
        journals(ages, last);
        bookingDeposits(from, to);
        contractDeposits(from, to);
    }

    // The customer's figures; the interest of its contract deposits is worked out here, for the
    // customers reported only.
    Ledger of(const QString& code, const DateTime& to) const
    {
        // A copy, so adding the contract deposits below leaves the stored ledger as it was and a
        // second call gives the same figures. A customer without any rows gets an empty ledger.
        Ledger l = m_ledgers.value(key(code));
        for (const std::int32_t contract : l.contracts) {
            l.deposits += m_contractPaid.value(contract);
            clsContractDeposit deposit;
            deposit.setContractID(contract);
            l.deposits += deposit.InterestEntries().TotalAtSpecificDate(to);
        }
        return l;
    }

private:
    // Gives null for a Null code or a customer not selected, and callers skip such rows. The
    // pointer leads into the hash, and a later call may insert a customer and move the entries, so
    // it must be used up before the next call.
    Ledger* ledger(const Variant& code)
    {
        const std::optional<QString> k = key(code);
        if (!k || !m_wanted.contains(*k))
            return nullptr;
        return &m_ledgers[*k];
    }

    void invoices(const Ages& ages, const Variant& last)
    {
        // A booking's invoice total including tax, as the booking works it out: its tariff and
        // hours when it stands alone or carries the contract's tariff, its cost lines when they
        // are its own.
        const QString invoiced = u" WHERE Bookings.Invoiced = True AND Bookings.DepartureDate < ?"_s;
        // The cost lines are summed by booking first, so that the booking loop can look its total
        // up instead of running a query for each booking.
        QHash<std::int32_t, Currency> lines;
        {
            const db::RecordsetPtr rs = query(
                u"SELECT ReservationAdditionalCosts.ReservationNum, ReservationAdditionalCosts.InclCharge FROM "
                u"ReservationAdditionalCosts INNER JOIN Bookings ON ReservationAdditionalCosts.ReservationNum = "
                u"Bookings.BookingNumber"_s + invoiced,
                {last});
            for (; !rs->eof(); rs->moveNext())
                lines[fields::readInt32(rs->field(0).value())] += fields::readMoney(rs->field(1).value());
            rs->close();
        }
        const db::RecordsetPtr rs =
            query(u"SELECT BookingNumber, ClientCode, ArrivalDate, DepartureDate, ItemCode, ItemPrice, HourTotalAmount, "
                  u"GroupNumber, TariffToReservation, CostToReservation FROM Bookings"_s + invoiced +
                      u" ORDER BY BookingNumber"_s,
                  {last});
        for (; !rs->eof(); rs->moveNext()) {
            Ledger* l = ledger(rs->field(1).value());
            if (!l)
                continue;
            // Worked out on the first age that takes the booking and reused for any further one. A
            // booking that falls in no age never has its price read, so a Null price there does
            // not stop the run.
            std::optional<Currency> total;
            QString item;
            ages.stay(rs->field(2).value(), rs->field(3).value(), [&](std::size_t age) {
                if (!total) {
                    const Currency costs = lines.value(fields::readInt32(rs->field(0).value()));
                    // A Null price fails the booking's load, and so the run.
                    const Currency price = rs->field(5).value().toCurrency();
                    // With a price of 1000, hours of 50 and cost lines of 200, a booking without a
                    // group or with the tariff flag comes to 1250. In a group without that flag it
                    // comes to 200 when the cost flag is set, and to 0 otherwise.
                    if (fields::readInt32(rs->field(7).value()) == 0 || fields::readBool(rs->field(8).value()))
                        total = price + fields::readMoney(rs->field(6).value()) + costs;
                    else
                        total = fields::readBool(rs->field(9).value()) ? costs : Currency();
                    item = fields::readPlain(rs->field(4).value()).trimmed();
                }
                l->aged[age] += *total;
                // The query's order by booking number is what puts the items in booking order.
                l->items[age] << item;
            });
        }
        rs->close();
    }

    // Receipts lower the balance by the amount matched to bookings, not by the whole receipt, and
    // are aged by the payment date, not by the booking's dates. An invoice of March paid in April
    // thus raises March and lowers April.
    void receipts(const Ages& ages, const Variant& last)
    {
        const db::RecordsetPtr rs = query(
            u"SELECT TransactionHeader.CustCode, TransactionHeader.PaymentDate, BookingReceiptMatch.Amount FROM "
            u"BookingReceiptMatch INNER JOIN TransactionHeader ON BookingReceiptMatch.TransactionID = TransactionHeader.ID "
            u"WHERE TransactionHeader.PaymentDate < ?"_s,
            {last});
        for (; !rs->eof(); rs->moveNext())
            if (Ledger* l = ledger(rs->field(0).value())) {
                const Currency amount = fields::readMoney(rs->field(2).value());
                ages.dated(rs->field(1).value(), [&](std::size_t age) { l->aged[age] -= amount; });
            }
        rs->close();
    }

    // Money received but not matched to a booking. It is kept in one sum without an age and taken
    // off the amount due as a whole.
    void prePayments(const DateTime& to)
    {
        const db::RecordsetPtr rs =
            query(u"SELECT CustomerUnallocatedFunds.Number, CustomerUnallocatedFunds.Amount FROM CustomerUnallocatedFunds "
                  u"INNER JOIN TransactionHeader ON CustomerUnallocatedFunds.TransactionId = TransactionHeader.ID WHERE "
                  u"TransactionHeader.PaymentDate < ?"_s,
                  {day(to)});
        for (; !rs->eof(); rs->moveNext())
            if (Ledger* l = ledger(rs->field(0).value()))
                l->prePayments += fields::readMoney(rs->field(1).value());
        rs->close();
    }

    void journals(const Ages& ages, const Variant& last)
    {
        const db::RecordsetPtr rs = query(u"SELECT DAccountType, DAccountCode, CAccountType, CAccountCode, Amount, [Date] "
                                          u"FROM JournalProcessing WHERE (DAccountType = 1 OR CAccountType = 1) AND "
                                          u"[Date] < ?"_s,
                                          {last});
        // Takes the column of an account type and reads the code from the column after it: 0 goes
        // with 1 for the debit side, 2 with 3 for the credit side. A type other than 1, or a Null
        // one, belongs to no customer.
        const auto customerSide = [&](int type) {
            const Variant t = rs->field(type).value();
            return t.isNull() || fields::readInt32(t) != 1 ? nullptr : ledger(rs->field(type + 1).value());
        };
        for (; !rs->eof(); rs->moveNext()) {
            const Currency amount = fields::readMoney(rs->field(4).value());
            const Variant date = rs->field(5).value();
            // The two sides are handled one after the other, each with its own lookup. A journal
            // from one customer to another raises the first and lowers the second; with the same
            // customer on both sides it cancels out.
            if (Ledger* l = customerSide(0))
                ages.dated(date, [&](std::size_t age) { l->aged[age] += amount; });
            if (Ledger* l = customerSide(2))
                ages.dated(date, [&](std::size_t age) { l->aged[age] -= amount; });
        }
        rs->close();
    }

    // The deposits paid up to the first day of the month, by booking or contract.
    static QHash<std::int32_t, Currency> paidBy(const QString& column, const DateTime& from)
    {
        QHash<std::int32_t, Currency> paid;
        const db::RecordsetPtr rs = query(u"SELECT "_s + column + u", Price1 FROM TransactionHeader WHERE "_s + column +
                                              u" IS NOT NULL AND TransactionType = ? AND PaymentDate < ?"_s,
                                          {Variant(DepositsPaid), dayAfter(from)});
        for (; !rs->eof(); rs->moveNext())
            paid[fields::readInt32(rs->field(0).value())] += fields::readMoney(rs->field(1).value());
        rs->close();
        return paid;
    }

    // Held at the month's end: raised, paid, and neither applied nor refunded, or applied or
    // refunded after it.
    static QString held(const QString& t)
    {
        return t + u".Raised = True AND "_s + t + u".AmountPaid > 0 AND (("_s + t + u".Applied = False AND "_s + t +
               u".Refunded = False) OR ((TransactionHeader.TransactionType = ? OR TransactionHeader.TransactionType = ?) "
               u"AND TransactionHeader.PaymentDate >= ?))"_s;
    }

    void bookingDeposits(const DateTime& from, const DateTime& to)
    {
        const QHash<std::int32_t, Currency> paid = paidBy(u"BookingNum"_s, from);
        // The join yields a row for each transaction of the booking, and DISTINCT folds them into
        // one. Without it a deposit of 500 on a booking with two matching transactions would count
        // as 1000.
        const db::RecordsetPtr rs =
            query(u"SELECT DISTINCT Bookings.ClientCode, Deposits.ResNum FROM (Bookings INNER JOIN Deposits ON "
                  u"Bookings.BookingNumber = Deposits.ResNum) INNER JOIN TransactionHeader ON TransactionHeader.BookingNum "
                  u"= Deposits.ResNum WHERE "_s + held(u"Deposits"_s),
                  {Variant(DepositsApplied), Variant(DepositsRefunded), dayAfter(to)});
        for (; !rs->eof(); rs->moveNext())
            if (Ledger* l = ledger(rs->field(0).value()))
                l->deposits += paid.value(fields::readInt32(rs->field(1).value()));
        rs->close();
    }

    // Only notes which contracts hold a deposit, again once each through DISTINCT; the paid
    // amounts and the interest are added in of.
    void contractDeposits(const DateTime& from, const DateTime& to)
    {
        bool any = false;
        const db::RecordsetPtr rs =
            query(u"SELECT DISTINCT Contracts.CustomerCode, Contracts.Id FROM (Contracts INNER JOIN ContractDeposits ON "
                  u"Contracts.Id = ContractDeposits.ContractId) INNER JOIN TransactionHeader ON "
                  u"TransactionHeader.ContractNum = ContractDeposits.ContractId WHERE "_s + held(u"ContractDeposits"_s),
                  {Variant(DepositsApplied), Variant(DepositsRefunded), dayAfter(to)});
        for (; !rs->eof(); rs->moveNext())
            if (Ledger* l = ledger(rs->field(0).value())) {
                l->contracts.push_back(fields::readInt32(rs->field(1).value()));
                any = true;
            }
        rs->close();
        // Most companies hold no contract deposits: their receipts are read only when one is.
        if (any)
            m_contractPaid = paidBy(u"ContractNum"_s, from);
    }

    QSet<QString> m_wanted;
    QHash<QString, Ledger> m_ledgers;
    QHash<std::int32_t, Currency> m_contractPaid;
};

bool packageLinked() { return TPInterfaceType() == 1; }

// Gives a strict order, as the sort requires. Amounts are compared as they are shown, so rows with
// the same printed due count as equal and keep the order of the customer list.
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
    // The old rows go first and the new ones are stored only at the end, so after an error data()
    // holds nothing rather than half a report.
    m_data.reset();
    const db::RecordsetPtr data = report::NewReportRows(kFields);

    std::array<DateTime, 4> start;
    std::array<DateTime, 4> end;
    // Windows 1 to 3 are the three months before the period, widened to whole months. For a period
    // of 1 to 30 April they are January, February and March, and everything before 1 January is
    // older.
    for (int k = 0; k < 3; ++k) {
        const QDate from = dateFrom.date().addMonths(k - 3);
        const QDate to = dateTo.date().addMonths(k - 3);
        start[k] = MonthStartDate(static_cast<std::int16_t>(from.month()), static_cast<std::int16_t>(from.year()));
        end[k] = MonthEndDate(static_cast<std::int16_t>(to.month()), to.year());
    }
    // The last window takes the given dates as they stand, without widening them to the month.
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
    // Text4 to Text6 head the three earlier months, oldest first, and Text7 the report's own
    // month.
    for (int k = 0; k < 3; ++k)
        headings.object(u"Text"_s + QString::number(4 + k))
            .SetText(vbFormat(Variant(DateTime::fromDate(dateFrom.date().addMonths(k - 3))), u"mmm yyyy"_s));
    headings.object(u"Text7"_s).SetText(vbFormat(Variant(dateTo), u"mmm yyyy"_s));

    std::vector<Row> rows;
    const int count = Customers ? Customers->Count() : 0;
    const bool linked = packageLinked();
    // Stays empty when there are no customers; the loop that uses it then doesn't run either.
    std::optional<AgingReads> reads;
    if (count > 0) {
        QSet<QString> wanted;
        // The collection counts from 1. The codes are folded in the same way as those of the rows
        // read, or the lookups would miss.
        for (int i = 1; i <= count; ++i)
            wanted.insert(key(Customers->Item(Variant(static_cast<std::int32_t>(i)))->Id()));
        reads.emplace(std::move(wanted), Ages(start, end), dateFrom, dateTo);
    }
    for (int i = 1; i <= count; ++i) {
        if (Progress)
            Progress(i, count);
        const std::shared_ptr<ICustomer> c = Customers->Item(Variant(static_cast<std::int32_t>(i)));
        Row row;
        row.customer = (c->Id() + u" - "_s + c->Description()).left(kCustomerWidth);
        const Ledger l = reads->of(c->Id(), dateTo);
        // Joins the item codes from the oldest age to the newest, each code once whatever its
        // case, at its first place. The joined text is cut at the field's width, so the last code
        // may be incomplete.
        QStringList items;
        for (const QStringList& aged : l.items)
            for (const QString& code : aged)
                // Whole codes: a code inside a longer listed one is still an item of its own.
                if (!code.isEmpty() && !items.contains(code, Qt::CaseInsensitive))
                    items << code;
        row.item = items.join(u", "_s).left(kItemWidth);
        row.previous = l.aged[0];
        for (std::size_t k = 0; k < 4; ++k)
            row.month[k] = l.aged[k + 1];
        row.prePayments = l.prePayments;
        row.deposits = l.deposits;
        if (linked)
            row.pastelDue = c->BalancePerPeriod(dateTo);
        // Deposits are shown but do not lower the due. With 100 older, months of 0, 50, 0 and 200,
        // and pre-payments of 30, the due is 320.
        row.kestraDue = row.previous - row.prePayments;
        for (const Currency& m : row.month)
            row.kestraDue += m;
        // Tested before rounding. A customer whose due is nothing gets no row, even with deposits
        // held or months that cancel out, unless the linked package reports a balance.
        if (row.kestraDue != Currency() || (row.pastelDue && *row.pastelDue != Currency()))
            rows.push_back(std::move(row));
    }
    // Any other SortId leaves the rows in the order of the customer list.
    if (SortId >= 0 && SortId <= 2)
        std::stable_sort(rows.begin(), rows.end(), [this](const Row& a, const Row& b) { return before(a, b, SortId); });

    for (const Row& r : rows) {
        data->addNew();
        data->setValue(u"Customer"_s, Variant(r.customer));
        data->setValue(u"Item"_s, Variant(r.item));
        // Each amount is rounded on its own, so the columns need not add up to the printed due:
        // two parts of 10.004 show as 10.00 each, their sum as 20.01.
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
    // Lets go of the list, so it must be set again before another run, which would otherwise find
    // no customers and give an empty report.
    Customers = nullptr;
    if (!rows.empty())
        data->moveFirst();
    m_data = data;
    Database().SetDataSource(data);
}

} // namespace qb

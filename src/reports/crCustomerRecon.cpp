/*
 * Compares what each customer owes in the own ledger with the balance the package holds, and
 * writes a row for each customer that has something to show. GenerateReport sets the texts, then
 * FillReconRecordset calls ReadPeriod, which reads most figures for all customers at once into
 * maps keyed by the case-folded customer code. CustomerFigures then takes each figure from those
 * maps, or asks the database for that one customer when the shared read failed or covers other
 * dates. Both routes must keep the same rules, so a change to a statement in one belongs in the
 * other too. A failing figure marks its row as incomplete instead of ending the run.
 */
#include "reports/crCustomerRecon.h"

#include "bookings/clsReservation.h"
#include "bookings/collReservations.h"
#include "contracts/MonthEnd/MonthEndCommon.h"
#include "contracts/clsContractDeposit.h"
#include "contracts/collDepositInterest.h"
#include "core/RecordFields.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "customers/collCustomers.h"
#include "platform/db/Recordset.h"
#include "platform/report/Layout.h"
#include "platform/report/ReportRows.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"

#include <QHash>
#include <QSet>

#include <exception>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The customer and item texts are kept whole: the columns are wide enough for them.
constexpr report::ReportField kFields[] = {
    {"Customer", db::DataType::VarChar, 255},          {"ItemCode", db::DataType::LongVarChar, 0},
    {"UnpaidSelectedMonth", db::DataType::Currency, 0}, {"UnpaidPreviousMonths", db::DataType::Currency, 0},
    {"UnallocatedFunds", db::DataType::Currency, 0},    {"Deposits", db::DataType::Currency, 0},
    {"JournalTotal", db::DataType::Currency, 0},        {"TotalKestra", db::DataType::Currency, 0},
    {"TotalPastel", db::DataType::Currency, 0},         {"TotalDifference", db::DataType::Currency, 0},
    {"Incomplete", db::DataType::VarChar, 1},
};

constexpr std::int32_t DepositsPaid = 3;
constexpr std::int32_t DepositsApplied = 5;
constexpr std::int32_t DepositsRefunded = 6;
const QString Cancelled = u"C"_s;

// Drops the time of day, so a dateTo of 31 March 14:30 is bound as 31 March at midnight. Both
// routes bind their dates through this, which keeps their limits equal.
Variant day(const DateTime& d) { return Variant(DateTime::fromDate(d.date())); }

db::RecordsetPtr open(const QString& sql, QList<Variant> params)
{
    return OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// Expects a statement whose first column is the amount; a result without rows gives zero.
Currency sum(const QString& sql, QList<Variant> params)
{
    const db::RecordsetPtr rs = open(sql, std::move(params));
    Currency total;
    if (!rs->eof())
        total = fields::readMoney(rs->field(0).value());
    rs->close();
    return total;
}

std::vector<std::int32_t> ids(const QString& sql, QList<Variant> params)
{
    std::vector<std::int32_t> out;
    const db::RecordsetPtr rs = open(sql, std::move(params));
    for (; !rs->eof(); rs->moveNext())
        out.push_back(fields::readInt32(rs->field(0).value()));
    rs->close();
    return out;
}

QStringList texts(const QString& sql, QList<Variant> params)
{
    QStringList out;
    const db::RecordsetPtr rs = open(sql, std::move(params));
    for (; !rs->eof(); rs->moveNext())
        out << fields::readPlain(rs->field(0).value());
    rs->close();
    return out;
}

// Rounding happens here, when a row is written, and not while figures are added up. The difference
// is taken from the unrounded totals and may therefore be a cent away from the difference of the
// two rounded columns beside it.
Variant money(Currency c) { return Variant(c.roundedAwayFromZero(2)); }

// Customer codes compare without regard to case, as the statements' equality does.
QString key(const QString& code) { return code.toCaseFolded(); }

// A Null date becomes 0.0, which is 30 December 1899 as an OLE date, so a booking without an
// arrival date falls into the earlier months in ReadPeriod.
double ole(const Variant& v) { return v.isNull() ? 0.0 : v.toDouble(); }

} // namespace

// The result of one ReadPeriod, valid only for the two dates stored with it. The maps are keyed by
// key(code), so a lookup with the raw code could miss. A customer absent from a map reads as zero
// or empty, which is a true answer only when the flag of that step is set; the flag must be
// checked before the map.
struct crCustomerRecon::PeriodRows {
    DateTime from, to;
    // Per step, whether its read for all customers succeeded.
    bool unpaid = false, journals = false, bookingDeposits = false, contractDeposits = false, funds = false,
         unpaidDeposits = false, items = false;
    QHash<QString, Currency> month, earlier, journal, bookingHeld, funded;
    // Holds only the contract numbers, since the money and interest of each contract are still
    // worked out one contract at a time in CustomerFigures.
    QHash<QString, std::vector<std::int32_t>> contracts;
    QSet<QString> withUnpaidDeposits;
    QHash<QString, QStringList> itemCodes;
};

void crCustomerRecon::ReadPeriod()
{
    // Filled as a local object and published at the end, so CustomerFigures meets either no period
    // or one with all its flags settled.
    auto p = std::make_shared<PeriodRows>();
    p->from = dateFrom;
    p->to = dateTo;
    const double from = DateTime::fromDate(dateFrom.date()).toOle();
    // The flag is set only after the whole step has run. A step that fails halfway leaves a partly
    // filled map behind, but its flag stays false and the map is not used.
    const auto attempt = [](bool& done, const std::function<void()>& work) {
        try {
            work();
            done = true;
        } catch (const std::exception&) {
            done = false;   // asked per customer, where the failure is logged against each
        }
    };
    attempt(p->unpaid, [&] {
        // A booking's invoice total as clsReservation works it out: its tariff and hours when it
        // stands alone or carries the contract's tariff, its cost lines when they are its own.
        const QString invoiced = u" WHERE Bookings.DepartureDate <= ? AND Bookings.Invoiced = True"_s;
        // The cost lines are added up per booking before the bookings are read, so the loop below
        // needs no statement of its own for each booking. A booking without cost lines gets zero
        // from the lookup.
        QHash<std::int32_t, Currency> costs;
        {
            const db::RecordsetPtr rs = open(
                u"SELECT ReservationAdditionalCosts.ReservationNum, ReservationAdditionalCosts.InclCharge FROM "
                u"ReservationAdditionalCosts INNER JOIN Bookings ON ReservationAdditionalCosts.ReservationNum = "
                u"Bookings.BookingNumber"_s + invoiced,
                {day(dateTo)});
            for (; !rs->eof(); rs->moveNext())
                costs[fields::readInt32(rs->field(0).value())] += fields::readMoney(rs->field(1).value());
        }
        const db::RecordsetPtr rs = open(u"SELECT BookingNumber, ClientCode, ArrivalDate, GroupNumber, TariffToReservation, "
                                         u"CostToReservation, ItemPrice, HourTotalAmount FROM Bookings"_s + invoiced,
                                         {day(dateTo)});
        for (; !rs->eof(); rs->moveNext()) {
            const Currency lines = costs.value(fields::readInt32(rs->field(0).value()));
            Currency total;
            // With an item price of 100, hours of 20 and cost lines of 30, a booking with group
            // number 0 or with its tariff flag set totals 150. One in a group with only the cost
            // flag set totals 30, and one with neither flag adds nothing.
            if (fields::readInt32(rs->field(3).value()) == 0 || fields::readBool(rs->field(4).value()))
                total = fields::readMoney(rs->field(6).value()) + fields::readMoney(rs->field(7).value()) + lines;
            else if (fields::readBool(rs->field(5).value()))
                total = lines;
            // The arrival date picks the column, while the statement has already limited the
            // departure date. For a period of 1 to 31 March, a booking from 27 February to 3 March
            // counts as earlier, one from 5 to 9 March as the selected month, and one leaving in
            // April is not read.
            const QString c = key(fields::readPlain(rs->field(1).value()));
            (ole(rs->field(2).value()) >= from ? p->month[c] : p->earlier[c]) += total;
        }
        rs->close();
        // The two date conditions together cover both ranges used by the per-customer statements,
        // so the results agree even when dateFrom lies after dateTo.
        const db::RecordsetPtr receipts = open(
            u"SELECT TransactionHeader.CustCode, TransactionHeader.PaymentDate, BookingReceiptMatch.Amount FROM "
            u"BookingReceiptMatch INNER JOIN TransactionHeader ON BookingReceiptMatch.TransactionID = TransactionHeader.ID "
            u"WHERE TransactionHeader.PaymentDate <= ? OR TransactionHeader.PaymentDate < ?"_s,
            {day(dateTo), day(dateFrom)});
        const double to = DateTime::fromDate(dateTo.date()).toOle();
        for (; !receipts->eof(); receipts->moveNext()) {
            const double paid = ole(receipts->field(1).value());
            const QString c = key(fields::readPlain(receipts->field(0).value()));
            const Currency amount = fields::readMoney(receipts->field(2).value());
            // A receipt is filed by its own payment date, not by the month of the invoice it
            // settles. An invoice of 100 from February paid on 10 March leaves +100 in the earlier
            // months and -100 in March; the total of the two columns is still right at zero.
            if (paid >= from && paid <= to)
                p->month[c] -= amount;
            if (paid < from)
                p->earlier[c] -= amount;
        }
        receipts->close();
    });
    attempt(p->journals, [&] {
        const db::RecordsetPtr rs = open(u"SELECT DAccountType, DAccountCode, CAccountType, CAccountCode, Amount FROM "
                                         u"JournalProcessing WHERE (DAccountType = 1 OR CAccountType = 1) AND [Date] <= ?"_s,
                                         {day(dateTo)});
        // A journal can touch two customers, so both sides are tested independently: 50 with
        // customer A on the debit side and customer B on the credit side gives A +50 and B -50. A
        // Null account type is skipped, just as the equality in the per-customer statements skips
        // it.
        for (; !rs->eof(); rs->moveNext()) {
            const Currency amount = fields::readMoney(rs->field(4).value());
            if (!rs->field(0).value().isNull() && fields::readInt32(rs->field(0).value()) == 1)
                p->journal[key(fields::readPlain(rs->field(1).value()))] += amount;
            if (!rs->field(2).value().isNull() && fields::readInt32(rs->field(2).value()) == 1)
                p->journal[key(fields::readPlain(rs->field(3).value()))] -= amount;
        }
        rs->close();
    });
    // The deposits paid by the first day, by booking or contract.
    const auto paidBy = [&](const QString& column) {
        // The column name is joined into the statement as text because a parameter cannot stand
        // for a column, so it must come from the code and not from input. The type and date are
        // bound as parameters.
        QHash<std::int32_t, Currency> paid;
        const db::RecordsetPtr rs = open(u"SELECT "_s + column + u", Price1 FROM TransactionHeader WHERE TransactionType = ? "_s
                                         u"AND PaymentDate <= ?"_s,
                                         {Variant(DepositsPaid), day(dateFrom)});
        for (; !rs->eof(); rs->moveNext())
            paid[fields::readInt32(rs->field(0).value())] += fields::readMoney(rs->field(1).value());
        rs->close();
        return paid;
    };
    attempt(p->bookingDeposits, [&] {
        const QHash<std::int32_t, Currency> paid = paidBy(u"BookingNum"_s);
        // A paid deposit counts as held while it is neither applied nor refunded, or when that
        // happened only after dateTo: for March, one applied on 4 April is still held. The join
        // yields a row per transaction, so DISTINCT is needed; without it a booking with three
        // matching transactions would have its deposit added three times.
        const db::RecordsetPtr rs = open(
            u"SELECT DISTINCT Bookings.ClientCode, Deposits.ResNum FROM (Bookings INNER JOIN Deposits ON "
            u"Bookings.BookingNumber = Deposits.ResNum) INNER JOIN TransactionHeader ON Deposits.ResNum = "
            u"TransactionHeader.BookingNum WHERE Deposits.Raised = True AND Deposits.AmountPaid > 0 AND "
            u"((Deposits.Applied = False AND Deposits.Refunded = False) OR ((TransactionHeader.TransactionType = ? "
            u"OR TransactionHeader.TransactionType = ?) AND TransactionHeader.PaymentDate > ?))"_s,
            {Variant(DepositsApplied), Variant(DepositsRefunded), day(dateTo)});
        for (; !rs->eof(); rs->moveNext())
            p->bookingHeld[key(fields::readPlain(rs->field(0).value()))] +=
                paid.value(fields::readInt32(rs->field(1).value()));
        rs->close();
    });
    attempt(p->contractDeposits, [&] {
        // The same test for held deposits as for bookings, with DISTINCT for the same reason: a
        // repeated contract number would add its payments and interest again.
        const db::RecordsetPtr rs = open(
            u"SELECT DISTINCT Contracts.CustomerCode, Contracts.Id FROM (Contracts INNER JOIN ContractDeposits ON "
            u"Contracts.Id = ContractDeposits.ContractId) INNER JOIN TransactionHeader ON ContractDeposits.ContractId = "
            u"TransactionHeader.ContractNum WHERE ContractDeposits.Raised = True AND ContractDeposits.AmountPaid > 0 AND "
            u"((ContractDeposits.Applied = False AND ContractDeposits.Refunded = False) OR "
            u"((TransactionHeader.TransactionType = ? OR TransactionHeader.TransactionType = ?) AND "
            u"TransactionHeader.PaymentDate > ?))"_s,
            {Variant(DepositsApplied), Variant(DepositsRefunded), day(dateTo)});
        for (; !rs->eof(); rs->moveNext())
            p->contracts[key(fields::readPlain(rs->field(0).value()))].push_back(fields::readInt32(rs->field(1).value()));
        rs->close();
    });
    attempt(p->funds, [&] {
        // The customer comes from the funds record, but the date comes from the transaction that
        // brought the money in.
        const db::RecordsetPtr rs = open(u"SELECT CustomerUnallocatedFunds.Number, CustomerUnallocatedFunds.Amount FROM "
                                         u"CustomerUnallocatedFunds INNER JOIN TransactionHeader ON "
                                         u"CustomerUnallocatedFunds.TransactionId = TransactionHeader.ID WHERE "
                                         u"TransactionHeader.PaymentDate <= ?"_s,
                                         {day(dateTo)});
        for (; !rs->eof(); rs->moveNext())
            p->funded[key(fields::readPlain(rs->field(0).value()))] += fields::readMoney(rs->field(1).value());
        rs->close();
    });
    attempt(p->unpaidDeposits, [&] {
        // Both statements feed one set, because the report only asks whether a customer has such a
        // deposit, not how many. If the second statement fails, the flag stays false and the codes
        // found by the first are not relied on.
        const auto customers = [&](const QString& sql, QList<Variant> params) {
            const db::RecordsetPtr rs = open(sql, std::move(params));
            for (; !rs->eof(); rs->moveNext())
                p->withUnpaidDeposits.insert(key(fields::readPlain(rs->field(0).value())));
            rs->close();
        };
        customers(u"SELECT DISTINCT Bookings.ClientCode FROM Deposits INNER JOIN Bookings ON Deposits.ResNum = "
                  u"Bookings.BookingNumber WHERE Bookings.Status <> ? AND Deposits.Raised = True AND Deposits.Applied = "
                  u"False AND Deposits.Refunded = False AND Deposits.AmountPaid = 0"_s,
                  {Variant(Cancelled)});
        customers(u"SELECT DISTINCT Contracts.CustomerCode FROM ContractDeposits INNER JOIN Contracts ON "
                  u"ContractDeposits.ContractId = Contracts.Id WHERE Contracts.Cancelled = False AND "
                  u"ContractDeposits.Raised = True AND ContractDeposits.Applied = False AND ContractDeposits.Refunded = "
                  u"False AND ContractDeposits.AmountPaid = 0"_s,
                  {});
    });
    attempt(p->items, [&] {
        // In the order the bookings are stored, each code once, as the customer's own DISTINCT gives them.
        QHash<QString, QSet<QString>> seen;
        const db::RecordsetPtr rs =
            open(u"SELECT ClientCode, ItemCode FROM Bookings WHERE ArrivalDate <= ? AND Status <> ?"_s,
                 {day(dateTo), Variant(Cancelled)});
        for (; !rs->eof(); rs->moveNext()) {
            const QString c = key(fields::readPlain(rs->field(0).value()));
            const Variant item = rs->field(1).value();
            const QString code = fields::readPlain(item);
            // DISTINCT keeps a Null apart from an empty code.
            const QString distinct = item.isNull() ? u"\x01"_s : code.toCaseFolded();
            QSet<QString>& mine = seen[c];
            // The folded form serves only for the comparison, and the list keeps the spelling met
            // first: "AB1" followed by "ab1" shows as AB1 alone.
            if (!mine.contains(distinct)) {
                mine.insert(distinct);
                p->itemCodes[c] << code;
            }
        }
        rs->close();
    });
    m_period = std::move(p);
}

crCustomerRecon::crCustomerRecon()
    : report::CrystalReport(report::Layout::fromFile(u":/layouts/crCustomerRecon.json"_s))
{
    ReportTitle = u"Unpaid Customer Reconciliation Statement"_s;
}

QStringList crCustomerRecon::FieldNames() { return report::ReportFieldNames(kFields); }

void crCustomerRecon::GenerateReport()
{
    SetReportTexts();
    FillReconRecordset();
}

void crCustomerRecon::SetReportTexts()
{
    const QString customer = CaptionWord(&clsCaptions::CustomerCaption, u"Customer"_s);
    const QString item = CaptionWord(&clsCaptions::ItemCaption, u"Item"_s);
    // The month named here and in the heading is that of dateTo, so a period from 15 February to
    // 14 March is headed as March.
    section(u"PageHeaderSection1"_s).object(u"CurrentMonth"_s).SetText(vbFormat(Variant(dateTo), u"mmmm"_s));
    object(u"txtHeading"_s)
        .SetText((u"Outstanding "_s + customer + u" Balances for the month of "_s + vbFormat(Variant(dateTo), u"mmmm yyyy"_s))
                     .toUpper());
    object(u"txtDate"_s).SetText(u"Date and Time Report printed : "_s + vbFormat(Variant(clock::now()), u"General Date"_s));
    object(u"txtPeriod"_s)
        .SetText(u"Report for the period "_s + DateToText(dateFrom, false) + u" to "_s + DateToText(dateTo, false));
    object(u"txtSearch"_s).SetText(SearchCondition);
    section(2).object(u"Customer"_s).SetText(customer);
    section(2).object(u"Item"_s).SetText(item);
}

// Works out one customer's figures, each in a step of its own so that one failure does not cost
// the others. The package balance arrives as a function rather than an amount so that it is
// fetched inside a step, where its failure is caught like any other.
crCustomerRecon::Figures crCustomerRecon::CustomerFigures(const QString& code,
                                                         const std::function<Currency(const DateTime&)>& packageBalance)
{
    Figures f;
    const Variant c(code);
    // The shared read is used only when its dates equal the present ones exactly. In other cases,
    // including a call made when no period is held, the pointer is null and every step asks the
    // database for this customer.
    const PeriodRows* period =
        m_period && m_period->from == dateFrom && m_period->to == dateTo ? m_period.get() : nullptr;
    const QString k = key(code);
    // A failing step leaves its figure 0, is logged, and marks the customer incomplete.
    const auto step = [&](const char* name, const std::function<void()>& work) {
        // BeforeStep runs inside the try block, so an exception it throws counts as a failure of
        // the step it was called for.
        try {
            if (BeforeStep)
                BeforeStep(name);
            work();
        } catch (const Error& e) {
            ++f.FailedSteps;
            WriteErrorLog({e.number(), 0, u"Customer "_s + code, u"Customer reconciliation: "_s + QString::fromLatin1(name),
                           QString(), e.description()});
        } catch (const std::exception& e) {
            ++f.FailedSteps;
            WriteErrorLog({0, 0, u"Customer "_s + code, u"Customer reconciliation: "_s + QString::fromLatin1(name),
                           QString(), QString::fromLocal8Bit(e.what())});
        }
    };

    step("CalculateUnpaidInvoices", [&] {
        if (period && period->unpaid) {
            f.UnpaidSelectedMonth = period->month.value(k);
            f.UnpaidPreviousMonths = period->earlier.value(k);
            return;
        }
        // Gathered in locals and handed over at the end: if a receipts statement fails after the
        // bookings were added, both figures stay 0 instead of showing invoices without their
        // payments.
        Currency month, earlier;
        collReservations bookings;
        {
            const db::RecordsetPtr rs = OpenCompanyRecordset(
                u"SELECT * FROM Bookings WHERE ClientCode = ? AND DepartureDate <= ? AND Invoiced = True"_s,
                {c, day(dateTo)}, db::CursorType::Static, db::LockType::ReadOnly);
            bookings.FillFromRS(*rs);
            rs->close();
        }
        // The invoice total comes from the booking object here, whereas ReadPeriod repeats that
        // calculation on the raw columns. The two must give the same amount, or a customer's
        // figure would depend on which route was taken.
        for (const auto& b : bookings) {
            const Currency total = b->GetInvoiceInclTotal(false, false);
            if (b->ArrivalDate() >= DateTime::fromDate(dateFrom.date()))
                month += total;
            else
                earlier += total;
        }
        // The matches hold no customer: the customer is their money document's.
        const QString receipts = u"SELECT Sum(BookingReceiptMatch.Amount) FROM BookingReceiptMatch INNER JOIN "
                                 u"TransactionHeader ON BookingReceiptMatch.TransactionID = TransactionHeader.ID WHERE "
                                 u"TransactionHeader.CustCode = ? AND "_s;
        // The ranges meet without overlapping: a payment on the first day belongs to the selected
        // month, and one on the day before to the earlier months.
        month -= sum(receipts + u"TransactionHeader.PaymentDate >= ? AND TransactionHeader.PaymentDate <= ?"_s,
                     {c, day(dateFrom), day(dateTo)});
        earlier -= sum(receipts + u"TransactionHeader.PaymentDate < ?"_s, {c, day(dateFrom)});
        f.UnpaidSelectedMonth = month;
        f.UnpaidPreviousMonths = earlier;
    });
    // There is no shared read for this figure; each customer's balance is asked for separately.
    step("BalancePerPeriod", [&] { f.TotalPastel = packageBalance(dateTo); });
    step("GetJournalTotal", [&] {
        if (period && period->journals) {
            f.JournalTotal = period->journal.value(k);
            return;
        }
        const Currency debits = sum(u"SELECT Sum(Amount) FROM JournalProcessing WHERE DAccountType = 1 AND "
                                    u"DAccountCode = ? AND [Date] <= ?"_s,
                                    {c, day(dateTo)});
        const Currency credits = sum(u"SELECT Sum(Amount) FROM JournalProcessing WHERE CAccountType = 1 AND "
                                     u"CAccountCode = ? AND [Date] <= ?"_s,
                                     {c, day(dateTo)});
        // Debits raise the debt and credits lower it: 80 against 30 gives 50. Both sums must
        // succeed, or the figure stays 0.
        f.JournalTotal = debits - credits;
    });
    step("GetBookingDepositsHeld", [&] {
        if (period && period->bookingDeposits) {
            // Added rather than assigned, because the booking and contract steps share this
            // figure.
            f.Deposits += period->bookingHeld.value(k);
            return;
        }
        Currency held;
        // Two stages: first the bookings with a deposit still held at dateTo, then the payments
        // made on each by dateFrom. ReadPeriod uses the same two limits.
        for (const std::int32_t booking : ids(
                 u"SELECT DISTINCT Deposits.ResNum FROM (Bookings INNER JOIN Deposits ON Bookings.BookingNumber = "
                 u"Deposits.ResNum) INNER JOIN TransactionHeader ON Deposits.ResNum = TransactionHeader.BookingNum "
                 u"WHERE Bookings.ClientCode = ? AND Deposits.Raised = True AND Deposits.AmountPaid > 0 AND "
                 u"((Deposits.Applied = False AND Deposits.Refunded = False) OR ((TransactionHeader.TransactionType = ? "
                 u"OR TransactionHeader.TransactionType = ?) AND TransactionHeader.PaymentDate > ?))"_s,
                 {c, Variant(DepositsApplied), Variant(DepositsRefunded), day(dateTo)}))
            held += sum(u"SELECT Sum(Price1) FROM TransactionHeader WHERE BookingNum = ? AND TransactionType = ? AND "
                        u"PaymentDate <= ?"_s,
                        {Variant(booking), Variant(DepositsPaid), day(dateFrom)});
        f.Deposits += held;
    });
    step("GetContractDepositsHeld", [&] {
        // Kept apart until all contracts are done, so a failure midway leaves the booking deposits
        // already in the figure and adds no partial contract amount.
        Currency held;
        const std::vector<std::int32_t> contracts =
            period && period->contractDeposits ? period->contracts.value(k) : ids(
                 u"SELECT DISTINCT Contracts.Id FROM (Contracts INNER JOIN ContractDeposits ON Contracts.Id = "
                 u"ContractDeposits.ContractId) INNER JOIN TransactionHeader ON ContractDeposits.ContractId = "
                 u"TransactionHeader.ContractNum WHERE Contracts.CustomerCode = ? AND ContractDeposits.Raised = True AND "
                 u"ContractDeposits.AmountPaid > 0 AND ((ContractDeposits.Applied = False AND ContractDeposits.Refunded = "
                 u"False) OR ((TransactionHeader.TransactionType = ? OR TransactionHeader.TransactionType = ?) AND "
                 u"TransactionHeader.PaymentDate > ?))"_s,
                 {c, Variant(DepositsApplied), Variant(DepositsRefunded), day(dateTo)});
        // This loop runs for both routes, as only the list of contracts can come from the shared
        // read. Payments count up to dateFrom and interest up to dateTo: payments of 300 and 200
        // with interest of 12.50 add 512.50.
        for (const std::int32_t contract : contracts) {
            held += sum(u"SELECT Sum(Price1) FROM TransactionHeader WHERE ContractNum = ? AND TransactionType = ? AND "
                        u"PaymentDate <= ?"_s,
                        {Variant(contract), Variant(DepositsPaid), day(dateFrom)});
            clsContractDeposit deposit;
            // The contract number has to be set before the interest entries are asked for, since
            // it is the only thing that ties the new object to a contract.
            deposit.setContractID(contract);
            held += deposit.InterestEntries().TotalAtSpecificDate(dateTo);
        }
        f.Deposits += held;
    });
    step("GetUnallocatedFunds", [&] {
        if (period && period->funds) {
            f.UnallocatedFunds = period->funded.value(k);
            return;
        }
        f.UnallocatedFunds = sum(u"SELECT Sum(CustomerUnallocatedFunds.Amount) FROM CustomerUnallocatedFunds INNER JOIN "
                                 u"TransactionHeader ON CustomerUnallocatedFunds.TransactionId = TransactionHeader.ID "
                                 u"WHERE CustomerUnallocatedFunds.Number = ? AND TransactionHeader.PaymentDate <= ?"_s,
                                 {c, day(dateTo)});
    });
    // Unallocated money lowers the debt, and deposits held are left out: 400 + 150 - 100 + 50
    // gives 500. A figure whose step failed takes part as 0, so this total is then only as
    // complete as the row's mark says.
    f.TotalKestra = f.UnpaidSelectedMonth + f.UnpaidPreviousMonths - f.UnallocatedFunds + f.JournalTotal;
    // The answer matters only when both totals are zero, where it decides whether
    // FillReconRecordset keeps the row, so the lookup is spared for other customers. The test uses
    // unrounded amounts, and a balance of less than a cent is not zero.
    if (f.TotalKestra == Currency() && f.TotalPastel == Currency())
        step("HasUnpaidRaisedDeposits", [&] {
            if (period && period->unpaidDeposits) {
                f.HasUnpaidRaisedDeposits = period->withUnpaidDeposits.contains(k);
                return;
            }
            const auto count = [](const QString& sql, QList<Variant> params) {
                const db::RecordsetPtr rs = open(sql, std::move(params));
                const std::int32_t n = rs->eof() ? 0 : fields::readInt32(rs->field(0).value());
                rs->close();
                return n;
            };
            // The contracts are counted only when no booking has such a deposit, since one hit is
            // enough.
            f.HasUnpaidRaisedDeposits =
                count(u"SELECT Count(*) FROM Deposits INNER JOIN Bookings ON Deposits.ResNum = Bookings.BookingNumber "
                      u"WHERE Bookings.Status <> ? AND Bookings.ClientCode = ? AND Deposits.Raised = True AND "
                      u"Deposits.Applied = False AND Deposits.Refunded = False AND Deposits.AmountPaid = 0"_s,
                      {Variant(Cancelled), c}) != 0 ||
                count(u"SELECT Count(*) FROM ContractDeposits INNER JOIN Contracts ON ContractDeposits.ContractId = "
                      u"Contracts.Id WHERE Contracts.Cancelled = False AND Contracts.CustomerCode = ? AND "
                      u"ContractDeposits.Raised = True AND ContractDeposits.Applied = False AND ContractDeposits.Refunded "
                      u"= False AND ContractDeposits.AmountPaid = 0"_s,
                      {c}) != 0;
        });
    step("GetCustomerItemCodes", [&] {
        QStringList codes = period && period->items ? period->itemCodes.value(k) : texts(u"SELECT DISTINCT ItemCode FROM Bookings WHERE ClientCode = ? AND ArrivalDate <= ? AND "
                                  u"Status <> ?"_s,
                                  {c, day(dateTo), Variant(Cancelled)});
        // Contract items stand in only when no booking gave a code, on either route; a customer
        // with both shows the booking codes alone.
        if (codes.isEmpty())
            codes = texts(u"SELECT ContractItems.ItemCode FROM ContractItems INNER JOIN Contracts ON "
                          u"ContractItems.ContractId = Contracts.Id WHERE Contracts.CustomerCode = ? AND "
                          u"Contracts.DateStart <= ?"_s,
                          {c, day(dateTo)});
        f.ItemCode = codes.join(u", "_s);
    });
    return f;
}

void crCustomerRecon::FillReconRecordset()
{
    // Starts again at zero for each run and counts customers, not failed steps: one customer with
    // three failures adds 1.
    m_incomplete = 0;
    // Without a collection the count is 0, and the report is bound to an empty record set.
    const int count = Customers ? Customers->Count() : 0;
    // Has to come before the loop; otherwise every figure would be asked for customer by customer.
    ReadPeriod();
    const db::RecordsetPtr data = report::NewReportRows(kFields);
    for (int i = 1; i <= count; ++i) {
        if (Progress)
            Progress(i, count);
        const auto customer = Customers->Item(Variant(static_cast<std::int32_t>(i)));
        // The function borrows the customer by reference, which holds because CustomerFigures
        // calls it before returning and does not keep it.
        const Figures f =
            CustomerFigures(customer->Id(), [&customer](const DateTime& d) { return customer->BalancePerPeriod(d); });
        if (f.FailedSteps > 0)
            ++m_incomplete;
        // A customer is left out only when both totals are zero, no raised deposit is waiting for
        // payment and no step failed. The last condition matters because a failed figure also
        // reads 0, and dropping the row would hide the failure. Deposits held play no part in the
        // choice.
        if (f.TotalKestra == Currency() && f.TotalPastel == Currency() && !f.HasUnpaidRaisedDeposits && f.FailedSteps == 0)
            continue;
        data->addNew();
        data->setValue(u"Customer"_s, Variant(customer->Id() + u" - "_s + customer->Description()));
        data->setValue(u"ItemCode"_s, Variant(f.ItemCode));
        data->setValue(u"UnpaidSelectedMonth"_s, money(f.UnpaidSelectedMonth));
        data->setValue(u"UnpaidPreviousMonths"_s, money(f.UnpaidPreviousMonths));
        data->setValue(u"UnallocatedFunds"_s, money(f.UnallocatedFunds));
        data->setValue(u"Deposits"_s, money(f.Deposits));
        data->setValue(u"JournalTotal"_s, money(f.JournalTotal));
        data->setValue(u"TotalKestra"_s, money(f.TotalKestra));
        data->setValue(u"TotalPastel"_s, money(f.TotalPastel));
        data->setValue(u"TotalDifference"_s, money(f.TotalKestra - f.TotalPastel));
        data->setValue(u"Incomplete"_s, Variant(f.FailedSteps > 0 ? u"*"_s : QString()));
        data->update();
    }
    if (m_incomplete > 0)
        object(u"txtIncompleteNote"_s)
            .SetText(u"* A figure of this row could not be worked out and shows 0.00; the error log has the cause."_s);
    // An empty record set has no first row to move to, so it is bound as it is.
    if (data->recordCount() > 0)
        data->moveFirst();
    // Replaced only once all rows are complete, so an exception in the loop leaves the rows of the
    // previous run in place.
    m_data = data;
    // The maps describe the database as it was at the start of this run; letting them go makes a
    // later call to CustomerFigures read current data.
    m_period.reset();
    Database().SetDataSource(data);
}

} // namespace qb

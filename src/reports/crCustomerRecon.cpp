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

Variant day(const DateTime& d) { return Variant(DateTime::fromDate(d.date())); }

db::RecordsetPtr open(const QString& sql, QList<Variant> params)
{
    return OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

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

Variant money(Currency c) { return Variant(c.roundedAwayFromZero(2)); }

} // namespace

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

crCustomerRecon::Figures crCustomerRecon::CustomerFigures(const QString& code,
                                                         const std::function<Currency(const DateTime&)>& packageBalance)
{
    Figures f;
    const Variant c(code);
    // A failing step leaves its figure 0, is logged, and marks the customer incomplete.
    const auto step = [&](const char* name, const std::function<void()>& work) {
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
        Currency month, earlier;
        collReservations bookings;
        {
            const db::RecordsetPtr rs = OpenCompanyRecordset(
                u"SELECT * FROM Bookings WHERE ClientCode = ? AND DepartureDate <= ? AND Invoiced = True"_s,
                {c, day(dateTo)}, db::CursorType::Static, db::LockType::ReadOnly);
            bookings.FillFromRS(*rs);
            rs->close();
        }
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
        month -= sum(receipts + u"TransactionHeader.PaymentDate >= ? AND TransactionHeader.PaymentDate <= ?"_s,
                     {c, day(dateFrom), day(dateTo)});
        earlier -= sum(receipts + u"TransactionHeader.PaymentDate < ?"_s, {c, day(dateFrom)});
        f.UnpaidSelectedMonth = month;
        f.UnpaidPreviousMonths = earlier;
    });
    step("BalancePerPeriod", [&] { f.TotalPastel = packageBalance(dateTo); });
    step("GetJournalTotal", [&] {
        const Currency debits = sum(u"SELECT Sum(Amount) FROM JournalProcessing WHERE DAccountType = 1 AND "
                                    u"DAccountCode = ? AND [Date] <= ?"_s,
                                    {c, day(dateTo)});
        const Currency credits = sum(u"SELECT Sum(Amount) FROM JournalProcessing WHERE CAccountType = 1 AND "
                                     u"CAccountCode = ? AND [Date] <= ?"_s,
                                     {c, day(dateTo)});
        f.JournalTotal = debits - credits;
    });
    step("GetBookingDepositsHeld", [&] {
        Currency held;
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
        Currency held;
        for (const std::int32_t contract : ids(
                 u"SELECT DISTINCT Contracts.Id FROM (Contracts INNER JOIN ContractDeposits ON Contracts.Id = "
                 u"ContractDeposits.ContractId) INNER JOIN TransactionHeader ON ContractDeposits.ContractId = "
                 u"TransactionHeader.ContractNum WHERE Contracts.CustomerCode = ? AND ContractDeposits.Raised = True AND "
                 u"ContractDeposits.AmountPaid > 0 AND ((ContractDeposits.Applied = False AND ContractDeposits.Refunded = "
                 u"False) OR ((TransactionHeader.TransactionType = ? OR TransactionHeader.TransactionType = ?) AND "
                 u"TransactionHeader.PaymentDate > ?))"_s,
                 {c, Variant(DepositsApplied), Variant(DepositsRefunded), day(dateTo)})) {
            held += sum(u"SELECT Sum(Price1) FROM TransactionHeader WHERE ContractNum = ? AND TransactionType = ? AND "
                        u"PaymentDate <= ?"_s,
                        {Variant(contract), Variant(DepositsPaid), day(dateFrom)});
            clsContractDeposit deposit;
            deposit.setContractID(contract);
            held += deposit.InterestEntries().TotalAtSpecificDate(dateTo);
        }
        f.Deposits += held;
    });
    step("GetUnallocatedFunds", [&] {
        f.UnallocatedFunds = sum(u"SELECT Sum(CustomerUnallocatedFunds.Amount) FROM CustomerUnallocatedFunds INNER JOIN "
                                 u"TransactionHeader ON CustomerUnallocatedFunds.TransactionId = TransactionHeader.ID "
                                 u"WHERE CustomerUnallocatedFunds.Number = ? AND TransactionHeader.PaymentDate <= ?"_s,
                                 {c, day(dateTo)});
    });
    f.TotalKestra = f.UnpaidSelectedMonth + f.UnpaidPreviousMonths - f.UnallocatedFunds + f.JournalTotal;
    if (f.TotalKestra == Currency() && f.TotalPastel == Currency())
        step("HasUnpaidRaisedDeposits", [&] {
            const auto count = [](const QString& sql, QList<Variant> params) {
                const db::RecordsetPtr rs = open(sql, std::move(params));
                const std::int32_t n = rs->eof() ? 0 : fields::readInt32(rs->field(0).value());
                rs->close();
                return n;
            };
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
        QStringList codes = texts(u"SELECT DISTINCT ItemCode FROM Bookings WHERE ClientCode = ? AND ArrivalDate <= ? AND "
                                  u"Status <> ?"_s,
                                  {c, day(dateTo), Variant(Cancelled)});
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
    m_incomplete = 0;
    const int count = Customers ? Customers->Count() : 0;
    const db::RecordsetPtr data = report::NewReportRows(kFields);
    for (int i = 1; i <= count; ++i) {
        if (Progress)
            Progress(i, count);
        const auto customer = Customers->Item(Variant(static_cast<std::int32_t>(i)));
        const Figures f =
            CustomerFigures(customer->Id(), [&customer](const DateTime& d) { return customer->BalancePerPeriod(d); });
        if (f.FailedSteps > 0)
            ++m_incomplete;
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
    if (data->recordCount() > 0)
        data->moveFirst();
    m_data = data;
    Database().SetDataSource(data);
}

} // namespace qb

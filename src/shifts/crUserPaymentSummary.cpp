/*
 * Turns the cash documents of a range of payment dates into report rows and totals per user.
 * GenerateReport first loads the shift owners and the voided documents into memory, then checks
 * each document header against them, sorts what is left by user and fills both the bound rows and
 * the map of user totals. The handlers set in the constructor work while the report is laid out:
 * the group header notes whose receipts follow, and the group footer prints that user's sums from
 * the map. GenerateReport must therefore have run before the layout does.
 */
#include "shifts/crUserPaymentSummary.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "platform/db/Recordset.h"
#include "platform/report/Layout.h"
#include "platform/report/ReportRows.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <iterator>
#include <QSet>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

db::RecordsetPtr open(const QString& sql, const QList<Variant>& params)
{
    return OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

constexpr report::ReportField kFields[] = {
    {"UserId", db::DataType::Integer, 0},          {"Username", db::DataType::VarChar, 10},
    {"CashAmount", db::DataType::Currency, 0},     {"CreditCardAmount", db::DataType::Currency, 0},
    {"ChequeAmount", db::DataType::Currency, 0},   {"BankTransferAmount", db::DataType::Currency, 0},
    {"VoucherAmount", db::DataType::Currency, 0},  {"CashGratuityAmount", db::DataType::Currency, 0},
    // Which receipt each row is, under its user's heading.
    {"DocumentNum", db::DataType::VarChar, 50},    {"PaymentDate", db::DataType::Date, 0},
};

// The order matters: the first five names match columns 3 to 7 of the header query, and the last
// one takes column 2. Each name also completes the name of a text object in the layout, such as
// txtUserCashAmount and txtTotalCashAmount.
constexpr const char* kAmounts[] = {"CashAmount",         "CreditCardAmount", "ChequeAmount",
                                    "BankTransferAmount", "VoucherAmount",    "CashGratuityAmount"};
constexpr std::size_t kAmountCount = std::size(kAmounts);
using Amounts = std::array<Currency, kAmountCount>;

struct TakingsRow {
    QString userName;
    QString documentNum;
    DateTime paymentDate;
    Amounts amounts{};
};

QString money(Currency value) { return vbFormat(Variant(value), u"#,##0.00"_s); }

struct ShiftOwner {
    std::int32_t userId = 0;
    QString userName;
};

} // namespace

crUserPaymentSummary::crUserPaymentSummary()
    : report::CrystalReport(report::Layout::fromFile(u":/layouts/crUserPaymentSummary.json"_s))
{
    ReportTitle = u"Takings Per User"_s;
    // The footer does not ask its own event for the group, so it depends on the name stored here
    // when the group opened.
    onFormat(u"GroupHeaderSection1"_s, [this](report::FormatEvent& e) { m_group = e.groupValue.toString(); });
    onFormat(u"GroupFooterSection1"_s, [this](report::FormatEvent&) {
        object(u"txtUserTotalCaption"_s).SetText(u"Total for "_s + m_group);
        // The key is lower case, as GenerateReport writes it. A name that is not in the map gives
        // zero sums.
        const Amounts sums = m_userTotals.value(m_group.toLower());
        for (std::size_t i = 0; i < kAmountCount; ++i)
            object(u"txtUser"_s + QString::fromLatin1(kAmounts[i])).SetText(money(sums[i]));
    });
}

void crUserPaymentSummary::GenerateReport()
{
    object(u"txtDate"_s).SetText(u"Date and Time Report printed : "_s + vbFormat(Variant(clock::now()), u"General Date"_s));
    object(u"txtPeriod"_s).SetText(u"Report for the period "_s + vbFormat(Variant(dateFrom), u"Short Date"_s) +
                                   u" to "_s + vbFormat(Variant(dateTo), u"Short Date"_s));
    const db::RecordsetPtr data = report::NewReportRows(kFields);

    // The range takes its last day whole; the owners of the shifts and the voids are read once.
    const QList<Variant> range{Variant(DateTime::fromDate(dateFrom.date())),
                               Variant(DateTime::fromDate(dateTo.date().addDays(1)))};
    // With a dateTo of 31 March the upper bound is 1 April, so a payment at 23:59 on the 31st is
    // in and one at midnight after it is out.
    const QString inRange = u"PaymentDate >= ? AND PaymentDate < ?"_s;
    QHash<QString, ShiftOwner> owners;
    {
        const db::RecordsetPtr rs =
            open(u"SELECT ts.ShiftNumber, u.UserId, u.UserName FROM TransactionShift ts INNER JOIN Users u ON u.UserId = "
                 u"ts.UserId"_s,
                 {});
        // Shift numbers are upper-cased here and again at the lookup, so a header finds its shift
        // whatever case either was stored in.
        for (; !rs->eof(); rs->moveNext())
            owners.insert(fields::readPlain(rs->field(0).value()).toUpper(),
                          {fields::readInt32(rs->field(1).value()), fields::readPlain(rs->field(2).value())});
        rs->close();
    }
    QSet<std::int32_t> voided;
    {
        const db::RecordsetPtr rs = open(u"SELECT DISTINCT TransId FROM TransactionDeletedPayments WHERE TransId IN "
                                         u"(SELECT ID FROM TransactionHeader WHERE "_s +
                                             inRange + u")"_s,
                                         range);
        for (; !rs->eof(); rs->moveNext())
            voided.insert(fields::readInt32(rs->field(0).value()));
        rs->close();
    }
    const db::RecordsetPtr rs = open(u"SELECT ID, ShiftNumber, Price2, CashAmount, CreditCardAmount, ChequeAmount, "
                                     u"BankTransferAmount, VoucherAmount, DocumentNum, PaymentDate FROM TransactionHeader "
                                     u"WHERE PaymentType = 0 AND "_s + inRange + u" ORDER BY ID"_s,
                                     range);
    std::vector<TakingsRow> rows;
    for (; !rs->eof(); rs->moveNext()) {
        // A voided document is left out whole, so neither its row nor its amounts reach any total.
        if (voided.contains(fields::readInt32(rs->field(0).value())))
            continue;
        // A document whose shift or user is gone belongs to nobody's takings.
        const auto owner = owners.constFind(fields::readPlain(rs->field(1).value()).toUpper());
        if (owner == owners.cend() || (UserId != 0 && owner->userId != UserId))
            continue;
        // The name is cut to the width of the Username field before sorting and totalling, so the
        // rows, the map keys and the group headings agree: "Christopher" is "Christophe" in all
        // three.
        TakingsRow row{owner->userName.left(10), fields::readPlain(rs->field(8).value()),
                       fields::readDate(rs->field(9).value())};
        for (std::size_t i = 0; i + 1 < kAmountCount; ++i)
            row.amounts[i] = fields::readMoney(rs->field(static_cast<int>(i) + 3).value());
        row.amounts[kAmountCount - 1] = fields::readMoney(rs->field(2).value());
        rows.push_back(std::move(row));
    }
    rs->close();
    // Each user's receipts together, in the order they were taken, with the user's totals and the
    // report's under them.
    std::stable_sort(rows.begin(), rows.end(), [](const TakingsRow& a, const TakingsRow& b) {
        // The rows arrive by ID and the sort is stable, so receipts of one user keep that order.
        return a.userName.compare(b.userName, Qt::CaseInsensitive) < 0;
    });
    // The map outlives the call; without this a second run would add its amounts to those of the
    // first.
    m_userTotals.clear();
    Amounts all{};
    for (const TakingsRow& row : rows) {
        data->addNew();
        data->setValue(u"Username"_s, row.userName);
        data->setValue(u"DocumentNum"_s, row.documentNum.left(50));
        data->setValue(u"PaymentDate"_s, Variant(row.paymentDate));
        Amounts& user = m_userTotals[row.userName.toLower()];
        for (std::size_t i = 0; i < kAmountCount; ++i) {
            data->setValue(QString::fromLatin1(kAmounts[i]), Variant(row.amounts[i]));
            user[i] += row.amounts[i];
            all[i] += row.amounts[i];
        }
        data->update();
    }
    for (std::size_t i = 0; i < kAmountCount; ++i)
        object(u"txtTotal"_s + QString::fromLatin1(kAmounts[i])).SetText(money(all[i]));
    m_display = data->recordCount() > 0;
    // With no rows the user is told, the rows of an earlier run are released and nothing is bound.
    // DisplayReport then answers false.
    if (!m_display) {
        ui::prompts().msgBox(u"No results found"_s, ui::vbInformation, u"No Results"_s);
        m_data.reset();
        return;
    }
    data->moveFirst();
    m_data = data;
    Database().SetDataSource(data);
}

} // namespace qb

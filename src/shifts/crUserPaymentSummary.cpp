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
};

struct ShiftOwner {
    std::int32_t userId = 0;
    QString userName;
};

} // namespace

crUserPaymentSummary::crUserPaymentSummary()
    : report::CrystalReport(report::Layout::fromFile(u":/layouts/crUserPaymentSummary.json"_s))
{
    ReportTitle = u"Takings Per User"_s;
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
    const QString inRange = u"PaymentDate >= ? AND PaymentDate < ?"_s;
    QHash<QString, ShiftOwner> owners;
    {
        const db::RecordsetPtr rs =
            open(u"SELECT ts.ShiftNumber, u.UserId, u.UserName FROM TransactionShift ts INNER JOIN Users u ON u.UserId = "
                 u"ts.UserId"_s,
                 {});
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
                                     u"BankTransferAmount, VoucherAmount FROM TransactionHeader WHERE PaymentType = 0 "
                                     u"AND "_s + inRange + u" ORDER BY ID"_s,
                                     range);
    for (; !rs->eof(); rs->moveNext()) {
        if (voided.contains(fields::readInt32(rs->field(0).value())))
            continue;
        // A document whose shift or user is gone belongs to nobody's takings.
        const auto owner = owners.constFind(fields::readPlain(rs->field(1).value()).toUpper());
        if (owner == owners.cend() || (UserId != 0 && owner->userId != UserId))
            continue;
        data->addNew();
        data->setValue(u"Username"_s, owner->userName.left(10));
        data->setValue(u"CashGratuityAmount"_s, Variant(fields::readMoney(rs->field(2).value())));
        int column = 3;
        for (const char* name : {"CashAmount", "CreditCardAmount", "ChequeAmount", "BankTransferAmount", "VoucherAmount"})
            data->setValue(QString::fromLatin1(name), Variant(fields::readMoney(rs->field(column++).value())));
        data->update();
    }
    rs->close();
    m_display = data->recordCount() > 0;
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

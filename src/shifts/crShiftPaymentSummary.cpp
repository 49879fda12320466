/*
 * Builds the rows of the shift payment summary and hands them to the report. Load finds the user
 * shifts under a supervisor shift, asks PaymentSummary for the ten totals of each and writes one
 * row per shift into an in-memory recordset. PaymentSummary leaves out voided transactions and
 * sorts the rest by payment type. The totals, the amount field names and the tender columns of the
 * query are matched by position, so their orders must agree.
 */
#include "shifts/crShiftPaymentSummary.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "platform/db/Recordset.h"
#include "platform/report/Layout.h"
#include "platform/report/ReportRows.h"

#include <QSet>

#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

db::RecordsetPtr open(const QString& sql, const QList<Variant>& params)
{
    return OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// The name at each position labels the total with the same index in ShiftPaymentTotals::Kind. A
// change of order on one side alone puts amounts under the wrong field, and a missing name leaves
// a null pointer at the end.
constexpr const char* kAmountFields[ShiftPaymentTotals::Count] = {
    "CashAmount", "CreditCardAmount", "ChequeAmount", "BankTransferAmount", "VoucherAmount", "OnAccountAmount",
    "InHouseAmount", "CashGratuityAmount", "OnAccountGratuityAmount", "InHouseGratuityAmount"};

} // namespace

crShiftPaymentSummary::crShiftPaymentSummary()
    : report::CrystalReport(report::Layout::fromFile(u":/layouts/crShiftPaymentSummary.json"_s))
{
    ReportTitle = u"Shift Payment Summary"_s;
}

ShiftPaymentTotals crShiftPaymentSummary::PaymentSummary(const QString& shiftNumber)
{
    using T = ShiftPaymentTotals;
    T totals;
    // The voids are collected before the amounts are read. They are found by the shift of the
    // transaction, so a void counts whichever shift recorded it.
    QSet<std::int32_t> voided;
    {
        const db::RecordsetPtr rs = open(u"SELECT DISTINCT TransId FROM TransactionDeletedPayments WHERE TransId IN "
                                         u"(SELECT ID FROM TransactionHeader WHERE ShiftNumber = ?)"_s,
                                         {Variant(shiftNumber)});
        for (; !rs->eof(); rs->moveNext())
            voided.insert(fields::readInt32(rs->field(0).value()));
        rs->close();
    }
    const db::RecordsetPtr rs = open(u"SELECT ID, PaymentType, Price1, Price2, CashAmount, CreditCardAmount, "
                                     u"ChequeAmount, BankTransferAmount, VoucherAmount FROM TransactionHeader WHERE "
                                     u"ShiftNumber = ?"_s,
                                     {Variant(shiftNumber)});
    for (; !rs->eof(); rs->moveNext()) {
        if (voided.contains(fields::readInt32(rs->field(0).value())))
            continue;
        const Variant payment = rs->field(1).value();
        // A document without a payment type enters no total; the test comes before the value is
        // read as a number.
        if (payment.isNull())
            continue;
        const Currency price = fields::readMoney(rs->field(2).value());
        const Currency gratuity = fields::readMoney(rs->field(3).value());
        Currency tendered;
        std::array<Currency, 5> tenders;
        for (int i = 0; i < 5; ++i) {
            // Columns 4 to 8 are the five tenders, in the order of the first five kinds.
            tenders[static_cast<std::size_t>(i)] = fields::readMoney(rs->field(4 + i).value());
            tendered += tenders[static_cast<std::size_t>(i)];
        }
        switch (fields::readInt32(payment)) {
        // Each tender goes to its own total and the price is not used: 300 in cash and 200 by card
        // add 300 and 200.
        case 0:
            for (std::size_t i = 0; i < 5; ++i)
                totals.amounts[i] += tenders[i];
            totals.amounts[T::CashGratuity] += gratuity;
            break;
        // Only the part left unpaid goes on account: a price of 500 with 120 tendered adds 380.
        case 1:
            // What was tendered on an account document is not counted with the tenders.
            totals.amounts[T::OnAccount] += price - tendered;
            totals.amounts[T::OnAccountGratuity] += gratuity;
            break;
        // Both types share the in-house totals and count the full price, whatever was tendered.
        case 2:
        case 3:
            totals.amounts[T::InHouse] += price;
            totals.amounts[T::InHouseGratuity] += gratuity;
            break;
        // Other payment types add to no total, not even their gratuity.
        default: break;
        }
    }
    rs->close();
    return totals;
}

void crShiftPaymentSummary::Load(const QString& pstrSupervisorShiftNumber, bool pboolStatus)
{
    std::vector<report::ReportField> fields = {{"Username", db::DataType::VarChar, 10},
                                               {"ShiftNumber", db::DataType::VarChar, 50}};
    for (const char* name : kAmountFields)
        fields.push_back({name, db::DataType::Currency, 0});
    const db::RecordsetPtr data = report::NewReportRows(fields);
    const db::RecordsetPtr rs =
        open(u"SELECT u.UserName, ts.ShiftNumber FROM TransactionShift ts INNER JOIN Users u ON u.UserId = ts.UserId "
             u"WHERE ts.SupervisorShiftNumber = ? AND ts.Status = ?"_s,
             {Variant(pstrSupervisorShiftNumber), Variant(pboolStatus)});
    // This recordset stays open while PaymentSummary runs its two queries for each shift, so 12
    // shifts take 24 further queries.
    for (; !rs->eof(); rs->moveNext()) {
        // The full shift number is used for the totals; only the value written to the row is cut.
        const QString shift = fields::readPlain(rs->field(1).value());
        const ShiftPaymentTotals totals = PaymentSummary(shift);
        data->addNew();
        // A longer name is cut to the field.
        data->setValue(u"Username"_s, fields::readPlain(rs->field(0).value()).left(10));
        data->setValue(u"ShiftNumber"_s, shift.left(50));
        for (std::size_t i = 0; i < ShiftPaymentTotals::Count; ++i)
            data->setValue(QString::fromLatin1(kAmountFields[i]), Variant(totals.amounts[i]));
        data->update();
    }
    rs->close();
    // Writing leaves the position at the last row, so the set is rewound for its readers; an empty
    // set has no first row to go to.
    if (data->recordCount() > 0)
        data->moveFirst();
    // data() and the report share this one recordset, so moving through one moves the other.
    m_data = data;
    Database().SetDataSource(data);
}

} // namespace qb

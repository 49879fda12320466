/*
 * Collects the transactions of type 10 paid in the period by the given customers and prints them
 * as one list. Rows are picked by that type and not by the sign of the amount. They are read
 * customer by customer into a vector, sorted there as a whole by SortId, and only then copied into
 * the recordset that the layout shows.
 */
#include "reports/crCustNegReceipts.h"

#include "core/RecordFields.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/report/Layout.h"
#include "platform/report/ReportRows.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The text columns are wide enough for the whole stored values.
constexpr report::ReportField kFields[] = {
    {"TransId", db::DataType::Integer, 0},     {"BookingNum", db::DataType::Integer, 0},
    {"ContractNum", db::DataType::Integer, 0}, {"CustCode", db::DataType::VarChar, 255},
    {"PaymentDate", db::DataType::VarChar, 20}, {"DocumentNum", db::DataType::VarChar, 255},
    {"ShiftNum", db::DataType::VarChar, 255},  {"Amount", db::DataType::Currency, 0},
};

// Keeps the values in their own types for sorting. The printed PaymentDate is text that starts
// with the day, which would sort by day of the month before the year.
struct Row {
    std::int32_t transId = 0;
    std::int32_t bookingNum = 0;
    std::int32_t contractNum = 0;
    QString custCode;
    DateTime paymentDate;
    QString documentNum;
    QString shiftNum;
    Currency amount;
};

// Each case is a strict less-than, as std::stable_sort requires; <= would break its rules for
// equal rows. Texts compare without regard to case, so "ab12" and "AB12" count as equal. An
// unlisted sortId sorts by transaction.
bool before(const Row& a, const Row& b, std::int16_t sortId)
{
    switch (sortId) {
    case 1: return a.bookingNum < b.bookingNum;
    case 2: return a.contractNum < b.contractNum;
    case 3: return a.custCode.compare(b.custCode, Qt::CaseInsensitive) < 0;
    case 4: return a.paymentDate < b.paymentDate;
    case 5: return a.documentNum.compare(b.documentNum, Qt::CaseInsensitive) < 0;
    case 6: return a.shiftNum.compare(b.shiftNum, Qt::CaseInsensitive) < 0;
    case 7: return a.amount < b.amount;
    default: return a.transId < b.transId;
    }
}

} // namespace

crCustNegReceipts::crCustNegReceipts()
    : report::CrystalReport(report::Layout::fromFile(u":/layouts/crCustNegReceipts.json"_s))
{
    ReportTitle = u"Negative Receipts"_s;
}

QStringList crCustNegReceipts::FieldNames() { return report::ReportFieldNames(kFields); }

void crCustNegReceipts::GenerateReport()
{
    const QString customer = CaptionWord(&clsCaptions::CustomerCaption, u"Customer"_s);
    object(u"txtHeading"_s).SetText((customer + u" Negative Receipts"_s).toUpper());
    object(u"txtDate"_s).SetText(u"Date and Time Report printed : "_s + vbFormat(Variant(clock::now()), u"General Date"_s));
    object(u"txtPeriod"_s).SetText(u"Report for the period "_s + DateToText(dateFrom, false) + u" to "_s +
                                   DateToText(dateTo, false));
    object(u"Text4"_s).SetText(customer);

    std::vector<Row> rows;
    // Customers is read from wherever its cursor stands and is left at its end, so it has to stand
    // on the first wanted customer before each run. A null pointer gives no rows.
    for (; Customers && !Customers->eof(); Customers->moveNext()) {
        // The code is a key: matched exactly, never as a pattern.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT Id, BookingNum, GroupNum, CustCode, PaymentDate, DocumentNum, ShiftNumber, Price1 FROM "
            u"TransactionHeader WHERE PaymentDate >= ? AND PaymentDate <= ? AND CustCode = ? AND TransactionType = 10"_s,
            {Variant(DateTime::fromDate(dateFrom.date())), Variant(DateTime::fromDate(dateTo.date())),
             Variant(fields::readPlain(Customers->value(u"Number"_s)))},
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            Row r;
            // Fields are read by position, so these numbers must follow the order of the SELECT
            // list.
            r.transId = fields::readInt32(rs->field(0).value());
            r.bookingNum = fields::readInt32(rs->field(1).value());
            r.contractNum = fields::readInt32(rs->field(2).value());
            r.custCode = fields::readPlain(rs->field(3).value());
            // Null is tested before the conversion and becomes the zero DateTime.
            r.paymentDate = rs->field(4).value().isNull() ? DateTime() : rs->field(4).value().toDate();
            r.documentNum = fields::readPlain(rs->field(5).value());
            r.shiftNum = fields::readPlain(rs->field(6).value());
            r.amount = fields::readMoney(rs->field(7).value());
            rows.push_back(r);
        }
        rs->close();
    }
    // Sorting after the loop mixes the customers into one order. Rows that compare equal stay as
    // they were read: with SortId 7, amounts of -50, -20 and -50 come out as the first -50, the
    // third row's -50, then -20.
    std::stable_sort(rows.begin(), rows.end(), [this](const Row& a, const Row& b) { return before(a, b, SortId); });

    const db::RecordsetPtr data = report::NewReportRows(kFields);
    for (const Row& r : rows) {
        data->addNew();
        data->setValue(u"TransId"_s, Variant(r.transId));
        data->setValue(u"BookingNum"_s, Variant(r.bookingNum));
        data->setValue(u"ContractNum"_s, Variant(r.contractNum));
        data->setValue(u"CustCode"_s, Variant(r.custCode));
        // The date turns into text only here, after the sort has used its real value.
        data->setValue(u"PaymentDate"_s, Variant(vbFormat(Variant(r.paymentDate), u"dd/mm/yyyy"_s)));
        data->setValue(u"DocumentNum"_s, Variant(r.documentNum));
        data->setValue(u"ShiftNum"_s, Variant(r.shiftNum));
        data->setValue(u"Amount"_s, Variant(r.amount));
        data->update();
    }
    // Set only after all queries are done, so an error while reading leaves the earlier value in
    // place.
    m_display = !rows.empty();
    if (!m_display) {
        ui::prompts().msgBox(u"No results found"_s, ui::vbInformation, u"No Results"_s);
        // Clears what data() returns, so it does not hand out rows of an earlier run.
        m_data.reset();
        return;
    }
    // Filling leaves the cursor on the last row added, so it goes back to the start before the
    // layout gets the rows.
    data->moveFirst();
    m_data = data;
    Database().SetDataSource(data);
}

} // namespace qb

/*
 * Builds the report of deposits that are still held although the contract has ended.
 * GenerateReport reads the matching deposits, copies them into an in-memory recordset shaped by
 * kFields, and binds that to the report unless it is empty. The names come from a finder passed in
 * by the caller, so the query does not touch the customer table. IsReportEmpty and data tell the
 * caller the outcome afterwards.
 */
#include "contracts/crOutOfDateContractDeposits.h"

#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/report/Layout.h"
#include "platform/report/ReportRows.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using report::ReportField;

// The one description of the report's columns: both the row set and FieldNames are built from it.
// The names must match those used in setValue, and the text widths must match the left() cuts in
// GenerateReport, so change them together.
constexpr ReportField kFields[] = {
    {"ContractId", db::DataType::Integer, 0},        {"CustomerId", db::DataType::VarChar, 6},
    {"CustomerDescription", db::DataType::VarChar, 40}, {"RaisedDate", db::DataType::VarChar, 12},
    {"RaisedAmount", db::DataType::Currency, 0},     {"ReceivedAmount", db::DataType::Currency, 0},
    {"ContractStartDate", db::DataType::VarChar, 12}, {"ContractEndDate", db::DataType::VarChar, 12},
};

// Dates are put into the rows as text in the short format, which is why their columns are VarChar.
QString shortDate(const Variant& value) { return vbFormat(value, u"Short Date"_s); }

} // namespace

crOutOfDateContractDeposits::crOutOfDateContractDeposits()
    : report::CrystalReport(report::Layout::fromFile(u":/layouts/crOutOfDateContractDeposits.json"_s))
{
    ReportTitle = u"Out Of Date Contract Deposits"_s;
}

QStringList crOutOfDateContractDeposits::FieldNames() { return report::ReportFieldNames(kFields); }

void crOutOfDateContractDeposits::GenerateReport(const CustomerNameFinder& customerName)
{
    const db::RecordsetPtr data = report::NewReportRows(kFields);
    // The comparison is strict, so a contract ending today is not listed yet. AmountPaid must be
    // above zero, as a deposit that was raised but never paid holds no money.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ContractId, CustomerCode, DateRaised, Amount, AmountPaid, DateStart, DateEnd FROM ContractDeposits "
        u"INNER JOIN Contracts ON ContractDeposits.ContractId = Contracts.Id WHERE DateEnd < "_s +
            SqlDate(DateTime::fromDate(clock::today())) +
            u" AND Applied = FALSE AND Refunded = FALSE AND AmountPaid > 0"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Built once before the loop. With the caption Customer it reads <<Customer Not Found>>;
    // without captions the word is left out.
    const QString notFound = u"<<"_s + (Captions() ? Captions()->CustomerCaption() : QString()) + u" Not Found>>"_s;
    for (; !rs->eof(); rs->moveNext()) {
        // A null code becomes an empty one and the row is still reported, since the deposit
        // matters even if its customer is unknown.
        const QString code = rs->value(u"CustomerCode"_s).isNull() ? QString() : rs->value(u"CustomerCode"_s).toString();
        // Without a finder the name is empty, just as when the finder does not know the code, and
        // the row shows the notFound text.
        const std::optional<QString> name = customerName ? customerName(code) : std::nullopt;
        data->addNew();
        data->setValue(u"ContractId"_s, rs->value(u"ContractId"_s));
        // Values wider than their fields are cut.
        data->setValue(u"CustomerId"_s, code.left(6));
        data->setValue(u"CustomerDescription"_s, name.value_or(notFound).left(40));
        data->setValue(u"RaisedDate"_s, shortDate(rs->value(u"DateRaised"_s)).left(12));
        data->setValue(u"RaisedAmount"_s, rs->value(u"Amount"_s));
        data->setValue(u"ReceivedAmount"_s, rs->value(u"AmountPaid"_s));
        data->setValue(u"ContractStartDate"_s, shortDate(rs->value(u"DateStart"_s)).left(12));
        data->setValue(u"ContractEndDate"_s, shortDate(rs->value(u"DateEnd"_s)).left(12));
        data->update();
    }
    rs->close();
    // Kept before the check for emptiness, so data() gives a recordset with the right columns even
    // when there are no rows.
    m_data = data;
    m_empty = data->recordCount() == 0;
    if (m_empty) {
        ui::prompts().msgBox(u"No out of date deposits found."_s, ui::vbInformation);
        return;
    }
    // After the last addNew the cursor stands on the final row, so it is put back to the start
    // before the report reads from it.
    data->moveFirst();
    Database().SetDataSource(data);
}

} // namespace qb

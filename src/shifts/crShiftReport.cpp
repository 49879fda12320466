/*
 * Builds and formats the report of one shift's transactions, split into financial and internal
 * ones. Load copies the documents and the voids into memory, then writes the rows in the order in
 * which the layout groups them. The handlers set in the constructor run later, while the report is
 * formatted: group headers clear the running totals, detail rows add to them and group footers
 * print them. A voided document gets a second row with the opposite amount, which takes it out of
 * the totals again.
 */
#include "shifts/crShiftReport.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "platform/db/Recordset.h"
#include "platform/report/Layout.h"
#include "platform/report/ReportRows.h"
#include "platform/types/VbFormat.h"
#include "transactions/clsTransaction.h"
#include "transactions/modPOS.h"

#include <QSet>

#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using report::ReportField;

// Values longer than their field are cut to it.
constexpr ReportField kFields[] = {
    {"Type", db::DataType::TinyInt, 0},          {"DocumentNumber", db::DataType::VarChar, 10},
    {"AccountCode", db::DataType::VarChar, 6},   {"AccountDescription", db::DataType::VarChar, 40},
    {"Amount", db::DataType::Currency, 0},       {"TypeDescription", db::DataType::VarChar, 40},
    {"IsFinancial", db::DataType::Boolean, 0},   {"PaymentType", db::DataType::Integer, 0},
};

db::RecordsetPtr open(const QString& sql, const QList<Variant>& params)
{
    return OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// Gives the first column of the first row, or an empty string when the key finds nothing.
QString firstText(const QString& sql, std::int32_t key)
{
    const db::RecordsetPtr rs = open(sql, {Variant(key)});
    const QString text = rs->eof() ? QString() : fields::readText(rs->field(0).value());
    rs->close();
    return text;
}

// A copy of one header row, so that the recordset can be closed before the customer lookups start.
// Zero in booking, contract or group means the document names none.
struct Document {
    std::int32_t id = 0;
    std::int32_t type = 0;
    QString number;
    QString custCode;
    Currency price;
    std::int32_t paymentType = 0;
    std::int32_t booking = 0;
    std::int32_t contract = 0;
    std::int32_t group = 0;
    bool financial = false;
};

// The document's own code when it holds anything, else the booking's, the contract's or the
// group's customer, the first of them the document names.
QString customerCodeOf(const Document& d)
{
    // Blanks alone count as no code, but a code that is present is returned untrimmed.
    if (!d.custCode.trimmed().isEmpty())
        return d.custCode;
    // The first number that is set decides, even if its lookup finds nothing. A document with
    // booking 812 and contract 40 is looked up in Bookings only.
    if (d.booking != 0)
        return firstText(u"SELECT ClientCode FROM Bookings WHERE BookingNumber = ?"_s, d.booking);
    if (d.contract != 0)
        return firstText(u"SELECT CustomerCode FROM Contracts WHERE Id = ?"_s, d.contract);
    if (d.group != 0)
        return firstText(u"SELECT ClientCode FROM Groups WHERE Number = ?"_s, d.group);
    return {};
}

} // namespace

// The handlers capture this object and are only registered here. The totals depend on the order in
// which sections are formatted: header, details, footer.
crShiftReport::crShiftReport() : report::CrystalReport(report::Layout::fromFile(u":/layouts/crShiftReport.json"_s))
{
    ReportTitle = u"Shift Report"_s;
    // The outer group is the financial flag; its value chooses the heading and the caption of the
    // total.
    onFormat(u"GroupHeaderSection1"_s, [this](report::FormatEvent& e) {
        object(u"txtGroupHeading"_s).SetText(GroupHeading(e.groupValue));
        object(u"txtGroupTotalCaption"_s).SetText(GroupHeading(e.groupValue) + u" TOTAL"_s);
        m_groupTotal = Currency();
    });
    // The inner total starts again for each transaction type, while the outer one keeps running.
    onFormat(u"GroupHeaderSection2"_s, [this](report::FormatEvent&) { m_typeTotal = Currency(); });
    onFormat(u"DetailSection1"_s, [this](report::FormatEvent& e) {
        const Variant payment = e.value(u"PaymentType"_s);
        object(u"txtPaymentType"_s).SetText(payment.isNull() ? QString() : PaymentTypeName(payment.toInt32()));
        // A row without an amount still shows its payment type but leaves both totals as they are.
        const Variant v = e.value(u"Amount"_s);
        if (v.isNull() || v.isEmpty())
            return;
        // Each amount goes into both totals, so the outer footer does not depend on the inner one.
        m_typeTotal = m_typeTotal + v.toCurrency();
        m_groupTotal = m_groupTotal + v.toCurrency();
    });
    onFormat(u"GroupFooterSection2"_s, [this](report::FormatEvent&) {
        // The format gives thousands separators and two decimals: 1234.5 is shown as 1,234.50.
        object(u"txtTypeTotal"_s).SetText(vbFormat(Variant(m_typeTotal), u"#,##0.00"_s));
    });
    onFormat(u"GroupFooterSection1"_s, [this](report::FormatEvent&) {
        object(u"txtGroupTotal"_s).SetText(vbFormat(Variant(m_groupTotal), u"#,##0.00"_s));
    });
}

// The names come from the same list that Load builds its rows from, so the two cannot drift apart.
QStringList crShiftReport::FieldNames() { return report::ReportFieldNames(kFields); }

QString crShiftReport::GroupHeading(const Variant& isFinancial)
{
    // A null or empty flag counts as not financial, and the group then gets the internal journal
    // heading.
    const bool financial = !isFinancial.isNull() && !isFinancial.isEmpty() && isFinancial.toBool();
    return financial ? u"FINANCIAL TRANSACTIONS"_s : u"INTERNAL JOURNAL TRANSACTIONS"_s;
}

void crShiftReport::Load(const QString& pstrShiftNumber)
{
    m_shiftNumber = pstrShiftNumber;
    const db::RecordsetPtr data = report::NewReportRows(kFields);

    // The documents are read in full first, because they are gone through twice below and each may
    // need further queries.
    std::vector<Document> documents;
    {
        // The order by type and then ID is kept by both passes below, which only filter this list.
        const db::RecordsetPtr rs = open(u"SELECT ID, TransactionType, DocumentNum, CustCode, Price1, PaymentType, "
                                         u"BookingNum, ContractNum, GroupNum FROM TransactionHeader WHERE "
                                         u"ShiftNumber = ? ORDER BY TransactionType, ID"_s,
                                         {Variant(pstrShiftNumber)});
        for (; !rs->eof(); rs->moveNext()) {
            Document d;
            d.id = fields::readInt32(rs->field(0).value());
            d.type = fields::readInt32(rs->field(1).value());
            d.number = fields::readPlain(rs->field(2).value());
            d.custCode = fields::readPlain(rs->field(3).value());
            d.price = fields::readMoney(rs->field(4).value());
            d.paymentType = fields::readInt32(rs->field(5).value());
            d.booking = fields::readInt32(rs->field(6).value());
            d.contract = fields::readInt32(rs->field(7).value());
            d.group = fields::readInt32(rs->field(8).value());
            // A blank transaction is given just the type, so whether a document is financial
            // follows from its type code alone.
            clsTransaction kind;
            kind.setTransactionType(d.type);
            d.financial = kind.IsFinancial();
            documents.push_back(std::move(d));
        }
        rs->close();
    }
    // The voids recorded in the shift, read once.
    QSet<std::int32_t> voided;
    {
        // The voids are chosen by the shift that recorded them. A void here of another shift's
        // document matches nothing in the list and adds no row, and a document of this shift
        // voided in another one gets no void row here.
        const db::RecordsetPtr rs =
            open(u"SELECT DISTINCT TransId FROM TransactionDeletedPayments WHERE ShiftNum = ?"_s, {Variant(pstrShiftNumber)});
        for (; !rs->eof(); rs->moveNext())
            voided.insert(fields::readInt32(rs->field(0).value()));
        rs->close();
    }
    // Writes one row. Type, number and payment type come from the document, while code,
    // description and amount are passed in, so the void row can differ in those three.
    const auto add = [&data](const Document& d, const QString& code, const QString& description, Currency amount) {
        data->addNew();
        data->setValue(u"Type"_s, Variant(d.type));
        data->setValue(u"DocumentNumber"_s, d.number.left(10));
        data->setValue(u"AccountCode"_s, code.left(6));
        data->setValue(u"AccountDescription"_s, description.left(40));
        data->setValue(u"Amount"_s, Variant(amount));
        data->setValue(u"TypeDescription"_s, TransactionTypeName(d.type).left(40));
        data->setValue(u"IsFinancial"_s, Variant(d.financial));
        data->setValue(u"PaymentType"_s, Variant(d.paymentType));
        data->update();
    };
    // The layout groups the rows as they come: the financial documents first, each group in
    // the order of the type codes.
    for (const bool financial : {true, false}) {
        for (const Document& d : documents) {
            if (d.financial != financial)
                continue;
            const QString code = customerCodeOf(d);
            add(d, code, GetCustomerDescription(code), d.price);
            // The void row directly follows its document with the same type and flag, so both fall
            // in the same groups. A document of 450.00 adds 450.00 and then -450.00, which leaves
            // 0.00 in both totals.
            if (voided.contains(d.id))
                add(d, d.custCode, u"TRANSACTION VOID"_s, -d.price);
        }
    }
    m_data = data;
    // The rows were written up to the last one, so the set is rewound before the report gets it;
    // this is skipped when the shift has no documents.
    if (data->recordCount() > 0)
        data->moveFirst();
    object(u"txtShift"_s).SetText(u"Shift "_s + pstrShiftNumber);
    Database().SetDataSource(data);
}

} // namespace qb

/*
 * Builds the provisional statement: per customer a brought-forward row, then the period's lines by
 * date, each row carrying the heading and the amount due. Customers are handled in batches. For
 * equipment hire the figures come from the money documents, one customer at a time; for other
 * businesses ReadBatchBookings and ReadBatchAccounts load the batch first. Either way a collector
 * fills m_lines and m_periodBalance, from which GenerateReport decides whether the statement is
 * kept.
 */
#include "reports/crCustProvisStatement/crCustProvisStatement.h"

#include "core/KesResInterfaces.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "customers/collCustomers.h"
#include "platform/report/Layout.h"
#include "platform/ui/Prompts.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

enum class Field { None, InvoiceNum, DocumentNum, GroupNum, TableNum };

// The money documents' lines of this statement, by type.
struct DocumentKind {
    std::int32_t type;
    // The column printed as the line's reference.
    Field reference;
    const char16_t* lead;
    // The column whose text follows the lead in the description; None adds nothing.
    Field described;
};

// Looked up by transaction type in CollectPeriodLines. The table gives only the texts: whether a
// type is a debit or a credit comes from StatementSideOf, so a new type has to be settled in both
// places.
constexpr DocumentKind Kinds[] = {
    {0, Field::InvoiceNum, u"POS Sales - ", Field::InvoiceNum},
    {1, Field::DocumentNum, u"Contract Payment - ", Field::GroupNum},
    {2, Field::DocumentNum, u"Account Payment - ", Field::InvoiceNum},
    {3, Field::DocumentNum, u"Deposit Payment - ", Field::GroupNum},
    {6, Field::DocumentNum, u"Deposit Refund - ", Field::GroupNum},
    {7, Field::InvoiceNum, u"Credit Note - ", Field::InvoiceNum},
    {9, Field::DocumentNum, u"Payment Reversal - ", Field::GroupNum},
    {10, Field::DocumentNum, u"Refund - ", Field::InvoiceNum},
    {11, Field::DocumentNum, u"Refundable Dep - ", Field::InvoiceNum},
    {14, Field::InvoiceNum, u"Invoice For Contract - ", Field::None},
    {15, Field::InvoiceNum, u"Credit Note - ", Field::InvoiceNum},
    {16, Field::InvoiceNum, u"Refundable Invoice - ", Field::InvoiceNum},
    {17, Field::InvoiceNum, u"Forfeit Invoice - ", Field::InvoiceNum},
    {18, Field::DocumentNum, u"Refund Cash - ", Field::InvoiceNum},
    {19, Field::DocumentNum, u"Refund Bank - ", Field::InvoiceNum},
    {21, Field::InvoiceNum, u"Internal Maint - ", Field::InvoiceNum},
    {22, Field::DocumentNum, u"Maint Clear - ", Field::TableNum},
};

QString fieldName(Field f)
{
    switch (f) {
    case Field::InvoiceNum: return u"InvoiceNum"_s;
    case Field::DocumentNum: return u"DocumentNum"_s;
    case Field::GroupNum: return u"GroupNum"_s;
    case Field::TableNum: return u"TableNum"_s;
    case Field::None: break;
    }
    return QString();
}

QString text(const db::Recordset& rs, Field f)
{
    return f == Field::None ? QString() : NzTyped(rs.value(fieldName(f)), NzType::String).toString();
}

} // namespace

crCustProvisStatement::crCustProvisStatement()
    : report::CrystalReport(report::Layout::fromFile(u":/layouts/crCustProvisStatement.json"_s))
{
}

// Only appends the texts. The caller adds the amount to its own debit or credit, or the balance
// will not match the lines.
void crCustProvisStatement::addLine(const QDate& date, const QString& reference, const QString& description,
                                    const QString& debit, const QString& credit)
{
    m_lines.push_back(StatementLine{date, reference, description, debit, credit});
}

// Writes all statements into one recordset and binds it if any row remains. The caches for
// descriptions and charges are emptied at the start, the batch data at the end.
void crCustProvisStatement::GenerateReport(collCustomers& customers)
{
    const QString word = Captions() ? Captions()->CustomerCaption() : QString();
    Sections(3).ReportObjects(u"txtHeading"_s).SetText(u"Provisional "_s + word + u" Statement"_s);
    m_statement = CreateStatementRecordset();
    m_statementNumber = 0;
    m_itemDescriptions.clear();
    m_charges.clear();
    const bool equipment = BusinessType() == business::EquipmentHire;
    db::Recordset& rs = *m_statement;
    // A hundred customers' rows at a time: a statement per table for the batch, not per customer,
    // and no more of their bookings held than the batch's.
    constexpr std::int32_t PerBatch = 100;
    // Positions count from 1: 250 customers make batches starting at 1, 101 and 201, and the min
    // ends the last at 250.
    for (std::int32_t first = 1; first <= customers.Count(); first += PerBatch) {
        std::vector<std::shared_ptr<ICustomer>> batch;
        for (std::int32_t i = first; i <= std::min(customers.Count(), first + PerBatch - 1); ++i)
            batch.push_back(customers.Item(Variant(i)));
        // Equipment hire uses neither map, so it skips these reads. For the others they must come
        // before any customer of the batch is handled.
        if (!equipment) {
            ReadBatchBookings(batch);
            ReadBatchAccounts(batch);
        }
        for (const std::shared_ptr<ICustomer>& customer : batch) {
            m_periodBalance = Currency();
            // Counted before the customer may be dropped, so the printed statements' numbers can
            // have gaps.
            ++m_statementNumber;
            StatementHeading heading{customer->Id(), customer->Description(), {}, dateFrom, dateTo};
            for (std::int16_t line = 1; line <= 5; ++line)
                heading.customerAddress[static_cast<std::size_t>(line - 1)] = customer->Address(line);
            // The brought-forward row is started before it is known whether the statement is
            // wanted; cancelUpdate below discards it if not.
            AddStatementRow(rs, m_statementNumber, heading);
            // Telephone numbers whole on this statement.
            rs.setValue(u"CompTel"_s, Parameters()->BranchTel());
            rs.setValue(u"CompCell"_s, Parameters()->Cell());
            const QString code = customer->Id();
            const Currency broughtForward =
                equipment ? GetBroughtForwardBalance(code, dateFrom.date()) : GetBookingBroughtForwardBalance(code);
            rs.setValue(u"LineDate"_s, StatementDateText(dateFrom.date()));
            rs.setValue(u"LineReference"_s, QString());
            rs.setValue(u"LineDescription"_s, u"BROUGHT FORWARD"_s);
            // A balance in the customer's favour goes in the credit column without its minus sign;
            // zero is printed as a debit.
            if (broughtForward < Currency()) {
                rs.setValue(u"LineDebit"_s, QString());
                rs.setValue(u"LineCredit"_s, StatementAmountText(-broughtForward));
            } else {
                rs.setValue(u"LineDebit"_s, StatementAmountText(broughtForward));
                rs.setValue(u"LineCredit"_s, QString());
            }
            if (equipment)
                CollectPeriodLines(code);
            else
                CollectBookingLines(code);

            const Currency due = broughtForward + m_periodBalance;
            // A customer with no balance and no lines is left out even when ZeroBalance is set.
            // Without ZeroBalance a settled one is left out too: 200 brought forward and a period
            // of -200 leave 0 due.
            if ((broughtForward == Currency() && m_lines.empty()) || (!ZeroBalance && due == Currency())) {
                rs.cancelUpdate();
                m_lines.clear();
                continue;
            }
            // The same text goes on each row of the customer, so the amount due can be read from
            // whichever row is at hand.
            const QString dueText = StatementAmountText(due);
            rs.setValue(u"CustAmountDue"_s, dueText);
            rs.update();
            // Sorted after the brought-forward row has been stored, which therefore stays ahead of
            // the dated lines.
            SortLinesByDate(m_lines);
            for (const StatementLine& line : m_lines) {
                AddStatementRow(rs, m_statementNumber, heading);
                rs.setValue(u"CompTel"_s, Parameters()->BranchTel());
                rs.setValue(u"CompCell"_s, Parameters()->Cell());
                rs.setValue(u"LineDate"_s, StatementDateText(line.Date));
                rs.setValue(u"LineReference"_s, line.Reference);
                rs.setValue(u"LineDescription"_s, line.Description);
                rs.setValue(u"LineDebit"_s, line.Debit);
                rs.setValue(u"LineCredit"_s, line.Credit);
                rs.setValue(u"CustAmountDue"_s, dueText);
                rs.update();
            }
        }
    }
    m_bookings.clear();
    m_accounts.clear();
    // Resetting, not just emptying, the map matters: while it exists GetCreditNoteTotal takes a
    // missing booking as one without notes.
    m_creditNotes.reset();
    if (rs.recordCount() == 0) {
        ui::prompts().msgBox(u"No results found"_s, ui::vbInformation, u"No Results"_s);
        m_displayReport = false;
    } else {
        // Writing left the recordset on its last row, so it goes back to the first before it is
        // bound.
        rs.moveFirst();
        Database().SetDataSource(m_statement);
        m_displayReport = true;
    }
    m_statement.reset();
}

// The equipment hire counterpart of CollectBookingLines: one line per money document of the
// period, with the same results in m_lines and m_periodBalance.
void crCustProvisStatement::CollectPeriodLines(const QString& code)
{
    m_lines.clear();
    Currency debit, credit;
    const db::RecordsetPtr rs = OpenCompanyRecordset(StatementDocumentsSql(code) + u" AND "_s +
                                                         periodCondition(u"PaymentDate"_s),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        StatementLine line;
        line.Date = rs->value(u"PaymentDate"_s).toDate().date();
        const std::int32_t type = NzTyped(rs->value(u"TransactionType"_s), NzType::Integer).toInt32();
        const auto kind = std::find_if(std::begin(Kinds), std::end(Kinds), [type](const DocumentKind& k) { return k.type == type; });
        if (kind != std::end(Kinds)) {
            line.Reference = text(*rs, kind->reference);
            line.Description = QString::fromUtf16(kind->lead);
            // This type names the contract and order behind the group instead of a column:
            // contract 12 with order A7 reads "Invoice For Contract - 12 Order - A7".
            if (type == 14) {
                const std::int32_t group = NzTyped(rs->value(u"GroupNum"_s), NzType::Integer).toInt32();
                line.Description += QString::number(GetGroupContractID(group)) + u" Order - "_s + GetGroupOrderNumber(group);
            } else {
                line.Description += text(*rs, kind->described);
            }
            const Currency amount = StatementDocumentAmount(rs->value(u"Price1"_s));
            // The side picks both the printed column and the total, which keeps the balance in
            // step with the lines.
            if (StatementSideOf(type) == StatementSide::Debit) {
                line.Debit = StatementAmountText(amount);
                debit += amount;
            } else {
                line.Credit = StatementAmountText(amount);
                credit += amount;
            }
        }
        m_lines.push_back(std::move(line));
    }
    rs->close();
    m_periodBalance = debit - credit;
}

} // namespace qb

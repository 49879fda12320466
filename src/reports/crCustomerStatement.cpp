/*
 * Builds one customer's statement as an in-memory recordset and binds it to the report layout.
 * GenerateReport starts a row for the balance brought forward, has CollectPeriodLines read the
 * period's documents through lineOf, and adds the two balances to decide whether a statement is
 * shown at all. The documents travel in m_lines and their net amount in m_periodBalance, and both
 * are reset on each run. The dates and the ZeroBalance and DisplayOrderNumber switches must be set
 * before the run. DisplayReport tells afterwards whether rows were bound.
 */
#include "reports/crCustomerStatement.h"

#include "contracts/documents/ContractDocumentFrame.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "customers/clsCustomer.h"
#include "platform/report/Layout.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString text(const Variant& value) { return NzTyped(value, NzType::String).toString(); }
std::int32_t number(const Variant& value) { return NzTyped(value, NzType::Integer).toInt32(); }

} // namespace

crCustomerStatement::crCustomerStatement()
    : report::CrystalReport(report::Layout::fromFile(u":/layouts/crCustomerStatement.json"_s))
{
    // The handler holds this pointer, so the report must stay at its address for as long as its
    // sections can be formatted. The picture is looked up at format time, which lets
    // GenerateReport load it after construction.
    onFormat(u"GroupHeaderSection1"_s, [this](report::FormatEvent& e) { GroupHeaderSection1_Format(e); });
}

void crCustomerStatement::GroupHeaderSection1_Format(report::FormatEvent& event)
{
    // Without a loaded picture the object keeps whatever the layout gave it.
    if (m_picture)
        event.section.object(u"picCompany"_s).picture = *m_picture;
}

void crCustomerStatement::LoadCompanyPicture() { m_picture = FitCompanyLogo(Sections(3).object(u"picCompany"_s)); }

Currency crCustomerStatement::GetBroughtForwardBalance(const QString& code)
{
    // The qb:: prefix is needed: inside the class the plain name finds this one-argument method,
    // which hides the free function.
    return qb::GetBroughtForwardBalance(code, dateFrom.date());
}

// Replaces m_lines with the period's documents and leaves debits less credits in m_periodBalance.
// Debits of 500 and credits of 200 give 300, which the customer owes on top of the balance brought
// forward.
void crCustomerStatement::CollectPeriodLines(const QString& code)
{
    m_lines.clear();
    // The whole last day: a payment at 10:00 on it belongs to this period, as it is already in the
    // next period's balance brought forward.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        StatementDocumentsSql(code) + u" AND PaymentDate >= "_s + StatementDayLiteral(dateFrom.date()) + u" AND PaymentDate < "_s +
            StatementDayLiteral(dateTo.date().addDays(1)),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    Currency debit, credit;
    for (; !rs->eof(); rs->moveNext()) {
        StatementLine line;
        line.Date = rs->value(u"PaymentDate"_s).toDate().date();
        lineOf(*rs, line, debit, credit);
        m_lines.push_back(std::move(line));
    }
    rs->close();
    m_periodBalance = debit - credit;
}

// Fills the line's texts and one of its amounts, and adds that same amount to the matching running
// total, so the printed columns and the period balance come from the same figures.
void crCustomerStatement::lineOf(const db::Recordset& rs, StatementLine& line, Currency& debit, Currency& credit) const
{
    const std::int32_t type = number(rs.value(u"TransactionType"_s));
    const StatementSide side = StatementSideOf(type);
    // A type on neither side leaves both totals untouched and the line's texts empty.
    if (side == StatementSide::None)
        return;
    const QString invoice = text(rs.value(u"InvoiceNum"_s));
    const QString document = text(rs.value(u"DocumentNum"_s));
    const std::int32_t group = number(rs.value(u"GroupNum"_s));
    const QString groupText = text(rs.value(u"GroupNum"_s));
    const QString table = text(rs.value(u"TableNum"_s));
    // The contract lookup sits in a lambda so that it runs only for the types whose description
    // names a contract.
    const auto contract = [&] { return QString::number(GetGroupContractID(group)); };
    // With lead "Refund", what "A7" and contract 12 the text is "Refund - A7 Contract - 12".
    const auto withContract = [&](const QString& lead, const QString& what) {
        return lead + u" - "_s + what + u" Contract - "_s + contract();
    };
    // The document number is the reference unless a case below puts the invoice number in its
    // place.
    QString reference = document;
    QString description;
    switch (type) {
    case 0: reference = invoice; description = u"POS Sales - "_s + invoice; break;
    case 1: description = withContract(u"Contract Payment"_s, groupText); break;
    case 2: description = u"Account Payment - "_s + invoice; break;
    case 3: description = withContract(u"Deposit Payment"_s, groupText); break;
    case 6: description = withContract(u"Deposit Refund"_s, groupText); break;
    // The credit note names the invoice it is linked to through LinkTrans; when no number is found
    // for that, it names its own.
    case 7: {
        reference = invoice;
        const QString linked = GetInvoiceNumberById(number(rs.value(u"LinkTrans"_s)));
        description = u"Credit Note - "_s + (linked.isEmpty() ? invoice : linked);
        break;
    }
    case 9: description = withContract(u"Payment Reversal"_s, groupText); break;
    case 10: description = withContract(u"Refund"_s, invoice); break;
    case 11: description = u"Refundable Dep - "_s + invoice; break;
    // With DisplayOrderNumber on, the description gives the order in place of the invoice number,
    // which then shows only as the reference.
    case 14:
        reference = invoice;
        description = DisplayOrderNumber ? u"Invoice For Contract - "_s + contract() + u" Order - "_s + GetGroupOrderNumber(group)
                                         : withContract(u"Invoice"_s, invoice);
        break;
    case 15: {
        reference = invoice;
        const QString contractInvoice = GetContractInvoiceNumber(group);
        description = withContract(u"Credit Note"_s, contractInvoice.isEmpty() ? invoice : contractInvoice);
        break;
    }
    case 16: reference = invoice; description = u"Refundable Invoice - "_s + invoice; break;
    case 17: reference = invoice; description = u"Forfeit Invoice - "_s + invoice; break;
    case 18: description = withContract(u"Refund Cash"_s, invoice); break;
    case 19: description = withContract(u"Refund Bank"_s, invoice); break;
    case 21: reference = invoice; description = u"Internal Maint - "_s + table; break;
    case 22: description = u"Maint Clear - "_s + table; break;
    // A type that has a side but no case here keeps the document number and an empty description,
    // and its amount still counts.
    default: break;
    }
    const Currency amount = StatementDocumentAmount(rs.value(u"Price1"_s));
    line.Reference = reference;
    line.Description = description;
    if (side == StatementSide::Debit) {
        line.Debit = StatementAmountText(amount);
        debit += amount;
    } else {
        line.Credit = StatementAmountText(amount);
        credit += amount;
    }
}

void crCustomerStatement::GenerateReport(clsCustomer& customer)
{
    const QString word = Captions() ? Captions()->CustomerCaption() : QString();
    Sections(3).ReportObjects(u"txtHeading"_s).SetText(u"Provisional "_s + word + u" Statement"_s);
    LoadCompanyPicture();
    m_statement = CreateStatementRecordset();
    m_periodBalance = Currency();
    m_lines.clear();
    constexpr std::int32_t rowKey = 1;

    StatementHeading heading{customer.Number(), customer.Description(), {}, dateFrom, dateTo};
    for (std::int16_t i = 0; i < 5; ++i)
        heading.customerAddress[static_cast<std::size_t>(i)] = customer.Address(i);
    db::Recordset& rs = *m_statement;
    // This row stays pending until update() further down, because the amount due belongs on it too
    // and is known only after the period has been read. Until then cancelUpdate() can still drop
    // it.
    AddStatementRow(rs, rowKey, heading);
    const Currency broughtForward = GetBroughtForwardBalance(customer.Number());
    rs.setValue(u"LineDate"_s, StatementDateText(dateFrom.date()));
    rs.setValue(u"LineReference"_s, QString());
    rs.setValue(u"LineDescription"_s, u"BROUGHT FORWARD"_s);
    // A balance in the customer's favour is shown without its sign on the credit side: -150 gives
    // a credit of 150 and an empty debit. Zero goes to the debit side.
    if (broughtForward < Currency()) {
        rs.setValue(u"LineDebit"_s, QString());
        rs.setValue(u"LineCredit"_s, StatementAmountText(-broughtForward));
    } else {
        rs.setValue(u"LineDebit"_s, StatementAmountText(broughtForward));
        rs.setValue(u"LineCredit"_s, QString());
    }
    // Must run before the amount due is worked out, since it sets m_periodBalance.
    CollectPeriodLines(customer.Number());

    // 200 brought forward with period debits of 500 and credits of 700 leaves 0 due, and such a
    // statement appears only with ZeroBalance on. With nothing brought forward and no lines there
    // is no statement, whatever ZeroBalance says.
    const Currency due = broughtForward + m_periodBalance;
    if (broughtForward == Currency() && m_lines.empty()) {
        rs.cancelUpdate();
    } else if (ZeroBalance || due != Currency()) {
        const QString dueText = StatementAmountText(due);
        rs.setValue(u"CustAmountDue"_s, dueText);
        rs.update();
        // The query ends in its date condition and asks for no order, so the lines are put in date
        // order here.
        SortLinesByDate(m_lines);
        for (const StatementLine& line : m_lines) {
            AddStatementRow(rs, rowKey, heading);
            rs.setValue(u"LineDate"_s, StatementDateText(line.Date));
            rs.setValue(u"LineReference"_s, line.Reference);
            rs.setValue(u"LineDescription"_s, line.Description);
            rs.setValue(u"LineDebit"_s, line.Debit);
            rs.setValue(u"LineCredit"_s, line.Credit);
            rs.setValue(u"CustAmountDue"_s, dueText);
            rs.update();
        }
    } else {
        // Clearing the lines as well keeps lines() in step with rows(): neither shows anything of
        // a statement that was dropped.
        rs.cancelUpdate();
        m_lines.clear();
    }

    DisplayProgressDialog = false;
    if (rs.recordCount() == 0) {
        // Detaching the source makes rows() null and keeps an earlier customer's rows from staying
        // bound.
        Database().SetDataSource(nullptr);
        m_displayReport = false;
    } else {
        rs.moveFirst();
        Database().SetDataSource(m_statement);
        m_displayReport = true;
    }
    m_statement.reset();
}

void crCustomerStatement::PrintOut(const QString& printerName)
{
    std::int16_t copies = 1;
    PrintOutOnPrinter(*this, printerName, copies);
}

void crCustomerStatement::ExportPdf(const QString& path)
{
    // Export is handed neither path nor format, so all three options have to be set before the
    // call.
    ExportOptions().FormatType = report::crEFTPortableDocFormat;
    ExportOptions().DestinationType = report::crEDTDiskFile;
    ExportOptions().DiskFileName = path;
    Export(false);
}

void crCustomerStatement::DiscardSavedData()
{
    // After this rows() is null, and the fresh options keep the last PDF's path from carrying over
    // to the next export.
    Database().SetDataSource(nullptr);
    ExportOptions() = report::ExportOptionsData();
}

} // namespace qb

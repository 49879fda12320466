/*
 * Builds the SELECT statements for bulk runs over contract invoices, contract credit notes and
 * point-of-sale documents, and settles the layout name, the stop question and the file names that
 * go with them. Each statement builder first has common turn the choices into SQL fragments, with
 * the period taken from BulkPeriod, and then sets these among its own columns and conditions. The
 * functions keep no state between calls, so they can be called in any order.
 */
#include "documents/BulkDocumentSelection.h"

#include "bookings/BookingDocumentChoice.h"
#include "bookings/ChartSettings.h"
#include "core/clsParameters.h"
#include "core/modGeneral/CustomerRange.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The # marks delimit a date literal in Access SQL, so the result goes into a condition without
// quotes.
QString dateLiteral(const DateTime& date)
{
    return u"#"_s + DateToText(date, false) + u"#"_s;
}

// The period, billing interval and sort order every query shares. A period that cannot be read
// asks for nothing: from after to.
struct Common {
    QString from, to, interval, sort;
};

// dateColumn becomes the second sort key, so one customer's documents follow each other by date.
// It enters the SQL as it stands and must therefore be a column name of the calling query.
Common common(const BulkDocumentChoices& c, const QString& dateColumn)
{
    const ReportPeriod period = BulkPeriod(c);
    Common out;
    out.from = dateLiteral(period.from);
    out.to = dateLiteral(period.to);
    const std::int16_t code = BillingIntervalCode(c.BillingIntervalText);
    // Without an interval the fragment stays empty and adds no condition. Otherwise it begins with
    // AND, so it has to follow another condition, and it drops rows whose customer was not found
    // by the LEFT JOIN, since a null interval equals no code.
    if (code != NoBillingInterval)
        out.interval = u" AND CustomerMaster.BillingInterval = "_s + QString::number(code);
    // Only 1 sorts by name; other values sort by code. Sort 0 with Groups.DateEnd gives
    // "CustomerMaster.[Number], Groups.DateEnd".
    out.sort = (c.Sort == 1 ? u"CustomerMaster.Description, "_s : u"CustomerMaster.[Number], "_s) + dateColumn;
    return out;
}

} // namespace

// Changes the caller's To, and only when it is wholly empty: "C001" and "" become "C001" and
// "C001" and give Ok, while a To of blanks is kept and gives FocusTo.
BulkCustomerCheck CheckBulkCustomers(QString& from, QString& to)
{
    if (to.isEmpty())
        to = from;
    if (!from.trimmed().isEmpty() && !to.trimmed().isEmpty())
        return BulkCustomerCheck::Ok;
    return from.trimmed().isEmpty() ? BulkCustomerCheck::FocusFrom : BulkCustomerCheck::FocusTo;
}

ReportPeriod BulkPeriod(const BulkDocumentChoices& c)
{
    if (const auto p = ReportPeriod::OfMonths(c.FirstMonth, c.LastMonth))
        return *p;
    // From 2 January to 1 January 2000: no date is on or after the first and on or before the
    // second, so the queries stay valid SQL and return no rows.
    return {DateTime::fromDate(QDate(2000, 1, 2)), DateTime::fromDate(QDate(2000, 1, 1))};
}

QString ContractInvoicesSql(const BulkDocumentChoices& c)
{
    const Common k = common(c, u"Groups.DateEnd"_s);
    const StatusEntries& statuses = StatusTable();
    // Both tables have a Number column, so the contract's goes out as gn, the name
    // RunContractInvoices reads. The status entries are taken by position, 4 and 11, so a change
    // in the order of StatusTable changes which contracts are selected. A null InvoiceNum fails
    // the <> '' test just as an empty one does.
    return u"SELECT Groups.ClientCode, Groups.[Number] AS gn, Groups.Status, Groups.DateEnd, CustomerMaster.[Number], "
           u"CustomerMaster.Description, CustomerMaster.BillingInterval FROM Groups LEFT JOIN CustomerMaster ON "
           u"Groups.ClientCode = CustomerMaster.[Number] WHERE "_s +
           CustomerRangeCondition(u"Groups.ClientCode"_s, c.From, c.To) + k.interval + u" AND Groups.DateEnd >= "_s +
           k.from + u" AND Groups.DateEnd <= "_s + k.to + u" AND Groups.InvoiceNum <> '' AND (Groups.Status = '"_s +
           SqlQuote(statuses[4].Code) + u"' OR Groups.Status = '"_s + SqlQuote(statuses[11].Code) + u"') ORDER BY "_s +
           k.sort;
}

// GroupNum <> 0 keeps the transactions that belong to a contract. PosDocumentsSql asks for
// GroupNum = 0, so no transaction can come up in both.
QString ContractCreditNotesSql(const BulkDocumentChoices& c, BulkOutput output)
{
    const Common k = common(c, u"TransactionHeader.PaymentDate"_s);
    // RunContractInvoices reads ID, GroupNum, InvoiceNum and PaymentDate for both outputs, so
    // these must stay in both lists.
    const QString columns =
        output == BulkOutput::Print
            ? u"TransactionHeader.TableNum, TransactionHeader.CustCode, TransactionHeader.ID, TransactionHeader.GroupNum, "
              u"TransactionHeader.TransactionType, TransactionHeader.InvoiceNum, TransactionHeader.PaymentDate, "
              u"TransactionHeader.BranchId"_s
            : u"TransactionHeader.CustCode, TransactionHeader.ID, TransactionHeader.GroupNum, "
              u"TransactionHeader.TransactionType, TransactionHeader.InvoiceNum, TransactionHeader.PaymentDate"_s;
    // The export names each credit note after its own number as well.
    return u"SELECT "_s + columns +
           u", TransactionHeader.DocumentNum, CustomerMaster.[Number], CustomerMaster.Description, "
           u"CustomerMaster.BillingInterval FROM TransactionHeader LEFT JOIN CustomerMaster ON "
           u"TransactionHeader.CustCode = CustomerMaster.[Number] WHERE "_s +
           CustomerRangeCondition(u"TransactionHeader.CustCode"_s, c.From, c.To) +
           u" AND TransactionHeader.GroupNum <> 0"_s + k.interval + u" AND TransactionHeader.PaymentDate >= "_s + k.from +
           u" AND TransactionHeader.PaymentDate <= "_s + k.to + u" AND TransactionHeader.TransactionType = 15 ORDER BY "_s +
           k.sort;
}

QString PosDocumentsSql(const BulkDocumentChoices& c, PosDocumentSource source, BulkOutput output)
{
    const Common k = common(c, u"TransactionHeader.PaymentDate"_s);
    const QString columns =
        output == BulkOutput::Print
            ? u"TransactionHeader.TableNum, TransactionHeader.CustCode, TransactionHeader.ID, TransactionHeader.GroupNum, "
              u"TransactionHeader.TransactionType, TransactionHeader.InvoiceNum, TransactionHeader.ShiftNumber, "
              u"TransactionHeader.OrderNumber, TransactionHeader.DiscountPerc, TransactionHeader.PaymentDate, "
              u"TransactionHeader.BranchId"_s
            : u"TransactionHeader.CustCode, TransactionHeader.ID, TransactionHeader.GroupNum, "
              u"TransactionHeader.TransactionType, TransactionHeader.InvoiceNum, TransactionHeader.PaymentDate"_s;
    // Stays empty for POSAndWorkOrder, which takes both kinds; TableNum 0 marks the retail side
    // and other numbers the work orders.
    QString table;
    if (source == PosDocumentSource::POSRetail)
        table = u" AND TransactionHeader.TableNum = 0"_s;
    else if (source == PosDocumentSource::WorkOrder)
        table = u" AND TransactionHeader.TableNum <> 0"_s;
    // The Invoices choice only switches the transaction type here, 0 for invoices and 7 for credit
    // notes; the rest of the statement is the same for both.
    return u"SELECT "_s + columns +
           u", CustomerMaster.[Number], CustomerMaster.Description, CustomerMaster.BillingInterval FROM "
           u"TransactionHeader LEFT JOIN CustomerMaster ON TransactionHeader.CustCode = CustomerMaster.[Number] WHERE "_s +
           CustomerRangeCondition(u"TransactionHeader.CustCode"_s, c.From, c.To) +
           u" AND TransactionHeader.GroupNum = 0"_s + table + k.interval + u" AND TransactionHeader.PaymentDate >= "_s +
           k.from + u" AND TransactionHeader.PaymentDate <= "_s + k.to + u" AND TransactionHeader.TransactionType = "_s +
           (c.Invoices ? u"0"_s : u"7"_s) + u" ORDER BY "_s + k.sort;
}

QString BulkContractInvoiceDesigner(BulkOutput output, std::int16_t preprint, bool discount, bool ghanaTax,
                                    bool currencyNamed)
{
    // Ghana tax or a named currency outranks the discount: with either set, the export follows the
    // shared rule below, as printing does.
    if (output == BulkOutput::Export && preprint == 2 && discount && !ghanaTax && !currencyNamed)
        return u"crConsolidatedInvDisc"_s;
    return ConsolidatedInvoiceDesigner(preprint, discount, ghanaTax, currencyNamed);
}

QString BulkContractInvoiceDesigner(BulkOutput output)
{
    // The settings may be absent; each flag then counts as false instead of being read through a
    // null pointer. One filled currency name, own or foreign, is enough for currencyNamed.
    const std::shared_ptr<clsParameters>& p = Parameters();
    return BulkContractInvoiceDesigner(output, InvoicePreprint(), p && p->DisplayMXDiscount(), p && p->UseGhanaVAT(),
                                       p && (!p->OwnCurrency().isEmpty() || !p->ForeignCurrency().isEmpty()));
}

// A run over a single code never asks. The codes are compared with regard to case, so "C001" to
// "c001" counts as a range.
bool AsksToStop(const QString& from, const QString& to, const QString& printerOfQuestion)
{
    return printerOfQuestion == u"Screen Print"_s && from != to;
}

// Single characters are replaced first and pairs of dots afterwards: "a/../b" becomes "a_.._b" and
// then "a___b". A lone dot is kept, so "INV1.2" stays as it is.
QString SafeFileNamePart(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text)
        out += (ch == u'/' || ch == u'\\' || ch == u':' || ch.category() == QChar::Other_Control) ? u'_' : ch;
    out.replace(u".."_s, u"_"_s);
    return out;
}

// The parts are cleaned before they are joined, so the separator and the extension added here are
// not touched.
QString ContractInvoiceFileName(const QString& customerCode, const QString& invoiceNumber)
{
    return SafeFileNamePart(customerCode) + u"_"_s + SafeFileNamePart(invoiceNumber) + u".pdf"_s;
}

// The credit note's own number keeps several notes against one invoice from sharing a file name.
QString ContractCreditNoteFileName(const QString& customerCode, const QString& invoiceNumber,
                                   const QString& creditNoteNumber)
{
    return SafeFileNamePart(customerCode) + u"_"_s + SafeFileNamePart(invoiceNumber) + u"_CN"_s +
           SafeFileNamePart(creditNoteNumber) + u".pdf"_s;
}

QString PosDocumentFileName(const QString& customerCode, const QString& number)
{
    return SafeFileNamePart(customerCode) + u"_"_s + SafeFileNamePart(number) + u".pdf"_s;
}

} // namespace qb

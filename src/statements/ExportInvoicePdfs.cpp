/*
 * Exports a customer's money documents of the statement period to PDF in four passes over
 * TransactionHeader: contract invoices, contract credit notes, point-of-sale invoices,
 * point-of-sale credit notes. Each pass queries through documents(), fills one report object per
 * row and hands it to the shared Attachments collector, which writes the PDF and remembers its
 * name. The order of the passes is therefore the order of the names in the result. An error in a
 * document leaves the function at once, with the files written so far still in the folder.
 */
#include "statements/ExportInvoicePdfs.h"

#include "bookings/BookingDocumentChoice.h"
#include "bookings/ChartSettings.h"
#include "contracts/ContractDocumentFactory.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/documents/crGroupInvoiceReprint.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/Validation.h"
#include "customers/clsCustomer.h"
#include "documents/crPOSConsolidatedCreditNote.h"
#include "documents/crPOSConsolidatedInvoice.h"
#include "statements/CustomerAccountReports.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString text(const db::RecordsetPtr& rs, const QString& name)
{
    return NzTyped(rs->value(name), u"STRING"_s).toString();
}

std::int32_t whole(const db::RecordsetPtr& rs, const QString& name)
{
    return NzTyped(rs->value(name), u"LONG"_s).toInt32();
}

Currency money(const db::RecordsetPtr& rs, const QString& name)
{
    return NzTyped(rs->value(name), u"CURRENCY"_s).toCurrency();
}

// One step's documents of the customer in the period, in the step's order.
db::RecordsetPtr documents(const QString& columns, const QString& types, bool contractsOnly, const QString& order,
                           const clsCustomer& customer, const StatementOptions& options)
{
    // columns, types and order go into the statement as they stand, so they must be SQL text
    // written in the code; the customer code is quoted because it can hold an apostrophe. Both
    // ends of the period are included.
    QString sql = u"SELECT "_s + columns +
                  u", CustomerMaster.[Number], CustomerMaster.Description, CustomerMaster.BillingInterval "
                  u"FROM TransactionHeader LEFT JOIN CustomerMaster ON TransactionHeader.CustCode = CustomerMaster.[Number] "
                  u"WHERE TransactionHeader.CustCode = '"_s +
                  SqlQuote(customer.Number()) + u"' AND TransactionHeader.PaymentDate >= #"_s +
                  DateToText(StatementDateFrom(options), false) + u"# AND TransactionHeader.PaymentDate <= #"_s +
                  DateToText(StatementDateTo(options), false) + u"#"_s;
    const QString interval = BillingIntervalCondition(options.BillingIntervalText);
    if (!interval.isEmpty())
        sql += u" AND "_s + interval;
    // Contract documents are loaded by GroupNum, so rows with group 0 have no contract to load and
    // are left out.
    if (contractsOnly)
        sql += u" AND TransactionHeader.GroupNum <> 0"_s;
    sql += u" AND TransactionHeader.TransactionType IN ("_s + types + u") ORDER BY TransactionHeader."_s + order;
    return OpenCompanyRecordset(sql, db::CursorType::Static, db::LockType::ReadOnly);
}

const QString kContractColumns =
    u"TransactionHeader.CustCode, TransactionHeader.ID, TransactionHeader.GroupNum, TransactionHeader.TransactionType, "
    u"TransactionHeader.InvoiceNum, TransactionHeader.PaymentDate"_s;

class Attachments {
public:
    Attachments(const clsCustomer& customer, const QString& folder) : m_code(customer.Number()), m_folder(folder) {}

    void add(report::CrystalReport& report, const QString& number)
    {
        // Customer A/1 with number 205 becomes A1_205.pdf. The slash has to go before the folder
        // is put in front, or it would be taken as a subfolder.
        const QString name = ExportFileName(m_code + u"_"_s + number + u".pdf"_s);
        ExportDesignerToPdf(report, m_folder + name);
        // The name is added only after the export returned, so a failed export is not listed. The
        // first name gets no comma: two documents give "A1_205.pdf,A1_206.pdf".
        m_result.Files += (m_result.Files.isEmpty() ? QString() : u","_s) + name;
    }
    void missing(const QString& designer)
    {
        // Twelve contracts meeting the same absent designer still give one entry.
        if (!m_result.Missing.contains(designer))
            m_result.Missing << designer;
    }
    InvoiceAttachments result() const { return m_result; }

private:
    QString m_code;
    QString m_folder;
    InvoiceAttachments m_result;
};

// Runs one point-of-sale pass for either report class, which share the field names set here. It
// reads the open recordset to its end and closes it, so the caller can pass a query result
// straight in.
template <class Document>
void exportPOSDocuments(const db::RecordsetPtr& rs, Attachments& out)
{
    for (; !rs->eof(); rs->moveNext()) {
        Document document;
        const std::int32_t id = whole(rs, u"ID"_s);
        document.CustomerDescription.clear();
        // These six fields are cleared for the invoice class alone; if constexpr keeps the lines
        // from being compiled for the credit note.
        if constexpr (std::is_same_v<Document, crPOSConsolidatedInvoice>) {
            for (QString* line : {&document.CustAddress1, &document.CustAddress2, &document.CustAddress3,
                                  &document.CustAddress4, &document.CustAddress5, &document.CustTaxCode})
                line->clear();
        }
        document.InvoiceNumber = text(rs, u"InvoiceNum"_s);
        document.TrnId = id;
        document.Discount = POSDocumentDiscount(id);
        document.DiscountPerc = money(rs, u"DiscountPerc"_s);
        document.ShiftNumber = text(rs, u"ShiftNumber"_s);
        document.UserName = GetTransactionCashierName(id);
        document.CustCode = text(rs, u"CustCode"_s);
        document.OrderNum = text(rs, u"OrderNumber"_s);
        document.WONumber = whole(rs, u"TableNum"_s);
        document.Remarks.clear();
        document.BranchID = whole(rs, u"BranchId"_s);
        document.GenerateReport();
        out.add(document, document.InvoiceNumber);
    }
    rs->close();
}

} // namespace

QString ExportFileName(const QString& name)
{
    QString out = RemoveSlashes(name).toString();
    out.remove(QChar(u'\0'));
    return out;
}

InvoiceAttachments ExportInvoicePdfs(const clsCustomer& customer, const QString& folder,
                                     const StatementOptions& options)
{
    Attachments out(customer, folder);

    const std::shared_ptr<clsParameters>& p = Parameters();
    // The designer depends on the settings alone, so it is chosen once for all contracts. Without
    // parameters the three flags are false.
    const QString designer =
        ConsolidatedInvoiceDesigner(InvoicePreprint(), p && p->DisplayMXDiscount(), p && p->UseGhanaVAT(),
                                    p && (!p->OwnCurrency().isEmpty() || !p->ForeignCurrency().isEmpty()));
    db::RecordsetPtr rs = documents(kContractColumns, u"14"_s, true, u"GroupNum"_s, customer, options);
    for (; !rs->eof(); rs->moveNext()) {
        clsGroupReservation contract;
        contract.LoadFromId(whole(rs, u"GroupNum"_s));
        std::unique_ptr<IContractDocument> document = ContractDocumentFactory::Make(designer);
        // A missing designer skips the contract without ending the run; the name is reported in
        // Missing.
        if (!document) {
            out.missing(designer);
            continue;
        }
        if (designer == u"crConsInvoiceCustomGhana"_s)
            document->setDocType(0);
        document->GenerateContractDocument(contract, false);
        out.add(document->Report(), contract.InvoiceNum());
    }
    rs->close();

    rs = documents(kContractColumns, u"15"_s, true, u"PaymentDate"_s, customer, options);
    for (; !rs->eof(); rs->moveNext()) {
        clsGroupReservation contract;
        contract.LoadFromId(whole(rs, u"GroupNum"_s));
        crGroupInvoiceReprint note;
        // A credit note takes its number from the transaction row, for the report and the file
        // name alike, where the invoices above use the number of the loaded contract.
        const QString number = text(rs, u"InvoiceNum"_s);
        note.GenerateReport(contract, whole(rs, u"ID"_s), rs->value(u"PaymentDate"_s).toDate(),
                            number, true);
        out.add(note, number);
    }
    rs->close();

    exportPOSDocuments<crPOSConsolidatedInvoice>(
        documents(u"TransactionHeader.*"_s, u"0, 16, 17"_s, false, u"PaymentDate"_s, customer, options), out);
    exportPOSDocuments<crPOSConsolidatedCreditNote>(
        documents(u"TransactionHeader.*"_s, u"7"_s, false, u"PaymentDate"_s, customer, options), out);
    return out.result();
}

} // namespace qb

/*
 * Checks a document's texts against fixed widths and hands the document to the accounting link's
 * invoice import. ImportDocument runs the header check, then the line check, where the link calls
 * for them, and stops at the first misfit; ImportThroughLedgerlink then builds a separate copy and
 * turns the outcome into a document number or empty text. The checks and the import share
 * m_errorDescription, which holds the reason for the last failure. Fields and lines must be set
 * beforehand, because the copy is taken at the moment of the import.
 */
#include "accounting/PastelDocumentHeader.h"

#include "core/AccountingWorkstation.h"
#include "core/modGeneral/ErrorLog.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

[[noreturn]] void subscriptOutOfRange()
{
    throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s);
}

} // namespace

void PastelDocumentHeader::setMessage(std::int16_t index, const QString& v)
{
    // The negative test must come before the cast to size_t below, which would turn -1 into a huge
    // index.
    if (index < 0 || index >= static_cast<std::int16_t>(m_document.Message.size()))
        subscriptOutOfRange();
    m_document.Message[static_cast<std::size_t>(index)] = v;
}

void PastelDocumentHeader::setAddress(std::int16_t index, const QString& v)
{
    if (index < 0 || index >= static_cast<std::int16_t>(m_document.Address.size()))
        subscriptOutOfRange();
    m_document.Address[static_cast<std::size_t>(index)] = v;
}

void PastelDocumentHeader::AddRemark(const QString& text)
{
    PastelDocumentLine line;
    // The one-character code stays within the 15 allowed, but the text is still held to the
    // description's 40: a remark of 41 characters is accepted here and stops a width-checked
    // import later.
    line.setCode(u"'"_s);
    line.setDescription(text);
    line.setLineType(7);
    m_lines.push_back(line);
}

bool PastelDocumentHeader::ValidateDocumentHeader()
{
    const ledgerlink::Document& d = m_document;
    const auto anyLonger = [](const auto& lines, qsizetype limit) {
        for (const QString& line : lines)
            if (line.size() > limit)
                return true;
        return false;
    };
    // All conditions are computed while the table is built, and the loop reports the first true
    // one, so the order of the rows decides the message: with a 7-character CustCode and a
    // 26-character OrderNumber only the customer code is named. The limits are inclusive.
    const struct {
        bool tooLong;
        const char16_t* message;
    } checks[] = {
        {d.Deleted.size() > 1, u"The Deleted flag value cannot be longer than 1 character."},
        {d.PrintStatus.size() > 1, u"The Print Status flag value cannot be longer than 1 character."},
        {d.CustCode.size() > 6, u"The Customer Code cannot be longer than 6 characters."},
        {d.OrderNumber.size() > 25, u"The Order Number cannot be longer than 25 characters."},
        {d.InclExcl.size() > 1, u"The Inclusive / Exclusive flag value cannot be longer than 1 character."},
        {anyLonger(d.Message, 30), u"A single Message Line cannot be longer than 30 characters."},
        {anyLonger(d.Address, 30), u"A single Delivery Address Line cannot be longer than 30 characters."},
        {d.AgentCode.size() > 5, u"The Sales Person Code cannot be longer than 5 characters."},
        {d.JobCode.size() > 5, u"The Cost Code cannot be longer than 5 characters."},
        {d.Telephone.size() > 16, u"The Customer Telephone Number cannot be longer than 16 characters."},
        {d.Contact.size() > 16, u"The Customer Contact cannot be longer than 16 characters."},
        {d.Fax.size() > 16, u"The Customer Fax Number cannot be longer than 16 characters."},
    };
    for (const auto& c : checks) {
        if (c.tooLong) {
            m_errorDescription = QString::fromUtf16(c.message);
            return false;
        }
    }
    return true;
}

bool PastelDocumentHeader::ValidateDocumentLines()
{
    // Lines are checked in order, code before description, so a long description on the first line
    // is reported ahead of a long code on the second. A document without lines passes.
    for (const PastelDocumentLine& line : m_lines) {
        if (line.Code().size() > 15) {
            m_errorDescription = u"The Pastel Inventory Code cannot be longer than 15 characters."_s;
            return false;
        }
        if (line.Description().size() > 40) {
            m_errorDescription = u"The Pastel Line Description cannot be longer than 40 characters."_s;
            return false;
        }
    }
    return true;
}

QString PastelDocumentHeader::ImportDocument(std::int16_t documentType, std::int32_t packageUser,
                                             const QString& documentNumber)
{
    // Evolution keeps its own widths; without a package the own ledger takes any.
    if (UsePastelInterface() && !EvolutionInterface()) {
        // The checks write the description only when they fail, so an earlier failure's text has
        // to be cleared first.
        m_errorDescription.clear();
        if (!ValidateDocumentHeader() || !ValidateDocumentLines())
            return QString();
    }
    return ImportThroughLedgerlink(documentType, packageUser, documentNumber);
}

QString PastelDocumentHeader::ImportThroughLedgerlink(std::int16_t documentType, std::int32_t packageUser,
                                                      const QString& documentNumber)
{
    const bool xero = XeroInterface();
    // Lines, cost codes and Xero details go into this copy, so m_document and m_lines stay as the
    // caller set them and a second import does not append the lines twice.
    ledgerlink::Document document = m_document;
    if (xero) {
        document.Xero = m_xero;
        document.Xero->Context = ActiveXeroInfo();
    }
    document.Lines.reserve(m_lines.size());
    for (const PastelDocumentLine& line : m_lines) {
        document.Lines.push_back(line.Line());
        // With JobCode "AB1", lines holding "" and "C9" are handed over as "AB1" and "C9".
        if (document.Lines.back().CostCode.isEmpty())
            document.Lines.back().CostCode = m_document.JobCode;
    }

    // Creating the link or handing a field over may fail; that reaches the caller, nothing imported.
    const std::unique_ptr<ledgerlink::Invoice> invoice = ledgerlink::NewInvoice();
    const QString result = invoice->ImportDocument(document, documentType, packageUser, documentNumber);
    m_errorDescription = invoice->ErrorDescription();
    const std::int32_t raised = invoice->RaisedErrorNumber();
    // A description without a raised error number discards the result and returns empty text
    // without a log entry; only a raised error goes on to the logging below.
    if (raised == 0)
        return m_errorDescription.isEmpty() ? result : QString();

    if (xero)
        m_xeroInvoiceHeaderID = invoice->XeroInvoiceHeaderID();
    ErrorLogEntry entry;
    entry.ErrorNumber = 2;
    entry.ReferenceNumber = Variant(documentNumber.trimmed());
    entry.ReferenceType = u"Transaction "_s;
    entry.Description = u"Item not linked to Pastel Inventory"_s;
    entry.InternalError = QString::number(raised);
    // Only the logged text has its apostrophes changed, "can't" becoming "can-t";
    // m_errorDescription was taken separately above.
    entry.ErrorDescription = invoice->RaisedErrorDescription().replace(u'\'', u'-');
    WriteErrorLog(entry);
    return QString();
}

} // namespace qb

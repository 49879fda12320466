#include "accounting/PastelDocumentHeader.h"

#include "core/AccountingWorkstation.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString tooWide(const QString& field, int limit)
{
    return u"The "_s + field + u" may hold at most "_s + QString::number(limit) + u" characters."_s;
}

} // namespace

void PastelDocumentHeader::setMessage(std::int16_t index, const QString& v)
{
    if (index >= 0 && index < static_cast<std::int16_t>(m_document.Message.size()))
        m_document.Message[static_cast<std::size_t>(index)] = v;
}

void PastelDocumentHeader::setAddress(std::int16_t index, const QString& v)
{
    if (index >= 0 && index < static_cast<std::int16_t>(m_document.Address.size()))
        m_document.Address[static_cast<std::size_t>(index)] = v;
}

QString PastelDocumentHeader::widthViolation() const
{
    const ledgerlink::Document& d = m_document;
    const struct {
        const QString& text;
        const char* field;
        int limit;
    } checks[] = {
        {d.CustCode, "account code", 6},        {d.OrderNumber, "order number", 25},
        {d.Message[0], "message line 1", 30},   {d.Message[1], "message line 2", 30},
        {d.Message[2], "message line 3", 30},   {d.Address[0], "address line 1", 30},
        {d.Address[1], "address line 2", 30},   {d.Address[2], "address line 3", 30},
        {d.Address[3], "address line 4", 30},   {d.Address[4], "address line 5", 30},
        {d.Telephone, "telephone number", 16},  {d.Contact, "contact", 16},
        {d.Fax, "fax number", 16},              {d.Deleted, "deleted flag", 1},
        {d.PrintStatus, "print status", 1},     {d.InclExcl, "inclusive flag", 1},
    };
    for (const auto& c : checks)
        if (c.text.size() > c.limit)
            return tooWide(QString::fromLatin1(c.field), c.limit);
    for (const ledgerlink::DocumentLine& line : d.Lines) {
        if (line.Code.size() > 15)
            return tooWide(u"line code"_s, 15);
        if (line.Description.size() > 40)
            return tooWide(u"line description"_s, 40);
    }
    return QString();
}

QString PastelDocumentHeader::ImportDocument(std::int16_t documentType, std::int32_t packageUser,
                                             const QString& documentNumber)
{
    m_errorDescription.clear();
    if (!EvolutionInterface()) {
        m_errorDescription = widthViolation();
        if (!m_errorDescription.isEmpty())
            return QString();
    }
    const std::unique_ptr<ledgerlink::Invoice> invoice = ledgerlink::NewInvoice();
    const QString result = invoice->ImportDocument(m_document, documentType, packageUser, documentNumber);
    m_errorDescription = invoice->ErrorDescription();
    return result;
}

} // namespace qb

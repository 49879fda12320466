#include "accounting/PackagePostingLog.h"

#include "core/AccountingLink.h"
#include "core/AccountingLink/EvoCompanyQuery.h"
#include "core/AccountingWorkstation.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr std::int32_t StateImporting = 1;
constexpr std::int32_t StateTaken = 2;

} // namespace

PackagePostingLog::PackagePostingLog(Source source, std::int32_t sourceId, Document document)
    : m_source(source), m_sourceId(sourceId), m_document(std::move(document))
{
}

QString PackagePostingLog::SourceName(Source source)
{
    switch (source) {
    case Source::SubhireDocument:
        return u"Subhire"_s;
    case Source::CommissionInvoice:
        return u"Commission"_s;
    case Source::NoticeCreditNote:
        return u"Notice"_s;
    case Source::ShiftCashSale:
        return u"ShiftCashSale"_s;
    }
    return QString();
}

namespace {

QString whereOf(PackagePostingLog::Source source, std::int32_t id)
{
    return u" WHERE SourceKind = "_s + SqlString(PackagePostingLog::SourceName(source)) + u" AND SourceId = "_s +
           SqlNumber(id);
}

} // namespace

std::optional<QString> PackagePostingLog::Begin()
{
    const QString where = whereOf(m_source, m_sourceId);
    std::int32_t state = 0;
    QString number;
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT State, DocumentNumber FROM PackagePostings"_s + where,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (!rs->eof()) {
            state = rs->field(0).value().isNull() ? StateImporting : rs->field(0).value().toInt32();
            number = rs->field(1).value().isNull() ? QString() : rs->field(1).value().toString().trimmed();
        }
        rs->close();
    }
    if (state == StateTaken)
        return number;
    if (state != 0) {
        // Cut short during or just after the import: the package may hold the document.
        number = findInPackage();
        if (!number.isEmpty()) {
            Taken(number);
            return number;
        }
        ExecuteCompanySql(u"UPDATE PackagePostings SET State = "_s + SqlNumber(StateImporting) + u", DataPath = "_s +
                          SqlString(m_document.dataPath) + u", AccountCode = "_s + SqlString(m_document.accountCode) +
                          u", OrderNumber = "_s + SqlString(m_document.orderNumber) + u", DocumentType = "_s +
                          SqlNumber(std::int32_t{m_document.documentType}) + u", StartedAt = "_s +
                          SqlDateTime(clock::now()) + where);
        return std::nullopt;
    }
    ExecuteCompanySql(u"INSERT INTO PackagePostings (SourceKind, SourceId, State, DataPath, AccountCode, OrderNumber, "_s
                      u"DocumentType, StartedAt) VALUES ("_s +
                      SqlString(SourceName(m_source)) + u", "_s + SqlNumber(m_sourceId) + u", "_s +
                      SqlNumber(StateImporting) + u", "_s + SqlString(m_document.dataPath) + u", "_s +
                      SqlString(m_document.accountCode) + u", "_s + SqlString(m_document.orderNumber) + u", "_s +
                      SqlNumber(std::int32_t{m_document.documentType}) + u", "_s + SqlDateTime(clock::now()) + u")"_s);
    return std::nullopt;
}

void PackagePostingLog::Taken(const QString& number)
{
    ExecuteCompanySql(u"UPDATE PackagePostings SET State = "_s + SqlNumber(StateTaken) + u", DocumentNumber = "_s +
                      SqlString(number) + whereOf(m_source, m_sourceId));
}

void PackagePostingLog::Refused() { ExecuteCompanySql(u"DELETE FROM PackagePostings"_s + whereOf(m_source, m_sourceId)); }

void PackagePostingLog::Finish() { Refused(); }

namespace {

// The Evolution company's documents of the account carrying the order number: the import keeps it
// as the external order number, the invoice number or the supplier's invoice number by the kind
// of document.
std::vector<QString> evolutionDocuments(const PackagePostingLog::Document& d)
{
    std::vector<QString> numbers;
    const bool customer = std::abs(d.documentType % 10) < 6;
    const QString accounts = customer ? u"Client"_s : u"Vendor"_s;
    const QString order = SqlString(d.orderNumber);
    const db::RecordsetPtr rs = ledgerlink::NewEvoCompanyQuery()->ExecuteQueryRS(
        u"SELECT InvNum.InvNumber FROM InvNum INNER JOIN "_s + accounts + u" ON InvNum.AccountID = "_s + accounts +
            u".DCLink WHERE "_s + accounts + u".Account = "_s + SqlString(d.accountCode) + u" AND (InvNum.ExtOrderNum = "_s +
            order + u" OR InvNum.InvoiceNumber = "_s + order + u" OR InvNum.cSupplierInvoiceNo = "_s + order +
            u") ORDER BY InvNum.AutoIndex"_s,
        1);
    // A query the company does not answer is raised: the posting cannot tell whether it went in.
    if (!rs)
        throw Error(ledgerlink::IntegrationError,
                    u"The Evolution company could not be asked for the document of an interrupted posting."_s,
                    u"PackagePostingLog"_s);
    for (; !rs->eof(); rs->moveNext())
        if (!rs->field(0).value().isNull())
            numbers.push_back(rs->field(0).value().toString().trimmed());
    rs->close();
    return numbers;
}

} // namespace

QString PackagePostingLog::findInPackage() const
{
    std::vector<QString> numbers;
    if (XeroInterface()) {
        // The Xero link keeps one task per source and refuses a second one itself.
        return QString();
    } else if (EvolutionInterface()) {
        numbers = evolutionDocuments(m_document);
    } else {
        std::unique_ptr<ledgerlink::AccountDocuments> documents = ledgerlink::NewAccountDocuments();
        if (!documents)
            return QString();
        documents->SetDataPath(m_document.dataPath);
        numbers = documents->DocumentNumbers(m_document.accountCode, m_document.orderNumber, m_document.documentType);
    }
    for (const QString& found : numbers) {
        // A number our history holds belongs to an earlier document of the same order.
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT COUNT(*) FROM "_s + m_document.historyTable + u" WHERE "_s +
                                     m_document.historyColumn + u" = "_s + SqlString(found),
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const bool held = !rs->eof() && rs->field(0).value().toInt32() > 0;
        rs->close();
        if (!found.isEmpty() && !held)
            return found;
    }
    return QString();
}

} // namespace qb

#include "accounting/PackagePostingLog.h"

#include "accounting/PackagePostingLookups.h"

#include "core/AccountingLink.h"
#include "core/AccountingLink/EvoCompanyQuery.h"
#include "core/AccountingLink/clsBtrvDataAdapter.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/LoadLedgerlink.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Process.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

#include <QCoreApplication>
#include <QHash>
#include <QSysInfo>

#include <algorithm>
#include <functional>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr std::int32_t StateImporting = 1;
constexpr std::int32_t StateTaken = 2;
constexpr std::int32_t StateOwed = 3;
// Given the number it is offered, nothing of it begun.
constexpr std::int32_t StateOffered = 4;

// The width of the number the package keeps of a document: Pastel Partner's, and Evolution's
// reference, which keeps a number offered to it whole.
constexpr qsizetype DocumentNumberWidth = 8;
constexpr qsizetype EvolutionDocumentNumberWidth = 50;

// The package keeps a document's totals to four decimals from its line prices: within a cent.
constexpr std::int64_t AmountTolerance = Currency::Scale / 100;

// The record manager's answer to a file that is not there.
constexpr std::int16_t FileNotFound = 12;

// A claim of another workstation is taken for a cash-up that ended without releasing it after
// this long: its process cannot be looked at from here.
constexpr std::int64_t ForeignClaimSeconds = 2 * 60 * 60;

const QString ClaimKind = QStringLiteral("ShiftClaim");
const QString BalancesKind = QStringLiteral("ShiftBalances");

} // namespace

PackagePostingLog::PackagePostingLog(Source source, std::int32_t sourceId, Document document)
    : m_source(source), m_sourceId(sourceId), m_document(std::move(document))
{
}

PackagePostingLog::PackagePostingLog(Source source, std::int32_t sourceId, JournalLine journal)
    : m_source(source), m_sourceId(sourceId), m_journal(std::move(journal))
{
}

PackagePostingLog::PackagePostingLog(Source source, std::int32_t sourceId, std::optional<Document> document,
                                     std::optional<JournalLine> journal)
    : m_source(source), m_sourceId(sourceId), m_document(std::move(document)), m_journal(std::move(journal))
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
    case Source::ShiftDocument:
        return u"ShiftDocument"_s;
    case Source::ShiftCashSalesJournal:
        return u"ShiftCashSales"_s;
    case Source::ShiftReceiptsJournal:
        return u"ShiftReceipts"_s;
    case Source::ShiftShortJournal:
        return u"ShiftShort"_s;
    case Source::ShiftOverJournal:
        return u"ShiftOver"_s;
    case Source::ShiftDiscountJournal:
        return u"ShiftDiscount"_s;
    case Source::ShiftCashSale:
        return u"ShiftCashSale"_s;
    case Source::ShiftCashSaleReceipt:
        return u"ShiftCashSaleReceipt"_s;
    case Source::ShiftAgentSale:
        return u"ShiftAgentSale"_s;
    case Source::CommissionJournal:
        return u"CommJournal"_s;
    case Source::CommissionControlLine:
        return u"CommControl"_s;
    case Source::CommissionIncomeLine:
        return u"CommIncome"_s;
    case Source::CommissionControlReversal:
        return u"CommControlBack"_s;
    case Source::CommissionIncomeReversal:
        return u"CommIncomeBack"_s;
    case Source::ReversalJournal:
        return u"ReversalJournal"_s;
    }
    return QString();
}

namespace {

QString countText(const std::optional<std::int32_t>& count) { return count ? SqlNumber(*count) : u"NULL"_s; }

std::vector<ledgerlink::AccountDocuments::HeldDocument>
withoutNumber(const std::vector<ledgerlink::AccountDocuments::HeldDocument>& held)
{
    std::vector<ledgerlink::AccountDocuments::HeldDocument> unnumbered;
    for (const auto& found : held)
        if (found.number.trimmed().isEmpty())
            unnumbered.push_back(found);
    return unnumbered;
}

QString whereOf(PackagePostingLog::Source source, std::int32_t id)
{
    return u" WHERE SourceKind = "_s + SqlString(PackagePostingLog::SourceName(source)) + u" AND SourceId = "_s +
           SqlNumber(id);
}

thread_local PackagePostingLog::OpenItemScope* currentScope = nullptr;

bool countedLine(PackagePostingLog::Source source)
{
    using Source = PackagePostingLog::Source;
    return source == Source::CommissionControlLine || source == Source::CommissionIncomeLine ||
           source == Source::CommissionControlReversal || source == Source::CommissionIncomeReversal;
}

// The lines of the batches that hold the journal, as many as there are.
std::int32_t countJournalLines(const PackagePostingLog::JournalLine& journal);

// A source's posting record as it stands: its state (0 without one), the number it keeps and the
// documents it counted before the import.
struct Record {
    std::int32_t state = 0;
    QString number;
    std::optional<std::int32_t> unnumberedBefore;
};

Record recordOf(const QString& where)
{
    Record record;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT State, DocumentNumber, UnnumberedBefore FROM PackagePostings"_s + where,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!rs->eof()) {
        record.state = rs->field(0).value().isNull() ? StateImporting : rs->field(0).value().toInt32();
        record.number = rs->field(1).value().isNull() ? QString() : rs->field(1).value().toString().trimmed();
        if (!rs->field(2).value().isNull())
            record.unnumberedBefore = rs->field(2).value().toInt32();
    }
    rs->close();
    return record;
}

} // namespace

bool PackagePostingLog::Recorded(Source source, std::int32_t sourceId)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT COUNT(*) FROM PackagePostings"_s + whereOf(source, sourceId),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof() && rs->field(0).value().toInt32() > 0;
    rs->close();
    return found;
}

void PackagePostingLog::Owe(Source source, std::int32_t sourceId)
{
    if (Recorded(source, sourceId))
        return;
    ExecuteCompanySql(u"INSERT INTO PackagePostings (SourceKind, SourceId, State, StartedAt) VALUES ("_s +
                      SqlString(SourceName(source)) + u", "_s + SqlNumber(sourceId) + u", "_s +
                      SqlNumber(StateOwed) + u", "_s + SqlDateTime(clock::now()) + u")"_s);
}

void PackagePostingLog::Settle(Source source, std::int32_t sourceId)
{
    ExecuteCompanySql(u"DELETE FROM PackagePostings"_s + whereOf(source, sourceId));
}

std::optional<QString> PackagePostingLog::Begin()
{
    const QString where = whereOf(m_source, m_sourceId);
    const Document d = m_document ? *m_document
                                  : Document{m_journal ? m_journal->dataPath : QString(),
                                             m_journal ? m_journal->accountCode : QString(),
                                             m_journal ? m_journal->reference : QString(), 0, QString(), QString()};
    m_foundInPackage = false;
    m_cutShort = false;
    m_documentHeld.reset();
    m_unnumberedSeen.reset();
    const Record record = recordOf(where);
    const std::int32_t state = record.state;
    m_unnumberedBefore = record.unnumberedBefore;
    if (state == StateTaken)
        return record.number;
    std::optional<std::int32_t> unnumbered;
    if (state != 0 && state != StateOffered) {
        // Cut short during or just after the import: the package may hold the document.
        if (const std::optional<QString> found = findInPackage()) {
            m_foundInPackage = true;
            makeOwedOpenItems();
            Taken(*found);
            return *found;
        }
        m_cutShort = true;
        // The document held stays counted as it was before its import.
        unnumbered = m_documentHeld ? m_unnumberedBefore
                     : m_unnumberedSeen ? m_unnumberedSeen
                                        : countUnnumbered();
    } else
        unnumbered = countUnnumbered();
    if (state != 0) {
        // The record goes on as importing, with the number it was offered.
        ExecuteCompanySql(u"UPDATE PackagePostings SET State = "_s + SqlNumber(StateImporting) + u", DataPath = "_s +
                          SqlString(d.dataPath) + u", AccountCode = "_s + SqlString(d.accountCode) +
                          u", OrderNumber = "_s + SqlString(d.orderNumber) + u", DocumentType = "_s +
                          SqlNumber(std::int32_t{d.documentType}) + u", StartedAt = "_s +
                          SqlDateTime(clock::now()) + u", UnnumberedBefore = "_s + countText(unnumbered) + where);
        return std::nullopt;
    }
    ExecuteCompanySql(u"INSERT INTO PackagePostings (SourceKind, SourceId, State, DataPath, AccountCode, OrderNumber, "_s
                      u"DocumentType, StartedAt, UnnumberedBefore) VALUES ("_s +
                      SqlString(SourceName(m_source)) + u", "_s + SqlNumber(m_sourceId) + u", "_s +
                      SqlNumber(StateImporting) + u", "_s + SqlString(d.dataPath) + u", "_s +
                      SqlString(d.accountCode) + u", "_s + SqlString(d.orderNumber) + u", "_s +
                      SqlNumber(std::int32_t{d.documentType}) + u", "_s + SqlDateTime(clock::now()) + u", "_s +
                      countText(unnumbered) + u")"_s);
    return std::nullopt;
}

QString PackagePostingLog::OfferedNumber(Source source, std::int32_t sourceId, const std::function<QString()>& take)
{
    const QString where = whereOf(source, sourceId);
    db::TransactionGuard guard(CompanyConnection());
    const Record record = recordOf(where);
    // Taken, the record holds the package's number (none when filed without one).
    if (record.state == StateTaken || !record.number.isEmpty())
        return record.number;
    const QString number = take();
    if (number.trimmed().isEmpty())
        return number;
    // A record an older build left cut short keeps the number it is offered now.
    if (record.state != 0)
        ExecuteCompanySql(u"UPDATE PackagePostings SET DocumentNumber = "_s + SqlString(number.trimmed()) + where);
    else
        ExecuteCompanySql(u"INSERT INTO PackagePostings (SourceKind, SourceId, State, DocumentNumber, StartedAt) "_s
                          u"VALUES ("_s +
                          SqlString(SourceName(source)) + u", "_s + SqlNumber(sourceId) + u", "_s +
                          SqlNumber(StateOffered) + u", "_s + SqlString(number.trimmed()) + u", "_s +
                          SqlDateTime(clock::now()) + u")"_s);
    guard.commit();
    return number;
}

std::optional<std::int32_t> PackagePostingLog::countUnnumbered() const
{
    try {
        if (m_journal && countedLine(m_source))
            return countJournalLines(*m_journal);
        // Of a shift document Evolution files with nothing of ours to find it by, the look-ups
        // count the documents alike.
        if (EvolutionInterface() && !XeroInterface() && m_source == Source::ShiftDocument)
            return postinglookups::EvolutionDocumentsAlike(m_sourceId);
        if (const auto held = countedDocuments())
            return static_cast<std::int32_t>(held->size());
    } catch (const Error&) {
        // Not counted: should the posting be cut short, a document without a number found then
        // cannot be told to be this one, and the update is refused rather than filed twice.
    }
    return std::nullopt;
}

void PackagePostingLog::Taken(const QString& number)
{
    // A document filed without a number is taken all the same; no blank is kept as its number.
    const QString kept = number.trimmed();
    ExecuteCompanySql(u"UPDATE PackagePostings SET State = "_s + SqlNumber(StateTaken) + u", DocumentNumber = "_s +
                      (kept.isEmpty() ? u"NULL"_s : SqlString(kept)) + whereOf(m_source, m_sourceId));
}

void PackagePostingLog::Refused()
{
    // The record and the open items it owes go together: neither is left without the other.
    const QString where = whereOf(m_source, m_sourceId);
    db::TransactionGuard guard(CompanyConnection());
    ExecuteCompanySql(u"DELETE FROM PackagePostings"_s + where);
    ExecuteCompanySql(u"DELETE FROM PackageOpenItems"_s + where);
    guard.commit();
}

void PackagePostingLog::Finish() { Refused(); }

namespace {

// The Evolution company's documents of the account carrying the order number, in the order it
// filed them, with their day and what their lines come to: the import keeps the order number as
// the external order number, the invoice number or the supplier's invoice number by the kind of
// document.
std::vector<ledgerlink::AccountDocuments::HeldDocument> evolutionDocuments(const PackagePostingLog::Document& d)
{
    const bool customer = std::abs(d.documentType % 10) < 6;
    const QString accounts = customer ? u"Client"_s : u"Vendor"_s;
    const QString order = SqlString(d.orderNumber);
    const db::RecordsetPtr rs = ledgerlink::NewEvoCompanyQuery()->ExecuteQueryRS(
        u"SELECT InvNum.AutoIndex, InvNum.InvNumber, InvNum.InvDate, l.fQuantity, l.fUnitPrice, l.fUnitPriceForeign "_s
        u"FROM InvNum INNER JOIN "_s +
            accounts + u" ON InvNum.AccountID = "_s + accounts +
            u".DCLink LEFT JOIN _btblInvoiceLines l ON l.iInvoiceID = InvNum.AutoIndex WHERE "_s + accounts +
            u".Account = "_s + SqlString(d.accountCode) + u" AND (InvNum.ExtOrderNum = "_s + order +
            u" OR InvNum.InvoiceNumber = "_s + order + u" OR InvNum.cSupplierInvoiceNo = "_s + order +
            u") ORDER BY InvNum.AutoIndex, l.iLineNo"_s,
        1);
    // A query the company does not answer is raised: the posting cannot tell whether it went in.
    if (!rs)
        throw Error(ledgerlink::IntegrationError,
                    u"The Evolution company could not be asked for the document of an interrupted posting."_s,
                    u"PackagePostingLog"_s);
    std::vector<ledgerlink::AccountDocuments::HeldDocument> held;
    std::int32_t last = 0;
    double total = 0;
    const auto number = [&](int i) {
        const Variant v = rs->field(i).value();
        return v.isNull() ? 0.0 : v.toDouble();
    };
    for (; !rs->eof(); rs->moveNext()) {
        const std::int32_t document = rs->field(0).value().toInt32();
        if (held.empty() || document != last) {
            if (!held.empty())
                held.back().amount = Currency::fromDouble(total);
            const Variant day = rs->field(2).value();
            held.push_back({rs->field(1).value().isNull() ? QString() : rs->field(1).value().toString().trimmed(),
                            day.isNull() ? QDate() : day.toDate().date(), Currency()});
            last = document;
            total = 0;
        }
        // A line in the customer's foreign currency keeps its price there alone.
        const double price = number(4) != 0 ? number(4) : number(5);
        total += number(3) * price;
    }
    if (!held.empty())
        held.back().amount = Currency::fromDouble(total);
    rs->close();
    return held;
}

// The sales agent of a shift's document (an agent's invoice is recorded under the first of them).
QString agentOf(std::int32_t transactionId)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT AgentCode FROM TransactionHeader WHERE ID = "_s + SqlNumber(transactionId),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString agent =
        rs->eof() || rs->field(0).value().isNull() ? QString() : rs->field(0).value().toString().trimmed();
    rs->close();
    return agent;
}

// A document found again by what it carries rather than its number: on Evolution only one that
// says so, which the company numbers itself under an order number its others share.
bool tellsByWhatItCarries(const PackagePostingLog::Document& d)
{
    if (!d.amount)
        return false;
    if (EvolutionInterface())
        return d.toldByWhatItCarries;
    return d.orderNumber.trimmed().isEmpty() || d.toldByWhatItCarries;
}

} // namespace

std::optional<QString> PackagePostingLog::findInPackage() const
{
    const auto some = [](const QString& found) { return found.isEmpty() ? std::nullopt : std::optional(found); };
    if (m_journal && countedLine(m_source))
        return findCountedLine();
    if (XeroInterface() || EvolutionInterface()) {
        if (QString found = findInLinkedLedger(); !found.isEmpty())
            return found;
        if (m_document && !XeroInterface())
            return findDocument();
        return std::nullopt;
    }
    if (m_document) {
        if (std::optional<QString> found = findDocument()) {
            // A document its journal line follows is in whole only with the line.
            if (!m_journal || !FindJournalLine(*m_journal).isEmpty())
                return found;
            m_documentHeld = std::move(found);
            return std::nullopt;
        }
    }
    if (!m_journal)
        return std::nullopt;
    return some(FindJournalLine(*m_journal));
}

QString PackagePostingLog::findInLinkedLedger() const
{
    using postinglookups::Held;
    const bool xero = XeroInterface();
    const QString package = xero ? u"Xero"_s : u"Evolution"_s;
    if (m_source == Source::ShiftDocument) {
        QString number;
        const Held held = xero ? postinglookups::XeroShiftDocument(m_sourceId)
                               : postinglookups::EvolutionShiftDocument(m_sourceId, &number, m_unnumberedBefore);
        if (held == Held::Unknown) {
            // Never posted a second time blind: the document stays open, and the supervisor is told
            // what to look for.
            const QString what = xero ? QString() : postinglookups::EvolutionShiftDocumentToCheck(m_sourceId);
            throw Error(ledgerlink::IntegrationError,
                        u"The posting of transaction "_s + QString::number(m_sourceId) + u" to "_s + package +
                            u" was cut short before its answer was recorded, and what "_s + package +
                            u" took of it cannot be told here. It is left unposted: check "_s + package + u" for "_s +
                            (what.isEmpty() ? u"it"_s : what) + u" before the shift is cashed up."_s,
                        u"PackagePostingLog"_s);
        }
        if (held != Held::Yes)
            return QString();
        return number.isEmpty() ? u"journal"_s : number;
    }
    // The shift's cash-sales invoice names the shift as its reference.
    if (xero && m_source == Source::ShiftCashSale && m_document)
        return postinglookups::XeroShiftCashSaleInvoice(m_document->orderNumber).number;
    // The shift's cash-sales journal is the one closing journal Evolution takes: one customer
    // line of the shift's reference.
    if (!xero && m_source == Source::ShiftCashSalesJournal && m_journal &&
        postinglookups::EvolutionCustomerLine(m_journal->accountCode, m_journal->reference,
                                              m_journal->descriptionStart))
        return u"journal"_s;
    return QString();
}

std::optional<QString> PackagePostingLog::findDocument() const
{
    const Document& document = *m_document;
    std::vector<ledgerlink::AccountDocuments::HeldDocument> held;
    if (XeroInterface()) {
        // The Xero link keeps one task per source and refuses a second one itself.
        return std::nullopt;
    } else if (EvolutionInterface()) {
        held = evolutionDocuments(document);
    } else {
        std::unique_ptr<ledgerlink::AccountDocuments> documents = ledgerlink::NewAccountDocuments();
        if (!documents)
            return std::nullopt;
        documents->SetDataPath(document.dataPath);
        held = documents->Documents(document.accountCode, document.orderNumber, document.documentType);
    }
    if (!document.offeredNumber.isEmpty()) {
        const QString kept = document.offeredNumber.trimmed().left(
            EvolutionInterface() ? EvolutionDocumentNumberWidth : DocumentNumberWidth);
        for (const auto& found : held)
            if (found.number.trimmed().compare(kept, Qt::CaseInsensitive) == 0)
                return found.number.trimmed();
        return std::nullopt;
    }
    // Under no order number of ours, or a number nothing of ours keeps, the package's number is no
    // tell: what it carries is.
    if (tellsByWhatItCarries(document))
        return findAlike(held);
    for (const auto& found : held) {
        const QString number = found.number.trimmed();
        // A number our history holds belongs to an earlier document of the same order.
        if (!number.isEmpty() && !owned(number))
            return number;
    }
    // Only a document that says what it carries can be told from another without a number.
    if (EvolutionInterface() || !document.amount)
        return std::nullopt;

    // Documents filed without a number have no number our history could own: the ones there
    // before the import are counted with the record, so one more is this document, when it
    // carries what this one does.
    const std::vector<ledgerlink::AccountDocuments::HeldDocument> unnumbered = withoutNumber(held);
    const auto size = static_cast<std::int32_t>(unnumbered.size());
    m_unnumberedSeen = size;
    if (m_unnumberedBefore && size == *m_unnumberedBefore)
        return std::nullopt;
    if (!m_unnumberedBefore && size == 0)
        return std::nullopt;
    const auto carriesThis = [&](const ledgerlink::AccountDocuments::HeldDocument& found) {
        return (!document.date.isValid() || found.date == document.date) &&
               std::abs((found.amount - *document.amount).scaled()) < AmountTolerance;
    };
    const bool carried = std::any_of(unnumbered.begin(), unnumbered.end(), carriesThis);
    if (m_unnumberedBefore && size == *m_unnumberedBefore + 1 && carried)
        return QString();
    // Never filed a second time blind: the record stays, and the user is told what to look for.
    QString what = u"its document of amount "_s + document.amount->toFixed(2);
    if (document.date.isValid())
        what += u" dated "_s + DateToText(DateTime::fromDate(document.date), false);
    throw Error(ledgerlink::IntegrationError,
                u"The posting of "_s + SourceName(m_source).toLower() + u" "_s + QString::number(m_sourceId) +
                    u" was cut short, and the accounting package now holds "_s + QString::number(size) +
                    (size == 1 ? u" document"_s : u" documents"_s) + u" without a number for account "_s +
                    document.accountCode.trimmed() + u" with reference "_s + document.orderNumber.trimmed() +
                    (size == 1 ? u": whether it is "_s : u": whether one of them is "_s) + what +
                    u" cannot be told here. It is left unposted: check the package for that document before it "_s
                    u"is posted again."_s,
                u"PackagePostingLog"_s);
}

bool PackagePostingLog::owned(const QString& number) const
{
    const Document& document = *m_document;
    if (document.historyTable.isEmpty())
        return false;
    QString sql = u"SELECT COUNT(*) FROM "_s + document.historyTable + u" WHERE "_s + document.historyColumn +
                  u" = "_s + SqlString(number);
    if (!document.ownersCondition.isEmpty())
        sql += u" AND ("_s + document.ownersCondition + u")"_s;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof() && rs->field(0).value().toInt32() > 0;
    rs->close();
    return found;
}

std::vector<ledgerlink::AccountDocuments::HeldDocument>
PackagePostingLog::alikeUnowned(const std::vector<ledgerlink::AccountDocuments::HeldDocument>& held) const
{
    const Document& document = *m_document;
    std::vector<ledgerlink::AccountDocuments::HeldDocument> alike;
    for (const auto& found : held) {
        if (document.date.isValid() && found.date != document.date)
            continue;
        if (std::abs((found.amount - *document.amount).scaled()) >= AmountTolerance)
            continue;
        // One that another document of ours was marked with is that one's; one without a number
        // cannot be owned.
        const QString number = found.number.trimmed();
        if (!number.isEmpty() && owned(number))
            continue;
        alike.push_back(found);
    }
    return alike;
}

std::optional<QString>
PackagePostingLog::findAlike(const std::vector<ledgerlink::AccountDocuments::HeldDocument>& held) const
{
    const Document& document = *m_document;
    const std::vector<ledgerlink::AccountDocuments::HeldDocument> alike = alikeUnowned(held);
    const auto size = static_cast<std::int32_t>(alike.size());
    m_unnumberedSeen = size;
    if (m_unnumberedBefore ? size == *m_unnumberedBefore : size == 0)
        return std::nullopt;
    // One more than before the import is this one: the package lists it after those it held.
    if (m_unnumberedBefore && size == *m_unnumberedBefore + 1)
        return alike.back().number.trimmed();
    // Never filed a second time blind: the record stays, and the user is told what to look for.
    QString what = u" of amount "_s + document.amount->toFixed(2);
    if (document.date.isValid())
        what += u" dated "_s + DateToText(DateTime::fromDate(document.date), false);
    QString source = (m_source == Source::ShiftDocument ? u"transaction"_s : SourceName(m_source).toLower()) +
                     u" "_s + QString::number(m_sourceId);
    if (m_source == Source::ShiftCashSale)
        source = u"the cash-sales invoice of shift "_s + document.orderNumber.trimmed();
    else if (m_source == Source::ShiftAgentSale)
        source = u"the invoice of sales agent "_s + agentOf(m_sourceId) + u" of shift "_s +
                 document.orderNumber.trimmed();
    throw Error(ledgerlink::IntegrationError,
                u"The posting of "_s + source +
                    u" was cut short, and the accounting package now holds "_s + QString::number(size) +
                    (size == 1 ? u" document"_s : u" documents"_s) + u" for account "_s +
                    document.accountCode.trimmed() + what +
                    (document.orderNumber.trimmed().isEmpty()
                         ? u" under no order number"_s
                         : u" with reference "_s + document.orderNumber.trimmed()) +
                    u" that no other posting of ours was marked with: "_s +
                    (size == 1 ? u"whether it is "_s : u"whether one of them is "_s) +
                    u"this one cannot be told here. It is left unposted: check the package for that document "_s
                    u"before it is posted again."_s,
                u"PackagePostingLog"_s);
}

std::optional<std::vector<ledgerlink::AccountDocuments::HeldDocument>> PackagePostingLog::countedDocuments() const
{
    if (!m_document || !m_document->offeredNumber.isEmpty() || !m_document->amount || XeroInterface())
        return std::nullopt;
    if (EvolutionInterface()) {
        if (!tellsByWhatItCarries(*m_document))
            return std::nullopt;
        return alikeUnowned(evolutionDocuments(*m_document));
    }
    std::unique_ptr<ledgerlink::AccountDocuments> documents = ledgerlink::NewAccountDocuments();
    if (!documents)
        return std::nullopt;
    documents->SetDataPath(m_document->dataPath);
    const std::vector<ledgerlink::AccountDocuments::HeldDocument> held =
        documents->Documents(m_document->accountCode, m_document->orderNumber, m_document->documentType);
    if (m_document->orderNumber.trimmed().isEmpty() || m_document->toldByWhatItCarries)
        return alikeUnowned(held);
    return withoutNumber(held);
}

namespace {

// The widths the package's batch line keeps of the reference and the description.
constexpr qsizetype ReferenceWidth = 8;
constexpr qsizetype DescriptionWidth = 36;

bool sameKept(const QString& kept, const QString& ours, qsizetype width)
{
    return kept.trimmed().compare(ours.left(width).trimmed(), Qt::CaseInsensitive) == 0;
}

// Each batch line that holds the journal, in the package's order, batch by batch, until `take`
// answers true: given the entry type, the line and its place in its batch.
void visitJournalLines(const PackagePostingLog::JournalLine& journal,
                       const std::function<bool(std::int16_t, const ledgerlink::Journal&, std::int32_t)>& take)
{
    const QString account = journal.accountCode.trimmed();
    const auto matches = [&](const ledgerlink::Journal& line) {
        const QString lineAccount = line.pAccountNumber.trimmed();
        return (account.isEmpty() || lineAccount.compare(account, Qt::CaseInsensitive) == 0) &&
               (journal.otherThanAccount.isEmpty() ||
                lineAccount.compare(journal.otherThanAccount.trimmed(), Qt::CaseInsensitive) != 0) &&
               sameKept(line.pReference, journal.reference.trimmed(), ReferenceWidth) &&
               line.pDescription.startsWith(journal.descriptionStart, Qt::CaseInsensitive) &&
               (journal.description.isEmpty() ||
                sameKept(line.pDescription, journal.description.trimmed(), DescriptionWidth)) &&
               (!journal.amount || line.pAmount == *journal.amount);
    };
    // Each batch once, though two of the entry types are one.
    std::vector<std::int16_t> entryTypes;
    for (const std::int16_t entryType : journal.entryTypes)
        if (std::find(entryTypes.begin(), entryTypes.end(), entryType) == entryTypes.end())
            entryTypes.push_back(entryType);
    for (const std::int16_t entryType : entryTypes) {
        const QString path = journal.dataPath + u"\\ACCBTN"_s + QString::number(entryType) + u"."_s +
                             QString::number(journal.user).rightJustified(3, u'0');
        const std::unique_ptr<ledgerlink::_clsBtrvDataAdapter> file = ledgerlink::NewBtrvDataAdapter();
        file->OpenConnection(path, QString());
        if (file->LastStatus() == FileNotFound)
            continue;
        if (!file->Status())
            throw Error(ledgerlink::IntegrationError,
                        u"The package's journal batch "_s + path + u" could not be read (status "_s +
                            QString::number(file->LastStatus()) + u")."_s,
                        u"PackagePostingLog"_s);
        bool taken = false;
        std::int32_t position = 0;
        for (file->GetFirst(0); !taken && !file->Eof(); file->GetNext()) {
            ++position;
            const std::unique_ptr<ledgerlink::Journal> line = ledgerlink::NewJournal();
            line->LoadFromByteArray(file->Record());
            taken = matches(*line) && take(entryType, *line, position);
        }
        file->CloseConnection();
        if (taken)
            return;
    }
}

std::int32_t countJournalLines(const PackagePostingLog::JournalLine& journal)
{
    std::int32_t held = 0;
    visitJournalLines(journal, [&](std::int16_t, const ledgerlink::Journal&, std::int32_t) {
        ++held;
        return false;
    });
    return held;
}

} // namespace

QString PackagePostingLog::FindJournalLine(const JournalLine& journal)
{
    // The lines of other documents come first in whichever batch they are.
    std::int32_t othersLeft = journal.ownedByOthers;
    QString found;
    visitJournalLines(journal, [&](std::int16_t entryType, const ledgerlink::Journal& line, std::int32_t position) {
        if (othersLeft > 0) {
            --othersLeft;
            return false;
        }
        // The batch id where the package gave one, else the line's place in the batch.
        found = QString::number(entryType) + u":"_s +
                (line.pBatchId != 0 ? QString::number(line.pBatchId) : u"#"_s + QString::number(position));
        return true;
    });
    return found;
}

std::optional<QString> PackagePostingLog::findCountedLine() const
{
    const JournalLine& journal = *m_journal;
    const std::int32_t held = countJournalLines(journal);
    m_unnumberedSeen = held;
    if (m_unnumberedBefore ? held == *m_unnumberedBefore : held == 0)
        return std::nullopt;
    if (m_unnumberedBefore && held == *m_unnumberedBefore + 1) {
        JournalLine ours = journal;
        ours.ownedByOthers = *m_unnumberedBefore;
        return FindJournalLine(ours);
    }
    // Never filed a second time blind: the record stays, and the user is told what to look for.
    QStringList entryTypes;
    for (const std::int16_t entryType : journal.entryTypes)
        entryTypes << QString::number(entryType);
    throw Error(ledgerlink::IntegrationError,
                u"The posting of the journal line of account "_s + journal.accountCode.trimmed() +
                    u" with reference "_s + journal.reference.trimmed() + u" and amount "_s +
                    (journal.amount ? journal.amount->toFixed(2) : u"any"_s) +
                    u" was cut short, and the accounting package's batch of entry type "_s +
                    entryTypes.join(u", "_s) + u" now holds "_s + QString::number(held) +
                    (held == 1 ? u" line"_s : u" lines"_s) + u" alike"_s +
                    (m_unnumberedBefore ? u" where it held "_s + QString::number(*m_unnumberedBefore) +
                                              u" before"_s
                                        : QString()) +
                    u": whether it holds this one cannot be told here. It is left unposted: check the batch "_s
                    u"for that line before it is posted again."_s,
                u"PackagePostingLog"_s);
}

PackagePostingLog::OpenItemScope::OpenItemScope(Source source, std::int32_t sourceId)
    : m_source(source), m_sourceId(sourceId), m_outer(currentScope)
{
    currentScope = this;
}

PackagePostingLog::OpenItemScope::~OpenItemScope() { currentScope = m_outer; }

namespace {

struct OwedItem {
    std::int32_t alikeBefore = 0;
    PackageOpenItem item;
};

std::vector<OwedItem> owedItems(const QString& where)
{
    std::vector<OwedItem> owed;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT AlikeBefore, DataPath, AccountCode, BatchId, EntryDate, EntryType, MatchReference, Reference, "_s
        u"Amount, TaxType, Description FROM PackageOpenItems"_s +
            where + u" ORDER BY Ordinal"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const auto value = [&](int i) { return rs->field(i).value(); };
    const auto text = [&](int i) { return value(i).isNull() ? QString() : value(i).toString(); };
    const auto number = [&](int i) { return value(i).isNull() ? 0 : value(i).toInt32(); };
    for (; !rs->eof(); rs->moveNext()) {
        PackageOpenItem item{text(1),
                             text(2),
                             number(3),
                             value(4).isNull() ? DateTime() : DateTime::fromDate(value(4).toDate().date()),
                             static_cast<std::int16_t>(number(5)),
                             text(6),
                             text(7),
                             value(8).isNull() ? Currency() : value(8).toCurrency(),
                             static_cast<std::int16_t>(number(9)),
                             text(10)};
        owed.push_back({number(0), std::move(item)});
    }
    rs->close();
    return owed;
}

} // namespace

bool PackagePostingLog::OweOpenItem(const PackageOpenItem& item)
{
    OpenItemScope* scope = currentScope;
    if (!scope)
        return true;
    const std::int32_t ordinal = ++scope->m_made;
    const QString where = whereOf(scope->m_source, scope->m_sourceId) + u" AND Ordinal = "_s + SqlNumber(ordinal);
    const std::vector<OwedItem> earlier = owedItems(where);
    if (!earlier.empty() && earlier.front().item == item)
        // Owed since a posting cut short: made then when the package holds more of its like.
        return item.CountInPackage() <= earlier.front().alikeBefore;
    const std::int32_t alike = item.CountInPackage();
    if (!earlier.empty())
        ExecuteCompanySql(u"DELETE FROM PackageOpenItems"_s + where);
    ExecuteCompanySql(u"INSERT INTO PackageOpenItems (SourceKind, SourceId, Ordinal, DataPath, AccountCode, BatchId, "_s
                      u"EntryDate, EntryType, MatchReference, Reference, Amount, TaxType, Description, AlikeBefore) "_s
                      u"VALUES ("_s +
                      SqlString(SourceName(scope->m_source)) + u", "_s + SqlNumber(scope->m_sourceId) + u", "_s +
                      SqlNumber(ordinal) + u", "_s + SqlString(item.dataPath) + u", "_s + SqlString(item.account) +
                      u", "_s + SqlNumber(item.batchId) + u", "_s + SqlDate(item.date) + u", "_s +
                      SqlNumber(std::int32_t{item.entryType}) + u", "_s + SqlString(item.matchReference) + u", "_s +
                      SqlString(item.reference) + u", "_s + SqlNumber(item.amount) + u", "_s +
                      SqlNumber(std::int32_t{item.taxType}) + u", "_s + SqlString(item.description) + u", "_s +
                      SqlNumber(alike) + u")"_s);
    return true;
}

void PackagePostingLog::makeOwedOpenItems() const
{
    if (XeroInterface() || EvolutionInterface())
        return;
    for (const OwedItem& owed : owedItems(whereOf(m_source, m_sourceId)))
        if (owed.item.CountInPackage() <= owed.alikeBefore)
            owed.item.Save();
}

std::int32_t PackagePostingLog::ShiftKey(const QString& shiftNumber)
{
    // FNV-1a over the code's bytes, kept positive.
    std::uint32_t hash = 2166136261u;
    for (const char byte : shiftNumber.trimmed().toUpper().toUtf8()) {
        hash ^= static_cast<std::uint8_t>(byte);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash & 0x7fffffffu);
}

namespace {

QString shiftWhere(const QString& kind, const QString& shiftNumber)
{
    return u" WHERE SourceKind = "_s + SqlString(kind) + u" AND SourceId = "_s +
           SqlNumber(PackagePostingLog::ShiftKey(shiftNumber));
}

QString thisProcess()
{
    return QSysInfo::machineHostName() + u" "_s + QString::number(QCoreApplication::applicationPid());
}

// What tells this process apart from a later one given its id (after a restart, say).
const QString& thisProcessMark()
{
    static const QString mark = process::processStartMark(QCoreApplication::applicationPid());
    return mark;
}

bool claimAlive(const QString& owner, const QString& mark, const Variant& startedAt)
{
    if (owner == thisProcess())
        return false;
    const qsizetype blank = owner.lastIndexOf(u' ');
    const QString host = owner.left(blank);
    if (host == QSysInfo::machineHostName()) {
        bool ok = false;
        const std::int64_t id = owner.mid(blank + 1).toLongLong(&ok);
        return ok && process::processRunning(id, mark);
    }
    if (startedAt.isNull())
        return false;
    return (clock::now().toMsecs() - startedAt.toDate().toMsecs()) / 1000 < ForeignClaimSeconds;
}

QString textOf(const Variant& v) { return v.isNull() ? QString() : v.toString(); }

} // namespace

std::int32_t PackagePostingLog::CashSaleKey(const QString& shiftNumber)
{
    QString digits;
    for (const QChar c : shiftNumber)
        if (c.isDigit())
            digits += c;
    bool ok = false;
    const std::int32_t id = digits.right(9).toInt(&ok);
    return ok ? id : static_cast<std::int32_t>(qHash(shiftNumber) & 0x7fffffff);
}

namespace {

QString claimWhere(const QString& kind, std::int32_t id)
{
    return u" WHERE SourceKind = "_s + SqlString(kind) + u" AND SourceId = "_s + SqlNumber(id);
}

bool claim(const QString& kind, std::int32_t id, const QString& label)
{
    const QString where = claimWhere(kind, id);
    db::TransactionGuard guard(CompanyConnection());
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT DataPath, AccountCode, StartedAt FROM PackagePostings"_s +
                                                         where,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    const bool held = found && claimAlive(textOf(rs->field(0).value()), textOf(rs->field(1).value()),
                                          rs->field(2).value());
    rs->close();
    if (held)
        return false;
    if (found)
        ExecuteCompanySql(u"DELETE FROM PackagePostings"_s + where);
    // The claimant's process and its start mark: a process number in use again is not the claimant.
    ExecuteCompanySql(u"INSERT INTO PackagePostings (SourceKind, SourceId, State, DataPath, AccountCode, OrderNumber, "_s
                      u"StartedAt) VALUES ("_s +
                      SqlString(kind) + u", "_s + SqlNumber(id) + u", "_s + SqlNumber(StateImporting) + u", "_s +
                      SqlString(thisProcess()) + u", "_s + SqlString(thisProcessMark()) + u", "_s +
                      SqlString(label.left(50)) + u", "_s + SqlDateTime(clock::now()) + u")"_s);
    guard.commit();
    return true;
}

void release(const QString& kind, std::int32_t id)
{
    ExecuteCompanySql(u"DELETE FROM PackagePostings"_s + claimWhere(kind, id) + u" AND DataPath = "_s +
                      SqlString(thisProcess()));
}

QString sourceClaimKind(PackagePostingLog::Source source)
{
    return PackagePostingLog::SourceName(source) + u"Claim"_s;
}

} // namespace

bool PackagePostingLog::ClaimShift(const QString& shiftNumber)
{
    return claim(ClaimKind, ShiftKey(shiftNumber), shiftNumber);
}

void PackagePostingLog::ReleaseShift(const QString& shiftNumber) { release(ClaimKind, ShiftKey(shiftNumber)); }

bool PackagePostingLog::ClaimSource(Source source, std::int32_t sourceId)
{
    return claim(sourceClaimKind(source), sourceId, QString::number(sourceId));
}

void PackagePostingLog::ReleaseSource(Source source, std::int32_t sourceId)
{
    release(sourceClaimKind(source), sourceId);
}

std::optional<std::pair<Currency, Currency>> PackagePostingLog::ShiftBalances(const QString& shiftNumber)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT DocumentNumber FROM PackagePostings"_s +
                                                         shiftWhere(BalancesKind, shiftNumber),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString kept = rs->eof() || rs->field(0).value().isNull() ? QString() : rs->field(0).value().toString();
    rs->close();
    const QStringList parts = kept.split(u' ', Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<Currency> receipts = Currency::parseStored(parts[0]);
    const std::optional<Currency> cashSales = Currency::parseStored(parts[1]);
    if (!receipts || !cashSales)
        return std::nullopt;
    return std::pair{*receipts, *cashSales};
}

void PackagePostingLog::KeepShiftBalances(const QString& shiftNumber, Currency receipts, Currency cashSales)
{
    const QString kept = receipts.toString() + u" "_s + cashSales.toString();
    const QString where = shiftWhere(BalancesKind, shiftNumber);
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT COUNT(*) FROM PackagePostings"_s + where,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof() && rs->field(0).value().toInt32() > 0;
    rs->close();
    if (found)
        ExecuteCompanySql(u"UPDATE PackagePostings SET DocumentNumber = "_s + SqlString(kept) + where);
    else
        ExecuteCompanySql(u"INSERT INTO PackagePostings (SourceKind, SourceId, State, OrderNumber, DocumentNumber, "_s
                          u"StartedAt) VALUES ("_s +
                          SqlString(BalancesKind) + u", "_s + SqlNumber(ShiftKey(shiftNumber)) + u", "_s +
                          SqlNumber(StateTaken) + u", "_s + SqlString(shiftNumber.left(50)) + u", "_s +
                          SqlString(kept) + u", "_s + SqlDateTime(clock::now()) + u")"_s);
}

namespace {

// The records of a posting of the shift: those kept under its keys (its balances, closing journals
// and cash-sales invoice with its Xero receipt) and those of its documents of these kinds.
QString ofShiftPosting(const QString& shiftNumber, const std::vector<PackagePostingLog::Source>& documentKinds)
{
    using Source = PackagePostingLog::Source;
    const auto kindsOf = [](const std::vector<Source>& sources) {
        QStringList kinds;
        for (const Source source : sources)
            kinds << SqlString(PackagePostingLog::SourceName(source));
        return kinds.join(u", "_s);
    };
    return u"(SourceKind IN ("_s + SqlString(BalancesKind) + u", "_s +
           kindsOf({Source::ShiftCashSalesJournal, Source::ShiftReceiptsJournal, Source::ShiftShortJournal,
                    Source::ShiftOverJournal, Source::ShiftDiscountJournal, Source::ShiftCashSaleReceipt}) +
           u") AND SourceId = "_s + SqlNumber(PackagePostingLog::ShiftKey(shiftNumber)) + u") OR (SourceKind = "_s +
           SqlString(PackagePostingLog::SourceName(Source::ShiftCashSale)) + u" AND SourceId = "_s +
           SqlNumber(PackagePostingLog::CashSaleKey(shiftNumber)) + u") OR (SourceKind IN ("_s +
           kindsOf(documentKinds) + u") AND SourceId IN (SELECT ID FROM TransactionHeader WHERE ShiftNumber = "_s +
           SqlString(shiftNumber) + u"))"_s;
}

} // namespace

void PackagePostingLog::FinishShift(const QString& shiftNumber)
{
    const QString where =
        u" WHERE "_s +
        ofShiftPosting(shiftNumber, {Source::ShiftDocument, Source::ShiftAgentSale, Source::ReversalJournal});
    db::TransactionGuard guard(CompanyConnection());
    for (const QString& table : {u"PackagePostings"_s, u"PackageOpenItems"_s})
        ExecuteCompanySql(u"DELETE FROM "_s + table + where);
    guard.commit();
}

bool PackagePostingLog::ShiftPostingUnfinished(const QString& shiftNumber)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT COUNT(*) FROM PackagePostings WHERE "_s +
            ofShiftPosting(shiftNumber, {Source::ShiftDocument, Source::ShiftAgentSale}),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof() && rs->field(0).value().toInt32() > 0;
    rs->close();
    return found;
}

} // namespace qb

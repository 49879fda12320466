#include "contracts/clsInvUpdatePastel.h"

#include "accounting/PackagePostingLog.h"
#include "accounting/PastelDocumentHeader.h"
#include "accounting/clsSupplierPastel.h"
#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "contracts/InvoiceLines.h"
#include "contracts/clsSubhire.h"
#include "contracts/modCalculations.h"
#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/WorkstationSettings.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/SqlText.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <algorithm>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr std::int32_t PropertyManagement = 32;

QString itemCodeOfSubhire(std::int32_t subhire)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Bookings.ItemCode FROM Bookings INNER JOIN Subhires ON Bookings.SubhireNum = Subhires.[Number] "_s
        u"WHERE Subhires.[Number] = "_s + SqlNumber(subhire),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString code = rs->eof() || rs->field(0).value().isNull() ? QString() : rs->field(0).value().toString().trimmed();
    rs->close();
    return code;
}

bool trustItem(const clsItem& item) { return item.SubhireItem() && BusinessType() == PropertyManagement; }

QString multiStore() { return CurrentUser() ? CurrentUser()->MultiStoreCode() : QString(); }

void logAction(std::int32_t number, std::int32_t action)
{
    if (CurrentUser())
        CurrentUser()->LogAction(number, action, QString());
}

QString caption(const QString& (clsCaptions::*which)() const, const QString& fallback)
{
    return CaptionWord(which, fallback);
}

void fillSupplierHeader(PastelDocumentHeader& h, const clsSupplierPastel& supplier)
{
    h.setPrintStatus(u"Y"_s);
    h.setInclExcl(u"Y"_s);
    h.setDiscount(u"0"_s);
    for (std::int16_t i = 0; i < 3; ++i)
        h.setMessage(i, QString());
    for (std::int16_t i = 0; i < 5; ++i)
        h.setAddress(i, supplier.DeliveryAddress(i));
    h.setAgentCode(QString());
    h.setTermsCode(0);
    h.setTelephone(supplier.Telephone());
    h.setFax(supplier.Fax());
    h.setContact(supplier.UserDefined(0));
    h.setExchangeRate(Currency::fromInt(1));
}

QString journalAccount(QString account) { return account.remove(u'/'); }

// One update of a source's document at a time: the claim is let go on every way out, and one
// left by a process that has ended is taken over.
class SourceClaim {
public:
    SourceClaim(PackagePostingLog::Source source, std::int32_t id) : m_source(source), m_id(id) {}
    ~SourceClaim()
    {
        if (!m_held)
            return;
        try {
            PackagePostingLog::ReleaseSource(m_source, m_id);
        } catch (...) {
            // Left behind, it is taken over once this process has ended.
        }
    }
    SourceClaim(const SourceClaim&) = delete;
    SourceClaim& operator=(const SourceClaim&) = delete;

    // Inside the write transaction that records the posting as begun.
    bool take()
    {
        m_held = PackagePostingLog::ClaimSource(m_source, m_id);
        return m_held;
    }
    // Inside the transaction that ends the update, so that the claim goes with it; released()
    // once that has committed.
    void releaseWithin() const
    {
        if (m_held)
            PackagePostingLog::ReleaseSource(m_source, m_id);
    }
    void released() { m_held = false; }

private:
    PackagePostingLog::Source m_source;
    std::int32_t m_id;
    bool m_held = false;
};

// The sub-hire's stored mark: the supplier document it was updated with, when it was.
std::optional<QString> updatedSubhireDocument(std::int32_t number)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Invoiced, InvoiceNum FROM Subhires WHERE [Number] = "_s +
                                                         SqlNumber(number),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::optional<QString> done;
    if (!rs->eof() && !rs->field(0).value().isNull() && rs->field(0).value().toBool())
        done = rs->field(1).value().isNull() ? QString() : rs->field(1).value().toString().trimmed();
    rs->close();
    return done;
}

std::optional<QString> commissionInvoiceOf(std::int32_t number)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT CommissionInvNum FROM Subhires WHERE [Number] = "_s +
                                                         SqlNumber(number),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::optional<QString> done;
    if (!rs->eof() && !rs->field(0).value().isNull() && !rs->field(0).value().toString().trimmed().isEmpty())
        done = rs->field(0).value().toString().trimmed();
    rs->close();
    return done;
}

QString subhireWords(std::int32_t number)
{
    return caption(&clsCaptions::SubhireCaption, u"Sub-hire"_s).toLower() + u" "_s + QString::number(number);
}

QString updatedWord() { return caption(&clsCaptions::UpdatePastTenseCaption, u"Updated"_s).toLower(); }

} // namespace

void clsInvUpdatePastel::UpdateSubhire(clsSubhire& s)
{
    m_errorDescription.clear();
    if (!Parameters())
        throw Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s);
    const clsParameters& p = *Parameters();
    clsItem item;
    item.LoadFromId(itemCodeOfSubhire(s.Number()));
    clsSupplierPastel supplier;
    supplier.LoadFromId(s.SupplierCode());
    const DateTime invoiceDate = InvoiceDateByMethod(p.SuppInvDate(), s.dateStart(), s.dateEnd());
    const bool xero = XeroInterface();

    PastelDocumentHeader h;
    h.setDataPath(PastelPath());
    h.setCustCode(s.SupplierCode());
    h.setInvoiceDate(invoiceDate);
    const QString orderNumber = s.InvNum().isEmpty() ? QString::number(s.Number()) : s.InvNum();
    h.setOrderNumber(orderNumber);
    if (xero) {
        h.setXeroKestraSourceOperationType(2);
        h.setXeroKestraSourceOperationID(s.Number());
    }
    fillSupplierHeader(h, supplier);
    h.setJobCode(trustItem(item) ? item.PasCCTrust() : item.PastelCostCode());
    h.setClosingDate(s.dateEnd());

    PastelDocumentLine main;
    main.setInclPrice(s.Price());
    main.setQty(s.DurationCharged());
    main.setCostPrice(Currency());
    main.setPasTaxCode(item.AllowTax() ? item.TaxCode() : std::int16_t{0});
    main.setDiscountType(0);
    main.setDiscountPerc(0);
    main.setCode(trustItem(item) ? item.PasRentalIncomeTrust() : item.PastelCode());
    main.setCostCode(trustItem(item) ? item.PasCCTrust() : item.PastelCostCode());
    main.setDescription(item.Description());
    main.setLineType(4);
    main.setMultiStore(multiStore());
    h.AddLines(main);

    for (const auto& cost : s.AddCosts()) {
        const std::int32_t kind = cost->AddCostType();
        PastelDocumentLine line;
        if (kind == 0 || kind == 3) {
            const clsRate* rate = cost->Rate();
            line.setCostPrice(Currency());
            line.setQty(cost->Qty());
            line.setInclPrice(cost->Qty() > Currency() ? cost->Amount() / cost->Qty() : Currency());
            line.setPasTaxCode(rate && rate->AllowTax() ? cost->TaxCode() : std::int16_t{0});
            line.setDiscountType(0);
            line.setDiscountPerc(0);
            line.setCode(rate ? rate->PastelCode() : QString());
            // Quotes would end the package's text field early.
            line.setDescription(QString(cost->Description()).replace(u'"', u' ').trimmed());
            line.setLineType(4);
            line.setMultiStore(multiStore());
        } else if (kind == 1) {
            line.setLineType(7);
            line.setDescription(cost->Description());
        } else {
            continue;
        }
        h.AddLines(line);
    }

    if (!p.RemoveRemarks()) {
        const QString subhireWord = caption(&clsCaptions::SubhireCaption, u"Sub-hire"_s);
        h.AddRemark(QString());
        h.AddRemark(u"KESTRA NOTE:"_s);
        h.AddRemark(QString());
        h.AddRemark(subhireWord + u" was"_s);
        h.AddRemark(subhireWord + u" NR : "_s + QString::number(s.Number()));
        if (!s.OrderNum().isEmpty())
            h.AddRemark(u"Order NR : "_s + s.OrderNum());
    }

    const Currency incl = s.GetInvoiceInclTotal();
    const Currency excl = s.GetInvoiceExclTotal();
    std::int16_t documentType = 0;
    if (incl < Currency()) {
        // A return to the supplier: the package takes the prices positive on a debit note.
        for (PastelDocumentLine& line : h.Lines()) {
            line.setInclPrice(-line.InclPrice());
            line.setExclPrice(-line.ExclPrice());
        }
        documentType = 109;
    } else {
        documentType = static_cast<std::int16_t>((p.SuppDocType() ? 6 : 8) + (p.SuppInterfaceMode() ? 100 : 0));
    }

    // What the package will carry of the document: its lines' inclusive amount and its date.
    Currency carried;
    for (const PastelDocumentLine& line : h.Lines())
        if (line.LineType() == 4)
            carried += line.InclPrice() * line.Qty();
    PackagePostingLog log(PackagePostingLog::Source::SubhireDocument, s.Number(),
                          {PastelPath(), s.SupplierCode(), orderNumber, documentType, u"SupplierHistory"_s, u"Inv_Id"_s,
                           QString(), carried, invoiceDate.date()});
    SourceClaim claim(PackagePostingLog::Source::SubhireDocument, s.Number());
    std::optional<QString> taken;
    {
        // Whether it was updated is read in the write that claims the update, so that a second
        // update, here or at another workstation, never hands the package a second document.
        db::TransactionGuard guard(CompanyConnection());
        if (const std::optional<QString> done = updatedSubhireDocument(s.Number())) {
            m_documentNumber.clear();
            m_errorDescription = u"The supplier invoice of "_s + subhireWords(s.Number()) + u" has already been "_s +
                                 updatedWord() +
                                 (done->isEmpty() ? u"."_s : u" as document "_s + *done + u"."_s);
            return;
        }
        if (!claim.take()) {
            m_documentNumber.clear();
            m_errorDescription = u"The supplier invoice of "_s + subhireWords(s.Number()) +
                                 u" is being "_s + updatedWord() + u" at another workstation."_s;
            return;
        }
        taken = log.Begin();
        guard.commit();
    }
    QString number = taken.value_or(QString());
    if (!taken) {
        number = h.ImportDocument(documentType, CurrentUser() ? CurrentUser()->PasSuppUserId() : 0, QString());
        m_errorDescription = h.ErrorDescription();
        if (!m_errorDescription.isEmpty() || (number.isEmpty() && !xero)) {
            {
                db::TransactionGuard guard(CompanyConnection());
                log.Refused();
                claim.releaseWithin();
                guard.commit();
            }
            claim.released();
            m_documentNumber.clear();
            if (m_errorDescription.isEmpty())
                m_errorDescription = u"The accounting package gave the supplier document no number."_s;
            return;
        }
        // A package user without a series of the type has the document filed with a blank number:
        // the document is there all the same, without a number.
        number = number.trimmed();
        log.Taken(number);
    }

    // The package holds the document now: its history line, the marks and the audit entry go
    // together. A number the history holds already is kept out of it, with a warning.
    const bool wasInvoiced = s.Invoiced();
    const QString wasNumber = s.InvoiceNum();
    bool duplicate = false;
    try {
        db::TransactionGuard guard(CompanyConnection());
        if (!xero) {
            // A document without a number shares none with another.
            if (!number.isEmpty()) {
                const db::RecordsetPtr rs = OpenCompanyRecordset(
                    u"SELECT COUNT(*) FROM SupplierHistory WHERE Inv_Id = "_s + SqlString(number),
                    db::CursorType::ForwardOnly, db::LockType::ReadOnly);
                duplicate = !rs->eof() && rs->field(0).value().toInt32() > 0;
                rs->close();
            }
            if (!duplicate)
                ExecuteCompanySql(u"INSERT INTO SupplierHistory (Inv_Id, Inv_Date, Region, Client_Code, Tax_Total, "_s
                                  u"Inv_Total, DocType) VALUES ("_s +
                                  SqlString(number) + u", "_s + SqlDate(invoiceDate) + u", 'ItemGrid', "_s +
                                  SqlString(supplier.Number()) + u", "_s + SqlNumber(incl - excl) + u", "_s +
                                  SqlNumber(incl) + u", "_s + SqlNumber(std::int32_t{documentType}) + u")"_s);
        }
        s.setInvoiced(true);
        s.setInvoiceNum(number);
        s.Save(0);
        logAction(s.Number(), 8);
        log.Finish();
        // The claim goes with the update's records: none outlives it, however the program ends.
        claim.releaseWithin();
        guard.commit();
        claim.released();
    } catch (...) {
        s.setInvoiced(wasInvoiced);
        s.setInvoiceNum(wasNumber);
        throw;
    }
    m_documentNumber = number;
    if (duplicate)
        ui::prompts().msgBox(u"A supplier invoice with the same invoice number has already been "_s +
                                 caption(&clsCaptions::UpdatePastTenseCaption, u"Updated"_s).toLower() +
                                 u"\r\nby Quellbay. Be advised that this transaction will not \r\n"_s
                                 u"be recorded in the history records of Quellbay."_s,
                             ui::vbExclamation);
}

namespace {

DateTime commissionDate(const clsReservation& r)
{
    const std::int32_t method = Parameters() ? Parameters()->CommissionInvoiceDate() : 0;
    if (method == 0)
        return DateTime::fromDate(clock::today());
    return method == 1 ? r.ArrivalDate() : r.DepartureDate();
}

std::unique_ptr<clsPastelParameter> partnerParameters()
{
    auto p = std::make_unique<clsPastelParameter>();
    p->setForceTPInterface(true);
    p->setTPInterfaceToForce(0);
    p->Load();
    return p;
}

} // namespace

bool clsInvUpdatePastel::PostCommissionDocument(clsReservation& r, clsSubhire& s)
{
    clsItem item;
    item.setCode(r.ItemCode());
    clsSupplierPastel supplier;
    supplier.setNumber(s.SupplierCode());
    const std::unique_ptr<clsPastelParameter> settings = partnerParameters();
    const clsParameters& p = *Parameters();
    const DateTime date = commissionDate(r);

    const QString businessCompany = ReadWorkstationValue(u"PastelPathBusinessCompany"_s);
    const QString customer = supplier.Details().LinkedCust();
    PastelDocumentHeader h;
    h.setDataPath(businessCompany);
    h.setCustCode(customer);
    h.setInvoiceDate(date);
    h.setOrderNumber(QString::number(s.Number()));
    fillSupplierHeader(h, supplier);
    h.setJobCode(item.PasCCBuss());
    h.setClosingDate(s.dateEnd());

    Currency excl;
    Currency tax;
    CalculateMarginCommission(r, s, excl, tax);
    const Currency total = excl + tax;
    PastelDocumentLine line;
    line.setInclPrice(total);
    line.setQty(Currency::fromInt(1));
    line.setCostPrice(Currency());
    line.setPasTaxCode(settings->TaxOnCommission() != 0 ? 1 : 0);
    line.setDiscountType(0);
    line.setDiscountPerc(0);
    line.setCode(item.PasCommIncomeBuss());
    line.setCostCode(item.PasCCBuss());
    line.setDescription(item.Description());
    line.setLineType(4);
    line.setMultiStore(multiStore());
    h.AddLines(line);
    if (!p.RemoveRemarks()) {
        h.AddRemark(QString());
        h.AddRemark(u"KESTRA NOTE:"_s);
        h.AddRemark(QString());
        h.AddRemark(caption(&clsCaptions::ReservationCaption, u"Reservation"_s) + u" NR : "_s +
                    QString::number(r.BookingNumber()));
        h.AddRemark(caption(&clsCaptions::SubhireCaption, u"Sub-hire"_s) + u" NR : "_s + QString::number(s.Number()));
        if (!s.OrderNum().isEmpty())
            h.AddRemark(u"Order NR : "_s + s.OrderNum());
    }
    const std::int16_t documentType = p.CustInterfaceMode() ? 103 : 3;
    PackagePostingLog log(PackagePostingLog::Source::CommissionInvoice, s.Number(),
                          {businessCompany, customer, QString::number(s.Number()), documentType,
                           u"CommissionHistory"_s, u"InvNum"_s});
    SourceClaim claim(PackagePostingLog::Source::CommissionInvoice, s.Number());
    std::optional<QString> taken;
    {
        db::TransactionGuard guard(CompanyConnection());
        if (const std::optional<QString> done = commissionInvoiceOf(s.Number())) {
            m_documentNumber.clear();
            m_errorDescription = u"The commission of "_s + subhireWords(s.Number()) +
                                 u" has already been transferred with invoice "_s + *done + u"."_s;
            return false;
        }
        if (!claim.take()) {
            m_documentNumber.clear();
            m_errorDescription = u"The commission of "_s + subhireWords(s.Number()) +
                                 u" is being transferred at another workstation."_s;
            return false;
        }
        taken = log.Begin();
        guard.commit();
    }
    QString number = taken.value_or(QString());
    if (!taken) {
        number = h.ImportDocument(documentType, CurrentUser() ? CurrentUser()->PasCustUserId() : 0, QString());
        m_errorDescription = h.ErrorDescription();
        if (!m_errorDescription.isEmpty() || number.isEmpty()) {
            {
                db::TransactionGuard guard(CompanyConnection());
                log.Refused();
                claim.releaseWithin();
                guard.commit();
            }
            claim.released();
            m_documentNumber.clear();
            if (m_errorDescription.isEmpty())
                m_errorDescription = u"The accounting package gave the commission invoice no number."_s;
            return true;
        }
        log.Taken(number);
    }

    const QString wasNumber = s.CommissionInvNum();
    try {
        db::TransactionGuard guard(CompanyConnection());
        // A second row of that number stays out of the history; the invoice is in the package.
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT COUNT(*) FROM CommissionHistory WHERE InvNum = "_s +
                                                             SqlString(number),
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const bool held = !rs->eof() && rs->field(0).value().toInt32() > 0;
        rs->close();
        if (!held)
            ExecuteCompanySql(u"INSERT INTO CommissionHistory (InvNum, InvDate, Region, TrustSuppCode, BussCustCode, "_s
                              u"TaxTotal, InvTotal, DocType) VALUES ("_s +
                              SqlString(number) + u", "_s + SqlDate(date) + u", 'ItemGrid', "_s +
                              SqlString(supplier.Number()) + u", "_s + SqlString(supplier.Details().LinkedCust()) +
                              u", "_s + SqlNumber(tax) + u", "_s + SqlNumber(total) + u", "_s +
                              SqlNumber(std::int32_t{documentType}) + u")"_s);
        s.setCommissionInvNum(number);
        s.Save(0);
        logAction(s.Number(), 10);
        // Its journal is owed from the same write: a run ended after it is not taken for a
        // commission transferred whole.
        PackagePostingLog::Owe(PackagePostingLog::Source::CommissionJournal, s.Number());
        log.Finish();
        claim.releaseWithin();
        guard.commit();
        claim.released();
    } catch (...) {
        s.setCommissionInvNum(wasNumber);
        throw;
    }
    m_documentNumber = number;
    return true;
}

namespace {

// A commission journal line as it was offered to the package. The lines of a sub-hire's document
// are kept until its un-update takes them back, so that the commission goes in once whichever
// road transfers it, and the reversal gives back what went in, not what the let would earn now.
struct CommissionLine {
    std::int32_t line = 0;   // 1 the control account's, 2 the income account's
    QString dataPath;
    std::int16_t entryType = 0;
    DateTime date;
    QString account;
    QString reference;
    QString description;
    Currency amount;
};

// A kept line is written with the record of its import, before the package is handed it: while
// that record stands, whether the package holds the line is not known yet.
std::vector<CommissionLine> keptCommissionLines(std::int32_t subhire)
{
    std::vector<CommissionLine> kept;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Line, DataPath, EntryType, JournalDate, AccountNumber, Reference, Description, Amount "_s
        u"FROM CommissionJournalLines WHERE SubhireNum = "_s + SqlNumber(subhire) + u" ORDER BY Line"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const auto text = [&](int i) { return rs->field(i).value().isNull() ? QString() : rs->field(i).value().toString(); };
    for (; !rs->eof(); rs->moveNext()) {
        CommissionLine l;
        l.line = rs->field(0).value().toInt32();
        l.dataPath = text(1);
        l.entryType = static_cast<std::int16_t>(rs->field(2).value().isNull() ? 0 : rs->field(2).value().toInt32());
        l.date = rs->field(3).value().isNull() ? DateTime() : rs->field(3).value().toDate();
        l.account = text(4);
        l.reference = text(5);
        l.description = text(6);
        l.amount = rs->field(7).value().isNull() ? Currency() : rs->field(7).value().toCurrency();
        kept.push_back(std::move(l));
    }
    rs->close();
    return kept;
}

void keepCommissionLine(std::int32_t subhire, std::int32_t booking, const CommissionLine& l)
{
    ExecuteCompanySql(u"INSERT INTO CommissionJournalLines (SubhireNum, Line, BookingNumber, DataPath, EntryType, "_s
                      u"JournalDate, AccountNumber, Reference, Description, Amount, PostedAt) VALUES ("_s +
                      SqlNumber(subhire) + u", "_s + SqlNumber(l.line) + u", "_s + SqlNumber(booking) + u", "_s +
                      SqlString(l.dataPath) + u", "_s + SqlNumber(std::int32_t{l.entryType}) + u", "_s +
                      SqlDate(l.date) + u", "_s + SqlString(l.account) + u", "_s + SqlString(l.reference) + u", "_s +
                      SqlString(l.description) + u", "_s + SqlNumber(l.amount) + u", "_s +
                      SqlDateTime(clock::now()) + u")"_s);
}

void forgetCommissionLine(std::int32_t subhire, std::int32_t line)
{
    ExecuteCompanySql(u"DELETE FROM CommissionJournalLines WHERE SubhireNum = "_s + SqlNumber(subhire) +
                      u" AND Line = "_s + SqlNumber(line));
}

// The record of a line's import, by the transfer or by the reversal.
PackagePostingLog::Source lineSource(std::int32_t line, bool reversal)
{
    using Source = PackagePostingLog::Source;
    if (reversal)
        return line == 1 ? Source::CommissionControlReversal : Source::CommissionIncomeReversal;
    return line == 1 ? Source::CommissionControlLine : Source::CommissionIncomeLine;
}

PackagePostingLog lineLog(std::int32_t subhire, const CommissionLine& l, bool reversal)
{
    PackagePostingLog::JournalLine batch;
    batch.dataPath = l.dataPath;
    batch.entryTypes = {l.entryType};
    batch.accountCode = l.account;
    batch.reference = l.reference;
    batch.description = l.description;
    batch.amount = l.amount;
    return PackagePostingLog(lineSource(l.line, reversal), subhire, std::move(batch));
}

CommissionLine reversed(CommissionLine l)
{
    l.amount = -l.amount;
    return l;
}

// True when an import of one of the sub-hire's lines, or of their reversal, was cut short.
bool linesCutShort(std::int32_t subhire)
{
    for (const std::int32_t line : {1, 2})
        for (const bool reversal : {false, true})
            if (PackagePostingLog::Recorded(lineSource(line, reversal), subhire))
                return true;
    return false;
}

// The imports that were cut short, by either road, are settled by what the package's batch holds:
// a transferred line found there stays kept and one not found goes; a reversal found there takes
// its line back and one not found leaves it kept. The road then files only what is missing.
// Raised when the batch cannot tell; the records stay for the next run.
void settleCutShortLines(std::int32_t subhire)
{
    for (const CommissionLine& kept : keptCommissionLines(subhire))
        for (const bool reversal : {false, true}) {
            if (!PackagePostingLog::Recorded(lineSource(kept.line, reversal), subhire))
                continue;
            PackagePostingLog log = lineLog(subhire, reversal ? reversed(kept) : kept, reversal);
            const bool held = log.Begin().has_value();
            db::TransactionGuard guard(CompanyConnection());
            const bool goes = reversal ? held : !held;
            if (goes)
                forgetCommissionLine(subhire, kept.line);
            log.Finish();
            guard.commit();
        }
}

// The package's answer to one line: empty when it took it.
QString importCommissionLine(ledgerlink::Journal& journal, const CommissionLine& l)
{
    journal.SetDataPath(l.dataPath);
    journal.pDate = l.date;
    journal.pBatchId = 0;
    journal.pGDC = u"G"_s;
    journal.pAccountNumber = l.account;
    journal.pReference = l.reference;
    journal.pDescription = l.description;
    journal.pAmount = l.amount;
    journal.pTaxType = 0;
    if (l.line == 2)
        journal.pContraAccount = QString();
    const QString answer = journal.ImportDocument(l.entryType, 0);
    return answer == u"0"_s ? QString() : answer;
}

bool holdsLine(const std::vector<CommissionLine>& lines, std::int32_t line)
{
    return std::any_of(lines.begin(), lines.end(), [line](const CommissionLine& l) { return l.line == line; });
}

// Released already with the road's last record, nothing is written.
void releaseClaim(SourceClaim& claim)
{
    db::TransactionGuard guard(CompanyConnection());
    claim.releaseWithin();
    guard.commit();
    claim.released();
}

} // namespace

void clsInvUpdatePastel::TransferCommission(clsReservation& r, clsSubhire& s)
{
    m_errorDescription.clear();
    if (XeroInterface())
        return;
    const bool invoicedBefore =
        Parameters() && Parameters()->UseSeparateBusinessCompany() && !PostCommissionDocument(r, s);
    PostCommissionJournal(r, s, invoicedBefore);
}

void clsInvUpdatePastel::PostCommissionJournal(clsReservation& r, clsSubhire& s, bool invoicedBefore)
{
    using Source = PackagePostingLog::Source;
    const std::unique_ptr<clsPastelParameter> settings = partnerParameters();
    Currency excl;
    Currency tax;
    CalculateMarginCommission(r, s, excl, tax);
    const Currency total = excl + tax;
    CommissionLine control;
    control.line = 1;
    control.dataPath = PastelPath();
    control.entryType = settings->ETCommissionTransfer();
    control.date = commissionDate(r);
    control.account = journalAccount(settings->CommissionControlAcc());
    control.reference = u"NCT"_s + QString::number(r.BookingNumber()).rightJustified(5, u'0');
    control.description = caption(&clsCaptions::ItemCaption, u"Item"_s) + u": "_s + r.ItemCode() + u", Supplier: "_s +
                          s.SupplierCode();
    control.amount = -total;
    CommissionLine income = control;
    income.line = 2;
    income.account = journalAccount(settings->CommissionIncomeAcc());
    income.amount = total;

    SourceClaim claim(PackagePostingLog::Source::CommissionJournal, s.Number());
    {
        // What went in already is read in the write that claims the transfer: the supplier and the
        // customer road, here or at another workstation, never give the package a second journal.
        db::TransactionGuard guard(CompanyConnection());
        const std::vector<CommissionLine> kept = keptCommissionLines(s.Number());
        const bool cutShort = linesCutShort(s.Number());
        const bool owed = PackagePostingLog::Recorded(Source::CommissionJournal, s.Number());
        if (holdsLine(kept, 1) && holdsLine(kept, 2) && !cutShort) {
            if (owed) {
                PackagePostingLog::Settle(Source::CommissionJournal, s.Number());
                guard.commit();
            }
            return;
        }
        // An invoice filed before brings its journal only when it left it owed, or an earlier
        // transfer began it: one of an older build, which recorded neither, went in whole.
        if (invoicedBefore && !owed && kept.empty() && !cutShort)
            return;
        if (!claim.take()) {
            if (m_errorDescription.isEmpty())
                m_errorDescription = u"The commission of "_s + subhireWords(s.Number()) +
                                     u" is being transferred at another workstation."_s;
            return;
        }
        guard.commit();
    }
    // The invoice was in without its journal: this transfer is the journal's.
    if (invoicedBefore)
        m_errorDescription.clear();
    settleCutShortLines(s.Number());
    const std::vector<CommissionLine> kept = keptCommissionLines(s.Number());
    // A line that went in alone, its other refused, is balanced by what it carries.
    for (const CommissionLine& half : kept) {
        CommissionLine& other = half.line == 1 ? income : control;
        const QString account = other.account;
        other = half;
        other.line = half.line == 1 ? 2 : 1;
        other.account = account;
        other.amount = -half.amount;
    }
    std::vector<CommissionLine> missing;
    for (const CommissionLine& l : {control, income})
        if (!holdsLine(kept, l.line))
            missing.push_back(l);
    std::unique_ptr<ledgerlink::Journal> journal = ledgerlink::NewJournal();
    QString refused;
    for (const CommissionLine& l : missing) {
        // Kept with the record of its import before the package has it, so that an import cut
        // short is looked for in the package rather than filed again.
        PackagePostingLog log = lineLog(s.Number(), l, false);
        {
            db::TransactionGuard guard(CompanyConnection());
            log.Begin();
            keepCommissionLine(s.Number(), r.BookingNumber(), l);
            guard.commit();
        }
        const QString answer = importCommissionLine(*journal, l);
        db::TransactionGuard guard(CompanyConnection());
        if (answer.isEmpty()) {
            log.Finish();
        } else {
            forgetCommissionLine(s.Number(), l.line);
            log.Refused();
            if (refused.isEmpty())
                refused = answer;
        }
        // The claim goes with the last line's record, and what was owed of the journal with the
        // journal whole: none outlives the transfer.
        const bool last = &l == &missing.back();
        if (last) {
            if (refused.isEmpty())
                PackagePostingLog::Settle(Source::CommissionJournal, s.Number());
            claim.releaseWithin();
        }
        guard.commit();
        if (last)
            claim.released();
    }
    if (missing.empty()) {
        // Found whole in the package after a transfer cut short.
        db::TransactionGuard guard(CompanyConnection());
        PackagePostingLog::Settle(Source::CommissionJournal, s.Number());
        claim.releaseWithin();
        guard.commit();
        claim.released();
    }
    // A refused line would otherwise pass for a transferred commission.
    if (!refused.isEmpty() && m_errorDescription.isEmpty())
        m_errorDescription = u"The commission journal was refused: "_s + refused;
}

void clsInvUpdatePastel::ReverseCommission(clsSubhire& s)
{
    m_errorDescription.clear();
    if (XeroInterface())
        return;
    SourceClaim claim(PackagePostingLog::Source::CommissionJournal, s.Number());
    {
        db::TransactionGuard guard(CompanyConnection());
        // A commission invoice stays in the business company, and with it its journal: a new
        // update is refused its commission by that invoice.
        if ((keptCommissionLines(s.Number()).empty() && !linesCutShort(s.Number())) || commissionInvoiceOf(s.Number()))
            return;
        if (!claim.take()) {
            m_errorDescription = u"The commission of "_s + subhireWords(s.Number()) +
                                 u" is being transferred at another workstation."_s;
            return;
        }
        guard.commit();
    }
    settleCutShortLines(s.Number());
    const std::vector<CommissionLine> kept = keptCommissionLines(s.Number());
    std::unique_ptr<ledgerlink::Journal> journal = ledgerlink::NewJournal();
    QString refused;
    for (const CommissionLine& l : kept) {
        const CommissionLine back = reversed(l);
        PackagePostingLog log = lineLog(s.Number(), back, true);
        log.Begin();
        const QString answer = importCommissionLine(*journal, back);
        db::TransactionGuard guard(CompanyConnection());
        if (answer.isEmpty()) {
            forgetCommissionLine(s.Number(), l.line);
            log.Finish();
        } else {
            log.Refused();
            if (refused.isEmpty())
                refused = answer;
        }
        const bool last = &l == &kept.back();
        if (last)
            claim.releaseWithin();
        guard.commit();
        if (last)
            claim.released();
    }
    releaseClaim(claim);
    if (!refused.isEmpty())
        m_errorDescription = u"The reversal of the commission journal was refused: "_s + refused;
}

} // namespace qb

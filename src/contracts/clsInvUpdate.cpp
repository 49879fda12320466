#include "contracts/clsInvUpdate.h"
#include "contracts/clsInvUpdatePastel.h"

#include "bookings/clsReservation.h"
#include "contracts/InvoiceLines.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsSubhire.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/CustomerBalances.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/SyncFlags.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "transactions/clsTransaction.h"
#include "transactions/clsTransactionLine.h"
#include "transactions/HeldReads.h"
#include "transactions/modPOS.h"
#include "transactions/modPOSDocuments.h"

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

enum class Series { CustomerInvoice, CreditNote, SupplierInvoice };

QString seriesValue(const clsParameters& p, Series s)
{
    switch (s) {
    case Series::CustomerInvoice: return p.NextCustInvNum();
    case Series::CreditNote: return p.NextCNNum();
    case Series::SupplierInvoice: return p.NextSuppInvNum();
    }
    return QString();
}

void setSeriesValue(clsParameters& p, Series s, const QString& value)
{
    switch (s) {
    case Series::CustomerInvoice: p.setNextCustInvNum(value); break;
    case Series::CreditNote: p.setNextCNNum(value); break;
    case Series::SupplierInvoice: p.setNextSuppInvNum(value); break;
    }
}

QString twoDecimals(Currency value) { return SqlNumber(value.roundedAwayFromZero(2)); }

bool countsRows(const QString& sql)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool any = !rs->eof() && rs->field(0).value().toInt32() > 0;
    rs->close();
    return any;
}

void logAction(std::int32_t number, std::int32_t action)
{
    if (CurrentUser())
        CurrentUser()->LogAction(number, action, QString());
}

QString userId() { return SqlNumber(std::int32_t{CurrentUser() ? CurrentUser()->Id() : 0}); }

QString seriesName(Series s)
{
    switch (s) {
    case Series::CustomerInvoice: return u"customer invoice"_s;
    case Series::CreditNote: return u"credit note"_s;
    case Series::SupplierInvoice: return u"supplier invoice"_s;
    }
    return QString();
}

// Whether the number is the invoice number of a contract on file (the invoice prefix and the
// contract's number), kept for that contract: its invoice number follows from its number.
bool keptForAContract(const QString& prefix, const QString& number)
{
    if (!number.startsWith(prefix, Qt::CaseInsensitive))
        return false;
    const QString digits = number.mid(prefix.size());
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    bool ok = false;
    const std::int32_t contract = digits.toInt(&ok);
    if (!ok || ContractInvoiceNumber(prefix, contract).compare(number, Qt::CaseInsensitive) != 0)
        return false;
    return countsRows(u"SELECT COUNT(*) FROM Groups WHERE [Number] = "_s + SqlNumber(contract));
}

// The first free number of the series from `value` on: a number a money document or a history
// line holds, or a contract's own invoice number, is stepped past, however many there are. An
// empty series would give every document the number "", so it is refused. Inside the write
// transaction that takes the number.
QString freeNumber(const QString& value, Series series, const QString& contractPrefix)
{
    if (value.trimmed().isEmpty())
        throw Error(err::AdoFail,
                    u"No next "_s + seriesName(series) +
                        u" number is set in the company parameters, so no document was written. Set the number and "_s
                        u"try again."_s,
                    u"clsInvUpdate"_s);
    if (series == Series::SupplierInvoice)
        return FirstFreeDocumentNumber(value.trimmed(), [](const QString& n) {
            return countsRows(u"SELECT COUNT(*) FROM "_s + heldTable(u"SupplierHistory"_s) + u" WHERE Inv_Id = "_s +
                              SqlString(n));
        });
    return FirstFreeDocumentNumber(value.trimmed(), [&](const QString& n) {
        return DocumentNumberHeld(n) || keptForAContract(contractPrefix, n);
    });
}

QString freeNumber(const clsParameters& p, Series series)
{
    return freeNumber(seriesValue(p, series), series, p.InvoiceAdjective());
}

// Takes the next number of the series, writes the document's rows and record through `write`
// and steps the series, all in one write transaction: a failure leaves the series, the rows and
// the record as they were and is reported in `error`; a number some document holds already is
// stepped past.
QString postDocument(Series series, const std::function<void(const QString&)>& write, QString& error)
{
    error.clear();
    const std::shared_ptr<clsParameters>& p = Parameters();
    if (!p) {
        error = u"The company parameters are not loaded."_s;
        return QString();
    }
    try {
        db::TransactionGuard guard(CompanyConnection());
        p->Refresh();
        const QString number = freeNumber(*p, series);
        write(number);
        setSeriesValue(*p, series, NextAlphaNumericCode(number));
        p->Save();
        guard.commit();
        return number;
    } catch (const Error& e) {
        error = e.description() + u"  -  "_s + QString::number(e.number());
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    if (p)
        p->Refresh();
    return QString();
}

clsUser& signedInUser()
{
    if (!CurrentUser())
        throw Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s);
    return *CurrentUser();
}

// A credit note's lines: the invoice's, quantities and amounts negated. The quantity goes first,
// as setting it reprices the line.
std::shared_ptr<collTransactionLines> negatedLines(std::shared_ptr<collTransactionLines> lines)
{
    for (const auto& line : *lines) {
        const Currency amount = line->InclAmount();
        const Currency serviceCharge = line->ServiceChargeIncl();
        line->setQty(-line->Qty());
        line->setInclAmount(-amount);
        line->setServiceChargeIncl(-serviceCharge);
    }
    return lines;
}

// The money document of a booking's invoice, or of its credit note (type 13, lines negated),
// saved under the number; its id.
std::int32_t saveReservationInvoice(clsReservation& r, const QString& number, const DateTime& invoiceDate,
                                    bool credit = false)
{
    clsTransaction document;
    document.setStatus(false);
    document.setTransactionType(credit ? 13 : 12);
    document.setChangeAmount(Currency());
    document.setPaymentType(4);
    document.setPaymentDate(invoiceDate);
    if (!XeroInterface())
        document.setAgentCode(r.AgentCode());
    document.setBookingNum(r.BookingNumber());
    document.setCustCode(r.ClientCode());
    document.setShiftNumber(signedInUser().ShiftNumber());
    document.setLines(credit ? negatedLines(BuildReservationInvoiceLines(r)) : BuildReservationInvoiceLines(r));
    document.setPrice1(document.GetInclTotal().roundedAwayFromZero(2));
    document.setTaxAmount(document.GetTaxTotalAmount().roundedAwayFromZero(2));
    document.setServiceChargeRemoved(!r.ApplyServiceCharge());
    document.setServiceChargeAmount(r.ApplyServiceCharge() ? document.GetServiceChargeTotal().roundedAwayFromZero(2)
                                                           : Currency());
    document.setDocumentNum(number);
    SavePOSTransaction(document);
    return document.Id();
}

// A booking's invoice, or its credit note with negative amounts: the invoice's money document,
// the History line, the row of InvoiceHistory or CreditNoteHistory, and the booking's invoice
// fields (a credit note also clears them and terms the booking). The booking is put back when
// nothing was posted.
// A package's credit note also saves its money document (`creditDocument`).
QString postBookingDocument(clsReservation& r, bool credit, QString& error, std::int32_t& transactionId,
                            bool creditDocument = false)
{
    const std::int32_t method = Parameters() ? Parameters()->CustInvDate() : 0;
    const bool wasInvoiced = r.Invoiced();
    const QString wasNumber = r.InvoiceNum();
    const QString wasStatus = r.Status();
    const clsReservation::StampPoint wasModified = r.stampPoint();
    std::int32_t savedId = 0;
    const QString number = postDocument(credit ? Series::CreditNote : Series::CustomerInvoice, [&](const QString& n) {
        const DateTime invoiceDate = ReservationInvoiceDate(r, method);
        if (!credit || creditDocument)
            savedId = saveReservationInvoice(r, n, invoiceDate, credit);
        // The totals as they stand when each row is written.
        const Currency incl = r.GetInvoiceInclTotal(false, false);
        const Currency tax = incl - r.GetInvoiceExclTotal(false);
        ExecuteCompanySql(u"INSERT INTO History (Inv_Id, Inv_Date, Region, Client_Code, Tax_Total, Inv_Total) VALUES ("_s +
                          SqlString(n) + u", "_s + SqlDate(invoiceDate) + u", 'ItemGrid', "_s +
                          SqlString(r.ClientCode()) + u", "_s + twoDecimals(credit ? -tax : tax) + u", "_s +
                          twoDecimals(credit ? -incl : incl) + u")"_s);
        const QString table = credit ? u"CreditNoteHistory (["_s : u"InvoiceHistory (["_s;
        ExecuteCompanySql(u"INSERT INTO "_s + table + u"Date], Amount, DocumentNum, ResNum, GroupNumber, ClientCode, "_s
                          u"TaxTotal, "_s + (credit ? u"CNUpdate"_s : u"InvUpdate"_s) + u") VALUES ("_s +
                          SqlDate(DateTime::fromDate(clock::today())) + u", "_s + twoDecimals(credit ? -incl : incl) +
                          u", "_s + SqlString(n) + u", "_s + SqlNumber(r.BookingNumber()) + u", 0, "_s +
                          SqlString(r.ClientCode()) + u", "_s + twoDecimals(credit ? -tax : tax) + u", False)"_s);
        if (credit)
            r.setStatus(u"A"_s);
        else
            r.setStatus(StatusAfterInvoice(r.Status(), r.GetCurrentDue()));
        r.setInvoiced(!credit);
        r.setInvoiceNum(credit ? QString() : n);
        r.Save(-1);
        logAction(r.BookingNumber(), credit ? 13 : 7);
    }, error);
    if (number.isEmpty()) {
        r.setInvoiced(wasInvoiced);
        r.setInvoiceNum(wasNumber);
        r.setStatus(wasStatus);
        r.restoreStamp(wasModified);
    } else if (!credit || creditDocument) {
        transactionId = savedId;
    }
    return number;
}

// A booking whose invoice comes to nothing: marked "Not Invoiced", no number, no rows.
void markReservationNotInvoiced(clsReservation& r, QString& error)
{
    const bool wasInvoiced = r.Invoiced();
    const QString wasNumber = r.InvoiceNum();
    const QString wasStatus = r.Status();
    try {
        r.setInvoiced(true);
        r.setInvoiceNum(u"Not Invoiced"_s);
        r.setStatus(r.GetCurrentDue().roundedAwayFromZero(2) > Currency() ? u"A"_s : u"R"_s);
        r.Save(-1);
        return;
    } catch (const Error& e) {
        error = e.description() + u"  -  "_s + QString::number(e.number());
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    r.setInvoiced(wasInvoiced);
    r.setInvoiceNum(wasNumber);
    r.setStatus(wasStatus);
}

// What a contract invoice changes in memory: put back when the invoice is rolled back.
struct ContractMarks {
    struct Line {
        std::shared_ptr<clsReservation> booking;
        bool invoiced = false;
        QString invoiceNum;
        QString status;
        clsReservation::StampPoint lastModified;
    };
    QString invoiceNum;
    QString status;
    clsGroupReservation::StampPoint lastModified;
    std::vector<Line> lines;

    static ContractMarks of(clsGroupReservation& g)
    {
        ContractMarks m{g.InvoiceNum(), g.Status(), g.stampPoint(), {}};
        for (const collReservations::ReservationPtr& r : g.Reservations())
            m.lines.push_back({r, r->Invoiced(), r->InvoiceNum(), r->Status(), r->stampPoint()});
        return m;
    }
    void restore(clsGroupReservation& g) const
    {
        g.setInvoiceNum(invoiceNum);
        g.setStatus(status);
        g.restoreStamp(lastModified);
        for (const Line& l : lines) {
            l.booking->setInvoiced(l.invoiced);
            l.booking->setInvoiceNum(l.invoiceNum);
            l.booking->setStatus(l.status);
            l.booking->restoreStamp(l.lastModified);
        }
    }
};

QString storedContractInvoiceNum(std::int32_t number)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT InvoiceNum FROM Groups WHERE [Number] = "_s +
                                                         SqlNumber(number),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString stored = rs->eof() || rs->field(0).value().isNull() ? QString() : rs->field(0).value().toString().trimmed();
    rs->close();
    return stored;
}

// The number's own wildcard characters match only themselves.
QString likeLiteral(const QString& text)
{
    QString out;
    for (QChar c : text) {
        if (c == u'[' || c == u'%' || c == u'_')
            out += u'[' + QString(c) + u']';
        else
            out += c;
    }
    return out;
}

QString firstText(const QString& sql)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString text = rs->eof() || rs->field(0).value().isNull() ? QString() : rs->field(0).value().toString().trimmed();
    rs->close();
    return text;
}

// The number a contract's invoice stands under, or is to be made under.
struct ContractNumberChoice {
    QString number;
    bool invoiced = false;   // its invoice is on file already: re-marked only
    bool fromSeries = false; // its own number serves another document: the series gives one
};

// The contract's own number (the prefix and its number) when no document holds it. Held by the
// contract's own invoice, that invoice's number. Held by another document (a booking's invoice
// took it from the series, or kept it after the booking was credited), the contract is invoiced
// under the next free number of the customer invoice series rather than being marked invoiced
// with no invoice of its own. Inside the invoice's write transaction, so that no other
// workstation takes the number in between.
ContractNumberChoice chooseContractNumber(const clsGroupReservation& g, const QString& own)
{
    const bool inHistory = InvoiceExistsInHistory(likeLiteral(own));
    const bool inDocuments = countsRows(u"SELECT COUNT(*) FROM "_s + heldTable(u"TransactionHeader"_s) +
                                        u" WHERE DocumentNum = "_s + SqlString(own));
    if (!inHistory && !inDocuments)
        return {own, false, false};
    const QString invoice = firstText(u"SELECT DocumentNum FROM TransactionHeader WHERE TransactionType = 14 AND "_s
                                      u"GroupNum = "_s + SqlNumber(g.Number()) + u" ORDER BY Id"_s);
    if (!invoice.isEmpty())
        return {invoice, true, false};
    // A history line with no money document beside it is the contract's own, unless a booking's
    // document wrote it.
    if (!inDocuments && !countsRows(u"SELECT COUNT(*) FROM History WHERE Inv_Id = "_s + SqlString(own) +
                                    u" AND Region = 'ItemGrid'"_s))
        return {own, true, false};
    return {QString(), false, true};
}

// The next free number of the customer invoice series, read in the caller's write transaction.
QString nextFreeCustomerInvoiceNumber()
{
    const QString series = firstText(u"SELECT NextCustInvNum FROM "_s + heldTable(u"Parameter"_s));
    return freeNumber(series, Series::CustomerInvoice, Parameters()->InvoiceAdjective());
}

void markBookings(clsGroupReservation& g, const QString& number, const QString& status)
{
    for (const collReservations::ReservationPtr& r : g.Reservations()) {
        r->setInvoiced(true);
        r->setInvoiceNum(number);
        r->setStatus(status);
    }
}

void saveContractMarks(clsGroupReservation& g, const QString& number, const QString& status)
{
    g.setLastModified(clock::now());
    g.setInvoiceNum(number);
    g.setStatus(status);
    g.Save();
}

// The hygiene services done on the invoiced bookings carry the invoice number: one statement for
// many bookings, as the history has no index by booking and each statement reads all of it.
void markHygieneServices(const std::vector<std::int32_t>& bookings, const QString& number)
{
    constexpr std::size_t perStatement = 200;
    for (std::size_t at = 0; at < bookings.size(); at += perStatement) {
        QStringList numbers;
        for (std::size_t k = at; k < std::min(bookings.size(), at + perStatement); ++k)
            numbers << SqlNumber(bookings[k]);
        ExecuteCompanySql(u"UPDATE HygieneServiceHistory SET InvoiceNum = "_s + SqlString(number) +
                          u" WHERE BookingNumber IN ("_s + numbers.join(u", "_s) + u") AND UpdatedUserID <> 0"_s);
    }
}

// The contract invoice's money document, the account raised by it first; its id.
std::int32_t saveContractInvoice(clsGroupReservation& g, const QString& number, const DateTime& invoiceDate,
                                 const QString& shiftNumber)
{
    clsUser& user = signedInUser();
    clsTransaction document;
    document.setStatus(false);
    document.setTransactionType(14);
    document.setChangeAmount(Currency());
    document.setPaymentType(5);
    document.setPaymentDate(invoiceDate);
    if (!XeroInterface())
        document.setAgentCode(g.AgentCode());
    document.setBookingNum(0);
    document.setGroupNum(g.Number());
    document.setCustCode(g.ClientCode());
    document.setBranchID(user.BranchID());
    document.setShiftNumber(shiftNumber.isEmpty() ? user.ShiftNumber() : shiftNumber);
    document.setLines(BuildGroupInvoiceLines(g));
    document.setPrice1(document.GetInclTotal().roundedAwayFromZero(2));
    document.setTaxAmount(document.GetTaxTotalAmount().roundedAwayFromZero(2));
    document.setServiceChargeRemoved(!g.ApplyServiceCharge());
    document.setServiceChargeAmount(g.ApplyServiceCharge() ? document.GetServiceChargeTotal().roundedAwayFromZero(2)
                                                           : Currency());
    AdjustCustomerAccountBalance(document.CustCode(), -document.Price1());
    document.setMultiStoreCode(user.MultiStoreCode());
    document.setDocumentNum(number);
    document.setInvoiceNum(number);
    SavePOSTransaction(document);
    return document.Id();
}

// A contract's credit note: its money document (type 15, lines negated, the account lowered
// first), which the shift posting needs, and its history rows; the statuses by the balance before
// the credit (the package's posting) or all "A" (the own ledger). The number, its rows, the
// account, the statuses and
// the series are one write transaction; a failure rolls all back, puts the contract's and its
// bookings' fields back and is raised. A contract that totals nothing is only touched.
QString creditContract(clsGroupReservation& g, bool statusByBalance)
{
    const std::shared_ptr<clsParameters>& p = Parameters();
    if (!p)
        throw Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s);
    const ContractMarks before = ContractMarks::of(g);
    QString number;
    try {
        db::TransactionGuard guard(CompanyConnection());
        p->Refresh();
        const DateTime invoiceDate = GroupInvoiceDate(g, p->CustInvDate());
        const Currency total = g.GetInvoiceInclTotal().roundedAwayFromZero(2);
        const Currency balance = (total + g.CNAmount() - g.GetReceiptTotal() + g.GetDepositRefundTotal() +
                                  g.GetForfeitTotal())
                                     .roundedAwayFromZero(2);
        if (total <= Currency()) {
            g.setLastModified(clock::now());
            g.Save();
            guard.commit();
            return QString();
        }
        number = freeNumber(*p, Series::CreditNote);
        const Currency incl = g.GetInvoiceInclTotal();
        const Currency tax = incl - g.GetInvoiceExclTotal();
        {
            clsUser& user = signedInUser();
            clsTransaction document;
            document.setStatus(false);
            document.setTransactionType(15);
            document.setChangeAmount(Currency());
            document.setPaymentType(5);
            document.setPaymentDate(invoiceDate);
            if (!XeroInterface())
                document.setAgentCode(g.AgentCode());
            document.setBookingNum(0);
            document.setGroupNum(g.Number());
            document.setCustCode(g.ClientCode());
            document.setShiftNumber(user.ShiftNumber());
            document.setBranchID(user.BranchID());
            document.setLines(negatedLines(BuildGroupInvoiceLines(g)));
            document.setPrice1(document.GetInclTotal().roundedAwayFromZero(2));
            document.setTaxAmount(document.GetTaxTotalAmount().roundedAwayFromZero(2));
            document.setServiceChargeRemoved(!g.ApplyServiceCharge());
            document.setServiceChargeAmount(
                g.ApplyServiceCharge() ? document.GetServiceChargeTotal().roundedAwayFromZero(2) : Currency());
            AdjustCustomerAccountBalance(document.CustCode(), -document.Price1());
            document.setMultiStoreCode(user.MultiStoreCode());
            document.setDocumentNum(number);
            document.setInvoiceNum(number);
            SavePOSTransaction(document);
        }
        ExecuteCompanySql(u"INSERT INTO History (Inv_Id, Inv_Date, Region, Client_Code, Tax_Total, Inv_Total) VALUES ("_s +
                          SqlString(number) + u", "_s + SqlDate(invoiceDate) + u", 'Group', "_s +
                          SqlString(g.ClientCode()) + u", "_s + twoDecimals(-tax) + u", "_s + twoDecimals(-incl) + u")"_s);
        ExecuteCompanySql(u"INSERT INTO CreditNoteHistory ([Date], Amount, DocumentNum, ResNum, GroupNumber, ClientCode, "_s
                          u"TaxTotal, CNUpdate) VALUES ("_s +
                          SqlDate(DateTime::fromDate(clock::today())) + u", "_s + twoDecimals(-incl) + u", "_s +
                          SqlString(number) + u", 0, "_s + SqlNumber(g.Number()) + u", "_s + SqlString(g.ClientCode()) +
                          u", "_s + twoDecimals(-tax) + u", False)"_s);
        const QString status = statusByBalance ? StatusByBalance(balance) : u"A"_s;
        for (const collReservations::ReservationPtr& r : g.Reservations())
            r->setStatus(status);
        g.setLastModified(clock::now());
        g.setStatus(status);
        g.Save();
        setSeriesValue(*p, Series::CreditNote, NextAlphaNumericCode(number));
        p->Save();
        guard.commit();
    } catch (...) {
        before.restore(g);
        p->Refresh();
        throw;
    }
    return number;
}

} // namespace

void clsInvUpdate::UnUpdateGroup(clsGroupReservation&)
{
    throw Error(err::AdoFail, u"This accounting link cannot credit a contract."_s, u"clsInvUpdate"_s);
}

std::function<std::unique_ptr<clsInvUpdate>()>& PackageInvUpdateFactory()
{
    static std::function<std::unique_ptr<clsInvUpdate>()> factory;
    return factory;
}

std::unique_ptr<clsInvUpdate> NewInvUpdate()
{
    // Every package has its own posting; one whose posting is not installed (MYOB) has none.
    if (TPInterfaceType() != 0)
        return PackageInvUpdateFactory() ? PackageInvUpdateFactory()() : nullptr;
    return std::make_unique<clsInvUpdateKestra>();
}

void clsInvUpdateKestra::UpdateGroup(clsGroupReservation& g, const QString& shiftNumber)
{
    m_errorDescription.clear();
    if (!Parameters())
        throw Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s);
    const std::int32_t method = Parameters()->CustInvDate();
    std::optional<ContractMarks> before;
    QString refusal;
    QString documentNumber;
    QString nextSeries;
    std::int32_t documentId = 0;
    try {
        db::TransactionGuard guard(CompanyConnection());
        // Invoiced meanwhile on another workstation: the stored contract is the one re-marked.
        if (g.InvoiceNum().isEmpty() && g.Number() != 0 && !storedContractInvoiceNum(g.Number()).isEmpty())
            g.setNumber(g.Number());
        before = ContractMarks::of(g);
        const DateTime invoiceDate = GroupInvoiceDate(g, method);
        const Currency total = g.GetInvoiceInclTotal().roundedAwayFromZero(2);
        const QString status = StatusByBalance(
            (total - g.GetReceiptTotal() + g.GetDepositRefundTotal() + g.GetForfeitTotal()).roundedAwayFromZero(2));
        const QString own = ContractInvoiceNumber(Parameters()->InvoiceAdjective(), g.Number());
        const std::optional<ContractNumberChoice> choice =
            g.InvoiceNum().isEmpty() ? std::optional(chooseContractNumber(g, own)) : std::nullopt;
        if (!g.InvoiceNum().isEmpty()) {
            // Invoiced before, or marked "Not Invoiced": re-marked only.
            const QString marked = g.InvoiceNum();
            markBookings(g, marked, status);
            saveContractMarks(g, marked, status);
        } else if (choice->invoiced) {
            markBookings(g, choice->number, status);
            saveContractMarks(g, choice->number, status);
        } else if (total <= Currency()) {
            markBookings(g, u"Not Invoiced"_s, status);
            saveContractMarks(g, u"Not Invoiced"_s, status);
            refusal = u"Contract Vol "_s + QString::number(g.Number()) + u" invoice value less than zero."_s;
        } else {
            const QString number = choice->fromSeries ? nextFreeCustomerInvoiceNumber() : choice->number;
            documentId = saveContractInvoice(g, number, invoiceDate, shiftNumber);
            documentNumber = number;
            std::vector<std::int32_t> invoicedBookings;
            for (const collReservations::ReservationPtr& r : g.Reservations()) {
                if (r->CostToReservation() || r->TariffToReservation())
                    continue;
                r->setInvoiced(true);
                r->setInvoiceNum(number);
                invoicedBookings.push_back(r->BookingNumber());
                r->setStatus(status);
            }
            markHygieneServices(invoicedBookings, number);
            const Currency incl = g.GetInvoiceInclTotal();
            const Currency tax = incl - g.GetInvoiceExclTotal();
            ExecuteCompanySql(u"INSERT INTO History (Inv_Id, Inv_Date, Region, Client_Code, Tax_Total, Inv_Total) "_s
                              u"VALUES ("_s + SqlString(number) + u", "_s + SqlDate(invoiceDate) + u", 'Group', "_s +
                              SqlString(g.ClientCode()) + u", "_s + twoDecimals(tax) + u", "_s + twoDecimals(incl) +
                              u")"_s);
            ExecuteCompanySql(u"INSERT INTO InvoiceHistory ([Date], Amount, DocumentNum, ResNum, GroupNumber, "_s
                              u"ClientCode, TaxTotal, InvUpdate) VALUES ("_s +
                              SqlDate(DateTime::fromDate(clock::today())) + u", "_s + twoDecimals(incl) + u", "_s +
                              SqlString(number) + u", 0, "_s + SqlNumber(g.Number()) + u", "_s +
                              SqlString(g.ClientCode()) + u", "_s + twoDecimals(tax) + u", False)"_s);
            saveContractMarks(g, number, status);
            if (choice->fromSeries) {
                // The series column alone: no other setting held in memory goes back to the row.
                nextSeries = NextAlphaNumericCode(number);
                ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = "_s + SqlString(nextSeries));
            }
        }
        guard.commit();
    } catch (...) {
        if (before)
            before->restore(g);
        throw;
    }
    m_errorDescription = refusal;
    if (!nextSeries.isEmpty())
        Parameters()->setNextCustInvNum(nextSeries);
    if (!documentNumber.isEmpty()) {
        m_documentNumber = documentNumber;
        m_transactionId = documentId;
    }
}

void clsInvUpdateKestra::UpdateReservation(clsReservation& r)
{
    m_errorDescription.clear();
    if (r.GetInvoiceInclTotal(false, false) == Currency()) {
        markReservationNotInvoiced(r, m_errorDescription);
        return;
    }
    m_documentNumber = postBookingDocument(r, false, m_errorDescription, m_transactionId);
}

void clsInvUpdateKestra::UnUpdateReservation(clsReservation& r)
{
    // The credit note's money document too: the shift posting works from it.
    std::int32_t unused = 0;
    m_documentNumber = postBookingDocument(r, true, m_errorDescription, unused, true);
}

void clsInvUpdateKestra::UnUpdateGroup(clsGroupReservation& g)
{
    m_errorDescription.clear();
    try {
        const QString number = creditContract(g, false);
        if (!number.isEmpty())
            m_documentNumber = number;
    } catch (const Error& e) {
        m_documentNumber.clear();
        m_errorDescription = e.description() + u"  -  "_s + QString::number(e.number());
    }
}

void clsInvUpdatePastel::UnUpdateReservation(clsReservation& r)
{
    if (r.GetInvoiceInclTotal(false, false) == Currency()) {
        // Nothing was invoiced: the booking is reset without a document.
        const bool wasInvoiced = r.Invoiced();
        const QString wasNumber = r.InvoiceNum();
        const QString wasStatus = r.Status();
        try {
            r.setInvoiced(false);
            r.setInvoiceNum(QString());
            r.setStatus(u"A"_s);
            r.Save(-1);
        } catch (...) {
            r.setInvoiced(wasInvoiced);
            r.setInvoiceNum(wasNumber);
            r.setStatus(wasStatus);
            throw;
        }
        return;
    }
    QString error;
    std::int32_t id = 0;
    const QString number = postBookingDocument(r, true, error, id, true);
    if (number.isEmpty())
        throw Error(err::AdoFail, error, u"clsInvUpdatePastel"_s);
    m_documentNumber = number;
    m_transactionId = id;
}

void clsInvUpdatePastel::UnUpdateGroup(clsGroupReservation& g)
{
    const QString number = creditContract(g, true);
    if (!number.isEmpty())
        m_documentNumber = number;
}

void clsInvUpdateKestra::UpdateSubhire(clsSubhire& s)
{
    const Currency incl = s.GetInvoiceInclTotal();
    const Currency excl = s.GetInvoiceExclTotal();
    const std::int32_t method = Parameters() ? Parameters()->SuppInvDate() : 0;
    const bool wasInvoiced = s.Invoiced();
    const QString wasNumber = s.InvoiceNum();
    m_documentNumber = postDocument(Series::SupplierInvoice, [&](const QString& number) {
        ExecuteCompanySql(u"INSERT INTO SupplierHistory (Inv_Id, Inv_Date, Region, Client_Code, Tax_Total, Inv_Total) "_s
                          u"VALUES ("_s + SqlString(number) + u", "_s +
                          SqlDate(InvoiceDateByMethod(method, s.dateStart(), s.dateEnd())) + u", 'ItemGrid', "_s +
                          SqlString(s.SupplierCode()) + u", "_s + SqlNumber(incl - excl) + u", "_s + SqlNumber(incl) + u")"_s);
        s.setInvoiced(true);
        s.setInvoiceNum(number);
        s.Save(0);
        logAction(s.Number(), 8);
    }, m_errorDescription);
    if (m_documentNumber.isEmpty()) {
        s.setInvoiced(wasInvoiced);
        s.setInvoiceNum(wasNumber);
    }
}

bool clsUnupdater::IsReservationUnupdateable(const clsReservation& r, QString& reason) const
{
    if (!countsRows(u"SELECT COUNT(*) FROM BookingReceiptMatch INNER JOIN TransactionHeader ON "_s
                    u"BookingReceiptMatch.TransactionID = TransactionHeader.Id WHERE BookingReceiptMatch.ResNum = "_s +
                    SqlNumber(r.BookingNumber()) +
                    u" AND TransactionHeader.TransactionType = 1 AND (TransactionHeader.GroupNum = 0 OR "_s
                    u"TransactionHeader.GroupNum IS NULL)"_s))
        return true;
    reason = u"Payments have already been received on this "_s +
             CaptionWord(&clsCaptions::ReservationCaption, u"Reservation"_s).toLower() + u"."_s;
    return false;
}

bool clsUnupdater::IsSubhireUnupdateable(const clsSubhire& s, QString& reason) const
{
    if (!countsRows(u"SELECT COUNT(*) FROM SupplierPayments WHERE SubhireNum = "_s + SqlNumber(s.Number())))
        return true;
    reason = u"Payments have already been made on this "_s +
             CaptionWord(&clsCaptions::SubhireCaption, u"Sub-hire"_s).toLower() + u"."_s;
    return false;
}

void clsUnupdater::UnUpdateReservation(const clsReservation& r) const
{
    db::TransactionGuard guard(CompanyConnection());
    ExecuteCompanySql(u"DELETE FROM History WHERE Inv_Id = "_s + SqlString(r.InvoiceNum()));
    ExecuteCompanySql(u"UPDATE InvoiceHistory SET InvUpdate = True WHERE ResNum = "_s + SqlNumber(r.BookingNumber()));
    ExecuteCompanySql(u"INSERT INTO UnupdateReservationLog (ReservationNum, InvoiceNum, UserId, TimestampUnupdated) "_s
                      u"VALUES ("_s + SqlNumber(r.BookingNumber()) + u", "_s + SqlString(r.InvoiceNum()) + u", "_s +
                      userId() + u", "_s + SqlDateTime(clock::now()) + u")"_s);
    logAction(r.BookingNumber(), 13);
    guard.commit();
}

bool clsUnupdater::IsGroupUnupdateable(const clsGroupReservation& g, QString& reason) const
{
    if (!countsRows(u"SELECT COUNT(*) FROM TransactionHeader WHERE GroupNum = "_s + SqlNumber(g.Number()) +
                    u" AND TransactionType = 1"_s))
        return true;
    reason = u"Payments have already been received on this group."_s;
    return false;
}

void clsUnupdater::UnUpdateGroup(const clsGroupReservation& g) const
{
    db::TransactionGuard guard(CompanyConnection());
    ExecuteCompanySql(u"DELETE FROM History WHERE Inv_Id = "_s + SqlString(g.InvoiceNum()));
    ExecuteCompanySql(u"UPDATE InvoiceHistory SET InvUpdate = True WHERE GroupNumber = "_s + SqlNumber(g.Number()));
    ExecuteCompanySql(u"INSERT INTO UnupdateGroupLog (GroupNum, InvoiceNum, UserId, TimestampUnupdated) VALUES ("_s +
                      SqlNumber(g.Number()) + u", "_s + SqlString(g.InvoiceNum()) + u", "_s + userId() + u", "_s +
                      SqlDateTime(clock::now()) + u")"_s);
    guard.commit();
}

namespace {

// The history line of a sub-hire's document that the package filed without a number. Such lines
// share their blank number, so the line is told by what it carries: the sub-hire's supplier and
// totals; among lines alike in those, one that also carries the date and document type the
// sub-hire's update gives is taken first. One line goes at most, and a line whose totals are not
// the sub-hire's is another document's and stays.
void deleteUnnumberedSubhireHistory(const clsSubhire& s)
{
    const Currency incl = s.GetInvoiceInclTotal();
    const Currency tax = incl - s.GetInvoiceExclTotal();
    const clsParameters* p = Parameters().get();
    const std::int32_t type = incl < Currency() ? 109
                                                : (p && p->SuppDocType() ? 6 : 8) + (p && p->SuppInterfaceMode() ? 100 : 0);
    const QDate date = InvoiceDateByMethod(p ? p->SuppInvDate() : 0, s.dateStart(), s.dateEnd()).date();
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT * FROM SupplierHistory WHERE Inv_Id = '' AND Region = 'ItemGrid' AND Client_Code = "_s +
            SqlString(s.SupplierCode()),
        db::CursorType::Static, db::LockType::Optimistic);
    std::optional<std::int32_t> chosen;
    std::int32_t bestScore = -1;
    for (std::int32_t at = 0; !rs->eof(); rs->moveNext(), ++at) {
        const Variant total = rs->value(u"Inv_Total"_s);
        const Variant taxTotal = rs->value(u"Tax_Total"_s);
        if (total.isNull() || taxTotal.isNull() || total.toCurrency() != incl || taxTotal.toCurrency() != tax)
            continue;
        const Variant dated = rs->value(u"Inv_Date"_s);
        const Variant typed = rs->value(u"DocType"_s);
        const std::int32_t score = (!dated.isNull() && dated.toDate().date() == date ? 2 : 0) +
                                   (!typed.isNull() && typed.toInt32() == type ? 1 : 0);
        if (score > bestScore) {
            bestScore = score;
            chosen = at;
        }
    }
    if (chosen) {
        rs->moveFirst();
        for (std::int32_t at = 0; at < *chosen; ++at)
            rs->moveNext();
        rs->deleteCurrent();
    }
    rs->close();
}

} // namespace

void clsUnupdater::UnupdateSubhire(clsSubhire& s) const
{
    const bool wasInvoiced = s.Invoiced();
    const QString number = s.InvoiceNum();
    try {
        db::TransactionGuard guard(CompanyConnection());
        // Not filed as stored (taken back already, here or at another workstation), the sub-hire
        // has no line: a blank-numbered line alike in its totals is another document's.
        if (number.isEmpty()) {
            const db::RecordsetPtr rs = OpenCompanyRecordset(
                u"SELECT Invoiced FROM Subhires WHERE [Number] = "_s + SqlNumber(s.Number()),
                db::CursorType::ForwardOnly, db::LockType::ReadOnly);
            const bool filed = !rs->eof() && !rs->field(0).value().isNull() && rs->field(0).value().toBool();
            rs->close();
            if (filed)
                deleteUnnumberedSubhireHistory(s);
        } else
            ExecuteCompanySql(u"DELETE FROM SupplierHistory WHERE Inv_Id = "_s + SqlString(number));
        ExecuteCompanySql(u"INSERT INTO UnupdateSubhireLog (SubhireNum, InvoiceNum, UserId, TimestampUnupdated) VALUES ("_s +
                          SqlNumber(s.Number()) + u", "_s + SqlString(number) + u", "_s + userId() + u", "_s +
                          SqlDateTime(clock::now()) + u")"_s);
        logAction(s.Number(), 14);
        s.setInvoiced(false);
        s.setInvoiceNum(QString());
        s.Save(0);
        guard.commit();
    } catch (...) {
        s.setInvoiced(wasInvoiced);
        s.setInvoiceNum(number);
        throw;
    }
}

QString NextCustomerInvoiceNumber(const clsParameters& parameters)
{
    return freeNumber(parameters, Series::CustomerInvoice);
}

QString NextSupplierInvoiceNumber(const clsParameters& parameters)
{
    return freeNumber(parameters, Series::SupplierInvoice);
}
QString NextCreditNoteNumber(const clsParameters& parameters) { return freeNumber(parameters, Series::CreditNote); }

namespace {

QString takeNumber(clsParameters& parameters, QString& next, bool supplier)
{
    parameters.Refresh();
    const QString series = supplier ? parameters.NextSuppInvNum() : parameters.NextCNNum();
    const QString number = supplier ? NextSupplierInvoiceNumber(parameters) : NextCreditNoteNumber(parameters);
    next = NextAlphaNumericCode(number);
    const QString column = supplier ? u"NextSuppInvNum"_s : u"NextCNNum"_s;
    // The parameters' save stores the series padded to its width and the series is read
    // trimmed: the row is found by its trimmed text.
    if (ExecuteCompanySql(u"UPDATE Parameter SET "_s + column + u" = ? WHERE Trim("_s + column + u") = ?"_s,
                          {Variant(next), Variant(series)}) < 1)
        throw db::rowCannotBeLocated();
    return number;
}

} // namespace

QString TakeCreditNoteNumber(clsParameters& parameters, QString& next) { return takeNumber(parameters, next, false); }

QString TakeSupplierInvoiceNumber(clsParameters& parameters, QString& next)
{
    return takeNumber(parameters, next, true);
}

} // namespace qb

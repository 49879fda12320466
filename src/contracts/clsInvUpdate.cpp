#include "contracts/clsInvUpdate.h"

#include "bookings/clsReservation.h"
#include "contracts/clsSubhire.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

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

// The date a document carries by the company's invoice date method: 0 today, 1 the start, 2 the end.
DateTime documentDate(std::int32_t method, const DateTime& start, const DateTime& end)
{
    if (method == 1)
        return start;
    if (method == 2)
        return end;
    return DateTime::fromDate(clock::today());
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
        QString number = seriesValue(*p, series);
        const QString table = series == Series::SupplierInvoice ? u"SupplierHistory"_s : u"History"_s;
        for (int attempt = 0; attempt < 5 && countsRows(u"SELECT COUNT(*) FROM "_s + table + u" WHERE Inv_Id = "_s +
                                                           SqlString(number));
             ++attempt)
            number = NextAlphaNumericCode(number);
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

// A booking's invoice, or its credit note with negative amounts: the History line, the row of
// InvoiceHistory or CreditNoteHistory, and the booking's invoice fields (a credit note also
// clears them and terms the booking). The booking is put back when nothing was posted.
QString postBookingDocument(clsReservation& r, bool credit, QString& error)
{
    const Currency incl = r.GetInvoiceInclTotal(false, false);
    const Currency tax = incl - r.GetInvoiceExclTotal(false);
    const std::int32_t method = Parameters() ? Parameters()->CustInvDate() : 0;
    const bool wasInvoiced = r.Invoiced();
    const QString wasNumber = r.InvoiceNum();
    const QString wasStatus = r.Status();
    const QString number = postDocument(credit ? Series::CreditNote : Series::CustomerInvoice, [&](const QString& n) {
        // An invoice's History line carries the plain amounts, a credit note's two decimals.
        const QString lineTax = credit ? twoDecimals(-tax) : SqlNumber(tax);
        const QString lineTotal = credit ? twoDecimals(-incl) : SqlNumber(incl);
        ExecuteCompanySql(u"INSERT INTO History (Inv_Id, Inv_Date, Region, Client_Code, Tax_Total, Inv_Total) VALUES ("_s +
                          SqlString(n) + u", "_s + SqlDate(documentDate(method, r.ArrivalDate(), r.DepartureDate())) +
                          u", 'ItemGrid', "_s + SqlString(r.ClientCode()) + u", "_s + lineTax + u", "_s + lineTotal + u")"_s);
        const QString table = credit ? u"CreditNoteHistory (["_s : u"InvoiceHistory (["_s;
        ExecuteCompanySql(u"INSERT INTO "_s + table + u"Date], Amount, DocumentNum, ResNum, GroupNumber, ClientCode, "_s
                          u"TaxTotal, "_s + (credit ? u"CNUpdate"_s : u"InvUpdate"_s) + u") VALUES ("_s +
                          SqlDate(DateTime::fromDate(clock::today())) + u", "_s + twoDecimals(credit ? -incl : incl) +
                          u", "_s + SqlString(n) + u", "_s + SqlNumber(r.BookingNumber()) + u", 0, "_s +
                          SqlString(r.ClientCode()) + u", "_s + twoDecimals(credit ? -tax : tax) + u", False)"_s);
        r.setInvoiced(!credit);
        r.setInvoiceNum(credit ? QString() : n);
        if (credit)
            r.setStatus(u"A"_s);
        r.Save(-1);
        logAction(r.BookingNumber(), credit ? 13 : 7);
    }, error);
    if (number.isEmpty()) {
        r.setInvoiced(wasInvoiced);
        r.setInvoiceNum(wasNumber);
        r.setStatus(wasStatus);
    }
    return number;
}

} // namespace

std::function<std::unique_ptr<clsInvUpdate>()>& PackageInvUpdateFactory()
{
    static std::function<std::unique_ptr<clsInvUpdate>()> factory;
    return factory;
}

std::unique_ptr<clsInvUpdate> NewInvUpdate()
{
    if (TPInterfaceType() == 1)
        return PackageInvUpdateFactory() ? PackageInvUpdateFactory()() : nullptr;
    return std::make_unique<clsInvUpdateKestra>();
}

void clsInvUpdateKestra::UpdateReservation(clsReservation& r)
{
    m_documentNumber = postBookingDocument(r, false, m_errorDescription);
}

void clsInvUpdateKestra::UnUpdateReservation(clsReservation& r)
{
    m_documentNumber = postBookingDocument(r, true, m_errorDescription);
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
                          SqlDate(documentDate(method, s.dateStart(), s.dateEnd())) + u", 'ItemGrid', "_s +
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

void clsUnupdater::UnupdateSubhire(clsSubhire& s) const
{
    const bool wasInvoiced = s.Invoiced();
    const QString number = s.InvoiceNum();
    try {
        db::TransactionGuard guard(CompanyConnection());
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

} // namespace qb
